/*
 * Sets up a plain text box that wraps at its own width, so it needs no horizontal scroll bar.
 */
#include "common/NoteTextBox.h"

#include "common/TabMovesFocus.h"

namespace quillo {

NoteTextBox::NoteTextBox(QWidget* parent) : PlainTextBox(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TabMovesFocus::install(this, TabMovesFocus::CtrlTab::TypesTab);
}

} // namespace quillo

#include "common/NoteTextBox.h"

namespace quillo {

NoteTextBox::NoteTextBox(QWidget* parent) : PlainTextBox(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
}

} // namespace quillo

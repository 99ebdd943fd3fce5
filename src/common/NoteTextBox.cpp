#include "common/NoteTextBox.h"

#include "common/TabMovesFocus.h"
#include "notes/QuickNoteList.h"

#include <QKeyEvent>
#include <QMimeData>

namespace quillo {

NoteTextBox::NoteTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TabMovesFocus::install(this, TabMovesFocus::CtrlTab::TypesTab);
}

void NoteTextBox::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QLatin1String("\"")) {
        insertPlainText(QStringLiteral("'"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NoteTextBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText())
        insertPlainText(QuickNoteList::typed(source->text()));
}

} // namespace quillo

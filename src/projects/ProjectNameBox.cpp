/*
 * Sets up a wrapping text box without scroll bars that keeps its text to one line, by holding back
 * the Enter keys and flattening pasted text.
 */
#include "projects/ProjectNameBox.h"

#include <QKeyEvent>

namespace quillo {

ProjectNameBox::ProjectNameBox(QWidget* parent) : PlainTextBox(parent) {
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void ProjectNameBox::setLeftRoom(int pixels) {
    setViewportMargins(pixels, 0, 0, 0);
}

void ProjectNameBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key());
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepted without reaching the base class, so these keys act only through keyDown.
        event->accept();
        return;
    default:
        PlainTextBox::keyPressEvent(event);
    }
}

QString ProjectNameBox::pasted(const QString& text) const {
    QString oneLine = text;
    // The pair goes first: "a\r\nb" becomes "a b", where the loop alone would leave two blanks.
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : oneLine) {
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return PlainTextBox::pasted(oneLine);
}

} // namespace quillo

/*
 * Passes each key press through ContactTyping before the line edit acts on it, and checks the
 * whole text again after each edit by the user, which is how a paste is caught.
 */
#include "contacts/ContactFieldBox.h"

#include "contacts/ContactTyping.h"
#include "platform/Platform.h"

#include <QKeyEvent>

namespace quillo {

ContactFieldBox::ContactFieldBox(ContactField field, QWidget* parent) : EntryBox(parent), field_(field) {
    connect(this, &QLineEdit::textEdited, this, &ContactFieldBox::dropUnstorableCharacters);
}

void ContactFieldBox::keyPressEvent(QKeyEvent* event) {
    char16_t key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = 13;
    else if (!event->text().isEmpty())
        key = event->text().at(0).unicode();
    const ContactTyping::Verdict verdict = ContactTyping::keyPress(field_, text(), key);
    if (verdict.beep)
        beeper().beep();
    if (!verdict.accepted) {
        // Accepting the event keeps the refused key from going on to the parent widget.
        event->accept();
        if (verdict.cutText)
            setText(*verdict.cutText);
        if (verdict.showLimitMessage)
            dialogs().messageBox(ContactTyping::limitMessage(ContactTyping::limit(field_)));
        return;
    }
    // The rules put another character in place of the typed one, so the box gets a copy of the
    // event carrying it; whether the copy was accepted is passed back to the original.
    if (verdict.key != key) {
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(verdict.key)),
                          event->isAutoRepeat(), ushort(event->count()));
        EntryBox::keyPressEvent(&changed);
        event->setAccepted(changed.isAccepted());
        return;
    }
    EntryBox::keyPressEvent(event);
}

// A paste can bring what typing cannot; what the record's code page lacks would be stored as
// something else than the user sees.
void ContactFieldBox::dropUnstorableCharacters(const QString& text) {
    if (ContactTyping::fits(text))
        return;
    QString kept;
    for (const QChar c : text) {
        if (ContactTyping::fits(QString(c)))
            kept += c;
    }
    // The dropped characters are taken to lie before the cursor: at 6 after a paste, with 8
    // characters of which 6 are kept, it goes to 6 - 2 = 4. setText() does not emit textEdited, so
    // this method is not entered again.
    const int at = cursorPosition() - int(text.size() - kept.size());
    setText(kept);
    setCursorPosition(qBound(0, at, int(kept.size())));
}

} // namespace quillo

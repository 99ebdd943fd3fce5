#include "common/EntryBox.h"

#include "common/ControlColors.h"
#include "common/ControlFactory.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace quillo {

namespace {

// Focus that goes to a message box, a menu or another program and comes back is no move between
// boxes: the box keeps the focus as far as the panels' rules (colours, the priority check) go.
bool leavesTheWindowOnly(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

} // namespace

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setMaxLength(ControlFactory::kUnlimitedLength);
    // Dragged text reaches a box only through its drop handler; a box without one takes nothing.
    setAcceptDrops(false);
}

void EntryBox::setBackColor(int colorNumber) {
    if (colorNumber == backColor_)
        return;
    backColor_ = colorNumber;
    ControlColors::setBackColor(*this, colorNumber);
}

void EntryBox::setStruckThrough(bool on) {
    QFont struck = font();
    struck.setStrikeOut(on);
    setFont(struck);
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (hasBoxFocus_)
        return;
    hasBoxFocus_ = true;
    emit gotFocus();
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!hasBoxFocus_ || leavesTheWindowOnly(event))
        return;
    hasBoxFocus_ = false;
    emit lostFocus();
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key());
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->accept();
        return;
    }
    if (event->text() == QLatin1String("\"")) {
        QKeyEvent apostrophe(event->type(), Qt::Key_Apostrophe, event->modifiers(), QStringLiteral("'"),
                             event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&apostrophe);
        event->setAccepted(apostrophe.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace quillo

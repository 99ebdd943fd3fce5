/*
 * Lets Tab leave a plain text box and takes Ctrl+Tab over through an event filter, which types a
 * tab or swallows the key.
 */
#include "common/TabMovesFocus.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace quillo {

namespace {

bool isCtrlTab(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Tab && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

TabMovesFocus::TabMovesFocus(QPlainTextEdit* box, CtrlTab ctrlTab)
    : QObject(box), box_(box), ctrlTab_(ctrlTab) {
    box->setTabChangesFocus(true);
    box->installEventFilter(this);
}

void TabMovesFocus::install(QPlainTextEdit* box, CtrlTab ctrlTab) {
    // The box is the filter's parent and deletes it, so no caller has to keep it.
    new TabMovesFocus(box, ctrlTab);
}

bool TabMovesFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || !isCtrlTab(event))
        return false;
    // Accepting the ShortcutOverride makes Qt deliver Ctrl+Tab as a KeyPress instead of firing a
    // shortcut; the tab is typed at the KeyPress alone.
    event->accept();
    if (event->type() == QEvent::KeyPress && ctrlTab_ == CtrlTab::TypesTab && !box_->isReadOnly())
        box_->insertPlainText(QStringLiteral("\t"));
    return true;
}

} // namespace quillo

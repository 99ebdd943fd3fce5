#pragma once

#include <QObject>

class QPlainTextEdit;

namespace quillo {

// Tab and Shift+Tab move the focus out of a multi-line box, as they do from every other box, so a
// keyboard user is never caught in one. Where the box's text may hold a tab, Ctrl+Tab types it.
class TabMovesFocus : public QObject {
    Q_OBJECT

public:
    enum class CtrlTab { TypesTab, DoesNothing };

    static void install(QPlainTextEdit* box, CtrlTab ctrlTab);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TabMovesFocus(QPlainTextEdit* box, CtrlTab ctrlTab);

    QPlainTextEdit* box_;
    CtrlTab ctrlTab_;
};

} // namespace quillo

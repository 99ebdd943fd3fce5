#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QMenu;
class QWidget;

namespace quillo {

// The keyboard's way to work that the mouse does by dragging or by clicking a button without focus:
// the context-menu key or Shift+F10 on a control opens a small menu of what can be done with it.
// Its entries call the same handlers as the drops and clicks, so the results are the same. The
// mouse keeps what it had (a right click still shows a box's own edit menu).
class KeyboardMenu : public QObject {
    Q_OBJECT

public:
    // Fills the menu each time it opens, so its entries follow the control's state; a fill that
    // adds nothing opens no menu.
    using Fill = std::function<void(QMenu& menu)>;

    static void attach(QWidget* control, Fill fill);

    // The menu open now, if any (for tests and for the window's own checks).
    static QMenu* openMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardMenu(QWidget* control, Fill fill);
    void open();

    QWidget* control_;
    Fill fill_;
    static inline QPointer<QMenu> open_;
};

} // namespace quillo

// Compiled into every window test: QUILLO_TEST_LOOK=dark starts the test under what a dark desktop
// theme with a large font gives the application (a dark palette, an 11-point font of another
// family), so a run shows whatever of the desktop leaks into the windows.
#include <QApplication>
#include <QFont>
#include <QPalette>

namespace {
void takeDesktopLook() {
    if (qgetenv("QUILLO_TEST_LOOK") != "dark" || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QPalette dark(QColor(238, 238, 236), QColor(53, 53, 53), QColor(90, 90, 90), QColor(20, 20, 20),
                  QColor(40, 40, 40), QColor(238, 238, 236), Qt::white, QColor(30, 30, 30),
                  QColor(46, 46, 46));
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    QApplication::setPalette(dark);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans Mono"), 11));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(takeDesktopLook)

/*
 * Checks the title window's placement, timers, blinking colours, border and the way it gives way
 * to the main window. The tests call Form_Load themselves and then call the timer handlers
 * directly, so none of them waits for the real intervals of 5000 and 500 milliseconds. Colours are
 * compared both as the window reports them and as pixels of the painted image. The callback given
 * to the constructor stands for showing the main window.
 */
#include "app/TitleWindow.h"
#include "support/TestPlatform.h"
#include "support/WidgetPaint.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace quillo;

namespace {

const QColor kWhite{255, 255, 255};
const QColor kYellow{255, 255, 0};
const QColor kLightRed{255, 0, 0};
const QColor kLightCyan{0, 255, 255};
const QColor kDarkGray{128, 128, 128};

// Sample points inside the two blinking shapes, in window pixels. They have to move if the artwork
// or the shapes do.
const QPoint kCircleCentre{123, 68};
const QPoint kBarMiddle{160, 142};

} // namespace

class tst_TitleWindow : public QObject {
    Q_OBJECT

private slots:
    void placeAndTimers();
    void blinking_data();
    void blinking();
    void borderSurvivesCoverAndUncover();
    void timer1ShowsMainWindowAndUnloads();
    void userCannotCloseIt();

private:
    test::TestPlatform platform_;
};

void tst_TitleWindow::placeAndTimers() {
    TitleWindow title([] {});
    title.Form_Load();
    QCOMPARE(title.objectName(), QStringLiteral("QORTITLE"));
    QVERIFY(title.isWindow());
    QVERIFY(title.windowFlags().testFlag(Qt::FramelessWindowHint));
    // 2265, 1785, 4875 x 3420 twips.
    QCOMPARE(title.geometry(), QRect(151, 119, 325, 228));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(title.minimumSize(), title.maximumSize());

    auto* timer1 = title.findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = title.findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(timer1 && timer2);
    QVERIFY(timer1->isActive());
    QCOMPARE(timer1->interval(), 5000);
    QVERIFY(timer2->isActive());
    QCOMPARE(timer2->interval(), 500);

    // The artwork fills the window from its top-left corner: the stem of the first "l".
    QCOMPARE(test::shownImage(title).pixelColor(140, 100), QColor(0, 0, 128));
}

void tst_TitleWindow::blinking_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QColor>("circle");
    QTest::addColumn<QColor>("bar");
    // The start pairs yellow with light red, a pair that does not come back in these rows. From
    // the first tick on, odd ticks give white and light red, even ticks yellow and light cyan. The
    // ninth tick shows that the pattern still holds later on.
    QTest::newRow("start colours") << 0 << kYellow << kLightRed;
    QTest::newRow("1st tick") << 1 << kWhite << kLightRed;
    QTest::newRow("2nd tick") << 2 << kYellow << kLightCyan;
    QTest::newRow("3rd tick") << 3 << kWhite << kLightRed;
    QTest::newRow("4th tick") << 4 << kYellow << kLightCyan;
    QTest::newRow("9th tick") << 9 << kWhite << kLightRed;
}

void tst_TitleWindow::blinking() {
    QFETCH(int, ticks);
    QFETCH(QColor, circle);
    QFETCH(QColor, bar);
    TitleWindow title([] {});
    title.Form_Load();
    // Each call stands for one tick of Timer2, which makes the number of colour changes exact.
    for (int i = 0; i < ticks; ++i)
        title.Timer2_Timer();
    // The stored colours are checked first and the painted ones after, so a failure tells whether
    // the state or the drawing went wrong.
    QCOMPARE(title.shape1Color(), circle);
    QCOMPARE(title.shape2Color(), bar);
    const QImage shown = test::shownImage(title);
    QCOMPARE(shown.pixelColor(kCircleCentre), circle);
    QCOMPARE(shown.pixelColor(kBarMiddle), bar);
}

void tst_TitleWindow::borderSurvivesCoverAndUncover() {
    TitleWindow title([] {});
    title.Form_Load();
    QVERIFY(test::showExposed(title));
    // Taken before the window is covered, as the reference for the last comparison. The window is
    // 325 by 228 pixels, so its last column is 324 and its last row 227.
    const QImage before = test::shownImage(title);

    // Outer ring raised at the very edge, inner ring sunken one pixel inside it.
    QCOMPARE(test::pixelMismatches(before, {{{100, 0}, kWhite},
                                            {{0, 100}, kWhite},
                                            {{324, 100}, kDarkGray},
                                            {{100, 227}, kDarkGray},
                                            {{100, 1}, kDarkGray},
                                            {{1, 100}, kDarkGray},
                                            {{322, 100}, kWhite},
                                            {{100, 225}, kWhite}}),
             QString());

    QCOMPARE(test::coverAndUncover(title), before);
}

void tst_TitleWindow::timer1ShowsMainWindowAndUnloads() {
    int shown = 0;
    bool hourglass = false;
    // The window deletes itself after Timer1_Timer, so it is made with new, and the QPointer turns
    // null once it is gone. A window on the stack would be deleted twice.
    QPointer<TitleWindow> title = new TitleWindow([&] {
        ++shown;
        // The cursor is read inside the callback, because the hourglass must be on while the main
        // window is being shown and gone again once the handler returns.
        hourglass =
            QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    title->Form_Load();
    QVERIFY(test::showExposed(*title));
    auto* timer1 = title->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = title->findChild<QTimer*>(QStringLiteral("Timer2"));

    title->Timer1_Timer();
    QCOMPARE(shown, 1);
    QVERIFY(hourglass);
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!title->isVisible());
    // Both timers must be stopped at once, since the window still exists until its deferred
    // deletion is carried out.
    QVERIFY(!timer1->isActive());
    QVERIFY(!timer2->isActive());
    // Carries out the pending deletion by hand, as no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(title.isNull());
}

// Whatever the user does, the main window follows after five seconds.
void tst_TitleWindow::userCannotCloseIt() {
    TitleWindow title([] {});
    title.Form_Load();
    QVERIFY(test::showExposed(title));
    // close() returns false when the window refuses the close event. Timer1 must still be running
    // afterwards, or the main window would never follow.
    QVERIFY(!title.close());
    QVERIFY(title.isVisible());
    QVERIFY(title.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
}

QTEST_MAIN(tst_TitleWindow)
#include "tst_titlewindow.moc"

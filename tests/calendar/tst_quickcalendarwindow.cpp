/*
 * Opens the calendar window under a set clock, clicks its buttons and reads the outcome from its
 * widgets: the title, the captions and the palette colours of the day boxes. A fresh fixture is
 * made before each test and each table row, and open() then sets the clock before it opens the
 * window, whose first month and highlight depend on that date. Today's box is recognised by its
 * background alone. The test of the date bar works differently: it drops this fixture and reaches
 * the calendar through a Day Planner window with a fixture of its own.
 */
#include "calendar/QuickCalendarWindow.h"
#include "common/ColorTable.h"
#include "dayplanner/DayPlannerWindow.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace quillo;
using quillo::test::findControl;

namespace {

struct BoxLook {
    QString caption;
    QColor background;
    QColor number;
};

// The day boxes share one name and are told apart by index. The colours come from each label's
// palette, so nothing has to be painted first.
BoxLook look(const QWidget& window, int i) {
    const auto* box = findControl<QLabel>(window, "daybox", i);
    return {box->text(), box->palette().color(QPalette::Window), box->palette().color(QPalette::WindowText)};
}

// The boxes highlighted as today: light cyan with a black number.
QList<int> highlighted(const QWidget& window) {
    // Collects every match instead of stopping at the first, so a highlight left behind on another
    // box fails the comparison too.
    QList<int> boxes;
    for (int i = 0; i < MonthGrid::kBoxCount; ++i)
        if (look(window, i).background == standardColor(kLightCyan))
            boxes << i;
    return boxes;
}

} // namespace

class tst_QuickCalendarWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_.reset(); // the old fixture goes first: it puts back what it found
        // Without the reset above, the new fixture would be built while the old one still lived,
        // and the old one would put its things back over the new setup.
        f_ = std::make_unique<test::WindowFixture<QuickCalendarWindow>>();
    }

    void opensOnTheCurrentMonth() {
        open(QDate(2026, 3, 15));
        QCOMPARE(window_->objectName(), QStringLiteral("cal"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("March, 2026"));
        // March 2026 begins on a Sunday: the 1st is in box 0 and the 15th in box 14.
        QCOMPARE(look(*window_, 0).caption, QStringLiteral(" 1"));
        QCOMPARE(highlighted(*window_), QList<int>{14});
        QCOMPARE(look(*window_, 14).number, standardColor(kBlack));
        // The box before today's shows the plain look of the month: a light cyan number on dark
        // cyan.
        QCOMPARE(look(*window_, 13).background, standardColor(kDarkCyan));
        QCOMPARE(look(*window_, 13).number, standardColor(kLightCyan));
        // April fills the rest, in black.
        QCOMPARE(look(*window_, 31).caption, QStringLiteral(" 1"));
        QCOMPARE(look(*window_, 31).number, standardColor(kBlack));
        // March takes boxes 0 to 30, so April's 1st is in box 31 and its 11th in box 41.
        QCOMPARE(look(*window_, 41).caption, QStringLiteral(" 11"));
    }

    // Paging with the buttons: the title, the highlight of today's day of the month, the limits.
    void paging_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("highlightedBox"); // -1: none
        // The expected box is that of the 1st plus today's day less one: April 2026 begins on a
        // Wednesday, box 3, so the 15th is in box 17.
        QTest::newRow("April highlights the 15th")
            << QDate(2026, 3, 15) << QStringList{"NextMonth"} << "April, 2026" << 3 + 14;
        QTest::newRow("Feb 2027 has 28 days")
            << QDate(2026, 3, 15) << QStringList(11, "NextMonth") << "February, 2027" << 1 + 14;
        // A day the month lacks is not moved to the last day: November has no 31st and so no
        // highlight.
        QTest::newRow("the 31st in a 30-day month")
            << QDate(2026, 12, 31) << QStringList{"premonth"} << "November, 2026" << -1;
        QTest::newRow("month back over the new year")
            << QDate(2026, 1, 10) << QStringList{"premonth"} << "December, 2025" << 1 + 9;
        // The highlight goes by the day of the month alone, so the 1st is marked in June 2099 as
        // well.
        QTest::newRow(">> stops at 2099")
            << QDate(2098, 6, 1) << QStringList(3, "nextyear") << "June, 2099" << 1;
        QTest::newRow("<< stops at 1900")
            << QDate(1901, 6, 1) << QStringList(3, "preyear") << "June, 1900" << 5;
    }
    void paging() {
        QFETCH(QDate, today);
        QFETCH(QStringList, presses);
        QFETCH(int, highlightedBox);
        open(today);
        for (const QString& name : presses)
            QTest::mouseClick(f_->control<QPushButton>(name), Qt::LeftButton);
        QTEST(window_->windowTitle(), "title");
        QCOMPARE(highlighted(*window_), highlightedBox < 0 ? QList<int>{} : QList<int>{highlightedBox});
    }

    // February 2024, 29 days from a Thursday: the 29th reads "29 ", March follows in black.
    void leapFebruary() {
        // Thursday puts the 1st in box 4 and the 29th in box 4 + 28 = 32, which leaves January's
        // 31st in box 3.
        open(QDate(2024, 2, 10));
        QCOMPARE(look(*window_, 4).caption, QStringLiteral(" 1"));
        QCOMPARE(look(*window_, 32).caption, QStringLiteral("29 "));
        QCOMPARE(look(*window_, 32).number, standardColor(kLightCyan));
        QCOMPARE(look(*window_, 33).caption, QStringLiteral(" 1"));
        QCOMPARE(look(*window_, 33).number, standardColor(kBlack));
        QCOMPARE(look(*window_, 3).caption, QStringLiteral(" 31"));
    }

    void clickingADayChangesNothing() {
        open(QDate(2026, 3, 15));
        // Box 20 is March 21. The highlight marks today and is no selection, so it stays on the
        // 15th.
        QTest::mouseClick(f_->control<QLabel>("daybox", 20), Qt::LeftButton);
        QCOMPARE(window_->windowTitle(), QStringLiteral("March, 2026"));
        QCOMPARE(highlighted(*window_), QList<int>{14});
    }

    // The Day Planner's date bar opens the calendar; a second click brings the open one to the front.
    void dateBarOpensIt() {
        // The calendar fixture made by init() has to go before another fixture is set up.
        f_.reset();
        test::WindowFixture<DayPlannerWindow> planner;
        DayPlannerWindow* dayPlanner = planner.open();
        QVERIFY(dayPlanner);
        QTest::mouseClick(planner.control<QPushButton>("Command4"), Qt::LeftButton);
        auto* cal = WindowRegistry::loaded<QuickCalendarWindow>();
        QVERIFY(cal && cal->isVisible());
        QCOMPARE(cal->windowTitle(), QStringLiteral("December, 2026"));
        QVERIFY(planner.platform.dialogs.shown.isEmpty());
        // Paging on marks this window: had the second click made a new calendar or reset this one,
        // the title would be December again.
        QTest::mouseClick(findControl<QPushButton>(*cal, "NextMonth"), Qt::LeftButton);
        // The planner must be the active window first, or the last check would pass without the
        // calendar having been brought forward.
        dayPlanner->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dayPlanner));
        QTest::mouseClick(planner.control<QPushButton>("Command4"), Qt::LeftButton);
        QCOMPARE(WindowRegistry::loaded<QuickCalendarWindow>(), cal);
        QCOMPARE(cal->windowTitle(), QStringLiteral("January, 2027"));
        QVERIFY(QTest::qWaitForWindowActive(cal));
    }

    void putAwayUnloads() {
        open(QDate(2026, 3, 15));
        QTest::keyClick(window_, Qt::Key_P, Qt::AltModifier);
        // The window goes away some time after the key press, so the check is repeated until the
        // fixture reports none.
        QTRY_COMPARE(f_->window(), nullptr);
    }

private:
    void open(const QDate& today) {
        f_->platform.clock.set(today, QTime(10, 0));
        window_ = f_->open();
        QVERIFY(window_);
    }

    std::unique_ptr<test::WindowFixture<QuickCalendarWindow>> f_;
    // Set by open() alone and not cleared by init(), so a test calls open() before it uses this.
    QuickCalendarWindow* window_ = nullptr;
};

QTEST_MAIN(tst_QuickCalendarWindow)
#include "tst_quickcalendarwindow.moc"

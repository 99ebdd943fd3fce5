#include "app/SessionEnd.h"
#include "calendar/CalendarWindow.h"
#include "common/EntryBox.h"
#include "dayplanner/DayPlannerWindow.h"
#include "support/ApcalDat.h"
#include "support/FileSizeLimit.h"
#include "support/TodoDat.h"
#include "support/WindowFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace quillo;

namespace {
constexpr qint16 kPromptToSave = 2;

// The session ends (a signal), or the session manager asks for a save and the planner runs on.
void endOrSave(bool ends) {
    SessionEnd session;
    if (ends)
        session.endNow();
    else
        session.saveAll();
}
} // namespace

class tst_SessionEnd : public QObject {
    Q_OBJECT

private slots:
    void savesWithoutAsking_data();
    void savesWithoutAsking();
    void savesTheCalendarsShownDay_data();
    void savesTheCalendarsShownDay();
};

void tst_SessionEnd::savesWithoutAsking_data() {
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("writable");
    QTest::newRow("the session manager's request to save") << false << true;
    QTest::newRow("a signal") << true << true;
    QTest::newRow("a signal while the plan cannot be written") << true << false;
}

// The typed task is saved and the diary written; no box is shown (the scripted boxes would fail on
// any), a failed save neither asks "Quit anyway?" nor keeps the planner.
void tst_SessionEnd::savesWithoutAsking() {
    QFETCH(bool, ends);
    QFETCH(bool, writable);
    test::WindowFixture<DayPlannerWindow> f;
    f.platform.clock.set(QDate(2026, 12, 20), QTime(9, 0));
    f.dir.write("TODO.dat", test::TodoDat().diaryMode(kPromptToSave).bytes());
    f.open();
    f.control<QLineEdit>("Text2", 0)->setText(QStringLiteral("Call the bank"));
    const QByteArray before = f.dir.read("TODO.dat");
    {
        // A full disk: not even the plan's first bytes can be written.
        std::optional<test::FileSizeLimit> full;
        if (!writable)
            full.emplace(0);
        endOrSave(ends);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.window() == nullptr, ends);
    if (writable) {
        QVERIFY(f.dir.read("TODO.dat").contains("\"Call the bank\""));
        QVERIFY(f.dir.read("dpdiary.txt").startsWith("DIARY FOR: 12-20-2026\r\n"));
    } else {
        QCOMPARE(f.dir.read("TODO.dat"), before);
    }
}

void tst_SessionEnd::savesTheCalendarsShownDay_data() {
    QTest::addColumn<bool>("ends");
    QTest::newRow("the session manager's request to save") << false;
    QTest::newRow("a signal") << true;
}

// A slot typed on a day other than today is in no other window's copy: the calendar saves it.
void tst_SessionEnd::savesTheCalendarsShownDay() {
    QFETCH(bool, ends);
    test::WindowFixture<CalendarWindow> f;
    f.platform.clock.set(QDate(2026, 12, 20), QTime(9, 0));
    CalendarWindow* calendar = f.open();
    QVERIFY(calendar);
    f.platform.dialogs.answerInput(QStringLiteral("12/24/2026"));
    QTest::mouseClick(calendar->findChild<QPushButton*>(QStringLiteral("GoToBut")), Qt::LeftButton);
    QTest::keyClicks(calendar->findChild<EntryBox*>(QStringLiteral("skdat_4")), QStringLiteral("Carols"));
    endOrSave(ends);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.window() == nullptr, ends);
    QCOMPARE(f.dir.read("apcal.dat"), test::ApcalDat().line(QDate(2026, 12, 24), 4, "Carols").bytes());
}

QTEST_MAIN(tst_SessionEnd)
#include "tst_sessionend.moc"

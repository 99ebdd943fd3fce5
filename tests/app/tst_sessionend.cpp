#include "app/SessionEnd.h"
#include "dayplanner/DayPlannerWindow.h"
#include "support/FileSizeLimit.h"
#include "support/TodoDat.h"
#include "support/WindowFixture.h"

#include <QLineEdit>
#include <QTest>

#include <optional>

using namespace quillo;

namespace {
constexpr qint16 kPromptToSave = 2;
} // namespace

class tst_SessionEnd : public QObject {
    Q_OBJECT

private slots:
    void savesWithoutAsking_data();
    void savesWithoutAsking();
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
        SessionEnd session;
        if (ends)
            session.endNow();
        else
            session.saveAll();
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

QTEST_MAIN(tst_SessionEnd)
#include "tst_sessionend.moc"

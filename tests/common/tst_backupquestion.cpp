/*
 * Checks that a step goes on silently when its backup copy is kept, and that otherwise the user's
 * answer to a message box decides. The test platform supplies the clock and the dialogs: an answer
 * is queued before the call, and the boxes shown are examined after it.
 */
#include "common/BackupCopies.h"
#include "common/BackupQuestion.h"
#include "support/TempWorkDir.h"
#include "support/TestPlatform.h"

#include <QTest>

using namespace quillo;

class tst_BackupQuestion : public QObject {
    Q_OBJECT

private slots:
    void asksOnlyWhenNoCopyCanBeKept_data();
    void asksOnlyWhenNoCopyCanBeKept();
};

void tst_BackupQuestion::asksOnlyWhenNoCopyCanBeKept_data() {
    QTest::addColumn<bool>("folderBlocked"); // a file named backups stands in the way
    QTest::addColumn<bool>("asked");
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("goOn");
    // The No in this row is not queued; going on regardless shows that no answer was needed.
    QTest::newRow("copy kept: no question") << false << false << MsgResult::No << true;
    QTest::newRow("no copy, Yes: go on without it") << true << true << MsgResult::Yes << true;
    QTest::newRow("no copy, No: the step is not done") << true << true << MsgResult::No << false;
}

void tst_BackupQuestion::asksOnlyWhenNoCopyCanBeKept() {
    QFETCH(bool, folderBlocked);
    QFETCH(bool, asked);
    QFETCH(MsgResult, answer);
    QFETCH(bool, goOn);
    test::TempWorkDir dir;
    test::TestPlatform platform;
    // keepBackupOrAsk is given no moment, so the copy's name checked below depends on this clock.
    platform.clock.set(QDate(2026, 12, 20), QTime(9, 5, 1));
    dir.write("history.dat", "entries");
    if (folderBlocked)
        dir.write(BackupCopies::kFolderName, "in the way");
    if (asked)
        platform.dialogs.answerMessage(answer);

    BackupVisit visit;
    QCOMPARE(keepBackupOrAsk(visit, "history.dat"), goOn);
    QCOMPARE(platform.dialogs.shown.size(), asked ? 1 : 0);
    if (asked) {
        const auto& box = platform.dialogs.shown.first();
        QCOMPARE(box.text,
                 QString("A copy of history.dat could not be kept in the backups folder. Go on without it?"));
        QCOMPARE(box.title, QString("QUILLO"));
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        // With No as default, a hasty Enter does not go on without a copy.
        QCOMPARE(box.defaultButton, MsgResult::No);
    } else {
        QCOMPARE(dir.read("backups/history.dat.2026-12-20-090501"), QByteArray("entries"));
    }
    // A queued answer must have been used up.
    QCOMPARE(platform.dialogs.pending(), 0);
}

QTEST_GUILESS_MAIN(tst_BackupQuestion)
#include "tst_backupquestion.moc"

/*
 * Drives the diary menu through its actions and through runDiaryStep, with test doubles standing
 * in for message boxes and started programs. The mode picked in the menu, or set by setMode,
 * decides whether a diary step writes the entry, asks first or does nothing. The tests then look
 * at the check marks, the questions shown, the programs started and the files left in a temporary
 * directory.
 */
#include "dayplanner/DiaryMenu.h"
#include "support/FindControl.h"
#include "support/TempWorkDir.h"
#include "support/TestPlatform.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using quillo::DiaryMenu;
using quillo::MsgResult;
using quillo::test::TempWorkDir;
using quillo::test::TestPlatform;

namespace {
// Members are built in the order declared and destroyed in reverse, so the bar exists before the
// menu that takes its address, and the platform and directory outlive both.
struct Fixture {
    TestPlatform platform;
    TempWorkDir dir;
    QMenuBar bar;
    DiaryMenu diary{&bar};

    QAction* entry(const char* name) const { return quillo::test::findControl<QAction>(*diary.menu(), name); }
    // Returns a list instead of a single name, so that two marks at once, or none, also fail a
    // comparison.
    QStringList checked() const {
        QStringList names;
        for (QAction* action : diary.menu()->actions())
            if (action->isChecked())
                names << action->objectName();
        return names;
    }
};

quillo::SlotTexts sampleDay() {
    quillo::SlotTexts day;
    day[0] = "Standup";
    day[4] = "Dentist";
    day[29] = "Read";
    day[31] = "Pills"; // a reminder: never part of the diary
    return day;
}
} // namespace

class tst_DiaryMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkMarkFollowsTheMode();
    void diaryStepWritesAsTheModeSays_data();
    void diaryStepWritesAsTheModeSays();
    void failedWriteReachesTheSave();
    void viewOpensTheDiaryOrExplains();
    void viewAndSaveShareTheDiaryWhateverItsCase();
};

void tst_DiaryMenu::checkMarkFollowsTheMode() {
    Fixture f;
    QCOMPARE(f.diary.menu()->title(), QString("D&iary"));
    QStringList captions;
    for (QAction* action : f.diary.menu()->actions())
        captions << (action->isSeparator() ? "-" : action->text());
    QCOMPARE(captions,
             (QStringList{"&No diary", "&Always save diary", "&Prompt to save", "-", "&View (Print, Edit)"}));
    QCOMPARE(f.checked(), QStringList{"nodiary"});
    // A check mark, not the radio dot that menus draw for an exclusive group.
    for (QAction* entry : {f.entry("nodiary"), f.entry("always"), f.entry("prompt")})
        QVERIFY(!entry->actionGroup() || !entry->actionGroup()->isExclusive());

    // The modes are 0 for "nodiary", 1 for "always" and 2 for "prompt".
    f.entry("always")->trigger();
    QCOMPARE(f.checked(), QStringList{"always"});
    QCOMPARE(f.diary.mode(), 1);
    // Triggering a checkable action flips its mark, and no exclusive group holds it here, so the
    // menu itself has to put the mark back.
    f.entry("always")->trigger(); // choosing the checked mode again keeps it
    QCOMPARE(f.checked(), QStringList{"always"});
    f.entry("prompt")->trigger();
    QCOMPARE(f.checked(), QStringList{"prompt"});
    QCOMPARE(f.diary.mode(), 2);
    f.entry("nodiary")->trigger();
    QCOMPARE(f.checked(), QStringList{"nodiary"});
    QCOMPARE(f.diary.mode(), 0);

    // As read from the plan file.
    f.diary.setMode(2);
    QCOMPARE(f.checked(), QStringList{"prompt"});
    // A number outside the known modes falls back to 0, in the mark as well as in mode().
    f.diary.setMode(7);
    QCOMPARE(f.checked(), QStringList{"nodiary"});
    QCOMPARE(f.diary.mode(), 0);
}

void tst_DiaryMenu::diaryStepWritesAsTheModeSays_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("written");
    // In the rows that expect no question the answer is only a filler and is never queued.
    QTest::newRow("no diary") << 0 << false << MsgResult::Ok << false;
    QTest::newRow("always") << 1 << false << MsgResult::Ok << true;
    QTest::newRow("prompt, yes") << 2 << true << MsgResult::Yes << true;
    QTest::newRow("prompt, no") << 2 << true << MsgResult::No << false;
}

void tst_DiaryMenu::diaryStepWritesAsTheModeSays() {
    QFETCH(int, mode);
    QFETCH(bool, asked);
    QFETCH(MsgResult, answer);
    QFETCH(bool, written);
    // Each row gets a new fixture, so no question or file carries over from the row before.
    Fixture f;
    f.diary.setMode(qint16(mode));
    // The answer has to be queued before the step runs, because the question comes up inside
    // runDiaryStep.
    if (asked)
        f.platform.dialogs.answerMessage(answer);
    // The step succeeds even when nothing is written: having no diary and answering No are both
    // ok, so ok alone doesn't tell that an entry was saved.
    QVERIFY(f.diary.runDiaryStep(QDate(2026, 3, 5), sampleDay()).ok);

    QCOMPARE(f.platform.dialogs.shown.size(), asked ? 1 : 0);
    if (asked) {
        const auto& question = f.platform.dialogs.shown.first();
        QCOMPARE(question.text, QString("Do you wish to save your Diary?"));
        QCOMPARE(question.title, QString("Diary?"));
        QCOMPARE(question.buttons, quillo::MsgButtons::YesNo);
        QCOMPARE(question.icon, quillo::MsgIcon::Exclamation);
    }
    // When nothing is to be written, not even an empty file may appear.
    QCOMPARE(f.dir.exists("dpdiary.txt"), written);
    if (written)
        QCOMPARE(
            f.dir.read("dpdiary.txt"),
            QByteArray("DIARY FOR: 03-05-2026\r\n 7:00---Standup\r\n 9:00---Dentist\r\n 9:30---Read\r\n"));
}

void tst_DiaryMenu::failedWriteReachesTheSave() {
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("dpdiary.txt")); // a folder where the diary should be
    // Mode 1 writes without asking, so the failed write is the only thing that can make the result
    // not ok.
    f.diary.setMode(1);
    QVERIFY(!f.diary.runDiaryStep(QDate(2026, 3, 5), sampleDay()).ok);
}

void tst_DiaryMenu::viewOpensTheDiaryOrExplains() {
    Fixture f;
    f.entry("viewd")->trigger();
    QCOMPARE(f.platform.programs.started, QStringList{"write dpdiary.txt"});
    QVERIFY(f.platform.dialogs.shown.isEmpty());
    // Without a diary yet, the word processor opens an empty one.
    QCOMPARE(f.dir.files(), QStringList{"dpdiary.txt"});
    QCOMPARE(f.dir.read("dpdiary.txt"), QByteArray());

    // From here on starting a program fails, and the one message expected is the explanation,
    // since the first view showed none.
    f.platform.programs.failAll = true;
    f.platform.dialogs.answerMessage(MsgResult::Ok);
    f.entry("viewd")->trigger();
    QCOMPARE(f.platform.dialogs.shown.size(), 1);
    QCOMPARE(f.platform.dialogs.shown[0].text,
             QString("For this function to work you must have the Windows WRITE "
                     "program installed in your Windows directory."));
    QCOMPARE(f.platform.dialogs.shown[0].icon, quillo::MsgIcon::Exclamation);
}

void tst_DiaryMenu::viewAndSaveShareTheDiaryWhateverItsCase() {
    Fixture f;
    // On a case-sensitive file system a fixed lower-case name would create a second file beside
    // this one.
    f.dir.write("DPDiary.TXT", "DIARY FOR: 03-04-2026\r\n");
    f.diary.setMode(1);
    QVERIFY(f.diary.runDiaryStep(QDate(2026, 3, 5), sampleDay()).ok);
    QCOMPARE(f.dir.files(), QStringList{"DPDiary.TXT"});
    f.entry("viewd")->trigger();
    // The program is given the name as it stands on disk, not the default spelling.
    QCOMPARE(f.platform.programs.started, QStringList{"write DPDiary.TXT"});
}

// Menus are widgets and need the full application object, which the guiless main doesn't create.
QTEST_MAIN(tst_DiaryMenu)
#include "tst_diarymenu.moc"

/*
 * Scripts one answer for a message box and one for an input box, asks both through
 * quillo::dialogs(), and checks the answers and the record kept of each call. The platform double
 * is created first so that the calls reach it.
 */
#include "support/TestPlatform.h"

#include <QTest>

// The dialog double is what makes every window test trustworthy: check that it answers from its
// script and records what was shown.
class tst_ScriptedDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersFromScriptAndRecords();
};

void tst_ScriptedDialogs::answersFromScriptAndRecords() {
    quillo::test::TestPlatform platform;
    platform.dialogs.answerMessage(quillo::MsgResult::No);
    platform.dialogs.answerInput("1:05 pm");

    // The default button is Yes and the script says No, so a double that just returned the default
    // would fail.
    QCOMPARE(quillo::dialogs().messageBox("Clear?", "Title", quillo::MsgButtons::YesNo,
                                          quillo::MsgIcon::Exclamation, quillo::MsgResult::Yes),
             quillo::MsgResult::No);
    QCOMPARE(quillo::dialogs().inputBox("Prompt", "ALARM CLOCK", "old"), QString("1:05 pm"));

    QCOMPARE(platform.dialogs.shown.size(), 2);
    QCOMPARE(platform.dialogs.shown[0].icon, quillo::MsgIcon::Exclamation);
    QCOMPARE(platform.dialogs.shown[0].defaultButton, quillo::MsgResult::Yes);
    QVERIFY(platform.dialogs.shown[1].input);
    QCOMPARE(platform.dialogs.shown[1].defaultText, QString("old"));
    // Both scripted answers have been used up.
    QCOMPARE(platform.dialogs.pending(), 0);
}

QTEST_GUILESS_MAIN(tst_ScriptedDialogs)
#include "tst_scripteddialogs.moc"

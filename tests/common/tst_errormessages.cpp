/*
 * Checks the exact wording, title, buttons and icon of the load, save and kept-aside messages.
 * Each test sets up a TestPlatform, queues an answer, calls the function that shows the message
 * and then reads what was recorded in dialogs.shown. No real dialog opens, so the tests run
 * without a GUI.
 */
#include "common/ErrorMessages.h"
#include "support/TestPlatform.h"

#include <QTest>

using namespace quillo;

// QtTest keeps column values in a QVariant, so FileResult has to be known as a metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(quillo::FileResult)

class tst_ErrorMessages : public QObject {
    Q_OBJECT

private slots:
    void message_data();
    void message();
    void saveFailureWithItsReason_data();
    void saveFailureWithItsReason();
    void keptAside();
};

void tst_ErrorMessages::message_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("expected");
    QTest::newRow("load") << false
                          << QStringLiteral(
                                 "Unable to load data. File may be corrupted, missing or disk drive may "
                                 "not be working properly. Check for problem and try again.");
    QTest::newRow("save") << true
                          << QStringLiteral(
                                 "Unable to save data from this module. Your disk may be full or not "
                                 "working properly. Correct the problem and try again.");
}

void tst_ErrorMessages::message() {
    QFETCH(bool, save);
    QFETCH(QString, expected);
    test::TestPlatform platform;
    // The answer is queued before the message is shown, because the Show functions return only
    // once the dialog has been answered.
    platform.dialogs.answerMessage(MsgResult::Ok);
    if (save)
        ShowSaveError();
    else
        ShowLoadError();
    QCOMPARE(platform.dialogs.shown.size(), 1);
    const auto& box = platform.dialogs.shown.first();
    QVERIFY(!box.input);
    QCOMPARE(box.text, expected);
    QCOMPARE(box.title, QString());
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.icon, MsgIcon::None);
    // Nothing left in the queue means that the one answer was used by the one message shown.
    QCOMPARE(platform.dialogs.pending(), 0);
}

// Three shapes of failure give three texts. A file and a reason add a paragraph, with the file in
// brackets after the reason. A failure made from a single text gets the plain message, and "no
// such slot" is not shown. A text that is too long replaces the whole message, since advice about
// a full disk would mislead there.
void tst_ErrorMessages::saveFailureWithItsReason_data() {
    const QString save = QStringLiteral("Unable to save data from this module. Your disk may be full or not "
                                        "working properly. Correct the problem and try again.");
    QTest::addColumn<FileResult>("why");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the system's reason")
        << FileResult::failure(QStringLiteral("TODO.dat"), QStringLiteral("Permission denied"))
        << save + QStringLiteral("\n\nReason: Permission denied (TODO.dat)");
    QTest::newRow("no reason given") << FileResult::failure(QStringLiteral("no such slot")) << save;
    QTest::newRow("a text too long") << FileResult::textTooLong(20, 10)
                                     << QStringLiteral(
                                            "This text is too long to be stored: 20 characters, at most 10.");
}

void tst_ErrorMessages::saveFailureWithItsReason() {
    QFETCH(FileResult, why);
    test::TestPlatform platform;
    platform.dialogs.answerMessage(MsgResult::Ok);
    ShowSaveError(why);
    QCOMPARE(platform.dialogs.shown.size(), 1);
    // QTEST fetches the "expected" column itself and compares it, so no QFETCH is needed for it.
    QTEST(platform.dialogs.shown.first().text, "expected");
}

void tst_ErrorMessages::keptAside() {
    test::TestPlatform platform;
    platform.dialogs.answerMessage(MsgResult::Ok);
    // The arguments are the file, the name it was kept under, a clause set into the sentence, and
    // the title. The file name appears twice in the result: as the damaged file and as the new
    // one.
    ShowKeptAside(QStringLiteral("rem.dat"), QStringLiteral("rem.dat.damaged.2"),
                  QStringLiteral("your notes are saved"), QStringLiteral("Quick Notes"));
    QCOMPARE(
        platform.dialogs.shown.first().text,
        QStringLiteral("rem.dat could not be read completely. It has been kept as rem.dat.damaged.2, and "
                       "your notes are saved in a new rem.dat."));
    QCOMPARE(platform.dialogs.shown.first().title, QStringLiteral("Quick Notes"));
}

QTEST_GUILESS_MAIN(tst_ErrorMessages)
#include "tst_errormessages.moc"

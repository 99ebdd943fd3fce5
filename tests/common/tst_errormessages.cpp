#include "common/ErrorMessages.h"
#include "support/TestPlatform.h"

#include <QTest>

using namespace quillo;

class tst_ErrorMessages : public QObject {
    Q_OBJECT

private slots:
    void message_data();
    void message();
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
    QCOMPARE(platform.dialogs.pending(), 0);
}

QTEST_GUILESS_MAIN(tst_ErrorMessages)
#include "tst_errormessages.moc"

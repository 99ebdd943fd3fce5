#include "platform/QtProgramStarter.h"
#include "support/TempWorkDir.h"

#include <QFile>
#include <QTest>

using namespace quillo;

// The diary and the manual are handed to the system's file opener; what it does in its first two
// seconds decides whether the planner says the word processor is missing.
class tst_QtProgramStarter : public QObject {
    Q_OBJECT
private slots:
    void openerCountsAsStartedAsItEnds_data();
    void openerCountsAsStartedAsItEnds();
};

void tst_QtProgramStarter::openerCountsAsStartedAsItEnds_data() {
    QTest::addColumn<QString>("script"); // the opener's body; empty: there is no such program
    QTest::addColumn<bool>("started");
    QTest::newRow("cannot start") << QString() << false;
    QTest::newRow("ends at once with an error") << "exit 2" << false;
    QTest::newRow("ends at once without one") << "exit 0" << true;
    QTest::newRow("stays while the editor is open") << "sleep 2.5; exit 1" << true;
}

void tst_QtProgramStarter::openerCountsAsStartedAsItEnds() {
    QFETCH(QString, script);
    QFETCH(bool, started);
    test::TempWorkDir dir;
    const QString opener = dir.filePath("opener");
    if (!script.isEmpty()) {
        dir.write("opener", ("#!/bin/sh\n" + script + "\n").toUtf8());
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QtProgramStarter starter;
    starter.translator() = CommandTranslator(
        [&](const QString& name) { return name == QLatin1String("xdg-open") ? opener : QString(); });
    QCOMPARE(starter.start(QStringLiteral("write dpdiary.txt")), started);
    // An opener still running goes its way; its end is collected by the event loop.
    if (script.startsWith("sleep"))
        QTest::qWait(1000);
}

QTEST_GUILESS_MAIN(tst_QtProgramStarter)
#include "tst_qtprogramstarter.moc"

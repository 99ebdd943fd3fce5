#include "app/Globals.h"
#include "dayplanner/DayPlannerHelp.h"
#include "dayplanner/ManualLocator.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quillo;

class tst_DayPlannerHelp : public QObject {
    Q_OBJECT
private slots:
    void fillsNineteenTopics();
    void textsAreParagraphs();
    void manualIsFound_data();
    void manualIsFound();
    void shippedManualIsFound();
};

void tst_DayPlannerHelp::fillsNineteenTopics() {
    DayPlannerHelp::fill(HelpTitles, HelpTexts, HelpCount);
    QCOMPARE(HelpCount, qint16(18));
    QCOMPARE(DayPlannerHelp::kCaption, QStringLiteral(" Day Planner Information"));
    QCOMPARE(HelpTitles[0], QStringLiteral("How to ...(click on arrow to see list)--->"));
    QCOMPARE(HelpTitles[14], QStringLiteral("add/edit/del. tools list programs and utilities"));
    QCOMPARE(HelpTitles[18], QStringLiteral("exit"));
    QVERIFY(HelpTexts[0].isEmpty());
    for (int i = 1; i <= 18; ++i) {
        QVERIFY2(!HelpTitles[i].isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(HelpTexts[i].size() > 80, qPrintable(HelpTitles[i]));
    }
    QVERIFY(HelpTitles[19].isEmpty());
}

void tst_DayPlannerHelp::textsAreParagraphs() {
    // Line breaks only ever separate paragraphs, as two CR LF pairs; the texts speak of this desktop.
    DayPlannerHelp::fill(HelpTitles, HelpTexts, HelpCount);
    const QRegularExpression strayBreak(QStringLiteral("\r\n\r\n|[\r\n]"));
    for (int i = 1; i <= HelpCount; ++i) {
        const QString& text = HelpTexts[i];
        for (auto match = strayBreak.globalMatch(text); match.hasNext();)
            QCOMPARE(match.next().captured().size(), 4);
        QVERIFY2(!text.startsWith(QLatin1Char('\r')) && !text.endsWith(QLatin1Char('\n')),
                 qPrintable(HelpTitles[i]));
        QVERIFY2(!text.contains(QStringLiteral("Windows")), qPrintable(HelpTitles[i]));
    }
    QVERIFY(HelpTexts[2].contains(QStringLiteral("\r\n\r\n")));
}

void tst_DayPlannerHelp::manualIsFound_data() {
    QTest::addColumn<QList<bool>>("holdsManual"); // per folder searched, in order
    QTest::addColumn<int>("found");               // index of the folder expected, -1 for none
    QTest::newRow("beside the program") << QList<bool>{true, true} << 0;
    QTest::newRow("in the source tree") << QList<bool>{false, true} << 1;
    QTest::newRow("nowhere") << QList<bool>{false, false} << -1;
}

void tst_DayPlannerHelp::manualIsFound() {
    QFETCH(QList<bool>, holdsManual);
    QFETCH(int, found);
    QList<QTemporaryDir*> dirs;
    QStringList folders;
    for (bool holds : holdsManual) {
        dirs << new QTemporaryDir;
        folders << dirs.last()->path();
        if (holds) {
            QFile manual(QDir(folders.last()).filePath(QStringLiteral("manual.html")));
            QVERIFY(manual.open(QIODevice::WriteOnly));
        }
    }
    const QString expected =
        found < 0 ? QString() : QDir(folders[found]).filePath(QStringLiteral("manual.html"));
    QCOMPARE(ManualLocator::path(folders), expected);
    qDeleteAll(dirs);
}

void tst_DayPlannerHelp::shippedManualIsFound() {
    QFile manual(ManualLocator::path());
    QVERIFY2(manual.open(QIODevice::ReadOnly), qPrintable(manual.fileName()));
    QVERIFY(manual.readAll().contains("<title>Quillo Planner"));
}

QTEST_GUILESS_MAIN(tst_DayPlannerHelp)
#include "tst_dayplannerhelp.moc"

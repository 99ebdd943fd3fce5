/*
 * Checks the planner's help texts and the lookup of its manual. The help tests take the list from
 * DayPlannerHelp::topics() and hold it to its order, its length and its paragraph breaks. The
 * manual tests put empty manual.html files into scratch folders and compare what
 * ManualLocator::path() returns, first for a plain list of folders, then for the list
 * ManualLocator::folders() derives from a program's folder. The last test takes the same route to
 * the manual of the real build.
 */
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
    void manualIsFoundFromTheProgram_data();
    void manualIsFoundFromTheProgram();
    void shippedManualIsFound();
};

void tst_DayPlannerHelp::fillsNineteenTopics() {
    const HelpTopicList topics = DayPlannerHelp::topics();
    QCOMPARE(topics.size(), 19);
    QCOMPARE(DayPlannerHelp::kCaption, QStringLiteral(" Day Planner Information"));
    QCOMPARE(topics[0].title, QStringLiteral("How to ...(click on arrow to see list)--->"));
    QCOMPARE(topics[14].title, QStringLiteral("add/edit/del. tools list programs and utilities"));
    QCOMPARE(topics[18].title, QStringLiteral("exit"));
    QVERIFY(topics[0].text.isEmpty());
    // Topic 0 only prompts the user to open the list and has no text, so the loop starts at 1 and
    // ends at 18, the last of the 19.
    for (int i = 1; i <= 18; ++i) {
        QVERIFY2(!topics[i].title.isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(topics[i].text.size() > 80, qPrintable(topics[i].title));
    }
}

void tst_DayPlannerHelp::textsAreParagraphs() {
    // Line breaks only ever separate paragraphs, as two CR LF pairs; the texts speak of this desktop.
    const HelpTopicList topics = DayPlannerHelp::topics();
    // The pair stands first in the alternation, so a proper paragraph break matches as four
    // characters. A lone CR or LF, or a third CR LF after a pair, matches as a single character
    // and fails the size check.
    const QRegularExpression strayBreak(QStringLiteral("\r\n\r\n|[\r\n]"));
    for (const HelpTopic& topic : topics) {
        const QString& text = topic.text;
        for (auto match = strayBreak.globalMatch(text); match.hasNext();)
            QCOMPARE(match.next().captured().size(), 4);
        // A pair at the very start or end is four characters long and passes the loop above, so it
        // is ruled out here.
        QVERIFY2(!text.startsWith(QLatin1Char('\r')) && !text.endsWith(QLatin1Char('\n')),
                 qPrintable(topic.title));
        QVERIFY2(!text.contains(QStringLiteral("Windows")), qPrintable(topic.title));
    }
    QVERIFY(topics[2].text.contains(QStringLiteral("\r\n\r\n")));
}

void tst_DayPlannerHelp::manualIsFound_data() {
    QTest::addColumn<QList<bool>>("holdsManual"); // per folder searched, in order
    QTest::addColumn<int>("found");               // index of the folder expected, -1 for none
    // Both folders hold a manual, so this row shows that the first one in the list wins.
    QTest::newRow("beside the program") << QList<bool>{true, true} << 0;
    QTest::newRow("in a later folder") << QList<bool>{false, true} << 1;
    QTest::newRow("nowhere") << QList<bool>{false, false} << -1;
}

void tst_DayPlannerHelp::manualIsFound() {
    QFETCH(QList<bool>, holdsManual);
    QFETCH(int, found);
    QList<QTemporaryDir*> dirs;
    QStringList folders;
    for (bool holds : holdsManual) {
        // A QTemporaryDir removes its folder when it is destroyed, so the objects must live until
        // the lookup has run.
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

void tst_DayPlannerHelp::manualIsFoundFromTheProgram_data() {
    QTest::addColumn<QString>("programDir"); // below a scratch root
    QTest::addColumn<QString>("manualDir");  // where the manual lies, empty for nowhere
    QTest::addColumn<bool>("found");
    QTest::newRow("build folder") << "build"
                                  << "build" << true;
    // The manual lies in share under the same prefix as libexec. The next row repeats this below
    // opt/q, which a fixed usr path would not pass.
    QTest::newRow("installed") << "usr/libexec/quillo-planner"
                               << "usr/share/quillo-planner" << true;
    QTest::newRow("installed elsewhere") << "opt/q/libexec/quillo-planner"
                                         << "opt/q/share/quillo-planner" << true;
    // A manual that exists below the prefix but in a folder outside the search list must not be
    // found.
    QTest::newRow("only in share/doc") << "usr/libexec/quillo-planner"
                                       << "usr/share/doc/quillo-planner" << false;
    QTest::newRow("none") << "usr/libexec/quillo-planner"
                          << "" << false;
}

void tst_DayPlannerHelp::manualIsFoundFromTheProgram() {
    QFETCH(QString, programDir);
    QFETCH(QString, manualDir);
    QFETCH(bool, found);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(programDir));
    QString manualPath;
    if (!manualDir.isEmpty()) {
        QVERIFY(QDir(root.path()).mkpath(manualDir));
        manualPath = QDir(root.filePath(manualDir)).filePath(QStringLiteral("manual.html"));
        QFile manual(manualPath);
        QVERIFY(manual.open(QIODevice::WriteOnly));
    }
    QCOMPARE(ManualLocator::path(ManualLocator::folders(root.filePath(programDir))),
             found ? manualPath : QString());
}

void tst_DayPlannerHelp::shippedManualIsFound() {
    // The windows program of this build folder finds the manual the build put beside it.
    QFile manual(ManualLocator::path(ManualLocator::folders(QStringLiteral(QUILLO_WINDOWS_PROGRAM_DIR))));
    // An empty path from the locator makes open() fail too, so this check covers a manual that was
    // not found as well as one that cannot be read.
    QVERIFY2(manual.open(QIODevice::ReadOnly), qPrintable(manual.fileName()));
    QVERIFY(manual.readAll().contains("<title>Quillo Planner"));
}

QTEST_GUILESS_MAIN(tst_DayPlannerHelp)
#include "tst_dayplannerhelp.moc"

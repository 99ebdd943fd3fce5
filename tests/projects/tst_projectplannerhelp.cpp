/*
 * Checks the help texts of the Project Planner as plain data, without opening a window. One test
 * looks at the list as a whole, the other looks up a piece of text in a given topic. The pieces
 * are compared to the letter, blanks and paragraph breaks included, so a change of spacing in a
 * topic can fail here.
 */
#include "app/Globals.h"
#include "projects/ProjectPlannerHelp.h"

#include <QTest>

using namespace quillo;

class TestProjectPlannerHelp : public QObject {
    Q_OBJECT
private slots:
    void hasSixteenTopics();
    void joinsPiecesAsGiven_data();
    void joinsPiecesAsGiven();
};

void TestProjectPlannerHelp::hasSixteenTopics() {
    const auto topics = ProjectPlannerHelp::topics();
    QCOMPARE(topics.size(), ProjectPlannerHelp::kLastTopic + 1);
    // The topics have to fit into the kHelpEntries places of the help viewer's tables.
    QVERIFY(topics.size() <= kHelpEntries);
    QCOMPARE(topics[0].title, QStringLiteral("How to ..."));
    // Topic 0 is the heading of the list and has no text, which is why the loop below begins at 1.
    QVERIFY(topics[0].text.isEmpty());
    QCOMPARE(topics[4].title, QStringLiteral("send a task to today's action list"));
    // Topics 11 and 15 share one title and differ in their text: "from here" in 11, "from there"
    // in 15, as the table below checks.
    QCOMPARE(topics[11].title, topics[15].title);
    for (int i = 1; i < topics.size(); ++i)
        QVERIFY2(topics[i].text.size() > 40 && !topics[i].text.endsWith(u' '), qPrintable(topics[i].title));
    QCOMPARE(ProjectPlannerHelp::kCaption, QStringLiteral(" Project Detail Functions "));
    QVERIFY(ProjectPlannerHelp::kListMessage.endsWith(QStringLiteral(
        "RIGHT mouse button.\r\n\r\nTo view project details click on the project button or press Alt + the "
        "letter, or click on the slot with the RIGHT mouse button..")));
}

// Each piece lies across a point where two parts of a text meet, so it shows whether a blank, an
// empty line or nothing stands between them. Topic 4 has two such points and therefore two rows.
void TestProjectPlannerHelp::joinsPiecesAsGiven_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("piece");
    QTest::newRow("paragraphs") << 1 << "visible end of the slot.\r\n\r\nUse the cursor";
    QTest::newRow("blank before yellow") << 3 << "an item into the yellow area on the right";
    QTest::newRow("no blank before light blue") << 4 << "an item into thelight blue area on the left";
    QTest::newRow("drag piece joined") << 4
                                       << "move the cursor -which becomes a pointing finger - to anywhere "
                                          "inside the blue area.";
    QTest::newRow("previous and next joined") << 5 << "SHIFT Alt+ <)the next project";
    QTest::newRow("save joined") << 10 << "for any reasonyou can click on 'Save'";
    QTest::newRow("exit from here") << 11 << "You can exit from here in the same manner.";
    QTest::newRow("get started joined") << 12 << "a blank Project Detailscreen where";
    QTest::newRow("new project") << 14 << "Project Detail screen.\r\n\r\nClick on the 'Help' button there";
    QTest::newRow("exit from there") << 15 << "You can exit from there in the same manner.";
}

void TestProjectPlannerHelp::joinsPiecesAsGiven() {
    QFETCH(int, topic);
    QFETCH(QString, piece);
    const QString text = ProjectPlannerHelp::topics().at(topic).text;
    // On failure the whole text is printed, so the actual joint can be read from the test log.
    QVERIFY2(text.contains(piece), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestProjectPlannerHelp)
#include "tst_projectplannerhelp.moc"

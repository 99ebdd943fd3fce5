/*
 * Compares the Contact Tracker's help topics with a fixed list, title by title, and checks the
 * form of their texts and the caption.
 */
#include "contacts/ContactTrackerHelp.h"

#include <QTest>

using namespace quillo;

class TestContactTrackerHelp : public QObject {
    Q_OBJECT
private slots:
    void topicsInOrder();
};

void TestContactTrackerHelp::topicsInOrder() {
    // Titles are compared by position, so a topic that is added, moved or renamed needs the same
    // change here.
    const QStringList titles = {"How to ...(click on arrow to see list -->)",
                                "add new contact name and data",
                                "IMPORTANT - please read this",
                                "view/edit contact data",
                                "view/edit contact history",
                                "paste name and address to clipboard",
                                "delete a field",
                                "delete a record",
                                "list records in index by Company or Names",
                                "print out your contact list",
                                "print out your Contact Histories",
                                "see the Quick Calendar",
                                "see/use your Project Planner",
                                "see/use your Contact Tracker",
                                "make/review/delete quick notes",
                                "review calls to be made today",
                                "save data",
                                "exit"};
    const auto topics = ContactTrackerHelp::topics();
    // A failed QCOMPARE leaves the test at once, so the loop below cannot run past the end of
    // titles.
    QCOMPARE(topics.size(), 18);
    for (qsizetype i = 0; i < topics.size(); ++i) {
        QCOMPARE(topics[i].title, titles[i]);
        // The first entry is only a prompt to open the list and has no text. Every other topic
        // must have some.
        QCOMPARE(topics[i].text.isEmpty(), i == 0);
        // Paragraphs are parted by an empty line, never by a bare line feed.
        QVERIFY(!QString(topics[i].text).remove("\r\n\r\n").contains(u'\n'));
    }
    // The blanks at both ends belong to the caption.
    QCOMPARE(ContactTrackerHelp::kCaption, QStringLiteral(" Contact Tracker Functions "));
}

QTEST_GUILESS_MAIN(TestContactTrackerHelp)
#include "tst_contacttrackerhelp.moc"

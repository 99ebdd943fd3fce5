/*
 * Sends contacts to a recording printer and compares the lines, fonts, bold setting and number of
 * documents that reach it. The report, phone book, labels and history each make one document, even
 * when there is nothing to print. The recorder gathers lines and documents over all the calls made
 * on it, so tests that need a clean count create a new one. The printing functions report success
 * as their result, which has to include the end of the document.
 */
#include "contacts/ContactPrintout.h"

#include "ContactFixtures.h"
#include "support/TestDoubles.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTest>

using namespace quillo;
using test::contact;

namespace {

// The company is in mixed case and the state in small letters, so it shows which printouts turn
// them into capitals: the report does, the labels do not.
ContactRecord full() {
    ContactRecord c = contact("Abc", "Xyz", "Qrs");
    c.titleName = "Buyer";
    c.streetName = "1 Main St";
    c.suiteName = "Apt 4";
    c.cityName = "Albany";
    c.stateName = "ny";
    c.zipCode = "12207";
    c.officePhone = "555-0100";
    c.faxPhone = "555-0101";
    c.homePhone = "555-0102";
    c.modemPhone = "555-0103";
    c.fact1 = "golf";
    c.fact2 = "two kids";
    c.fact3 = "tea";
    return c;
}

// Fills up with blanks only. A text longer than the width comes back uncut.
QString padded(const QString& text, int width) {
    return text.leftJustified(width);
}

const QString kIndent(4, u' '); // column 5

} // namespace

class tst_ContactPrintout : public QObject {
    Q_OBJECT
private slots:
    void report();
    void phoneBook();
    void labels();
    void thisLabelIsBold();
    void history();
    void noContactsPrintNoLines();
};

void tst_ContactPrintout::report() {
    test::RecordingPrinter printer;
    // A contact with nothing but names shows what happens to empty fields: their commas and
    // captions are still printed.
    ContactRecord bare = contact("Def", "Uvw");
    QVERIFY(ContactPrintout::report(printer, {full(), bare}));
    const QString rule(78, u'-');
    QCOMPARE(printer.lines(),
             QStringList({kIndent + "Xyz, Abc, Buyer, QRS", kIndent + "1 Main St, Apt 4, Albany, NY, 12207",
                          kIndent + "Office: 555-0100 - Fax: 555-0101 - Home: 555-0102 - Other: 555-0103",
                          kIndent + "golf, two kids, tea", rule, "", kIndent + "Uvw, Def, , ",
                          kIndent + ", , , , ",
                          kIndent + "Office:  - Fax:  - Home:  - Other: ", kIndent + ", , ", rule, ""}));
    // Two contacts share one document, each closed by the rule and an empty line.
    QCOMPARE(printer.documents, 1);
    QVERIFY(!printer.log.join(' ').contains("font")); // the printer's font is left as it is
}

void tst_ContactPrintout::phoneBook() {
    test::RecordingPrinter printer;
    // Bold is switched on beforehand, so the check on each piece below proves that the phone book
    // turns it off itself.
    printer.setFontBold(true);
    QVERIFY(ContactPrintout::phoneBook(printer, {full()}));
    // The first name is cut to its initial, Abc to "A.", and the company is in capitals. Each
    // telephone has a line of its own.
    QCOMPARE(printer.lines(), QStringList({kIndent + "Xyz, A.  - QRS", kIndent + "Office: 555-0100",
                                           kIndent + " - Fax: 555-0101", kIndent + " - Home: 555-0102",
                                           kIndent + " - Other: 555-0103", QString(49, u'-')}));
    for (const auto& piece : printer.pieces) {
        QCOMPARE(piece.fontName, ContactPrintout::fixedPitchFont());
        QVERIFY(!piece.bold);
    }
    // The columns line up only in a font whose letters are all one width.
    const QFontMetricsF metrics{QFont(ContactPrintout::fixedPitchFont())};
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    QCOMPARE(metrics.horizontalAdvance(u'0'), metrics.horizontalAdvance(u'W'));
}

void tst_ContactPrintout::labels() {
    ContactRecord noSuite = full();
    // A suite of blanks alone counts as empty.
    noSuite.suiteName = "   ";
    test::RecordingPrinter printer;
    QVERIFY(ContactPrintout::allLabels(printer, {full(), noSuite}));
    // The last name, company, street, suite and postal code keep their full field widths, while
    // the first name and the city are followed by a single blank.
    const QStringList withSuite = {"Abc " + padded("Xyz", 20),
                                   padded("Qrs", 25),
                                   padded("1 Main St", 30),
                                   padded("Apt 4", 10),
                                   "Albany, ny " + padded("12207", 12),
                                   ""};
    // The suite line is left out and an empty line is added at the end. The label keeps its six
    // lines, so the next one starts at the same distance.
    const QStringList without = {withSuite[0], withSuite[1], withSuite[2], withSuite[4], "", ""};
    QCOMPARE(printer.lines(), withSuite + without);
    QCOMPARE(printer.documents, 1);
    // Labels start at the left edge, without the indent of the report and the phone book.
    QCOMPARE(printer.pieces.front().x, 0);
}

void tst_ContactPrintout::thisLabelIsBold() {
    test::RecordingPrinter printer;
    QVERIFY(ContactPrintout::thisLabel(printer, full()));
    QCOMPARE(printer.lines(), ContactPrintout::labelLines(full()));
    QCOMPARE(printer.lines().size(), 6);
    for (const auto& piece : printer.pieces)
        QVERIFY(piece.bold);
    // Printing can still fail when the document is closed, and the result must then be false
    // although all lines were sent. The switch comes after the other checks because this second
    // label adds its own lines to the recorder.
    printer.failEndDoc = true;
    QVERIFY(!ContactPrintout::thisLabel(printer, full()));
}

void tst_ContactPrintout::history() {
    test::RecordingPrinter printer;
    QVERIFY(ContactPrintout::history(printer, "\r\nSun, Dec/19/93 3:5: PM:  \r\n\"phone call\""));
    // The first empty line is printed ahead of the text. The second comes from the line break with
    // which the text begins.
    QCOMPARE(printer.lines(), QStringList({"", "", "Sun, Dec/19/93 3:5: PM:  ", "\"phone call\""}));
    QVERIFY(printer.pieces.front().bold);
    QCOMPARE(printer.documents, 1);

    // No entries: still a document, of the empty line and the empty text.
    test::RecordingPrinter none;
    QVERIFY(ContactPrintout::history(none, QString()));
    QCOMPARE(none.lines(), QStringList({"", ""}));
    QCOMPARE(none.log.first(), QString("bold 1"));
    QCOMPARE(none.documents, 1);
}

void tst_ContactPrintout::noContactsPrintNoLines() {
    test::RecordingPrinter printer;
    QVERIFY(ContactPrintout::report(printer, {}));
    QVERIFY(ContactPrintout::phoneBook(printer, {}));
    QVERIFY(ContactPrintout::allLabels(printer, {}));
    QVERIFY(printer.lines().isEmpty());
    // Each of the three calls opened and closed a document without a line in it.
    QCOMPARE(printer.documents, 3);
}

// Font metrics need a QGuiApplication at least, so this test cannot run with the guiless main.
QTEST_MAIN(tst_ContactPrintout)
#include "tst_contactprintout.moc"

/*
 * Checks where printWrapped breaks a text, on a printer that records its lines. Each row gives a
 * start position in twips, a lead, the text and the lines expected. Continuation lines start below
 * the first character of the text, after the lead or at the start column, unless too little room
 * is left there.
 */
#include "platform/Printer.h"
#include "support/TestDoubles.h"

#include <QTest>

using namespace quillo;

// The recording printer's page is 120 characters of 100 twips wide.
class tst_Printer : public QObject {
    Q_OBJECT
private slots:
    void wrapsAtTheRightMargin_data();
    void wrapsAtTheRightMargin();
};

void tst_Printer::wrapsAtTheRightMargin_data() {
    QTest::addColumn<int>("startX");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    const QString words = QString("word ").repeated(30).trimmed(); // 149 characters
    QTest::newRow("fits") << 0 << "lead: "
                          << "short text" << QStringList{"lead: short text"};
    QTest::newRow("a blank stays") << 0 << "7:00 "
                                   << " " << QStringList{"7:00  "};
    // The lead takes 7 of 120 characters and leaves 113. 22 words need 109, a 23rd would need 114,
    // so 8 words go to the next line.
    QTest::newRow("broken at the last blank that fits")
        << 0 << "NOTES: " << words
        << QStringList{"NOTES: " + QString("word ").repeated(21) + "word",
                       QString(7, ' ') + QString("word ").repeated(7) + "word"};
    QTest::newRow("blanks at the break are left out")
        << 0 << QString() << QString(118, 'a') + "    next" << QStringList{QString(118, 'a'), "next"};
    // Two characters of lead leave 118 a line: 250 = 118 + 118 + 14.
    QTest::newRow("a word longer than a line")
        << 0 << "x " << QString(250, 'y')
        << QStringList{"x " + QString(118, 'y'), "  " + QString(118, 'y'), "  " + QString(14, 'y')};
    // 6400 twips are 64 characters, which leaves 56; the words up to "kappa" fill exactly that.
    QTest::newRow("from a column")
        << 6400 << QString() << "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu"
        << QStringList{QString(64, ' ') + "alpha beta gamma delta epsilon zeta eta theta iota kappa",
                       QString(64, ' ') + "lambda mu"};
    // Only 10 characters are left after column 110, so the rest starts at column 0.
    QTest::newRow("close to the margin, on at the left")
        << 11000 << QString() << "one two three four five six seven"
        << QStringList{QString(110, ' ') + "one two", "three four five six seven"};
    // One place is left, but the pair takes two UTF-16 units, so both move down.
    QTest::newRow("a surrogate pair stays whole")
        << 0 << QString() << QString(119, 'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + "b"
        << QStringList{QString(119, 'a'), QString::fromUtf8("\xF0\x9F\x98\x80") + "b"};
}

void tst_Printer::wrapsAtTheRightMargin() {
    QFETCH(int, startX);
    QFETCH(QString, lead);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    test::RecordingPrinter printer;
    printer.setCurrentX(startX);
    printer.printWrapped(lead, text);
    printer.newLine();
    QCOMPARE(printer.lines(), lines);
}

QTEST_GUILESS_MAIN(tst_Printer)
#include "tst_printer.moc"

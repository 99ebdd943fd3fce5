/*
 * Checks the comma-separated format from both sides: QuotedFieldReader splits bytes into items,
 * QuotedFieldWriter builds the bytes. Reader rows go through readAllItems(), which keeps the
 * difference between quoted and unquoted items visible. The single-line writer test also feeds its
 * output back to a reader, so the two classes must agree on the format. Text is cleaned on
 * writing, so what comes back is the cleaned form and not always the original.
 */
#include "common/QuotedFields.h"

#include <QTest>

using namespace quillo;

// Items as the reader returns them, a quoted one shown between double quotes.
static QStringList readAllItems(const QByteArray& bytes) {
    QuotedFieldReader reader(bytes);
    QStringList items;
    // The loop stops at the first item that is not there, whether the data has ended or a closing
    // quote is missing.
    while (const auto item = reader.next())
        items << (item->quoted ? u'"' + item->text + u'"' : item->text);
    return items;
}

class tst_QuotedFields : public QObject {
    Q_OBJECT
private slots:
    void reader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("record") << QByteArray("46376,4,\"Dentist\"\r\n")
                                << QStringList{"46376", "4", "\"Dentist\""};
        // Blanks and tabs around an item are dropped, those between its quotes are kept.
        QTest::newRow("blanks before items")
            << QByteArray("  1 ,  \"a b\" ,\t2  \r\n") << QStringList{"1", "\"a b\"", "2"};
        QTest::newRow("commas inside quotes")
            << QByteArray("\"a, b,c\",7\r\n") << QStringList{"\"a, b,c\"", "7"};
        QTest::newRow("bare LF") << QByteArray("1\n\"x\"\n2") << QStringList{"1", "\"x\"", "2"};
        // A line end separates items as a comma does, but empty lines add none. Two commas with
        // nothing between them do give an empty item, as a later row shows.
        QTest::newRow("across lines and empty lines")
            << QByteArray("\"a\"\r\n\r\n   \"b\",3\r\n4\r\n") << QStringList{"\"a\"", "\"b\"", "3", "4"};
        QTest::newRow("empty and blank quoted")
            << QByteArray("\"\",\" \"\r\n") << QStringList{"\"\"", "\" \""};
        QTest::newRow("empty unquoted between commas") << QByteArray("1,,2\r\n") << QStringList{"1", "", "2"};
        QTest::newRow("text after closing quote belongs to no item")
            << QByteArray("\"a\"xyz,2\r\n") << QStringList{"\"a\"", "2"};
        // The "2" stands on a complete line of its own, yet it is not returned: nothing after the
        // open quote is.
        QTest::newRow("missing closing quote ends the reading")
            << QByteArray("1,\"torn\r\n2\r\n") << QStringList{"1"};
        // The literal is split after \xBF because a hex escape takes in all hex digits that
        // follow, and the "1" would become part of it.
        QTest::newRow("byte-order mark before the data, U+FEFF in a text")
            << QByteArray("\xEF\xBB\xBF"
                          "1,\"\xEF\xBB\xBFx\"\r\n")
            << QStringList{"1", "\"\uFEFFx\""};
        // The line decides the encoding: a Windows-1252 line keeps bytes that happen to look like
        // UTF-8 as two characters; the next line is UTF-8 again.
        QTest::newRow("encoding per line") << QByteArray("\"caf\xE9\",\"\xC3\xA9\"\r\n\"\xC3\xA9\"\r\n")
                                           << QStringList{"\"caf\u00E9\"", "\"\u00C3\u00A9\"", "\"\u00E9\""};
    }
    void reader() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        QCOMPARE(readAllItems(bytes), items);
    }

    void numbersAndEnd() {
        QuotedFieldReader reader("12, -3,\"4\",x1,7 \r\n\r\n  ");
        // Each call uses up one item, number or not, so the calls stay in step with the data.
        QCOMPARE(reader.nextNumber(), std::optional<qint64>(12));
        QCOMPARE(reader.nextNumber(), std::optional<qint64>(-3));
        QCOMPARE(reader.nextNumber(), std::nullopt); // a quoted item is text, not a number
        QCOMPARE(reader.nextNumber(), std::nullopt); // not digits, consumed all the same
        QVERIFY(!reader.atEnd());
        QCOMPARE(reader.nextNumber(), std::optional<qint64>(7));
        // Only an empty line and blanks are left after the 7, and they do not count as data.
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.nextText(), std::nullopt);
    }

    void writer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << "Dentist" << QByteArray("46376,4,\"Dentist\"\r\n");
        QTest::newRow("empty") << "" << QByteArray("46376,4,\"\"\r\n");
        QTest::newRow("commas kept") << "Tea, cake" << QByteArray("46376,4,\"Tea, cake\"\r\n");
        // The reader takes the next double quote as the end of the item, so a text must not
        // contain one.
        QTest::newRow("double quote to apostrophe") << "say \"hi\"" << QByteArray("46376,4,\"say 'hi'\"\r\n");
        // CR and LF are replaced one by one, so CR LF leaves two blanks where a lone LF leaves
        // one.
        QTest::newRow("line breaks to blanks") << "a\r\nb\nc\r" << QByteArray("46376,4,\"a  b c \"\r\n");
        QTest::newRow("UTF-8") << "Caf\u00E9 \u20AC"
                               << QByteArray("46376,4,\"Caf\xC3\xA9 \xE2\x82\xAC\"\r\n");
    }
    void writer() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QuotedFieldWriter writer;
        writer.number(46376).number(4).text(text).endLine();
        QCOMPARE(writer.data(), bytes);
        // What was written reads back as the sanitised text.
        QuotedFieldReader reader(writer.data());
        // Steps over 46376 and 4 to reach the text.
        reader.nextNumber();
        reader.nextNumber();
        QCOMPARE(reader.nextText(), std::optional(QuotedFieldWriter::sanitize(text)));
        QVERIFY(reader.atEnd());
    }

    // A text that keeps its line breaks writes each of them as CR LF, and its own form for reading
    // holds LF alone.
    void multilineWriter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kept");
        QTest::newRow("no line break") << "Seeds" << QByteArray("\"Seeds\"") << "Seeds";
        QTest::newRow("empty") << "" << QByteArray("\"\"") << "";
        QTest::newRow("LF, CR LF and CR alike")
            << "a\nb\r\nc\rd" << QByteArray("\"a\r\nb\r\nc\r\nd\"") << "a\nb\nc\nd";
        // Only CR followed by LF is taken as one break; in the other order each counts by itself.
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << QByteArray("\"a\r\n\r\nb\"") << "a\n\nb";
        QTest::newRow("breaks at both ends, empty lines")
            << "\r\n\r\nx\n\n"
            << QByteArray("\"\r\n\r\nx\r\n\r\n\"") << "\n\nx\n\n";
        QTest::newRow("runs of other characters between breaks")
            << QString::fromUtf8("\xF0\x9F\x98\x80\xC3\xA4\r\n\xE2\x82\xAC\"x")
            << QByteArray("\"\xF0\x9F\x98\x80\xC3\xA4\r\n\xE2\x82\xAC'x\"")
            << QString::fromUtf8("\xF0\x9F\x98\x80\xC3\xA4\n\xE2\x82\xAC'x");
        QTest::newRow("quotes to apostrophes, UTF-8")
            << "say \"hi\"\r\nCaf\u00E9" << QByteArray("\"say 'hi'\r\nCaf\xC3\xA9\"")
            << "say 'hi'\nCaf\u00E9";
    }
    void multilineWriter() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kept);
        QuotedFieldWriter writer;
        // No endLine() here, so every CR LF in the bytes comes from the text itself.
        writer.multilineText(text);
        QCOMPARE(writer.data(), bytes);
        QCOMPARE(QuotedFieldWriter::sanitizeMultiline(text), kept);
    }

    void writerStartsEachLineAfresh() {
        QuotedFieldWriter writer;
        // A comma goes before an item only if its line already has one, so "a" must follow the
        // line end directly.
        writer.number(1).endLine().text("a").number(2).endLine();
        QCOMPARE(writer.data(), QByteArray("1\r\n\"a\",2\r\n"));
    }
};

QTEST_GUILESS_MAIN(tst_QuotedFields)
#include "tst_quotedfields.moc"

/*
 * Checks how bytes become text and back. decodeLine takes a line as UTF-8 if all of it is valid
 * and otherwise reads the whole line as Windows-1252, one character per byte. The Windows-1252
 * calls are then tested on their own, for all 256 bytes and for characters that have no byte.
 */
#include "common/TextCodec.h"

#include <QTest>

using namespace quillo;

class tst_TextCodec : public QObject {
    Q_OBJECT
private slots:
    void decodeLine_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Dentist 9:30") << "Dentist 9:30";
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80")
                               << QString::fromUtf8("Café € 😀");
        QTest::newRow("Windows-1252") << QByteArray("\x93"
                                                    "Caf\xE9\x94 \x80\x85 \x8A\x9F")
                                      << QStringLiteral("\u201CCaf\u00E9\u201D \u20AC\u2026 \u0160\u0178");
        QTest::newRow("undefined byte") << QByteArray("a\x81z") << QStringLiteral("a\u0081z");
        // An overlong form is not valid UTF-8, so each byte becomes a character of its own. The
        // next two rows fall back in the same way.
        QTest::newRow("overlong UTF-8") << QByteArray("\xC0\xAF") << QStringLiteral("\u00C0\u00AF");
        QTest::newRow("encoded surrogate")
            << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC");
        QTest::newRow("cut sequence") << QByteArray("x\xE2\x82") << QStringLiteral("x\u00E2\u201A");
    }
    void decodeLine() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextCodec::decodeLine(bytes), text);
    }

    void windows1252RoundTrip() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        // The round trip needs a different character for each byte, including those the code page
        // leaves undefined, such as 0x81.
        const QString text = TextCodec::decodeWindows1252(all);
        QVERIFY(TextCodec::fitsWindows1252(text));
        QCOMPARE(TextCodec::encodeWindows1252(text), all);
    }

    void unrepresentable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CJK") << QString::fromUtf8("a日本") << QByteArray("a??");
        QTest::newRow("outside the basic plane is one character")
            << QString::fromUtf8("😀!") << QByteArray("?!");
        // Byte 0x80 is the euro sign in this code page, so U+0080 has no byte and becomes "?".
        QTest::newRow("Latin-1 control not in the code page") << QStringLiteral("\u0080") << QByteArray("?");
    }
    void unrepresentable() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QVERIFY(!TextCodec::fitsWindows1252(text));
        QCOMPARE(TextCodec::encodeWindows1252(text), bytes);
    }
};

QTEST_GUILESS_MAIN(tst_TextCodec)
#include "tst_textcodec.moc"

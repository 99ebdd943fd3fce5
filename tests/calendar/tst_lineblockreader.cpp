#include "calendar/LineBlockReader.h"

#include <QBuffer>
#include <QTest>

using namespace quillo;

class TestLineBlockReader : public QObject {
    Q_OBJECT
private slots:
    // Tiny blocks put line ends, CR LF pairs and whole lines across block boundaries.
    void lines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        const QByteArray journal =
            "46376,4,\"Dentist\"\r\n46377,10,\"Lunch with Ann, Bob\"\r\n\r\n1,2,\"\"\n";
        const QList<QByteArray> journalLines{"46376,4,\"Dentist\"", "46377,10,\"Lunch with Ann, Bob\"", "",
                                             "1,2,\"\""};
        QTest::newRow("CR LF and LF") << journal << journalLines;
        QTest::newRow("last line without line end")
            << QByteArray("a\r\nlast") << QList<QByteArray>{"a", "last"};
        QTest::newRow("CR at the very end") << QByteArray("a\nb\r") << QList<QByteArray>{"a", "b"};
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
    }
    void lines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        for (const qsizetype blockSize :
             {qsizetype(1), qsizetype(3), qsizetype(7), LineBlockReader::kBlockSize}) {
            QBuffer device(&bytes);
            QVERIFY(device.open(QIODevice::ReadOnly));
            LineBlockReader reader(device, blockSize);
            QList<QByteArray> read;
            QByteArrayView line;
            while (reader.next(line))
                read << line.toByteArray();
            QCOMPARE(read, lines);
            QVERIFY(!reader.failed());
        }
    }
};

QTEST_GUILESS_MAIN(TestLineBlockReader)
#include "tst_lineblockreader.moc"

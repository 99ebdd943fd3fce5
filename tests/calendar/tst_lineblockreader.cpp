#include "calendar/LineBlockReader.h"

#include <QBuffer>
#include <QTest>

using namespace quillo;

class tst_LineBlockReader : public QObject {
    Q_OBJECT
private slots:
    // Tiny blocks put line ends, CR LF pairs and whole lines across block boundaries; whatever the
    // block size, the runs handed out end with a line end and together are the data.
    void runsOfWholeLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CR LF and LF")
            << QByteArray("46376,4,\"Dentist\"\r\n46377,10,\"Lunch, Bob\"\r\n\r\n1,2,\"\"\n");
        QTest::newRow("last line without line end") << QByteArray("a\r\nlast");
        QTest::newRow("only a line end") << QByteArray("\n");
        QTest::newRow("empty") << QByteArray();
    }
    void runsOfWholeLines() {
        QFETCH(QByteArray, bytes);
        for (const qsizetype blockSize :
             {qsizetype(1), qsizetype(3), qsizetype(7), LineBlockReader::kBlockSize}) {
            QBuffer device(&bytes);
            QVERIFY(device.open(QIODevice::ReadOnly));
            LineBlockReader reader(device, blockSize);
            QByteArray joined;
            QByteArrayView run;
            while (reader.nextLines(run)) {
                QVERIFY(!run.isEmpty());
                joined += run.toByteArray();
                QVERIFY2(run.endsWith('\n') || joined.size() == bytes.size(), run.toByteArray().constData());
            }
            QCOMPARE(joined, bytes);
            QVERIFY(!reader.failed());
        }
    }

    // A line longer than the limit that the buffer cannot hold comes in pieces no larger than
    // twice the limit, the lines around it as ever; a long last line without a line end ends with
    // an empty piece.
    void longLinesInPieces() {
        const QByteArray longLine = QByteArray(30, 'x') + "\r\n";
        QByteArray bytes = "ab\r\n" + longLine + "cd\n" + QByteArray(20, 'y');
        for (const qsizetype blockSize : {qsizetype(1), qsizetype(4)}) {
            QBuffer device(&bytes);
            QVERIFY(device.open(QIODevice::ReadOnly));
            LineBlockReader reader(device, blockSize, 8);
            QByteArray lines, pieces;
            QList<QByteArray> ended;
            QByteArrayView run;
            while (reader.nextLines(run)) {
                QVERIFY(run.size() <= 2 * (8 + 2));
                if (!reader.longLine()) {
                    lines += run.toByteArray();
                    continue;
                }
                pieces += run.toByteArray();
                if (reader.longLineEnds()) {
                    ended << pieces;
                    pieces.clear();
                }
            }
            QCOMPARE(lines, QByteArray("ab\r\ncd\n"));
            QCOMPARE(ended, (QList<QByteArray>{longLine, QByteArray(20, 'y')}));
            QVERIFY(!reader.failed());
        }
    }
};

QTEST_GUILESS_MAIN(tst_LineBlockReader)
#include "tst_lineblockreader.moc"

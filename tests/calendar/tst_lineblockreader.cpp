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
};

QTEST_GUILESS_MAIN(tst_LineBlockReader)
#include "tst_lineblockreader.moc"

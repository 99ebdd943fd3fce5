#include "calendar/JournalBlockState.h"
#include "calendar/JournalScanner.h"

#include <QTest>

#include <random>

using namespace quillo;

namespace {

constexpr int D = 46376;
constexpr int kMargin = 16; // bytes on each side of a block that the masks may look at

// Bytes the masks tell apart, drawn mostly from the journal's own: whole records of days near the
// wanted ones, slots around the last one, and the bytes a broken line holds.
class BlockMaker {
public:
    explicit BlockMaker(unsigned seed) : random_(seed) {}

    QByteArray next() {
        QByteArray bytes;
        while (bytes.size() < 64 + 2 * kMargin) {
            switch (pick(6)) {
            case 0:
            case 1:
            case 2: { // a record, perhaps with a line end of another kind
                const int day = pick(4) == 0 ? pick(1000) : D - 12 + pick(25);
                bytes += QByteArray::number(day) + ',' + QByteArray::number(pick(40)) + ",\"" +
                         QByteArray(pick(12), 'a') + '"';
                bytes += pick(3) == 0 ? "\n" : "\r\n";
                break;
            }
            case 3: { // one byte of those the masks look for
                static const char kBytes[] = "0123456789,\"\r\n x\t";
                bytes += kBytes[pick(int(sizeof kBytes) - 1)];
                break;
            }
            case 4:
                bytes += "," + QByteArray::number(pick(100)) + ",\"";
                break;
            default:
                bytes += char(pick(256));
            }
        }
        return bytes.left(64 + 2 * kMargin);
    }
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

private:
    std::mt19937 random_;
};

QString describe(const BlockMasks& m) {
    return QStringLiteral("lf %1 quotes %2 digits %3 sound %4 zeros %5 earlier %6")
        .arg(m.lineFeeds, 16, 16, QChar(u'0'))
        .arg(m.quotes, 16, 16, QChar(u'0'))
        .arg(m.digits, 16, 16, QChar(u'0'))
        .arg(m.soundEnds, 16, 16, QChar(u'0'))
        .arg(m.zeros, 16, 16, QChar(u'0'))
        .arg(m.earlier, 16, 16, QChar(u'0'));
}

} // namespace

class tst_JournalKernels : public QObject {
    Q_OBJECT
private slots:
    // Each kernel gives every block the masks the byte-by-byte kernel gives it, and so do the masks
    // of a run's first and last blocks, whose bytes outside the run count as no line's.
    void kernelsAgree_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("everyLine");
        QTest::addColumn<int>("sortFrom"); // with every line, the first day a purge keeps; -1: none
        QTest::newRow("every line") << 0 << 0 << true << -1;
        QTest::newRow("one day") << D << 1 << false << -1;
        QTest::newRow("a week across tens") << D - 3 << 7 << false << -1;
        QTest::newRow("days 0 to 9") << 0 << 10 << false << -1;
        QTest::newRow("three digits to four, any day") << 998 << 4 << false << -1;
        QTest::newRow("no days") << D << 0 << false << -1;
        QTest::newRow("sorting from a five-digit day") << 0 << 0 << true << D;
        QTest::newRow("sorting from day 7") << 0 << 0 << true << 7;
        QTest::newRow("sorting from day 0") << 0 << 0 << true << 0;
        QTest::newRow("sorting from a three-digit day") << 0 << 0 << true << 500;
        QTest::newRow("sorting from a nine-digit day") << 0 << 0 << true << 123456789;
        QTest::newRow("sorting from past the largest day") << 0 << 0 << true << 1000000000;
    }
    void kernelsAgree() {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(bool, everyLine);
        QFETCH(int, sortFrom);
        JournalBlockState state;
        if (!everyLine)
            state.wantDays(first, count);
        if (sortFrom >= 0)
            state.sortFrom(sortFrom);
        BlockMaker maker(unsigned(first + count));
        const std::vector<JournalKernel> kernels = JournalScanner::kernels();
        for (int round = 0; round < 20000; ++round) {
            const QByteArray bytes = maker.next();
            const char* const block = bytes.constData() + kMargin;
            const BlockMasks scalar = state.masksWith(JournalKernel::Scalar, block);
            for (const JournalKernel kernel : kernels)
                QVERIFY2(describe(state.masksWith(kernel, block)) == describe(scalar),
                         qPrintable(QString::number(int(kernel)) + ": " + bytes.toPercentEncoding()));

            const int n = maker.pick(64 + 5), before = maker.pick(kMargin + 1);
            QByteArray run(bytes.size(), '\0');
            for (int i = kMargin - before; i < kMargin + n; ++i)
                run[i] = bytes[i];
            const QString inRun = describe(state.masksWith(kernels.back(), run.constData() + kMargin));
            QVERIFY2(describe(state.edgeMasks(block, n, before)) == inRun,
                     qPrintable(QStringLiteral("%1 bytes, %2 before: ").arg(n).arg(before) +
                                bytes.toPercentEncoding()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_JournalKernels)
#include "tst_journalkernels.moc"

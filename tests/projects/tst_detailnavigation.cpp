/*
 * Checks where the arrow keys lead from each kind of box in a project, and the captions of the
 * slot buttons. Down runs through items 0 to 10, deadlines 1 to 10 and notes 1 to 10; up goes the
 * same way back, and both ends stay where they are. The end date and the general notes lie outside
 * this chain.
 */
#include "projects/DetailNavigation.h"
#include "projects/ProjectSlotButtons.h"

#include <QTest>

using namespace quillo;
using Box = DetailNavigation::Box;
using Column = DetailNavigation::Column;

Q_DECLARE_METATYPE(quillo::DetailNavigation::Box)
Q_DECLARE_METATYPE(std::optional<quillo::DetailNavigation::Box>)

namespace {

// An empty optional: no box to move to, so the key is left to its normal effect.
const std::optional<Box> kNormal;

} // namespace

class TestDetailNavigation : public QObject {
    Q_OBJECT
private slots:
    void arrowKeysMove_data();
    void arrowKeysMove();
    void slotButtonsHaveTheirAccessKeys();
};

void TestDetailNavigation::arrowKeysMove_data() {
    QTest::addColumn<Box>("from");
    QTest::addColumn<std::optional<Box>>("down");
    QTest::addColumn<std::optional<Box>>("up");
    using C = Column;
    QTest::newRow("name") << Box{C::Item, 0} << std::optional(Box{C::Item, 1})
                          << std::optional(Box{C::Item, 0});
    QTest::newRow("task 4") << Box{C::Item, 4} << std::optional(Box{C::Item, 5})
                            << std::optional(Box{C::Item, 3});
    // The chain enters the next column at row 1, not at the end date in row 0.
    QTest::newRow("task 10") << Box{C::Item, 10} << std::optional(Box{C::Deadline, 1})
                             << std::optional(Box{C::Item, 9});
    // The end date leads down into the chain, but up from deadline 1 goes to task 10, not back
    // here.
    QTest::newRow("end date") << Box{C::Deadline, 0} << std::optional(Box{C::Deadline, 1})
                              << std::optional(Box{C::Deadline, 0});
    QTest::newRow("deadline 1") << Box{C::Deadline, 1} << std::optional(Box{C::Deadline, 2})
                                << std::optional(Box{C::Item, 10});
    QTest::newRow("deadline 10") << Box{C::Deadline, 10} << std::optional(Box{C::Note, 1})
                                 << std::optional(Box{C::Deadline, 9});
    QTest::newRow("note 1") << Box{C::Note, 1} << std::optional(Box{C::Note, 2})
                            << std::optional(Box{C::Deadline, 10});
    QTest::newRow("note 10") << Box{C::Note, 10} << std::optional(Box{C::Note, 10})
                             << std::optional(Box{C::Note, 9});
    QTest::newRow("general notes") << Box{C::Note, 0} << kNormal << kNormal;
}

void TestDetailNavigation::arrowKeysMove() {
    QFETCH(Box, from);
    QFETCH(std::optional<Box>, down);
    QFETCH(std::optional<Box>, up);
    QVERIFY(DetailNavigation::down(from) == down);
    QVERIFY(DetailNavigation::up(from) == up);
}

void TestDetailNavigation::slotButtonsHaveTheirAccessKeys() {
    QStringList captions;
    for (int slot = 0; slot < 30; ++slot)
        captions << ProjectSlotButtons::caption(slot);
    // Thirty access keys: A to X are 24, Z is one and 0 to 4 are five. Y is left out, so the slots
    // after X do not follow the alphabet.
    QCOMPARE(captions.join(QString()),
             QStringLiteral("&A&B&C&D&E&F&G&H&I&J&K&L&M&N&O&P&Q&R&S&T&U&V&W&X&Z&0&1&2&3&4"));
    // A slot past the last gives an empty caption.
    QVERIFY(ProjectSlotButtons::caption(30).isEmpty());
}

QTEST_GUILESS_MAIN(TestDetailNavigation)
#include "tst_detailnavigation.moc"

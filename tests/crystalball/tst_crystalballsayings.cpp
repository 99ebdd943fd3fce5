/*
 * Checks the crystal ball's tables of answers and ideas, its instructions and the drawing of a
 * number. drawNumber maps a value from 0 up to 1 to a number from 1 to the count, and answer and
 * idea take numbers that start at 1, so a number drawn fits them directly.
 */
#include "crystalball/CrystalBallSayings.h"

#include <QTest>

#include <limits>
#include <set>

using namespace quillo;

class tst_CrystalBallSayings : public QObject {
    Q_OBJECT
private slots:
    void tablesHoldTheGivenEntries() {
        QCOMPARE(CrystalBallSayings::answers().size(), CrystalBallSayings::kAnswerCount);
        QCOMPARE(CrystalBallSayings::ideas().size(), CrystalBallSayings::kIdeaCount);
        // Numbers 1, 19 and 37 are spread over the table, so a shift in the numbering or a lost
        // entry shows up.
        QCOMPARE(CrystalBallSayings::answer(1), QStringLiteral("WILL YOU FOLLOW THROUGH?"));
        QCOMPARE(CrystalBallSayings::answer(19), QStringLiteral("ASK AGAIN OR THINK MORE DEEPLY ON THIS"));
        QCOMPARE(CrystalBallSayings::answer(37), QStringLiteral("WATCH, WAIT, THINK, THEN DO"));
        QCOMPARE(CrystalBallSayings::idea(4), QStringLiteral("PERSPECTIVE PREVENTS PANIC"));
        QCOMPARE(CrystalBallSayings::idea(22), QStringLiteral("NEVER UNDERESTIMATE THE POWER OF IDEAS."));
    }

    // Capitals, one line each but for the four two-line ideas, short enough for the message label.
    void sayingsFitTheLabel() {
        for (const QString& answer : CrystalBallSayings::answers()) {
            QVERIFY2(answer.size() <= 50 && answer == answer.toUpper() && !answer.contains(u'\n'),
                     qPrintable(answer));
        }
        for (int n = 1; n <= CrystalBallSayings::kIdeaCount; ++n) {
            const QString idea = CrystalBallSayings::idea(n);
            // Listed by idea number; an idea that gains or loses a line break has to be changed
            // here too.
            const bool twoLines = n == 2 || n == 6 || n == 19 || n == 21;
            QCOMPARE(idea.count(u'\n'), twoLines ? 1 : 0);
            for (const QString& line : idea.split(u'\n'))
                QVERIFY2(!line.isEmpty() && line.size() <= 50 && line == line.toUpper(), qPrintable(idea));
        }
    }

    void instructionsEndWithTheNumberedSteps() {
        // Paragraphs are split at blank lines; the last 5 of the 8 are compared letter for letter,
        // so a change of wording must be made here as well.
        const QStringList paragraphs = CrystalBallSayings::instructions().split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 8);
        QVERIFY(paragraphs[2].contains(QStringLiteral("synchronicity")));
        QCOMPARE(
            paragraphs.mid(3),
            (QStringList{"It is in that spirit that this playfully serious (or seriously playful) oracle is "
                         "offered. You can use it like this:",
                         "1. Take a deep breath. As you slowly exhale let a pressing question come to mind.",
                         "2. Relax. Contemplate the question.",
                         "3. When you feel ready 'gaze' into the crystal ball. (Click on the ball)",
                         "4. Follow ONLY if it rings, really rings true. After all, we'd be follish to let "
                         "a computer guide our actions!?"}));
    }

    void drawNumber_data() {
        QTest::addColumn<double>("unit");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("number");
        QTest::newRow("0 gives 1") << 0.0 << 37 << 1;
        // The number is 1 plus the whole part of unit times count: just below 1/37 the product
        // stays under 1 and gives 1, just above it the result is 2.
        QTest::newRow("just below 1/37 gives 1") << (1.0 / 37 - 1e-9) << 37 << 1;
        QTest::newRow("1/37 gives 2") << (1.0 / 37 + 1e-12) << 37 << 2;
        QTest::newRow("just below 1 gives N") << std::nextafter(1.0, 0.0) << 37 << 37;
        // 22 plus 1 would be 23, past the table, so the result is held at the count.
        QTest::newRow("1 itself still gives N") << 1.0 << 22 << 22;
        QTest::newRow("below 0 gives 1") << -0.5 << 22 << 1;
        // NaN fails every ordered comparison, and turning it into an int is undefined, so it needs
        // catching before the conversion.
        QTest::newRow("NaN gives 1") << std::numeric_limits<double>::quiet_NaN() << 22 << 1;
        QTest::newRow("0.5 of 22") << 0.5 << 22 << 12;
    }
    void drawNumber() {
        QFETCH(double, unit);
        QFETCH(int, count);
        QTEST(CrystalBallSayings::drawNumber(unit, count), "number");
    }

    // Values spread over [0, 1) reach every number of the table and no other.
    void drawsReachEveryNumber() {
        for (const int count : {CrystalBallSayings::kAnswerCount, CrystalBallSayings::kIdeaCount}) {
            std::set<int> seen;
            // 10000 steps put about 270 values on each of 37 numbers. With n held within 1 to
            // count, a set of count numbers holds them all.
            const int steps = 10000;
            for (int i = 0; i < steps; ++i) {
                const int n = CrystalBallSayings::drawNumber(double(i) / steps, count);
                QVERIFY(n >= 1 && n <= count);
                seen.insert(n);
            }
            QCOMPARE(int(seen.size()), count);
        }
    }
};

QTEST_GUILESS_MAIN(tst_CrystalBallSayings)
#include "tst_crystalballsayings.moc"

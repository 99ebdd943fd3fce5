/*
 * Holds two tables of sayings and the instruction text, and turns a random value into a table
 * number. A caller passes a generator value and a table's size to drawNumber, gets a number
 * counted from 1, and looks the saying up one index lower. Each table is built on first use and
 * then shared by reference. A number outside a table yields an empty string, so a lookup needs no
 * check beforehand.
 */
#include "crystalball/CrystalBallSayings.h"

#include <algorithm>
#include <cmath>

namespace quillo {

// A saying's position is its number, so inserting or removing one renumbers those after it.
// kAnswerCount in the header is a separate constant and has to be changed along with the table.
const QStringList& CrystalBallSayings::answers() {
    static const QStringList table = {
        QStringLiteral("WILL YOU FOLLOW THROUGH?"),
        QStringLiteral("YES, BUT NOT IN THE WAY YOU EXPECT"),
        QStringLiteral("THE TIME IS RIPE"),
        QStringLiteral("NOT NOW; THE SEASON IS WRONG"),
        QStringLiteral("LISTEN TO THE QUIET VOICE"),
        QStringLiteral("TRUST WHAT YOU ALREADY KNOW"),
        QStringLiteral("THE ANSWER IS CLOSER THAN YOU THINK"),
        QStringLiteral("A FRIEND HOLDS THE KEY"),
        QStringLiteral("SLOW DOWN AND LOOK AGAIN"),
        QStringLiteral("YES, IF YOUR HEART IS IN IT"),
        QStringLiteral("NO, AND YOU KNEW THAT ALREADY"),
        QStringLiteral("WHAT WOULD YOU ADVISE A FRIEND?"),
        QStringLiteral("THE DOOR IS OPEN; WALK THROUGH IT"),
        QStringLiteral("FIRST FINISH WHAT YOU STARTED"),
        QStringLiteral("IT DEPENDS ON WHAT YOU WANT MOST"),
        QStringLiteral("THE SIGNS ARE FAVORABLE"),
        QStringLiteral("DOUBT IS YOUR ONLY OBSTACLE"),
        QStringLiteral("LET IT REST FOR A DAY"),
        QStringLiteral("ASK AGAIN OR THINK MORE DEEPLY ON THIS"),
        QStringLiteral("A SMALL STEP TODAY, A BIG ONE TOMORROW"),
        QStringLiteral("THE STARS SAY YES"),
        QStringLiteral("THE STARS ARE SILENT ON THIS"),
        QStringLiteral("FOLLOW THE PATH THAT HAS HEART"),
        QStringLiteral("WHAT ARE YOU REALLY AFRAID OF?"),
        QStringLiteral("COUNT THE COST, THEN DECIDE"),
        QStringLiteral("YOUR INSTINCTS ARE SOUND"),
        QStringLiteral("SEEK A SECOND OPINION"),
        QStringLiteral("THE OUTCOME IS IN YOUR HANDS"),
        QStringLiteral("PATIENCE WILL BE REWARDED"),
        QStringLiteral("BE BOLD"),
        QStringLiteral("NOT WITHOUT MORE PREPARATION"),
        QStringLiteral("CHANGE THE QUESTION"),
        QStringLiteral("THIS MOMENT HAS PASSED; ANOTHER WILL COME"),
        QStringLiteral("WRITE IT DOWN AND READ IT TOMORROW"),
        QStringLiteral("EVERYTHING POINTS FORWARD"),
        QStringLiteral("SIMPLIFY"),
        QStringLiteral("WATCH, WAIT, THINK, THEN DO"),
    };
    return table;
}

// The line breaks are part of the text and travel with the saying wherever it is passed. As with
// the answers, kIdeaCount has to follow the number of entries.
const QStringList& CrystalBallSayings::ideas() {
    static const QStringList table = {
        QStringLiteral("START WHERE YOU ARE."),
        QStringLiteral("PLANS ARE PROMISES\nYOU MAKE TO YOURSELF."),
        QStringLiteral("SMALL STEPS STILL MOVE YOU."),
        QStringLiteral("PERSPECTIVE PREVENTS PANIC"),
        QStringLiteral("WHAT YOU SCHEDULE GETS DONE."),
        QStringLiteral("THE HARDEST PART\nIS THE FIRST FIVE MINUTES."),
        QStringLiteral("REST IS PART OF THE WORK."),
        QStringLiteral("ASK A BETTER QUESTION."),
        QStringLiteral("CURIOSITY OPENS LOCKED DOORS."),
        QStringLiteral("FINISH ONE THING TODAY."),
        QStringLiteral("MISTAKES ARE TUITION."),
        QStringLiteral("CLEAR DESK, CLEAR MIND."),
        QStringLiteral("PROGRESS BEATS POLISH."),
        QStringLiteral("SAY NO SO YOU CAN SAY YES."),
        QStringLiteral("KEEP PROMISES SMALL AND EFFORT LARGE."),
        QStringLiteral("ENERGY FOLLOWS ATTENTION."),
        QStringLiteral("THE LIST IS YOUR FRIEND."),
        QStringLiteral("BEGIN BEFORE YOU FEEL READY."),
        QStringLiteral("WHEN STUCK, CHANGE THE VIEW:\nTAKE A WALK."),
        QStringLiteral("LAUGHTER IS A PLANNING TOOL."),
        QStringLiteral("TODAY'S DETOUR\nMAY BE TOMORROW'S SHORTCUT."),
        QStringLiteral("NEVER UNDERESTIMATE THE POWER OF IDEAS."),
    };
    return table;
}

// QStringList::value gives an empty string for an index outside the list: answer(1) reads index 0,
// answer(37) reads index 36, and answer(0) or answer(38) comes back empty.
QString CrystalBallSayings::answer(int number) {
    return answers().value(number - 1);
}

QString CrystalBallSayings::idea(int number) {
    return ideas().value(number - 1);
}

QString CrystalBallSayings::instructions() {
    static const QStringList paragraphs = {
        QStringLiteral("People have always looked for signs. The ancient Greeks travelled to Delphi to hear "
                       "the oracle, the Chinese cast yarrow stalks to consult the I Ching, and others read "
                       "tea leaves, cards or the flight of birds."),
        QStringLiteral("Whether or not an oracle can see the future, every one of them does the same thing "
                       "for the person who asks: it makes us stop, put a question clearly, and look at it "
                       "from a side we did not expect."),
        QStringLiteral("The psychologist Carl Jung called meaningful coincidences 'synchronicity'. He "
                       "suggested that a chance event which strikes us as meaningful may reveal what our "
                       "subconscious already knows, and that paying attention to it can help us hear it."),
        QStringLiteral("It is in that spirit that this playfully serious (or seriously playful) oracle is "
                       "offered. You can use it like this:"),
        QStringLiteral("1. Take a deep breath. As you slowly exhale let a pressing question come to mind."),
        QStringLiteral("2. Relax. Contemplate the question."),
        QStringLiteral("3. When you feel ready 'gaze' into the crystal ball. (Click on the ball)"),
        QStringLiteral("4. Follow ONLY if it rings, really rings true. After all, we'd be follish to let a "
                       "computer guide our actions!?"),
    };
    // The blank line between paragraphs comes from the join alone, so the entries carry no line
    // breaks of their own.
    return paragraphs.join(QStringLiteral("\n\n"));
}

// Cuts [0, 1) into count equal steps numbered from 1. With a count of 37, 0 gives 1, 0.5 gives
// floor(18.5 + 1) = 19 and 0.999 gives floor(37.963) = 37.
int CrystalBallSayings::drawNumber(double unit, int count) {
    // An empty table still gets 1, which the lookup through value() then turns into an empty
    // string.
    if (count < 1)
        return 1;
    // The test is negated because a NaN fails every ordered comparison; unit < 0.0 would let it
    // through to the int conversion.
    if (!(unit >= 0.0)) // NaN too
        return 1;
    const double scaled = std::floor(count * unit + 1.0);
    // The cap is applied while the value is still a double: a unit of 1.0 gives 38 and becomes 37,
    // and a huge or infinite one never reaches the int conversion, which is undefined for values
    // an int can't hold.
    return scaled >= count ? count : std::max(1, int(scaled));
}

} // namespace quillo

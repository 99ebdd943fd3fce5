/*
 * Turns a dropped slot into the lines of its series, without writing any; an oversized month count
 * returns only the error flag.
 */
#include "calendar/RecurringSeries.h"

#include "common/TextValue.h"

namespace quillo {

const QString RecurringSeries::kInputError = QStringLiteral("Input error, please try again.");

RecurringSeries::Plan RecurringSeries::plan(int fromDay, int slot, const QString& text, Interval interval,
                                            const QString& monthsText) {
    Plan plan;
    const double months = TextValue::numericValue(monthsText);
    if (months > kMaxMonths) {
        plan.inputError = true;
        return plan;
    }
    int step = 0;
    double count = 0;
    if (interval == Interval::EveryWeek) {
        step = 7;
        count = months * 4;
    } else if (interval == Interval::EveryOtherWeek) {
        step = 14;
        count = months * 2;
    }
    int day = fromDay;
    // k starts at 0 and includes count: 3 months weekly gives count 12 and 13 lines, 7 to 91 days
    // after fromDay.
    for (int k = 0; k <= count; ++k) {
        day += step;
        plan.lines.push_back({day, slot, text});
    }
    return plan;
}

} // namespace quillo

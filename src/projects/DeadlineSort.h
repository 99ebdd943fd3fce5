#pragma once

#include "projects/DetailRow.h"

namespace quillo {

// "&Sort": task rows 1 to 10 from the nearest to the farthest deadline, month first, then day.
class DeadlineSort {
public:
    // Rows with a deadline of month 1 to 12 come first in that order, each with its text, note and
    // mark and its deadline without leading blanks; rows of equal month and day keep their order.
    // The rows left (no deadline, or a month outside 1 to 12) follow unchanged in their old order.
    // Row 0 stays where it is.
    static DetailRows sorted(const DetailRows& rows);
};

} // namespace quillo

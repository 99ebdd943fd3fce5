/*
 * Splits the ten task rows into those with a usable month and the rest, stable-sorts the first
 * group and writes both back below row 0, the sorted group first.
 */
#include "projects/DeadlineSort.h"

#include "projects/Deadline.h"

#include <algorithm>
#include <vector>

namespace quillo {

namespace {

struct Entry {
    DetailRow row;
    int month = 0;
    int day = 0;
};

QString withoutLeadingBlanks(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

} // namespace

DetailRows DeadlineSort::sorted(const DetailRows& rows) {
    std::vector<Entry> placed;
    std::vector<DetailRow> unplaced;
    for (int r = kFirstTaskRow; r <= kLastTaskRow; ++r) {
        DetailRow row = rows[r];
        if (!row.date.isEmpty()) {
            row.date = withoutLeadingBlanks(row.date);
            const int month = Deadline::month(row.date);
            if (month >= 1 && month <= 12) {
                placed.push_back({row, month, Deadline::day(row.date)});
                continue;
            }
            // The trimmed copy is dropped, so a row that is not sorted keeps its deadline as
            // typed.
            row = rows[r];
        }
        unplaced.push_back(row);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Entry& a, const Entry& b) {
        return a.month != b.month ? a.month < b.month : a.day < b.day;
    });

    // Copying the input keeps row 0; the two groups together hold ten rows, so they fill rows 1 to
    // 10 exactly.
    DetailRows result = rows;
    int r = kFirstTaskRow;
    for (const Entry& entry : placed)
        result[r++] = entry.row;
    for (const DetailRow& row : unplaced)
        result[r++] = row;
    return result;
}

} // namespace quillo

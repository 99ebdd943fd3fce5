/*
 * Works out the next box from column and row alone and moves no focus itself; the caller compares
 * the result with the box it passed in to see whether the key stays.
 */
#include "projects/DetailNavigation.h"

#include "projects/ProjectRow.h"

namespace quillo {

using Column = DetailNavigation::Column;
using Box = DetailNavigation::Box;

std::optional<Box> DetailNavigation::down(Box from) {
    if (from.column == Column::Note && from.row == 0)
        return std::nullopt;
    if (from.row < kLastTaskRow)
        return Box{from.column, from.row + 1};
    switch (from.column) {
    case Column::Item:
        return Box{Column::Deadline, kFirstTaskRow};
    case Column::Deadline:
        return Box{Column::Note, kFirstTaskRow};
    case Column::Note:
        break;
    }
    return from;
}

std::optional<Box> DetailNavigation::up(Box from) {
    if (from.column == Column::Note && from.row == 0)
        return std::nullopt;
    if (from.row == 0)
        return from;
    // Only ITEM climbs from row 1 to row 0; from DOBY 1, Up goes to ITEM 10.
    if (from.row > kFirstTaskRow || from.column == Column::Item)
        return Box{from.column, from.row - 1};
    return Box{from.column == Column::Deadline ? Column::Item : Column::Deadline, kLastTaskRow};
}

} // namespace quillo

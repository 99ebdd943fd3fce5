#pragma once

#include "projects/ProjectRow.h"

#include <array>

namespace quillo {

// One row of the detail page as its boxes hold it: ITEM r, DOBY r, NOTES r and whether the row's
// link button (whencebut r) is in its shown state, whether or not the page is on screen.
struct DetailRow {
    QString text;
    QString date;
    QString note;
    bool marked = false;

    bool operator==(const DetailRow&) const = default;
};

using DetailRows = std::array<DetailRow, kProjectRows>;

} // namespace quillo

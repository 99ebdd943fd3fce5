#pragma once

// The bounds of a journal record, as plain constants: the scan kernels, each compiled for an
// instruction set of its own, include no library header.
namespace quillo {

constexpr int kSlotCount = 34;   // slots of a day: 0-29 half-hours from 7:00 AM, 30-33 reminders
constexpr int kMaxDayDigits = 9; // a day of more digits is no record's, so no day overflows an int

// The largest day a record may name: nine nines.
constexpr int kMaxDay = [] {
    int day = 0;
    for (int digit = 0; digit < kMaxDayDigits; ++digit)
        day = day * 10 + 9;
    return day;
}();

} // namespace quillo

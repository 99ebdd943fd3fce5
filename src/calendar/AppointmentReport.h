#pragma once

#include <QString>

namespace quillo {

class Printer;

// The appointments of a run of days on paper: for each day a centred heading, an empty line and
// the filled slots from 7:00 AM to 7:30 PM with their times.
class AppointmentReport {
public:
    static constexpr int kMaxDays = 3660; // ten years, so that a mistyped count stays bounded
    static const QString kSample;         // the heading's width for centring

    struct Days {
        int firstDay = 0; // day number
        int count = 0;
    };

    // The number typed into the days box, 0 for a blank, at most kMaxDays.
    static int daysAsked(const QString& daysText);
    // "&Week": Sunday to Saturday around the day. "&Month": the whole month of the day.
    static Days weekAround(int day);
    static Days monthOf(int day);

    // Reads the store once and prints the days as one document; no day prints nothing at all.
    // False when the printer could not finish the document.
    static bool print(Printer& printer, const Days& days);
};

} // namespace quillo

#pragma once

#include "common/DayNumber.h"
#include "support/FixtureLines.h"

#include <QDate>

namespace quillo::test {

// An apcal.dat journal: one line (day number, slot, quoted text) for each entry, in order.
//     ApcalDat().line(today, 30, "Take the pills").line(today.addDays(-1), 4, "Dentist")
class ApcalDat {
public:
    ApcalDat& line(const QDate& day, int slot, const QString& text) {
        return line(DayNumber::fromDate(day), slot, text);
    }
    ApcalDat& line(int dayNumber, int slot, const QString& text) {
        lines_.number(dayNumber).number(slot).text(text).end();
        return *this;
    }
    // Bytes as they stand, for damaged lines.
    ApcalDat& raw(const QByteArray& bytes) {
        lines_.raw(bytes);
        return *this;
    }

    QByteArray bytes() const { return lines_.bytes(); }
    operator QByteArray() const { return bytes(); }

private:
    FixtureLines lines_;
};

} // namespace quillo::test

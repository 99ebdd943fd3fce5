#pragma once

// The journals the benchmarks read: apcal.dat files of the size years of daily use leave behind.

#include "calendar/DaySlots.h"
#include "common/QuotedFields.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <random>

namespace quillo::bench {

constexpr int kToday = 46376;                // Dec 20, 2026
constexpr int kFirstDay = kToday - 20 * 365; // twenty years of use

inline const std::array<const char*, 20> kTexts = {
    "Dentist",
    "Team meeting, room 4B",
    "Call Mom about Sunday's dinner",
    "Lunch with Ann",
    "Pick up the kids from school",
    "Gym",
    "Project review: budget, schedule, risks",
    "Pay the electricity bill",
    "Dr. Miller, 2nd floor",
    "Flight to Chicago, UA 1423, gate B7",
    "Book club",
    "Car service at Henderson's",
    "Haircut",
    "Piano lesson",
    "Caf\xC3\xA9 with J\xC3\xBCrgen",
    "Send the quarterly report to accounting",
    "Birthday party for Sam - bring a gift",
    "Conference call with the Denver office",
    " ",
    "",
};

inline QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// A journal as daily use writes it: the days in order, one line in twenty for a later day (a
// recurring entry or a planned appointment), the slots and texts of a busy calendar.
inline QString journal(int lines) {
    static std::map<int, QString> made;
    if (auto found = made.find(lines); found != made.end())
        return found->second;
    const QString path = scratch().filePath(QStringLiteral("journal-%1.dat").arg(lines));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    std::mt19937 random(lines);
    std::uniform_int_distribution<int> slot(0, kSlotCount - 1), text(0, kTexts.size() - 1), ahead(1, 90),
        later(0, 19);
    QuotedFieldWriter writer;
    const qint64 days = kToday - kFirstDay;
    for (int i = 0; i < lines; ++i) {
        int day = kFirstDay + int(days * i / lines);
        if (later(random) == 0)
            day += ahead(random);
        writer.number(day).number(slot(random)).text(QString::fromUtf8(kTexts[text(random)])).endLine();
        if (writer.data().size() > (1 << 20) || i + 1 == lines) {
            file.write(writer.data());
            writer = QuotedFieldWriter();
        }
    }
    return made[lines] = path;
}

} // namespace quillo::bench

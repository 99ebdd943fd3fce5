// A journal of the size years of daily use leave behind, and a working directory holding a copy of
// it as apcal.dat, for the benchmarks of the store and of the calendar window.
#pragma once

#include "calendar/AppointmentStore.h"
#include "common/QuotedFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <random>

#include <sys/resource.h>

namespace quillo::bench {

constexpr int kToday = 46376;                // Dec 20, 2026
constexpr int kFirstDay = kToday - 20 * 365; // twenty years of use
constexpr int kPurgeDay = kToday - 10 * 365; // a purge after ten years keeps about half

const std::array<const char*, 20> kTexts = {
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

// How a journal's lines are laid out: as daily use writes them, or in the forms that must not slow
// the scan down.
enum class Shape { InOrder, OutOfOrder, LongLines, BareLineFeeds };

// A journal as daily use writes it: the days in order, one line in twenty for a later day (a
// recurring entry or a planned appointment), the slots and texts of a busy calendar. Out of order,
// the days are drawn at random over the twenty years; long lines repeat each text to about 400
// bytes (in a twelfth of the lines, so the file keeps its size).
inline QString journal(int lines, Shape shape = Shape::InOrder) {
    static std::map<std::pair<int, Shape>, QString> made;
    if (auto found = made.find({lines, shape}); found != made.end())
        return found->second;
    const QString path = scratch().filePath(QStringLiteral("journal-%1-%2.dat").arg(lines).arg(int(shape)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    std::mt19937 random(lines);
    const qint64 days = kToday - kFirstDay;
    std::uniform_int_distribution<int> slot(0, kSlotCount - 1), text(0, kTexts.size() - 1), ahead(1, 90),
        later(0, 19), anyDay(0, int(days));
    if (shape == Shape::LongLines)
        lines /= 12;
    QuotedFieldWriter writer;
    for (int i = 0; i < lines; ++i) {
        int day = shape == Shape::OutOfOrder ? kFirstDay + anyDay(random) : kFirstDay + int(days * i / lines);
        if (later(random) == 0)
            day += ahead(random);
        const int daySlot = slot(random);
        QString content = QString::fromUtf8(kTexts[text(random)]);
        if (shape == Shape::LongLines)
            content = QStringList(16, content).join(QStringLiteral("; "));
        writer.number(day).number(daySlot).text(content).endLine();
        if (writer.data().size() > (1 << 20) || i + 1 == lines) {
            QByteArray bytes = writer.data();
            if (shape == Shape::BareLineFeeds)
                bytes.replace("\r\n", "\n");
            file.write(bytes);
            writer = QuotedFieldWriter();
        }
    }
    return made[{lines, shape}] = path;
}

// A working directory of its own holding a fresh copy of the journal as apcal.dat.
class Workspace {
public:
    explicit Workspace(int lines, Shape shape = Shape::InOrder)
        : previous_(QDir::currentPath()), source_(journal(lines, shape)) {
        QDir::setCurrent(dir_.path());
        restore();
    }
    ~Workspace() { QDir::setCurrent(previous_); }
    void restore() const {
        QFile::remove(AppointmentStore::kFileName);
        if (!QFile::copy(source_, AppointmentStore::kFileName))
            qFatal("cannot copy the journal");
    }
    qint64 size() const { return QFileInfo(AppointmentStore::kFileName).size(); }

private:
    QTemporaryDir dir_;
    QString previous_;
    QString source_;
};

inline double peakMemoryMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace quillo::bench

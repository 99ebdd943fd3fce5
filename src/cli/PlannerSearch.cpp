#include "cli/PlannerSearch.h"

#include "calendar/AppointmentStore.h"
#include "calendar/DaySlots.h"
#include "calendar/JournalScanner.h"
#include "cli/OutputText.h"
#include "cli/SlotTimeText.h"
#include "common/DataFile.h"
#include "common/DayNumber.h"
#include "common/TextCodec.h"
#include "contacts/ContactFile.h"
#include "dayplanner/DayPlanFile.h"
#include "notes/NotesFile.h"
#include "projects/ProjectFile.h"

#include <QFile>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace quillo {

namespace {

const QString kGap = QStringLiteral("  ");

// The non-empty fields, two blanks apart, each on one line.
QString joined(const QStringList& fields) {
    QStringList kept;
    for (const QString& field : fields) {
        if (!field.trimmed().isEmpty())
            kept << OutputText::oneLine(field);
    }
    return kept.join(kGap);
}

class Collector {
public:
    explicit Collector(const SearchWords& words) : words_(words) {}

    // The fields are searched and shown after where; alsoSearched (a name the place already
    // shows) only searched.
    void offer(const QString& where, const QStringList& fields, const QString& alsoSearched = {}) {
        if (words_.matches(alsoSearched + QLatin1Char('\n') + fields.join(QLatin1Char('\n'))))
            add(where, fields);
    }
    // Fields already known to match.
    void add(const QString& where, const QStringList& fields) {
        result.lines << QStringList{where, joined(fields)}.join(kGap).trimmed();
    }
    const SearchWords& words() const { return words_; }
    void warn(const QString& fileName, const QString& error) {
        result.warnings << QStringLiteral("%1 could not be read completely (%2)").arg(fileName, error);
    }

    PlannerSearch::Result result;

private:
    const SearchWords& words_;
};

// The matching texts of a journal's days and slots while it is read: a later line of a day and
// slot replaces or drops the text. The texts share one buffer, made anew without the replaced
// ones whenever those are most of it.
class MatchingTexts {
public:
    struct Span {
        qsizetype offset = 0;
        qsizetype length = 0;
    };

    void keep(qint64 key, QByteArrayView text) {
        Span& span = spans_[key];
        live_ += text.size() - span.length;
        span = {texts_.size(), text.size()};
        texts_.append(text);
        const size_t b = bit(key);
        everKept_[b >> 6] |= quint64(1) << (b & 63);
        if (texts_.size() > 2 * live_ + kSlack)
            compact();
    }
    void drop(qint64 key) {
        // Most lines that do not match are of a day and slot that never did: the bits tell
        // without a look into the map.
        const size_t b = bit(key);
        if (!(everKept_[b >> 6] & (quint64(1) << (b & 63))))
            return;
        if (const auto found = spans_.find(key); found != spans_.end()) {
            live_ -= found->second.length;
            spans_.erase(found);
        }
    }
    // By day newest first, within a day by slot.
    std::vector<std::pair<qint64, Span>> sorted() const {
        std::vector<std::pair<qint64, Span>> all(spans_.begin(), spans_.end());
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            return (a.first >> 6) != (b.first >> 6) ? (a.first >> 6) > (b.first >> 6)
                                                    : (a.first & 63) < (b.first & 63);
        });
        return all;
    }
    QByteArrayView text(const Span& span) const {
        return QByteArrayView(texts_).sliced(span.offset, span.length);
    }

private:
    static constexpr qsizetype kSlack = 1 << 20;
    static constexpr int kBitsLog2 = 20;

    static size_t bit(qint64 key) {
        return size_t((quint64(key) * 0x9E3779B97F4A7C15ULL) >> (64 - kBitsLog2));
    }

    void compact() {
        QByteArray kept;
        kept.reserve(live_ + kSlack);
        for (auto& [key, span] : spans_) {
            const qsizetype offset = kept.size();
            kept.append(text(span));
            span.offset = offset;
        }
        texts_ = std::move(kept);
    }

    std::unordered_map<qint64, Span> spans_; // by day * 64 + slot
    QByteArray texts_;
    qsizetype live_ = 0;
    std::vector<quint64> everKept_ = std::vector<quint64>(size_t(1) << (kBitsLog2 - 6));
};

// One pass over the journal: the last line of a day and slot is its text, so only that line's
// match counts, and only matching texts are kept. Labels are made for the matches alone.
void searchAppointments(Collector& found) {
    QFile file;
    QString error;
    const QString fileName = QString::fromLatin1(AppointmentStore::kFileName);
    const auto status = DataFile::openForReading(fileName, file, error);
    if (status == ReadStatus::Missing)
        return;
    if (status != ReadStatus::Ok) {
        found.warn(fileName, error);
        return;
    }
    MatchingTexts matching;
    JournalScanner scanner(file);
    JournalLine line;
    while (scanner.next(line)) {
        if (line.kind != JournalLine::Kind::Record)
            continue;
        const qint64 key = qint64(line.day) * 64 + line.slot;
        if (found.words().matchesStored(line.text))
            matching.keep(key, line.text);
        else
            matching.drop(key);
    }
    if (scanner.failed()) { // what was read of a journal that cannot be read to its end is not shown
        found.warn(fileName, file.errorString());
        return;
    }
    for (const auto& [key, span] : matching.sorted()) {
        const int slot = int(key & 63);
        const QString date = DayNumber::toDate(int(key >> 6)).toString(Qt::ISODate);
        const QString when = slot < kScheduleSlots ? SlotTimeText::of(slot) : QStringLiteral("reminder");
        found.add(QStringLiteral("Appointments  %1 %2").arg(date, when),
                  {TextCodec::decodeLine(matching.text(span))});
    }
}

void searchTasks(Collector& found) {
    const DayPlanFile::ReadResult plan = DayPlanFile::read();
    if (plan.damaged())
        found.warn(DayPlanFile::kFileName, plan.error);
    for (int row = 0; row < kTaskRows; ++row)
        found.offer(QStringLiteral("Day Planner  task %1").arg(row + 1), {plan.plan.rows[row].text});
}

void searchNotes(Collector& found) {
    const NotesFile::ReadResult notes = NotesFile::read();
    if (notes.damaged())
        found.warn(NotesFile::kFileName, notes.error);
    for (int i = 0; i < kNoteSlots; ++i)
        found.offer(QStringLiteral("Quick Notes  note %1").arg(i + 1), {notes.notes[i]});
}

void searchProjects(Collector& found) {
    const ProjectFile::ReadResult read = ProjectFile::read();
    if (read.damaged())
        found.warn(ProjectFile::kFileName, read.error);
    for (const Project& project : read.projects) {
        if (!project.isUsed())
            continue;
        const QString name = OutputText::oneLine(project.name());
        for (int r = 0; r < kProjectRows; ++r) {
            const ProjectRow& row = project.rows[r];
            const QString where = r == 0 ? QStringLiteral("Project Planner  %1").arg(name)
                                         : QStringLiteral("Project Planner  %1, task %2").arg(name).arg(r);
            found.offer(where, {row.text, row.date, row.note});
        }
    }
}

void searchContacts(Collector& found) {
    const ContactFile::Records read = ContactFile::readAll();
    if (read.damaged())
        found.warn(ContactFile::kFileName,
                   read.unreadable() ? read.error : QStringLiteral("not a whole number of records"));
    for (const ContactRecord& contact : read.records) {
        QStringList fields;
        for (int f = 0; f < kContactFieldCount; ++f) {
            const auto field = static_cast<ContactField>(f);
            if (field == ContactField::NextDate)
                fields << (contact.nextDate == 0 ? QString()
                                                 : DayNumber::toDate(contact.nextDate).toString(Qt::ISODate));
            else if (field != ContactField::FirstName && field != ContactField::LastName)
                fields << contact.trimmed(field).trimmed();
        }
        const QString name = joined({contact.trimmed(ContactField::FirstName).trimmed(),
                                     contact.trimmed(ContactField::LastName).trimmed()})
                                 .replace(kGap, QStringLiteral(" "));
        found.offer(QStringLiteral("Contact Tracker  %1").arg(name), fields, name);
    }
}

} // namespace

PlannerSearch::Result PlannerSearch::run(const SearchWords& words) {
    Collector found(words);
    searchAppointments(found);
    searchTasks(found);
    searchNotes(found);
    searchProjects(found);
    searchContacts(found);
    return found.result;
}

} // namespace quillo

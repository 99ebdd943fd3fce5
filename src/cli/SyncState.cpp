/*
 * Keeps the placed events in one growing list, entries_, with hashes that hold positions in it.
 * Reading fills the list through add and then marks its end, so that appendAdded writes just what
 * came later. The lookups by UID and by day and slot are brought up to date by index before each
 * use, while contains relies on the hash that add keeps current.
 */
#include "cli/SyncState.h"

#include "common/DataFile.h"
#include "common/QuotedFields.h"

namespace quillo {

const QString SyncState::kFileName = QStringLiteral("sync.dat");

// The line break keeps the two parts apart: UID a with occurrence b gives another key than UID ab
// alone.
QString SyncState::key(const QString& uid, const QString& occurrence) {
    return occurrence.isEmpty() ? uid : uid + QLatin1Char('\n') + occurrence;
}

SyncState SyncState::read() {
    SyncState state;
    DataFile::ReadResult file = DataFile::readAll(kFileName);
    if (file.unreadable()) {
        state.status = FileResult::failure(file.error);
        return state;
    }
    // One entry per line: "uid","occurrence",day,slot,"text".
    for (const QByteArray& line : file.data.split('\n')) {
        QuotedFieldReader reader(line);
        Entry entry;
        const std::optional<FieldItem> uid = reader.next();
        const std::optional<FieldItem> occurrence = reader.next();
        const std::optional<qint64> day = reader.nextNumber();
        const std::optional<qint64> slot = reader.nextNumber();
        const std::optional<FieldItem> text = reader.next();
        // A number outside these ranges drops the line. The slot limit of 33 also keeps a slot
        // below the factor 64 in the key of byDaySlot_.
        if (!uid || !uid->quoted || uid->text.isEmpty() || !occurrence || !day || !slot || !text ||
            *day < 0 || *day > 1000000 || *slot < 0 || *slot > 33)
            continue;
        state.add({uid->text, occurrence->text, int(*day), int(*slot), text->text});
    }
    state.added_ = qsizetype(state.entries_.size());
    return state;
}

bool SyncState::contains(const QString& uid, const QString& occurrence) const {
    return byKey_.contains(key(uid, occurrence));
}

// Takes in only the entries added since the last call. Day 2, slot 5 becomes 2 * 64 + 5 = 133, and
// a later entry with the same key replaces the earlier one.
void SyncState::index() const {
    for (; indexed_ < qsizetype(entries_.size()); ++indexed_) {
        const Entry& entry = entries_[indexed_];
        placementsOf_[entry.uid].push_back(indexed_);
        byDaySlot_.insert(qint64(entry.day) * 64 + entry.slot, indexed_);
    }
}

bool SyncState::knowsUid(const QString& uid) const {
    index();
    return placementsOf_.contains(uid);
}

std::vector<SyncState::Entry> SyncState::placementsOf(const QString& uid) const {
    index();
    std::vector<Entry> found;
    for (const qsizetype i : placementsOf_.value(uid))
        found.push_back(entries_[i]);
    return found;
}

QString SyncState::uidHolding(int day, int slot, const QString& text) const {
    index();
    const auto found = byDaySlot_.constFind(qint64(day) * 64 + slot);
    if (found == byDaySlot_.constEnd() || entries_[*found].text != text)
        return {};
    return entries_[*found].uid;
}

void SyncState::add(const Entry& entry) {
    const qsizetype index = qsizetype(entries_.size());
    entries_.push_back(entry);
    byKey_.insert(key(entry.uid, entry.occurrence), index);
}

FileResult SyncState::appendAdded() {
    if (added_ >= qsizetype(entries_.size()))
        return FileResult::success();
    QuotedFieldWriter writer;
    for (qsizetype i = added_; i < qsizetype(entries_.size()); ++i) {
        const Entry& e = entries_[i];
        writer.text(e.uid).text(e.occurrence).number(e.day).number(e.slot).text(e.text).endLine();
    }
    FileResult written = DataFile::append(kFileName, writer.data());
    // Moved on only after success, so a failed append leaves the entries pending for another call.
    if (written)
        added_ = qsizetype(entries_.size());
    return written;
}

} // namespace quillo

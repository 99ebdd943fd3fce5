/*
 * Reduces the append-only journal to its current state in one pass and a sort. Each record's text
 * goes into a shared buffer, while a small entry holds its key and position; text() decodes on
 * request. A failed read leaves the entries empty, so status must be checked first.
 */
#include "cli/AppointmentSnapshot.h"

#include "calendar/AppointmentStore.h"
#include "calendar/JournalScanner.h"
#include "common/DataFile.h"
#include "common/TextCodec.h"

#include <QFile>

#include <algorithm>

namespace quillo {

AppointmentSnapshot AppointmentSnapshot::read() {
    AppointmentSnapshot snapshot;
    QFile file;
    QString error;
    const auto status =
        DataFile::openForReading(QString::fromLatin1(AppointmentStore::kFileName), file, error);
    if (status == ReadStatus::Missing)
        return snapshot;
    if (status != ReadStatus::Ok) {
        snapshot.status = FileResult::failure(error);
        return snapshot;
    }
    std::vector<Entry> lines;
    JournalScanner scanner(file);
    JournalLine line;
    while (scanner.next(line)) {
        if (line.kind == JournalLine::Kind::Malformed) {
            if (!line.continues)
                ++snapshot.malformedLines;
        } else if (line.kind == JournalLine::Kind::Record) {
            // Offsets stay valid when the buffer grows and moves. Day 100, slot 5 gives key 6405,
            // which splits back into 100 and 5 only while slots stay within 0 to 63.
            lines.push_back({qint64(line.day) * 64 + line.slot, snapshot.texts_.size(), line.text.size()});
            snapshot.texts_.append(line.text);
        }
    }
    if (scanner.failed()) {
        snapshot.status = FileResult::failure(file.errorString());
        return snapshot;
    }
    // Within a day and slot the file order stays, so the last of each run is the slot's value.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size() && lines[i + 1].key == lines[i].key)
            continue;
        const Entry& last = lines[i];
        // Tested after the last line is chosen, so a final blank erases the slot instead of
        // bringing an earlier text back.
        if (!isBlank(QByteArrayView(snapshot.texts_).sliced(last.offset, last.length)))
            snapshot.entries_.push_back(last);
    }
    return snapshot;
}

QString AppointmentSnapshot::text(qsizetype i) const {
    return TextCodec::decodeLine(QByteArrayView(texts_).sliced(entries_[i].offset, entries_[i].length));
}

} // namespace quillo

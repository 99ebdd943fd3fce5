/*
 * Reads, appends to and compacts a journal in which a slot's latest line is its value. The three
 * public reads share readDays, which scans the file from front to back and lets later lines
 * overwrite earlier ones. Saving never edits a line in place: it compares current with loaded
 * texts, builds the lines that differ and hands them over in a single append. Purge is the one
 * operation that rewrites the journal, copying what stays into a replacement and moving unreadable
 * lines to a second file.
 */
#include "calendar/AppointmentStore.h"

#include "calendar/JournalScanner.h"
#include "calendar/LineBlockReader.h"
#include "common/DataFile.h"
#include "common/DataFileAppender.h"
#include "common/QuotedFields.h"
#include "common/TextCodec.h"

#include <QFile>

#include <algorithm>

namespace quillo {

namespace {

// The size at which Purge hands collected bytes on, so that its memory stays bounded however long
// the journal is.
constexpr qsizetype kWriteChunk = 1024 * 1024;

bool writeAll(QIODevice& out, const QByteArray& bytes) {
    return out.write(bytes) == bytes.size();
}

} // namespace

AppointmentStore::DayRead AppointmentStore::LoadDay(int day) {
    DaysRead read = readDays(day, 1, kSlotCount);
    DayRead result;
    // Moves only the report part, the status, error and count; the two vectors stay in read for
    // the lines below.
    static_cast<ReadReport&>(result) = std::move(read);
    result.texts = std::move(read.days.front());
    result.present = read.present.front();
    return result;
}

AppointmentStore::DaysRead AppointmentStore::ReadForPrinting(int firstDay, int count) {
    return readDays(firstDay, count, kPrintedSlots);
}

AppointmentStore::DaysRead AppointmentStore::ReadDays(int firstDay, int count) {
    return readDays(firstDay, count, kSlotCount);
}

AppointmentStore::DaysRead AppointmentStore::readDays(int firstDay, int count, int slotLimit) {
    DaysRead read;
    // Sized before the file is opened, so a store that is missing or cannot be read still gives
    // one empty entry for each day asked. A negative count gives none.
    read.days.resize(std::max(count, 0));
    read.present.resize(read.days.size());
    QFile file;
    read.status = DataFile::openForReading(kFileName, file, read.error);
    if (!read.ok())
        return read;
    JournalScanner scanner(file);
    scanner.onlyDays(firstDay, count);
    JournalLine line;
    while (scanner.next(line)) {
        if (line.kind == JournalLine::Kind::Malformed) {
            ++read.malformedLines;
        } else if (line.kind == JournalLine::Kind::Record) {
            // Taken in 64 bits, because a large day less a negative firstDay would not fit an int.
            // The range test below then guards the vector indexes.
            const qint64 offset = qint64(line.day) - firstDay;
            // Later lines overwrite earlier ones: the last line for a day and slot wins.
            if (offset >= 0 && offset < count && line.slot < slotLimit) {
                read.days[offset][line.slot] = TextCodec::decodeLine(line.text);
                read.present[offset][line.slot] = true;
            }
        }
    }
    // A failed read outranks skipped lines, so their count does not turn it into Damaged. The
    // texts taken before the failure stay in the result.
    if (scanner.failed()) {
        read.status = ReadStatus::Unreadable;
        read.error = QLatin1String(kFileName) + QStringLiteral(": ") + file.errorString();
    } else if (read.malformedLines > 0) {
        read.status = ReadStatus::Damaged;
        read.error =
            QStringLiteral("%1: %2 lines skipped").arg(QLatin1String(kFileName)).arg(read.malformedLines);
    }
    return read;
}

FileResult AppointmentStore::SaveDay(int day, const SlotTexts& current, const SlotTexts& loaded,
                                     const DayWriting& writing) {
    return AppendLines(ChangedLines(day, current, loaded, writing));
}

// With "Dentist" loaded and nothing current, the slot gets a line with erasedText; with "Dentist"
// in both it gets none. Slots from slotCount on are not looked at, so a window leaves alone what
// it does not own.
std::vector<AppointmentLine> AppointmentStore::ChangedLines(int day, const SlotTexts& current,
                                                            const SlotTexts& loaded,
                                                            const DayWriting& writing) {
    std::vector<AppointmentLine> changed;
    for (int slot = 0; slot < writing.slotCount; ++slot) {
        const QString& text = current[slot];
        if (!text.isEmpty() && text != loaded[slot])
            changed.push_back({day, slot, text});
        // Emptied since loading: record it, unless the store holds an erased line already (the
        // empty text, or the single blank of the month view's erasures).
        else if (text.isEmpty() && !loaded[slot].isEmpty() && loaded[slot] != QLatin1String(" "))
            changed.push_back({day, slot, writing.erasedText});
    }
    return changed;
}

// Writes a line for every owned slot, filled or not, without reading the store: 34 for
// monthView(), 30 for dayPlanner(). The text is empty even where the writing's own erasedText is a
// blank.
FileResult AppointmentStore::ClearDay(int day, const DayWriting& writing) {
    std::vector<AppointmentLine> cleared;
    for (int slot = 0; slot < writing.slotCount; ++slot)
        cleared.push_back({day, slot, QString()});
    return AppendLines(cleared);
}

FileResult AppointmentStore::AppendLines(const std::vector<AppointmentLine>& lines) {
    if (lines.empty())
        return FileResult::success();
    QuotedFieldWriter writer;
    for (const AppointmentLine& line : lines) {
        // A line no reader would take is not written at all.
        if (line.day < 0 || line.slot < 0 || line.slot >= kSlotCount)
            return FileResult::failure(
                QStringLiteral("no such day or slot: %1, %2").arg(line.day).arg(line.slot));
        // The writer gathers all lines in one buffer, so the difference in size is this line's
        // length alone. The file is touched only after the loop, which is why one refused line
        // keeps the others out too.
        const qsizetype start = writer.data().size();
        writer.number(line.day).number(line.slot).text(line.text).endLine();
        const qsizetype length = writer.data().size() - start;
        if (length > LineBlockReader::kMaxLine) {
            // The most a slot can hold: the line's bound less its day, slot, quotes and line end.
            const qsizetype frame = length - TextCodec::encode(QuotedFieldWriter::sanitize(line.text)).size();
            return FileResult::textTooLong(line.text.size(), LineBlockReader::kMaxLine - frame);
        }
    }
    return DataFile::append(kFileName, writer.data());
}

// The new journal is built while the old one is read. Any failure returned from inside the
// replacement becomes the purge's result, and the lines set aside are then rolled back as well.
AppointmentStore::PurgeResult AppointmentStore::Purge(int today) {
    PurgeResult purge;
    QFile in;
    QString error;
    switch (DataFile::openForReading(kFileName, in, error)) {
    case ReadStatus::Missing:
        return purge; // nothing to purge
    case ReadStatus::Damaged:
    case ReadStatus::Unreadable:
        purge.result = FileResult::failure(error);
        return purge;
    case ReadStatus::Ok:
        break;
    }
    // Opened by the first flush that has something to write, so isOpen() later tells whether any
    // line was set aside.
    DataFileAppender rejected(QString::fromLatin1(kRejectedFileName));
    QByteArray rejectedChunk;
    const auto flushRejected = [&] {
        if (rejectedChunk.isEmpty())
            return FileResult::success();
        FileResult moved = rejected.isOpen() ? FileResult::success() : rejected.open();
        if (moved)
            moved = rejected.write(rejectedChunk);
        rejectedChunk.resize(0);
        return moved;
    };
    purge.result = DataFile::replace(kFileName, [&](QIODevice& out) {
        QByteArray chunk;
        // The size is tested only after an append, so the chunk can pass the limit; the extra
        // block is room for that.
        chunk.reserve(kWriteChunk + LineBlockReader::kBlockSize);
        FileResult written = FileResult::success();
        const auto writeChunk = [&] {
            // The failure is kept in written because one caller ignores the returned value; the
            // scanning loop stops on it.
            if (!writeAll(out, chunk)) {
                written = FileResult::failure(out.errorString());
                return false;
            }
            chunk.resize(0); // keeps its room for the next chunk
            DataFile::startWriteBack(out);
            return true;
        };
        // Lines already in the written form come in runs, as they stood.
        const std::function<bool(QByteArrayView)> keep = [&](QByteArrayView lines) {
            // Runs and single lines go into the same chunk, which keeps them in file order. False
            // tells the scanner that the write failed.
            chunk.append(lines);
            return chunk.size() < kWriteChunk || writeChunk();
        };
        JournalScanner::Sorted sorted;
        JournalScanner scanner(in);
        JournalLine line;
        while (written && scanner.nextUnsorted(line, today, keep, sorted)) {
            if (line.kind == JournalLine::Kind::Malformed) {
                // Whatever the user typed stays somewhere to be seen.
                rejectedChunk.append(line.raw);
                // A long unreadable line can arrive in pieces. Each piece is set aside, but only
                // the last one counts: three pieces add 1.
                if (!line.continues) {
                    ++purge.malformedLines;
                    // A last line without a line end gets one here, so that whatever is appended
                    // next starts on its own line.
                    if (!line.raw.endsWith('\n'))
                        rejectedChunk.append("\r\n");
                }
                if (rejectedChunk.size() >= kWriteChunk)
                    written = flushRejected();
                continue;
            }
            if (line.kind != JournalLine::Kind::Record)
                continue;
            // Today's own lines stay; only earlier days go.
            if (line.day < today) {
                ++purge.droppedLines;
                continue;
            }
            // A raw line of 20 bytes with 18 of content ends in CR LF and is copied whole. A
            // difference of 1 or 0 means a bare or missing line end, so the content is copied and
            // CR LF added.
            ++purge.keptLines;
            // The kept line in the written record form, its text bytes as they stood.
            if (line.canonical && line.raw.size() == line.content.size() + 2) {
                chunk.append(line.raw); // with its CR LF
            } else {
                if (line.canonical) {
                    chunk.append(line.content);
                } else {
                    chunk.append(QByteArray::number(line.day))
                        .append(',')
                        .append(QByteArray::number(line.slot));
                    chunk.append(",\"").append(line.text).append('"');
                }
                chunk.append("\r\n");
            }
            if (chunk.size() >= kWriteChunk)
                writeChunk();
        }
        // Lines handled in runs never reach the loop's body, so their counts are added here.
        purge.keptLines += sorted.kept;
        purge.droppedLines += sorted.dropped;
        if (!written)
            return written;
        // A read error ends the loop just as the end of the file does. Without this test a journal
        // cut short would replace the full one.
        if (scanner.failed())
            return FileResult::failure(in.errorString());
        // Writes what is left below the chunk limit; an empty chunk passes, as zero bytes are
        // asked for and written.
        if (!writeAll(out, chunk))
            return FileResult::failure(out.errorString());
        // The moved lines are on the disk before the journal loses them.
        if (FileResult moved = flushRejected(); !moved)
            return moved;
        return rejected.isOpen() ? rejected.sync() : FileResult::success();
    });
    if (!purge.result) {
        if (rejected.isOpen())
            rejected.rollBack();
        // The rollback took the moved lines back, so none is reported and rejectedNote() stays
        // empty. The kept and dropped counts still show how far the purge came.
        purge.malformedLines = 0;
    } else {
        DataFile::closeReplaced(in);
        if (rejected.isOpen())
            purge.rejectedFile = rejected.fileName();
    }
    return purge;
}

QString AppointmentStore::PurgeResult::rejectedNote() const {
    if (malformedLines == 0)
        return {};
    if (malformedLines == 1)
        return QStringLiteral("1 line that could not be read was moved to the end of %1.").arg(rejectedFile);
    return QStringLiteral("%1 lines that could not be read were moved to the end of %2.")
        .arg(malformedLines)
        .arg(rejectedFile);
}

} // namespace quillo

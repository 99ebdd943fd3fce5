#include "calendar/AppointmentStore.h"

#include "calendar/LineBlockReader.h"
#include "common/DataFile.h"
#include "common/QuotedFields.h"
#include "common/TextCodec.h"

#include <QFile>

#include <cstring>

namespace quillo {

namespace {

constexpr qsizetype kWriteChunk = 1024 * 1024;

enum class LineKind { Record, Blank, Malformed };

struct RecordView {
    int day = 0;
    int slot = 0;
    QByteArrayView text; // undecoded
};

// Reads `day,slot,"text"` with blanks allowed around the fields, without copying or decoding: most
// lines of a scan belong to other days and only need to be told apart from broken ones.
LineKind parseRecord(QByteArrayView line, RecordView& record) {
    const char* p = line.data();
    const char* const end = p + line.size();
    const auto skipBlanks = [&] {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
    };
    // Decimal digits and the comma after them; nine digits at most, so no value overflows.
    const auto numberField = [&](int& value) {
        skipBlanks();
        const char* const digits = p;
        value = 0;
        while (p < end && *p >= '0' && *p <= '9' && p - digits < 9)
            value = value * 10 + (*p++ - '0');
        if (p == digits || (p < end && *p >= '0' && *p <= '9'))
            return false;
        skipBlanks();
        return p < end && *p++ == ',';
    };

    skipBlanks();
    if (p == end)
        return LineKind::Blank;
    if (!numberField(record.day) || !numberField(record.slot) || record.slot >= kSlotCount)
        return LineKind::Malformed;
    skipBlanks();
    if (p == end || *p != '"')
        return LineKind::Malformed;
    ++p;
    const auto* close = static_cast<const char*>(std::memchr(p, '"', end - p));
    if (!close)
        return LineKind::Malformed;
    record.text = QByteArrayView(p, close - p);
    p = close + 1;
    skipBlanks();
    return p == end ? LineKind::Record : LineKind::Malformed;
}

bool writeAll(QIODevice& out, const QByteArray& bytes) {
    return out.write(bytes) == bytes.size();
}

} // namespace

AppointmentStore::DayRead AppointmentStore::LoadDay(int day) {
    DaysRead read = readDays(day, 1, kSlotCount);
    DayRead result;
    static_cast<ReadReport&>(result) = std::move(read);
    result.texts = std::move(read.days.front());
    result.present = read.present.front();
    return result;
}

AppointmentStore::DaysRead AppointmentStore::ReadForPrinting(int firstDay, int count) {
    return readDays(firstDay, count, kPrintedSlots);
}

AppointmentStore::DaysRead AppointmentStore::readDays(int firstDay, int count, int slotLimit) {
    DaysRead read;
    read.days.resize(std::max(count, 0));
    read.present.resize(read.days.size());
    QFile file;
    const auto status = DataFile::openForReading(kFileName, file, read.error);
    if (status != DataFile::ReadStatus::Ok) {
        read.failed = status == DataFile::ReadStatus::Failed;
        return read;
    }
    LineBlockReader lines(file);
    QByteArrayView line;
    RecordView record;
    while (lines.next(line)) {
        switch (parseRecord(line, record)) {
        case LineKind::Malformed:
            ++read.malformedLines;
            break;
        case LineKind::Blank:
            break;
        case LineKind::Record:
            const qint64 offset = qint64(record.day) - firstDay;
            // Later lines overwrite earlier ones: the last line for a day and slot wins.
            if (offset >= 0 && offset < count && record.slot < slotLimit) {
                read.days[offset][record.slot] = TextCodec::decodeLine(record.text);
                read.present[offset][record.slot] = true;
            }
            break;
        }
    }
    if (lines.failed()) {
        read.failed = true;
        read.error = file.errorString();
    }
    return read;
}

FileResult AppointmentStore::SaveDay(int day, const SlotTexts& current, const SlotTexts& loaded,
                                     const DayWriting& writing) {
    std::vector<AppointmentLine> changed;
    for (int slot = 0; slot < writing.slotCount; ++slot) {
        const QString& text = current[slot];
        if (!text.isEmpty() && text != loaded[slot])
            changed.push_back({day, slot, text});
        // Emptied since loading: record it, unless the store already holds the erased mark.
        else if (text.isEmpty() && !loaded[slot].isEmpty() && loaded[slot] != writing.erasedText)
            changed.push_back({day, slot, writing.erasedText});
    }
    return AppendLines(changed);
}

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
        writer.number(line.day).number(line.slot).text(line.text).endLine();
    }
    return DataFile::append(kFileName, writer.data());
}

AppointmentStore::PurgeResult AppointmentStore::Purge(int today) {
    PurgeResult purge;
    QFile in;
    QString error;
    switch (DataFile::openForReading(kFileName, in, error)) {
    case DataFile::ReadStatus::Missing:
        return purge; // nothing to purge
    case DataFile::ReadStatus::Failed:
        purge.result = FileResult::failure(error);
        return purge;
    case DataFile::ReadStatus::Ok:
        break;
    }
    purge.result = DataFile::replace(kFileName, [&](QIODevice& out) {
        LineBlockReader lines(in);
        QByteArray chunk;
        chunk.reserve(kWriteChunk + 4096);
        QByteArrayView line;
        RecordView record;
        while (lines.next(line)) {
            const LineKind kind = parseRecord(line, record);
            if (kind == LineKind::Malformed)
                ++purge.malformedLines;
            if (kind != LineKind::Record)
                continue;
            if (record.day < today) {
                ++purge.droppedLines;
                continue;
            }
            ++purge.keptLines;
            // The kept line's own bytes, with the line end every record gets.
            chunk.append(line).append("\r\n");
            if (chunk.size() >= kWriteChunk) {
                if (!writeAll(out, chunk))
                    return FileResult::failure(out.errorString());
                chunk.clear();
            }
        }
        if (lines.failed())
            return FileResult::failure(in.errorString());
        return writeAll(out, chunk) ? FileResult::success() : FileResult::failure(out.errorString());
    });
    return purge;
}

} // namespace quillo

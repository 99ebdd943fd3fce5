#include "calendar/AppointmentStore.h"

#include "calendar/LineBlockReader.h"
#include "common/DataFile.h"
#include "common/QuotedFields.h"
#include "common/TextCodec.h"

#include <QFile>

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillo {

namespace {

constexpr qsizetype kWriteChunk = 1024 * 1024;

enum class LineKind { Record, Blank, Malformed };

struct JournalLine {
    LineKind kind = LineKind::Blank;
    int day = 0;
    int slot = 0;
    QByteArrayView text;    // undecoded
    QByteArrayView content; // of a record: the line without its line end
    // Whether content is already in the written form: no blanks, no leading zeros.
    bool canonical = false;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return unsigned(c - '0') < 10;
}

// The number of bits set, up to 3: a line holds two quotes or is broken, so more need no counting
// (and the build targets processors without a population count instruction).
int fewBits(quint64 bits) {
    int count = bits != 0;
    bits &= bits - 1;
    count += bits != 0;
    bits &= bits - 1;
    return count + (bits != 0);
}

// Where the line feeds and the double quotes stand among n <= 64 bytes: bit i for byte i.
struct ByteMasks {
    quint64 lineFeeds = 0;
    quint64 quotes = 0;
};

Q_ALWAYS_INLINE ByteMasks masksOf(const char* p, qsizetype n) {
    ByteMasks masks;
#if defined(__SSE2__)
    if (n == 64) {
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const __m128i quote = _mm_set1_epi8('"');
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
            masks.lineFeeds |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed))))
                               << 16 * part;
            masks.quotes |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote)))) << 16 * part;
        }
        return masks;
    }
#endif
    for (qsizetype i = 0; i < n; ++i) {
        masks.lineFeeds |= quint64(p[i] == '\n') << i;
        masks.quotes |= quint64(p[i] == '"') << i;
    }
    return masks;
}

// The general reading of readLine: blanks around the fields, leading zeros, or a broken line.
void readLineInFull(const char* const start, const char* end, int quotes, JournalLine& line) {
    const char* p = start;
    line.kind = LineKind::Malformed;
    const auto skipBlanks = [&] {
        while (p < end && isBlank(*p))
            ++p;
    };
    // Decimal digits and the comma after them; nine digits at most, so no value overflows.
    const auto numberField = [&](int& field) {
        skipBlanks();
        const char* const digits = p;
        int value = 0;
        while (p < end && isDigit(*p) && p - digits < 9)
            value = value * 10 + (*p++ - '0');
        field = value;
        if (p == digits || (p < end && isDigit(*p)))
            return false;
        skipBlanks();
        return p < end && *p++ == ',';
    };
    skipBlanks();
    if (p == end) {
        line.kind = LineKind::Blank;
        return;
    }
    if (!numberField(line.day) || !numberField(line.slot) || line.slot >= kSlotCount)
        return;
    skipBlanks();
    while (end > p && isBlank(end[-1]))
        --end;
    if (quotes != 2 || end - p < 2 || *p != '"' || end[-1] != '"')
        return;
    line.kind = LineKind::Record;
    line.text = QByteArrayView(p + 1, end - 1);
    line.content = QByteArrayView(start, end);
    line.canonical = false;
}

// Reads [start, end), one line without its line feed and holding `quotes` double quotes (3 for
// three or more), as `day,slot,"text"`. Nothing is copied or decoded: most lines of a scan belong
// to other days and only need to be told apart from broken ones. A record holds exactly two
// quotes, the last one closing the line, so the text itself is never scanned.
Q_ALWAYS_INLINE void readLine(const char* const start, const char* end, int quotes, JournalLine& line) {
    if (end > start && end[-1] == '\r')
        --end;
    // The form every writer produces, `46376,4,"Dentist"`, with few branches.
    const char* p = start;
    int day = 0;
    while (p < end && isDigit(*p) && p - start < 9)
        day = day * 10 + (*p++ - '0');
    if (p > start && end - p >= 5 && p[0] == ',' && isDigit(p[1])) {
        const bool twoDigits = isDigit(p[2]);
        const int slot = twoDigits ? (p[1] - '0') * 10 + (p[2] - '0') : p[1] - '0';
        const char* const open = p + (twoDigits ? 4 : 3);
        if (open[-1] == ',' && open[0] == '"' && quotes == 2 && end[-1] == '"' && end - open >= 2 &&
            slot < kSlotCount) {
            const bool noLeadingZeros = (start[0] != '0' || p - start == 1) && !(twoDigits && p[1] == '0');
            line = {LineKind::Record, day, slot, {open + 1, end - 1}, {start, end}, noLeadingZeros};
            return;
        }
    }
    readLineInFull(start, end, quotes, line);
}

// Calls onLine for every line of the journal until it returns false; false when the file could
// not be read to its end. The line feeds come from masks of 64 bytes at a time, so where a line
// starts never waits for the reading of the line before it.
template <typename OnLine> bool forEachLine(QIODevice& file, OnLine&& onLine) {
    LineBlockReader reader(file);
    QByteArrayView run;
    JournalLine line;
    while (reader.nextLines(run)) {
        const char* const base = run.data();
        const char* lineStart = base;
        int quotes = 0;
        for (qsizetype at = 0; at < run.size(); at += 64) {
            auto [lineFeeds, quoteBits] = masksOf(base + at, std::min<qsizetype>(64, run.size() - at));
            for (; lineFeeds != 0; lineFeeds &= lineFeeds - 1) {
                const int bit = std::countr_zero(lineFeeds);
                const quint64 before = (quint64(1) << bit) - 1;
                quotes += fewBits(quoteBits & before);
                quoteBits &= ~before;
                readLine(lineStart, base + at + bit, quotes, line);
                if (!onLine(line))
                    return true;
                lineStart = base + at + bit + 1;
                quotes = 0;
            }
            quotes += fewBits(quoteBits);
        }
        if (lineStart < base + run.size()) { // the last line of the file, without its line end
            readLine(lineStart, base + run.size(), quotes, line);
            if (!onLine(line))
                return true;
        }
    }
    return !reader.failed();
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
    const bool readToEnd = forEachLine(file, [&](const JournalLine& line) {
        if (line.kind == LineKind::Malformed) {
            ++read.malformedLines;
        } else if (line.kind == LineKind::Record) {
            const qint64 offset = qint64(line.day) - firstDay;
            // Later lines overwrite earlier ones: the last line for a day and slot wins.
            if (offset >= 0 && offset < count && line.slot < slotLimit) {
                read.days[offset][line.slot] = TextCodec::decodeLine(line.text);
                read.present[offset][line.slot] = true;
            }
        }
        return true;
    });
    if (!readToEnd) {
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
        QByteArray chunk;
        chunk.reserve(kWriteChunk + 4096);
        bool written = true;
        const bool readToEnd = forEachLine(in, [&](const JournalLine& line) {
            if (line.kind == LineKind::Malformed)
                ++purge.malformedLines;
            if (line.kind != LineKind::Record)
                return true;
            if (line.day < today) {
                ++purge.droppedLines;
                return true;
            }
            ++purge.keptLines;
            // The kept line in the written record form, its text bytes as they stood.
            if (line.canonical) {
                chunk.append(line.content);
            } else {
                chunk.append(QByteArray::number(line.day)).append(',').append(QByteArray::number(line.slot));
                chunk.append(",\"").append(line.text).append('"');
            }
            chunk.append("\r\n");
            if (chunk.size() >= kWriteChunk) {
                written = writeAll(out, chunk);
                chunk.resize(0); // keeps its room for the next chunk
            }
            return written;
        });
        if (!written)
            return FileResult::failure(out.errorString());
        if (!readToEnd)
            return FileResult::failure(in.errorString());
        return writeAll(out, chunk) ? FileResult::success() : FileResult::failure(out.errorString());
    });
    return purge;
}

} // namespace quillo

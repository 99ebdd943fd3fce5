#include "calendar/JournalScanner.h"

#include "calendar/DaySlots.h"
#include "common/TextCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace quillo {

namespace {

using Kind = JournalLine::Kind;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return unsigned(c - '0') < 10;
}

// The double quotes in [start, end), up to 3: a record holds two or is broken.
int quotesIn(const char* start, const char* end) {
    int count = 0;
    for (const char* p = start; count < 3; ++p, ++count) {
        p = static_cast<const char*>(std::memchr(p, '"', end - p));
        if (!p)
            break;
    }
    return count;
}

JournalScanner::Kernel chosenKernel = JournalScanner::best();

// The general reading of readLine: blanks around the fields, leading zeros, or a broken line.
void readLineInFull(const char* const start, const char* end, int quotes, JournalLine& line) {
    const char* p = start;
    line.kind = Kind::Malformed;
    const auto skipBlanks = [&] {
        while (p < end && isBlank(*p))
            ++p;
    };
    // Decimal digits and the comma after them; kMaxDayDigits at most, so no value overflows.
    const auto numberField = [&](int& field) {
        skipBlanks();
        const char* const digits = p;
        int value = 0;
        while (p < end && isDigit(*p) && p - digits < kMaxDayDigits)
            value = value * 10 + (*p++ - '0');
        field = value;
        if (p == digits || (p < end && isDigit(*p)))
            return false;
        skipBlanks();
        return p < end && *p++ == ',';
    };
    skipBlanks();
    if (p == end) {
        line.kind = Kind::Blank;
        return;
    }
    if (!numberField(line.day) || !numberField(line.slot) || line.slot >= kSlotCount)
        return;
    skipBlanks();
    while (end > p && isBlank(end[-1]))
        --end;
    // A text typed by hand without quotes runs to the line end, commas included. It cannot hold a
    // quote, or it could not be written back between quotes.
    if (p == end || *p != '"') {
        if (quotes != 0)
            return;
        line.text = QByteArrayView(p, end);
    } else {
        if (quotes != 2 || end - p < 2 || end[-1] != '"')
            return;
        line.text = QByteArrayView(p + 1, end - 1);
    }
    line.kind = Kind::Record;
    line.content = QByteArrayView(start, end);
    line.canonical = false;
}

// Reads [start, end), one line without its line feed and holding `quotes` double quotes (3 for
// three or more). A record holds exactly two quotes, the last one closing the line, so the text
// itself is never scanned.
Q_ALWAYS_INLINE void readLine(const char* const start, const char* end, int quotes, JournalLine& line) {
    if (end > start && end[-1] == '\r')
        --end;
    // The form every writer produces, `46376,4,"Dentist"`, with few branches.
    const char* p = start;
    int day = 0;
    while (p < end && isDigit(*p) && p - start < kMaxDayDigits)
        day = day * 10 + (*p++ - '0');
    if (p > start && end - p >= 5 && p[0] == ',' && isDigit(p[1])) {
        const bool twoDigits = isDigit(p[2]);
        const int slot = twoDigits ? (p[1] - '0') * 10 + (p[2] - '0') : p[1] - '0';
        const char* const open = p + (twoDigits ? 4 : 3);
        if (open[-1] == ',' && open[0] == '"' && quotes == 2 && end[-1] == '"' && end - open >= 2 &&
            slot < kSlotCount) {
            const bool noLeadingZeros = (start[0] != '0' || p - start == 1) && !(twoDigits && p[1] == '0');
            line = {Kind::Record, day, slot, {open + 1, end - 1}, {start, end}, noLeadingZeros, {}, false};
            return;
        }
    }
    readLineInFull(start, end, quotes, line);
}

} // namespace

JournalScanner::JournalScanner(QIODevice& file)
    : reader_(file), scan_(JournalBlockState::scanWith(chosenKernel)) {
    blocks_.maxLine = reader_.maxLine();
}

void JournalScanner::onlyDays(int first, int count) {
    blocks_.wantDays(first, count);
}

std::vector<JournalScanner::Kernel> JournalScanner::kernels() {
    std::vector<Kernel> available{Kernel::Scalar};
#if QUILLO_X86_KERNELS
    available.push_back(Kernel::Sse2);
    __builtin_cpu_init(); // also called before main(), by chosenKernel
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("bmi") &&
        __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt"))
        available.push_back(Kernel::Avx2);
#endif
    return available;
}

JournalScanner::Kernel JournalScanner::best() {
    return kernels().back();
}

void JournalScanner::useKernel(Kernel kernel) {
    const std::vector<Kernel> available = kernels();
    chosenKernel =
        std::find(available.begin(), available.end(), kernel) != available.end() ? kernel : available.back();
}

// The line [start, lineFeed) holding `quotes` double quotes, which ends at end (after its line
// feed, if it has one).
Q_ALWAYS_INLINE void JournalScanner::read(const char* start, const char* lineFeed, const char* end,
                                          int quotes, JournalLine& line) const {
    const qsizetype length = lineFeed - start - (lineFeed > start && lineFeed[-1] == '\r');
    if (length > reader_.maxLine()) {
        line = {};
        line.kind = Kind::Malformed;
    } else {
        readLine(start, lineFeed, quotes, line);
    }
    line.raw = QByteArrayView(start, end);
    line.continues = false;
}

bool JournalScanner::next(JournalLine& line) {
    return nextLine<false>(line, 0, nullptr, nullptr);
}

bool JournalScanner::nextUnsorted(JournalLine& line, int from,
                                  const std::function<bool(QByteArrayView)>& keep, Sorted& sorted) {
    return nextLine<true>(line, from, &keep, &sorted);
}

template <bool kSort>
bool JournalScanner::nextLine(JournalLine& line, int from, const std::function<bool(QByteArrayView)>* keep,
                              Sorted* sorted) {
    if constexpr (kSort)
        blocks_.sortFrom(from);
    for (;;) {
        while (nextFound_ < blocks_.lineCount) {
            const JournalBlockState::FoundLine& found = blocks_.lines[nextFound_++];
            const char* const start = blocks_.base + found.start;
            const char* const lineFeed = blocks_.base + found.lineFeed;
            if constexpr (kSort) {
                if (found.kept != JournalBlockState::Kept::No) {
                    if (!(*keep)(QByteArrayView(start, lineFeed)) ||
                        (found.kept == JournalBlockState::Kept::WithCrLf && !(*keep)("\r\n")))
                        return false;
                    continue;
                }
            }
            // A line the masks vouched for holds its two quotes.
            read(start, lineFeed, lineFeed + 1, found.slow ? quotesIn(start, lineFeed) : 2, line);
            return true;
        }
        if (inRun_) {
            if (blocks_.pos < blocks_.size) {
                nextFound_ = 0;
                scan_(blocks_);
                if constexpr (kSort) {
                    sorted->kept += std::exchange(blocks_.keptLines, 0);
                    sorted->dropped += std::exchange(blocks_.droppedLines, 0);
                }
                continue;
            }
            inRun_ = false;
            if (blocks_.lineStart < blocks_.size) { // the last line of the file, without its line end
                const char* const start = blocks_.base + blocks_.lineStart;
                const char* const end = blocks_.base + blocks_.size;
                read(start, end, end, quotesIn(start, end), line);
                return true;
            }
        }
        QByteArrayView run;
        if (!reader_.nextLines(run))
            return false;
        if (atStart_) {
            atStart_ = false;
            run = run.sliced(TextCodec::byteOrderMarkLength(run));
        }
        if (reader_.longLine()) {
            line = {};
            line.kind = Kind::Malformed;
            line.raw = run;
            line.continues = !reader_.longLineEnds();
            return true;
        }
        blocks_.startRun(run.data(), run.size());
        nextFound_ = 0;
        inRun_ = true;
    }
}

} // namespace quillo

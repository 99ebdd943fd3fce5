#include "calendar/JournalScanner.h"

#include "app/Globals.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillo {

namespace {

using Kind = JournalLine::Kind;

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
Q_ALWAYS_INLINE void masksOf(const char* p, qsizetype n, quint64& lineFeeds, quint64& quotes) {
    lineFeeds = 0;
    quotes = 0;
#if defined(__SSE2__)
    if (n == 64) {
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const __m128i quote = _mm_set1_epi8('"');
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
            lineFeeds |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)))) << 16 * part;
            quotes |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote)))) << 16 * part;
        }
        return;
    }
#endif
    for (qsizetype i = 0; i < n; ++i) {
        lineFeeds |= quint64(p[i] == '\n') << i;
        quotes |= quint64(p[i] == '"') << i;
    }
}

// The general reading of readLine: blanks around the fields, leading zeros, or a broken line.
void readLineInFull(const char* const start, const char* end, int quotes, JournalLine& line) {
    const char* p = start;
    line.kind = Kind::Malformed;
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
        line.kind = Kind::Blank;
        return;
    }
    if (!numberField(line.day) || !numberField(line.slot) || line.slot >= kSlotCount)
        return;
    skipBlanks();
    while (end > p && isBlank(end[-1]))
        --end;
    if (quotes != 2 || end - p < 2 || *p != '"' || end[-1] != '"')
        return;
    line.kind = Kind::Record;
    line.text = QByteArrayView(p + 1, end - 1);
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
    while (p < end && isDigit(*p) && p - start < 9)
        day = day * 10 + (*p++ - '0');
    if (p > start && end - p >= 5 && p[0] == ',' && isDigit(p[1])) {
        const bool twoDigits = isDigit(p[2]);
        const int slot = twoDigits ? (p[1] - '0') * 10 + (p[2] - '0') : p[1] - '0';
        const char* const open = p + (twoDigits ? 4 : 3);
        if (open[-1] == ',' && open[0] == '"' && quotes == 2 && end[-1] == '"' && end - open >= 2 &&
            slot < kSlotCount) {
            const bool noLeadingZeros = (start[0] != '0' || p - start == 1) && !(twoDigits && p[1] == '0');
            line = {Kind::Record, day, slot, {open + 1, end - 1}, {start, end}, noLeadingZeros};
            return;
        }
    }
    readLineInFull(start, end, quotes, line);
}

} // namespace

JournalScanner::JournalScanner(QIODevice& file) : reader_(file) {}

bool JournalScanner::next(JournalLine& line) {
    for (;;) {
        if (lineFeeds_ != 0) {
            const int bit = std::countr_zero(lineFeeds_);
            const quint64 before = (quint64(1) << bit) - 1;
            lineQuotes_ += fewBits(quotes_ & before);
            quotes_ &= ~before;
            lineFeeds_ &= lineFeeds_ - 1;
            const char* const lineFeed = base_ + window_ + bit;
            readLine(lineStart_, lineFeed, lineQuotes_, line);
            lineStart_ = lineFeed + 1;
            lineQuotes_ = 0;
            return true;
        }
        if (windowLoaded_) {
            lineQuotes_ += fewBits(quotes_);
            window_ += 64;
            windowLoaded_ = false;
        }
        if (window_ < size_) {
            masksOf(base_ + window_, std::min<qsizetype>(64, size_ - window_), lineFeeds_, quotes_);
            windowLoaded_ = true;
            continue;
        }
        if (lineStart_ < base_ + size_) { // the last line of the file, without its line end
            readLine(lineStart_, base_ + size_, lineQuotes_, line);
            lineStart_ = base_ + size_;
            return true;
        }
        QByteArrayView run;
        if (!reader_.nextLines(run))
            return false;
        base_ = run.data();
        size_ = run.size();
        window_ = 0;
        lineStart_ = base_;
        lineQuotes_ = 0;
    }
}

} // namespace quillo

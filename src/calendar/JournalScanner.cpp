#include "calendar/JournalScanner.h"

#include "calendar/DaySlots.h"
#include "common/TextCodec.h"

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

// Where the line feeds and the double quotes stand among n <= 64 bytes: bit i for byte i. Worked
// out in locals, as the bytes read could otherwise alias the masks.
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
    while (p < end && isDigit(*p) && p - start < 9)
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

JournalScanner::JournalScanner(QIODevice& file) : reader_(file) {}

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
    for (;;) {
        if (const quint64 lineFeeds = lineFeeds_; lineFeeds != 0) {
            // The scanner's state is brought up to date first: the bytes of the line are read
            // through char pointers, which could alias it.
            const int bit = std::countr_zero(lineFeeds);
            const quint64 before = (quint64(1) << bit) - 1;
            const quint64 quotes = quotes_;
            const int lineQuotes = lineQuotes_ + fewBits(quotes & before);
            quotes_ = quotes & ~before;
            lineFeeds_ = lineFeeds & (lineFeeds - 1);
            const char* const start = lineStart_;
            const char* const lineFeed = base_ + window_ + bit;
            lineStart_ = lineFeed + 1;
            lineQuotes_ = 0;
            read(start, lineFeed, lineFeed + 1, lineQuotes, line);
            return true;
        }
        if (windowLoaded_) {
            lineQuotes_ += fewBits(quotes_);
            window_ += 64;
            windowLoaded_ = false;
        }
        if (window_ < size_) {
            const ByteMasks masks = masksOf(base_ + window_, std::min<qsizetype>(64, size_ - window_));
            lineFeeds_ = masks.lineFeeds;
            quotes_ = masks.quotes;
            windowLoaded_ = true;
            continue;
        }
        if (lineStart_ < base_ + size_) { // the last line of the file, without its line end
            const char* const start = lineStart_;
            lineStart_ = base_ + size_;
            read(start, lineStart_, lineStart_, lineQuotes_, line);
            return true;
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
            base_ = lineStart_ = nullptr;
            size_ = window_ = 0;
            return true;
        }
        base_ = run.data();
        size_ = run.size();
        window_ = 0;
        windowLoaded_ = false;
        lineStart_ = base_;
        lineQuotes_ = 0;
    }
}

} // namespace quillo

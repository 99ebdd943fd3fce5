#pragma once

// The block loop of JournalBlockState, compiled once per instruction set: each including file gives
// the masks of 64 bytes in its own instructions. Everything here has internal linkage.
#include "calendar/JournalBlockState.h"

#include <cstdint>

namespace quillo {
namespace {

using u64 = std::uint64_t;

// Bit i stands for byte i of the block.
struct BlockMasks {
    u64 lineFeeds, crLineFeeds, quotes, digits;
    // A comma, then a slot (one digit, or two that make 10 to 33), a comma and a quote: what must
    // follow a day.
    u64 afterDay;
    // The key digits, keyDigit[1] then keyDigit[0].
    u64 keys;
};

// The same masks byte by byte, for the tail of a run, whose n bytes from p may reach past the
// block; the bytes past n are no line's.
inline BlockMasks scalarMasks(const char* p, std::int64_t n, const JournalBlockState& s) {
    BlockMasks m{};
    const auto at = [&](std::int64_t i) { return i < n ? p[i] : '\0'; };
    const auto digit = [](char c) { return unsigned(static_cast<unsigned char>(c)) - '0'; };
    for (std::int64_t i = 0; i < n && i < 64; ++i) {
        const u64 bit = u64(1) << i;
        const char c = p[i];
        m.lineFeeds |= c == '\n' ? bit : 0;
        m.crLineFeeds |= c == '\r' && at(i + 1) == '\n' ? bit : 0;
        m.quotes |= c == '"' ? bit : 0;
        m.digits |= digit(c) < 10 ? bit : 0;
        m.keys |= c == s.keyDigit[1] && at(i + 1) == s.keyDigit[0] ? bit : 0;
        const unsigned tens = digit(at(i + 1)), ones = digit(at(i + 2));
        const bool oneDigit = tens < 10 && at(i + 2) == ',' && at(i + 3) == '"';
        const bool twoDigits =
            tens < 10 && ones < 10 && tens * 10 + ones - 10 <= 23 && at(i + 3) == ',' && at(i + 4) == '"';
        m.afterDay |= c == ',' && (oneDigit || twoDigits) ? bit : 0;
    }
    return m;
}

// Bytes a block's masks look at past its end.
constexpr std::int64_t kLookAhead = 4;

inline u64 shiftIn(u64 now, u64 before, int by) {
    return (now << by) | (before >> (64 - by));
}

// a + b + carry, with the carry out.
inline u64 addCarrying(u64 a, u64 b, bool& carry) {
    const u64 sum = a + b;
    const u64 total = sum + u64(carry);
    carry = sum < a || total < sum;
    return total;
}

// Bit i = the parity of the bits 0 to i.
inline u64 prefixXorByShifts(u64 x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// The masks of 64 bytes, V::kWidth bytes per compare. V gives the vector operations of one
// instruction set: load, splat, equal, and, or, add, sub, unsigned minimum, bits (the top bit of
// each byte) and prefixXor.
template <typename V> struct VectorMasks {
    static inline __attribute__((always_inline)) BlockMasks of(const char* p, const JournalBlockState& s) {
        using R = typename V::Register;
        const R lineFeed = V::splat('\n'), cr = V::splat('\r'), quote = V::splat('"'), comma = V::splat(','),
                zero = V::splat('0'), nine = V::splat(9), ten = V::splat(10), twentyThree = V::splat(23),
                key0 = V::splat(s.keyDigit[0]), key1 = V::splat(s.keyDigit[1]);
        const auto isDigit = [&](R digit) { return V::equal(V::min(digit, nine), digit); };
        BlockMasks m{};
        for (int part = 0; part < 64 / V::kWidth; ++part) {
            const char* const at = p + V::kWidth * part;
            const R x0 = V::load(at), x1 = V::load(at + 1), x2 = V::load(at + 2), x3 = V::load(at + 3),
                    x4 = V::load(at + 4);
            const R tens = V::sub(x1, zero), ones = V::sub(x2, zero);
            // Ten times the first digit plus the second, less ten: 0 to 23 for the slots 10 to 33.
            const R two = V::add(tens, tens), four = V::add(two, two);
            const R pair = V::sub(V::add(V::add(V::add(four, four), two), ones), ten);
            const R oneDigit = V::bitAnd(V::equal(x2, comma), V::equal(x3, quote));
            const R twoDigits = V::bitAnd(V::bitAnd(isDigit(ones), V::equal(V::min(pair, twentyThree), pair)),
                                          V::bitAnd(V::equal(x3, comma), V::equal(x4, quote)));
            const R afterDay =
                V::bitAnd(V::bitAnd(V::equal(x0, comma), isDigit(tens)), V::bitOr(oneDigit, twoDigits));
            const int shift = V::kWidth * part;
            const auto bits = [shift](R v) { return u64(V::bits(v)) << shift; };
            m.lineFeeds |= bits(V::equal(x0, lineFeed));
            m.crLineFeeds |= bits(V::bitAnd(V::equal(x0, cr), V::equal(x1, lineFeed)));
            m.quotes |= bits(V::equal(x0, quote));
            m.digits |= bits(isDigit(V::sub(x0, zero)));
            m.afterDay |= bits(afterDay);
            m.keys |= bits(V::bitAnd(V::equal(x0, key1), V::equal(x1, key0)));
        }
        return m;
    }
    static u64 prefixXor(u64 x) { return V::prefixXor(x); }
};

// The state a scan carries from block to block, kept in registers while it runs.
struct BlockCarry {
    u64 lineFeeds, starts, closers, keys, inQuotes;
    bool dayCarry;
};

// Classifies one block: the lines it vouches for as sound records of days not wanted come out as
// 0 bits; a set bit marks where a line is broken or may be wanted.
template <typename Masks>
inline __attribute__((always_inline)) u64 flagsOf(const BlockMasks& m, BlockCarry& c, int keyShift,
                                                  u64 keyAny, u64 wanted) {
    const u64 lf = m.lineFeeds, q = m.quotes, d = m.digits;
    // A line starts after each line feed; its day is the run of digits there (nine at most), and
    // what follows it must be the slot and the opening quote.
    const u64 starts = shiftIn(lf, c.lineFeeds, 1);
    const u64 daySum = addCarrying(d, starts, c.dayCarry);
    const u64 dayEnds = daySum & ~d;
    const u64 dayDigits = d & ~daySum;
    // The quote after the slot opens the text; the next one must close the line.
    const u64 quoted = Masks::prefixXor(q) ^ c.inQuotes;
    const u64 closers = q & ~quoted;
    const u64 afterCloser = shiftIn(closers, c.closers, 1);
    // A line feed inside a text ends a broken line with an odd number of quotes, which turns the
    // parity of every later line in the block: those go to the line-by-line reading too, and the
    // next block counts quotes afresh from the block's last line start.
    const u64 lineFeedsInText = lf & quoted;
    const u64 firstInText = lineFeedsInText & (u64(0) - lineFeedsInText);
    const u64 afterOddLine = ~(firstInText | (firstInText - 1));
    const u64 broken = (starts & ~d) | (dayEnds & ~m.afterDay) | (shiftIn(starts, c.starts, 9) & dayDigits) |
                       lineFeedsInText | afterOddLine | (afterCloser & ~(lf | m.crLineFeeds));
    const u64 maybeWanted = dayEnds & (shiftIn(m.keys, c.keys, keyShift) | keyAny) & wanted;
    const u64 sinceLastLine =
        lf == 0 ? quoted : quoted ^ (u64(0) - ((quoted >> (63 - __builtin_clzll(lf))) & 1));
    c.inQuotes = u64(0) - (sinceLastLine >> 63);
    c.lineFeeds = lf;
    c.starts = starts;
    c.closers = closers;
    c.keys = m.keys;
    return broken | maybeWanted;
}

template <typename Masks> inline __attribute__((always_inline)) void scanBlocks(JournalBlockState& s) {
    const char* const base = s.base;
    const std::int64_t size = s.size;
    std::int64_t pos = s.pos;
    std::int64_t lineStart = s.lineStart;
    bool flagged = s.flagged;
    BlockCarry carry{s.lineFeeds, s.starts, s.closers, s.keys, s.inQuotes, s.dayCarry};
    const int keyShift = s.keyPlace + 2;
    const u64 keyAny = s.keyAny, wanted = s.wanted;
    const bool everyLine = s.everyLine;
    const std::int64_t maxLine = s.maxLine;
    bool stopped = false;
    int count = 0;

    // Takes the lines of the block at pos that go out; true when the batch is full.
    const auto hasLines = [&](u64 lf, u64 flags) __attribute__((always_inline)) {
        // A line longer than the bound is the line-by-line reading's to refuse.
        flagged |= pos + 64 - lineStart > maxLine;
        if (lf == 0) {
            flagged |= flags != 0;
            return false;
        }
        const int last = 63 - __builtin_clzll(lf);
        const u64 upToLast = last == 63 ? ~u64(0) : (u64(2) << last) - 1;
        const bool blockSlow = flagged || (flags & upToLast) != 0;
        flagged = (flags & ~upToLast) != 0;
        std::int64_t start = lineStart;
        lineStart = pos + last + 1;
        if (!blockSlow && !everyLine)
            return false;
        for (u64 lineFeeds = lf; lineFeeds != 0; lineFeeds &= lineFeeds - 1) {
            const std::int64_t lineFeed = pos + __builtin_ctzll(lineFeeds);
            s.lines[count++] = {start, lineFeed, blockSlow};
            start = lineFeed + 1;
        }
        return count > JournalBlockState::kBatch - 64;
    };

    for (; size - pos >= 64 + kLookAhead; pos += 64) {
        const BlockMasks m = Masks::of(base + pos, s);
        if (hasLines(m.lineFeeds, flagsOf<Masks>(m, carry, keyShift, keyAny, wanted))) {
            stopped = true;
            break;
        }
    }
    if (!stopped) {
        // The tail, byte by byte.
        for (; pos < size; pos += 64) {
            const BlockMasks m = scalarMasks(base + pos, size - pos, s);
            if (hasLines(m.lineFeeds, flagsOf<Masks>(m, carry, keyShift, keyAny, wanted))) {
                stopped = true;
                break;
            }
        }
    }
    if (stopped)
        pos += 64;
    s.lineCount = count;
    s.pos = pos < size ? pos : size;
    s.lineStart = lineStart;
    s.flagged = flagged;
    s.lineFeeds = carry.lineFeeds;
    s.starts = carry.starts;
    s.closers = carry.closers;
    s.keys = carry.keys;
    s.inQuotes = carry.inQuotes;
    s.dayCarry = carry.dayCarry;
}

} // namespace
} // namespace quillo

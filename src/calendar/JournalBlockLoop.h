#pragma once

// The block loop of JournalBlockState, compiled once per instruction set: each including file gives
// the masks of 64 bytes in its own instructions. Everything here has internal linkage.
#include "calendar/JournalBlockState.h"
#include "calendar/JournalBounds.h"

#include <cstdint>

namespace quillo {
namespace {

using u64 = std::uint64_t;

// Bytes a block's masks look at past its end.
constexpr std::int64_t kLookAhead = 4;

// A slot is one digit or two; the largest slot's digits.
static_assert(kSlotCount > 10 && kSlotCount <= 100);
constexpr int kLastSlot = kSlotCount - 1;
static_assert(kMaxDayDigits < 64);
// A sorting scan compares days with the digits of the first day kept, up to one past the largest.
static_assert(kMaxDayDigits + 1 <= int(sizeof JournalBlockState::cutDigits));

// How a scan tells the wanted days: by their key digits, or not at all (every line or none of them);
// a scan of every line may also sort the records by their days.
// The days of nearly two hundred years around today have five digits, which a sort compares
// without counting them.
enum class Keys { Compared, NoneWanted, AllWanted, Sorting, SortingFiveDigits };

constexpr bool sortsBy(Keys keys) {
    return keys == Keys::Sorting || keys == Keys::SortingFiveDigits;
}
constexpr bool everyLineOf(Keys keys) {
    return keys == Keys::NoneWanted || sortsBy(keys);
}
// The digits of the first day a sorting scan keeps.
template <Keys kKeys> inline __attribute__((always_inline)) int cutLengthOf(const JournalBlockState& s) {
    return kKeys == Keys::SortingFiveDigits ? 5 : s.cutLength;
}

// Calls f.template operator()<kKeys>() with the keys the state's wanted days are told by.
template <typename F> inline __attribute__((always_inline)) auto withKeys(const JournalBlockState& s, F&& f) {
    if (s.everyLine)
        return !s.sorts           ? f.template operator()<Keys::NoneWanted>()
               : s.cutLength == 5 ? f.template operator()<Keys::SortingFiveDigits>()
                                  : f.template operator()<Keys::Sorting>();
    if (s.keyAny)
        return f.template operator()<Keys::AllWanted>();
    return f.template operator()<Keys::Compared>();
}

// The masks byte by byte: of the bytes i from 0 to n - 1, where at(i) gives byte i (and the bytes
// around the block the masks look at).
template <Keys kKeys, typename At>
inline __attribute__((always_inline)) BlockMasks bytewiseMasks(std::int64_t n, At&& at,
                                                               const JournalBlockState& s) {
    BlockMasks m{};
    const auto digit = [](char c) { return unsigned(static_cast<unsigned char>(c)) - '0'; };
    for (std::int64_t i = 0; i < n; ++i) {
        const u64 bit = u64(1) << i;
        const char c = at(i);
        m.lineFeeds |= c == '\n' ? bit : 0;
        m.quotes |= c == '"' ? bit : 0;
        m.digits |= digit(c) < 10 ? bit : 0;
        const bool lineEnd = at(i + 1) == '\n' || (at(i + 1) == '\r' && at(i + 2) == '\n');
        const unsigned tens = digit(at(i + 1)), ones = digit(at(i + 2));
        const bool oneDigit = tens < 10 && at(i + 2) == ',' && at(i + 3) == '"';
        const bool twoDigits = tens < 10 && ones < 10 && tens * 10 + ones <= unsigned(kLastSlot) &&
                               at(i + 3) == ',' && at(i + 4) == '"';
        bool key = kKeys == Keys::AllWanted;
        if constexpr (kKeys == Keys::Compared)
            key = at(i - s.keyPlace - 1) == s.keyDigit[0] && at(i - s.keyPlace - 2) == s.keyDigit[1];
        m.soundEnds |= (c == '"' && lineEnd) || (c == ',' && (oneDigit || twoDigits) && !key) ? bit : 0;
        if constexpr (sortsBy(kKeys)) {
            m.zeros |= c == '0' ? bit : 0;
            const int cutLength = cutLengthOf<kKeys>(s);
            // From the last of the bytes before i to the first: the first that differs decides.
            bool less = false;
            for (int digit = cutLength - 1; digit >= 0; --digit) {
                const auto byte = static_cast<signed char>(at(i - cutLength + digit));
                const auto cut = static_cast<signed char>(s.cutDigits[digit]);
                less = byte < cut || (byte == cut && less);
            }
            m.earlier |= c == ',' && less ? bit : 0;
        }
    }
    return m;
}

// The same masks for the first and the last block of a run: n bytes from p, of which the `before`
// bytes before p belong to the run too; the bytes past n are no line's.
inline BlockMasks scalarMasks(const char* p, std::int64_t n, std::int64_t before,
                              const JournalBlockState& s) {
    const auto at = [&](std::int64_t i) { return i < n && i >= -before ? p[i] : '\0'; };
    return withKeys(s, [&]<Keys kKeys>() { return bytewiseMasks<kKeys>(n < 64 ? n : 64, at, s); });
}

inline u64 shiftIn(u64 now, u64 before, int by) {
    return (now << by) | (before >> (64 - by));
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
// instruction set: load, splat, equal, and, or, and-not, add, sub, unsigned minimum, signed greater,
// bits (the top bit of each byte), prefixXor, and where kLooksUp says so a 16-byte table look-up.
// One is made for a scan, which then takes the masks of its blocks with of().
template <typename V> struct VectorMasks {
    using R = typename V::Register;
    static constexpr bool kComparesDays = V::kComparesDays;
    // A sorting scan's cut digits, each in every byte.
    R cut[sizeof JournalBlockState::cutDigits];

    explicit VectorMasks(const JournalBlockState& s) {
        for (int digit = 0; digit < s.cutLength; ++digit)
            cut[digit] = V::splat(s.cutDigits[digit]);
    }

    template <Keys kKeys>
    inline __attribute__((always_inline)) BlockMasks of(const char* p, const JournalBlockState& s) const {
        const R lineFeed = V::splat('\n'), cr = V::splat('\r'), quote = V::splat('"'), comma = V::splat(','),
                zero = V::splat('0'), lastTens = V::splat(kLastSlot / 10),
                pastLastOnes = V::splat(kLastSlot % 10 + 1), nine = V::splat(9),
                digitBias = V::splat(char(0x80 - '0')), belowDigits = V::splat(char(-118)),
                key0 = V::splat(s.keyDigit[0]), key1 = V::splat(s.keyDigit[1]);
        // By a tens digit's low four bits: what a ones digit plus digitBias must stay below (as a
        // signed byte) for a slot below kSlotCount; nothing is below -128, for tens past the last.
        struct Table {
            alignas(16) char bytes[16];
        };
        static constexpr Table kOnesBelow = [] {
            Table table{};
            for (int tens = 0; tens < 16; ++tens) {
                const int ones = kSlotCount - 10 * tens;
                table.bytes[tens] = char(-128 + (ones < 0 ? 0 : ones > 10 ? 10 : ones));
            }
            return table;
        }();
        const std::int64_t keyAt = -s.keyPlace - 1;
        BlockMasks m{};
#pragma GCC unroll 4 // the halves' masks then join without shifts by a variable
        for (int part = 0; part < 64 / V::kWidth; ++part) {
            const char* const at = p + V::kWidth * part;
            const R x0 = V::load(at), x1 = V::load(at + 1), x2 = V::load(at + 2), x3 = V::load(at + 3),
                    x4 = V::load(at + 4);
            const R q = V::equal(x0, quote);
            const R lineEnd =
                V::bitOr(V::equal(x1, lineFeed), V::bitAnd(V::equal(x1, cr), V::equal(x2, lineFeed)));
            const R oneDigit = V::bitAnd(V::equal(x2, comma), V::equal(x3, quote));
            // The ones that may follow the tens digit (which the head checks): any below the last
            // slot's tens, up to the last slot's ones after its tens.
            R aSlot;
            if constexpr (V::kLooksUp) {
                aSlot = V::greater(V::lookUp(V::table(kOnesBelow.bytes), x1), V::add(x2, digitBias));
            } else {
                const R tens = V::sub(x1, zero), ones = V::sub(x2, zero);
                aSlot =
                    V::bitAnd(V::equal(V::min(ones, nine), ones),
                              V::bitOr(V::greater(lastTens, tens),
                                       V::bitAnd(V::equal(tens, lastTens), V::greater(pastLastOnes, ones))));
            }
            const R twoDigits = V::bitAnd(aSlot, V::bitAnd(V::equal(x3, comma), V::equal(x4, quote)));
            const R tensDigit = V::greater(belowDigits, V::add(x1, digitBias));
            const R head =
                V::bitAnd(V::bitAnd(V::equal(x0, comma), tensDigit), V::bitOr(oneDigit, twoDigits));
            const int shift = V::kWidth * part;
            const auto bits = [shift](R v) { return u64(V::bits(v)) << shift; };
            m.lineFeeds |= bits(V::equal(x0, lineFeed));
            m.quotes |= bits(q);
            const R closing = V::bitAnd(q, lineEnd);
            m.digits |= bits(V::greater(belowDigits, V::add(x0, digitBias)));
            if constexpr (kKeys == Keys::Compared)
                m.soundEnds |=
                    bits(V::bitOr(closing, V::andNot(V::bitAnd(V::equal(V::load(at + keyAt), key0),
                                                               V::equal(V::load(at + keyAt - 1), key1)),
                                                     head)));
            else if constexpr (everyLineOf(kKeys))
                m.soundEnds |= bits(V::bitOr(closing, head));
            else
                m.soundEnds |= bits(closing);
            if constexpr (sortsBy(kKeys)) {
                m.zeros |= bits(V::equal(x0, zero));
                const int cutLength = cutLengthOf<kKeys>(s);
                R less = V::sub(zero, zero);
#pragma GCC unroll 10
                for (int digit = cutLength - 1; digit >= 0; --digit) {
                    const R x = V::load(at + digit - cutLength);
                    less = V::bitOr(V::greater(cut[digit], x), V::bitAnd(V::equal(x, cut[digit]), less));
                }
                m.earlier |= bits(V::bitAnd(V::equal(x0, comma), less));
            }
        }
        return m;
    }
    static u64 prefixXor(u64 x) {
        return V::prefixXor(x);
    }
};

// The day of a line the masks vouched for (`day,slot,"text"`, a day of at most kMaxDayDigits
// digits, a slot of one or two digits below kSlotCount) when it is in the written form, without
// leading zeros; -1 when not.
inline __attribute__((always_inline)) int writtenDay(const char* start) {
    const char* comma = start;
    int day = 0;
    while (*comma != ',')
        day = day * 10 + (*comma++ - '0');
    const bool leadingZero = (start[0] == '0' && comma - start > 1) || (comma[2] != ',' && comma[1] == '0');
    return leadingZero ? -1 : day;
}

// The state a scan carries from block to block, kept in registers while it runs.
struct BlockCarry {
    u64 lineFeeds, starts, inQuotes;
    u64 dayCarry;                       // 1 while a day's digits run on from the block before
    u64 digits, quotes, zeros, dayEnds; // of the block before, for a sorting scan
};

// What a block's masks say of its lines. flags: the lines it vouches for as sound records of days
// not wanted come out as 0 bits; a set bit marks where a line is broken or may be wanted. Of a
// sorting scan, for the sound lines only: drops, the end of a day to drop (one bit a line, at
// the end of its day, if the day is one to drop); loose, a leading zero of a day or a slot (a
// line written so is not sorted by the scan); bareLineFeeds, line feeds without a CR before them.
struct BlockLines {
    u64 flags, drops, loose, bareLineFeeds;
};

template <typename Masks, Keys kKeys>
inline __attribute__((always_inline)) BlockLines linesOf(const BlockMasks& m, BlockCarry& c,
                                                         const JournalBlockState& s) {
    const u64 lf = m.lineFeeds, q = m.quotes, d = m.digits;
    const u64 starts = shiftIn(lf, c.lineFeeds, 1);
    // A day running on ends the block before with a digit, so no line starts at bit 0.
    const u64 daySum = d + (starts | c.dayCarry);
    c.dayCarry = daySum < d;
    const u64 dayEnds = daySum & ~d;
    const u64 dayDigits = d & ~daySum;
    const u64 quoted = Masks::prefixXor(q) ^ c.inQuotes;
    const u64 closers = q & ~quoted;
    const u64 lineFeedsInText = lf & quoted;
    // From the first line feed in a text on, the quote parity says nothing of the lines.
    const u64 fromTextLineFeed = u64(0) - (lineFeedsInText & (u64(0) - lineFeedsInText));
    const u64 flags = (starts & ~d) | ((dayEnds | closers) & ~m.soundEnds) |
                      (shiftIn(starts, c.starts, kMaxDayDigits) & dayDigits) | fromTextLineFeed;
    BlockLines lines{flags, 0, 0, 0};
    if constexpr (sortsBy(kKeys)) {
        const int cutLength = cutLengthOf<kKeys>(s);
        // A day is its digits before its end: fewer than cutLength of them (one of the cutLength
        // bytes before its end is no digit) is a day to drop; as many, one that comes before the
        // cut's digits; more, none.
        u64 allDigits = ~u64(0);
#pragma GCC unroll 10
        for (int back = 1; back <= cutLength; ++back)
            allDigits &= shiftIn(d, c.digits, back);
        const u64 longer = shiftIn(d, c.digits, cutLength + 1);
        lines.drops = dayEnds & (~allDigits | (m.earlier & ~longer));
        // A '0' that starts a day or a slot of more digits.
        lines.loose = (shiftIn(starts & m.zeros, c.starts & c.zeros, 1) |
                       (shiftIn(dayEnds, c.dayEnds, 2) & shiftIn(m.zeros, c.zeros, 1))) &
                      d;
        lines.bareLineFeeds = lf & shiftIn(q, c.quotes, 1); // after the closing quote of a sound line
        c.digits = d;
        c.quotes = q;
        c.zeros = m.zeros;
        c.dayEnds = dayEnds;
    }
    // The parity starts again at the last line feed.
    u64 sinceLastLine = quoted;
    if (__builtin_expect(lineFeedsInText != 0, 0))
        sinceLastLine ^= u64(0) - ((quoted >> (63 - __builtin_clzll(lf))) & 1);
    c.inQuotes = u64(0) - (sinceLastLine >> 63);
    c.lineFeeds = lf;
    c.starts = starts;
    return lines;
}

template <typename Masks, Keys kKeys, bool kMayBeLong, bool kSorts>
inline __attribute__((always_inline)) void scanBlocks(JournalBlockState& s) {
    const char* const base = s.base;
    const std::int64_t size = s.size;
    std::int64_t pos = s.pos;
    std::int64_t lineStart = s.lineStart;
    u64 flagged = s.flagged;
    const Masks masks(s);
    BlockCarry carry{s.lineFeeds, s.starts, s.inQuotes, s.dayCarry, s.digits, s.quotes, s.zeros, s.dayEnds};
    // Of the line in progress, for a sorting scan: the end of its day if it is one to drop, and its
    // leading zeros.
    u64 lineDrops = s.lineDrops, lineLoose = s.lineLoose;
    const std::int64_t maxLine = s.maxLine;
    bool stopped = false;
    int count = 0;
    // A sorting scan's kept lines not yet handed out: [keptStart, keptEnd).
    const int keepFrom = s.keepFrom;
    std::int64_t keptStart = 0, keptEnd = 0, keptLines = 0, droppedLines = 0;
    const auto handOutKept = [&] {
        if (keptEnd != keptStart)
            s.lines[count++] = {keptStart, keptEnd, false, JournalBlockState::Kept::AsTheyStand};
        keptStart = keptEnd;
    };

    // With no day wanted, every line goes out; otherwise only the lines of blocks that are flagged.
    constexpr bool kEveryLine = everyLineOf(kKeys);
    // A sort whose masks tell the days to drop; other sorts take their lines one by one.
    constexpr bool kSortsByMasks = sortsBy(kKeys);
    // Where the line after the last line feed of the block at `at` starts.
    const auto afterLast = [](std::int64_t at, u64 lf) { return at + 64 - __builtin_clzll(lf); };
    // Hands out the lines that end in the block at `at`; true when the batch has no room for more
    // than two blocks' lines.
    const auto hasLines = [&](std::int64_t at, u64 lf, const BlockLines& found)
        __attribute__((always_inline)) {
        const u64 flags = found.flags;
        if constexpr (kMayBeLong) // a line longer than the bound is the line-by-line reading's to refuse
            flagged |= u64(at + 64 - lineStart > maxLine);
        // Most blocks hold only sound lines of days not wanted.
        if (!kEveryLine && __builtin_expect((flags | flagged) == 0, 1)) {
            if (lf != 0)
                lineStart = afterLast(at, lf);
            return false;
        }
        if (lf == 0) {
            flagged |= flags;
            if constexpr (kSortsByMasks) {
                lineDrops |= found.drops;
                lineLoose |= found.loose;
            }
            return false;
        }
        const u64 upToLast = ~u64(0) >> __builtin_clzll(lf);
        const bool blockSlow = (flagged | (flags & upToLast)) != 0;
        flagged = flags & ~upToLast;
        // Of the lines that end here, the first may have begun in a block before.
        const u64 drops = found.drops & upToLast, firstDrops = lineDrops;
        const bool loose = ((found.loose & upToLast) | lineLoose) != 0;
        if constexpr (kSortsByMasks) {
            lineDrops = found.drops & ~upToLast;
            lineLoose = found.loose & ~upToLast;
        }
        std::int64_t start = lineStart;
        lineStart = afterLast(at, lf);
        if (!blockSlow && !kEveryLine)
            return false;
        if (kSortsByMasks && !blockSlow && !loose) {
            // Sound records in the written form, each with its day's end as drops tells: most blocks
            // hold only lines to drop, or only lines to keep.
            const int lines = __builtin_popcountll(lf);
            const int dropped = __builtin_popcountll(drops) + (firstDrops != 0);
            if (dropped == lines) {
                droppedLines += lines;
                return false;
            }
            if (dropped == 0 && found.bareLineFeeds == 0) {
                keptLines += lines;
                if (keptEnd != start) {
                    handOutKept();
                    keptStart = start;
                }
                keptEnd = lineStart;
                return count > JournalBlockState::kBatch - 130;
            }
        }
        if (kSorts && !blockSlow) {
            // Sound records: kept or dropped here, the kept ones joined while they follow each other.
            for (u64 lineFeeds = lf; lineFeeds != 0; lineFeeds &= lineFeeds - 1) {
                const std::int64_t lineFeed = at + __builtin_ctzll(lineFeeds);
                const int day = writtenDay(base + start);
                if (day >= 0 && day < keepFrom) {
                    ++droppedLines;
                } else if (day >= 0 && base[lineFeed - 1] == '\r') {
                    ++keptLines;
                    if (keptEnd != start) {
                        handOutKept();
                        keptStart = start;
                    }
                    keptEnd = lineFeed + 1;
                } else {
                    // A bare LF, which is written as CR LF, or a looser form for the full reading.
                    handOutKept();
                    keptLines += day >= 0;
                    s.lines[count++] = {start, lineFeed, false,
                                        day >= 0 ? JournalBlockState::Kept::WithCrLf
                                                 : JournalBlockState::Kept::No};
                }
                start = lineFeed + 1;
            }
        } else {
            if constexpr (kSorts)
                handOutKept(); // the lines go out in their order
            for (u64 lineFeeds = lf; lineFeeds != 0; lineFeeds &= lineFeeds - 1) {
                const std::int64_t lineFeed = at + __builtin_ctzll(lineFeeds);
                s.lines[count++] = {start, lineFeed, blockSlow, JournalBlockState::Kept::No};
                start = lineFeed + 1;
            }
        }
        // Room for two more blocks' lines, and a sorting scan's kept lines before them.
        return count > JournalBlockState::kBatch - 130;
    };

    // The first block looks back before the run's start for a day's digits: byte by byte.
    if (pos == 0 && size > 0) {
        const BlockMasks m = scalarMasks(base, size, 0, s);
        hasLines(pos, m.lineFeeds,
                 linesOf<Masks, kKeys>(m, carry, s)); // one block's lines never fill a batch
        pos = 64;
    }
    // Two blocks at a time, where no line may be too long: most pairs hold only sound lines of days
    // not wanted, which one test tells.
    if constexpr (!kMayBeLong) {
        for (; size - pos >= 128 + kLookAhead; pos += 128) {
            const BlockMasks first = masks.template of<kKeys>(base + pos, s);
            const BlockLines firstLines = linesOf<Masks, kKeys>(first, carry, s);
            const BlockMasks second = masks.template of<kKeys>(base + pos + 64, s);
            const BlockLines secondLines = linesOf<Masks, kKeys>(second, carry, s);
            if (!kEveryLine && __builtin_expect((firstLines.flags | secondLines.flags | flagged) == 0, 1)) {
                if (second.lineFeeds != 0)
                    lineStart = afterLast(pos + 64, second.lineFeeds);
                else if (first.lineFeeds != 0)
                    lineStart = afterLast(pos, first.lineFeeds);
                continue;
            }
            const bool firstFull = hasLines(pos, first.lineFeeds, firstLines);
            if (hasLines(pos + 64, second.lineFeeds, secondLines) || firstFull) {
                stopped = true;
                pos += 64; // the last block scanned
                break;
            }
        }
    }
    for (; !stopped && size - pos >= 64 + kLookAhead; pos += 64) {
        const BlockMasks m = masks.template of<kKeys>(base + pos, s);
        if (hasLines(pos, m.lineFeeds, linesOf<Masks, kKeys>(m, carry, s))) {
            stopped = true;
            break;
        }
    }
    if (!stopped) {
        for (; pos < size; pos += 64) {
            const BlockMasks m = scalarMasks(base + pos, size - pos, pos, s);
            if (hasLines(pos, m.lineFeeds, linesOf<Masks, kKeys>(m, carry, s))) {
                stopped = true;
                break;
            }
        }
    }
    if (stopped)
        pos += 64;
    if constexpr (kSorts) {
        handOutKept();
        s.keptLines += keptLines;
        s.droppedLines += droppedLines;
    }
    s.lineCount = count;
    s.pos = pos < size ? pos : size;
    s.lineStart = lineStart;
    s.flagged = flagged;
    s.lineFeeds = carry.lineFeeds;
    s.starts = carry.starts;
    s.inQuotes = carry.inQuotes;
    s.dayCarry = carry.dayCarry;
    s.digits = carry.digits;
    s.quotes = carry.quotes;
    s.zeros = carry.zeros;
    s.dayEnds = carry.dayEnds;
    s.lineDrops = lineDrops;
    s.lineLoose = lineLoose;
}

template <typename Masks, Keys kKeys> inline void scanRunWith(JournalBlockState& s) {
    constexpr bool kSorts = sortsBy(kKeys);
    // Masks that would pay more for the day compares than they save sort line by line, with the
    // masks of a scan of every line.
    constexpr Keys kScanKeys = kSorts && !Masks::kComparesDays ? Keys::NoneWanted : kKeys;
    if (s.size > s.maxLine)
        scanBlocks<Masks, kScanKeys, true, kSorts>(s);
    else
        scanBlocks<Masks, kScanKeys, false, kSorts>(s);
}

template <typename Masks> inline void scanRun(JournalBlockState& s) {
    withKeys(s, [&]<Keys kKeys>() { scanRunWith<Masks, kKeys>(s); });
}

template <typename Masks> inline BlockMasks masksOf(const char* p, const JournalBlockState& s) {
    return withKeys(s, [&]<Keys kKeys>() { return Masks(s).template of<kKeys>(p, s); });
}

// The masks of whole blocks byte by byte, for processors without vector instructions of ours.
struct ScalarMasks {
    static constexpr bool kComparesDays = false; // byte by byte, they cost more than the lines do
    explicit ScalarMasks(const JournalBlockState&) {}
    template <Keys kKeys> inline BlockMasks of(const char* p, const JournalBlockState& s) const {
        return bytewiseMasks<kKeys>(
            64, [p](std::int64_t i) { return p[i]; }, s);
    }
    static u64 prefixXor(u64 x) { return prefixXorByShifts(x); }
};

} // namespace
} // namespace quillo

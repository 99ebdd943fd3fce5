#include "calendar/JournalBlockState.h"

#include "calendar/JournalBlockLoop.h"

#include <emmintrin.h>

#include <algorithm>

namespace quillo {

namespace {

// SSE2, which every x86-64 processor has.
struct Sse2 {
    using Register = __m128i;
    static constexpr int kWidth = 16;
    static Register load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static Register splat(char c) { return _mm_set1_epi8(c); }
    static constexpr bool kLooksUp = false; // a table look-up needs SSSE3
    static Register equal(Register a, Register b) { return _mm_cmpeq_epi8(a, b); }
    static Register bitAnd(Register a, Register b) { return _mm_and_si128(a, b); }
    static Register bitOr(Register a, Register b) { return _mm_or_si128(a, b); }
    static Register add(Register a, Register b) { return _mm_add_epi8(a, b); }
    static Register sub(Register a, Register b) { return _mm_sub_epi8(a, b); }
    // ~a & b
    static Register andNot(Register a, Register b) { return _mm_andnot_si128(a, b); }
    static Register greater(Register a, Register b) { return _mm_cmpgt_epi8(a, b); }
    static Register min(Register a, Register b) { return _mm_min_epu8(a, b); }
    static unsigned bits(Register a) { return unsigned(_mm_movemask_epi8(a)); }
    static u64 prefixXor(u64 x) { return prefixXorByShifts(x); }
};

} // namespace

void JournalBlockState::startRun(const char* data, std::int64_t length) {
    base = data;
    size = length;
    pos = lineStart = 0;
    lineFeeds = u64(1) << 63; // a line starts at the run's first byte
    starts = inQuotes = 0;
    dayCarry = flagged = 0;
    lineCount = 0;
}

void JournalBlockState::wantDays(int first, int count) {
    everyLine = false;
    keyAny = true;
    const long long low = std::max(first, 0);
    const long long high = std::min<long long>(static_cast<long long>(first) + count - 1, 999'999'999);
    if (count <= 0 || high < low) {
        keyAny = false; // digits no day has
        keyDigit[0] = keyDigit[1] = 'x';
        return;
    }
    const auto length = [](long long day) {
        int digits = 1;
        while (day >= 10) {
            day /= 10;
            ++digits;
        }
        return digits;
    };
    const int digits = length(low);
    if (digits != length(high))
        return; // every line may be wanted
    // The places, counted from the day's last digit, where every wanted day has the same digit; a
    // day written with leading zeros has the same digits there.
    int place = 0;
    long long scale = 1;
    while (place < digits && low / scale != high / scale) {
        ++place;
        scale *= 10;
    }
    if (place + 1 < digits) {
        keyDigit[0] = char('0' + low / scale % 10);
        keyDigit[1] = char('0' + low / scale / 10 % 10);
        keyPlace = place;
        keyAny = false;
    }
}

void JournalBlockState::scanSse2(JournalBlockState& state) {
    scanRun<VectorMasks<Sse2>>(state);
}

} // namespace quillo

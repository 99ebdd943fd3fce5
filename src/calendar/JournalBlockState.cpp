#include "calendar/JournalBlockState.h"

#include "calendar/JournalBlockLoop.h"

#include <algorithm>

namespace quillo {

void JournalBlockState::startRun(const char* data, std::int64_t length) {
    base = data;
    size = length;
    pos = lineStart = 0;
    lineFeeds = u64(1) << 63; // a line starts at the run's first byte
    starts = inQuotes = 0;
    dayCarry = flagged = 0;
    digits = quotes = zeros = dayEnds = 0;
    lineDrops = lineLoose = 0;
    lineCount = 0;
}

void JournalBlockState::sortFrom(int day) {
    if (sorts && keepFrom == day)
        return; // called for every line handed out
    sorts = true;
    keepFrom = day;
    // No day is below 0, and every day is below the ten digits past the largest.
    long long cut = std::clamp<long long>(day, 0, kMaxDay + 1LL);
    char reversed[sizeof cutDigits];
    cutLength = 0;
    do {
        reversed[cutLength++] = char('0' + cut % 10);
        cut /= 10;
    } while (cut != 0);
    for (int digit = 0; digit < cutLength; ++digit)
        cutDigits[digit] = reversed[cutLength - 1 - digit];
}

void JournalBlockState::wantDays(int first, int count) {
    everyLine = false;
    keyAny = true;
    const long long low = std::max(first, 0);
    const long long high = std::min<long long>(static_cast<long long>(first) + count - 1, kMaxDay);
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

JournalBlockState::Scan JournalBlockState::scanWith(JournalKernel kernel) {
    switch (kernel) {
#if QUILLO_X86_KERNELS
    case JournalKernel::Sse2:
        return &scanSse2;
    case JournalKernel::Avx2:
        return &scanAvx2;
#endif
    default:
        return &scanScalar;
    }
}

BlockMasks JournalBlockState::masksWith(JournalKernel kernel, const char* p) const {
    switch (kernel) {
#if QUILLO_X86_KERNELS
    case JournalKernel::Sse2:
        return masksSse2(p, *this);
    case JournalKernel::Avx2:
        return masksAvx2(p, *this);
#endif
    default:
        return masksScalar(p, *this);
    }
}

BlockMasks JournalBlockState::edgeMasks(const char* p, std::int64_t n, std::int64_t before) const {
    return scalarMasks(p, n, before, *this);
}

void JournalBlockState::scanScalar(JournalBlockState& state) {
    scanRun<ScalarMasks>(state);
}

BlockMasks JournalBlockState::masksScalar(const char* p, const JournalBlockState& state) {
    return masksOf<ScalarMasks>(p, state);
}

} // namespace quillo

// The SSE2 kernel, which every x86-64 processor runs; elsewhere the file is empty.
#include "calendar/JournalBlockState.h"

#if QUILLO_X86_KERNELS

#include "calendar/JournalBlockLoop.h"

#include <emmintrin.h>

namespace quillo {

namespace {

// SSE2, which every x86-64 processor has.
struct Sse2 {
    using Register = __m128i;
    static constexpr int kWidth = 16;
    static Register load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static Register splat(char c) { return _mm_set1_epi8(c); }
    // Sixteen bytes at a time, a purge's day compares cost more than the line-by-line sort.
    static constexpr bool kComparesDays = false;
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

void JournalBlockState::scanSse2(JournalBlockState& state) {
    scanRun<VectorMasks<Sse2>>(state);
}

BlockMasks JournalBlockState::masksSse2(const char* p, const JournalBlockState& state) {
    return masksOf<VectorMasks<Sse2>>(p, state);
}

} // namespace quillo

#endif

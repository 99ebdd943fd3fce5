// Compiled with AVX2, PCLMUL, BMI and BMI2 enabled: nothing outside this file's own code may be used
// here. On processors other than x86 the file is empty.
#include "calendar/JournalBlockState.h"

#if QUILLO_X86_KERNELS

#include "calendar/JournalBlockLoop.h"

#include <immintrin.h>

namespace quillo {

namespace {

struct Avx2 {
    using Register = __m256i;
    static constexpr int kWidth = 32;
    static Register load(const char* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static Register splat(char c) { return _mm256_set1_epi8(c); }
    static constexpr bool kComparesDays = true; // a purge keeps or drops whole blocks by their masks
    // Byte i of the result: byte (index & 15) of the 16 bytes given, 0 where index has its top bit.
    static constexpr bool kLooksUp = true;
    static Register table(const char* bytes) {
        return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
    }
    static Register lookUp(Register table, Register index) { return _mm256_shuffle_epi8(table, index); }
    static Register equal(Register a, Register b) { return _mm256_cmpeq_epi8(a, b); }
    static Register bitAnd(Register a, Register b) { return _mm256_and_si256(a, b); }
    static Register bitOr(Register a, Register b) { return _mm256_or_si256(a, b); }
    static Register add(Register a, Register b) { return _mm256_add_epi8(a, b); }
    static Register sub(Register a, Register b) { return _mm256_sub_epi8(a, b); }
    // ~a & b
    static Register andNot(Register a, Register b) { return _mm256_andnot_si256(a, b); }
    static Register greater(Register a, Register b) { return _mm256_cmpgt_epi8(a, b); }
    static Register min(Register a, Register b) { return _mm256_min_epu8(a, b); }
    static unsigned bits(Register a) { return unsigned(_mm256_movemask_epi8(a)); }
    // A carry-less multiplication by all ones.
    static u64 prefixXor(u64 x) {
        return u64(_mm_cvtsi128_si64(
            _mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<long long>(x)), _mm_set1_epi8(-1), 0)));
    }
};

} // namespace

void JournalBlockState::scanAvx2(JournalBlockState& state) {
    scanRun<VectorMasks<Avx2>>(state);
}

BlockMasks JournalBlockState::masksAvx2(const char* p, const JournalBlockState& state) {
    return masksOf<VectorMasks<Avx2>>(p, state);
}

} // namespace quillo

#endif

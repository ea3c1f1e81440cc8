// The 512-bit lane registers of the AVX-512 target: 8 doubles or 16 singles, with the operations of
// lane_registers.hpp lane for lane, in AVX-512F instructions only. Only the AVX-512 unit includes this
// (built with -mavx512f -mno-fma). Compares give k-masks; they become the all-ones lanes the steps
// combine with and, andnot and select, and movemask reads the sign bits back, as in SSE2. Every
// compare is a quiet one, and a conversion to words sees only the lanes in the word range (the others
// give the integer-indefinite word, as the SSE2 conversion does, without raising invalid).
#ifndef VXKIT_KERNELS_REAL_LANE_REGISTERS_AVX512_HPP
#define VXKIT_KERNELS_REAL_LANE_REGISTERS_AVX512_HPP

#include "targets/avx512/intrinsics.hpp"  // first: see there

#include <cstdint>

#include "kernels/real/lane_registers.hpp"
#include "targets/tags.hpp"

namespace vx::targets::avx512 {

struct Words {
    typedef __m512i I;
    static I ones() { return _mm512_set1_epi32(-1); }
    static I fromMask(__mmask16 k) { return _mm512_maskz_mov_epi32(k, ones()); }
    static I splatWord(std::int32_t w) { return _mm512_set1_epi32(w); }
    static I addWords(I a, I b) { return _mm512_add_epi32(a, b); }
    static I subWords(I a, I b) { return _mm512_sub_epi32(a, b); }
    static I andWords(I a, I b) { return _mm512_and_si512(a, b); }
    static I orWords(I a, I b) { return _mm512_or_si512(a, b); }
    static I xorWords(I a, I b) { return _mm512_xor_si512(a, b); }
    static I ltWords(I a, I b) { return fromMask(_mm512_cmpgt_epi32_mask(b, a)); }
    static I gtWords(I a, I b) { return fromMask(_mm512_cmpgt_epi32_mask(a, b)); }
    static I eqWords(I a, I b) { return fromMask(_mm512_cmpeq_epi32_mask(a, b)); }
    static I notWords(I a) { return _mm512_xor_si512(a, ones()); }
    template <int N>
    static I shiftRightWords(I a) {
        return _mm512_srai_epi32(a, N);
    }
    template <int N>
    static I shiftLeftWords(I a) {
        return _mm512_slli_epi32(a, N);
    }
    static I selectWords(I m, I a, I b) { return _mm512_ternarylogic_epi32(m, a, b, 0xCA); }  // m ? a : b
    // The truncated words of singles; lanes outside [-2^31, 2^31) (NaN included) give 0x80000000.
    static I truncSingles(__m512 v) {
        const __mmask16 inRange = _mm512_cmp_ps_mask(v, _mm512_set1_ps(-0x1p31f), _CMP_GE_OQ) &
                                  _mm512_cmp_ps_mask(v, _mm512_set1_ps(0x1p31f), _CMP_LT_OQ);
        return _mm512_mask_cvttps_epi32(_mm512_set1_epi32(INT32_MIN), inRange, v);
    }
    static I powerOfTwoWords(I e) {
        return truncSingles(_mm512_castsi512_ps(_mm512_slli_epi32(_mm512_add_epi32(e, _mm512_set1_epi32(127)), 23)));
    }
    static void storeWords(std::int32_t* p, I w) { _mm512_storeu_si512(p, w); }
    static I loadWords(const std::int32_t* p) { return _mm512_loadu_si512(p); }
};

// The bit operations of a 512-bit value register V: AVX-512F has them on integer lanes only.
#define VXKIT_AVX512_VALUE_BITS(V, fromBits, toBits)                                                        \
    static V bitAnd(V a, V b) { return fromBits(_mm512_and_si512(toBits(a), toBits(b))); }                  \
    static V bitOr(V a, V b) { return fromBits(_mm512_or_si512(toBits(a), toBits(b))); }                    \
    static V bitXor(V a, V b) { return fromBits(_mm512_xor_si512(toBits(a), toBits(b))); }                  \
    static V andNot(V a, V b) { return fromBits(_mm512_andnot_si512(toBits(a), toBits(b))); }  /* ~a & b */ \
    static V select(V m, V a, V b) { return fromBits(_mm512_ternarylogic_epi64(toBits(m), toBits(a), toBits(b), 0xCA)); }

}  // namespace vx::targets::avx512

namespace sk_scalar::detail {

template <>
struct Lanes<double, vx::targets::avx512::Avx512> : vx::targets::avx512::Words {
    typedef double T;
    typedef __m512d V;
    typedef __m512i I;
    static constexpr unsigned long W = 8;
    static constexpr int kHighFracBits = 20;

    static V load(const double* p) { return _mm512_loadu_pd(p); }
    static void store(double* p, V v) { _mm512_storeu_pd(p, v); }
    static V set(double x) { return _mm512_set1_pd(x); }
    static V add(V a, V b) { return _mm512_add_pd(a, b); }
    static V sub(V a, V b) { return _mm512_sub_pd(a, b); }
    static V mul(V a, V b) { return _mm512_mul_pd(a, b); }
    static V div(V a, V b) { return _mm512_div_pd(a, b); }
    static V sqrt(V a) { return _mm512_sqrt_pd(a); }
    VXKIT_AVX512_VALUE_BITS(V, _mm512_castsi512_pd, _mm512_castpd_si512)
    static V fromMask(__mmask8 k) { return _mm512_castsi512_pd(_mm512_maskz_mov_epi64(k, _mm512_set1_epi32(-1))); }
    static V lt(V a, V b) { return fromMask(_mm512_cmp_pd_mask(a, b, _CMP_LT_OQ)); }
    static V le(V a, V b) { return fromMask(_mm512_cmp_pd_mask(a, b, _CMP_LE_OQ)); }
    static V eq(V a, V b) { return fromMask(_mm512_cmp_pd_mask(a, b, _CMP_EQ_OQ)); }
    static V unord(V a, V b) { return fromMask(_mm512_cmp_pd_mask(a, b, _CMP_UNORD_Q)); }
    static int movemask(V m) {
        return _mm512_test_epi64_mask(_mm512_castpd_si512(m), _mm512_set1_epi64(INT64_MIN));
    }

    // Within each 128-bit quarter, as the SSE2 shuffles of 32-bit words.
    static I highWord(V v) {
        const __m512 s = _mm512_castpd_ps(v);
        return _mm512_castps_si512(_mm512_shuffle_ps(s, s, _MM_SHUFFLE(3, 3, 1, 1)));
    }
    static I lowWord(V v) {
        const __m512 s = _mm512_castpd_ps(v);
        return _mm512_castps_si512(_mm512_shuffle_ps(s, s, _MM_SHUFFLE(2, 2, 0, 0)));
    }
    static I highHalves() { return _mm512_set1_epi64(static_cast<long long>(0xFFFFFFFF00000000ull)); }
    static V withHighWord(V v, I w) {
        return _mm512_castsi512_pd(_mm512_ternarylogic_epi64(highHalves(), w, _mm512_castpd_si512(v), 0xCA));
    }
    static V fromHighWord(I w) { return _mm512_castsi512_pd(_mm512_and_si512(highHalves(), w)); }
    static V clearLow(V v) { return _mm512_castsi512_pd(_mm512_and_si512(highHalves(), _mm512_castpd_si512(v))); }
    // The truncated value of each lane, as the word of both halves; lanes outside (-2^31 - 1, 2^31)
    // give 0x80000000.
    static I truncToWord(V v) {
        const __mmask8 inRange = _mm512_cmp_pd_mask(v, _mm512_set1_pd(-2147483649.0), _CMP_GT_OQ) &
                                 _mm512_cmp_pd_mask(v, _mm512_set1_pd(0x1p31), _CMP_LT_OQ);
        const __m256i t = _mm512_mask_cvttpd_epi32(_mm256_set1_epi32(INT32_MIN), inRange, v);
        const __m512i pairs = _mm512_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7);
        return _mm512_permutexvar_epi32(pairs, _mm512_castsi256_si512(t));
    }
    static V toValue(I w) { return _mm512_cvtepi32_pd(_mm512_cvtepi64_epi32(w)); }  // the low word of each lane
    static V addExponent(V y, I k) {
        return _mm512_castsi512_pd(
            _mm512_add_epi32(_mm512_castpd_si512(y), _mm512_and_si512(highHalves(), _mm512_slli_epi32(k, 20))));
    }
    static V wordMask(I m) { return _mm512_castsi512_pd(m); }
    static I maskBits(V m) { return _mm512_castpd_si512(m); }
};

template <>
struct Lanes<float, vx::targets::avx512::Avx512> : vx::targets::avx512::Words {
    typedef float T;
    typedef __m512 V;
    typedef __m512i I;
    static constexpr unsigned long W = 16;
    static constexpr int kHighFracBits = 23;

    static V load(const float* p) { return _mm512_loadu_ps(p); }
    static void store(float* p, V v) { _mm512_storeu_ps(p, v); }
    static V set(float x) { return _mm512_set1_ps(x); }
    static V add(V a, V b) { return _mm512_add_ps(a, b); }
    static V sub(V a, V b) { return _mm512_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm512_mul_ps(a, b); }
    static V div(V a, V b) { return _mm512_div_ps(a, b); }
    static V sqrt(V a) { return _mm512_sqrt_ps(a); }
    VXKIT_AVX512_VALUE_BITS(V, _mm512_castsi512_ps, _mm512_castps_si512)
    static V fromMask(__mmask16 k) { return _mm512_castsi512_ps(Words::fromMask(k)); }
    static V lt(V a, V b) { return fromMask(_mm512_cmp_ps_mask(a, b, _CMP_LT_OQ)); }
    static V le(V a, V b) { return fromMask(_mm512_cmp_ps_mask(a, b, _CMP_LE_OQ)); }
    static V eq(V a, V b) { return fromMask(_mm512_cmp_ps_mask(a, b, _CMP_EQ_OQ)); }
    static V unord(V a, V b) { return fromMask(_mm512_cmp_ps_mask(a, b, _CMP_UNORD_Q)); }
    static int movemask(V m) { return _mm512_test_epi32_mask(_mm512_castps_si512(m), _mm512_set1_epi32(INT32_MIN)); }

    static I highWord(V v) { return _mm512_castps_si512(v); }
    static V withHighWord(V, I w) { return _mm512_castsi512_ps(w); }
    static V fromHighWord(I w) { return _mm512_castsi512_ps(w); }
    static I truncToWord(V v) { return truncSingles(v); }
    static V toValue(I w) { return _mm512_cvtepi32_ps(w); }
    static V addExponent(V y, I k) {
        return _mm512_castsi512_ps(_mm512_add_epi32(_mm512_castps_si512(y), _mm512_slli_epi32(k, 23)));
    }
    static V wordMask(I m) { return _mm512_castsi512_ps(m); }
    static I maskBits(V m) { return _mm512_castps_si512(m); }
};

}  // namespace sk_scalar::detail

#undef VXKIT_AVX512_VALUE_BITS

#endif

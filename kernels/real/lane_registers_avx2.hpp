// The 256-bit lane registers of the AVX2 target: 4 doubles or 8 singles, with the operations of
// lane_registers.hpp lane for lane. Only the AVX2 unit includes this (built with -mavx2 -mno-fma);
// a double's word is its high (or low) 32 bits copied into both halves of the lane, as in SSE2, so
// the word operations are 8-word operations for both element types.
#ifndef VXKIT_KERNELS_REAL_LANE_REGISTERS_AVX2_HPP
#define VXKIT_KERNELS_REAL_LANE_REGISTERS_AVX2_HPP

#include <immintrin.h>

#include <cstdint>

#include "kernels/real/lane_registers.hpp"

namespace vx::targets::avx2 {

// Supplies the 256-bit primitives that Pack and WordPack call through L, so kernel steps written
// once run on twice the lanes of an SSE2 register. Both Lanes specializations inherit the integer
// operations from Words. Values become words through highWord or truncToWord, word compares return
// as lane masks through wordMask, and toValue, fromHighWord, withHighWord and addExponent lead
// back to values. For doubles both halves of a lane must carry the same word, otherwise a compare
// would set only half of the lane's mask.
struct Words {
    typedef __m256i I;
    static I splatWord(std::int32_t w) { return _mm256_set1_epi32(w); }
    static I addWords(I a, I b) { return _mm256_add_epi32(a, b); }
    static I subWords(I a, I b) { return _mm256_sub_epi32(a, b); }
    static I andWords(I a, I b) { return _mm256_and_si256(a, b); }
    static I orWords(I a, I b) { return _mm256_or_si256(a, b); }
    static I xorWords(I a, I b) { return _mm256_xor_si256(a, b); }
    // AVX2 has only a signed greater-than for words, so a < b is computed as b > a.
    static I ltWords(I a, I b) { return _mm256_cmpgt_epi32(b, a); }
    static I gtWords(I a, I b) { return _mm256_cmpgt_epi32(a, b); }
    static I eqWords(I a, I b) { return _mm256_cmpeq_epi32(a, b); }
    static I notWords(I a) { return _mm256_xor_si256(a, _mm256_set1_epi32(-1)); }
    template <int N>
    static I shiftRightWords(I a) {
        return _mm256_srai_epi32(a, N);
    }
    template <int N>
    static I shiftLeftWords(I a) {
        return _mm256_slli_epi32(a, N);
    }
    // A bitwise blend: m must be all ones or all zeros in each word, or bits of a and b mix.
    static I selectWords(I m, I a, I b) { return _mm256_or_si256(_mm256_and_si256(m, a), _mm256_andnot_si256(m, b)); }
    static I powerOfTwoWords(I e) {
        // Builds the single 2^e from its biased exponent and converts it back: e = 3 gives 130 <<
        // 23, the pattern of 8.0f, hence 8. At e = 31 the result no longer fits a signed word.
        return _mm256_cvttps_epi32(
            _mm256_castsi256_ps(_mm256_slli_epi32(_mm256_add_epi32(e, _mm256_set1_epi32(127)), 23)));
    }
    static void storeWords(std::int32_t* p, I w) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), w); }
    static I loadWords(const std::int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
};

}  // namespace vx::targets::avx2

namespace sk_scalar::detail {

template <>
struct Lanes<double, vx::targets::avx2::Avx2> : vx::targets::avx2::Words {
    typedef double T;
    typedef __m256d V;
    typedef __m256i I;
    // Equals kLaneBlockWidth<double> (32 / 8), so a block is a whole number of these registers.
    static constexpr unsigned long W = 4;
    static constexpr int kHighFracBits = 20;

    static V load(const double* p) { return _mm256_loadu_pd(p); }
    static void store(double* p, V v) { _mm256_storeu_pd(p, v); }
    static V set(double x) { return _mm256_set1_pd(x); }
    static V add(V a, V b) { return _mm256_add_pd(a, b); }
    static V sub(V a, V b) { return _mm256_sub_pd(a, b); }
    static V mul(V a, V b) { return _mm256_mul_pd(a, b); }
    static V div(V a, V b) { return _mm256_div_pd(a, b); }
    static V sqrt(V a) { return _mm256_sqrt_pd(a); }
    // The predicates of SSE2's cmpltpd, cmplepd, cmpeqpd and cmpunordpd.
    static V lt(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }
    static V le(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_LE_OQ); }
    static V eq(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_EQ_OQ); }
    static V unord(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_UNORD_Q); }
    static V bitAnd(V a, V b) { return _mm256_and_pd(a, b); }
    static V bitOr(V a, V b) { return _mm256_or_pd(a, b); }
    static V bitXor(V a, V b) { return _mm256_xor_pd(a, b); }
    static V andNot(V a, V b) { return _mm256_andnot_pd(a, b); }  // ~a & b
    static V select(V m, V a, V b) { return _mm256_or_pd(_mm256_and_pd(m, a), _mm256_andnot_pd(m, b)); }
    // Bit j is the sign bit of lane j; redoLanes walks these bits to find the lanes to recompute.
    static int movemask(V m) { return _mm256_movemask_pd(m); }

    // The shuffle works inside each 128-bit half, which suffices because both words of a double
    // lie in the same half. A lane of 1.0 gives 0x3FF00000 twice.
    static I highWord(V v) { return _mm256_shuffle_epi32(_mm256_castpd_si256(v), _MM_SHUFFLE(3, 3, 1, 1)); }
    static I lowWord(V v) { return _mm256_shuffle_epi32(_mm256_castpd_si256(v), _MM_SHUFFLE(2, 2, 0, 0)); }
    // Arguments run from the highest word down, so the -1 entries land on the upper 32 bits of
    // each double.
    static I highHalves() { return _mm256_set_epi32(-1, 0, -1, 0, -1, 0, -1, 0); }
    static V withHighWord(V v, I w) {
        const I m = highHalves();
        return _mm256_castsi256_pd(
            _mm256_or_si256(_mm256_andnot_si256(m, _mm256_castpd_si256(v)), _mm256_and_si256(m, w)));
    }
    static V fromHighWord(I w) { return _mm256_castsi256_pd(_mm256_and_si256(highHalves(), w)); }
    // Leaves at most 21 significant bits in a normal value, so the product of two such values is
    // exact unless it leaves the exponent range.
    static V clearLow(V v) { return _mm256_castsi256_pd(_mm256_and_si256(highHalves(), _mm256_castpd_si256(v))); }
    // The truncated value of each lane, as the word of both halves.
    static I truncToWord(V v) {
        // The conversion packs four words into 128 bits; widening moves each to its own lane, and
        // the shuffle then overwrites the sign extension with a copy. For -2.7 the halves go from
        // (-2, -1) to (-2, -2), low half first.
        const I wide = _mm256_cvtepi32_epi64(_mm256_cvttpd_epi32(v));
        return _mm256_shuffle_epi32(wide, _MM_SHUFFLE(2, 2, 0, 0));
    }
    static V toValue(I w) {
        // Gathers the even words, one per lane, into the lower 128 bits. This needs a permute that
        // crosses the 128-bit halves; the last four indices are filler that the cast drops.
        const I low = _mm256_permutevar8x32_epi32(w, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6));
        return _mm256_cvtepi32_pd(_mm256_castsi256_si128(low));
    }
    static V addExponent(V y, I k) {
        // The mask keeps the shifted k out of the low fraction word. With y = 1.0 and k = 3,
        // 0x3FF00000 + 0x00300000 = 0x40200000, which is 8.0; a negative k lowers the exponent the
        // same way.
        return _mm256_castsi256_pd(
            _mm256_add_epi32(_mm256_castpd_si256(y), _mm256_and_si256(highHalves(), _mm256_slli_epi32(k, 20))));
    }
    static V wordMask(I m) { return _mm256_castsi256_pd(m); }
    static I maskBits(V m) { return _mm256_castpd_si256(m); }
};

// A single fills its word exactly, so the conversions between values and words here are plain
// casts with no shuffles or half masks.
template <>
struct Lanes<float, vx::targets::avx2::Avx2> : vx::targets::avx2::Words {
    typedef float T;
    typedef __m256 V;
    typedef __m256i I;
    static constexpr unsigned long W = 8;
    static constexpr int kHighFracBits = 23;

    static V load(const float* p) { return _mm256_loadu_ps(p); }
    static void store(float* p, V v) { _mm256_storeu_ps(p, v); }
    static V set(float x) { return _mm256_set1_ps(x); }
    static V add(V a, V b) { return _mm256_add_ps(a, b); }
    static V sub(V a, V b) { return _mm256_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm256_mul_ps(a, b); }
    static V div(V a, V b) { return _mm256_div_ps(a, b); }
    static V sqrt(V a) { return _mm256_sqrt_ps(a); }
    // Ordered, quiet predicates: a NaN operand gives an all-zero mask, and a quiet NaN raises no
    // invalid flag.
    static V lt(V a, V b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
    static V le(V a, V b) { return _mm256_cmp_ps(a, b, _CMP_LE_OQ); }
    static V eq(V a, V b) { return _mm256_cmp_ps(a, b, _CMP_EQ_OQ); }
    static V unord(V a, V b) { return _mm256_cmp_ps(a, b, _CMP_UNORD_Q); }
    static V bitAnd(V a, V b) { return _mm256_and_ps(a, b); }
    static V bitOr(V a, V b) { return _mm256_or_ps(a, b); }
    static V bitXor(V a, V b) { return _mm256_xor_ps(a, b); }
    static V andNot(V a, V b) { return _mm256_andnot_ps(a, b); }
    static V select(V m, V a, V b) { return _mm256_or_ps(_mm256_and_ps(m, a), _mm256_andnot_ps(m, b)); }
    static int movemask(V m) { return _mm256_movemask_ps(m); }

    static I highWord(V v) { return _mm256_castps_si256(v); }
    // The word is the entire pattern, so nothing of the old value remains to be kept.
    static V withHighWord(V, I w) { return _mm256_castsi256_ps(w); }
    static V fromHighWord(I w) { return _mm256_castsi256_ps(w); }
    static I truncToWord(V v) { return _mm256_cvttps_epi32(v); }
    // Exact only while the word fits 24 significant bits: 16777217 rounds to 16777216 in the
    // default rounding mode.
    static V toValue(I w) { return _mm256_cvtepi32_ps(w); }
    static V addExponent(V y, I k) {
        return _mm256_castsi256_ps(_mm256_add_epi32(_mm256_castps_si256(y), _mm256_slli_epi32(k, 23)));
    }
    static V wordMask(I m) { return _mm256_castsi256_ps(m); }
    static I maskBits(V m) { return _mm256_castps_si256(m); }
};

}  // namespace sk_scalar::detail

#endif

// The word the real kernels test and rebuild, by precision: hx is the upper word of a double and the
// whole pattern of a float. Per-kernel traits classes derive from WordView<T> and add their own
// thresholds and coefficients, so a kernel written once reads and cuts its arguments the same way in
// both precisions.
#ifndef VXKIT_KERNELS_REAL_WORD_VIEW_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_WORD_VIEW_INTERNAL_HPP

#include <cstdint>

#include "kernels/real/bits.hpp"

namespace sk_scalar::detail {

template <class T>
struct WordView;

template <>
struct WordView<double> {
    using T = double;
    static std::int32_t word(double x) { return bits::highWord(x); }
    // x with its upper word replaced, the lower word kept.
    static double withWord(double x, std::int32_t w) { return bits::withHighWord(x, w); }
    // The value whose upper word is w, the lower word zero.
    static double ofWord(std::int32_t w) { return bits::fromWords(w, 0); }
    // A head whose product with another head is exact: the lower word cleared.
    static double head(double x) { return bits::withLowWord(x, 0); }
    static double headOfWord(std::int32_t w) { return bits::fromWords(w, 0); }
    static bool isZero(double x) { return (bits::toBits(x) & 0x7FFFFFFFFFFFFFFFull) == 0; }
    static bool isNaN(double x) { return (bits::toBits(x) & 0x7FFFFFFFFFFFFFFFull) > 0x7FF0000000000000ull; }
    static int exponentOf(double x) { return (word(x) >> kExpShift) & 0x7FF; }  // biased
    static constexpr int kExpShift = 20;
    static constexpr int kBias = 0x3FF;
    static constexpr std::int32_t kFracMask = 0x000FFFFF;  // the fraction bits of the word
    static constexpr std::int32_t kExpUnit = 0x00100000;   // one in the exponent field
    static constexpr std::int32_t kMinNormalHighWord = 0x00100000;
    static constexpr std::int32_t kHalfHighWord = 0x3FE00000;
    static constexpr std::int32_t kOneHighWord = 0x3FF00000;
    static constexpr std::int32_t kInfHighWord = 0x7FF00000;
};

template <>
struct WordView<float> {
    using T = float;
    static std::int32_t word(float x) { return bits::wordOf(x); }
    static float withWord(float, std::int32_t w) { return bits::fromWord(w); }
    static float ofWord(std::int32_t w) { return bits::fromWord(w); }
    // A head whose product with another head is exact: the upper 12 bits of the significand.
    static float head(float x) { return headOfWord(bits::wordOf(x)); }
    static float headOfWord(std::int32_t w) { return bits::fromWord(w & static_cast<std::int32_t>(0xFFFFF000)); }
    static bool isZero(float x) { return (bits::wordOf(x) & 0x7FFFFFFF) == 0; }
    static bool isNaN(float x) { return (bits::wordOf(x) & 0x7FFFFFFF) > 0x7F800000; }
    static int exponentOf(float x) { return (word(x) >> kExpShift) & 0xFF; }
    static constexpr int kExpShift = 23;
    static constexpr int kBias = 0x7F;
    static constexpr std::int32_t kFracMask = 0x007FFFFF;
    static constexpr std::int32_t kExpUnit = 0x00800000;
    static constexpr std::int32_t kMinNormalHighWord = 0x00800000;
    static constexpr std::int32_t kHalfHighWord = 0x3F000000;
    static constexpr std::int32_t kOneHighWord = 0x3F800000;
    static constexpr std::int32_t kInfHighWord = 0x7F800000;
};

}  // namespace sk_scalar::detail

#endif

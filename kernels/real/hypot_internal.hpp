// The limits of the hypotenuse kernels (hypot.cpp) by precision, shared with their lane form.
#ifndef VXKIT_KERNELS_REAL_HYPOT_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_HYPOT_INTERNAL_HPP

#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/word_view_internal.hpp"

namespace sk_scalar::detail {

// The precisions differ in the word they rescale (WordView) and in the limits below; a head is
// WordView's: the lower word cleared (double), 12 significand bits kept (single).
struct DoubleHypot : WordView<double> {
    static constexpr std::int32_t kFarApart = 0x3C00000;   // ratio above 2^60
    static constexpr std::int32_t kLarge = 0x5F300000;     // 2^500
    static constexpr std::int32_t kSmall = 0x20B00000;     // 2^-500
    static constexpr std::int32_t kScaleWords = 0x25800000;  // 600 in the exponent field
    static constexpr int kScaleExp = 600;
    static constexpr double kSubnormalScale = bits::fromBits(0x7FD0000000000000);  // 2^1022
    static constexpr int kSubnormalExp = 1022;
};

struct SingleHypot : WordView<float> {
    static constexpr std::int32_t kFarApart = 0xF000000;  // ratio above 2^30
    static constexpr std::int32_t kLarge = 0x5D800000;    // 2^60
    static constexpr std::int32_t kSmall = 0x21800000;    // 2^-60
    static constexpr std::int32_t kScaleWords = 0x2D000000;  // 90 in the exponent field
    static constexpr int kScaleExp = 90;
    static constexpr float kSubnormalScale = bits::fromBits32(0x7E800000);  // 2^126
    static constexpr int kSubnormalExp = 126;
};

template <class T>
struct HypotOf;
template <>
struct HypotOf<double> {
    typedef DoubleHypot type;
};
template <>
struct HypotOf<float> {
    typedef SingleHypot type;
};

}  // namespace sk_scalar::detail

#endif

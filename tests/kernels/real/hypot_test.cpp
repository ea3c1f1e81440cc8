// Hypotenuse kernels: golden vectors for the double, the library's own screening rules, and the
// single against the double rounded to single.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "support/bits.hpp"
#include "support/kernel_checks.hpp"
#include "support/random.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace {

using namespace sk_scalar::detail;
using namespace vxtest;

// Checks the hypotenuse kernels by comparing result bits. The double kernel is tied to golden
// vectors, and the count of more than 2000 keeps a missing or shortened vector file from passing
// unnoticed. Tables then fix the zero, NaN, infinity and scaling rules, and the double kernel
// finally acts as the reference for the single one over random pairs.
TEST(HypotDouble, MatchesGoldenVectors) {
    EXPECT_GT(vxtest::checkGoldenBits("golden_hypot_fmod.txt", {{"hypot", skFdlibm_hypot}}).total, 2000);
}

TEST(HypotDouble, ZeroAndNaNScreening) {
    // Rows give x, y, the expected bits and the reason. The result is a magnitude, so a sign bit
    // on an operand must not survive, even on a NaN.
    const vxtest::BinaryCase<std::uint64_t> cases[] = {
        {0xFFF8000000000123ull, 0, 0x7FF8000000000123ull, "y = 0 gives |x|: a NaN loses its sign bit"},
        {0xFFF0000000000000ull, 0x8000000000000000ull, 0x7FF0000000000000ull, "y = -0 gives |x|: -Inf becomes +Inf"},
        {0x7FF0000000000000ull, 0x7FF8000000000001ull, 0x7FF8000000000001ull, "Inf with NaN gives the NaN"},
        {0x7FF8000000000001ull, 0xFFF0000000000000ull, 0x7FF8000000000001ull, "NaN with -Inf gives the NaN"},
        {0, 0xFFF8000000000002ull, 0x7FF8000000000002ull, "x = 0 with a NaN y: the NaN's magnitude"},
        {0x4008000000000000ull, 0x4010000000000000ull, 0x4014000000000000ull, "hypot(3, 4) = 5"},
        {0xC008000000000000ull, 0x8000000000000000ull, 0x4008000000000000ull, "hypot(-3, -0) = 3"},
    };
    vxtest::checkBinaryCases("hypot", skFdlibm_hypot, cases);
    // The square of 1e300 would be 1e600, far above the double limit near 1.8e308, so a finite
    // answer requires scaling before squaring. Dividing by 1e300 makes the tolerance relative.
    const double big = skFdlibm_hypot(1e300, 1e300);
    EXPECT_NEAR(big / 1e300, std::sqrt(2.0), 1e-15) << hex(big);
}

TEST(HypotSingle, ScreeningAndScaling) {
    // The rows include both ends of the float range. For 2^32 and 1 the sum 2^32 + 1 rounds back
    // to 2^32, because neighbouring floats there are 512 apart.
    const vxtest::BinaryCase<std::uint32_t> cases[] = {
        {0x40400000, 0x40800000, 0x40A00000, "hypot(3, 4) = 5"},
        {0xC0400000, 0x80000000, 0x40400000, "a zero operand gives the other's magnitude"},
        {0x80000000, 0xC0800000, 0x40800000, "a zero x gives |y|"},
        {0x00000000, 0x80000000, 0x00000000, "two zeros give +0"},
        {0x7F800000, 0x7FC00001, 0x7FC00001, "Inf with NaN gives the NaN"},
        {0xFFC00001, 0xFF800000, 0x7FC00001, "NaN with -Inf gives the NaN's magnitude"},
        {0xFF800000, 0x3F800000, 0x7F800000, "an infinite operand gives +Inf"},
        {0x7F7FFFFF, 0x7F7FFFFF, 0x7F800000, "the sum of squares of two maxima overflows after rescaling"},
        {0x4F800000, 0x3F800000, 0x4F800000, "a ratio of 2^32 returns the sum"},
        {0x00000001, 0x00000001, 0x00000001, "two smallest subnormals: sqrt(2)*2^-149 rounds to 2^-149"},
        {0x00000003, 0x00000004, 0x00000005, "3 and 4 in subnormal units give 5"},
    };
    vxtest::checkBinaryCases("hypot", skSingleLibm_hypot, cases);
}

// Against the double kernel rounded to single, over every magnitude (ratios up to 2^40 so both
// evaluation formulas, each rescaling and the ratio cut-off are reached). Observed maximum: 1 ulp.
// The result does not depend on the order or the signs of the operands.
TEST(HypotSingle, CloseToDoubleAndSymmetric) {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(31);
    for (int i = 0; i < 200000; ++i) {
        const float x = rng.anyFloat();
        // The remainder 0 to 80 becomes a signed int before 40 is subtracted, giving shifts from
        // -40 to 40.
        const int shift = static_cast<int>(rng.bits32() % 81) - 40;
        // Three of four pairs derive y from x, since independent floats mostly differ so much that
        // the smaller one has no effect. The scale is positive, so such a y has the sign of x.
        const float y = i % 4 == 0 ? rng.anyFloat() : std::ldexp(x, shift) * static_cast<float>(rng.uniform(0.5, 2));
        if (std::isnan(x) || std::isnan(y)) continue;
        const float got = skSingleLibm_hypot(x, y);
        // One call swaps the operands and flips a sign, testing both symmetries at once, and
        // supplies the mixed signs that derived pairs lack.
        ASSERT_TRUE(vxtest::sameBits(skSingleLibm_hypot(-y, x), got)) << hex(x) << ", " << hex(y);
        const float ref = static_cast<float>(skFdlibm_hypot(x, y));
        // The largest float and infinity are adjacent patterns and would pass the 1 ulp limit, so
        // overflow has to agree exactly.
        if (std::isinf(ref) || std::isinf(got)) {
            ASSERT_TRUE(vxtest::sameBits(got, ref)) << hex(x) << ", " << hex(y);
            continue;
        }
        // Both results are non-negative, so their patterns are already in order; widening to 64
        // bits keeps the difference from wrapping.
        const std::int64_t d = std::abs(static_cast<std::int64_t>(bitsOf(got)) - static_cast<std::int64_t>(bitsOf(ref)));
        ASSERT_LE(d, 1) << "hypot(" << hex(x) << ", " << hex(y) << ") = " << hex(got) << ", double gives " << hex(ref);
    }
}

}  // namespace

/*
 * Checks the double and single pow kernels in two ways: bit for bit where the result is fixed, and
 * within an error bound where it is not. The double kernel is compared with golden vectors first,
 * because its result rounded to single then serves as the reference for the single kernel.
 * Hand-written tables pin down special operands and the order in which the kernels test for them.
 * The random tests draw from a generator with a fixed salt, so adding or removing a draw changes
 * the operands that come after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "support/bits.hpp"
#include "support/golden.hpp"
#include "support/kernel_checks.hpp"
#include "support/random.hpp"
#include "vxkit/kernels/pow.hpp"

using sk_scalar::detail::skFdlibm_pow;
using sk_scalar::detail::skSingleLibm_pow;
using vxtest::dbl;
using vxtest::flt;
using vxtest::kDefaultNaN;
using vxtest::kDefaultNaNf;

namespace {

// Distance in ulps between two floats of any sign (+0 and -0 coincide; Inf is one past the largest).
std::int64_t ulpDistance(float a, float b) {
    // Float bits are sign and magnitude, so negative values are mirrored to make integer order
    // follow numeric order. 0x00000001 maps to 1 and 0x80000001 to -1, which puts the two least
    // subnormals 2 ulps apart, with both zeros at 0 between them.
    auto ordered = [](float v) {
        const std::uint32_t u = vxtest::bitsOf(v);
        return (u & 0x80000000u) ? -static_cast<std::int64_t>(u & 0x7FFFFFFFu) : static_cast<std::int64_t>(u);
    };
    // The difference needs 64 bits: -Inf to +Inf spans 2 * 0x7F800000, which does not fit a signed
    // 32-bit integer.
    return std::llabs(ordered(a) - ordered(b));
}

// The double kernel, rounded once to single: the reference for the single kernel.
float reference(float x, float y) {
    // Widening both operands is exact, so the only errors here are those of the double kernel and
    // the final rounding to single.
    return static_cast<float>(skFdlibm_pow(static_cast<double>(x), static_cast<double>(y)));
}

}  // namespace

// The reference's own NaN policy differs where a NaN operand meets y = 0 (1 there, the default NaN
// here) and where the NaN or an invalid pair leaves x + y; those classes are checked in the tables.
TEST(PowDouble, MatchesGoldenVectorsBitForBit) {
    const auto cases = vxtest::loadGolden("golden_pow.txt");
    // Without a minimum count, an empty or truncated vector file would let the loop below pass
    // after comparing little or nothing.
    ASSERT_GT(cases.size(), 10000u);
    int compared = 0, failures = 0;
    for (const auto& c : cases) {
        ASSERT_EQ(c.function, "pow");
        const double x = dbl(c.args[0]), y = dbl(c.args[1]);
        // For these three exponents the kernel returns x*x, x or 1/x before its NaN test, so a NaN
        // x can still be compared with the vectors. A NaN y makes all three comparisons false, and
        // such a case is skipped.
        const bool keepsNaNOperand = y == 2.0 || y == 1.0 || y == -1.0;
        if ((std::isnan(x) || std::isnan(y)) && !keepsNaNOperand) continue;
        ++compared;
        const double got = skFdlibm_pow(x, y);
        // The short circuit counts a failure only on a mismatch, and counting goes on after the
        // 20th, so the total reported at the end is complete although only 20 lines are printed.
        if (!vxtest::sameBits(got, dbl(c.result)) && ++failures <= 20) {
            ADD_FAILURE() << "line " << c.line << ": pow(" << vxtest::hex(x) << ", " << vxtest::hex(y)
                          << ") = " << vxtest::hex(got) << ", expected " << vxtest::hex(dbl(c.result));
        }
    }
    EXPECT_EQ(failures, 0) << "of " << compared << " compared";
}

TEST(PowDouble, ScreeningOrderAndDefaultNaN) {
    // The payload 0x123 makes a NaN that was passed through distinguishable from the default NaN.
    // The signaling pattern has its quiet bit clear, so a row can also tell a returned x from one
    // that went through arithmetic and became 0x7FF8000000000001.
    const std::uint64_t qnan = 0x7FF8000000000123ull, snan = 0x7FF0000000000001ull;
    const std::uint64_t one = 0x3FF0000000000000ull, inf = 0x7FF0000000000000ull;
    // Each row holds x, y, the expected bits and the reason. Many rows satisfy two screening rules
    // at once, and the expected value shows which one must win; reordering the tests in the kernel
    // breaks these rows first.
    const vxtest::BinaryCase<std::uint64_t> cases[] = {
        {qnan, 0x0000000000000000ull, kDefaultNaN, "y = 0 gives 1 only for a non-NaN x"},
        {snan, 0x8000000000000000ull, kDefaultNaN, "y = -0 with a NaN x: the NaN test follows"},
        {inf, 0x0000000000000000ull, one, "Inf^0 = 1"},
        {qnan, 0x4000000000000000ull, qnan, "y = 2 squares x before the NaN test"},
        {snan, 0x4000000000000000ull, 0x7FF8000000000001ull, "y = 2: x*x quiets a signaling NaN"},
        {snan, 0x3FF0000000000000ull, snan, "y = 1 returns x itself, even a signaling NaN"},
        {qnan, 0xBFF0000000000000ull, qnan, "y = -1 is 1/x before the NaN test"},
        {one, qnan, kDefaultNaN, "1^NaN is the default NaN"},
        {0xBFF0000000000000ull, 0xFFF8000000000000ull, kDefaultNaN, "(-1)^NaN"},
        {qnan, 0x7FF8000000000456ull, kDefaultNaN, "NaN^NaN: no payload survives"},
        {qnan, 0x3FE0000000000000ull, kDefaultNaN, "NaN^0.5: the NaN test precedes the square root"},
        {one, inf, kDefaultNaN, "1^+Inf"},
        {0xBFF0000000000000ull, 0xFFF0000000000000ull, kDefaultNaN, "(-1)^-Inf: infinite y before x = -1"},
        {0xBFF0000000000000ull, 0x4340000000000000ull, one, "(-1)^2^53: even"},
        {0xBFF0000000000000ull, 0x433FFFFFFFFFFFFFull, 0xBFF0000000000000ull, "(-1)^(2^53 - 1): odd"},
        {0xBFF0000000000000ull, 0x3FE0000000000000ull, kDefaultNaN, "(-1)^0.5: x = -1 with y not an integer"},
        {0xC020000000000000ull, 0x3FD5555555555555ull, kDefaultNaN, "(-8)^(1/3)"},
        {0xC000000000000000ull, 0x3FE0000000000000ull, kDefaultNaN, "(-2)^0.5: the square root needs x >= +0"},
        {0x8000000000000000ull, 0x3FE0000000000000ull, 0x0000000000000000ull, "(-0)^0.5 = +0 (zero rule)"},
        {0xFFF0000000000000ull, 0x3FE0000000000000ull, inf, "(-Inf)^0.5 = +Inf by the infinity rule"},
        {0x8000000000000000ull, 0xBFF0000000000000ull, 0xFFF0000000000000ull, "(-0)^-1 = 1/(-0)"},
        {0x8000000000000000ull, 0xC008000000000000ull, 0xFFF0000000000000ull, "(-0)^-3: odd keeps the sign"},
        {0x8000000000000000ull, 0xC000000000000000ull, inf, "(-0)^-2"},
        {0xBFE0000000000000ull, 0x7FF0000000000000ull, 0x0000000000000000ull, "(-0.5)^+Inf = +0"},
        {0xC000000000000000ull, 0xFFF0000000000000ull, 0x0000000000000000ull, "(-2)^-Inf = +0"},
    };
    vxtest::checkBinaryCases("pow", skFdlibm_pow, cases);
}

TEST(PowSingle, ScreeningAndSpecialValues) {
    const std::uint32_t one = 0x3F800000u, inf = 0x7F800000u, qnan = 0x7FC00123u, snan = 0x7F800001u;
    // The rows with |y| = 2^27 + 16 sit just outside the 2^-20 band around 1. 0x3F7FFFEF is 1 -
    // 17*2^-24, so z is about -2^27 * 17*2^-24 * 1.443 = -196, well below -150. 0x3F800009 is 1 +
    // 9*2^-23, which gives z of about 208, well above 128.
    const vxtest::BinaryCase<std::uint32_t> cases[] = {
        {qnan, 0x00000000u, kDefaultNaNf, "y = 0 with a NaN x"},
        {inf, 0x80000000u, one, "Inf^-0 = 1"},
        {qnan, 0x40000000u, qnan, "y = 2 squares x before the NaN test"},
        {snan, 0x3F800000u, snan, "y = 1 returns x itself"},
        {qnan, 0xBF800000u, qnan, "y = -1 is 1/x"},
        {one, 0x7FC00000u, kDefaultNaNf, "1^NaN"},
        {one, 0xFF800000u, kDefaultNaNf, "1^-Inf"},
        {0x40000000u, inf, inf, "2^+Inf"},
        {0x40000000u, 0xFF800000u, 0x00000000u, "2^-Inf"},
        {0xBF000000u, 0xFF800000u, inf, "(-0.5)^-Inf"},
        {0x3F000000u, inf, 0x00000000u, "0.5^+Inf"},
        {0xBF800000u, 0x3F000000u, kDefaultNaNf, "(-1)^0.5: x = -1 with y not an integer"},
        {0xBF800000u, 0x4B800000u, one, "(-1)^2^24: even"},
        {0xBF800000u, 0x4B7FFFFFu, 0xBF800000u, "(-1)^(2^24 - 1): odd"},
        {0xBF800000u, 0x4B000001u, 0xBF800000u, "(-1)^(2^23 + 1): odd"},
        {0xC1000000u, 0x3EAAAAABu, kDefaultNaNf, "(-8)^(1/3)"},
        {0xC0000000u, 0x3F000000u, kDefaultNaNf, "(-2)^0.5"},
        {0x80000000u, 0x3F000000u, 0x00000000u, "(-0)^0.5 = +0"},
        {0x40000000u, 0x3F000000u, 0x3FB504F3u, "2^0.5 is the rounded square root"},
        {0x80000000u, 0xC0400000u, 0xFF800000u, "(-0)^-3 = -Inf"},
        {0x00000000u, 0xBF000000u, inf, "(+0)^-0.5 = +Inf"},
        {0xC0000000u, 0x40400000u, 0xC1000000u, "(-2)^3 = -8"},
        {0x40000000u, 0x42FE0000u, 0x7F000000u, "2^127 is exact"},
        {0x40000000u, 0x43000000u, inf, "2^128: z = 128 exactly overflows"},
        {0xC0000000u, 0x43010000u, 0xFF800000u, "(-2)^129 = -Inf"},
        {0x40000000u, 0xC3150000u, 0x00000001u, "2^-149 is the least subnormal"},
        {0x40000000u, 0xC3160000u, 0x00000000u, "2^-150: z = -150 exactly underflows (a tie to even)"},
        {0xC0000000u, 0xC3170000u, 0x80000000u, "(-2)^-151 = -0"},
        {0xC0000000u, 0xC3150000u, 0x80000001u, "(-2)^-149: odd, negative least subnormal"},
        {0x40000000u, 0xC3020000u, 0x00080000u, "2^-130: subnormal result by the final scaling"},
        {0x00000002u, 0xBF000000u, 0x64800000u, "(2^-148)^-0.5 = 2^74: subnormal x is scaled by 2^24"},
        {0x00000200u, 0xBF400000u, 0x74000000u, "(2^-140)^-0.75 = 2^105"},
        {0x3F7FFFEFu, 0x4D000001u, 0x00000000u, "|y| > 2^27, x below 1 - 2^-20 underflows at once"},
        {0x3F7FFFEFu, 0xCD000001u, inf, "|y| > 2^27, x below 1 - 2^-20, y < 0 overflows"},
        {0x3F800009u, 0x4D000001u, inf, "|y| > 2^27, x above 1 + 2^-20 overflows at once"},
        {0xBF800009u, 0xCD000001u, 0x00000000u, "|y| > 2^27 is even: no sign from a negative x"},
    };
    vxtest::checkBinaryCases("pow", skSingleLibm_pow, cases);
}

// y = 2 and y = -1 are exactly x*x and 1/x for every x, NaNs included.
TEST(PowBoth, SquareAndReciprocalAreExact) {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rnd(51);
    for (int i = 0; i < 20000; ++i) {
        // Arbitrary doubles include zeros, infinities and NaNs, hence the comparison of bits: ==
        // would accept a zero of the wrong sign and reject two equal NaNs.
        const double x = rnd.anyDouble();
        ASSERT_TRUE(vxtest::sameBits(skFdlibm_pow(x, 2.0), x * x)) << vxtest::hex(x);
        ASSERT_TRUE(vxtest::sameBits(skFdlibm_pow(x, -1.0), 1.0 / x)) << vxtest::hex(x);
        const float xf = rnd.anyFloat();
        ASSERT_TRUE(vxtest::sameBits(skSingleLibm_pow(xf, 2.0f), xf * xf)) << vxtest::hex(xf);
        ASSERT_TRUE(vxtest::sameBits(skSingleLibm_pow(xf, -1.0f), 1.0f / xf)) << vxtest::hex(xf);
    }
}

// The single kernel against the double kernel rounded to single. Its log2|x| carries only about
// single precision (the head of 2/(3 ln 2) has 13 bits, so cp_h*p_h rounds, and the head of m + b is
// built with a short addend), so the error grows with |z|, z = y*log2|x|: observed at most 1 ulp for
// |z| < 1 and 0.79 ulp per unit of |z| beyond (2e7 samples); the bound is 2 + 0.8*|z| ulps.
TEST(PowSingle, CloseToDoubleKernel) {
    SCOPED_TRACE(vxtest::seedNote());
    // One generator runs through the ranges in turn, so changing how many numbers one range draws
    // also changes the operands of the ranges after it.
    vxtest::Random rnd(52);
    using Pick = void (*)(vxtest::Random&, float& x, float& y);
    const struct {
        const char* name;
        Pick pick;
    } ranges[] = {
        {"typical",
         [](vxtest::Random& r, float& x, float& y) {
             x = static_cast<float>(r.uniform(0, 10));
             y = static_cast<float>(r.uniform(-20, 20));
         }},
        {"any exponent of x, |z| up to 160",
         [](vxtest::Random& r, float& x, float& y) {
             // The exponent runs from -149 to 126, so x covers the subnormals and nearly the whole
             // normal range while staying finite.
             x = static_cast<float>(std::ldexp(r.uniform(1, 2), static_cast<int>(r.bits32() % 276) - 149));
             const double l = std::fabs(std::log2(static_cast<double>(x)));
             // Dividing a target z by |log2 x| spreads the results evenly over z instead of y. For
             // x = 8 the logarithm is 3 and y stays within about 53.3, so z reaches past both the
             // overflow limit 128 and the underflow limit -150. The floor of 1e-3 keeps the
             // division finite at x = 1.
             y = static_cast<float>(r.uniform(-160, 160) / (l < 1e-3 ? 1e-3 : l));
         }},
        {"negative x, integer y",
         [](vxtest::Random& r, float& x, float& y) {
             x = static_cast<float>(-r.uniform(0.05, 20));
             // Integers from -60 to 60 mix odd and even exponents, so both signs of the result are
             // exercised.
             y = static_cast<float>(static_cast<int>(r.bits32() % 121) - 60);
         }},
        {"x near 1, large |y|",
         [](vxtest::Random& r, float& x, float& y) {
             x = static_cast<float>(1 + r.uniform(-1, 1) * 0x1p-12);
             // The magnitude lies between 2^10 and 2^30, on both sides of the 2^27 limit above
             // which the kernel can decide an overflow or underflow at once.
             const double m = std::ldexp(r.uniform(1, 2), 10 + static_cast<int>(r.bits32() % 20));
             y = static_cast<float>((r.bits32() & 1) ? m : -m);
         }},
        {"x within 2^-20 of 1, |y| > 2^27",
         [](vxtest::Random& r, float& x, float& y) {
             // Offsets from -16 to +8 in the bit pattern reach exactly 1 - 2^-20 and 1 + 2^-20,
             // because floats just below 1 are spaced 2^-24 apart and those just above it 2^-23.
             x = vxtest::flt(0x3F800000u + static_cast<std::uint32_t>(r.bits32() % 25) - 16);
             const double m = std::ldexp(r.uniform(1, 1.25), 27);
             y = static_cast<float>((r.bits32() & 1) ? m : -m);
         }},
    };
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.name);
        for (int i = 0; i < 100000; ++i) {
            float x, y;
            range.pick(rnd, x, y);
            const float got = skSingleLibm_pow(x, y), want = reference(x, y);
            // The absolute value keeps the logarithm defined for the range with negative x; the
            // sign of the result does not affect the allowed error.
            const double z = static_cast<double>(y) * std::log2(std::fabs(static_cast<double>(x)));
            // For x = 2 and y = 10, z is 10 and the bound is 2 + 8 = 10 ulps.
            const double bound = 2 + 0.8 * std::fabs(z);
            if (static_cast<double>(ulpDistance(got, want)) > bound) {
                ADD_FAILURE() << "pow(" << vxtest::hex(x) << ", " << vxtest::hex(y) << ") = "
                              << vxtest::hex(got) << ", double kernel gives " << vxtest::hex(want) << ", bound "
                              << bound << " ulps";
                // One report per range is enough; the break leaves only the inner loop, so the
                // remaining ranges still run.
                break;
            }
        }
    }
}

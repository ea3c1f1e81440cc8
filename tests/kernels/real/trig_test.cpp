// Sine, cosine and tangent: golden vectors for the double kernels, the default NaN where the library
// departs from the reference results, sincos against sin and cos, and the single kernels by threshold
// tables and against the double kernels.
#include "vxkit/kernels/trig.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "kernels/real/trig_internal.hpp"
#include "support/bits.hpp"
#include "support/golden.hpp"
#include "support/random.hpp"
#include "unary_checks.hpp"
#include "vxkit/kernels/reduction.hpp"

namespace {

using namespace sk_scalar::detail;
using namespace vxtest;

constexpr std::uint32_t kOnef = 0x3F800000u;

TEST(TrigDouble, MatchesGoldenVectors) {
    vxtest::checkGoldenUnary("golden_trig.txt", {{"sin", skFdlibm_sin}, {"cos", skFdlibm_cos}, {"tan", wholeArgumentTan}});
}

// sincos is one reduction and both kernels; it must agree with sin and cos everywhere, the golden
// arguments (every quadrant, the thresholds, the large-argument kernel) and arbitrary bit patterns.
TEST(TrigDouble, SinCosAgreesWithSinAndCos) {
    std::vector<double> xs;
    for (const auto& c : vxtest::loadGolden("golden_trig.txt")) {
        if (c.function == "sin") xs.push_back(dbl(c.args[0]));
    }
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(51);
    for (int i = 0; i < 20000; ++i) xs.push_back(i % 2 ? rng.anyDouble() : rng.uniform(-1e4, 1e4));
    for (double x : xs) {
        double s, c;
        skFdlibm_sincos(x, s, c);
        ASSERT_TRUE(vxtest::sameBits(s, skFdlibm_sin(x))) << "sin of " << hex(x);
        ASSERT_TRUE(vxtest::sameBits(c, skFdlibm_cos(x))) << "cos of " << hex(x);
    }
}

// Where the library's result is its own: Inf and NaN give the default NaN whatever the input.
TEST(TrigDouble, NonFiniteGivesDefaultNaN) {
    struct Case {
        std::uint64_t x;
        const char* why;
    };
    const Case cases[] = {
        {0x7FF0000000000000ull, "+Inf"},
        {0xFFF0000000000000ull, "-Inf"},
        {0x7FF8000000000000ull, "the positive quiet NaN gets the sign bit"},
        {0x7FF8000000000123ull, "a NaN payload is not propagated"},
        {0x7FF0000000000001ull, "a signalling NaN gives the quiet default NaN"},
        {0xFFFFFFFFFFFFFFFFull, "a negative NaN with a full payload"},
    };
    for (const auto& c : cases) {
        const double x = dbl(c.x);
        double s = 0, co = 0;
        skFdlibm_sincos(x, s, co);
        EXPECT_EQ(bitsOf(skFdlibm_sin(x)), kDefaultNaN) << "sin " << c.why;
        EXPECT_EQ(bitsOf(skFdlibm_cos(x)), kDefaultNaN) << "cos " << c.why;
        EXPECT_EQ(bitsOf(wholeArgumentTan(x)), kDefaultNaN) << "tan " << c.why;
        EXPECT_EQ(bitsOf(s), kDefaultNaN) << "sincos, sine " << c.why;
        EXPECT_EQ(bitsOf(co), kDefaultNaN) << "sincos, cosine " << c.why;
    }
}

TEST(TrigDouble, KernelTangentSmallArguments) {
    struct Case {
        std::uint64_t x, y;
        int iy;
        std::uint64_t expected;
        const char* why;
    };
    const std::uint64_t inf = 0x7FF0000000000000ull;
    const Case cases[] = {
        {0, 0, -1, inf, "-1/tan(+0) is +Inf"},
        {0x8000000000000000ull, 0, -1, inf, "-1/tan(-0) is +Inf too: 1/|x|"},
        {0x8000000000000000ull, 0, 1, 0x8000000000000000ull, "tan(-0) = -0"},
        {0x3E2FFFFFFFFFFFFFull, 0x3C00000000000000ull, 1, 0x3E2FFFFFFFFFFFFFull, "below 2^-28 tan(x + y) is x"},
        {0x3E2FFFFFFFFFFFFFull, 0, -1, 0xC1B0000000000001ull, "below 2^-28, -1/x by the split quotient"},
        {0x3E20000000000000ull, 0, -1, 0xC1C0000000000000ull, "-1/2^-29 = -2^29 exactly"},
        {0x3E20000000000000ull, 0x3AC8000000000000ull, -1, 0xC1BFFFFFFFFFFFFFull,
         "a tail of 3/4 ulp of x, lost in x + y, still moves -1/(x + y) down to the double below 2^29"},
    };
    for (const auto& c : cases) {
        const double got = kernel_tan(dbl(c.x), dbl(c.y), c.iy);
        EXPECT_EQ(bitsOf(got), c.expected) << "kernel_tan(" << hex(dbl(c.x)) << ", " << hex(dbl(c.y)) << ", " << c.iy
                                           << ") = " << hex(got) << ": " << c.why;
    }
}

// Thresholds and special values of the single kernels; sincos must give the same values.
TEST(TrigSingle, ThresholdsAndSpecialValues) {
    auto sincosSin = [](float x) {
        float s, c;
        skSingleLibm_sincos(x, s, c);
        return s;
    };
    auto sincosCos = [](float x) {
        float s, c;
        skSingleLibm_sincos(x, s, c);
        return c;
    };
    float (*const sinF)(float) = skSingleLibm_sin;
    float (*const cosF)(float) = skSingleLibm_cos;
    float (*const tanF)(float) = locTan<float>;
    const vxtest::UnaryCaseF cases[] = {
        {"sin", sinF, 0x00000000, 0x00000000, "sin(+0) = +0"},
        {"sin", sinF, 0x80000000, 0x80000000, "sin(-0) = -0"},
        {"sin", sinF, 0x31FFFFFF, 0x31FFFFFF, "below 2^-27 sin(x) = x"},
        {"sin", sinF, 0x80000001, 0x80000001, "a subnormal is its own sine"},
        {"cos", cosF, 0x00000000, kOnef, "cos(+0) = 1"},
        {"cos", cosF, 0x80000000, kOnef, "cos(-0) = 1"},
        {"cos", cosF, 0xB1FFFFFF, kOnef, "below 2^-27 cos(x) = 1"},
        {"tan", tanF, 0x00000000, 0x00000000, "tan(+0) = +0"},
        {"tan", tanF, 0x80000000, 0x80000000, "tan(-0) = -0"},
        {"tan", tanF, 0x31800015, 0x31800015, "below 0x31800016 tan(x) = x"},
        {"tan", tanF, 0xB1800015, 0xB1800015, "below 0x31800016 tan(x) = x, negative"},
        {"sin", sinF, 0x7F800000, kDefaultNaNf, "sin(+Inf) is the default NaN"},
        {"cos", cosF, 0xFF800000, kDefaultNaNf, "cos(-Inf) is the default NaN"},
        {"tan", tanF, 0xFF800000, kDefaultNaNf, "tan(-Inf) is the default NaN"},
        {"sin", sinF, 0x7FC00123, kDefaultNaNf, "a NaN payload is not propagated"},
        {"cos", cosF, 0x7F800001, kDefaultNaNf, "a signalling NaN gives the default NaN"},
        {"tan", tanF, 0x7FC00000, kDefaultNaNf, "the positive quiet NaN gets the sign bit"},
        {"sincos", +sincosSin, 0x80000000, 0x80000000, "the sine of -0 from sincos"},
        {"sincos", +sincosCos, 0x80000000, kOnef, "the cosine of -0 from sincos"},
        {"sincos", +sincosSin, 0xFF800000, kDefaultNaNf, "sincos(-Inf) writes the default NaN to both"},
        {"sincos", +sincosCos, 0x7FC00123, kDefaultNaNf, "sincos(NaN) writes the default NaN to both"},
    };
    vxtest::checkCases(cases);

    // pi/4 in single is the last argument of the kernel alone; the next float is reduced with n = 1,
    // so its sine is the kernel cosine of the reduced argument.
    const float pio4 = flt(0x3F490FDB), above = flt(0x3F490FDC);
    EXPECT_BITS(skSingleLibm_sin(pio4), sinKernel(pio4));
    float y[2];
    ASSERT_EQ(skSingleLibm_rem_pio2(above, y), 1);
    EXPECT_BITS(skSingleLibm_sin(above), cosKernel(y[0], y[1]));
    EXPECT_BITS(skSingleLibm_cos(above), -sinKernel(y[0], y[1]));
    EXPECT_BITS(locTan<float>(above), kernel_tan(y[0], y[1], -1));
}

TEST(TrigSingle, KernelTangentSmallArguments) {
    const std::uint32_t inf = 0x7F800000u;
    EXPECT_EQ(bitsOf(kernel_tan(0.0f, 0.0f, -1)), inf) << "-1/tan(+0) is +Inf";
    EXPECT_EQ(bitsOf(kernel_tan(-0.0f, 0.0f, -1)), inf) << "-1/tan(-0) is +Inf: 1/|x|";
    // Up to 0x31800015 the tail is not used: -1/x by plain division.
    for (std::uint32_t u : {0x31800015u, 0xB1800015u, 0x2F000000u, 0x00000001u}) {
        const float x = flt(u);
        EXPECT_BITS(kernel_tan(x, x * 0x1p-20f, -1), -1.0f / x);
        EXPECT_BITS(kernel_tan(x, x * 0x1p-20f, 1), x);
    }
}

// Arguments for the single kernels: the thresholds, near multiples of pi/2, random magnitudes from
// tiny to the largest float, and dense samples of [-10, 10].
std::vector<float> singleArguments() {
    std::vector<float> xs = vxtest::singleArguments(
        {0x31800016u, 0x32000000u, 0x3E99999Au, 0x3F2CA57Au, 0x3F480000u, 0x3F490FDBu, 0x4016CBE3u, 0x43490F80u,
         0x7F7FFFFFu},
        -10.0f, 10.0f, 52);
    for (int n = 2; n <= 200; ++n) {
        for (float x : vxtest::aroundF({bitsOf(static_cast<float>(n * 1.5707963267948966))}, 2)) {
            xs.push_back(x);
            xs.push_back(-x);
        }
    }
    vxtest::Random rng(53);
    for (int i = 0; i < 100000; ++i) {
        const float x = rng.anyFloat();
        if (std::isfinite(x)) xs.push_back(x);
    }
    return xs;
}

// The single kernels against the double kernels rounded to single. Maxima over all positive floats:
// sin 1 ulp, cos 1 ulp, tan 2 ulp, except next to pi/2 outside the 16 floats that the single
// reduction treats with a deeper first step: there the one-step path holds pi/2 to 41 bits while
// the cosine is about 2^-20, and cos and tan reach 3 ulp (at 0x3FC90FE0).
TEST(TrigSingle, CloseToDoubleKernels) {
    SCOPED_TRACE(vxtest::seedNote());
    const std::vector<float> xs = singleArguments();
    vxtest::checkSingleAgainst(skSingleLibm_sin, skFdlibm_sin, xs, 1);
    vxtest::checkSingleAgainst(skSingleLibm_cos, skFdlibm_cos, xs, 1);
    vxtest::checkSingleAgainst(locTan<float>, static_cast<double (*)(double)>(wholeArgumentTan), xs, 2);
    std::vector<float> nearPio2;
    for (std::uint32_t u = 0x3FC90F80; u <= 0x3FC9103F; ++u) {
        nearPio2.push_back(flt(u));
        nearPio2.push_back(-flt(u));
    }
    vxtest::checkSingleAgainst(skSingleLibm_cos, skFdlibm_cos, nearPio2, 3);
    vxtest::checkSingleAgainst(locTan<float>, static_cast<double (*)(double)>(wholeArgumentTan), nearPio2, 3);
}

TEST(TrigSingle, SinCosAgreesWithSinAndCos) {
    std::vector<float> xs = singleArguments();
    for (std::uint32_t u = 0; u < 0xFFFFF000u; u += 4093) xs.push_back(flt(u));  // a stride over all patterns
    for (float x : xs) {
        float s, c;
        skSingleLibm_sincos(x, s, c);
        ASSERT_TRUE(vxtest::sameBits(s, skSingleLibm_sin(x))) << "sin of " << hex(x);
        ASSERT_TRUE(vxtest::sameBits(c, skSingleLibm_cos(x))) << "cos of " << hex(x);
    }
}

}  // namespace

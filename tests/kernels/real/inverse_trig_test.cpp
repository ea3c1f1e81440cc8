// Inverse trigonometric kernels: golden vectors for the double kernels, the rules where the library
// departs from the reference results, and the single kernels by threshold tables and against the
// double kernels.
#include "vxkit/kernels/inverse_trig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "kernels/real/inverse_trig_internal.hpp"
#include "support/bits.hpp"
#include "support/kernel_checks.hpp"
#include "support/random.hpp"
#include "unary_checks.hpp"

namespace {

using namespace sk_scalar::detail;
using namespace vxtest;

// Checks the inverse trigonometric kernels, the double ones first because the single ones are
// later measured against them. Golden vectors cover the double functions, and tables of bit
// patterns fix the domain limits, NaN results, signed zeros and quadrant rules. Random arguments
// then test that atan2 with x = 1 equals atan, and bound how far the single kernels stray from the
// rounded double results. The arctangent in degrees and the arccotangent are checked by table
// only. The constants here are the bit patterns from which the tables build their expected values.
constexpr std::uint64_t kPi = 0x400921FB54442D18ull;
constexpr std::uint64_t kPio2 = 0x3FF921FB54442D18ull;
constexpr std::uint64_t kPio4 = 0x3FE921FB54442D18ull;
constexpr std::uint64_t k3Pio4 = 0x4002D97C7F3321D2ull;
// The sign bit alone, which is also the pattern of -0. Combined by OR it negates a positive
// constant, so kNeg | kPi is -pi and kNeg | kInf is -Inf.
constexpr std::uint64_t kNeg = 0x8000000000000000ull;
constexpr std::uint64_t kInf = 0x7FF0000000000000ull;
// The single constants are separate roundings of the same values and cannot be cut out of the
// double patterns, whose exponent field has a different width.
constexpr std::uint32_t kPif = 0x40490FDBu;
constexpr std::uint32_t kPio2f = 0x3FC90FDBu;
constexpr std::uint32_t kInff = 0x7F800000u;

// Distance in units in the last place between two finite floats of any sign.
std::int64_t ulpDistance(float a, float b) {
    auto key = [](float v) {
        const std::int64_t u = bitsOf(v);
        return (u & 0x80000000) ? 0x80000000 - u : u + 0x80000000;
    };
    const std::int64_t d = key(a) - key(b);
    return d < 0 ? -d : d;
}

// Gives atanKernel a plain float signature so that it fits in the case tables; the single asin and
// acos are listed there directly.
float atanF(float x) { return atanKernel(x); }

TEST(InverseTrigDouble, MatchesGoldenVectors) {
    const vxtest::GoldenTally tally = vxtest::checkGoldenBits(
        "golden_inverse_trig.txt",
        {{"asin", skFdlibm_asin}, {"acos", skFdlibm_acos}, {"atan", skFdlibm_atan}, {"atan2", skFdlibm_atan2}});
    // A vector whose function name is not in the list above would otherwise go unchecked, so a new
    // function in the file has to be added to that list.
    EXPECT_EQ(tally.unlisted, 0) << "vectors of unknown functions";
    // A lower bound on the number of vectors, so that a truncated file cannot pass by having
    // little to compare.
    EXPECT_GT(tally.total, 4000);
}

// The rules where the library's results are its own: the default NaN and atan2 of two zeros.
TEST(InverseTrigDouble, DefaultNaNAndOwnRules) {
    // These rows lie just past the ends of the domain or carry a NaN. Different payloads, quiet
    // and signalling, have to end in the same default NaN, which is why exact bits are compared
    // instead of testing with isnan.
    const vxtest::UnaryCase cases[] = {
        {"asin", skFdlibm_asin, 0x3FF0000000000001ull, kDefaultNaN, "just above 1 is outside the domain"},
        {"asin", skFdlibm_asin, 0xBFF0000000000001ull, kDefaultNaN, "just below -1 is outside the domain"},
        {"asin", skFdlibm_asin, kInf, kDefaultNaN, "infinity is outside the domain"},
        {"asin", skFdlibm_asin, 0x7FF8000000000123ull, kDefaultNaN, "a NaN payload is not propagated"},
        {"asin", skFdlibm_asin, 0x7FF0000000000001ull, kDefaultNaN, "a signalling NaN gives the default NaN"},
        {"acos", skFdlibm_acos, 0x4000000000000000ull, kDefaultNaN, "2 is outside the domain"},
        {"acos", skFdlibm_acos, kNeg | kInf, kDefaultNaN, "-Inf is outside the domain"},
        {"acos", skFdlibm_acos, 0x7FF8000000000001ull, kDefaultNaN, "a NaN payload is not propagated"},
        {"atan", skFdlibm_atan, 0x7FF8000000000001ull, kDefaultNaN, "a NaN payload is not propagated"},
        {"atan", skFdlibm_atan, 0xFFF0000000000001ull, kDefaultNaN, "a negative signalling NaN gives the default NaN"},
    };
    vxtest::checkCases(cases);
}

TEST(InverseTrigDouble, Atan2SpecialOperands) {
    // Operands in the order of the call: atan2(y, x).
    const std::uint64_t one = 0x3FF0000000000000ull;
    // Each row is y, x, the expected bits and the reason. The order of the kernel's tests shows in
    // the results: two zeros give +0 whatever their signs, yet a zero y over a nonzero x still
    // keeps its sign. Unlike atan, atan2 passes a NaN payload on, because the NaN leaves through
    // the sum y + x.
    const vxtest::BinaryCase<std::uint64_t> cases[] = {
        {0, 0, 0, "two zeros give +0"},
        {0, kNeg, 0, "+0 over -0 gives +0, not pi"},
        {kNeg, kNeg, 0, "-0 over -0 gives +0, not -pi"},
        {kNeg, 0, 0, "-0 over +0 gives +0, not -0"},
        {0, kNeg | one, kPi, "+0 over a negative number is pi"},
        {kNeg, kNeg | one, kNeg | kPi, "-0 over a negative number is -pi"},
        {kNeg, one, kNeg, "-0 over 1 is atan(-0)"},
        {kNeg, 0x4000000000000000ull, kNeg, "-0 over a positive number keeps the zero"},
        {one, 0, kPio2, "a zero x gives pi/2 with the sign of y"},
        {kNeg | one, kNeg, kNeg | kPio2, "a zero x gives pi/2 with the sign of y"},
        {kInf, kNeg | kInf, k3Pio4, "two infinities in the second quadrant"},
        {kNeg | kInf, kInf, kNeg | kPio4, "two infinities in the fourth quadrant"},
        {kNeg | one, kInf, kNeg, "finite over +Inf is a zero with the sign of y"},
        {one, kNeg | kInf, kPi, "finite over -Inf is pi"},
        {kNeg | kInf, 0x4000000000000000ull, kNeg | kPio2, "an infinite y gives pi/2 with its sign"},
        {0x7FF8000000000123ull, one, 0x7FF8000000000123ull, "a NaN y is returned through y + x, before x = 1"},
        {0x7FF0000000000123ull, 0x4000000000000000ull, 0x7FF8000000000123ull, "a signalling NaN y comes back quiet"},
        {0, 0xFFF8000000000456ull, 0xFFF8000000000456ull, "a NaN x is returned through y + x"},
    };
    vxtest::checkBinaryCases("atan2", skFdlibm_atan2, cases);
    // With two NaN operands, the payload that survives an addition depends on the processor and
    // the operand order, so only the NaN itself is required.
    EXPECT_TRUE(std::isnan(skFdlibm_atan2(dbl(0x7FF8000000000001ull), dbl(0xFFF8000000000002ull))));
}

TEST(InverseTrigDouble, Atan2WithUnitXIsAtan) {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(21);
    for (int i = 0; i < 2000; ++i) {
        // Odd rounds draw from the whole double range, and even rounds stay within -4 to 4, where
        // the arctangent bends and which arbitrary bit patterns seldom hit.
        const double y = i % 2 ? rng.anyDouble() : rng.uniform(-4, 4);
        // The two functions differ by rule on a NaN: atan gives the default NaN while atan2
        // returns the payload of y, so a bit comparison would fail.
        if (std::isnan(y)) continue;
        ASSERT_TRUE(vxtest::sameBits(skFdlibm_atan2(y, 1.0), skFdlibm_atan(y))) << "y = " << hex(y);
    }
}

// Values from the single kernels' own thresholds and constants.
TEST(InverseTrigSingle, ThresholdsAndSpecialValues) {
    // Several arguments sit directly at a cut-off: 0x31FFFFFF is the last float below 2^-27,
    // 0x30FFFFFF the last below 2^-29, and 0x60800000 is 2^66 itself. Moving a threshold in a
    // kernel means choosing these rows anew.
    const vxtest::UnaryCaseF cases[] = {
        {"asin", skSingleLibm_asin, 0x3F800000, kPio2f, "asin(1) = pi/2"},
        {"asin", skSingleLibm_asin, 0xBF800000, 0x80000000 | kPio2f, "asin(-1) = -pi/2"},
        {"asin", skSingleLibm_asin, 0x3F800001, kDefaultNaNf, "just above 1 is outside the domain"},
        {"asin", skSingleLibm_asin, 0x7FC00001, kDefaultNaNf, "a NaN payload is not propagated"},
        {"asin", skSingleLibm_asin, kInff, kDefaultNaNf, "infinity is outside the domain"},
        {"asin", skSingleLibm_asin, 0x80000000, 0x80000000, "asin(-0) = -0"},
        {"asin", skSingleLibm_asin, 0x31FFFFFF, 0x31FFFFFF, "below 2^-27 asin(x) = x"},
        {"asin", skSingleLibm_asin, 0x80000001, 0x80000001, "a subnormal is its own arcsine"},
        {"acos", skSingleLibm_acos, 0x3F800000, 0x00000000, "acos(1) = +0"},
        {"acos", skSingleLibm_acos, 0xBF800000, kPif, "acos(-1) = pi"},
        {"acos", skSingleLibm_acos, 0x00000000, kPio2f, "acos(0) = pi/2"},
        {"acos", skSingleLibm_acos, 0x23000000, kPio2f, "|x| <= 2^-57 gives pi/2"},
        {"acos", skSingleLibm_acos, 0x40000000, kDefaultNaNf, "2 is outside the domain"},
        {"acos", skSingleLibm_acos, 0xFFC00001, kDefaultNaNf, "a NaN payload is not propagated"},
        {"atan", atanF, kInff, kPio2f, "atan(+Inf) = pi/2"},
        {"atan", atanF, 0x80000000 | kInff, 0x80000000 | kPio2f, "atan(-Inf) = -pi/2"},
        {"atan", atanF, 0x60800000, kPio2f, "from 2^66 on atan is pi/2"},
        {"atan", atanF, 0x7FC00001, kDefaultNaNf, "a NaN payload is not propagated"},
        {"atan", atanF, 0x80000000, 0x80000000, "atan(-0) = -0"},
        {"atan", atanF, 0x30FFFFFF, 0x30FFFFFF, "below 2^-29 atan(x) = x"},
        {"atan", atanF, 0x3F800000, 0x3F490FDB, "atan(1) = pi/4 from the head and tail of atan(1)"},
    };
    vxtest::checkCases(cases);
}

TEST(InverseTrigSingle, Atan2SpecialOperands) {
    // Operands in the order of the call: atan2(y, x).
    const std::uint32_t one = 0x3F800000, neg = 0x80000000;
    // The ratio rows use 0x1C800000, which is 2^-70. As x under y = 1 it makes the ratio 2^70, and
    // as y over x = -1 it makes it 2^-70, so both ends of the exponent cut-off are crossed. The
    // two rows with 0xBDCCCCCD, the float nearest -0.1, pin the exact bits of the pi correction
    // for negative x.
    const vxtest::BinaryCase<std::uint32_t> cases[] = {
        {neg, neg, 0, "two zeros give +0"},
        {0, neg, 0, "+0 over -0 gives +0"},
        {0, neg | one, kPif, "+0 over a negative number is pi"},
        {neg, neg | one, neg | kPif, "-0 over a negative number is -pi"},
        {neg, one, neg, "-0 over 1 is atan(-0)"},
        {one, neg, kPio2f, "a zero x gives pi/2 with the sign of y"},
        {kInff, neg | kInff, 0x4016CBE4, "two infinities in the second quadrant: 3pi/4"},
        {neg | kInff, kInff, neg | 0x3F490FDB, "two infinities in the fourth quadrant: -pi/4"},
        {neg | one, kInff, neg, "finite over +Inf is a zero with the sign of y"},
        {neg | one, neg | kInff, neg | kPif, "finite over -Inf is -pi"},
        {one, 0x1C800000, kPio2f, "a ratio of 2^70 is beyond the 60 limit: pi/2"},
        {0x1C800000, neg | one, kPif, "a ratio of 2^-70 with x < 0 is pi"},
        {one, 0xBDCCCCCD, 0x3FD5D1CE, "x < 0: pi - (z - piLo) with the positive tail, 2 ulp above the angle"},
        {neg | one, 0xBDCCCCCD, 0xBFD5D1CE, "the fourth quadrant mirrors it: (z - piLo) - pi"},
        {0x7FC00123, one, 0x7FC00123, "a NaN y is returned through y + x"},
        {one, 0xFF800001, 0xFFC00001, "a signalling NaN x comes back quiet"},
    };
    vxtest::checkBinaryCases("atan2", skSingleLibm_atan2, cases);
    // With x = 1 the result must equal the arctangent bit for bit. The value 1e-30 lies below the
    // 2^-29 cut-off and 3e30 above 2^66, so the shortcut paths are compared as well as the
    // ordinary ones.
    for (float y : {0.3f, -2.0f, 1e-30f, 3e30f}) EXPECT_BITS(skSingleLibm_atan2(y, 1.0f), atanKernel(y));
}

// The single kernels against the double kernels rounded to single. Observed maxima over these inputs:
// 1 ulp for atan, asin and acos; 3 ulp for atan2, whose tail of pi (positive, while the single pi lies
// above pi) moves results for x < 0 away from the true angle.
TEST(InverseTrigSingle, CloseToDoubleKernels) {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(22);
    std::int64_t worstAtan = 0, worstAsin = 0, worstAcos = 0, worstAtan2 = 0;
    for (int i = 0; i < 200000; ++i) {
        float x = rng.anyFloat();
        // Distances between NaN patterns mean nothing here, and the tables already fix the NaN
        // results. The skip ends the whole round, so the other three functions get no sample in it
        // either.
        if (std::isnan(x)) continue;
        // The float argument widens to double exactly, so both kernels see the same number, and
        // the reference is rounded to float once at the end. Infinite arguments are welcome
        // because the arctangent stays finite.
        worstAtan = std::max(worstAtan, ulpDistance(atanKernel(x), static_cast<float>(skFdlibm_atan(x))));
        // Rounding to float can land on -1 or 1 but not beyond them, so u stays inside the domain
        // of asin and acos.
        const float u = static_cast<float>(rng.uniform(-1, 1));
        worstAsin = std::max(worstAsin, ulpDistance(skSingleLibm_asin(u), static_cast<float>(skFdlibm_asin(u))));
        worstAcos = std::max(worstAcos, ulpDistance(skSingleLibm_acos(u), static_cast<float>(skFdlibm_acos(u))));
        // Both operands take either sign, which brings in the four quadrants, including the
        // negative x that needs the pi correction.
        const float y = static_cast<float>(rng.uniform(-4, 4));
        const float z = static_cast<float>(rng.uniform(-4, 4));
        worstAtan2 = std::max(worstAtan2, ulpDistance(skSingleLibm_atan2(y, z), static_cast<float>(skFdlibm_atan2(y, z))));
    }
    // Only the largest distance per function is kept and judged after the loop. The limits are
    // observed maxima, so a change that loosens a kernel by a single step can already fail here.
    EXPECT_LE(worstAtan, 1);
    EXPECT_LE(worstAsin, 1);
    EXPECT_LE(worstAcos, 1);
    EXPECT_LE(worstAtan2, 3);
}

TEST(InverseTrigSingle, DegreesAndArccotangent) {
    // The degree rows demand exact values: 0x42B40000 is 90 and 0x42340000 is 45, with no rounding
    // left over from a conversion out of radians. The arccotangent follows the odd convention, so
    // it jumps from -pi/2 at -0 to pi/2 at +0, and infinities give zeros that keep the sign of the
    // argument.
    const vxtest::UnaryCaseF cases[] = {
        {"atanD", locAtanD<float>, kInff, 0x42B40000, "atanD(+Inf) = 90 exactly"},
        {"atanD", locAtanD<float>, 0x80000000 | kInff, 0xC2B40000, "atanD(-Inf) = -90 exactly"},
        {"atanD", locAtanD<float>, 0x80000000, 0x80000000, "atanD(-0) = -0"},
        {"atanD", locAtanD<float>, 0x3F800000, 0x42340000, "atanD(1) = 45 exactly"},
        {"atanD", locAtanD<float>, 0x7FC00001, kDefaultNaNf, "a NaN gives the default NaN"},
        {"acot", locAcot<float>, 0x00000000, kPio2f, "acot(+0) = pi/2"},
        {"acot", locAcot<float>, 0x80000000, 0x80000000 | kPio2f, "acot(-0) = -pi/2"},
        {"acot", locAcot<float>, kInff, 0x00000000, "acot(+Inf) = +0"},
        {"acot", locAcot<float>, 0x80000000 | kInff, 0x80000000, "acot(-Inf) = -0"},
        {"acot", locAcot<float>, 0xFFC00001, kDefaultNaNf, "a NaN gives the default NaN"},
        {"acot", locAcot<float>, 0x3F800000, 0x3F490FDB, "acot(1) = pi/4"},
    };
    vxtest::checkCases(cases);
}

}  // namespace

// cosh, sinh, tanh and csch, and the inverse hyperbolic functions: the double kernels bit for bit
// against golden fdlibm results, the zero, infinity and NaN rules, the single kernels against the
// double ones, and the inverse functions against a long double reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/unary_checks.hpp"
#include "support/bits.hpp"
#include "support/golden.hpp"
#include "support/random.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace {

using namespace sk_scalar::detail;
using vxtest::dbl;
using vxtest::flt;
using vxtest::kDefaultNaN;
using vxtest::kDefaultNaNf;

// Checks hyperbolic kernels by comparing result bits, from strict to tolerant. The double cosh,
// sinh and tanh are first tied to golden vectors, and hand-written tables then pin zeros,
// infinities, NaNs and the inputs next to a branch threshold. The double kernels next serve as the
// reference for the single ones, so an error in a double kernel can also show up as a failure
// there. The double inverse functions are measured against long double results instead. The small
// wrappers give kernels that accept both double and float a plain function of one type, which the
// tables and checkers can store.
double sinhD(double x) { return sinhKernel(x); }
double tanhD(double x) { return tanhKernel(x); }
double asinhD(double x) { return asinhKernel(x); }
double acoshD(double x) { return acoshKernel(x); }
double atanhD(double x) { return atanhKernel(x); }
float coshF(float x) { return coshKernel(x); }
float sinhF(float x) { return sinhKernel(x); }
float tanhF(float x) { return tanhKernel(x); }
float asinhF(float x) { return asinhKernel(x); }
float acoshF(float x) { return acoshKernel(x); }
float atanhF(float x) { return atanhKernel(x); }

TEST(HyperbolicGolden, DoubleKernelsMatchFdlibm) {
    // Results must agree bit for bit, with no tolerance. The sinh vectors of this file serve a
    // second time as the source of the expected csch values.
    vxtest::checkGoldenUnary("golden_exp_log.txt", {{"cosh", skFdlibm_cosh}, {"sinh", sinhD}, {"tanh", tanhD}});
}

// csch is the correctly rounded reciprocal of the fdlibm sinh value everywhere, overflow included.
TEST(HyperbolicGolden, CschIsTheReciprocalOfSinh) {
    // The file needs no csch vectors: the expected value is derived from each sinh vector, and
    // vectors of other functions are passed over.
    int mismatches = 0;
    for (const vxtest::GoldenCase& c : vxtest::loadGolden("golden_exp_log.txt")) {
        if (c.function != "sinh") continue;
        const double x = dbl(c.args[0]);
        // Only a NaN differs from itself, so this drops NaN arguments; the special-value table
        // covers csch of a NaN.
        if (x != x) continue;
        // IEEE division rounds once, which makes this the correctly rounded reciprocal. A sinh
        // that overflowed to -Inf gives -0 here, and a sinh of +0 gives +Inf.
        const double want = 1.0 / dbl(c.result);
        // The counter moves only when the bits differ, because && stops early on a match. Counting
        // goes on after the tenth mismatch while the messages stop, so the final check still
        // reports the full total.
        if (!vxtest::sameBits(locCsch<double>(x), want) && ++mismatches <= 10) {
            ADD_FAILURE() << "csch(" << vxtest::hex(x) << "): " << vxtest::sameBits(locCsch<double>(x), want).message();
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(HyperbolicSpecial, DoubleKernels) {
    // Each row holds a label, the function, the argument bits, the expected bits and the reason.
    // Bit patterns are used because NaN payloads, the sign of a zero and neighbouring doubles must
    // be told apart. For example, 0x408633CE8FB9F87D and the pattern ending in 7E are adjacent
    // doubles: at the first magnitude cosh is still finite, 708 steps below the largest double,
    // and at the second it is +Inf.
    const vxtest::UnaryCase cases[] = {
        {"cosh", skFdlibm_cosh, 0x7FF8000000000123, 0x7FF8000000000123, "cosh(NaN) = NaN * NaN"},
        {"cosh", skFdlibm_cosh, 0xFFF0000000000000, 0x7FF0000000000000, "cosh(-Inf) = +Inf"},
        {"cosh", skFdlibm_cosh, 0x8000000000000000, 0x3FF0000000000000, "cosh(-0) = 1"},
        {"cosh", skFdlibm_cosh, 0xC08633CE8FB9F87D, 0x7FEFFFFFFFFFFD3B, "the overflow threshold is still finite"},
        {"cosh", skFdlibm_cosh, 0x408633CE8FB9F87E, 0x7FF0000000000000, "above the overflow threshold: +Inf"},

        {"sinh", sinhD, 0x7FF0000000000001, 0x7FF0000000000001, "a NaN is returned unchanged, not quieted"},
        {"sinh", sinhD, 0xFFF0000000000000, 0xFFF0000000000000, "sinh(-Inf) = -Inf"},
        {"sinh", sinhD, 0x8000000000000000, 0x8000000000000000, "sinh(-0) = -0"},
        {"sinh", sinhD, 0xC08633CE8FB9F87D, 0xFFEFFFFFFFFFFD3B, "the overflow threshold is finite, sign of x"},
        {"sinh", sinhD, 0xC08633CE8FB9F87E, 0xFFF0000000000000, "overflow gives infinity with the sign of x"},

        {"csch", locCsch<double>, 0x0000000000000000, 0x7FF0000000000000, "csch(+0) = +Inf"},
        {"csch", locCsch<double>, 0x8000000000000000, 0xFFF0000000000000, "csch(-0) = -Inf"},
        {"csch", locCsch<double>, 0x7FF0000000000000, 0x0000000000000000, "csch(+Inf) = +0"},
        {"csch", locCsch<double>, 0xFFF0000000000000, 0x8000000000000000, "csch(-Inf) = -0"},
        {"csch", locCsch<double>, 0xC08633CE8FB9F87E, 0x8000000000000000, "sinh overflow gives a signed zero"},
        {"csch", locCsch<double>, 0x7FF8000000000123, 0x7FF8000000000123, "csch(NaN) = 1/NaN"},
        {"csch", locCsch<double>, 0x3E00000000000000, 0x41E0000000000000, "|x| < 2^-28 gives 1/x"},

        {"tanh", tanhD, 0x7FF0000000000000, 0x3FF0000000000000, "tanh(+Inf) = 1"},
        {"tanh", tanhD, 0xFFF0000000000000, 0xBFF0000000000000, "tanh(-Inf) = -1"},
        {"tanh", tanhD, 0xFFF8000000000123, 0xFFF8000000000123, "tanh(NaN) = 1/NaN - 1"},
        {"tanh", tanhD, 0x8000000000000000, 0x8000000000000000, "tanh(-0) = -0"},
        {"tanh", tanhD, 0x403E000000000000, 0x3FF0000000000000, "tanh(30) = 1"},
        {"tanh", tanhD, 0xC036000000000000, 0xBFF0000000000000, "from |x| = 22 on the result is +-1"},

        {"asinh", asinhD, 0x8000000000000000, 0x8000000000000000, "asinh(-0) = -0"},
        {"asinh", asinhD, 0xFFF0000000000000, 0xFFF0000000000000, "asinh(-Inf) = -Inf"},
        {"asinh", asinhD, 0x7FF8000000000123, 0x7FF8000000000123, "asinh(NaN) = NaN + NaN"},
        {"asinh", asinhD, 0xBE10000000000000, 0xBE10000000000000, "|v| < 2^-28 gives v"},

        {"acosh", acoshD, 0x3FE0000000000000, kDefaultNaN, "acosh(0.5) is the default NaN"},
        {"acosh", acoshD, 0x3FEFFFFFFFFFFFFF, kDefaultNaN, "just below 1: the default NaN"},
        {"acosh", acoshD, 0x8000000000000000, kDefaultNaN, "acosh(-0) is the default NaN"},
        {"acosh", acoshD, 0xFFF0000000000000, kDefaultNaN, "acosh(-Inf) is the default NaN"},
        {"acosh", acoshD, 0xFFF8000000000123, kDefaultNaN, "a NaN with the sign bit set gives the default NaN"},
        {"acosh", acoshD, 0x7FF8000000000123, 0x7FF8000000000123, "a positive NaN: v + v"},
        {"acosh", acoshD, 0x7FF0000000000000, 0x7FF0000000000000, "acosh(+Inf) = +Inf"},
        {"acosh", acoshD, 0x3FF0000000000000, 0x0000000000000000, "acosh(1) = +0"},

        {"atanh", atanhD, 0x3FF0000000000000, 0x7FF0000000000000, "atanh(1) = +Inf"},
        {"atanh", atanhD, 0xBFF0000000000000, 0xFFF0000000000000, "atanh(-1) = -Inf"},
        {"atanh", atanhD, 0x4000000000000000, kDefaultNaN, "atanh(2) is the default NaN"},
        {"atanh", atanhD, 0x3FF0000000000001, kDefaultNaN, "just above 1 (low word only): the default NaN"},
        {"atanh", atanhD, 0xFFF0000000000000, kDefaultNaN, "atanh(-Inf) is the default NaN"},
        {"atanh", atanhD, 0x7FF8000000000123, kDefaultNaN, "a positive NaN gives the default NaN"},
        {"atanh", atanhD, 0x8000000000000000, 0x8000000000000000, "atanh(-0) = -0"},
        {"atanh", atanhD, 0x3E10000000000000, 0x3E10000000000000, "|v| < 2^-28 gives v"},
    };
    vxtest::checkCases(cases);
}

TEST(HyperbolicSpecial, SingleKernels) {
    // The single kernels have their own thresholds and NaN rules, so the double rows cannot simply
    // be narrowed. A positive NaN, for instance, comes back from acosh itself but turns into the
    // default NaN in atanh. The overflow rows use 0x42B2D4FD, the float right after 0x42B2D4FC,
    // which is about 89.415985.
    const vxtest::UnaryCaseF cases[] = {
        {"cosh", coshF, 0x7FC00123, 0x7FC00123, "cosh(NaN) = NaN * NaN"},
        {"cosh", coshF, 0xFF800000, 0x7F800000, "cosh(-Inf) = +Inf"},
        {"cosh", coshF, 0x80000000, 0x3F800000, "cosh(-0) = 1"},
        {"cosh", coshF, 0xC2B2D4FD, 0x7F800000, "above 89.415985: +Inf"},

        {"sinh", sinhF, 0x7F800001, 0x7F800001, "a NaN is returned unchanged, not quieted"},
        {"sinh", sinhF, 0xFF800000, 0xFF800000, "sinh(-Inf) = -Inf"},
        {"sinh", sinhF, 0x80000000, 0x80000000, "sinh(-0) = -0"},
        {"sinh", sinhF, 0xB1800015, 0xB1800015, "tiny x gives x"},
        {"sinh", sinhF, 0x42B2D4FD, 0x7F800000, "above 89.415985: +Inf"},
        {"sinh", sinhF, 0xC2B2D4FD, 0xFF800000, "overflow gives infinity with the sign of x"},

        {"tanh", tanhF, 0x7F800000, 0x3F800000, "tanh(+Inf) = 1"},
        {"tanh", tanhF, 0xFF800000, 0xBF800000, "tanh(-Inf) = -1"},
        {"tanh", tanhF, 0x7FC00123, 0x7FC00123, "tanh(NaN) = 1/NaN + 1"},
        {"tanh", tanhF, 0x80000000, 0x80000000, "tanh(-0) = -0"},
        {"tanh", tanhF, 0xC1F00000, 0xBF800000, "tanh(-30) = -1"},
        {"tanh", tanhF, 0x2400007F, 0x2400007F, "tiny x gives x*(1 + x)"},

        {"asinh", asinhF, 0x80000000, 0x80000000, "asinh(-0) = -0"},
        {"asinh", asinhF, 0x7F800000, 0x7F800000, "asinh(+Inf) = +Inf"},
        {"asinh", asinhF, 0xFFC00123, 0xFFC00123, "asinh(NaN) = NaN + NaN"},
        {"asinh", asinhF, 0xB7800000, 0xB7800000, "|v| < 2^-15 gives v"},

        {"acosh", acoshF, 0x3F000000, kDefaultNaNf, "acosh(0.5) is the default NaN"},
        {"acosh", acoshF, 0x80000000, kDefaultNaNf, "acosh(-0) is the default NaN"},
        {"acosh", acoshF, 0xFFC00123, kDefaultNaNf, "a NaN with the sign bit set gives the default NaN"},
        {"acosh", acoshF, 0x7F800001, 0x7F800001, "a positive NaN is returned itself"},
        {"acosh", acoshF, 0x7F800000, 0x7F800000, "acosh(+Inf) = +Inf"},
        {"acosh", acoshF, 0x3F800000, 0x00000000, "acosh(1) = +0"},

        {"atanh", atanhF, 0x3F800000, 0x7F800000, "atanh(1) = +Inf"},
        {"atanh", atanhF, 0xBF800000, 0xFF800000, "atanh(-1) = -Inf"},
        {"atanh", atanhF, 0x3F800001, kDefaultNaNf, "just above 1: the default NaN"},
        {"atanh", atanhF, 0x7FC00123, kDefaultNaNf, "a positive NaN gives the default NaN"},
        {"atanh", atanhF, 0x80000000, 0x80000000, "atanh(-0) = -0"},
        {"atanh", atanhF, 0x31800015, 0x31800015, "tiny v gives v"},
    };
    vxtest::checkCases(cases);
}

// The single functions against the double ones rounded to float. Worst cases measured over every
// float: cosh and sinh 3 ulps (near overflow, where the square of exp(|x|/2) doubles its error),
// tanh, asinh, acosh and atanh 2 ulps.
TEST(HyperbolicSingle, AgainstDouble) {
    SCOPED_TRACE(vxtest::seedNote());
    // The last argument is the allowed distance in ulps. The range of -90 to 90 runs slightly past
    // the overflow point near 89.416, so finite and infinite results are both compared.
    vxtest::checkSingleAgainst(
        coshF, skFdlibm_cosh,
        vxtest::singleArguments({0x3EB17216, 0x0DA24260, 0x41AFFFFF, 0x42B17217, 0x42B2D4FC}, -90.0f, 90.0f, 11), 3);
    // 0x31800016 is the float right after the magnitude in the table's "tiny x gives x" row, so
    // the two tests meet at that boundary.
    vxtest::checkSingleAgainst(
        sinhF, sinhD,
        vxtest::singleArguments({0x31800016, 0x3F7FFFFF, 0x41AFFFFF, 0x42B17217, 0x42B2D4FC}, -90.0f, 90.0f, 12), 3);
    // 0x41AFFFFF is the last float below 22, and the range ends at 23 to include arguments where
    // tanh has settled at 1 or -1.
    vxtest::checkSingleAgainst(tanhF, tanhD,
                               vxtest::singleArguments({0x2400007F, 0x3F800000, 0x41AFFFFF}, -23.0f, 23.0f, 13), 2);
    // The listed patterns are 2^-15, the float after 2^15 and the float after 2. The range of
    // 70000 extends beyond 2^15 = 32768, so random arguments fall on both sides of it.
    vxtest::checkSingleAgainst(
        asinhF, asinhD, vxtest::singleArguments({0x38000000, 0x47000001, 0x40000001}, -70000.0f, 70000.0f, 14), 2);
    // The range starts at 1 because acosh has no real value below it. 0x4D800000 is 2^28, far
    // outside the random range, so the list has to supply it.
    vxtest::checkSingleAgainst(
        acoshF, acoshD, vxtest::singleArguments({0x3F800000, 0x3F800001, 0x4D800000, 0x40000001}, 1.0f, 10.0f, 15), 2);
    // The patterns ending in FFFFFF are the last floats below 0.5 and below 1; the range is the
    // whole domain of atanh.
    vxtest::checkSingleAgainst(atanhF, atanhD,
                               vxtest::singleArguments({0x31800016, 0x3EFFFFFF, 0x3F7FFFFF}, -1.0f, 1.0f, 16), 2);
}

// Maps a double to an integer that grows with its value, so the difference of two results counts
// the representable steps between them. Both zeros map to 0, and the smallest subnormals map to -1
// and 1, two steps apart across zero. Infinity lies one step beyond the largest finite double.
std::int64_t orderedBits(double x) {
    const std::int64_t b = static_cast<std::int64_t>(vxtest::bitsOf(x));
    // Raw negative patterns grow with magnitude, which is the wrong direction; clearing the sign
    // bit and negating reverses them.
    return b < 0 ? -(b & 0x7FFFFFFFFFFFFFFF) : b;
}

// The double inverse functions against long double ones rounded to double: at most 2 ulps apart
// (the worst seen over millions of arguments), and odd functions exactly odd.
TEST(HyperbolicInverse, DoubleAgainstLongDouble) {
    SCOPED_TRACE(vxtest::seedNote());
    // One row per function under test, so that the three share the same sampling and comparison
    // loop.
    struct Function {
        const char* name;
        double (*f)(double);
        // The lambdas capture nothing and therefore convert to this pointer type; their long
        // double parameter selects the long double overload of the standard function.
        long double (*reference)(long double);
        // Set for asinh and atanh. It must stay false for acosh, whose domain starts at 1 and has
        // no mirrored half.
        bool odd;
        // Bit patterns of arguments where extra samples are placed, for example 0x3E30000000000000
        // = 2^-28 and 0x41B0000000000000 = 2^28.
        std::vector<std::uint64_t> thresholds;
        // Bounds of the uniform samples. For atanh they span the domain; for acosh, lo is its
        // lower end.
        double lo, hi;
    };
    const Function functions[] = {
        {"asinh",
         asinhD,
         [](long double v) { return std::asinh(v); },
         true,
         {0x3E30000000000000, 0x41B0000000000000, 0x41B0000000000001, 0x4000000000000000, 0x4000000100000000},
         -10.0,
         10.0},
        {"acosh",
         acoshD,
         [](long double v) { return std::acosh(v); },
         false,
         {0x3FF0000000000001, 0x41B0000000000000, 0x4000000000000000, 0x4000000100000000},
         1.0,
         10.0},
        {"atanh",
         atanhD,
         [](long double v) { return std::atanh(v); },
         true,
         {0x3E30000000000000, 0x3FDFFFFFFFFFFFFF, 0x3FE0000000000000, 0x3FEFFFFFFFFFFFFF},
         -1.0,
         1.0},
    };
    // One generator serves the three functions in turn, so changing the number of draws or the row
    // order changes the arguments of the later rows.
    vxtest::Random rng(21);
    for (const Function& fn : functions) {
        std::vector<double> xs;
        for (std::uint64_t t : fn.thresholds) {
            // A negative d wraps when cast to unsigned, and the addition wraps back, so -2 really
            // steps two patterns down. Around 0x3FF0000000000001 this yields the double just below
            // 1, then 1 itself and the three doubles after it.
            for (int d = -2; d <= 2; ++d) xs.push_back(dbl(t + static_cast<std::uint64_t>(d)));
        }
        for (int i = 0; i < 3000; ++i) xs.push_back(rng.uniform(fn.lo, fn.hi));
        // Scaling by 2^0 down to 2^-59 reaches the small arguments that uniform samples almost
        // never hit. The remainder becomes an int before the minus sign, since negating the
        // unsigned value would wrap.
        for (int i = 0; i < 3000; ++i) xs.push_back(std::ldexp(rng.uniform(fn.lo, fn.hi), -int(rng.bits64() % 60)));
        // These reach up to the highest binary exponent of a double. They matter for asinh and
        // acosh; for atanh, arguments above 1 are dropped by the NaN test below.
        for (int i = 0; i < 1000; ++i) xs.push_back(std::ldexp(rng.uniform(1.0, 2.0), int(rng.bits64() % 1024)));
        std::int64_t worst = 0;
        double worstAt = 0.0;
        for (double x : xs) {
            const double want = static_cast<double>(fn.reference(static_cast<long double>(x)));
            // Arguments outside the domain, such as scaled samples below 1 for acosh, have no
            // reference value. The bits of NaN results are pinned by the special-value table.
            if (std::isnan(want)) continue;
            const double got = fn.f(x);
            // Equal values, including equal infinities, count as zero steps. A NaN returned where
            // a number is expected compares unequal and has a pattern beyond infinity, so it shows
            // up as a huge distance.
            const std::int64_t d = got == want ? 0 : std::llabs(orderedBits(got) - orderedBits(want));
            if (d > worst) {
                worst = d;
                worstAt = x;
            }
            // Oddness is checked on exact bits, without the 2 ulp allowance, because f(-x) must
            // take the same path as f(x) and differ in the sign alone.
            if (fn.odd) {
                EXPECT_TRUE(vxtest::sameBits(fn.f(-x), -got)) << fn.name << " is odd at " << vxtest::hex(x);
            }
        }
        // Checked once after the loop, so a failure names the worst argument instead of every one
        // above the limit.
        EXPECT_LE(worst, 2) << fn.name << " worst at " << vxtest::hex(worstAt);
    }
}

}  // namespace

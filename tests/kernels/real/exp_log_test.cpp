// exp, expm1, log, log1p and log10: the double kernels bit for bit against golden fdlibm results,
// the NaN, zero and infinity rules where the library sets its own, and the single kernels
// against the double kernels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/unary_checks.hpp"
#include "support/bits.hpp"
#include "support/random.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace {

using namespace sk_scalar::detail;
using vxtest::dbl;
using vxtest::flt;
using vxtest::kDefaultNaN;
using vxtest::kDefaultNaNf;

// log10Kernel accepts either precision under one name, while the tables and checkers below need a
// function of one fixed signature. These two wrappers settle the argument type at the call, so
// log10 can stand in a table row beside kernels that have a name per precision. log10D has a
// second job: it is the reference that log10F is measured against in the last test.
double log10D(double x) { return log10Kernel(x); }
float log10F(float x) { return log10Kernel(x); }

// The single-precision tests at the end use these same double kernels as their reference, so their
// results only mean something while this test passes. When both fail together, start here.
TEST(ExpLogGolden, DoubleKernelsMatchFdlibm) {
    vxtest::checkGoldenUnary("golden_exp_log.txt", {{"exp", skFdlibm_exp},
                                                    {"expm1", skFdlibm_expm1},
                                                    {"log", skFdlibm_log},
                                                    {"log1p", skFdlibm_log1p},
                                                    {"log10", log10D}});
}

// The rows the golden vectors cannot check (NaN arguments), and the rules that matter most.
TEST(ExpLogSpecial, DoubleKernels) {
    // Each row holds a name, the kernel, the argument bits, the expected bits and the reason. Bits
    // are needed because +0 == -0 and NaN != NaN as values, which would hide a wrong sign or
    // payload. The NaN rule differs by function: exp turns every NaN into the default one, expm1
    // returns it untouched, and the logarithms return a positive NaN but replace one with the sign
    // bit set. Threshold rows come in adjacent pairs: exp of 0x40862E42FEFA39EF (about 709.78) is
    // 213 ulps below the largest double, and the next argument up gives +Inf.
    const vxtest::UnaryCase cases[] = {
        {"exp", skFdlibm_exp, 0x7FF8000000000000, kDefaultNaN, "a NaN gives the default NaN"},
        {"exp", skFdlibm_exp, 0x7FF0000000000001, kDefaultNaN, "a signalling NaN gives the default NaN"},
        {"exp", skFdlibm_exp, 0xFFF4000000000123, kDefaultNaN, "a negative NaN with payload gives the default NaN"},
        {"exp", skFdlibm_exp, 0x7FF0000000000000, 0x7FF0000000000000, "exp(+Inf) = +Inf"},
        {"exp", skFdlibm_exp, 0xFFF0000000000000, 0x0000000000000000, "exp(-Inf) = +0"},
        {"exp", skFdlibm_exp, 0x8000000000000000, 0x3FF0000000000000, "exp(-0) = 1"},
        {"exp", skFdlibm_exp, 0x40862E42FEFA39EF, 0x7FEFFFFFFFFFFF2A, "the overflow threshold is still finite"},
        {"exp", skFdlibm_exp, 0x40862E42FEFA39F0, 0x7FF0000000000000, "above the overflow threshold: +Inf"},
        {"exp", skFdlibm_exp, 0xC0874910D52D3051, 0x0000000000000001, "the underflow threshold is still computed"},
        {"exp", skFdlibm_exp, 0xC0874910D52D3052, 0x0000000000000000, "below the underflow threshold: +0"},

        {"expm1", skFdlibm_expm1, 0x7FF8000000000123, 0x7FF8000000000123, "a NaN is returned unchanged"},
        {"expm1", skFdlibm_expm1, 0x7FF0000000000001, 0x7FF0000000000001, "a signalling NaN is not quieted"},
        {"expm1", skFdlibm_expm1, 0xFFF8000000000000, 0xFFF8000000000000, "a negative NaN is returned unchanged"},
        {"expm1", skFdlibm_expm1, 0xFFF0000000000000, 0xBFF0000000000000, "expm1(-Inf) = -1"},
        {"expm1", skFdlibm_expm1, 0xC044000000000000, 0xBFF0000000000000, "expm1(-40) = -1 exactly"},
        {"expm1", skFdlibm_expm1, 0x8000000000000000, 0x8000000000000000, "expm1(-0) = -0"},
        {"expm1", skFdlibm_expm1, 0x3C30000000000000, 0x3C30000000000000, "|x| < 2^-54 gives x"},
        {"expm1", skFdlibm_expm1, 0x40862E42FEFA39F0, 0x7FF0000000000000, "above the overflow threshold: +Inf"},

        {"log", skFdlibm_log, 0x7FF8000000000123, 0x7FF8000000000123, "a positive NaN is returned unchanged"},
        {"log", skFdlibm_log, 0x7FF0000000000001, 0x7FF0000000000001, "a positive signalling NaN is not quieted"},
        {"log", skFdlibm_log, 0xFFF8000000000123, kDefaultNaN, "sign bit set: the default NaN"},
        {"log", skFdlibm_log, 0xBFF0000000000000, kDefaultNaN, "log(-1) is the default NaN"},
        {"log", skFdlibm_log, 0xFFF0000000000000, kDefaultNaN, "log(-Inf) is the default NaN"},
        {"log", skFdlibm_log, 0x8000000000000001, kDefaultNaN, "a negative subnormal gives the default NaN"},
        {"log", skFdlibm_log, 0x8000000000000000, 0xFFF0000000000000, "log(-0) = -Inf"},
        {"log", skFdlibm_log, 0x0000000000000000, 0xFFF0000000000000, "log(+0) = -Inf"},
        {"log", skFdlibm_log, 0x3FF0000000000000, 0x0000000000000000, "log(1) = +0"},
        {"log", skFdlibm_log, 0x7FF0000000000000, 0x7FF0000000000000, "log(+Inf) = +Inf"},

        {"log1p", skFdlibm_log1p, 0xBFF0000000000000, 0xFFF0000000000000, "log1p(-1) = -Inf"},
        {"log1p", skFdlibm_log1p, 0xBFF0000000000001, kDefaultNaN, "below -1: the default NaN"},
        {"log1p", skFdlibm_log1p, 0xFFF0000000000000, kDefaultNaN, "log1p(-Inf) is the default NaN"},
        {"log1p", skFdlibm_log1p, 0xFFF8000000000123, kDefaultNaN, "a negative NaN gives the default NaN"},
        {"log1p", skFdlibm_log1p, 0x7FF8000000000123, 0x7FF8000000000123, "a positive NaN is returned unchanged"},
        {"log1p", skFdlibm_log1p, 0x7FF0000000000000, 0x7FF0000000000000, "log1p(+Inf) = +Inf"},
        {"log1p", skFdlibm_log1p, 0x3C30000000000000, 0x3C30000000000000, "log1p(2^-60) = 2^-60"},
        {"log1p", skFdlibm_log1p, 0x8000000000000000, 0x8000000000000000, "log1p(-0) = -0"},

        {"log10", log10D, 0x8000000000000000, 0xFFF0000000000000, "log10(-0) = -Inf"},
        {"log10", log10D, 0xC000000000000000, kDefaultNaN, "log10(-2) is the default NaN"},
        {"log10", log10D, 0xFFF8000000000123, kDefaultNaN, "a negative NaN gives the default NaN"},
        {"log10", log10D, 0x7FF0000000000001, 0x7FF0000000000001, "a positive NaN is returned unchanged"},
        {"log10", log10D, 0x3FF0000000000000, 0x0000000000000000, "log10(1) = +0"},
        {"log10", log10D, 0x4024000000000000, 0x3FF0000000000000, "log10(10) = 1"},
        {"log10", log10D, 0x0000000000000001, 0xC07434E6420F4374, "a subnormal is scaled first"},
    };
    vxtest::checkCases(cases);
}

// The NaN rules match the double table function by function, but the thresholds belong to single
// precision and can't be derived by rounding the double ones. A change to a rule in one precision
// therefore needs its row changed in both tables.
TEST(ExpLogSpecial, SingleKernels) {
    // Some numbers behind the rows: 0x42B17218 is 88.72283936, just above 128*ln2 = 88.72283911,
    // so its exponential exceeds the float range. 0xC195B844 is about -27*ln2, where exp(x) is
    // near 2^-27; floats just below 1 are 2^-24 apart, so expm1 rounds to -1. 0x31800015 is about
    // 2^-28, too small to move 1 when added to it.
    const vxtest::UnaryCaseF cases[] = {
        {"exp", skSingleLibm_exp, 0x7FC00000, kDefaultNaNf, "a NaN gives the default NaN"},
        {"exp", skSingleLibm_exp, 0x7F800001, kDefaultNaNf, "a signalling NaN gives the default NaN"},
        {"exp", skSingleLibm_exp, 0xFFC00123, kDefaultNaNf, "a negative NaN with payload gives the default NaN"},
        {"exp", skSingleLibm_exp, 0x7F800000, 0x7F800000, "exp(+Inf) = +Inf"},
        {"exp", skSingleLibm_exp, 0xFF800000, 0x00000000, "exp(-Inf) = +0"},
        {"exp", skSingleLibm_exp, 0x80000000, 0x3F800000, "exp(-0) = 1"},
        {"exp", skSingleLibm_exp, 0x42B17218, 0x7F800000, "above 88.72283: +Inf"},
        {"exp", skSingleLibm_exp, 0xC2CE8ED1, 0x00000000, "below -103.27893: +0"},
        {"exp", skSingleLibm_exp, 0x31800015, 0x3F800000, "tiny x gives 1 + x"},

        {"expm1", skSingleLibm_expm1, 0x7FC00123, 0x7FC00123, "a NaN is returned unchanged"},
        {"expm1", skSingleLibm_expm1, 0x7F800001, 0x7F800001, "a signalling NaN is not quieted"},
        {"expm1", skSingleLibm_expm1, 0xFFC00000, 0xFFC00000, "a negative NaN is returned unchanged"},
        {"expm1", skSingleLibm_expm1, 0xFF800000, 0xBF800000, "expm1(-Inf) = -1"},
        {"expm1", skSingleLibm_expm1, 0x7F800000, 0x7F800000, "expm1(+Inf) = +Inf"},
        {"expm1", skSingleLibm_expm1, 0xC195B844, 0xBF800000, "x <= -27 ln2 gives -1 exactly"},
        {"expm1", skSingleLibm_expm1, 0x42B17218, 0x7F800000, "above 88.72283: +Inf"},
        {"expm1", skSingleLibm_expm1, 0x00000000, 0x00000000, "expm1(+0) = +0"},
        {"expm1", skSingleLibm_expm1, 0x80000000, 0x80000000, "expm1(-0) = -0"},
        {"expm1", skSingleLibm_expm1, 0x2EDBE6FF, 0x2EDBE6FF, "expm1(1e-10) = 1e-10 on the k = 0 path"},
        {"expm1", skSingleLibm_expm1, 0x80000001, 0x80000001, "a subnormal comes back unchanged"},

        {"log", skSingleLibm_log, 0x00000000, 0xFF800000, "log(+0) = -Inf"},
        {"log", skSingleLibm_log, 0x80000000, 0xFF800000, "log(-0) = -Inf"},
        {"log", skSingleLibm_log, 0xBF800000, kDefaultNaNf, "log(-1) is the default NaN"},
        {"log", skSingleLibm_log, 0xFF800000, kDefaultNaNf, "log(-Inf) is the default NaN"},
        {"log", skSingleLibm_log, 0xFFC00123, kDefaultNaNf, "a negative NaN gives the default NaN"},
        {"log", skSingleLibm_log, 0x80000001, kDefaultNaNf, "a negative subnormal gives the default NaN"},
        {"log", skSingleLibm_log, 0x7FC00123, 0x7FC00123, "a positive NaN is returned unchanged"},
        {"log", skSingleLibm_log, 0x7F800001, 0x7F800001, "a positive signalling NaN is not quieted"},
        {"log", skSingleLibm_log, 0x7F800000, 0x7F800000, "log(+Inf) = +Inf"},
        {"log", skSingleLibm_log, 0x3F800000, 0x00000000, "log(1) = +0"},

        {"log1p", skSingleLibm_log1p, 0xBF800000, 0xFF800000, "log1p(-1) = -Inf"},
        {"log1p", skSingleLibm_log1p, 0xBF800001, kDefaultNaNf, "log1p(-1.0000001) is the default NaN"},
        {"log1p", skSingleLibm_log1p, 0xFF800000, kDefaultNaNf, "log1p(-Inf) is the default NaN"},
        {"log1p", skSingleLibm_log1p, 0xFFC00123, kDefaultNaNf, "a negative NaN gives the default NaN"},
        {"log1p", skSingleLibm_log1p, 0x7FC00123, 0x7FC00123, "a positive NaN is returned unchanged"},
        {"log1p", skSingleLibm_log1p, 0x7F800000, 0x7F800000, "log1p(+Inf) = +Inf"},
        {"log1p", skSingleLibm_log1p, 0x80000000, 0x80000000, "log1p(-0) = -0"},
        {"log1p", skSingleLibm_log1p, 0x21800000, 0x21800000, "log1p(2^-60) = 2^-60"},

        {"log10", log10F, 0x80000000, 0xFF800000, "log10(-0) = -Inf"},
        {"log10", log10F, 0xC0000000, kDefaultNaNf, "log10(-2) is the default NaN"},
        {"log10", log10F, 0x7FC00123, 0x7FC00123, "a positive NaN is returned unchanged"},
        {"log10", log10F, 0x3F800000, 0x00000000, "log10(1) = +0"},
    };
    vxtest::checkCases(cases);
}

// The single kernels against the double kernels rounded to float. Worst cases measured over every
// float: 1 ulp for exp, expm1 and log; 2 ulps for log10 (its three-term sum rounds in single) and
// for log1p (two arguments just above sqrt(2) - 1, where k = 0 drops the rounding error of 1 + x).
TEST(ExpLogSingle, ExpAgainstDouble) {
    // SCOPED_TRACE attaches the seed note to every failure reported until the test ends, so it has
    // to stand before the check.
    SCOPED_TRACE(vxtest::seedNote());
    // The patterns sit where the calculation changes course: 0x3EB17218 is ln2/2 and 0x3F851591 is
    // 1.5*ln2, the limits fdlibm uses to choose its reduction, and 0x42AEAC50 is 126*ln2. The
    // range runs past both ends of the finite, nonzero results. The list is not const because the
    // loop below appends 45426 consecutive floats to it.
    auto xs = vxtest::singleArguments(
        {0x42B17217, 0x42B17218, 0x42CE8ED0, 0x3EB17218, 0x3F851591, 0x31800015, 0x42AE0000, 0x42B0C0A6, 0x42AEAC50},
        -104.0f, 89.0f, 1);
    // Every float from 127.5*ln2 up to the overflow threshold: k = 128, results near the largest float.
    for (std::uint32_t p = 0x42B0C0A6; p <= 0x42B17217; ++p) xs.push_back(flt(p));
    // One ulp is needed at the bottom of the range. From about -103.279 down to -150*ln2 =
    // -103.972 the single kernel already returns +0, while the double result still rounds to the
    // smallest subnormal float. By -104 both are zero.
    vxtest::checkSingleAgainst(skSingleLibm_exp, skFdlibm_exp, xs, 1);
}

TEST(ExpLogSingle, Expm1AgainstDouble) {
    SCOPED_TRACE(vxtest::seedNote());
    // The low end of -30 lies beyond -27*ln2 = -18.71, so the stretch where the result is a
    // constant -1 is covered, and the high end of 89 lies beyond overflow. 0x33000000 is 2^-25, a
    // magnitude at which the result is practically x itself.
    const auto xs = vxtest::singleArguments({0x4195B844, 0x42B17217, 0x42B17218, 0x3EB17218, 0x3F851591, 0x3E800000,
                                             0x41000000, 0x418A0000, 0x41F00000, 0x33000000},
                                            -30.0f, 89.0f, 2);
    vxtest::checkSingleAgainst(skSingleLibm_expm1, skFdlibm_expm1, xs, 1);
}

TEST(ExpLogSingle, LogAgainstDouble) {
    SCOPED_TRACE(vxtest::seedNote());
    // 0x3FB504F2 normalises to f > 0 with k = 0, 0x3FB504F3 to f < 0 with k = 1.
    const auto xs = vxtest::singleArguments({0x3FB504F2, 0x3FB504F3, 0x3F800000, 0x3F7FFFF8, 0x3F800008, 0x00800000,
                                             0x007FFFFF, 0x00000001, 0x7F7FFFFF, 0x3F3504F3},
                                            0.0f, 4.0f, 3);
    // The hardest arguments are those next to 1, such as 0x3F7FFFF8 and 0x3F800008, eight steps
    // away on either side: the logarithm is close to zero there, so a small absolute error is many
    // ulps. The list also holds the smallest and largest subnormal, the smallest normal and the
    // largest finite float.
    vxtest::checkSingleAgainst(skSingleLibm_log, skFdlibm_log, xs, 1);
}

TEST(ExpLogSingle, Log1pAgainstDouble) {
    SCOPED_TRACE(vxtest::seedNote());
    // -1.0f is the edge of the domain, and 0xBF7FFFFF is the closest float above it, where 1 + x
    // is only 2^-24. At the other extreme 0x4C000000 is 2^25, so large that adding 1 is lost in
    // rounding.
    auto xs = vxtest::singleArguments({0x3ED413CF, 0x3ED413D0, 0x31000000, 0x24800000, 0xBE95F618, 0x4C000000,
                                       0x3F800000, 0x3F3504F6, 0x3FB504F6, 0x40B504F6, 0xBF7FFFFF, 0x40FFFFFF},
                                      -1.0f, 3.0f, 4);
    // 1 + x on either side of the mantissa 0x3504F6 where u is normalised to [1, 2) or to [1/2, 1).
    for (std::uint32_t u = 0x3FB504F4; u <= 0x3FB504F8; ++u) {
        // The subtraction is exact, so 1 + x inside the kernel gives back precisely u. For u =
        // 0x3FB504F6, about 1.41422, x is about 0.41422.
        xs.push_back(flt(u) - 1.0f);
        // Adding 0x00800000 raises the exponent field by one, which doubles u and leaves its
        // mantissa alone: 1.41422 becomes 2.82843 and x is about 1.82843, again exact. The same
        // five mantissas are thus tried with the next exponent, ten arguments in all.
        xs.push_back(flt(u + 0x00800000) - 1.0f);
    }
    vxtest::checkSingleAgainst(skSingleLibm_log1p, skFdlibm_log1p, xs, 2);
}

TEST(ExpLogSingle, Log10AgainstDouble) {
    SCOPED_TRACE(vxtest::seedNote());
    // 10, 100 and the float nearest 0.1 have logarithms at or next to an integer, and 1 has a
    // logarithm of exactly zero. The subnormals need scaling before their exponent can be read.
    const auto xs = vxtest::singleArguments(
        {0x3F800000, 0x41200000, 0x42C80000, 0x3DCCCCCD, 0x00800000, 0x007FFFFF, 0x00000001, 0x7F7FFFFF, 0x3FB504F3},
        0.0f, 1000.0f, 5);
    // Both sides go through the wrappers, so the reference is log10 computed in double and then
    // rounded, not the single kernel's own sum in wider arithmetic.
    vxtest::checkSingleAgainst(log10F, log10D, xs, 2);
}

}  // namespace

// Complex Times and Rdivide: the product's NaN repair, the quotient's cases, and the split and
// interleaved entries in every type combination.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernels/complex/complex_product.hpp"
#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "vxkit/binary/complex_arith.hpp"

namespace {

using vxtest::sameBits;

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

struct ComplexCase {
    double ar, ai, br, bi, re, im;
    const char* why;
};

// One row through a two-operand complex kernel at precision T (the table's values converted to T);
// a NaN matches any NaN.
template <class T>
void expectKernelCase(void (*kernel)(T, T, T, T, T&, T&), const ComplexCase& c) {
    T re, im;
    kernel(T(c.ar), T(c.ai), T(c.br), T(c.bi), re, im);
    EXPECT_TRUE(sameBits(re, T(c.re), true)) << c.why << " (re)";
    EXPECT_TRUE(sameBits(im, T(c.im), true)) << c.why << " (im)";
}

TEST(ComplexTimes, ShortcutAndRepairCases) {
    const ComplexCase cases[] = {
        {2, 0, 3, 0, 6, 0.0, "real operands: real product, +0 imaginary part"},
        {-2, -0.0, 3, 0.0, -6, 0.0, "zero imaginary parts of either sign take the shortcut"},
        {inf, 0, 2, 0, inf, 0.0, "shortcut with an infinity"},
        {inf, 1, 2, 0, inf, 2, "Inf*0 + 1*2 is NaN; repaired as 0 + 2"},
        {inf, inf, 1, 1, 0.0, inf, "re = Inf - Inf is rebuilt as 1*1 - 1*1 = +0"},
        {0, 0, inf, 0, nan, 0.0, "shortcut: 0 * Inf stays NaN"},
        {1e200, 1e200, 1e200, 1e200, 0.0, inf, "overflow: re rebuilt as +0, im stays +Inf"},
        {nan, 1, 2, 3, nan, nan, "a NaN operand part gives NaN"},
        {1, 2, 3, 4, -5, 10, "ordinary product"},
    };
    for (const ComplexCase& c : cases) {
        expectKernelCase<double>(&sk_scalar::detail::complexProduct<double>, c);
        expectKernelCase<float>(&sk_scalar::detail::complexProduct<float>, c);
    }
}

TEST(ComplexTimes, InfinityTimesZeroGivesSignedZerosNotNaN) {
    // (Inf, Inf) * (0, 1): textbook re = Inf*0 - Inf*1 = NaN, im = Inf*0 + Inf*1 = NaN.
    // Scaled: a' = (1, 1), b' = (0, 1) with sb = 1; t = 0 - 1 = -1, so re = (-1 * Inf) * 1 = -Inf;
    // u = 1 + 0 = 1, so im = 1 * (Inf * 1) = +Inf.
    double re = nan, im = nan;
    sk_scalar::detail::complexProduct<double>(inf, inf, 0, 1, re, im);
    EXPECT_TRUE(sameBits(re, -inf));
    EXPECT_TRUE(sameBits(im, inf));
    // (Inf, 0.5) * (0, 1): textbook re = Inf*0 - 0.5 = NaN. Scaled t = 1*0 - 0*1 = 0 and an infinity
    // meets a zero: p = Inf*0 becomes +0 (the sign of 1*0), q = 0.5*1; re = +0 - 0.5.
    sk_scalar::detail::complexProduct<double>(inf, 0.5, 0, 1, re, im);
    EXPECT_TRUE(sameBits(re, -0.5));
    EXPECT_TRUE(sameBits(im, inf));
    // (Inf, 0) * (-0, 1): p = Inf*(-0) becomes -0 (the sign of 1*(-0)), q = 0*1 = +0.
    sk_scalar::detail::complexProduct<double>(inf, 0.0, -0.0, 1, re, im);
    EXPECT_TRUE(sameBits(im, inf));
    EXPECT_TRUE(sameBits(re, -0.0));
}

TEST(ComplexRdivide, Cases) {
    const ComplexCase cases[] = {
        {1, 1, 1, 1, 1, 0.0, "|br| = |bi|: the halves form"},
        {1, 0, -1, -1, -0.5, 0.5, "|br| = |bi| with negative divisor parts"},
        {0, 1, 0, 0, 0.0, inf, "zero divisor: re 0/0 replaced by +0"},
        {5, 0, 0, 2, 0.0, -2.5, "br = 0: re = ai/bi, zero ai gives +0 re"},
        {0, 4, 0, 2, 2, 0.0, "br = 0: zero ar gives +0 im"},
        {1, 0, 0, 0, inf, 0.0, "(1, 0) / (0, 0)"},
        {0, 0, 0, 0, nan, 0.0, "(0, 0) / (0, 0)"},
        {6, 3, 3, 0, 2, 1, "real divisor"},
        {4, 2, 2, 1, 2, 0.0, "|br| > |bi|"},
        {-3, 4, 1, 2, 1, 2, "|br| < |bi|"},
        {nan, 1, 2, 3, nan, nan, "NaN propagates"},
    };
    for (const ComplexCase& c : cases) {
        expectKernelCase<double>(&sk_scalar::detail::locComplexRdivide<double>, c);
        expectKernelCase<float>(&sk_scalar::detail::locComplexRdivide<float>, c);
    }
}

// The quotient against an extended-precision computation on moderate random operands.
TEST(ComplexRdivide, AccurateOnRandomOperands) {
    vxtest::Random rng(7);
    SCOPED_TRACE(vxtest::seedNote());
    double worst = 0;
    for (int i = 0; i < 200000; ++i) {
        const double ar = rng.uniform(-1e3, 1e3), ai = rng.uniform(-1e3, 1e3);
        const double br = rng.uniform(-1e3, 1e3), bi = rng.uniform(-1e3, 1e3);
        double re, im;
        sk_scalar::detail::locComplexRdivide<double>(ar, ai, br, bi, re, im);
        const long double d = (long double)br * br + (long double)bi * bi;
        const long double xr = ((long double)ar * br + (long double)ai * bi) / d;
        const long double xi = ((long double)ai * br - (long double)ar * bi) / d;
        const long double mag = std::sqrt(xr * xr + xi * xi);
        const long double err = std::sqrt((re - xr) * (re - xr) + (im - xi) * (im - xi)) / mag;
        worst = std::max(worst, double(err));
    }
    // Normwise relative error bound of the scaled quotient: a few units of 2^-53.
    EXPECT_LT(worst, 4 * std::ldexp(1.0, -53)) << "worst normwise relative error " << worst;
}

// Split and interleaved entries agree with the kernels for every type combination; mixed instances
// evaluate in double and round each part once.
template <class T0, class T1, class T2>
void checkEntries() {
    typedef std::conditional_t<std::is_same_v<T1, T2>, T1, double> W;
    constexpr unsigned long n = 9;
    vxtest::Random rng(8);
    T1 ar[n], ai[n], a[2 * n];
    T2 br[n], bi[n], b[2 * n];
    for (unsigned long i = 0; i < n; ++i) {
        a[2 * i] = ar[i] = rng.mixed<T1>();
        a[2 * i + 1] = ai[i] = (i == 2) ? T1(0) : rng.mixed<T1>();
        b[2 * i] = br[i] = rng.mixed<T2>();
        b[2 * i + 1] = bi[i] = (i == 2) ? T2(-0.0) : rng.mixed<T2>();
    }
    for (int which = 0; which < 2; ++which) {
        vxtest::Guarded<T0> dr(n), di(n), inter(n, 1, 0, 2);
        if (which == 0) {
            EXPECT_EQ((vx::Times<T0, T1, T2>(dr.data(), di.data(), ar, ai, br, bi, 1, 1, 1, n)), 0u);
            vx::ComplexInterleavedTimes<T0, T1, T2>(inter.data(), a, b, 1, 1, 1, n);
        } else {
            EXPECT_EQ((vx::Rdivide<T0, T1, T2>(dr.data(), di.data(), ar, ai, br, bi, 1, 1, 1, n)), 0u);
            vx::ComplexInterleavedRdivide<T0, T1, T2>(inter.data(), a, b, 1, 1, 1, n);
        }
        for (unsigned long i = 0; i < n; ++i) {
            W re, im;
            if (which == 0) {
                sk_scalar::detail::complexProduct<W>(ar[i], ai[i], br[i], bi[i], re, im);
            } else {
                sk_scalar::detail::locComplexRdivide<W>(ar[i], ai[i], br[i], bi[i], re, im);
            }
            EXPECT_TRUE(sameBits(dr.get(i), T0(re))) << which << " split re " << i;
            EXPECT_TRUE(sameBits(di.get(i), T0(im))) << which << " split im " << i;
            EXPECT_TRUE(sameBits(inter.get(i, 0), T0(re))) << which << " interleaved re " << i;
            EXPECT_TRUE(sameBits(inter.get(i, 1), T0(im))) << which << " interleaved im " << i;
        }
        EXPECT_TRUE(inter.onlyFirstWritten(n));
    }
}

TEST(ComplexEntries, SplitAndInterleavedMatchTheKernels) {
    checkEntries<double, double, double>();
    checkEntries<float, float, float>();
    checkEntries<float, float, double>();
    checkEntries<float, double, float>();
}

TEST(ComplexEntries, AbsentImaginarySourceAndStrides) {
    // aIm absent: a is real; bIm read. Stride 0 broadcasts b; destination stride 2.
    double ar[3] = {1, 2, 3}, br[1] = {0}, bi[1] = {1};
    vxtest::Guarded<double> re(3, 2), im(3, 2);
    vx::Times<double, double, double>(re.data(), im.data(), ar, nullptr, br, bi, 2, 1, 0, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sameBits(re.get(i), 0.0)) << i;
        EXPECT_EQ(im.get(i), ar[i]) << i;
    }
    EXPECT_TRUE(re.onlyFirstWritten(3));
    EXPECT_TRUE(im.onlyFirstWritten(3));
    // Interleaved strides count pairs: stride 2 reads (a[0], a[1]), (a[4], a[5]).
    double a[8] = {1, 1, 9, 9, 2, 0, 9, 9}, b[2] = {2, 0};
    vxtest::Guarded<double> d(2, 1, 0, 2);
    vx::ComplexInterleavedTimes<double, double, double>(d.data(), a, b, 1, 2, 0, 2);
    EXPECT_EQ(d.get(0, 0), 2.0);
    EXPECT_EQ(d.get(0, 1), 2.0);
    EXPECT_EQ(d.get(1, 0), 4.0);
    EXPECT_TRUE(sameBits(d.get(1, 1), 0.0));
}

}  // namespace

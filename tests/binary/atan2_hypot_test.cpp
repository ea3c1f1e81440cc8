// Atan2, Atan2D and Hypot over arrays: the kernels' bits, the degree conversion, complex magnitudes
// and the interleaved entries.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "vxkit/binary/atan2_hypot.hpp"
#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace {

using sk_scalar::detail::skFdlibm_atan2;
using sk_scalar::detail::skFdlibm_hypot;
using sk_scalar::detail::skSingleLibm_atan2;
using sk_scalar::detail::skSingleLibm_hypot;
using vxtest::sameBits;

// Holds the array entries of Atan2, Atan2D and Hypot to the bits of the scalar kernels they are
// built on, element by element. Random data covers the type combinations; small hand-made cases
// cover degrees, complex operands given as separate parts or as pairs, and real inputs with a
// complex destination. The last part runs special values through a loop of the kernel and through
// the array entry in turn and compares the invalid flag that each leaves behind.
TEST(Atan2Hypot, ElementsAreTheKernelsInTheirPrecision) {
    vxtest::Random rng(21);
    SCOPED_TRACE(vxtest::seedNote());
    // 257 is 256 + 1, so blocks of any power-of-two size up to 256 leave one element over.
    constexpr unsigned long n = 257;
    double da[n], db[n], d[n];
    float fa[n], fb[n], f[n], fm[n], fm2[n];
    for (unsigned long i = 0; i < n; ++i) {
        da[i] = rng.mixedDouble();
        db[i] = rng.mixedDouble();
        fa[i] = rng.mixedFloat();
        fb[i] = rng.mixedFloat();
    }
    vx::Atan2<double, double, double>(d, da, db, 1, 1, 1, n);
    vx::Atan2<float, float, float>(f, fa, fb, 1, 1, 1, n);
    vx::Atan2<float, float, double>(fm, fa, db, 1, 1, 1, n);
    vx::Atan2<float, double, float>(fm2, da, fb, 1, 1, 1, n);
    for (unsigned long i = 0; i < n; ++i) {
        ASSERT_TRUE(sameBits(d[i], skFdlibm_atan2(da[i], db[i]))) << i;
        ASSERT_TRUE(sameBits(f[i], skSingleLibm_atan2(fa[i], fb[i]))) << i;
        // One double source is enough to select the double kernel: the float operand is widened,
        // which is exact, and only the result is rounded to float. Calling the single kernel with
        // a rounded db[i] could give other bits.
        ASSERT_TRUE(sameBits(fm[i], float(skFdlibm_atan2(fa[i], db[i])))) << i;
        ASSERT_TRUE(sameBits(fm2[i], float(skFdlibm_atan2(da[i], fb[i])))) << i;
    }
    vx::Hypot<double, double, double>(d, da, db, 1, 1, 0, n);  // broadcast b
    vx::Hypot<float, float, float>(f, fa, fb, 1, 1, 1, n);
    vx::Hypot<float, double, float>(fm2, da, fb, 1, 1, 1, n);
    for (unsigned long i = 0; i < n; ++i) {
        ASSERT_TRUE(sameBits(d[i], skFdlibm_hypot(da[i], db[0]))) << i;
        ASSERT_TRUE(sameBits(f[i], skSingleLibm_hypot(fa[i], fb[i]))) << i;
        ASSERT_TRUE(sameBits(fm2[i], float(skFdlibm_hypot(da[i], fb[i])))) << i;
    }
}

TEST(Atan2Hypot, DegreesAreTheProductWith180DividedByPi) {
    struct Case {
        double a, b, expected;
        const char* why;
    };
    const Case cases[] = {
        {1, 1, 45, "45 exactly"},
        {0, -1, 180, "180 exactly"},
        {-0.0, 1, -0.0, "-0 stays -0"},
        {1, 0, 90, "90"},
        {-1, -1, -135, "third quadrant"},
    };
    for (const Case& c : cases) {
        double d;
        // The entry takes pointers to non-const, while the cases are const. The casts are valid
        // only as long as the entry does not write to its sources.
        vx::Atan2D<double, double, double>(&d, const_cast<double*>(&c.a), const_cast<double*>(&c.b), 1, 1, 1, 1);
        EXPECT_TRUE(sameBits(d, c.expected)) << c.why;
        // The order of the steps matters for the bits: multiply by 180 first, then divide by pi.
        // Multiplying by a ready-made 180 / pi would round differently.
        EXPECT_TRUE(sameBits(d, (skFdlibm_atan2(c.a, c.b) * 180) / M_PI)) << c.why;
    }
    float fa = 1, fb = 0, f;
    vx::Atan2D<float, float, float>(&f, &fa, &fb, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(f, 90.0f)) << "single constants, single arithmetic";
    float nanf = std::numeric_limits<float>::quiet_NaN();
    vx::Atan2D<float, float, float>(&f, &nanf, &fb, 1, 1, 1, 1);
    EXPECT_TRUE(std::isnan(f));
    // Mixed: product and quotient in double, the quotient rounded once.
    double db = 3;
    vx::Atan2D<float, float, double>(&f, &fa, &db, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(f, float((skFdlibm_atan2(1.0, 3.0) * 180) / M_PI)));
}

TEST(Atan2Hypot, ComplexOperandHypot) {
    double aRe[2] = {3, 1e300}, aIm[2] = {4, 1e300}, bRe[2] = {0, 1e-300}, bIm[2] = {0, 0};
    vxtest::Guarded<double> d(2, 2);
    // The destination stride of 2 leaves a gap between the results, so a write to the wrong place
    // can be noticed. Element 0 is hypot(hypot(3, 4), hypot(0, 0)) = 5. For element 1 the square
    // of 1e300 would be 1e600, beyond the double range of about 1.8e308, so a finite result shows
    // that the magnitudes were not formed from plain squares.
    vx::Hypot<double, double, double>(d.data(), aRe, aIm, bRe, bIm, 2, 1, 1, 2);
    EXPECT_EQ(d.get(0), 5.0);
    EXPECT_TRUE(sameBits(d.get(1), skFdlibm_hypot(skFdlibm_hypot(1e300, 1e300), 1e-300))) << "no overflow";
    EXPECT_TRUE(std::isfinite(d.get(1)));
    EXPECT_TRUE(d.onlyFirstWritten(2));
    vx::Hypot<double, double, double>(d.data(), aRe, aIm, bRe, nullptr, 2, 1, 1, 1);
    EXPECT_EQ(d.get(0), 5.0) << "bIm null";
    double neg[1] = {-3}, four[1] = {-4}, out[1];
    vx::Hypot<double, double, double>(out, neg, nullptr, four, nullptr, 1, 1, 1, 1);
    EXPECT_EQ(out[0], 5.0) << "both imaginary parts absent: hypot(hypot(-3, 0), hypot(-4, 0))";
    float fr[1] = {3}, fi[1] = {4}, fz[1] = {0}, fo[1];
    vx::Hypot<float, float, float>(fo, fr, fi, fz, fz, 1, 1, 1, 1);
    EXPECT_EQ(fo[0], 5.0f);
}

TEST(Atan2Hypot, InterleavedEntries) {
    const double pairs[6] = {3, 4, 6, 8, 5, 12};
    const double zeros[6] = {0, 0, 0, 0, 0, 0};
    vxtest::Guarded<double> d(3);
    // A source stride of 1 advances by one pair, so six doubles are three complex elements: (3,
    // 4), (6, 8) and (5, 12) with magnitudes 5, 10 and 13.
    vx::ComplexInterleavedHypot<double, double, double>(d.data(), const_cast<double*>(pairs),
                                                        const_cast<double*>(zeros), 1, 1, 1, 3);
    EXPECT_EQ(d.get(0), 5.0);
    EXPECT_EQ(d.get(1), 10.0);
    EXPECT_EQ(d.get(2), 13.0);
    EXPECT_TRUE(d.onlyFirstWritten(3));
    double a[3] = {1, -1, 0}, b[3] = {1, -1, -1};
    // The final 2 gives each element two values, which get(i, 0) and get(i, 1) read as the real
    // and imaginary part.
    vxtest::Guarded<double> rc(3, 1, 0, 2);
    vx::ComplexInterleavedAtan2RC<double, double, double>(rc.data(), a, b, 1, 1, 1, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sameBits(rc.get(i, 0), skFdlibm_atan2(a[i], b[i])));
        EXPECT_TRUE(sameBits(rc.get(i, 1), 0.0)) << "+0.0 imaginary part";
    }
    vx::ComplexInterleavedHypotRC<double, double, double>(rc.data(), a, b, 1, 1, 0, 3);
    // The stride of 0 for b repeats b[0] = 1, so the last element is hypot(0, 1), not hypot(0,
    // -1).
    EXPECT_TRUE(sameBits(rc.get(2, 0), skFdlibm_hypot(0, 1)));
    EXPECT_TRUE(rc.onlyFirstWritten(3));
}

// Full blocks of pairs the kernels answer without arithmetic (zeros, infinities, quiet NaNs) or
// without dividing (operands 2^600 apart), mixed with ordinary ones: the entries raise the invalid
// operation flag exactly where a loop of the kernel does, which is nowhere here.
template <class T>
void expectInvalidAsTheKernel() {
    typedef std::numeric_limits<T> L;
    const T big = L::max() / 4, tiny = L::min() * 4;
    const T values[] = {T(0), -T(0), L::infinity(), -L::infinity(), L::quiet_NaN(), big, -big, tiny, -tiny,
                        T(1), T(-2.5), L::denorm_min()};
    constexpr unsigned long kN = sizeof(values) / sizeof(values[0]);
    constexpr unsigned long n = kN * kN;
    std::vector<T> a(n), b(n), d(n);
    for (unsigned long i = 0; i < n; ++i) {
        // The index is split into a row and a column, so each of the 12 values meets every other
        // and itself, 144 pairs in all. For example, i = 14 gives a = values[1] = -0 and b =
        // values[2] = Inf. Neighbouring pairs share a while b changes, which puts different kinds
        // of operands into one block.
        a[i] = values[i / kN];
        b[i] = values[i % kN];
    }
    struct Entry {
        const char* name;
        void (*call)(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long);
        T (*kernel)(T, T);
    };
    // The type of the call member selects the real overload of each entry. The lambdas capture
    // nothing, which is what lets them convert to plain function pointers.
    const Entry entries[] = {
        {"Atan2", vx::Atan2<T, T, T>, [](T y, T x) { return vx::Atan2Ftor<T, T, T>()(y, x); }},
        {"Atan2D", vx::Atan2D<T, T, T>, [](T y, T x) { return vx::Atan2DFtor<T, T, T>()(y, x); }},
        {"Hypot", vx::Hypot<T, T, T>, [](T x, T y) { return vx::HypotFtor<T, T, T>()(x, y); }},
    };
    for (const Entry& e : entries) {
        // Exception flags stay set until they are cleared, so each half starts from a clean state,
        // and the kernel's flag has to be read before the second clear removes it.
        std::feclearexcept(FE_ALL_EXCEPT);
        for (unsigned long i = 0; i < n; ++i) d[i] = e.kernel(a[i], b[i]);
        const int kernelFlag = std::fetestexcept(FE_INVALID);
        std::feclearexcept(FE_ALL_EXCEPT);
        e.call(d.data(), a.data(), b.data(), 1, 1, 1, n);
        EXPECT_EQ(std::fetestexcept(FE_INVALID), kernelFlag) << e.name << (sizeof(T) == 8 ? " double" : " single");
    }
}

TEST(Atan2Hypot, RaiseInvalidOnlyWhereTheKernelDoes) {
    expectInvalidAsTheKernel<double>();
    expectInvalidAsTheKernel<float>();
}

}  // namespace

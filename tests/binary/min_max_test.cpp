// Min and Max: NaN operands lose, equal operands give a, complex values by magnitude and tie-break,
// and the result is always a copy of one operand on every path.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "vxkit/binary/min_max.hpp"

namespace {

using vxtest::dbl;
using vxtest::sameBits;

const double inf = std::numeric_limits<double>::infinity();
// The two quiet NaNs differ in sign and payload, so a bitwise comparison can tell which operand
// was returned.
const double nan1 = dbl(0x7FF8000000000001ull);
const double nan2 = dbl(0xFFF8000000000002ull);

// Runs the array entry on a single element, passing the addresses of its own by-value parameters.
// T0 is spelled out separately from T1 and T2 so that a mixed instance's rounding to the
// destination type shows in the result.
template <bool IsMax, class T0, class T1, class T2>
T0 realOne(T1 a, T2 b) {
    T0 d;
    if constexpr (IsMax) {
        vx::Max<T0, T1, T2>(&d, &a, &b, 1, 1, 1, 1);
    } else {
        vx::Min<T0, T1, T2>(&d, &a, &b, 1, 1, 1, 1);
    }
    return d;
}

// The rule written out: b when b < a (b > a for Max) or a is NaN and b is not; otherwise a.
template <bool IsMax>
double expectedReal(double a, double b) {
    // Comparisons with a NaN are false, so a NaN b never wins and two NaNs give a. Equality also
    // gives a, which fixes the sign of zero: for Min(-0, +0), 0 < -0 is false and -0 is returned.
    const bool bWins = (IsMax ? b > a : b < a) || (std::isnan(a) && !std::isnan(b));
    return bWins ? b : a;
}

TEST(MinMaxReal, SpecialValuesCrossedGiveOneOperandBitForBit) {
    // The list is crossed with itself, so each value also meets itself and each pair is tried in
    // both orders.
    const double values[] = {0.0, -0.0, 1.0, -1.0, inf, -inf, nan1, nan2, 4.9e-324, -4.9e-324, 1e308};
    for (double a : values)
        for (double b : values) {
            // Hex bits in the trace distinguish the NaN payloads, which a decimal print would not.
            SCOPED_TRACE(::testing::Message() << vxtest::hex(a) << " vs " << vxtest::hex(b));
            EXPECT_TRUE(sameBits(realOne<false, double, double, double>(a, b), expectedReal<false>(a, b)));
            EXPECT_TRUE(sameBits(realOne<true, double, double, double>(a, b), expectedReal<true>(a, b)));
            // Both operands are narrowed before the expectation is computed: 1e308 becomes +Inf
            // and the subnormals become signed zeros, which creates ties that the double run does
            // not have.
            const float fa = float(a), fb = float(b);
            EXPECT_TRUE(sameBits(realOne<false, float, float, float>(fa, fb),
                                 float(expectedReal<false>(fa, fb))));
            // Here b stays double. For a = -0 and b = 4.9e-324, b > a holds and b is stored as
            // +0.0f; narrowing b first would make a tie and give -0.0f.
            EXPECT_TRUE(sameBits(realOne<true, float, float, double>(fa, b), float(expectedReal<true>(fa, b))));
        }
}

TEST(MinMaxReal, NamedCases) {
    EXPECT_TRUE(sameBits(realOne<false, double, double, double>(0.0, -0.0), 0.0)) << "Min(+0, -0) is +0";
    EXPECT_TRUE(sameBits(realOne<false, double, double, double>(-0.0, 0.0), -0.0)) << "Min(-0, +0) is -0";
    EXPECT_TRUE(sameBits(realOne<true, double, double, double>(-0.0, 0.0), -0.0)) << "Max(-0, +0) is -0";
    EXPECT_TRUE(sameBits(realOne<false, double, double, double>(nan1, nan2), nan1)) << "both NaN: a";
    EXPECT_EQ((realOne<false, double, double, double>(nan1, 3.0)), 3.0);
    EXPECT_EQ((realOne<true, double, double, double>(3.0, nan1)), 3.0);
    // The comparison is made in double: b = 1 - 2^-40 is smaller, then stored as 1.0f.
    EXPECT_TRUE(sameBits(realOne<false, float, float, double>(1.0f, 1.0 - std::ldexp(1.0, -40)), 1.0f));
}

// SIMD blocks and the scalar loop agree bit for bit, NaN payloads and signed zeros included.
template <class T>
void checkPaths() {
    // Elements in a 16-byte vector: 2 doubles or 4 floats. Counts up to 2 * W + 3 therefore cover
    // no elements, fewer than one vector, and whole vectors followed by a remainder.
    constexpr unsigned long W = 16 / sizeof(T);
    struct Layout {
        // Strides count elements, and a source stride of 0 repeats element 0 for the whole run.
        unsigned long sD, sA, sB;
        std::size_t oD, oA, oB;
    };
    // In order: all dense, a displaced destination, a broadcast, b broadcast, a strided
    // destination, and sources with unequal strides.
    const Layout layouts[] = {{1, 1, 1, 0, 0, 0}, {1, 1, 1, 8, 0, 0}, {1, 0, 1, 0, 8, 0},
                              {1, 1, 0, 0, 0, 8}, {2, 1, 1, 0, 0, 0}, {1, 2, 3, 0, 0, 0}};
    const T specials[] = {T(0.0), T(-0.0), T(nan1), T(nan2), T(inf), T(1)};
    vxtest::Random rng(11);
    SCOPED_TRACE(vxtest::seedNote());
    for (const Layout& l : layouts)
        for (unsigned long count = 0; count <= 2 * W + 3; ++count)
            for (int isMax = 0; isMax < 2; ++isMax) {
                // A broadcast source is still allocated and filled with stride 1, while the call
                // receives stride 0. The elements after the first hold other random values, so
                // advancing through them by mistake can show up as a mismatch.
                vxtest::Guarded<T> d(count, l.sD, l.oD), a(count, l.sA ? l.sA : 1, l.oA),
                    b(count, l.sB ? l.sB : 1, l.oB);
                for (unsigned long i = 0; i < count; ++i) {
                    // Three draws in four pick a special value, so ties, NaNs and signed zeros are
                    // frequent and fall at varying positions within a vector.
                    a.set(i, (rng.bits32() & 3) ? specials[rng.bits32() % 6] : rng.mixed<T>());
                    b.set(i, (rng.bits32() & 3) ? specials[rng.bits32() % 6] : rng.mixed<T>());
                }
                if (isMax) {
                    vx::Max<T, T, T>(d.data(), a.data(), b.data(), l.sD, l.sA, l.sB, count);
                } else {
                    vx::Min<T, T, T>(d.data(), a.data(), b.data(), l.sD, l.sA, l.sB, count);
                }
                for (unsigned long i = 0; i < count; ++i) {
                    // Mirrors the broadcast: with stride 0 each expected value uses element 0.
                    const T x = a.get(l.sA ? i : 0), y = b.get(l.sB ? i : 0);
                    const T expected = isMax ? T(expectedReal<true>(x, y)) : T(expectedReal<false>(x, y));
                    ASSERT_TRUE(sameBits(d.get(i), expected))
                        << (isMax ? "Max" : "Min") << " count " << count << " element " << i;
                }
                // With count 0 this is the only check that runs. The ASSERT forms return from the
                // function at the first failure, which is why checkPaths must return void.
                ASSERT_TRUE(d.onlyFirstWritten(count));
            }
}

TEST(MinMaxReal, AllPathsGiveTheSameBits) {
    checkPaths<double>();
    checkPaths<float>();
}

struct ComplexCase {
    double ar, ai, br, bi;
    // Two flags are needed because Min and Max are not opposites: when only a's magnitude is NaN
    // both choose b, and when both magnitudes are NaN both choose a.
    bool minChoosesB, maxChoosesB;
    const char* why;
};

TEST(MinMaxComplex, MagnitudeAndTieBreakCascade) {
    // Two rows traced: (3, 4) and (4, 3) both have magnitude 5 and angles 0.93 and 0.64, so Min
    // takes b and Max keeps a. For the overflow row the magnitudes are about 1.80e308 and
    // 1.89e308, both past the double range; halved they are 0.90e308 and 0.94e308, so Max takes b.
    const ComplexCase cases[] = {
        {3, 4, 5, 0, true, false, "equal magnitudes: ratio of extents decides"},
        {1, 0, 0, 1, false, true, "equal extents: angles 0 and pi/2 decide"},
        {-1, 0.0, -1, -0.0, false, false, "ordered-equal operands: a, without a magnitude"},
        {1, 2, nan1, 0, false, false, "NaN magnitude of b loses"},
        {nan1, 0, 1, 2, true, true, "NaN magnitude of a loses"},
        {1, 1, 3, 0, false, true, "magnitudes differ"},
        {1.5e308, 1e308, 1.6e308, 1e308, false, true, "overflowed magnitudes: halved magnitudes decide"},
        {3, 4, 4, 3, true, false, "equal extents: the larger angle loses Min"},
        {-3, 4, 3, -4, true, false, "angle 2.21 against -0.93"},
        {0, 1, 0, -1, true, false, "angles pi/2 and -pi/2"},
        {nan1, 1, nan2, 2, false, false, "both magnitudes NaN: a"},
        {inf, nan1, 1, 1, true, true, "a NaN part makes the magnitude NaN even beside an infinity: it loses"},
        {-inf, 1, -inf, nan1, false, false, "b's NaN part loses to a, whose real part equals b's"},
    };
    for (const ComplexCase& c : cases) {
        SCOPED_TRACE(c.why);
        double re, im;
        vx::MinFtor<double, double, double>()(&re, &im, c.ar, c.ai, c.br, c.bi);
        // Both parts must come from the same operand. In the (-1, +0) against (-1, -0) row only
        // the sign of the imaginary zero reveals which one was copied.
        EXPECT_TRUE(sameBits(re, c.minChoosesB ? c.br : c.ar) && sameBits(im, c.minChoosesB ? c.bi : c.ai)) << "Min";
        vx::MaxFtor<double, double, double>()(&re, &im, c.ar, c.ai, c.br, c.bi);
        EXPECT_TRUE(sameBits(re, c.maxChoosesB ? c.br : c.ar) && sameBits(im, c.maxChoosesB ? c.bi : c.ai)) << "Max";
        // Skips rows whose real parts are huge, infinite or NaN, since a NaN fails the comparison
        // too. The overflow row would turn into infinities in float and no longer test halving.
        if (std::fabs(c.ar) < 1e38 && std::fabs(c.br) < 1e38) {
            float fre, fim;
            vx::MinFtor<float, float, float>()(&fre, &fim, float(c.ar), float(c.ai), float(c.br), float(c.bi));
            EXPECT_TRUE(sameBits(fre, float(c.minChoosesB ? c.br : c.ar))) << "Min<float>";
        }
    }
}

// The last steps of the cascade: equal magnitudes, extents and angles leave identical finite values,
// or NaN parts whose angles are unordered; drive the tie-break directly.
TEST(MinMaxComplex, TieBreakFinalSteps) {
    using sk_scalar::detail::locTieBreakForComplexMax;
    using sk_scalar::detail::locTieBreakForComplexMin;
    struct Case {
        double ar, ai, br, bi;
        // True means that b is chosen.
        bool min, max;
        const char* why;
    };
    // Tracing (3, NaN) against (-3, NaN): |ar| > |ai| and ai > 0 are both false, so Min tests -3 <
    // 3 and takes b, while Max tests 3 < -3 and keeps a.
    const Case cases[] = {
        {-2, 1, -2, 1, false, true, "both real parts negative, br = ar: Min not (ai > 0), Max (ai > 0)"},
        {-3, nan1, -3, nan1, true, false, "both negative, NaN imaginary parts: ai > 0 is false"},
        {2, 1, 2, 1, false, false, "|ar| > |ai|: Min when bi < ai, Max when ai < bi"},
        {1, 2, 1, 2, false, false, "ai > 0: Min when ar < br, Max when br < ar"},
        {3, nan1, -3, nan1, true, false, "unordered angles, ai not > 0: Min when br < ar, Max when ar < br"},
        {-2, -2, -2, -2, true, false, "|ar| = |ai|, both negative, br = ar, ai not > 0: Min b, Max a"},
        {-3, nan1, -3, 1, true, false, "both negative, br = ar: the sign test reads ai (NaN), not bi"},
        {3, 1, 3, nan1, true, true, "|ar| > |ai| is a's alone; bi NaN leaves the imaginary test unordered: b"},
        {2, 2, 2, 2, false, false, "|ar| = |ai| is not |ar| > |ai|; ai > 0: Min when ar < br, Max when br < ar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The returned flag is compared rather than a copied value, because identical operands
        // such as (-2, 1) twice would look the same whichever was chosen.
        EXPECT_EQ(locTieBreakForComplexMin<double>(c.ar, c.ai, c.br, c.bi, false), c.min);
        EXPECT_EQ(locTieBreakForComplexMax<double>(c.ar, c.ai, c.br, c.bi, false), c.max);
    }
}

TEST(MinMaxComplex, SplitEntriesWithAbsentImaginaryPart) {
    double aRe[3] = {3, 1, -5}, aIm[3] = {4, 1, 0}, bRe[3] = {5, 0.5, 6};
    vxtest::Guarded<double> re(3), im(3);
    // The null pointer stands for b's imaginary parts being zero, so the magnitudes compared are 5
    // and 5, 1.41 and 0.5, then 5 and 6.
    EXPECT_EQ((vx::Min<double, double, double>(re.data(), im.data(), aRe, aIm, bRe, nullptr, 1, 1, 1, 3)), 0u);
    EXPECT_EQ(re.get(0), 5.0) << "(5, +0) wins the tie against (3, 4)";
    EXPECT_TRUE(sameBits(im.get(0), 0.0)) << "an absent imaginary part is written as +0.0";
    EXPECT_EQ(re.get(1), 0.5);
    EXPECT_EQ(re.get(2), -5.0);
    EXPECT_TRUE(re.onlyFirstWritten(3) && im.onlyFirstWritten(3));
    // Mixed: magnitudes in double, chosen parts rounded once.
    float fre[1], fim[1], far_[1] = {0.1f}, fai[1] = {0};
    // Widened to double, 0.1f is about 0.1000000015, slightly above the double 0.1, so the
    // operands are not a tie.
    double dbr[1] = {0.1}, dbi[1] = {0};
    vx::Max<float, float, double>(fre, fim, far_, fai, dbr, dbi, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(fre[0], 0.1f)) << "double 0.1 < float 0.1f: a wins Max";
}

}  // namespace

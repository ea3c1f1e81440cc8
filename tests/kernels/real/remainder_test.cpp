// Remainder kernels: fmod against golden vectors and an exact integer remainder, the floored mod, the
// Rem/Mod reset rule, and truncation toward zero.
#include "vxkit/kernels/remainder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "support/bits.hpp"
#include "support/kernel_checks.hpp"
#include "support/random.hpp"

namespace {

using namespace sk_scalar::detail;
using namespace vxtest;

const double kInf = std::numeric_limits<double>::infinity();
const float kInff = std::numeric_limits<float>::infinity();
// The payload 0x123 tells a NaN that was returned unchanged from the default NaN that the kernels
// produce for invalid operands.
const double kNaN = dbl(0x7FF8000000000123ull);

// The double Rem and Mod as their callers compose them.
double remD(double x, double y) { return CheckResetTheComputedResultToZeroForRemMod<double>(x, y) ? 0.0 : skFdlibm_fmod(x, y); }
// The reset check must come before the kernel. In double, 0.3 is slightly less than three times
// 0.1, so the kernel alone would return nearly 0.1, while the check sees a quotient next to 3 and
// gives +0.
double modD(double x, double y) { return CheckResetTheComputedResultToZeroForRemMod<double>(x, y) ? 0.0 : skFdlibm_mod(x, y); }

// |x| mod |y| computed independently: both significands placed on the grid of the smaller
// exponent as 128-bit integers (the exponent gap is kept below 64), then the hardware remainder.
template <class T>
T exactRemainderMagnitude(T x, T y) {
    // Writes |v| as m * 2^e with an integer m below 2^digits. For the double 5, frexp gives f =
    // 0.625 and k = 3, so e = -50 and m = 5 * 2^50.
    auto split = [](T v, __int128& m, int& e) {
        int k;
        const T f = std::frexp(std::fabs(v), &k);  // v = f * 2^k, 0.5 <= f < 1
        const int digits = std::numeric_limits<T>::digits;
        // The lower limit is the exponent of the smallest subnormal, -1074 in double and -149 in
        // single. A subnormal has fewer significant bits, and without the limit its grid would be
        // finer than the type can represent.
        e = std::max(k - digits, std::numeric_limits<T>::min_exponent - digits);
        m = static_cast<__int128>(std::ldexp(f, k - e));
    };
    __int128 mx, my;
    int ex, ey;
    split(x, mx, ex);
    split(y, my, ey);
    const int e0 = std::min(ex, ey);
    // Only the operand with the larger exponent is shifted. For 5 and 3 in double the exponents
    // are -50 and -51, so the division is 5*2^51 mod 3*2^51 = 2*2^51, which scales back to 2. With
    // 53 bits and a gap below 64 the shifted value stays under 2^117 and cannot overflow.
    const __int128 r = (mx << (ex - e0)) % (my << (ey - e0));
    // The remainder is smaller than the unshifted significand, so it fits in 64 bits and in the
    // significand of T, and both conversions are exact.
    return std::ldexp(static_cast<T>(static_cast<std::int64_t>(r)), e0);
}

TEST(RemainderFmod, MatchesGoldenVectors) {
    // The minimum total makes the test fail if the file yields too few fmod cases.
    EXPECT_GT(vxtest::checkGoldenBits("golden_hypot_fmod.txt", {{"fmod", skFdlibm_fmod}}).total, 2000);
}

// A case for both precisions: the double kernel must give `expected`; the single kernel, on the
// operands rounded to single, the same value rounded to single (the default NaN for the default NaN).
struct BothCase {
    double x, y;
    // Stored as bits because a comparison by value could not tell -0 from +0 and would reject a
    // NaN that matches.
    std::uint64_t expected;
    const char* why;
};

// The default NaN is mapped explicitly, and other values take the ordinary conversion. That
// conversion keeps only the top fraction bits of a NaN, so the payload 0x123 of kNaN is lost from
// the operand and from the expectation alike, and the two still agree.
std::uint32_t roundedToSingle(const BothCase& c) {
    return c.expected == kDefaultNaN ? kDefaultNaNf : bitsOf(static_cast<float>(dbl(c.expected)));
}

// The optional last argument lets a caller replace the single-precision expectation where rounding
// the double result is not the right rule.
template <std::size_t N>
void checkBothPrecisions(const char* name, double (*kernelD)(double, double), float (*kernelF)(float, float),
                         const BothCase (&cases)[N], std::uint32_t (*expectedSingle)(const BothCase&) = roundedToSingle) {
    for (const auto& c : cases) {
        const double got = kernelD(c.x, c.y);
        EXPECT_EQ(bitsOf(got), c.expected) << name << "(" << hex(c.x) << ", " << hex(c.y) << ") = " << hex(got) << ": " << c.why;
        const float gotf = kernelF(static_cast<float>(c.x), static_cast<float>(c.y));
        EXPECT_EQ(bitsOf(gotf), expectedSingle(c)) << "single " << name << "(" << hex(c.x) << ", " << hex(c.y) << "): " << c.why;
    }
}

TEST(RemainderFmod, SpecialOperands) {
    // std::fmod is no substitute reference for these rows: it returns a finite x when the divisor
    // is infinite, while these kernels give the default NaN.
    const BothCase cases[] = {
        {5, 3, bitsOf(2.0), "quotient truncated"},
        {-5, 3, bitsOf(-2.0), "sign of x"},
        {5, -3, bitsOf(2.0), "the sign of y does not matter"},
        {-0.0, 3, bitsOf(-0.0), "|x| < |y| returns x, -0 included"},
        {3, 3, bitsOf(0.0), "|x| = |y| gives a zero with the sign of x"},
        {-3, 3, bitsOf(-0.0), "|x| = |y| gives a zero with the sign of x"},
        {-6, 3, bitsOf(-0.0), "an exact multiple gives a zero with the sign of x"},
        {5, 0, kDefaultNaN, "a zero divisor is invalid"},
        {5, -0.0, kDefaultNaN, "a zero divisor is invalid"},
        {5, kInf, kDefaultNaN, "an infinite divisor gives the default NaN, not x"},
        {-0.0, -kInf, kDefaultNaN, "an infinite divisor wins over |x| < |y|"},
        {kInf, 1, kDefaultNaN, "an infinite dividend is invalid"},
        {kNaN, 1, kDefaultNaN, "a NaN dividend gives the default NaN"},
        {1, kNaN, kDefaultNaN, "a NaN divisor gives the default NaN"},
    };
    checkBothPrecisions("fmod", skFdlibm_fmod, skSingleLibm_fmod, cases);
}

TEST(RemainderMod, SpecialOperands) {
    // When the signs differ and the remainder is not zero, y is added once: -5 and 3 leave -2,
    // then -2 + 3 = 1. The rows with a zero divisor also fix an order of tests, since x comes back
    // even when it is infinite or NaN, so that rule must precede the checks for invalid operands.
    const BothCase cases[] = {
        {5, 3, bitsOf(2.0), "same signs: the remainder"},
        {-5, 3, bitsOf(1.0), "floored: -5 - (-2)*3"},
        {5, -3, bitsOf(-1.0), "floored: 5 - (-2)*(-3)"},
        {-5, -3, bitsOf(-2.0), "same signs: the remainder with the sign of x"},
        {3, 3, bitsOf(0.0), "|x| = |y| gives a zero with the sign of y"},
        {-3, 3, bitsOf(0.0), "|x| = |y| gives a zero with the sign of y"},
        {3, -3, bitsOf(-0.0), "|x| = |y| gives a zero with the sign of y"},
        {-9, 3, bitsOf(0.0), "an exact multiple gives a zero with the sign of y"},
        {9, -3, bitsOf(-0.0), "an exact multiple gives a zero with the sign of y"},
        {-0.0, 5, bitsOf(-0.0), "a zero x is returned unchanged"},
        {0.0, -5, bitsOf(0.0), "a zero x is returned unchanged"},
        {-2, 5, bitsOf(3.0), "|x| < |y| with different signs: x + y"},
        {-1e-20, 1, bitsOf(1.0), "x + y is rounded"},
        {2, 5, bitsOf(2.0), "|x| < |y| with the same signs: x"},
        {5, 0, bitsOf(5.0), "a zero divisor returns x"},
        {-kInf, -0.0, bitsOf(-kInf), "a zero divisor returns x, even infinite"},
        {kNaN, 0, bitsOf(kNaN), "a zero divisor returns x, even a NaN with its payload"},
        {5, kInf, kDefaultNaN, "an infinite divisor gives the default NaN"},
        {kInf, 3, kDefaultNaN, "an infinite dividend gives the default NaN"},
        {1, kNaN, kDefaultNaN, "a NaN divisor gives the default NaN"},
    };
    // x + y is rounded in single as well.
    checkBothPrecisions("mod", skFdlibm_mod, skSingleLibm_mod, cases, [](const BothCase& c) {
        // This row is recognized by its x, and its expectation is a single-precision addition of
        // the rounded operands. The term -1e-20 is far below half an ulp of 1, so the sum is 1.
        return c.x == -1e-20 ? bitsOf(static_cast<float>(c.x) + static_cast<float>(c.y)) : roundedToSingle(c);
    });
}

// Random operands of every sign, normal and subnormal, with exponent gaps up to 60; fmod must be the
// exact remainder and mod must add y to it exactly once when the signs differ.
template <class T>
void checkExactness(T (*fmodK)(T, T), T (*modK)(T, T), std::uint64_t salt) {
    // A failing run prints the seed note along with the operands.
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(salt);
    // The exponent of the smallest subnormal, so y ranges down to the bottom of the type.
    const int minExp = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
    // Leaves room for x: in double ey is at most 961, and with the largest gap of 60 x stays below
    // about 2^1022, so it is finite.
    const int maxExp = std::numeric_limits<T>::max_exponent - 62;
    for (int i = 0; i < 100000; ++i) {
        const int ey = minExp + static_cast<int>(rng.bits32() % static_cast<std::uint32_t>(maxExp - minExp));
        const T y = std::ldexp(static_cast<T>(rng.uniform(1, 2)), ey) * (rng.bits32() & 1 ? T(1) : T(-1));
        // The gap of at most 60 keeps the shift in exactRemainderMagnitude within its 128-bit
        // limit. Widening it here requires changing that function too.
        const T x = std::ldexp(static_cast<T>(rng.uniform(0, 2)), ey + static_cast<int>(rng.bits32() % 61)) *
                    (rng.bits32() & 1 ? T(1) : T(-1));
        // With |x| < |y| fmod merely returns x, a case the tables cover. Skipped pairs still use
        // up iterations, so fewer than 100000 pairs may be compared.
        if (y == T(0) || std::fabs(x) < std::fabs(y)) continue;
        const T r = exactRemainderMagnitude(x, y);
        // Negating also turns a zero remainder into -0, as fmod gives a zero the sign of x.
        const T rx = std::signbit(x) ? -r : r;
        ASSERT_TRUE(vxtest::sameBits(fmodK(x, y), rx)) << "fmod(" << hex(x) << ", " << hex(y) << ")";
        T expectedMod;
        if (r == T(0)) {
            // For mod an exact multiple takes its sign from y, whatever the sign of x.
            expectedMod = std::signbit(y) ? -T(0) : T(0);
        } else {
            // The addition is rounded once in T, just as the kernel's result must be. For x = -5
            // and y = 3, rx is -2 and the expected value 1.
            expectedMod = std::signbit(x) == std::signbit(y) ? rx : rx + y;
        }
        ASSERT_TRUE(vxtest::sameBits(modK(x, y), expectedMod)) << "mod(" << hex(x) << ", " << hex(y) << ")";
    }
}

TEST(RemainderFmod, ExactAgainstIntegerRemainder) {
    checkExactness<double>(skFdlibm_fmod, skFdlibm_mod, 41);
    checkExactness<float>(skSingleLibm_fmod, skSingleLibm_mod, 42);
}

TEST(RemainderFmod, WholeExponentRangeIsExact) {
    // The largest power of two by three smallest subnormals: 2^2097 mod 3 = 2 and 2^276 mod 3 = 1, in
    // units of the smallest subnormal.
    EXPECT_BITS(skFdlibm_fmod(std::ldexp(1.0, 1023), 3 * std::numeric_limits<double>::denorm_min()), dbl(2));
    // Since 2 is -1 modulo 3, odd powers of two leave 2 and even powers leave 1. The exponent gap
    // here is far beyond what the 128-bit helper can shift, so the expected values come from this
    // arithmetic instead.
    EXPECT_BITS(skSingleLibm_fmod(std::ldexp(1.0f, 127), 3 * std::numeric_limits<float>::denorm_min()), flt(1));
}

TEST(RemainderReset, RemAndModExamples) {
    struct Case {
        double x, y;
        std::uint64_t rem, mod;
        const char* why;
    };
    // below3 is 1.5 - 2^-52, so its quotient by 0.5 is 3 - 2^-51, a relative distance of about
    // 0.67 * 2^-52 from 3 and inside the tolerance. One step further the quotient is 3 - 2^-50, at
    // 1.33 * 2^-52, and the reset must not happen.
    const double below3 = std::nextafter(1.5, 0.0);  // x/0.5 is 3 - 1 ulp
    const double below3by2 = std::nextafter(below3, 0.0);
    // Rem and Mod agree in these rows except for the zero divisor, where fmod is invalid and mod
    // returns x. The rows expected to escape the reset take their values from the kernels where
    // the point is only that the kernel result comes through.
    const Case cases[] = {
        {0.3, 0.1, bitsOf(0.0), bitsOf(0.0), "0.3/0.1 is within 2^-52 of 3"},
        {-0.3, 0.1, bitsOf(0.0), bitsOf(0.0), "the reset gives +0 whatever the signs"},
        {5, 3, bitsOf(2.0), bitsOf(2.0), "an integer divisor disables the reset"},
        {1, 0.3, bitsOf(0.10000000000000003), bitsOf(0.10000000000000003), "3.33... is not near an integer"},
        {1e308, 1e-10, bitsOf(0.0), bitsOf(0.0), "an overflowing quotient counts as an integer"},
        {-0.0, 0.5, bitsOf(0.0), bitsOf(0.0), "the quotient -0 is an integer: reset to +0"},
        {-0.0, 2, bitsOf(-0.0), bitsOf(-0.0), "an integer divisor keeps -0"},
        {below3, 0.5, bitsOf(0.0), bitsOf(0.0), "one ulp below 3 is within the relative 2^-52"},
        {below3by2, 0.5, bitsOf(skFdlibm_fmod(below3by2, 0.5)), bitsOf(skFdlibm_mod(below3by2, 0.5)),
         "two ulp below 3 is not"},
        {2.5, 1.0 / 1024, bitsOf(0.0), bitsOf(0.0), "an exact integer quotient resets the exact zero to +0"},
        {-2.5, 1.0 / 1024, bitsOf(0.0), bitsOf(0.0), "even when fmod would give -0"},
        {1.25, 0.5, bitsOf(0.25), bitsOf(0.25), "a halfway quotient rounds away and is not near"},
        {5, -2.5, bitsOf(0.0), bitsOf(0.0), "a negative non-integer divisor"},
        {6442450945.5, 2147483648.5, bitsOf(0.0), bitsOf(0.0), "above 2^31 a fraction bit makes the divisor a non-integer"},
        {1e10, 3e9, bitsOf(1e9), bitsOf(1e9), "an integer divisor above 2^31 disables the reset"},
        {kNaN, 0.5, bitsOf(skFdlibm_fmod(kNaN, 0.5)), bitsOf(skFdlibm_mod(kNaN, 0.5)), "a NaN x is never reset"},
        {kInf, 0.5, kDefaultNaN, kDefaultNaN, "an infinite x is never reset"},
        {1, kInf, kDefaultNaN, kDefaultNaN, "an infinite divisor is an integer"},
        {1, 0, kDefaultNaN, bitsOf(1.0), "a zero divisor is an integer"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bitsOf(remD(c.x, c.y)), c.rem) << "Rem(" << hex(c.x) << ", " << hex(c.y) << ") = " << hex(remD(c.x, c.y))
                                                 << ": " << c.why;
        EXPECT_EQ(bitsOf(modD(c.x, c.y)), c.mod) << "Mod(" << hex(c.x) << ", " << hex(c.y) << ") = " << hex(modD(c.x, c.y))
                                                 << ": " << c.why;
    }
}

TEST(RemainderReset, SingleRemAndMod) {
    struct Case {
        float x, y;
        std::uint32_t rem, mod;
        const char* why;
    };
    // The single counterpart: 1.5 - 2^-23 divided by 0.5 is 3 - 2^-22, about 0.67 * 2^-23 away in
    // relative terms. Widened to double, the same distance is far outside 2^-52, which the last
    // check of this test relies on.
    const float below3 = std::nextafter(1.5f, 0.0f);
    const Case cases[] = {
        {0.3f, 0.1f, 0, 0, "0.3/0.1 is near 3"},
        {below3, 0.5f, 0, 0, "one single ulp below 3: within 2^-23"},
        {-0.0f, 0.5f, 0, 0, "the quotient -0 is an integer: +0"},
        {-0.0f, 2.0f, 0x80000000, 0x80000000, "an integer divisor keeps -0"},
        {5.0f, 3.0f, bitsOf(2.0f), bitsOf(2.0f), "an integer divisor disables the reset"},
        {-5.0f, 3.0f, bitsOf(-2.0f), bitsOf(1.0f), "Rem truncates, Mod floors"},
        {1.0f, 0.3f, bitsOf(skSingleLibm_fmod(1.0f, 0.3f)), bitsOf(skSingleLibm_mod(1.0f, 0.3f)), "not near an integer"},
        {3e38f, 1e-30f, 0, 0, "an overflowing quotient counts as an integer"},
        {5e9f, 2147483648.0f, bitsOf(705032704.0f), bitsOf(705032704.0f), "2^31 is an integer"},
        {5.0f, 0.0f, kDefaultNaNf, bitsOf(5.0f), "a zero divisor: fmod is invalid, mod returns x"},
        {kInff, 0.5f, kDefaultNaNf, kDefaultNaNf, "an infinite x is never reset"},
    };
    for (const auto& c : cases) {
        // The single functions are called directly, so the reset and the kernel are tested in
        // their real combination instead of through local helpers like remD and modD.
        EXPECT_EQ(bitsOf(sk_scalar::Rem<float>(c.x, c.y)), c.rem) << "Rem(" << hex(c.x) << ", " << hex(c.y) << "): " << c.why;
        EXPECT_EQ(bitsOf(sk_scalar::Mod<float>(c.x, c.y)), c.mod) << "Mod(" << hex(c.x) << ", " << hex(c.y) << "): " << c.why;
    }
    // The double rule rejects what the single one accepts.
    EXPECT_FALSE(CheckResetTheComputedResultToZeroForRemMod<double>(below3, 0.5));
}

TEST(RemainderFix, TruncatesTowardZero) {
    struct Case {
        double x;
        std::uint64_t expected;
        const char* why;
    };
    // The rows cluster around the points where the method may change: the limits of a 32-bit
    // conversion, and 2^52, from which doubles are spaced at least 1 apart and have no fraction
    // left to clear.
    const Case cases[] = {
        {-2.5, bitsOf(-2.0), "toward zero"},
        {2.999, bitsOf(2.0), "toward zero"},
        {-0.2, bitsOf(-0.0), "a negative x truncated to zero gives -0"},
        {0.5, bitsOf(0.0), "a positive x truncated to zero gives +0"},
        {-0.0, bitsOf(-0.0), "-0 is returned unchanged"},
        {-1e-310, bitsOf(-0.0), "a negative subnormal gives -0"},
        {2147483647.75, bitsOf(2147483647.0), "just above the 32-bit range: fraction bits cleared"},
        {-2147483648.5, bitsOf(-2147483648.0), "fraction bits cleared, negative"},
        {-2147483647.5, bitsOf(-2147483647.0), "the last value through the 32-bit conversion"},
        {4503599627370495.5, bitsOf(4503599627370495.0), "the largest value with a fraction"},
        {4503599627370496.0, bitsOf(4503599627370496.0), "2^52 is returned unchanged"},
        {-1e300, bitsOf(-1e300), "large values are integers"},
        {-kInf, bitsOf(-kInf), "infinities are returned unchanged"},
        {kNaN, bitsOf(kNaN), "a NaN is returned unchanged, payload included"},
    };
    for (const auto& c : cases) {
        const double got = locFix<double>(c.x);
        // Comparing bits matters for -0.2, whose result must be -0; a comparison by value would
        // accept +0 as well.
        EXPECT_EQ(bitsOf(got), c.expected) << "fix(" << hex(c.x) << ") = " << hex(got) << ": " << c.why;
    }
}

}  // namespace

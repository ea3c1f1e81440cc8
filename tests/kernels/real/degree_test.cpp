// Degree kernels: the reduction codes and reduced angles, exactness at every multiple of 45 degrees
// (checked against an integer computation of x mod 360), and accuracy elsewhere.
#include "vxkit/kernels/degree.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "kernels/real/degree_internal.hpp"
#include "support/bits.hpp"
#include "support/random.hpp"

namespace {

using namespace sk_scalar::detail;
using namespace vxtest;

template <class T>
struct Kernels;
template <>
struct Kernels<double> {
    static int rem90(double x, double* y) { return skFdlibm_rem90(x, y); }
    static double sind(double x) { return skFdlibm_sind(x); }
    static double cosd(double x) { return skFdlibm_cosd(x); }
    static constexpr double kPi = 3.141592653589793;
    static constexpr double kSqrtHalf = 0x1.6a09e667f3bccp-1;  // one ulp below the rounded root
    static constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000ull;
};
template <>
struct Kernels<float> {
    static int rem90(float x, float* y) { return skSingleLibm_rem90(x, y); }
    static float sind(float x) { return skSingleLibm_sind(x); }
    static float cosd(float x) { return skSingleLibm_cosd(x); }
    static constexpr float kPi = 3.14159274f;
    static constexpr float kSqrtHalf = 0x1.6a09e6p-1f;
    static constexpr std::uint32_t kDefaultNaN = 0xFFC00000u;
};

// The reduced angle as the reduction must form it: degrees times pi, then divided by 180.
template <class T>
T radians(T d) {
    const T p = d * Kernels<T>::kPi;
    return p / T(180);
}

// |x| mod 360 for an integer-valued x, from its significand and exponent in integer arithmetic.
template <class T>
std::uint32_t integerMod360(T x) {
    int e;
    const T f = std::frexp(std::fabs(x), &e);
    const int digits = std::numeric_limits<T>::digits;
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, digits));  // |x| = m * 2^(e - digits)
    int shift = e - digits;
    std::uint64_t r = m;
    for (; shift < 0; ++shift) r >>= 1;  // only reached by integers, so only zero bits leave
    r %= 360;
    for (; shift > 0; --shift) r = (2 * r) % 360;
    return static_cast<std::uint32_t>(r);
}

struct ReductionCase {
    double x;
    int code;
    double degrees;  // y[0] is this angle in radians
    const char* why;
};

const ReductionCase kReductionCases[] = {
    {90, 12, 90, "+90 is an exact multiple: code 10 + 2"},
    {-90, 8, -90, "-90: code 10 - 2"},
    {180, 14, 180, "+180 keeps its sign"},
    {-180, 6, -180, "-180 stays -180, not +180"},
    {45, 11, 45, "45"},
    {-45, 9, -45, "-45"},
    {135, 13, 135, "135"},
    {-135, 7, -135, "-135"},
    {225, 7, -135, "225 wraps to -135"},
    {-270, 12, 90, "-270 wraps to +90"},
    {270, 8, -90, "270 wraps to -90"},
    {405, 11, 45, "405 reduces modulo 360 first"},
    {540, 14, 180, "540 reduces to +180"},
    {-540, 6, -180, "-540 reduces to -180"},
    {360, 4, 0.0, "a multiple of 360 leaves +0, code 4 for an even x/180"},
    {-360, 4, -0.0, "the remainder keeps the sign of x: -0"},
    {720, 4, 0.0, "720"},
    {0.0, 0, 0.0, "+0 gives code 0"},
    {-0.0, 0, -0.0, "-0 gives code 0 and keeps its sign"},
    {30, 0, 30, "within 45 degrees of 0: no quadrant"},
    {-30, 0, -30, "within 45 degrees of 0, negative"},
    {100, 1, 10, "100 is 90 + 10"},
    {-100, -1, -10, "-100 is -90 - 10"},
    {170, 2, -10, "170 is 180 - 10"},
    {-170, -2, 10, "-170 is -180 + 10"},
    {181, -2, 1, "181 wraps to -179, which is -180 + 1"},
    {-181, 2, -1, "-181 wraps to 179"},
    {1e-300, 0, 1e-300, "a tiny angle is only converted"},
};

template <class T>
void checkReductionTable() {
    for (const auto& c : kReductionCases) {
        const T x = static_cast<T>(c.x);
        T y[2] = {T(7), T(7)};
        const int code = Kernels<T>::rem90(x, y);
        EXPECT_EQ(code, c.code) << "rem90(" << hex(x) << "): " << c.why;
        EXPECT_BITS(y[0], radians(static_cast<T>(c.degrees))) << "rem90(" << hex(x) << "): " << c.why;
        EXPECT_BITS(y[1], T(0)) << "rem90(" << hex(x) << ")";
    }
}

TEST(DegreeReduction, CodesAndAngles) {
    checkReductionTable<double>();
    checkReductionTable<float>();
}

// Next to a multiple of 45 the quotient a/45 is not an integer, so the value takes the quadrant path.
template <class T>
void checkNeighboursOfMultiples() {
    struct Case {
        double base;
        double toward;
        int code;
        double wrap, shift;  // y[0] is (x - wrap) - shift degrees in radians; both steps exact
        const char* why;
    };
    const Case cases[] = {
        {45, 90, 1, 0, 90, "just above 45: quadrant 1"},
        {45, 0, 0, 0, 0, "just below 45: no quadrant"},
        {-45, -90, -1, 0, -90, "just below -45"},
        {90, 180, 1, 0, 90, "just above 90"},
        {135, 180, 2, 0, 180, "just above 135"},
        {135, 0, 1, 0, 90, "just below 135"},
        {180, 0, 2, 0, 180, "just below 180"},
        {-180, 0, -2, 0, -180, "just above -180"},
        {180, 360, -2, 360, -180, "just above 180 wraps to just above -180"},
        {360, 0, 0, 360, 0, "just below 360 wraps to a tiny negative angle"},
    };
    for (const auto& c : cases) {
        const T x = std::nextafter(static_cast<T>(c.base), static_cast<T>(c.toward));
        T y[2];
        const int code = Kernels<T>::rem90(x, y);
        EXPECT_EQ(code, c.code) << "rem90(" << hex(x) << "): " << c.why;
        const T a = (x - static_cast<T>(c.wrap)) - static_cast<T>(c.shift);
        EXPECT_BITS(y[0], radians(a)) << "rem90(" << hex(x) << "): " << c.why;
    }
}

TEST(DegreeReduction, NeighboursOfMultiplesTakeTheQuadrantPath) {
    checkNeighboursOfMultiples<double>();
    checkNeighboursOfMultiples<float>();
}

TEST(DegreeReduction, NonFiniteIsPassedThrough) {
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     dbl(0x7FF8000000000123ull), dbl(0xFFF4000000000000ull)}) {
        double y[2];
        EXPECT_EQ(skFdlibm_rem90(x, y), 0) << hex(x);
        EXPECT_BITS(y[0], x);
        EXPECT_BITS(y[1], 0.0);
    }
    for (float x : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    flt(0x7FC00123u), flt(0xFFA00000u)}) {
        float y[2];
        EXPECT_EQ(skSingleLibm_rem90(x, y), 0) << hex(x);
        EXPECT_BITS(y[0], x);
        EXPECT_BITS(y[1], 0.0f);
    }
}

// Huge integers reduce through the exact remainder: the angle kept is |x| mod 360 exactly.
template <class T>
void checkHugeArguments(std::uint64_t salt) {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(salt);
    const int digits = std::numeric_limits<T>::digits;
    const int maxExp = std::numeric_limits<T>::max_exponent;
    for (int i = 0; i < 20000; ++i) {
        const int e = digits + static_cast<int>(rng.bits32() % static_cast<std::uint32_t>(maxExp - digits + 1));
        T x = std::ldexp(static_cast<T>(rng.uniform(0.5, 1)), e);
        if (rng.bits32() & 1) x = -x;
        const std::uint32_t r = integerMod360(x);
        // The same angle as a small argument of the sign of x: both must reduce alike.
        const T small = std::signbit(x) ? -static_cast<T>(r) : static_cast<T>(r);
        T y[2], ys[2];
        const int code = Kernels<T>::rem90(x, y);
        const int codeSmall = Kernels<T>::rem90(small, ys);
        if (r == 0) {
            EXPECT_EQ(code, 4) << hex(x);
            EXPECT_BITS(y[0], std::signbit(x) ? -T(0) : T(0)) << hex(x);
            continue;
        }
        ASSERT_EQ(code, codeSmall) << "rem90(" << hex(x) << "), " << r << " degrees";
        ASSERT_TRUE(vxtest::sameBits(y[0], ys[0])) << "rem90(" << hex(x) << "), " << r << " degrees";
    }
}

TEST(DegreeReduction, HugeArgumentsReduceExactly) {
    checkHugeArguments<double>(11);
    checkHugeArguments<float>(12);
    // |x| mod 360 of doubles beyond any radian-style reduction, from exact integer arithmetic.
    struct Case {
        double x;
        std::uint32_t mod360;
        int code;
        double degrees;
    };
    for (const Case& c : {Case{1e300, 0, 4, 0.0}, Case{1e308, 296, -1, 26}, Case{-1e308, 296, 1, -26},
                          Case{1e22, 280, -1, 10}}) {
        EXPECT_EQ(integerMod360(c.x), c.mod360) << hex(c.x);
        double y[2];
        EXPECT_EQ(skFdlibm_rem90(c.x, y), c.code) << hex(c.x);
        EXPECT_BITS(y[0], radians(c.degrees)) << hex(c.x);
    }
}

// ---- sind and cosd ----

// The eight angles 45*p, p = (x/45) mod 8 (floored), and the exact results there. At p = 0 and 4 the
// sine is a zero with the sign of x: the remainder modulo 360 keeps the sign of x and the angle left
// is +-0 or +-180.
struct Pattern {
    double sind, cosd;
    bool sinZeroTakesSignOfX;
    const char* why;
};
template <class T>
Pattern patternOf(int p) {
    const double r = Kernels<T>::kSqrtHalf;
    const Pattern patterns[8] = {
        {0, 1, true, "multiple of 360: sind is the signed zero left by the remainder, cosd 1"},
        {r, r, false, "45: both the fixed root pattern"},
        {1, 0, false, "90: sind 1, cosd +0"},
        {r, -r, false, "135"},
        {0, -1, true, "180: sind a zero with the sign of x, cosd -1"},
        {-r, -r, false, "225 (-135)"},
        {-1, 0, false, "270 (-90): sind -1, cosd +0, not -0"},
        {-r, r, false, "315 (-45)"},
    };
    return patterns[p];
}

template <class T>
void checkMultipleOf45(T x) {
    const std::uint32_t r = integerMod360(x);
    ASSERT_EQ(r % 45, 0u) << hex(x);
    const int k = static_cast<int>(r / 45);
    const int p = std::signbit(x) ? (8 - k) % 8 : k;
    const Pattern pat = patternOf<T>(p);
    const T s = pat.sinZeroTakesSignOfX ? std::copysign(T(0), x) : static_cast<T>(pat.sind);
    const T c = static_cast<T>(pat.cosd);
    ASSERT_TRUE(vxtest::sameBits(Kernels<T>::sind(x), s)) << "sind(" << hex(x) << "), angle " << 45 * p << ": " << pat.why;
    ASSERT_TRUE(vxtest::sameBits(Kernels<T>::cosd(x), c)) << "cosd(" << hex(x) << "), angle " << 45 * p << ": " << pat.why;
}

template <class T>
void checkAllMultiplesOf45() {
    // Every multiple of 45 in [-1e6, 1e6], exact in both precisions.
    for (int k = -22222; k <= 22222; ++k) checkMultipleOf45(static_cast<T>(45 * k));
    // Near the top of every binade from 2^digits up to the largest finite value: the multiples of 45
    // among the smallest and largest significands. From 2^(digits + 3) on they are all multiples of 360.
    const int digits = std::numeric_limits<T>::digits;
    const std::int64_t lo = std::int64_t(1) << (digits - 1), hi = std::int64_t(1) << digits;
    for (int e = 0; e <= std::numeric_limits<T>::max_exponent - digits; ++e) {
        for (int i = 0; i < 16; ++i) {
            const std::int64_t ms[2] = {(lo / 45 + 1 + i) * 45, (hi / 45 - i) * 45};
            for (std::int64_t m : ms) {
                const T x = std::ldexp(static_cast<T>(m), e);
                checkMultipleOf45(x);
                checkMultipleOf45(-x);
            }
        }
    }
}

TEST(DegreeSinCos, ExactAtEveryMultipleOf45) {
    checkAllMultiplesOf45<double>();
    checkAllMultiplesOf45<float>();
}

TEST(DegreeSinCos, SpecialArguments) {
    struct Case {
        double x;
        std::uint64_t sind, cosd;
        const char* why;
    };
    const std::uint64_t kNaN = Kernels<double>::kDefaultNaN;
    const Case cases[] = {
        {0.0, bitsOf(0.0), bitsOf(1.0), "+0"},
        {-0.0, bitsOf(-0.0), bitsOf(1.0), "-0: sind keeps the sign, cosd 1"},
        {-360, bitsOf(-0.0), bitsOf(1.0), "-360 reduces to -0"},
        {-90, bitsOf(-1.0), bitsOf(0.0), "cosd(-90) is +0"},
        {1e300, bitsOf(0.0), bitsOf(1.0), "1e300 is an exact multiple of 360"},
        {1e22, bitsOf(-skFdlibm_cosd(10)), bitsOf(skFdlibm_sind(10)), "1e22 mod 360 is 280 = -80 degrees"},
        {std::numeric_limits<double>::infinity(), kNaN, kNaN, "+Inf"},
        {-std::numeric_limits<double>::infinity(), kNaN, kNaN, "-Inf"},
        {dbl(0x7FF8000000000123ull), kNaN, kNaN, "a NaN payload is not propagated"},
        {dbl(0x7FF4000000000000ull), kNaN, kNaN, "signalling NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bitsOf(skFdlibm_sind(c.x)), c.sind) << "sind(" << hex(c.x) << "): " << c.why;
        EXPECT_EQ(bitsOf(skFdlibm_cosd(c.x)), c.cosd) << "cosd(" << hex(c.x) << "): " << c.why;
    }
    for (float x : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), flt(0x7FC00123u),
                    flt(0xFF800001u)}) {
        EXPECT_EQ(bitsOf(skSingleLibm_sind(x)), Kernels<float>::kDefaultNaN) << hex(x);
        EXPECT_EQ(bitsOf(skSingleLibm_cosd(x)), Kernels<float>::kDefaultNaN) << hex(x);
    }
    EXPECT_EQ(bitsOf(skFdlibm_sind(45)), 0x3FE6A09E667F3BCCull);
    EXPECT_EQ(bitsOf(skSingleLibm_sind(45)), 0x3F3504F3u);
    EXPECT_EQ(bitsOf(skSingleLibm_cosd(180)), bitsOf(-1.0f));
}

// Ulps between two finite values of the same precision, through order-preserving integer keys.
template <class T>
double ulpsBetween(T a, T b) {
    using I = std::conditional_t<sizeof(T) == 8, std::int64_t, std::int32_t>;
    auto key = [](T v) -> long double {
        const I u = static_cast<I>(bitsOf(v));
        return u < 0 ? -static_cast<long double>(u & std::numeric_limits<I>::max()) : static_cast<long double>(u);
    };
    return static_cast<double>(std::fabs(key(a) - key(b)));
}

// sin and cos of x degrees in long double: x mod 360 is exact, and so is its distance d to the nearest
// multiple 90*k, which leaves |d| <= 45 for the long double functions.
void referenceSinCos(long double x, long double& s, long double& c) {
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double r = std::fmod(x, 360.0L);
    const long double k = std::nearbyint(r / 90.0L);
    const long double t = (r - 90.0L * k) * pi / 180.0L;
    const long double st = std::sin(t), ct = std::cos(t);
    switch (static_cast<int>(std::fmod(k + 8.0L, 4.0L))) {
        case 0: s = st, c = ct; break;
        case 1: s = ct, c = -st; break;
        case 2: s = -st, c = -ct; break;
        default: s = -ct, c = st; break;
    }
}

// Elsewhere: within 3 ulps of the reference (the conversion to radians alone rounds twice and uses a
// rounded pi; the measured largest errors are about 2.4 ulps in double and 2.6 in single), odd and even bit for bit, and periodic in 360 degrees wherever
// x + 360 is exact.
template <class T>
void checkAgainstReference(double range, double maxUlps, std::uint64_t salt) {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(salt);
    for (int i = 0; i < 200000; ++i) {
        const T x = static_cast<T>(i % 2 ? rng.uniform(-range, range) : rng.uniform(-400, 400));
        if (std::fmod(x, T(45)) == 0) continue;  // exact values, checked above
        long double rs, rc;
        referenceSinCos(x, rs, rc);
        const T s = Kernels<T>::sind(x), c = Kernels<T>::cosd(x);
        ASSERT_LE(ulpsBetween(s, static_cast<T>(rs)), maxUlps) << "sind(" << hex(x) << ") = " << hex(s);
        ASSERT_LE(ulpsBetween(c, static_cast<T>(rc)), maxUlps) << "cosd(" << hex(x) << ") = " << hex(c);
        ASSERT_TRUE(vxtest::sameBits(Kernels<T>::sind(-x), -s)) << "sind is odd at " << hex(x);
        ASSERT_TRUE(vxtest::sameBits(Kernels<T>::cosd(-x), c)) << "cosd is even at " << hex(x);
        const T ax = std::fabs(x), shifted = ax + T(360);
        if (shifted - T(360) == ax && shifted - ax == T(360)) {
            ASSERT_TRUE(vxtest::sameBits(Kernels<T>::sind(shifted), Kernels<T>::sind(ax))) << "period at " << hex(ax);
            ASSERT_TRUE(vxtest::sameBits(Kernels<T>::cosd(shifted), Kernels<T>::cosd(ax))) << "period at " << hex(ax);
        }
    }
}

TEST(DegreeSinCos, AccurateAndSymmetricElsewhere) {
    checkAgainstReference<double>(1e15, 3, 21);
    checkAgainstReference<float>(1e7, 3, 22);
}

// The degree tangent: exact at multiples of 45 (the poles at +-90 are signed infinities, +-180 the
// zero of the opposite sign), the default NaN for Inf and NaN.
template <class T>
void checkTangentSpecialValues() {
    const T inf = std::numeric_limits<T>::infinity();
    const struct {
        T x, expected;
        const char* why;
    } cases[] = {
        {45, 1, "tand(45) = 1"},          {90, inf, "tand(90) = +Inf"},
        {-90, -inf, "tand(-90) = -Inf"},  {135, -1, "tand(135) = -1"},
        {-135, 1, "tand(-135) = 1"},      {-45, -1, "tand(-45) = -1"},
        {180, -T(0), "tand(180) = -0"},   {-180, T(0), "tand(-180) = +0"},
        {360, T(0), "a multiple of 360: the zero of the reduction"},
        {-360, -T(0), "-360 keeps the sign of x"},
        {0, T(0), "tand(+0) = +0"},       {-T(0), -T(0), "tand(-0) = -0"},
        {405, 1, "405 reduces to 45"},    {270, -inf, "270 reduces to -90"},
        {540, -T(0), "540 reduces to 180"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(vxtest::sameBits(tandKernel(c.x), c.expected)) << "tand(" << hex(c.x) << "): " << c.why;
    }
    const T nonFinite[] = {inf, -inf, std::numeric_limits<T>::quiet_NaN()};
    for (const T x : nonFinite) {
        EXPECT_EQ(bitsOf(tandKernel(x)), Kernels<T>::kDefaultNaN) << "tand(" << hex(x) << ")";
    }
}

TEST(DegreeTan, SpecialValues) {
    checkTangentSpecialValues<double>();
    checkTangentSpecialValues<float>();
}

// Elsewhere within 4 ulps of the quotient of the reference sine and cosine (measured: 3 in both
// precisions), and odd bit for bit.
template <class T>
void checkTangentAgainstReference(double range, double maxUlps, std::uint64_t salt) {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(salt);
    for (int i = 0; i < 100000; ++i) {
        const T x = static_cast<T>(i % 2 ? rng.uniform(-range, range) : rng.uniform(-400, 400));
        if (std::fmod(x, T(45)) == 0) continue;
        long double rs, rc;
        referenceSinCos(x, rs, rc);
        const T t = tandKernel(x);
        ASSERT_LE(ulpsBetween(t, static_cast<T>(rs / rc)), maxUlps) << "tand(" << hex(x) << ") = " << hex(t);
        ASSERT_TRUE(vxtest::sameBits(tandKernel(-x), -t)) << "tand is odd at " << hex(x);
    }
}

TEST(DegreeTan, AccurateAndOddElsewhere) {
    checkTangentAgainstReference<double>(1e15, 4, 23);
    checkTangentAgainstReference<float>(1e7, 4, 24);
}

}  // namespace

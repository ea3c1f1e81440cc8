// Degree kernels: the reduction codes and reduced angles, exactness at every multiple of 45 degrees
// (checked against an integer computation of x mod 360), and accuracy elsewhere.
#include "vxkit/kernels/degree.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "support/bits.hpp"
#include "support/random.hpp"

namespace {

using namespace sk_scalar::detail;
using vxtest::bitsOf;
using vxtest::dbl;
using vxtest::flt;
using vxtest::hex;

template <class T>
struct Kernels;
template <>
struct Kernels<double> {
    static int rem90(double x, double* y) { return skFdlibm_rem90(x, y); }
    static constexpr double kPi = 3.141592653589793;
};
template <>
struct Kernels<float> {
    static int rem90(float x, float* y) { return skSingleLibm_rem90(x, y); }
    static constexpr float kPi = 3.14159274f;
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

}  // namespace

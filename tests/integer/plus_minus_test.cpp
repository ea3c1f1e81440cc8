// Integer Plus and Minus against wide-integer and exact references, through every path.
#include <gtest/gtest.h>

#include <cmath>

#include "integer/operands.hpp"
#include "support/guarded.hpp"
#include "vxkit/integer/plus_minus.hpp"

namespace {

using namespace itest;

// Empty fixture for the two typed tests, which run once per type in AllIntegers. The plain TEST
// cases below spell out by hand the edges that the reference comparisons cover in bulk.
template <class T>
class IntPlusMinus : public ::testing::Test {};
TYPED_TEST_SUITE(IntPlusMinus, AllIntegers);

// 64-bit with a double: the exact sum, rounded half away from zero and saturated.
template <class T>
T exactSum(i128 a, double x) {
    // NaN has no exact sum, so it is settled first and gives 0, whatever the integer is. The
    // integer comes in as 128 bits so that a caller can pass a negated 64-bit value without
    // overflow.
    if (std::isnan(x)) return 0;
    return saturate<T>(exactPlus(a, x));
}

TYPED_TEST(IntPlusMinus, SameTypeSaturates) {
    typedef TypeParam T;
    SCOPED_TRACE(vxtest::seedNote());
    const std::vector<T> v = integerOperands<T>();
    // Widening one operand makes the whole sum 128 bits wide, so nothing wraps before saturation:
    // 100 + 100 gives 200 and then 127 for signed char.
    checkAllPaths<T, T, T>(&vx::IntVectorPlus<T>, v, v, [](T a, T b) { return saturate<T>(i128(a) + b); });
    checkAllPaths<T, T, T>(&vx::IntVectorMinus<T>, v, v, [](T a, T b) { return saturate<T>(i128(a) - b); });
}

TYPED_TEST(IntPlusMinus, WithDouble) {
    typedef TypeParam T;
    SCOPED_TRACE(vxtest::seedNote());
    if constexpr (sizeof(T) <= 4) {
        const std::vector<T> v = integerOperands<T>(sizeof(T) == 4 ? 60 : 120);
        const std::vector<double> d = doubleOperands<T>();
        // Integers of up to 32 bits are exact in double, so the one addition in double is the rule
        // itself, including its rounding: 100 + 2.4999999999999996 becomes 102.5 and converts to
        // 103.
        checkAllPaths<T, T, double>(&vx::IntVectorPlus<T>, v, d, [](T a, double x) { return convert<T>(a + x); });
        checkAllPaths<T, double, T>(&vx::IntVectorPlus<T>, d, v, [](double x, T b) { return convert<T>(x + b); });
        checkAllPaths<T, T, double>(&vx::IntVectorMinus<T>, v, d, [](T a, double x) { return convert<T>(a - x); });
        checkAllPaths<T, double, T>(&vx::IntVectorMinus<T>, d, v, [](double x, T b) { return convert<T>(x - b); });
    } else {
        const std::vector<T> v = probeIntegers<T>();
        const std::vector<double> d = probeDoubles();
        checkAllPaths<T, T, double>(&vx::IntVectorPlus<T>, v, d, [](T a, double x) { return exactSum<T>(a, x); });
        checkAllPaths<T, double, T>(&vx::IntVectorPlus<T>, d, v, [](double x, T b) { return exactSum<T>(b, x); });
        // Negating a double is exact, so a - x can reuse the sum. In the reversed form below it is
        // the integer that is negated, in 128 bits, because -MIN does not fit in 64.
        checkAllPaths<T, T, double>(&vx::IntVectorMinus<T>, v, d, [](T a, double x) { return exactSum<T>(a, -x); });
        checkAllPaths<T, double, T>(&vx::IntVectorMinus<T>, d, v,
                                    [](double x, T b) { return exactSum<T>(-i128(b), x); });
    }
}

// The rules the conversion and the exact sums must honour, including the sign corrections of ties.
TEST(IntPlusMinus, EdgeCases) {
    signed char s8 = 0;
    unsigned char u8 = 0;
    long long s64 = 0;
    unsigned long long u64 = 0;
    auto plus8 = [&](signed char a, double x) { vx::IntVectorPlus<signed char>(&s8, &a, &x, 1, 1, 1, 1); return int(s8); };
    auto minus8 = [&](signed char a, double x) { vx::IntVectorMinus<signed char>(&s8, &a, &x, 1, 1, 1, 1); return int(s8); };
    auto minusU8 = [&](unsigned char a, double x) { vx::IntVectorMinus<unsigned char>(&u8, &a, &x, 1, 1, 1, 1); return int(u8); };
    auto plusU8 = [&](unsigned char a, double x) { vx::IntVectorPlus<unsigned char>(&u8, &a, &x, 1, 1, 1, 1); return int(u8); };
    auto plus64 = [&](long long a, double x) { vx::IntVectorPlus<long long>(&s64, &a, &x, 1, 1, 1, 1); return s64; };
    auto xMinus64 = [&](double x, long long b) { vx::IntVectorMinus<long long>(&s64, &x, &b, 1, 1, 1, 1); return s64; };
    auto plusU64 = [&](unsigned long long a, double x) { vx::IntVectorPlus<unsigned long long>(&u64, &a, &x, 1, 1, 1, 1); return u64; };
    auto xMinusU64 = [&](double x, unsigned long long b) { vx::IntVectorMinus<unsigned long long>(&u64, &x, &b, 1, 1, 1, 1); return u64; };
    const long long MAX = 9223372036854775807ll, MIN = -MAX - 1;
    EXPECT_EQ(plus8(1, 2.5), 4);
    EXPECT_EQ(plus8(-1, -2.5), -4);
    EXPECT_EQ(plus8(1, -2.5), -2) << "v = -1.5 rounds away from zero";
    EXPECT_EQ(plus8(0, 0.49999999999999994), 1) << "the half is added in double";
    EXPECT_EQ(plus8(5, std::nan("")), 0);
    EXPECT_EQ(minus8(5, INFINITY), -128);
    EXPECT_EQ(plus8(100, 27.5), 127) << "127.5 saturates";
    EXPECT_EQ(minusU8(5, 2.5), 3);
    EXPECT_EQ(minusU8(2, 2.5), 0);
    EXPECT_EQ(plusU8(200, 100.4), 255);
    EXPECT_EQ(plus64(1ll << 62, 0x1p62), MAX);
    // The sum is exactly MAX although 2^63 alone is out of range. Saturating x before adding would
    // give MAX - 1.
    EXPECT_EQ(plus64(-1, 0x1p63), MAX);
    EXPECT_EQ(plus64(3, -3.5), -1);
    EXPECT_EQ(plus64(-3, 3.5), 1);
    // The sum is -1.5, which rounds to -2. Rounding 3.5 to 4 before adding would give -1, so a tie
    // has to be rounded by the sign of the sum and not by that of x.
    EXPECT_EQ(plus64(-5, 3.5), -2) << "tie correction: the sum is negative";
    EXPECT_EQ(plus64(5, -3.5), 2) << "tie correction: the sum is positive";
    EXPECT_EQ(plus64(0, 4503599627370497.0), 4503599627370497ll);
    EXPECT_EQ(xMinus64(-1.5, MIN), MAX);
    // Here x lies below the range but the difference does not. Saturating x to MIN first would
    // give 0.
    EXPECT_EQ(xMinus64(-0x1p64, MIN), MIN) << "x - MIN = -2^63 exactly";
    EXPECT_EQ(xMinus64(-0x1p65, MIN), MIN);
    EXPECT_EQ(xMinus64(2.5, MIN), MAX);
    EXPECT_EQ(plusU64(10, -2.5), 8u);
    EXPECT_EQ(plusU64(2, -2.5), 0u);
    EXPECT_EQ(plusU64(18446744073709551615ull, 0.3), 18446744073709551615ull);
    EXPECT_EQ(xMinusU64(0x1p64, 9223372036854775808ull), 9223372036854775808ull);
    EXPECT_EQ(xMinusU64(0x1p65, 1), 18446744073709551615ull);
}

// A broadcast double takes the integer path only where that gives the element-wise results: values a
// rounding step from a tie would round differently after the double addition of the element rule.
TEST(IntPlusMinus, BroadcastNearTieMatchesElementRule) {
    struct Case {
        signed char a;
        double x;
        signed char expected;
        const char* why;
    };
    const Case cases[] = {
        {100, 2.4999999999999996, 103, "100 + x rounds to the tie 102.5 in double"},
        {0, 2.4999999999999996, 2, "just below the tie, alone"},
        {100, 2.25, 102, "an exact quarter keeps the integer path"},
        {-100, -2.5, -103, "a tie: the element rule"},
    };
    // No single rounded integer can replace 2.4999999999999996: the element rule needs 3 with a =
    // 100 and 2 with a = 0. With 2.25 the sums are exact, so adding 2 gives the same results as
    // the element rule.
    for (const Case& c : cases) {
        signed char a[3] = {c.a, c.a, c.a}, out[3];
        double x = c.x;
        vx::IntVectorPlus<signed char>(out, a, &x, 1, 1, 0, 3);
        for (signed char r : out) EXPECT_EQ(int(r), int(c.expected)) << c.why;
    }
}

TEST(IntPlusMinus, BroadcastFillHonoursTheDestinationStride) {
    vxtest::Guarded<short> dst(4, 3);
    vxtest::Guarded<short> a(4);
    // The integers are nonzero, so an expected 0 cannot come from a copied operand.
    for (int i = 0; i < 4; ++i) a.set(i, short(i + 1));
    double nan = std::nan("");
    dst.snapshot();
    // A broadcast NaN makes all four results 0. They belong at every third position of the
    // destination, and a contiguous fill would write into the gaps, which onlyFirstWritten checks
    // against the snapshot.
    vx::IntVectorPlus<short>(dst.data(), a.data(), &nan, 3, 1, 0, 4);
    EXPECT_TRUE(dst.onlyFirstWritten(4));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst.get(i), 0);
}

}  // namespace

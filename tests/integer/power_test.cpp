// Integer Power: exact saturated powers on every path, the exponent check and where it stops.
#include <gtest/gtest.h>

#include <cmath>

#include "integer/operands.hpp"
#include "support/guarded.hpp"
#include "vxkit/integer/power.hpp"
#include "vxkit/kernels/pow.hpp"

namespace {

using namespace itest;

// Compares vx::IntVectorPower with powers worked out in 128-bit integers, and pins chosen results
// and failures with literal values. The list-driven tests pair bases with exponents and hand them
// to checkAllPaths with a lambda that ends in exactPower, where the expected power is multiplied
// out. For double bases integralBasePower comes first and settles NaN, zero exponents and
// magnitudes that must not reach the integer cast. Direct calls pass destination, base, exponent,
// their three strides and a count; stride 0 repeats one element.
template <class T>
class IntPower : public ::testing::Test {};
TYPED_TEST_SUITE(IntPower, AllIntegers);

// a^e by repeated multiplication in 128 bits, saturated once it leaves the 64-bit range.
template <class T>
T exactPower(i128 a, std::uint64_t e) {
    // Starting from 1 makes exponent 0 give 1 for every base, 0 included, because the loop then
    // never runs.
    i128 r = 1;
    for (std::uint64_t i = 0; i < e; ++i) {
        // kHuge is 2^100, past both 64-bit ranges, so crossing it settles the result. A single
        // factor can also carry the product past 128 bits and leave a wrapped r, hence the
        // overflow test first. Only bases of magnitude 2 or more get here, so later factors cannot
        // bring the product back; base 2 leaves at the 101st step however large e is.
        if (__builtin_mul_overflow(r, a, &r) || r > kHuge || r < -kHuge) {
            // The sign of the rest: negative only for a negative base and an odd exponent.
            return saturate<T>((a < 0 && (e & 1)) ? -kHuge : kHuge);
        }
        // Bases 0 and 1 never grow, so without this stop an exponent near 2^63 would run through
        // all its steps. After one factor r is already final.
        if (r == 0 || r == 1) {
            if (a == 1 || a == 0) break;
        }
        // Base -1 never grows either, so the parity of e decides at once. For an unsigned T,
        // saturate turns the -1 into 0.
        if (a == -1) return saturate<T>((e & 1) ? -1 : 1);
    }
    // Products outside T but within 2^100 are clamped only here: for signed char, 2^7 = 128
    // becomes 127, while (-2)^7 = -128 fits.
    return saturate<T>(r);
}

// Exponents up to 70 go past 2^64 for every base of magnitude 2 or more. The maximum of T is odd
// and its neighbour even, so very long exponents are tried with both parities, 127 and 126 for
// signed char.
template <class T>
std::vector<T> exponents() {
    std::vector<T> e;
    for (int i = 0; i <= 70; ++i) e.push_back(T(i));
    e.push_back(T(kHi<T>));
    e.push_back(T(kHi<T> - 1));
    return e;
}

TYPED_TEST(IntPower, SameTypeNonNegativeExponents) {
    typedef TypeParam T;
    std::vector<T> bases = integerOperands<T>(40);
    // The cast to uint64_t keeps the value only because exponents() holds no negative entry; a
    // negative one would become a huge step count in the reference.
    checkAllPaths<T, T, T>(&vx::IntVectorPower<T>, bases, exponents<T>(),
                           [](T a, T b) { return exactPower<T>(a, std::uint64_t(b)); });
}

TYPED_TEST(IntPower, IntegerBaseDoubleExponent) {
    typedef TypeParam T;
    std::vector<T> bases = integerOperands<T>(20);
    std::vector<double> x;
    for (int i = 0; i <= 66; ++i) x.push_back(i);
    // Negative zero must count as a valid exponent of 0 and give 1, although its sign bit is set.
    x.push_back(-0.0);
    checkAllPaths<T, T, double>(&vx::IntVectorPower<T>, bases, x,
                                [](T a, double e) { return exactPower<T>(a, std::uint64_t(e)); });
}

TEST(IntPower, EdgeCases) {
    auto p8 = [](signed char a, signed char b) {
        signed char r;
        vx::IntVectorPower<signed char>(&r, &a, &b, 1, 1, 1, 1);
        return int(r);
    };
    EXPECT_EQ(p8(2, 6), 64);
    EXPECT_EQ(p8(2, 7), 127);
    // (-2)^7 is exactly the minimum, so it is reached without clamping, whereas 2^7 = 128 is one
    // past the maximum.
    EXPECT_EQ(p8(-2, 7), -128);
    EXPECT_EQ(p8(-3, 3), -27);
    EXPECT_EQ(p8(0, 0), 1);
    EXPECT_EQ(p8(-1, 101), -1);
    auto p64 = [](long long a, long long b) {
        long long r;
        vx::IntVectorPower<long long>(&r, &a, &b, 1, 1, 1, 1);
        return r;
    };
    const long long MAX = 9223372036854775807ll, MIN = -MAX - 1;
    // 3^39 is odd and above 2^53, so no double holds it and a result computed in double would miss
    // it. One more factor gives about 1.2e19, past MAX.
    EXPECT_EQ(p64(3, 39), 4052555153018976267ll);
    EXPECT_EQ(p64(3, 40), MAX);
    EXPECT_EQ(p64(-2, 63), MIN);
    EXPECT_EQ(p64(-2, 64), MAX);
    EXPECT_EQ(p64(2, 62), 4611686018427387904ll);
    EXPECT_EQ(p64(-2097152, 3), MIN) << "(-2^21)^3 is exactly MIN";

    signed char s8 = 0, two = 2;
    long long s64 = 0, one = 1;
    unsigned char u8 = 0;
    double inf = INFINITY, mzero = -0.0;
    vx::IntVectorPower<signed char>(&s8, &two, &inf, 1, 1, 1, 1);
    EXPECT_EQ(s8, 127) << "2^+Inf passes the check";
    // The C library's pow(1, Inf) is 1, but the result expected here is 0.
    vx::IntVectorPower<long long>(&s64, &one, &inf, 1, 1, 1, 1);
    EXPECT_EQ(s64, 0) << "1^+Inf is NaN in double";
    vx::IntVectorPower<signed char>(&s8, &two, &mzero, 1, 1, 1, 1);
    EXPECT_EQ(s8, 1);
    double base = 2.5;
    unsigned char two8 = 2;
    vx::IntVectorPower<unsigned char>(&u8, &base, &two8, 1, 1, 1, 1);
    EXPECT_EQ(u8, 6) << "6.25";
    double nb = -1.5;
    signed char three = 3;
    vx::IntVectorPower<signed char>(&s8, &nb, &three, 1, 1, 1, 1);
    EXPECT_EQ(s8, -3) << "-3.375";
}

// The first invalid exponent throws with the earlier elements written and the rest untouched.
TEST(IntPower, InvalidExponentStopsAtItsElement) {
    vxtest::Guarded<signed char> dst(3), base(3), expo(3);
    const signed char e[3] = {2, -1, 3};
    for (int i = 0; i < 3; ++i) {
        base.set(i, 3);
        expo.set(i, e[i]);
    }
    dst.snapshot();
    // Element 0 is 3^2 = 9 and is stored before the -1 at element 1 throws; the valid exponent 3
    // behind it must not be reached.
    EXPECT_THROW(vx::IntVectorPower<signed char>(dst.data(), base.data(), expo.data(), 1, 1, 1, 3),
                 vx::scalarPowerError);
    EXPECT_EQ(dst.get(0), 9);
    EXPECT_TRUE(dst.onlyFirstWritten(1));

    struct Case {
        double x;
        const char* why;
    };
    const Case bad[] = {{2.5, "fractional"}, {std::nan(""), "NaN"}, {-1.0, "negative"}, {-INFINITY, "-Inf"}};
    for (const Case& c : bad) {
        // Stride 0 reads x[0] as a broadcast exponent and stride 1 reads the array. The first
        // exponent is bad in both, so no output may be written.
        for (unsigned long stride : {0ul, 1ul}) {
            vxtest::Guarded<int> out(4);
            int a[4] = {2, 2, 2, 2};
            double x[4] = {c.x, c.x, c.x, c.x};
            out.snapshot();
            EXPECT_THROW(vx::IntVectorPower<int>(out.data(), a, x, 1, 1, stride, 4), std::exception) << c.why;
            EXPECT_TRUE(out.unchanged()) << c.why;
        }
    }
    // A broadcast negative exponent throws before anything is written, also on the SIMD carrier.
    vxtest::Guarded<short> out(20);
    short a16[20] = {}, minus1 = -1;
    out.snapshot();
    EXPECT_THROW(vx::IntVectorPower<short>(out.data(), a16, &minus1, 1, 1, 0, 20), vx::scalarPowerError);
    EXPECT_TRUE(out.unchanged());
    // An unsigned exponent is never checked; count 0 reads nothing.
    signed char none = -1, *nowhere = nullptr;
    // An exponent of -1 throws when it is checked, so this passes only if count 0 returns before
    // the broadcast check and before the null pointers are used.
    EXPECT_NO_THROW(vx::IntVectorPower<signed char>(nowhere, nowhere, &none, 1, 1, 0, 0));
}

// A double base raised by a 64-bit exponent: an integral base gives the exact integer power, huge
// and infinite bases saturate by the sign of the power.
template <class T>
T integralBasePower(double x, std::uint64_t e) {
    // The order matters: NaN goes first because NaN to the power 0 is expected to be 0, and e == 0
    // precedes the magnitude test because an infinite base to the power 0 is 1.
    if (std::isnan(x)) return 0;
    if (e == 0) return 1;
    // Infinities and doubles beyond the 128-bit range cannot be cast to i128, so they are settled
    // here by sign and parity.
    if (std::fabs(x) >= 0x1p100) return saturate<T>(x < 0 && (e & 1) ? -kHuge : kHuge);
    return exactPower<T>(i128(x), e);
}

template <class T>
void checkIntegralDoubleBases() {
    // Every finite entry is a whole number, which keeps the cast in integralBasePower exact; a
    // fractional base would be silently truncated there.
    std::vector<double> bases = {0.0, -0.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0, 5.0, -5.0, 7.0, -7.0,
                                 94906267.0, 3037000499.0, 3037000500.0, 2097151.0, -2097152.0,
                                 4294967295.0, 4294967296.0, 0x1p53, 0x1p53 + 2, -0x1p53 + 1, 0x1p62,
                                 -0x1p62, 0x1p63, -0x1p63, 0x1p64 - 2048, 0x1p64, -0x1p64, 1e300, -1e300,
                                 INFINITY, -INFINITY, std::nan("")};
    checkAllPaths<T, double, T>(&vx::IntVectorPower<T>, bases, exponents<T>(),
                                [](double x, T b) { return integralBasePower<T>(x, std::uint64_t(b)); });
}

TEST(IntPower, SixtyFourBitIntegralDoubleBaseIsExact) {
    checkIntegralDoubleBases<long long>();
    checkIntegralDoubleBases<unsigned long long>();
}

// Rows of x^b for both 64-bit types on every path: exact integer powers of integral bases, and the
// double power of other bases converted with halves away from zero on its exact value.
TEST(IntPower, SixtyFourBitDoubleBaseEdges) {
    // One row serves both types: s is the signed result and u the unsigned one, which is 0 where
    // the power is negative.
    struct Case {
        double x;
        unsigned b;
        long long s;
        unsigned long long u;
        const char* why;
    };
    const long long MAX = 9223372036854775807ll, MIN = -MAX - 1;
    const unsigned long long UMAX = 18446744073709551615ull;
    // Several rows catch a conversion that adds 0.5 and truncates. In double, 0.49999999999999994
    // + 0.5 is 1, yet 0 is expected. 67108864.75 squared is 4503599728033792.5625, which as a
    // double is 4503599728033793; adding 0.5 to that would round to the even 4503599728033794.
    const Case cases[] = {
        {3.0, 39, 4052555153018976267, 4052555153018976267ull, "exact beyond 2^53"},
        {3.0, 40, MAX, 12157665459056928801ull, "exact beyond 2^63"},
        {-3.0, 40, MAX, 12157665459056928801ull, "a negative integral base, even exponent"},
        {-3.0, 39, -4052555153018976267, 0, "a negative integral base, odd exponent"},
        {3.0, 41, MAX, UMAX, "beyond 2^64"},
        {94906267.0, 2, 9007199515875289, 9007199515875289ull, "an odd square just above 2^53"},
        {3037000499.0, 2, 9223372030926249001, 9223372030926249001ull, "the largest square below 2^63"},
        {3037000500.0, 2, MAX, 9223372037000250000ull, "the smallest square above 2^63"},
        {4294967295.0, 2, MAX, 18446744065119617025ull, "the largest square below 2^64"},
        {-2097152.0, 3, MIN, 0, "(-2^21)^3 is exactly MIN"},
        {-9223372036854775808.0, 1, MIN, 0, "MIN to the first power"},
        {9223372036854775808.0, 1, MAX, 9223372036854775808ull, "2^63 to the first power"},
        {-0.0, 0, 1, 1, "b = 0 gives 1"},
        {-0.0, 3, 0, 0, "x = 0 gives 0"},
        {1.0, 63, 1, 1, "x = 1 gives 1"},
        {std::nan(""), 0, 0, 0, "a NaN base gives 0, also for b = 0"},
        {INFINITY, 0, 1, 1, "b = 0 gives 1"},
        {-INFINITY, 3, MIN, 0, "-Inf to an odd power"},
        {-INFINITY, 2, MAX, UMAX, "-Inf to an even power"},
        {0.49999999999999994, 1, 0, 0, "just below one half converts to 0"},
        {-0.49999999999999994, 1, 0, 0, "just above minus one half converts to 0"},
        {0.5, 1, 1, 1, "halves round away from zero"},
        {-0.5, 1, -1, 0, "halves round away from zero"},
        {0.5, 2, 0, 0, "0.25"},
        {2.5, 2, 6, 6, "6.25"},
        {2.5, 3, 16, 16, "15.625"},
        {-2.5, 3, -16, 0, "-15.625"},
        {1.5, 3, 3, 3, "3.375"},
        {4503599627370495.5, 1, 4503599627370496, 4503599627370496ull, "2^52 - 0.5 rounds to 2^52"},
        {67108864.75, 2, 4503599728033793, 4503599728033793ull, "an odd double power above 2^52 is itself"},
        {90000000.75, 2, 8100000135000001, 8100000135000001ull, "an odd double power above 2^52 is itself"},
        {47453133.25, 2, 2251799855242256, 2251799855242256ull, "a double power that is a tie rounds up"},
        {1.5, 200, MAX, UMAX, "a huge double power saturates"},
        {0.9, 1000, 0, 0, "a tiny double power is 0"},
    };
    for (const Case& c : cases) {
        checkPairOnPaths<long long, double, long long>(&vx::IntVectorPower<long long>, c.x, c.b, c.s, c.why);
        checkPairOnPaths<unsigned long long, double, unsigned long long>(&vx::IntVectorPower<unsigned long long>,
                                                                         c.x, c.b, c.u, c.why);
    }
}

// A double base with an integral broadcast value runs the same-type power.
TEST(IntPower, BroadcastIntegralBaseMatchesArrayBase) {
    short expo[24], viaArray[24], viaBroadcast[24];
    double bases[24];
    for (int i = 0; i < 24; ++i) {
        expo[i] = short(i);
        bases[i] = -3.0;
    }
    // All 24 bases are -3.0, so both calls see the same operands and differ only in the base
    // stride. The exponents cross the range of short: (-3)^9 = -19683 fits, while (-3)^10 = 59049
    // does not.
    vx::IntVectorPower<short>(viaArray, bases, expo, 1, 1, 1, 24);
    vx::IntVectorPower<short>(viaBroadcast, bases, expo, 1, 0, 1, 24);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(viaArray[i], viaBroadcast[i]) << i;
}

}  // namespace

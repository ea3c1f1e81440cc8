// Integer Power: exact saturated powers on every path, the exponent check and where it stops.
#include <gtest/gtest.h>

#include <cmath>

#include "integer/operands.hpp"
#include "support/guarded.hpp"
#include "vxkit/integer/power.hpp"
#include "vxkit/kernels/pow.hpp"

namespace {

using namespace itest;

template <class T>
class IntPower : public ::testing::Test {};
TYPED_TEST_SUITE(IntPower, AllIntegers);

// a^e by repeated multiplication in 128 bits, saturated once it leaves the 64-bit range.
template <class T>
T exactPower(i128 a, std::uint64_t e) {
    i128 r = 1;
    for (std::uint64_t i = 0; i < e; ++i) {
        if (__builtin_mul_overflow(r, a, &r) || r > kHuge || r < -kHuge) {
            // The sign of the rest: negative only for a negative base and an odd exponent.
            return saturate<T>((a < 0 && (e & 1)) ? -kHuge : kHuge);
        }
        if (r == 0 || r == 1) {
            if (a == 1 || a == 0) break;
        }
        if (a == -1) return T((e & 1) ? -1 : 1);
    }
    return saturate<T>(r);
}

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
    checkAllPaths<T, T, T>(&vx::IntVectorPower<T>, bases, exponents<T>(),
                           [](T a, T b) { return exactPower<T>(a, std::uint64_t(b)); });
}

TYPED_TEST(IntPower, IntegerBaseDoubleExponent) {
    typedef TypeParam T;
    std::vector<T> bases = integerOperands<T>(20);
    std::vector<double> x;
    for (int i = 0; i <= 66; ++i) x.push_back(i);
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
    EXPECT_NO_THROW(vx::IntVectorPower<signed char>(nowhere, nowhere, &none, 1, 1, 0, 0));
}

// A double base with an integral broadcast value runs the same-type power.
TEST(IntPower, BroadcastIntegralBaseMatchesArrayBase) {
    short expo[24], viaArray[24], viaBroadcast[24];
    double bases[24];
    for (int i = 0; i < 24; ++i) {
        expo[i] = short(i);
        bases[i] = -3.0;
    }
    vx::IntVectorPower<short>(viaArray, bases, expo, 1, 1, 1, 24);
    vx::IntVectorPower<short>(viaBroadcast, bases, expo, 1, 0, 1, 24);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(viaArray[i], viaBroadcast[i]) << i;
}

}  // namespace

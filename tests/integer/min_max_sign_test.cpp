// Integer Min, Max, Abs, Sign and Uminus on every path.
#include <gtest/gtest.h>

#include <cmath>

#include "integer/operands.hpp"
#include "vxkit/integer/min_max_sign.hpp"

namespace {

using namespace itest;

// Stateless fixture that gives MinMax and Unary one instance per type in AllIntegers. GoogleTest
// registers those instances as IntMinMaxSign/0 and so on, while the plain TEST cases below form a
// separate suite called IntMinMaxSign, so a filter has to match both names to run the whole set.
template <class T>
class IntMinMaxSign : public ::testing::Test {};
TYPED_TEST_SUITE(IntMinMaxSign, AllIntegers);

// A double that wins the comparison in double converts to T: the 64-bit types take its exact value
// rounded half away from zero, saturated.
template <class T>
T won(double x) {
    // The branches round differently. Up to 32 bits the half is added in double, so
    // 0.49999999999999994 becomes 1; on 64 bits the exact value is rounded and gives 0. A single
    // branch for all types would make this reference disagree with the entries.
    if constexpr (sizeof(T) <= 4) {
        return convert<T>(x);
    } else {
        return saturate<T>(exactPlus(0, x));
    }
}

// 64-bit operands that are doubles exactly, and the maximum (whose nearest double lies beyond every
// in-range double): for them the exact broadcast comparison agrees with the element rule.
template <class T>
std::vector<T> comparableIntegers() {
    std::vector<T> v;
    for (T a : probeIntegers<T>()) {
        // The round trip through double drops values such as 2^53 + 1, which comes back as 2^53
        // and would compare equal to a double that is really smaller. The maximum fails the round
        // trip too, as 2^63 - 1 becomes 2^63, so the second condition lets it in.
        if (i128(double(a)) == i128(a) || i128(a) == kHi<T>) v.push_back(a);
    }
    return v;
}

TYPED_TEST(IntMinMaxSign, MinMax) {
    typedef TypeParam T;
    const std::vector<T> v = integerOperands<T>();
    checkAllPaths<T, T, T>(&vx::IntVectorMin<T>, v, v, [](T a, T b) { return b < a ? b : a; });
    checkAllPaths<T, T, T>(&vx::IntVectorMax<T>, v, v, [](T a, T b) { return a < b ? b : a; });
    // Forty random integers instead of the default 120 keep the cross product with the doubles
    // small. The 8-bit types ignore the count and give all their values.
    const std::vector<T> w = sizeof(T) <= 4 ? integerOperands<T>(40) : comparableIntegers<T>();
    std::vector<double> d = sizeof(T) <= 4 ? doubleOperands<T>() : probeDoubles();
    if constexpr (sizeof(T) == 8) {
        // Values for which adding one half in double goes wrong or is at its limit: 2^52 + 1 plus
        // 0.5 ties to the even 2^52 + 2, and 2^53 - 1 plus 0.5 becomes 2^53. Both signs are added
        // because rounding is away from zero.
        for (double x : {0x1p52 - 0.5, 0x1p52 + 1, 0x1p53 - 1, -0.49999999999999994, 0.5000000000000001}) {
            d.push_back(x);
            d.push_back(-x);
        }
    }
    // A NaN fails all four comparisons, so the integer is the result in either operand order. On
    // equality the first operand is taken, hence the strict comparison here and <= or >= where the
    // double comes first; with these operands both choices give the same value.
    checkAllPaths<T, T, double>(&vx::IntVectorMin<T>, w, d, [](T a, double x) { return x < double(a) ? won<T>(x) : a; });
    checkAllPaths<T, double, T>(&vx::IntVectorMin<T>, d, w, [](double x, T b) { return x <= double(b) ? won<T>(x) : b; });
    checkAllPaths<T, T, double>(&vx::IntVectorMax<T>, w, d, [](T a, double x) { return x > double(a) ? won<T>(x) : a; });
    checkAllPaths<T, double, T>(&vx::IntVectorMax<T>, d, w, [](double x, T b) { return x >= double(b) ? won<T>(x) : b; });
}

// Against the opposite limit every double wins both comparisons or saturates to that limit, so the
// four forms all give the conversion of x.
TEST(IntMinMaxSign, SixtyFourBitConversionIsExact) {
    struct Case {
        double x;
        long long s;
        unsigned long long u;
        const char* why;
    };
    const long long MAX = 9223372036854775807ll, MIN = -MAX - 1;
    const unsigned long long UMAX = 18446744073709551615ull;
    const Case cases[] = {
        {0.49999999999999994, 0, 0, "below one half: 0, though x + 0.5 rounds to 1"},
        {-0.49999999999999994, 0, 0, "above minus one half: 0"},
        {0.5, 1, 1, "halves round away from zero"},
        {-0.5, -1, 0, "halves round away from zero; unsigned negative gives 0"},
        {0.5000000000000001, 1, 1, "just above one half"},
        {-0.5000000000000001, -1, 0, "just below minus one half"},
        {1.5, 2, 2, "halves round away from zero"},
        {-2.5, -3, 0, "halves round away from zero"},
        {4503599627370494.5, 4503599627370495, 4503599627370495, "a half below 2^52"},
        {4503599627370495.5, 4503599627370496, 4503599627370496, "2^52 - 0.5 rounds to 2^52"},
        {-4503599627370495.5, -4503599627370496, 0, "-(2^52 - 0.5) rounds to -2^52"},
        {4503599627370496.0, 4503599627370496, 4503599627370496, "2^52 is itself"},
        {4503599627370497.0, 4503599627370497, 4503599627370497, "odd integers above 2^52 are themselves"},
        {-4503599627370497.0, -4503599627370497, 0, "odd integers above 2^52 are themselves"},
        {9007199254740991.0, 9007199254740991, 9007199254740991, "2^53 - 1 is itself"},
        {-9007199254740991.0, -9007199254740991, 0, "-(2^53 - 1) is itself"},
        {9007199254740992.0, 9007199254740992, 9007199254740992, "2^53"},
        {9007199254740994.0, 9007199254740994, 9007199254740994, "2^53 + 2"},
        {4611686018427387904.0, 4611686018427387904, 4611686018427387904ull, "2^62"},
        {9223372036854774784.0, 9223372036854774784, 9223372036854774784ull, "largest double below 2^63"},
        {-9223372036854774784.0, -9223372036854774784, 0, "its negative"},
        {9223372036854775808.0, MAX, 9223372036854775808ull, "2^63 is beyond long long"},
        {-9223372036854775808.0, MIN, 0, "-2^63 is MIN itself"},
        {-9223372036854777856.0, MIN, 0, "below -2^63 saturates"},
        {18446744073709549568.0, MAX, 18446744073709549568ull, "largest double below 2^64"},
        {18446744073709551616.0, MAX, UMAX, "2^64 is beyond unsigned long long"},
        {-18446744073709551616.0, MIN, 0, "-2^64 saturates"},
        {INFINITY, MAX, UMAX, "+Inf saturates"},
        {-INFINITY, MIN, 0, "-Inf saturates"},
        {4.9e-324, 0, 0, "smallest subnormal"},
        {-0.0, 0, 0, "-0.0"},
    };
    for (const Case& c : cases) {
        // With c.x = -2.5, Min against MAX picks the double and gives -3. With +Inf the integer
        // MAX is kept, which is also what saturation would give, so the same expected value holds
        // either way.
        checkMixedPair<long long>(&vx::IntVectorMin<long long>, &vx::IntVectorMin<long long>, MAX, c.x, c.s, c.why);
        checkMixedPair<long long>(&vx::IntVectorMax<long long>, &vx::IntVectorMax<long long>, MIN, c.x, c.s, c.why);
        typedef unsigned long long U;
        checkMixedPair<U>(&vx::IntVectorMin<U>, &vx::IntVectorMin<U>, UMAX, c.x, c.u, c.why);
        // For unsigned Max the opposite limit is 0. A negative c.x loses to it and the result is
        // 0, the same as its saturated conversion.
        checkMixedPair<U>(&vx::IntVectorMax<U>, &vx::IntVectorMax<U>, 0, c.x, c.u, c.why);
        // The reference is held to the same literals, since won uses this expression for the
        // 64-bit types in MinMax and an error shared by the reference and the entries would go
        // unnoticed there.
        EXPECT_EQ(saturate<long long>(exactPlus(0, c.x)), c.s) << "reference: " << c.why;
        EXPECT_EQ(saturate<U>(exactPlus(0, c.x)), c.u) << "reference: " << c.why;
    }
}

// Pairs in which the winning double lies within one half of the other operand or is an integer just
// above 2^52: array and broadcast paths give the same result.
TEST(IntMinMaxSign, SixtyFourBitNearPairs) {
    struct Case {
        long long a;
        double x;
        long long min, max;
        const char* why;
    };
    const Case cases[] = {
        {0, -0.49999999999999994, 0, 0, "both operands round to 0"},
        {0, 0.49999999999999994, 0, 0, "both operands round to 0"},
        {0, 0.5, 0, 1, "the half wins Max and rounds up"},
        {0, -0.5, -1, 0, "the half wins Min and rounds down"},
        {9007199254740992, 4503599627370497.0, 4503599627370497, 9007199254740992, "the result is an operand"},
        {4503599627370496, 9007199254740991.0, 4503599627370496, 9007199254740991, "the result is an operand"},
        {-9007199254740992, -9007199254740991.0, -9007199254740992, -9007199254740991, "negative side"},
    };
    // Rounding keeps order and leaves integers alone, so comparing before or after it must agree.
    // For a = 0 and x = 0.5, Max picks 0.5 and rounds to 1, which is also the maximum of 0 and the
    // rounded 1.
    for (const Case& c : cases) {
        checkMixedPair<long long>(&vx::IntVectorMin<long long>, &vx::IntVectorMin<long long>, c.a, c.x, c.min, c.why);
        checkMixedPair<long long>(&vx::IntVectorMax<long long>, &vx::IntVectorMax<long long>, c.a, c.x, c.max, c.why);
    }
}

TEST(IntMinMaxSign, DoubleOperandEdges) {
    struct Case {
        int a;
        double x;
        int min, max;
        const char* why;
    };
    const Case cases[] = {
        {5, 4.6, 5, 5, "4.6 is smaller and rounds to 5"},
        {5, 4.4, 4, 5, ""},
        {5, 5.4, 5, 5, "5.4 is larger and rounds to 5"},
        {5, 5.6, 5, 6, ""},
        {5, std::nan(""), 5, 5, "a NaN never wins"},
        {5, -INFINITY, -128, 5, ""},
        {5, INFINITY, 5, 127, ""},
    };
    for (const Case& c : cases) {
        signed char a = static_cast<signed char>(c.a), r;
        double x = c.x;
        // The comparison uses the unrounded double and the conversion comes after it: for x = 4.4
        // Min picks 4.4 and stores 4, and for x = 5.6 Max picks 5.6 and stores 6.
        vx::IntVectorMin<signed char>(&r, &a, &x, 1, 1, 1, 1);
        EXPECT_EQ(r, c.min) << c.why;
        vx::IntVectorMax<signed char>(&r, &a, &x, 1, 1, 1, 1);
        EXPECT_EQ(r, c.max) << c.why;
    }
    unsigned char u = 3, ur;
    double neg = -2.0, big = 300.0;
    vx::IntVectorMin<unsigned char>(&ur, &u, &neg, 1, 1, 1, 1);
    EXPECT_EQ(ur, 0);
    vx::IntVectorMax<unsigned char>(&ur, &u, &big, 1, 1, 1, 1);
    EXPECT_EQ(ur, 255);
}

// Beyond 2^53 the element rule compares through the nearest double; a broadcast integral double
// runs the exact same-type comparison.
TEST(IntMinMaxSign, SixtyFourBitBroadcastComparesExactly) {
    long long a[3] = {9007199254740993ll, 9007199254740993ll, 9007199254740993ll}, r[3];
    double x[3] = {9007199254740992.0, 9007199254740992.0, 9007199254740992.0};
    // With stride 1 the element rule turns 2^53 + 1 into the double 2^53, which equals x. The
    // double is not strictly smaller, so the integer is kept.
    vx::IntVectorMin<long long>(r, a, x, 1, 1, 1, 3);
    for (long long v : r) EXPECT_EQ(v, 9007199254740993ll);
    // Only the stride of x changes, to 0, yet the result differs: 2^53 is now compared as an
    // integer and is smaller than 2^53 + 1. MinMax uses comparableIntegers to stay clear of such
    // pairs.
    vx::IntVectorMin<long long>(r, a, x, 1, 1, 0, 3);
    for (long long v : r) EXPECT_EQ(v, 9007199254740992ll);
}

template <class T>
T absRef(T x) {
    // Negating in 128 bits avoids overflow at the minimum: -128 becomes 128 and saturates to 127
    // for signed char.
    return std::is_signed_v<T> && i128(x) < 0 ? saturate<T>(-i128(x)) : x;
}

TYPED_TEST(IntMinMaxSign, Unary) {
    typedef TypeParam T;
    const std::vector<T> v = integerOperands<T>();
    struct Op {
        void (*entry)(T*, T*, unsigned long, unsigned long, unsigned long);
        T (*ref)(T);
        const char* name;
    };
    const Op ops[] = {
        {&vx::IntVectorAbs<T>, [](T x) { return absRef(x); }, "Abs"},
        {&vx::IntVectorUminus<T>, [](T x) { return std::is_signed_v<T> ? saturate<T>(-i128(x)) : T(0); }, "Uminus"},
        {&vx::IntVectorSign<T>, [](T x) { return T(i128(x) > 0 ? 1 : i128(x) < 0 ? -1 : 0); }, "Sign"},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        // Contiguous aligned, misaligned destination, strided, broadcast source.
        const struct {
            unsigned long sD, sS;
            std::size_t offD;
        } paths[] = {{1, 1, 0}, {1, 1, sizeof(T)}, {3, 2, 0}, {1, 0, 0}};
        for (const auto& p : paths) {
            const std::size_t n = v.size();
            // A broadcast source holds one element, and its buffer is built with stride 1 because
            // stride 0 has a meaning just for the entry, which then rereads that element.
            vxtest::Guarded<T> dst(n, p.sD, p.offD), src(p.sS == 0 ? 1 : n, p.sS == 0 ? 1 : p.sS);
            for (std::size_t i = 0; i < (p.sS == 0 ? 1 : n); ++i) src.set(i, v[i]);
            dst.snapshot();
            op.entry(dst.data(), src.data(), p.sD, p.sS, n);
            EXPECT_TRUE(dst.onlyFirstWritten(n));
            for (std::size_t i = 0; i < n; ++i) {
                const T x = v[p.sS == 0 ? 0 : i];
                // ASSERT_EQ leaves the test at the first mismatch, so later paths and operations
                // do not run for that type.
                ASSERT_EQ(dst.get(i), op.ref(x)) << "x = " << show(x);
            }
        }
    }
}

}  // namespace

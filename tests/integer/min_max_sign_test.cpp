// Integer Min, Max, Abs, Sign and Uminus on every path.
#include <gtest/gtest.h>

#include <cmath>

#include "integer/operands.hpp"
#include "vxkit/integer/min_max_sign.hpp"

namespace {

using namespace itest;

template <class T>
class IntMinMaxSign : public ::testing::Test {};
TYPED_TEST_SUITE(IntMinMaxSign, AllIntegers);

// A double that wins the comparison in double converts to T.
template <class T>
T won(double x) {
    if constexpr (sizeof(T) <= 4) {
        return convert<T>(x);
    } else {
        const double lo = std::is_signed_v<T> ? -0x1p63 : 0.0, hi = std::is_signed_v<T> ? 0x1p63 : 0x1p64;
        if (x >= hi) return T(kHi<T>);
        if (x < lo) return T(kLo<T>);
        return T(x >= 0 ? x + 0.5 : x - 0.5);
    }
}

TYPED_TEST(IntMinMaxSign, MinMax) {
    typedef TypeParam T;
    const std::vector<T> v = integerOperands<T>();
    checkAllPaths<T, T, T>(&vx::IntVectorMin<T>, v, v, [](T a, T b) { return b < a ? b : a; });
    checkAllPaths<T, T, T>(&vx::IntVectorMax<T>, v, v, [](T a, T b) { return a < b ? b : a; });
    if constexpr (sizeof(T) <= 4) {
        // 64-bit integers compare exactly when the double is broadcast (checked below).
        const std::vector<T> w = integerOperands<T>(40);
        const std::vector<double> d = sizeof(T) <= 4 ? doubleOperands<T>() : probeDoubles();
        checkAllPaths<T, T, double>(&vx::IntVectorMin<T>, w, d, [](T a, double x) { return x < double(a) ? won<T>(x) : a; });
        checkAllPaths<T, double, T>(&vx::IntVectorMin<T>, d, w, [](double x, T b) { return x <= double(b) ? won<T>(x) : b; });
        checkAllPaths<T, T, double>(&vx::IntVectorMax<T>, w, d, [](T a, double x) { return x > double(a) ? won<T>(x) : a; });
        checkAllPaths<T, double, T>(&vx::IntVectorMax<T>, d, w, [](double x, T b) { return x >= double(b) ? won<T>(x) : b; });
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
    vx::IntVectorMin<long long>(r, a, x, 1, 1, 1, 3);
    for (long long v : r) EXPECT_EQ(v, 9007199254740993ll);
    vx::IntVectorMin<long long>(r, a, x, 1, 1, 0, 3);
    for (long long v : r) EXPECT_EQ(v, 9007199254740992ll);
}

template <class T>
T absRef(T x) {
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
            vxtest::Guarded<T> dst(n, p.sD, p.offD), src(p.sS == 0 ? 1 : n, p.sS == 0 ? 1 : p.sS);
            for (std::size_t i = 0; i < (p.sS == 0 ? 1 : n); ++i) src.set(i, v[i]);
            dst.snapshot();
            op.entry(dst.data(), src.data(), p.sD, p.sS, n);
            EXPECT_TRUE(dst.onlyFirstWritten(n));
            for (std::size_t i = 0; i < n; ++i) {
                const T x = v[p.sS == 0 ? 0 : i];
                ASSERT_EQ(dst.get(i), op.ref(x)) << "x = " << show(x);
            }
        }
    }
}

}  // namespace

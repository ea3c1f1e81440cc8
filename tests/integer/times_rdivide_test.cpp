// Integer Times and Rdivide against wide-integer and exact references, through every path.
#include <gtest/gtest.h>

#include <cmath>

#include "integer/operands.hpp"
#include "vxkit/integer/times_rdivide.hpp"

namespace {

using namespace itest;

// An empty fixture that carries no state; it exists so that a TYPED_TEST body is compiled and run
// once for each type listed in AllIntegers, under the name TypeParam.
template <class T>
class IntTimesRdivide : public ::testing::Test {};
TYPED_TEST_SUITE(IntTimesRdivide, AllIntegers);

// a / b rounded half away from zero; a zero divisor gives MAX, MIN or 0 by the sign of a.
template <class T>
T roundedQuotient(T a, T b) {
    // This must return before the division below, which is undefined for a zero divisor. For a
    // signed byte, 5/0 gives 127, -5/0 gives -128 and 0/0 gives 0.
    if (b == 0) return a == 0 ? T(0) : a > 0 ? T(kHi<T>) : T(kLo<T>);
    // Widening makes MIN / -1 representable, so that saturate can bring it back to MAX, and leaves
    // room for doubling a 64-bit remainder below.
    const i128 n = a, d = b;
    i128 q = n / d;
    const i128 r = n % d;
    const i128 ar = r < 0 ? -r : r, ad = d < 0 ? -d : d;
    // q was truncated toward zero, so it moves one away from zero once twice the remainder reaches
    // the divisor. The direction comes from the operands because q can be 0: -1/2 has q = 0 and r
    // = -1, and 2 >= 2 gives -1. An exact quotient has ar = 0 and stays as it is.
    if (2 * ar >= ad) q += ((n < 0) == (d < 0)) ? 1 : -1;
    return saturate<T>(q);
}

// The product, saturated; 64-bit products can leave the 128-bit range.
template <class T>
T saturatedProduct(T a, T b) {
    i128 p;
    // Only unsigned 64-bit operands get here, since (2^64-1)^2 exceeds 2^127 while signed products
    // reach at most 2^126. The wrapped p is useless then, so kHuge with the product's sign
    // replaces it before saturation.
    if (__builtin_mul_overflow(i128(a), i128(b), &p)) p = ((a < 0) != (b < 0)) ? -kHuge : kHuge;
    return saturate<T>(p);
}

// Turns an exact wide result into the expected element. A NaN operand expects 0, and v is then
// ignored, whatever the exact helper returned for it.
template <class T>
T exactOrZero(i128 v, bool nan) {
    return nan ? T(0) : saturate<T>(v);
}

TYPED_TEST(IntTimesRdivide, SameType) {
    typedef TypeParam T;
    SCOPED_TRACE(vxtest::seedNote());
    const std::vector<T> v = integerOperands<T>();
    // The same list serves as both operands, and the lambda gives the expected value of one pair.
    checkAllPaths<T, T, T>(&vx::IntVectorTimes<T>, v, v, [](T a, T b) { return saturatedProduct(a, b); });
    checkAllPaths<T, T, T>(&vx::IntVectorRdivide<T>, v, v, [](T a, T b) { return roundedQuotient(a, b); });
}

TYPED_TEST(IntTimesRdivide, WithDouble) {
    typedef TypeParam T;
    SCOPED_TRACE(vxtest::seedNote());
    // Integers of up to 32 bits are exact in a double, so one double operation followed by convert
    // defines the expected value. A 64-bit integer such as 2^53+1 is not, so the other branch
    // needs exact references.
    if constexpr (sizeof(T) <= 4) {
        const std::vector<T> v = integerOperands<T>(sizeof(T) == 4 ? 60 : 120);
        const std::vector<double> d = doubleOperands<T>();
        // The double is tried on either side, because each operand order is its own instantiation
        // and division does not commute.
        checkAllPaths<T, T, double>(&vx::IntVectorTimes<T>, v, d, [](T a, double x) { return convert<T>(a * x); });
        checkAllPaths<T, double, T>(&vx::IntVectorTimes<T>, d, v, [](double x, T b) { return convert<T>(x * b); });
        checkAllPaths<T, T, double>(&vx::IntVectorRdivide<T>, v, d, [](T a, double x) { return convert<T>(a / x); });
        checkAllPaths<T, double, T>(&vx::IntVectorRdivide<T>, d, v, [](double x, T b) { return convert<T>(x / b); });
    } else {
        const std::vector<T> v = probeIntegers<T>();
        const std::vector<double> d = probeDoubles();
        checkAllPaths<T, T, double>(&vx::IntVectorTimes<T>, v, d,
                                    [](T a, double x) { return exactOrZero<T>(exactTimes(a, x), std::isnan(x)); });
        // The integer goes first here too, as the product does not depend on the order; the
        // exactDivide calls below must keep theirs.
        checkAllPaths<T, double, T>(&vx::IntVectorTimes<T>, d, v,
                                    [](double x, T b) { return exactOrZero<T>(exactTimes(b, x), std::isnan(x)); });
        checkAllPaths<T, T, double>(&vx::IntVectorRdivide<T>, v, d,
                                    [](T a, double x) { return exactOrZero<T>(exactDivide(i128(a), x), std::isnan(x)); });
        checkAllPaths<T, double, T>(&vx::IntVectorRdivide<T>, d, v,
                                    [](double x, T b) { return exactOrZero<T>(exactDivide(x, i128(b)), std::isnan(x)); });
    }
}

// Quotients that round at the last unit, products beyond 2^64, and the signs of zero divisors.
TEST(IntTimesRdivide, ExactSixtyFourBitEdges) {
    // One row feeds both operations: a * x is checked against product and a / x against quotient.
    struct Case {
        long long a;
        double x;
        long long product, quotient;
        const char* why;
    };
    const long long MAX = 9223372036854775807ll, MIN = -MAX - 1;
    // In the 2^53+1 row, a detour through double would drop the last 1 and give a product of
    // 18014398509481984, two less than expected. Its quotient is 4503599627370496.5, which rounds
    // up to ...497.
    const Case cases[] = {
        {3, -0.5, -2, -6, "-1.5 rounds away from zero"},
        {-5, 0.0, 0, MIN, "a positive zero divisor keeps the dividend's sign"},
        {5, -0.0, 0, MIN, "a negative zero divisor flips it"},
        {-5, -0.0, 0, MAX, "both negative"},
        {MIN, -1.0, MAX, MAX, "MIN * -1 saturates"},
        {9007199254740993ll, 2.0, 18014398509481986ll, 4503599627370497ll, "beyond 2^53, exactly"},
        {MAX, 0x1p-1, 4611686018427387904ll, MAX, "the half of an odd MAX rounds up"},
        {7, 2.0, 14, 4, "3.5 rounds up"},
        {MAX, 3.0, MAX, 3074457345618258602ll, "a quotient rounding at the last unit"},
    };
    for (const Case& c : cases) {
        long long a = c.a, out = 0;
        double x = c.x;
        vx::IntVectorTimes<long long>(&out, &a, &x, 1, 1, 1, 1);
        EXPECT_EQ(out, c.product) << c.why;
        vx::IntVectorRdivide<long long>(&out, &a, &x, 1, 1, 1, 1);
        EXPECT_EQ(out, c.quotient) << c.why;
    }
    // (2^64-1) * 0.5 is 2^63 - 0.5, a tie that rounds up to 2^63, a result only the unsigned type
    // can hold.
    unsigned long long u = 18446744073709551615ull, uo = 0;
    double half = 0.5;
    vx::IntVectorTimes<unsigned long long>(&uo, &u, &half, 1, 1, 1, 1);
    EXPECT_EQ(uo, 9223372036854775808ull);
    int i3 = 3, io = 0;
    double tenth = 0.1;
    vx::IntVectorTimes<int>(&io, &i3, &tenth, 1, 1, 1, 1);
    EXPECT_EQ(io, 0);
}

// Converting -0.0 to an integer loses its sign, and 5 / -0.0 would then saturate to 127 instead of
// -128. The array and the broadcast divisor must therefore agree on the signed result.
TEST(IntTimesRdivide, ZeroDivisorOfNegativeSignIsNotBroadcastAsAnInteger) {
    signed char a[4] = {5, -5, 0, 100}, viaArray[4], viaBroadcast[4];
    double zeros[4] = {-0.0, -0.0, -0.0, -0.0};
    vx::IntVectorRdivide<signed char>(viaArray, a, zeros, 1, 1, 1, 4);
    // The step of 0 reuses zeros[0] for the four elements.
    vx::IntVectorRdivide<signed char>(viaBroadcast, a, zeros, 1, 1, 0, 4);
    const signed char expected[4] = {-128, 127, 0, -128};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(viaArray[i], expected[i]);
        EXPECT_EQ(viaBroadcast[i], expected[i]);
    }
}

}  // namespace

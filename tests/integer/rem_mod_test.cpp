// Integer Rem and Mod against wide-integer and exact references, through every path.
#include <gtest/gtest.h>

#include <cmath>

#include "integer/operands.hpp"
#include "vxkit/integer/exact64.hpp"
#include "vxkit/integer/rem_mod.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace {

using namespace itest;

// Checks vx::IntVectorRem and vx::IntVectorMod against references chosen by operand type and
// width. Same-type pairs use 128-bit integer remainders, narrow types with a double use the scalar
// double kernels, and 64-bit types with a double use exactRemMod. The typed tests pass each
// reference to checkAllPaths as a lambda, with the double on either side. The last test pins
// rounding and zero-divisor results with literals.
template <class T>
class IntRemMod : public ::testing::Test {};
TYPED_TEST_SUITE(IntRemMod, AllIntegers);

template <class T>
T remRef(T a, T b) {
    // Every integer is a multiple of -1, so 0 is returned without dividing. The signed test keeps
    // unsigned types out of that rule.
    if (b == 0 || (std::is_signed_v<T> && i128(b) == -1)) return 0;
    return T(i128(a) % i128(b));
}

template <class T>
T modRef(T a, T b) {
    if (b == 0) return a;
    const i128 r = i128(a) % i128(b);
    // The remainder has the dividend's sign, so it moves by one divisor when the signs differ: -7
    // and 3 give -1, then 2. A remainder of 0 must stay, or the result would equal the divisor.
    return T(r != 0 && (r < 0) != (b < 0) ? r + b : r);
}

// Narrow types with a double: the double kernels, reset to 0 where the quotient is an integer to
// within rounding, then the rounding conversion.
template <class T, bool Floored>
T narrowRef(double x, double y) {
    using namespace sk_scalar::detail;
    const double v = CheckResetTheComputedResultToZeroForRemMod<double>(x, y) ? 0.0
                     : Floored                                                 ? skFdlibm_mod(x, y)
                                                                               : skFdlibm_fmod(x, y);
    return convert<T>(v);
}

// 64-bit with a double: the exact remainder rounded half away from zero; a zero divisor gives 0 (Rem)
// or the dividend (Mod); a zero, NaN or infinite double otherwise gives 0.
template <class T, bool Floored>
T wideRef(i128 a, double x) {
    // Zero and non-finite divisors leave here because exactRemMod splits x into a mantissa and
    // exponent, which needs a finite nonzero value.
    if (x == 0) return Floored ? T(a) : T(0);
    if (a == 0 || !std::isfinite(x)) return 0;
    // An unsigned T needs the clamp: 5 mod -3.0 is 2 - 3 = -1, which becomes 0.
    return saturate<T>(exactRemMod(a, x, Floored));
}
template <class T, bool Floored>
T wideRef(double x, i128 b) {
    // Mod by zero returns the dividend converted to T, so 2.5 gives 3 and +Inf gives the maximum,
    // while +Inf with a nonzero b gives 0 below. NaN is tested here because exactPlus does not
    // handle it.
    if (b == 0) return Floored ? (std::isnan(x) ? T(0) : saturate<T>(exactPlus(0, x))) : T(0);
    if (x == 0 || !std::isfinite(x)) return 0;
    return saturate<T>(exactRemMod(x, b, Floored));
}

TYPED_TEST(IntRemMod, SameType) {
    typedef TypeParam T;
    SCOPED_TRACE(vxtest::seedNote());
    const std::vector<T> v = integerOperands<T>();
    checkAllPaths<T, T, T>(&vx::IntVectorRem<T>, v, v, [](T a, T b) { return remRef(a, b); });
    checkAllPaths<T, T, T>(&vx::IntVectorMod<T>, v, v, [](T a, T b) { return modRef(a, b); });
}

TYPED_TEST(IntRemMod, WithDouble) {
    typedef TypeParam T;
    SCOPED_TRACE(vxtest::seedNote());
    // Integers of up to 32 bits fit a double exactly, so narrowRef can take both operands as
    // doubles. Values such as 2^53 + 1 do not, so the 64-bit branch keeps the integer as i128.
    if constexpr (sizeof(T) <= 4) {
        const std::vector<T> v = integerOperands<T>(sizeof(T) == 4 ? 40 : 80);
        const std::vector<double> d = doubleOperands<T>();
        checkAllPaths<T, T, double>(&vx::IntVectorRem<T>, v, d, [](T a, double x) { return narrowRef<T, false>(a, x); });
        checkAllPaths<T, double, T>(&vx::IntVectorRem<T>, d, v, [](double x, T b) { return narrowRef<T, false>(x, b); });
        checkAllPaths<T, T, double>(&vx::IntVectorMod<T>, v, d, [](T a, double x) { return narrowRef<T, true>(a, x); });
        checkAllPaths<T, double, T>(&vx::IntVectorMod<T>, d, v, [](double x, T b) { return narrowRef<T, true>(x, b); });
    } else {
        const std::vector<T> v = probeIntegers<T>();
        const std::vector<double> d = probeDoubles();
        checkAllPaths<T, T, double>(&vx::IntVectorRem<T>, v, d, [](T a, double x) { return wideRef<T, false>(a, x); });
        checkAllPaths<T, double, T>(&vx::IntVectorRem<T>, d, v, [](double x, T b) { return wideRef<T, false>(x, b); });
        checkAllPaths<T, T, double>(&vx::IntVectorMod<T>, v, d, [](T a, double x) { return wideRef<T, true>(a, x); });
        checkAllPaths<T, double, T>(&vx::IntVectorMod<T>, d, v, [](double x, T b) { return wideRef<T, true>(x, b); });
    }
}

TEST(IntRemMod, SixtyFourBitEdges) {
    struct Case {
        long long a;
        double x;
        long long rem, mod;
        const char* why;
    };
    // For -10 and 4.5 the remainder is -1, and Mod adds 4.5 to get 3.5, which rounds to 4. In the
    // 2^53 + 1 row, converting the dividend to double would give 2^53 and a remainder of 0 instead
    // of 1.
    const Case cases[] = {
        {10, 3.5, 3, 3, "exactly 3.0"},
        {10, 4.5, 1, 1, "exactly 1.0"},
        {-10, 4.5, -1, 4, "the exact 3.5 rounds up"},
        {9007199254740993ll, 2.0, 1, 1, "beyond 2^53, exactly"},
        {-9007199254740992ll, 4503599627370496.0, 0, 0, "an exact multiple of 2^52"},
        {5, INFINITY, 0, 0, "an infinite divisor gives 0"},
        {5, 0.0, 0, 5, "a zero divisor"},
    };
    for (const Case& c : cases) {
        long long a = c.a, out = 0;
        double x = c.x;
        vx::IntVectorRem<long long>(&out, &a, &x, 1, 1, 1, 1);
        EXPECT_EQ(out, c.rem) << c.why;
        vx::IntVectorMod<long long>(&out, &a, &x, 1, 1, 1, 1);
        EXPECT_EQ(out, c.mod) << c.why;
    }
    unsigned long long zero = 0, uo = 0, b5 = 5;
    double big = 4503599627370497.0, tie = -2.5, quarter = -0.25;
    vx::IntVectorMod<unsigned long long>(&uo, &big, &zero, 1, 1, 1, 1);
    EXPECT_EQ(uo, 4503599627370497ull) << "a zero divisor gives the dividend";
    vx::IntVectorMod<unsigned long long>(&uo, &tie, &b5, 1, 1, 1, 1);
    EXPECT_EQ(uo, 3u) << "the exact 2.5 rounds up";
    // Rounding must follow the move by the divisor: -0.25 + 5 = 4.75 gives 5, whereas rounding
    // -0.25 first would give 0.
    vx::IntVectorMod<unsigned long long>(&uo, &quarter, &b5, 1, 1, 1, 1);
    EXPECT_EQ(uo, 5u) << "the exact 4.75 rounds to 5, not 0";
    long long b5s = 5, so = 0;
    vx::IntVectorMod<long long>(&so, &tie, &b5s, 1, 1, 1, 1);
    EXPECT_EQ(so, 3);
    // With true as the third argument the result is the second minus the first. 2^64 - 5 fits in
    // 64 bits; 2^65 - 5 does not and is held at 2^64 - 1.
    EXPECT_EQ(vx::IntRemModFtorIMPL(5ull, 0x1p64, true), 18446744073709551611ull) << "2^64 - 5, exactly";
    EXPECT_EQ(vx::IntRemModFtorIMPL(5ull, 0x1p65, true), 18446744073709551615ull);
}

}  // namespace

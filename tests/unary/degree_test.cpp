// SinD, CosD, TanD, CotD, CscD and SecD over arrays: exact values and zero signs at every multiple of
// 45 degrees in [-1e6, 1e6] and in every binade up to the largest finite value, for real data and for
// complex data with a zero imaginary part of either sign; every shape against the degree kernels for
// every count to 7, strides 0 to 3 and in place; and the stated special values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kernels/real/degree_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "support/bits.hpp"
#include "unary/unary_shapes.hpp"
#include "vxkit/kernels/complex/trig.hpp"
#include "vxkit/unary/degree.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtest::hex;
using vxtest::sameBits;
using vxtest::ul;
using vxtest::UnaryOp;

template <class T>
T sindOf(T x) { return sk::sindKernel(x); }
template <class T>
T cosdOf(T x) { return sk::cosdKernel(x); }
template <class T>
T tandOf(T x) { return sk::tandKernel(x); }
template <class T>
T inverse(T v) { return T(1) / v; }

template <class T>
std::vector<vxtest::UnaryRules<T>> rules() {
    return {
        {"SinD", &sindOf<T>, &sk::locComplexSinD<T>},
        {"CosD", &cosdOf<T>, &sk::locComplexCosD<T>},
        {"TanD", &tandOf<T>, &sk::locComplexTanD<T>},
        {"CotD", [](T x) { return inverse(tandOf(x)); }, &sk::locComplexCotD<T>},
        {"CscD", [](T x) { return inverse(sindOf(x)); }, vxtest::reciprocalRule<T>(&sindOf<T>, &sk::locComplexSinD<T>)},
        {"SecD", [](T x) { return inverse(cosdOf(x)); }, vxtest::reciprocalRule<T>(&cosdOf<T>, &sk::locComplexCosD<T>)},
    };
}

template <class T>
std::vector<UnaryOp<T>> operations() {
    return vxtest::withRules(vxtest::degreeTable<T>(), rules<T>());
}

TEST(Degree, EveryShapeFollowsItsElementRuleForEveryStrideAndCount) {
    for (const UnaryOp<double>& op : operations<double>()) vxtest::checkUnaryShapes(op, 51);
    for (const UnaryOp<float>& op : operations<float>()) vxtest::checkUnaryShapes(op, 52);
}

TEST(Degree, InPlaceCallsGiveTheElementWiseResult) {
    for (const UnaryOp<double>& op : operations<double>()) vxtest::checkUnaryInPlace(op, 53);
    for (const UnaryOp<float>& op : operations<float>()) vxtest::checkUnaryInPlace(op, 54);
}

// ---------------------------------------------------------------------------------------------------
// Multiples of 45 degrees. With p = (x/45) mod 8, floored, the angle is 45p and the values are exact:
// zeros of sind and tand at multiples of 180 carry the sign the remainder modulo 360 leaves (that of
// x; at 180 itself tand is -0 and at -180 +0), cosd of an odd multiple of 90 is +0.

template <class T>
T sqrtHalf();
template <>
double sqrtHalf<double>() { return vxtest::dbl(0x3FE6A09E667F3BCC); }
template <>
float sqrtHalf<float>() { return vxtest::flt(0x3F3504F3); }

template <class T>
struct Exact {
    T sind, cosd, tand;
};

template <class T>
Exact<T> exactAt(T x) {
    const T r = std::fmod(std::fabs(x), T(360));  // exact
    const int k = static_cast<int>(r / T(45));
    const int p = std::signbit(x) ? (8 - k) % 8 : k;
    const T h = sqrtHalf<T>(), z = std::copysign(T(0), x), inf = std::numeric_limits<T>::infinity();
    const Exact<T> table[8] = {
        {z, 1, z},          // 0: the zero of the reduction, sign of x
        {h, h, 1},          // 45
        {1, 0, inf},        // 90
        {h, -h, -1},        // 135
        {z, -1, -z},        // 180 for x > 0 (tand -0), -180 for x < 0 (tand +0)
        {-h, -h, 1},        // 225 = -135
        {-1, 0, -inf},      // 270 = -90
        {-h, h, -1},        // 315 = -45
    };
    return table[p];
}

// Multiples of 45 with both signs: every one in [-1e6, 1e6]; near both ends of every binade above
// that; and the largest ones of every binade of the significand's full width up to the largest
// finite value (there every multiple of 45 times 8 is a multiple of 360).
template <class T>
std::vector<T> multiplesOf45() {
    std::vector<T> v;
    for (int k = -22222; k <= 22222; ++k) v.push_back(static_cast<T>(45 * k));
    const int digits = std::numeric_limits<T>::digits;
    for (int b = 20; b < digits; ++b) {
        const std::int64_t lo = std::int64_t(1) << b, hi = (std::int64_t(1) << (b + 1)) - 1;
        for (int i = 0; i < 4; ++i) {
            for (std::int64_t m : {(lo / 45 + 1 + i) * 45, (hi / 45 - i) * 45}) {
                v.push_back(static_cast<T>(m));
                v.push_back(-static_cast<T>(m));
            }
        }
    }
    const std::int64_t lo = std::int64_t(1) << (digits - 1), hi = std::int64_t(1) << digits;
    for (int e = 0; e <= std::numeric_limits<T>::max_exponent - digits; ++e) {
        for (int i = 0; i < 8; ++i) {
            for (std::int64_t m : {(lo / 45 + 1 + i) * 45, (hi / 45 - i) * 45}) {
                const T x = std::ldexp(static_cast<T>(m), e);
                v.push_back(x);
                v.push_back(-x);
            }
        }
    }
    return v;
}

template <class T>
void checkMultiplesOf45() {
    const std::vector<T> xs = multiplesOf45<T>();
    const std::size_t n = xs.size();
    T* src = const_cast<T*>(xs.data());
    std::vector<T> zeros(n), re(n), im(n), real(n);
    for (std::size_t i = 0; i < n; ++i) zeros[i] = i % 2 ? -T(0) : T(0);  // both signs of a zero
    typedef T (*Pick)(const Exact<T>&);
    struct Row {
        const char* name;
        void (*real)(T*, T*, ul, ul, ul);
        ul (*split)(T*, T*, const T*, const T*, ul, ul, ul);
        Pick pick;
    };
    const Row rows[] = {
        {"SinD", &vx::SinD<T>, &vx::SinD<T>, [](const Exact<T>& e) { return e.sind; }},
        {"CosD", &vx::CosD<T>, &vx::CosD<T>, [](const Exact<T>& e) { return e.cosd; }},
        {"TanD", &vx::TanD<T>, &vx::TanD<T>, [](const Exact<T>& e) { return e.tand; }},
        {"CotD", &vx::CotD<T>, &vx::CotD<T>, [](const Exact<T>& e) { return T(1) / e.tand; }},
        {"CscD", &vx::CscD<T>, &vx::CscD<T>, [](const Exact<T>& e) { return T(1) / e.sind; }},
        {"SecD", &vx::SecD<T>, &vx::SecD<T>, [](const Exact<T>& e) { return T(1) / e.cosd; }},
    };
    for (const Row& row : rows) {
        row.real(real.data(), src, 1, 1, n);
        EXPECT_EQ(row.split(re.data(), im.data(), src, zeros.data(), 1, 1, n), 0u);
        int failures = 0;
        for (std::size_t i = 0; i < n && failures < 10; ++i) {
            const T want = row.pick(exactAt(xs[i]));
            const bool ok = sameBits(real[i], want) && sameBits(re[i], want) && sameBits(im[i], T(0));
            if (!ok) {
                ++failures;
                ADD_FAILURE() << row.name << "(" << hex(xs[i]) << ") expected " << hex(want) << ": real " << hex(real[i])
                              << ", split (" << hex(re[i]) << ", " << hex(im[i]) << ") with imaginary part "
                              << hex(zeros[i]);
            }
        }
    }
}

TEST(Degree, ExactAtEveryMultipleOf45ForRealAndZeroImaginaryParts) {
    checkMultiplesOf45<double>();
    checkMultiplesOf45<float>();
}

// ---------------------------------------------------------------------------------------------------
// Stated values of the real entries, bit for bit.

struct Case {
    const char* op;
    double x;
    std::uint64_t expected;
    const char* why;
};

const std::uint64_t kPosInf = 0x7FF0000000000000, kNegInf = 0xFFF0000000000000, kNegZero = 0x8000000000000000;
const std::uint64_t kOne = 0x3FF0000000000000, kMinusOne = 0xBFF0000000000000;

const Case kCases[] = {
    {"TanD", 45, kOne, "tand(45) = 1"},
    {"TanD", 90, kPosInf, "tand(90) = +Inf"},
    {"TanD", -90, kNegInf, "tand(-90) = -Inf"},
    {"TanD", 135, kMinusOne, "tand(135) = -1"},
    {"TanD", 180, kNegZero, "tand(180) = -0"},
    {"TanD", -180, 0, "tand(-180) = +0"},
    {"TanD", 360, 0, "tand(360) = +0, the zero of the reduction"},
    {"TanD", -360, kNegZero, "tand(-360) = -0"},
    {"CotD", 90, 0, "1/+Inf = +0"},
    {"CotD", -90, kNegZero, "1/-Inf = -0"},
    {"CotD", 0, kPosInf, "1/+0"},
    {"CotD", -0.0, kNegInf, "1/-0"},
    {"CotD", 180, kNegInf, "1/-0"},
    {"CotD", -180, kPosInf, "1/+0"},
    {"CotD", 45, kOne, "1/1"},
    {"CscD", 180, kPosInf, "1/sind(180) = 1/+0"},
    {"CscD", -180, kNegInf, "1/sind(-180) = 1/-0"},
    {"SecD", 90, kPosInf, "1/cosd(90) = 1/+0"},
    {"SecD", -90, kPosInf, "cosd(-90) is +0 too"},
    {"SecD", 180, kMinusOne, "1/-1"},
};

template <class T>
std::vector<UnaryOp<T>> byName(const char* name) {
    std::vector<UnaryOp<T>> found;
    for (const UnaryOp<T>& op : operations<T>()) {
        if (std::string(op.name) == name) found.push_back(op);
    }
    return found;
}

template <class T>
T toType(std::uint64_t bits) {
    if constexpr (std::is_same_v<T, double>) {
        return vxtest::dbl(bits);
    } else {
        return static_cast<float>(vxtest::dbl(bits));
    }
}

template <class T>
void checkStated() {
    for (const Case& c : kCases) {
        for (const UnaryOp<T>& op : byName<T>(c.op)) {
            T x = T(c.x), y = T(42);
            op.real(&y, &x, 1, 1, 1);
            EXPECT_TRUE(sameBits(y, toType<T>(c.expected))) << c.op << "(" << hex(x) << "): " << c.why;
        }
    }
    // Not a multiple of 45: the tangent kernel of the reduced angle.
    T x = 30, y = 0;
    vx::TanD<T>(&y, &x, 1, 1, 1);
    EXPECT_TRUE(sameBits(y, sk::kernel_tan(sk::degreesToRadians(T(30)), T(0), 1))) << "tand(30)";
    // Non-finite arguments: the default NaN, and NaN after a reciprocal.
    typedef std::numeric_limits<T> L;
    for (T bad : {L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN()}) {
        for (const char* name : {"SinD", "CosD", "TanD"}) {
            for (const UnaryOp<T>& op : byName<T>(name)) {
                T out = 0;
                op.real(&out, &bad, 1, 1, 1);
                EXPECT_TRUE(sameBits(out, sk::bits::defaultNaNOf<T>())) << name << "(" << hex(bad) << ")";
            }
        }
        for (const char* name : {"CscD", "SecD", "CotD"}) {
            for (const UnaryOp<T>& op : byName<T>(name)) {
                T out = 0;
                op.real(&out, &bad, 1, 1, 1);
                EXPECT_TRUE(std::isnan(out)) << name << "(" << hex(bad) << ")";
            }
        }
    }
}

TEST(Degree, StatedValuesOfTheRealEntries) {
    checkStated<double>();
    checkStated<float>();
}

TEST(Degree, SplitReciprocalsTakeTheRealPathForAZeroImaginaryPartOfEitherSign) {
    struct SplitCase {
        const char* op;
        double x, y;
        const char* why;
    };
    const SplitCase cases[] = {
        {"CscD", 30, -0.0, "(1/sind 30, +0)"},
        {"CscD", 30, 0.0, "(1/sind 30, +0)"},
        {"SecD", 60, -0.0, "(1/cosd 60, +0)"},
        {"CotD", 90, -0.0, "(1/tand 90, +0) = (+0, +0)"},
    };
    for (const SplitCase& c : cases) {
        for (const UnaryOp<double>& op : byName<double>(c.op)) {
            double x = c.x, y = c.y, re = 42, im = 42;
            op.split(&re, &im, &x, &y, 1, 1, 1);
            EXPECT_TRUE(sameBits(re, op.realRule(c.x)) && sameBits(im, 0.0))
                << c.op << "(" << c.x << ", " << hex(c.y) << ") = (" << hex(re) << ", " << hex(im) << "): " << c.why;
        }
    }
    // Off the real axis: the complex reciprocal of the complex degree sine, whose real part at 0 + 90i
    // is sind 0 * cosh = +0, so the result is (+0, -1/b).
    double x = 0, y = 90, re, im;
    vx::CscD<double>(&re, &im, &x, &y, 1, 1, 1);
    double a, b;
    sk::locComplexSinD(0.0, 90.0, a, b);
    EXPECT_TRUE(sameBits(a, 0.0));
    EXPECT_TRUE(sameBits(re, 0.0) && sameBits(im, -1.0 / b)) << "cscd(0 + 90i) = (+0, -1/sinh(pi/2))";
}

}  // namespace

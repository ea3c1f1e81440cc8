// Complex inverse-function kernels: special values bit for bit in both precisions, every branch cut
// approached from both sides and on it with either zero sign, the branch points, the large-argument
// and offset paths of atanh, and the arc cotangent in radians and degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "kernels/real/degree_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "support/bits.hpp"
#include "support/special_values.hpp"
#include "unary/complex_inverse_internal.hpp"
#include "vxkit/unary/complex_inverse.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtest::dbl;
using vxtest::hex;
using vxtest::sameBits;
using vxtest::special::dnan, vxtest::special::halfPi, vxtest::special::inf, vxtest::special::nan;
using vxtest::special::pi, vxtest::special::quarterPi;

// Given by its bits because the tables compare bits, so the expected value does not hang on how 3
// * pi / 4 would round. It is the argument of -Inf + i Inf, used by the acos and acosh tables.
const double threeQuarterPi = dbl(0x4002D97C7F3321D2);

// A complex number travels as two separate parts, and the result comes back through the two
// references. One signature per precision lets a table row carry the function to run.
typedef void (*Kernel)(double, double, double&, double&);
typedef void (*KernelF)(float, float, float&, float&);

// Plain wrappers give each kernel a single address of type Kernel or KernelF. The argument types
// pick the precision inside, so the D and F bodies look the same but run different code.
void asinD(double x, double y, double& r, double& i) { sk::locComplexAsin(x, y, r, i); }
void asinF(float x, float y, float& r, float& i) { sk::locComplexAsin(x, y, r, i); }
void acosD(double x, double y, double& r, double& i) { sk::locComplexAcos(x, y, r, i); }
void acosF(float x, float y, float& r, float& i) { sk::locComplexAcos(x, y, r, i); }
void atanhD(double x, double y, double& r, double& i) { sk::locComplexAtanh(x, y, r, i); }
void atanhF(float x, float y, float& r, float& i) { sk::locComplexAtanh(x, y, r, i); }
void acoshD(double x, double y, double& r, double& i) { sk::locComplexAcosh(x, y, r, i); }
void acoshF(float x, float y, float& r, float& i) { sk::locComplexAcosh(x, y, r, i); }
void acschD(double x, double y, double& r, double& i) { sk::locComplexAcsch(x, y, r, i); }
void acschF(float x, float y, float& r, float& i) { sk::locComplexAcsch(x, y, r, i); }
// The arc cotangent is reached through two names: complexAcotKernel here and locComplexAcot in the
// single wrapper. The degree pair below swaps the roles, so the shared tables exercise both kinds
// of entry.
void acotD(double x, double y, double& r, double& i) { sk::complexAcotKernel(x, y, r, i); }
void acotF(float x, float y, float& r, float& i) { sk::locComplexAcot(x, y, r, i); }
void acotDegD(double x, double y, double& r, double& i) { sk::locComplexAcotD(x, y, r, i); }
void acotDegF(float x, float y, float& r, float& i) { sk::complexAcotDKernel(x, y, r, i); }

// Values exact in both precisions: the single results are the same values narrowed. An expected
// default NaN must match exactly; an expected +NaN accepts any NaN (where a NaN operand's payload
// passes through products whose operand order is not fixed).
struct Case {
    // Kept in double and narrowed with float() for the single run. Inputs must therefore survive
    // narrowing exactly; zeros keep their sign and infinities stay infinite, which the rows rely
    // on.
    double re, im, outRe, outIm;
    const char* why;
};

// Decides how strictly an expected NaN is matched. The test is on bits because NaN never equals
// itself: dnan returns false and demands an exact match, any other NaN returns true and relaxes
// it.
bool anyNaN(double v) { return std::isnan(v) && vxtest::bitsOf(v) != vxtest::bitsOf(dnan); }

// N is deduced from the array, so a table can grow without a count or an end marker. Rows are
// independent, and EXPECT rather than ASSERT lets the rest run after a failure.
template <std::size_t N>
void expectTable(Kernel kd, KernelF kf, const char* name, const Case (&cases)[N]) {
    for (const Case& c : cases) {
        double re, im;
        kd(c.re, c.im, re, im);
        // Worked out once from the double expectation and reused for the single run, because the
        // comparison with dnan is made on double bits.
        const bool anyRe = anyNaN(c.outRe), anyIm = anyNaN(c.outIm);
        EXPECT_TRUE(sameBits(re, c.outRe, anyRe)) << name << "(" << hex(c.re) << ", " << hex(c.im) << ") re: " << c.why;
        EXPECT_TRUE(sameBits(im, c.outIm, anyIm)) << name << "(" << hex(c.re) << ", " << hex(c.im) << ") im: " << c.why;
        float fr, fi;
        // The single kernel gets the same point, and its expected parts are the double ones
        // rounded to float: halfPi becomes the float nearest to that double, not a separately
        // derived constant.
        kf(float(c.re), float(c.im), fr, fi);
        EXPECT_TRUE(sameBits(fr, float(c.outRe), anyRe)) << name << " single re: " << c.why;
        EXPECT_TRUE(sameBits(fi, float(c.outIm), anyIm)) << name << " single im: " << c.why;
    }
}

// Units in the last place between two values of one sign; a sign difference counts as infinitely far.
template <class T>
std::uint64_t ulps(T a, T b) {
    // Makes the sign part of every tolerance check: +0 against -0 gives the largest distance and
    // fails, which is what the acos rows at x = 2 with y = +0 and y = -0 depend on.
    if (std::signbit(a) != std::signbit(b)) return ~std::uint64_t(0);
    // For one sign, IEEE bit patterns rise with magnitude, so their integer difference counts the
    // steps between the values: 1.0 and the next double differ by 1. Float patterns widen to 64
    // bits unchanged. A NaN lies far above every finite pattern and so fails against a finite
    // reference.
    const std::uint64_t ua = vxtest::bitsOf(a), ub = vxtest::bitsOf(b);
    // The smaller is taken from the larger because the type is unsigned and the other order would
    // wrap around.
    return ua > ub ? ua - ub : ub - ua;
}

// On and near the cuts: references in long double, checked to a few units in the last place with
// the sign exact. kTiny stands for a part of 1e-300 (single 1e-30) with its sign; kSkip marks a part
// of about that size that is not checked.
constexpr double kTiny = 1e-300;
// Compared with == in expectNear, so it must be a value no reference takes. The largest reference
// here is 90 in magnitude, and the number is exact in long double.
constexpr long double kSkip = -12345.0L;
const long double kPiL = 3.141592653589793238462643383279502884L;
const long double kA2 = acoshl(2.0L);  // asinh(sqrt 3), the imaginary part on the cuts at +-2
// Both sides equal 0.5 log 3, about 0.549: at 2 the ratio |1 + z| / |1 - z| is 3 / 1, at 1/2 it is
// 1.5 / 0.5.
const long double kAh = atanhl(0.5L);  // Re atanh(2) = atanh(1/2)
// References for acos(0.5), asin(0.5) and the constant part along the cuts.
const long double kPi3 = kPiL / 3, kPi6 = kPiL / 6, kPi2 = kPiL / 2;

// A plain cast would underflow 1e-300 to zero and turn a point beside the cut into one on it. The
// cast still keeps the sign, as -0.0f for -1e-300, and copysign moves it to 1e-30f. The exact
// comparison works because the rows use kTiny itself or its negation.
float narrowed(double v) { return std::fabs(v) == kTiny ? std::copysign(1e-30f, float(v)) : float(v); }

template <class T>
void expectNear(T got, long double want, const char* what, const char* name, double x, double y, const char* why) {
    // Must come before the rounding and the comparison, since the marker is not a result.
    if (want == kSkip) return;
    // Rounds the long double reference once, straight to the precision under test, so the single
    // check does not pass through double. A reference of -0.0L stays -0.
    const T w = T(want);
    // Against a zero reference this admits just the four smallest denormals of the same sign. A
    // part near 1e-300 is far beyond that, which is why such parts carry kSkip and not 0.
    constexpr std::uint64_t kTolerance = 4;
    EXPECT_LE(ulps(got, w), kTolerance) << name << "(" << x << ", " << y << ") " << what << ": got " << hex(got)
                                        << ", expected " << hex(w) << ": " << why;
}

// Each row names its own kernels, so one table covers several functions. The references are long
// double, and expectNear rounds them separately for each precision.
struct Cut {
    Kernel kd;
    KernelF kf;
    const char* name;
    double x, y;
    long double re, im;
    const char* why;
};

// Rows come in groups around one cut: on it with +0 and -0, then just beside it on either side. A
// changed sign on the cut shows up as a jump to the other side's value.
TEST(ComplexInverseKernels, BranchCutsFromBothSidesAndOnThem) {
    // Small enough not to move the checked parts, yet nonzero, so its sign picks the side. The
    // skipped parts are of its own size: Re acos(2 + it) is about t / sqrt(3), or 5.8e-301.
    const double t = kTiny;
    // For acsch and acot the cuts lie on the imaginary axis, so x carries the tiny part or the
    // signed zero. For example, 1 / (0.5i) = -2i lands on the cut of the arc tangent, giving an
    // imaginary part of -atanh(1/2).
    const Cut cuts[] = {
        {asinD, asinF, "asin", 2, 0.0, kPi2, -kA2, "x > 1 with a zero y: the lower side's value for either sign"},
        {asinD, asinF, "asin", 2, -0.0, kPi2, -kA2, "x > 1 with a zero y: the lower side's value for either sign"},
        {asinD, asinF, "asin", 2, t, kPi2, kA2, "just above x > 1"},
        {asinD, asinF, "asin", 2, -t, kPi2, -kA2, "just below x > 1"},
        {asinD, asinF, "asin", -2, 0.0, -kPi2, kA2, "x < -1 with a zero y: the upper side's value for either sign"},
        {asinD, asinF, "asin", -2, -0.0, -kPi2, kA2, "x < -1 with a zero y: the upper side's value for either sign"},
        {asinD, asinF, "asin", -2, t, -kPi2, kA2, "just above x < -1"},
        {asinD, asinF, "asin", -2, -t, -kPi2, -kA2, "just below x < -1"},
        {acosD, acosF, "acos", 2, 0.0, 0.0L, kA2, "x > 1: the real part is +0 for y = +0"},
        {acosD, acosF, "acos", 2, -0.0, -0.0L, kA2, "x > 1: -0 for y = -0, the imaginary part stays positive"},
        {acosD, acosF, "acos", 2, t, kSkip, -kA2, "just above x > 1"},
        {acosD, acosF, "acos", 2, -t, kSkip, kA2, "just below x > 1"},
        {acosD, acosF, "acos", -2, 0.0, kPiL, -kA2, "x < -1 with y = +0: pi"},
        {acosD, acosF, "acos", -2, -0.0, kPiL, -kA2, "x < -1 with y = -0: pi too, never -pi (range [0, pi])"},
        {acosD, acosF, "acos", -2, t, kPiL, -kA2, "just above x < -1"},
        {acosD, acosF, "acos", -2, -t, kPiL, kA2, "just below x < -1"},
        {acoshD, acoshF, "acosh", -2, 0.0, kA2, kPiL, "x < -1 with y = +0: +pi"},
        {acoshD, acoshF, "acosh", -2, -0.0, kA2, -kPiL, "x < -1 with y = -0: -pi"},
        {acoshD, acoshF, "acosh", -2, t, kA2, kPiL, "just above x < -1"},
        {acoshD, acoshF, "acosh", -2, -t, kA2, -kPiL, "just below x < -1"},
        {acoshD, acoshF, "acosh", 0.5, 0.0, 0.0L, kPi3, "-1 < x < 1 with y = +0: (+0, acos x)"},
        {acoshD, acoshF, "acosh", 0.5, t, kSkip, kPi3, "just above -1 < x < 1"},
        {acoshD, acoshF, "acosh", 0.5, -t, kSkip, -kPi3, "just below -1 < x < 1"},
        {atanhD, atanhF, "atanh", 2, 0.0, kAh, kPi2, "x > 1 with a zero y: +pi/2 for either sign"},
        {atanhD, atanhF, "atanh", 2, -0.0, kAh, kPi2, "x > 1 with a zero y: +pi/2 for either sign"},
        {atanhD, atanhF, "atanh", 2, t, kAh, kPi2, "just above x > 1"},
        {atanhD, atanhF, "atanh", 2, -t, kAh, -kPi2, "just below x > 1"},
        {atanhD, atanhF, "atanh", -2, 0.0, -kAh, -kPi2, "x < -1 with a zero y: -pi/2 for either sign"},
        {atanhD, atanhF, "atanh", -2, -0.0, -kAh, -kPi2, "x < -1 with a zero y: -pi/2 for either sign"},
        {atanhD, atanhF, "atanh", -2, t, -kAh, kPi2, "just above x < -1"},
        {atanhD, atanhF, "atanh", -2, -t, -kAh, -kPi2, "just below x < -1"},
        {acschD, acschF, "acsch", 0.0, 2, 0.0L, -kPi6, "w = (+0, -0.5), asin(0.5, +0) on its real path"},
        {acschD, acschF, "acsch", 0.0, 0.5, -kA2, -kPi2, "0 < y < 1 with a zero x: the left side's value"},
        {acschD, acschF, "acsch", -0.0, 0.5, -kA2, -kPi2, "0 < y < 1 with a zero x: the left side's value"},
        {acschD, acschF, "acsch", t, 0.5, kA2, -kPi2, "just right of 0 < y < 1"},
        {acschD, acschF, "acsch", -t, 0.5, -kA2, -kPi2, "just left of 0 < y < 1"},
        {acschD, acschF, "acsch", 0.0, -0.5, kA2, kPi2, "-1 < y < 0 with a zero x: the right side's value"},
        {acschD, acschF, "acsch", t, -0.5, kA2, kPi2, "just right of -1 < y < 0"},
        {acschD, acschF, "acsch", -t, -0.5, -kA2, kPi2, "just left of -1 < y < 0"},
        {acotD, acotF, "acot", 0.0, 0.5, kPi2, -kAh, "0 < y < 1 with a zero x: the right side's value"},
        {acotD, acotF, "acot", -0.0, 0.5, kPi2, -kAh, "0 < y < 1 with a zero x: the right side's value"},
        {acotD, acotF, "acot", t, 0.5, kPi2, -kAh, "just right of 0 < y < 1"},
        {acotD, acotF, "acot", -t, 0.5, -kPi2, -kAh, "just left of 0 < y < 1"},
        {acotD, acotF, "acot", 0.0, -0.5, -kPi2, kAh, "-1 < y < 0 with a zero x: the left side's value"},
        {acotD, acotF, "acot", t, -0.5, kPi2, kAh, "just right of -1 < y < 0"},
        {acotD, acotF, "acot", -t, -0.5, -kPi2, kAh, "just left of -1 < y < 0"},
        {acotDegD, acotDegF, "acotd", 0.0, 0.5, 90.0L, -kAh * 180 / kPiL, "degrees: each part converted"},
        {acotDegD, acotDegF, "acotd", -t, -0.5, -90.0L, kAh * 180 / kPiL, "degrees: each part converted"},
    };
    for (const Cut& c : cuts) {
        double re, im;
        c.kd(c.x, c.y, re, im);
        expectNear(re, c.re, "re", c.name, c.x, c.y, c.why);
        expectNear(im, c.im, "im", c.name, c.x, c.y, c.why);
        float fr, fi;
        // Both coordinates go through narrowed because the tiny one may be x or y; other values,
        // signed zeros included, are just cast.
        c.kf(narrowed(c.x), narrowed(c.y), fr, fi);
        // The message prints the double coordinates, so a single failure beside a cut shows 1e-300
        // although the kernel was given 1e-30.
        expectNear(fr, c.re, "single re", c.name, c.x, c.y, c.why);
        expectNear(fi, c.im, "single im", c.name, c.x, c.y, c.why);
    }
}

TEST(ComplexAsin, SpecialValues) {
    // With an infinite x and a zero y the imaginary part follows the cut, not the sign of y:
    // (+Inf, +0) gives -Inf and (-Inf, -0) gives +Inf, in line with the rows at +-2 in the cut
    // test.
    const Case cases[] = {
        {1, 0.0, halfPi, 0.0, "real path: asin(1) = pi/2"},
        {-0.0, -0.0, -0.0, 0.0, "real path keeps -0 and gives a +0 imaginary part"},
        {0.0, inf, 0.0, inf, "imaginary axis to infinity"},
        {-2, inf, -0.0, inf, "finite x, infinite y: the real part is x/Inf"},
        {inf, 0.0, halfPi, -inf, "+Inf on the cut: the x > 1 side"},
        {-inf, -0.0, -halfPi, inf, "-Inf on the cut: the x < -1 side"},
        {inf, 2, halfPi, inf, "+Inf + yi"},
        {-inf, 2, -halfPi, inf, "-Inf + yi"},
        {inf, inf, quarterPi, inf, "both infinite: +pi/4, the limit along the diagonal, not NaN"},
        {-inf, inf, -quarterPi, inf, "both infinite: -pi/4"},
        {nan, 0.0, dnan, 0.0, "NaN x, zero y: the real kernel's default NaN, +0"},
        {1, nan, nan, nan, "NaN y: NaN parts"},
        {nan, inf, nan, nan, "a NaN part wins over an infinite one"},
    };
    expectTable(asinD, asinF, "asin", cases);
}

TEST(ComplexAcos, SpecialValues) {
    // These rows agree with acos z = pi/2 - asin z: at (-Inf, +Inf) asin gives -pi/4, so acos
    // gives pi/2 + pi/4 = 3pi/4, and the infinite imaginary part has the opposite sign. At 2i the
    // imaginary part is -asinh(2), about -1.4436.
    const Case cases[] = {
        {1, 0.0, 0.0, 0.0, "real path: acos(1) = +0"},
        {-1, -0.0, pi, 0.0, "real path: acos(-1) = pi"},
        {0.0, 2, halfPi, -dbl(0x3FF719218313D087), "x = 0: real part exactly pi/2"},
        {-0.0, 2, halfPi, -dbl(0x3FF719218313D087), "x = -0: real part exactly pi/2"},
        {1, inf, halfPi, -inf, "finite x, infinite y: pi/2, the limit of the roots' ratio, not NaN"},
        {-2, -inf, halfPi, inf, "finite x, infinite y below the axis"},
        {inf, inf, quarterPi, -inf, "both infinite: pi/4"},
        {-inf, inf, threeQuarterPi, -inf, "both infinite: 3pi/4"},
        {inf, 0.0, 0.0, inf, "+Inf + 0i: +0 real part"},
        {inf, -0.0, -0.0, inf, "+Inf - 0i: -0 real part"},
        {-inf, 0.0, pi, -inf, "-Inf + 0i: pi"},
        {-inf, -0.0, pi, -inf, "-Inf - 0i: pi, not -pi"},
        {inf, 2, 0.0, -inf, "+Inf + yi"},
        {-inf, 2, pi, -inf, "-Inf + yi"},
        {nan, 0.0, dnan, 0.0, "NaN x, zero y: the real kernel's default NaN, +0"},
        {1, nan, nan, nan, "NaN y: NaN parts"},
        {0.0, nan, halfPi, nan, "x = 0 keeps pi/2 beside a NaN imaginary part"},
    };
    expectTable(acosD, acosF, "acos", cases);
}

TEST(ComplexAtanh, SpecialValues) {
    // At infinity the imaginary part is pi/2 with the sign of y, but with the sign of x when y is
    // a zero. So (-Inf, +Inf) gives +pi/2 while (-Inf, +0) gives -pi/2. The NaN rows expect dnan
    // and are matched exactly.
    const Case cases[] = {
        {1, 0.0, inf, 0.0, "atanh(1) = +Inf"},
        {-1, -0.0, -inf, 0.0, "atanh(-1) = -Inf, +0 imaginary part"},
        {-0.0, 0.0, -0.0, 0.0, "real path keeps -0"},
        {nan, 0.0, dnan, 0.0, "NaN on the real axis: (default NaN, +0)"},
        {nan, 1, dnan, dnan, "NaN x off the axis: default NaN in both parts"},
        {1, nan, dnan, dnan, "NaN y: default NaN in both parts"},
        {inf, 0.0, 0.0, halfPi, "+Inf: the large-argument path, (1/Inf, pi/2)"},
        {inf, -0.0, 0.0, halfPi, "+Inf - 0i: +pi/2 whatever the zero sign"},
        {-inf, 0.0, -0.0, -halfPi, "-Inf + 0i: both parts negated"},
        {0.0, inf, 0.0, halfPi, "infinite imaginary part"},
        {-inf, inf, -0.0, halfPi, "both infinite"},
        {2, -inf, 0.0, -halfPi, "the imaginary part takes the sign of y"},
        {0.0, 1, 0.0, quarterPi, "atanh(i) = i pi/4"},
    };
    expectTable(atanhD, atanhF, "atanh", cases);
}

TEST(ComplexAcosh, SpecialValues) {
    // Off the real path the values are acos times i or -i, whichever makes the real part
    // nonnegative. At (+Inf, +Inf) acos is (pi/4, -Inf), and times i that is (+Inf, pi/4). The NaN
    // rows accept any NaN.
    const Case cases[] = {
        {1, 0.0, 0.0, 0.0, "acosh(1) = +0 + 0i exactly"},
        {1, -0.0, 0.0, 0.0, "x >= 1 with -0: the real path, +0 imaginary part"},
        {0.0, 0.0, 0.0, halfPi, "acosh(0) = i pi/2"},
        {inf, 0.0, inf, 0.0, "+Inf on the real path"},
        {-inf, 0.0, inf, pi, "-Inf + 0i: +pi"},
        {-inf, -0.0, inf, -pi, "-Inf - 0i: -pi"},
        {2, inf, inf, halfPi, "finite x, infinite y: pi/2, the limit of the roots' ratio, not NaN"},
        {-2, -inf, inf, -halfPi, "finite x, infinite y below the axis"},
        {inf, inf, inf, quarterPi, "both infinite: pi/4"},
        {-inf, inf, inf, threeQuarterPi, "both infinite: 3pi/4"},
        {inf, 2, inf, 0.0, "+Inf + yi"},
        {-inf, 2, inf, pi, "-Inf + yi"},
        {nan, 0.0, nan, 0.0, "NaN on the real path: the acosh scheme's NaN, +0"},
        {1, nan, nan, nan, "NaN y: NaN parts"},
    };
    expectTable(acoshD, acoshF, "acosh", cases);
}

TEST(ComplexAcsch, SpecialValues) {
    // Follows asinh(1/z), so a zero z becomes an infinity with the zero's sign. When 1/z comes out
    // as (+0, -0) the expected imaginary part is still +0.
    const Case cases[] = {
        {0.0, 0.0, inf, 0.0, "acsch(+0) = +Inf"},
        {-0.0, 0.0, -inf, 0.0, "acsch(-0) = -Inf"},
        {inf, 0.0, 0.0, 0.0, "acsch(+Inf) = +0"},
        {-inf, -0.0, -0.0, 0.0, "acsch(-Inf) = -0, +0 imaginary part"},
        {2, inf, 0.0, 0.0, "1/z underflows to (+0, -0): the real path"},
        {inf, inf, 0.0, 0.0, "1/z is (+0, -0) by the half-values: the real path"},
        {nan, 0.0, nan, 0.0, "NaN on the real axis"},
    };
    expectTable(acschD, acschF, "acsch", cases);
}

TEST(ComplexAcot, SpecialValuesInRadiansAndDegrees) {
    // Follows atan(1/x) on the real axis, so the result jumps at zero: 1 / +0 = +Inf gives pi/2
    // and 1 / -0 = -Inf gives -pi/2. The sign of the zero input must survive up to the division.
    const Case radians[] = {
        {1, 0.0, quarterPi, 0.0, "acot(1) = pi/4"},
        {0.0, 0.0, halfPi, 0.0, "acot(+0) = pi/2"},
        {-0.0, 0.0, -halfPi, 0.0, "acot(-0) = -pi/2"},
        {inf, 0.0, 0.0, 0.0, "acot(+Inf) = +0"},
        {-inf, -0.0, -0.0, 0.0, "acot(-Inf) = -0"},
        {0.0, inf, 0.0, 0.0, "1/z is (+0, -0): the real path"},
        {0.0, 1, 0.0, -inf, "acot(i): w = -i, atanh(1) = +Inf"},
        {nan, 0.0, dnan, 0.0, "NaN on the real axis: atan's default NaN"},
    };
    expectTable(acotD, acotF, "acot", radians);
    // Compared bit for bit, so a conversion that lands one step away from 45 or 90 fails. An
    // infinite imaginary part stays infinite in degrees.
    const Case degrees[] = {
        {1, 0.0, 45, 0.0, "acotd(1) = 45 exactly"},
        {0.0, 0.0, 90, 0.0, "acotd(+0) = 90 exactly"},
        {-0.0, -0.0, -90, 0.0, "acotd(-0) = -90 exactly"},
        {inf, 0.0, 0.0, 0.0, "acotd(+Inf) = +0"},
        {0.0, 1, 0.0, -inf, "acotd(i)"},
    };
    expectTable(acotDegD, acotDegF, "acotd", degrees);
}

// Compares each complex kernel with the real kernel run on the same input, so it checks that the
// real path is taken and its result passed through unchanged, not how accurate that result is.
TEST(ComplexInverseKernels, RealDomainGivesTheRealKernelsBits) {
    // All within [-1, 1], where asin, acos and atanh are real; +-1 are the ends, where atanh is
    // infinite. 1e-310 is a double denormal and becomes 0 as a float, so the single checks see a
    // zero there.
    const double xs[] = {0.0, -0.0, 1e-310, 0.3, -0.7, 0.99999, 1, -1};
    for (double x : xs) {
        for (double y : {0.0, -0.0}) {
            double re, im;
            sk::locComplexAsin(x, y, re, im);
            // The imaginary part must be +0 for y = -0 as well, which is why the expected value
            // does not depend on y.
            EXPECT_TRUE(sameBits(re, sk::skFdlibm_asin(x)) && sameBits(im, 0.0)) << "asin " << hex(x);
            sk::locComplexAcos(x, y, re, im);
            EXPECT_TRUE(sameBits(re, sk::skFdlibm_acos(x)) && sameBits(im, 0.0)) << "acos " << hex(x);
            sk::locComplexAtanh(x, y, re, im);
            EXPECT_TRUE(sameBits(re, sk::atanhKernel(x)) && sameBits(im, 0.0)) << "atanh " << hex(x);
            // Maps the inputs into acosh's domain: 0 gives the end point 1, 0.3 gives 3.1 and +-1
            // give 8.
            const double v = 1 + std::fabs(x) * 7;  // at least 1: the acosh domain
            sk::locComplexAcosh(v, y, re, im);
            EXPECT_TRUE(sameBits(re, sk::acoshKernel(v)) && sameBits(im, 0.0)) << "acosh " << hex(v);
            sk::locComplexAcsch(x, y, re, im);
            // The division overflows on purpose for small x: +-0 gives +-Inf and 1 / 1e-310 gives
            // +Inf, so the real asinh kernel is compared at infinity too.
            EXPECT_TRUE(sameBits(re, sk::asinhKernel(1 / x)) && sameBits(im, 0.0)) << "acsch " << hex(x);
            const float f = float(x), fy = float(y);
            float fr, fi;
            sk::locComplexAsin(f, fy, fr, fi);
            EXPECT_TRUE(sameBits(fr, sk::skSingleLibm_asin(f)) && sameBits(fi, 0.0f)) << "single asin " << hex(f);
            sk::locComplexAcos(f, fy, fr, fi);
            EXPECT_TRUE(sameBits(fr, sk::skSingleLibm_acos(f)) && sameBits(fi, 0.0f)) << "single acos " << hex(f);
            sk::locComplexAtanh(f, fy, fr, fi);
            EXPECT_TRUE(sameBits(fr, sk::atanhKernel(f)) && sameBits(fi, 0.0f)) << "single atanh " << hex(f);
            sk::locComplexAcot(f, fy, fr, fi);
            EXPECT_TRUE(sameBits(fr, sk::locAcot(f)) && sameBits(fi, 0.0f)) << "single acot " << hex(f);
            sk::locComplexAcotD(x, y, re, im);
            // The reference converts after taking the arc tangent, in the order the kernel must
            // match: x = 1 gives pi/4, then 45; x = 1e-310 gives 1/x = +Inf, then 90.
            EXPECT_TRUE(sameBits(re, sk::radiansToDegrees(sk::skFdlibm_atan(1 / x))) && sameBits(im, 0.0))
                << "acotd " << hex(x);
        }
    }
}

TEST(ComplexAtanh, LargeArgumentsAndTheOffsetAtUnitRealPart) {
    double re, im;
    // Squaring 1e200 would overflow. For large z the real part tends to x / (x^2 + y^2), which for
    // equal parts is 1 / (2x) = 5e-201, the 0.5 / 1e200 expected below.
    sk::locComplexAtanh(1e200, 1e200, re, im);
    EXPECT_TRUE(sameBits(re, 0.5 / 1e200)) << "equal parts: the half-value of the reciprocal";
    EXPECT_TRUE(sameBits(im, halfPi));
    // atanh is odd, so negating both parts must negate both results without changing another bit.
    sk::locComplexAtanh(-1e200, -1e200, re, im);
    EXPECT_TRUE(sameBits(re, -0.5 / 1e200) && sameBits(im, -halfPi)) << "signs of x and y restored";
    // With y = 0 the real part reduces to 1/x, with no factor of one half. The imaginary part is
    // +pi/2 because x is positive.
    sk::locComplexAtanh(4e153, 0.0, re, im);
    EXPECT_TRUE(sameBits(re, 1 / 4e153) && sameBits(im, halfPi)) << "just above the bound, real: 1/a";
    float fr, fi;
    // 1e19 lies above 2^62, about 4.6e18, so single precision takes the large-argument path here,
    // far below the double bound.
    sk::locComplexAtanh(1e19f, 1e19f, fr, fi);
    EXPECT_TRUE(sameBits(fr, 0.5f / 1e19f) && sameBits(fi, float(halfPi))) << "single bound near 2^62";

    // |x| = 1 with a tiny y: the offset rho replaces y inside the logarithm, so the real part is
    // 0.5 log(2/rho) rather than 0.5 log(2/y). Double rho = 3e-154, single rho = 2^-62.
    const long double rho = dbl(0x201016E0EBAC2EFA);
    // The two formulas are far apart: with rho the real part is about 177.1, with y itself it
    // would be about 345.7, so the tolerance cannot confuse them.
    sk::locComplexAtanh(1.0, 1e-300, re, im);
    EXPECT_LE(ulps(re, double(0.5L * logl(2 / rho))), 4u) << hex(re);
    // Half of a right angle: with x = 1 the factor 1 - z is purely imaginary, while 1 + z has
    // practically no angle.
    EXPECT_TRUE(sameBits(im, quarterPi));
    // 2^-100 is well below the single rho of 2^-62, so the expected size is 0.5 log(2^63), about
    // 21.8, instead of 0.5 log(2^101), about 35. Both inputs are negative, so both results are
    // too.
    sk::locComplexAtanh(-1.0f, -std::ldexp(1.0f, -100), fr, fi);
    EXPECT_LE(ulps(fr, float(-0.5L * logl(2.0L / ldexpl(1, -62)))), 4u) << hex(fr);
    EXPECT_TRUE(sameBits(fi, -float(quarterPi)));
}

// Near z = 1, acos z is about sqrt(2(1 - z)). For z = 1 + iy with y > 0 that is sqrt(y)(1 - i),
// hence the pair (1e-150, -1e-150). A kernel that formed y^2 = 1e-600 would underflow and lose it.
TEST(ComplexInverseKernels, BranchPointsGiveTheSquareRootOfTheDistance) {
    // Near +-1 the results move by sqrt(|y|): 1e-150 for y = 1e-300.
    const long double r = 1e-150L;
    double re, im;
    sk::locComplexAsin(1.0, 1e-300, re, im);
    // Exact because taking 1e-150 from pi/2 changes no bit of it; the distance shows up in the
    // imaginary part.
    EXPECT_TRUE(sameBits(re, halfPi));
    EXPECT_LE(ulps(im, double(r)), 2u) << hex(im);
    sk::locComplexAcos(1.0, 1e-300, re, im);
    // This part cannot be had by subtracting the asin result from pi/2, which would leave 0; it
    // has to be computed directly.
    EXPECT_LE(ulps(re, double(r)), 2u) << hex(re);
    EXPECT_LE(ulps(im, double(-r)), 2u) << hex(im);
    // Approaches from below, where acos is (r, r). Multiplying by -i gives (r, -r): a positive
    // real part, and an imaginary part with the sign of y.
    sk::locComplexAcosh(1.0, -1e-300, re, im);
    EXPECT_LE(ulps(re, double(r)), 2u) << hex(re);
    EXPECT_LE(ulps(im, double(-r)), 2u) << hex(im);
}

}  // namespace

// Complex sine, cosine and tangent, their degree forms and the complex reciprocal: the special
// values as tables bit for bit in both precisions, the compositions of real kernels on random
// arguments, and the conjugate and parity symmetries.
#include "vxkit/kernels/complex/trig.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kernels/complex/complex_checks.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "support/bits.hpp"
#include "support/random.hpp"
#include "vxkit/binary/complex_arith.hpp"

namespace {

using namespace sk_scalar::detail;
using vxtest::ComplexCase;
using vxtest::hex;

// Shared by the three tables of this file. The payload of kNaN does not matter, since an expected
// NaN part accepts any NaN.
template <class T>
constexpr T kInf = std::numeric_limits<T>::infinity();
template <class T>
constexpr T kNaN = std::numeric_limits<T>::quiet_NaN();

// ---- radian kernels ----

template <class T>
std::vector<ComplexCase<T>> radianCases() {
    const T inf = kInf<T>, nan = kNaN<T>;
    // The real kernels supply the finite expected values, so a row such as sin(0 + 2i) = (+0, sinh
    // 2) demands the very bits of sinhKernel in the precision under test.
    const T s1 = wholeArgumentSin(T(1)), c1 = wholeArgumentCos(T(1)), t1 = wholeArgumentTan(T(1));
    const T sh2 = sinhKernel(T(2)), ch2 = coshKernel(T(2));
    // Finite, but past the overflow of cosh near 89.4 in single and 710.5 in double. The factors
    // sin 1 = 0.84 and cos 1 = 0.54 are too large to bring the product back into range, so these
    // rows still expect infinities.
    const T big = std::is_same_v<T, float> ? T(100) : T(800);  // cosh and sinh overflow
    // The signs follow sin(x + iy) = sin x cosh y + i cos x sinh y and cos(x + iy) = cos x cosh y
    // - i sin x sinh y. For cos(-1 + i big), sinh y sin x is -Inf and the outer minus makes the
    // imaginary part +Inf. Rows with x = 0 expect a plain +0 where the formula would give 0 * Inf
    // = NaN.
    return {
        {"sin", locComplexSin<T>, 1, 0, s1, 0, "a zero imaginary part takes the real path"},
        {"sin", locComplexSin<T>, 1, -T(0), s1, 0, "y = -0 also gives a +0 imaginary part"},
        {"sin", locComplexSin<T>, 0, 2, 0, sh2, "x = 0: (+0, sinh y)"},
        {"sin", locComplexSin<T>, -T(0), 2, 0, sh2, "x = -0 also gives a +0 real part"},
        {"sin", locComplexSin<T>, 0, -inf, 0, -inf, "x = 0: sinh of an infinite y"},
        {"sin", locComplexSin<T>, 1, inf, inf, inf, "(Inf sin 1, Inf cos 1)"},
        {"sin", locComplexSin<T>, -1, -inf, -inf, -inf, "(Inf sin(-1), -Inf cos(-1))"},
        {"sin", locComplexSin<T>, 1, big, inf, inf, "cosh and sinh overflow"},
        {"sin", locComplexSin<T>, nan, 1, nan, nan, "a NaN real part"},
        {"sin", locComplexSin<T>, inf, 1, nan, nan, "sin of an infinite real part is NaN"},
        {"sin", locComplexSin<T>, 0, nan, 0, nan, "x = 0 keeps +0 beside sinh(NaN)"},
        {"sin", locComplexSin<T>, nan, 0, nan, 0, "the real path with a NaN keeps the +0"},

        {"cos", locComplexCos<T>, 1, -T(0), c1, 0, "a zero imaginary part takes the real path"},
        {"cos", locComplexCos<T>, 0, -2, ch2, 0, "x = 0: (cosh y, +0) for a negative y"},
        {"cos", locComplexCos<T>, -T(0), 2, ch2, 0, "x = -0: (cosh y, +0)"},
        {"cos", locComplexCos<T>, 0, -inf, inf, 0, "x = 0: cosh of an infinite y"},
        {"cos", locComplexCos<T>, 1, inf, inf, -inf, "(Inf cos 1, -(Inf sin 1))"},
        {"cos", locComplexCos<T>, -1, big, inf, inf, "overflow, the sign of -(sinh y sin x)"},
        {"cos", locComplexCos<T>, inf, 0, nan, 0, "real path with an infinite x"},
        {"cos", locComplexCos<T>, 1, nan, nan, nan, "a NaN imaginary part"},

        {"tan", locComplexTan<T>, 1, -T(0), t1, 0, "a zero imaginary part takes the real path"},
        {"tan", locComplexTan<T>, 0, 1, 0, tanhKernel(T(1)), "x = 0: (+0, tanh y) through the quotient"},
        {"tan", locComplexTan<T>, -T(0), -1, 0, tanhKernel(T(-1)), "x = -0: the quotient gives +0"},
        {"tan", locComplexTan<T>, T(0.5), 30, 0, 1, "tanh y rounds to 1: tan = i exactly"},
        {"tan", locComplexTan<T>, T(0.5), -inf, 0, -1, "y = -Inf: -i"},
        {"tan", locComplexTan<T>, nan, inf, 0, 1, "y = +Inf gives i whatever x, also NaN"},
        {"tan", locComplexTan<T>, -inf, -inf, 0, -1, "y = -Inf gives -i also for an infinite x"},
        {"tan", locComplexTan<T>, inf, 1, nan, nan, "an infinite x with a finite y stays NaN"},
        {"tan", locComplexTan<T>, nan, 0, nan, 0, "real path: (NaN, +0)"},
        {"tan", locComplexTan<T>, 1, nan, nan, nan, "a NaN imaginary part"},
    };
}

TEST(ComplexTrig, RadianSpecialValuesDouble) { vxtest::checkComplexCases(radianCases<double>()); }
TEST(ComplexTrig, RadianSpecialValuesSingle) { vxtest::checkComplexCases(radianCases<float>()); }

// Generic arguments follow the formulas on the real kernels of the precision: sin and cos as
// cosh and sinh times the real sin and cos, tan as the quotient of tan x and tanh y.
template <class T>
void checkRadianCompositions() {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(61);
    int failures = 0;
    // The loop ends early at ten failures; otherwise it covers 20000 pairs, whose parts range from
    // tiny values to ones that overflow cosh.
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const T x = vxtest::randomPart<T>(rng), y = vxtest::randomPart<T>(rng);
        T re, im, sr, si, cr, ci;
        locComplexSin(x, y, re, im);
        // The hyperbolic factors depend on y and the circular ones on x, the reverse of the
        // complex sinh and cosh.
        const T ch = coshKernel(y), sh = sinhKernel(y), s = wholeArgumentSin(x), c = wholeArgumentCos(x);
        // y goes along as the argument of the hyperbolic factor: when ch or sh is infinite for a
        // finite y, as at y = 715 in double, samePlainProduct accepts any result and the draw says
        // nothing about that part.
        bool ok = vxtest::samePlainProduct(re, ch, y, s) && vxtest::samePlainProduct(im, sh, y, c);
        locComplexCos(x, y, re, im);
        // The last argument negates the finished product, as in -(sinh y sin x). Where the product
        // is +0 the expected part is therefore -0, not +0.
        ok = ok && vxtest::samePlainProduct(re, ch, y, c) && vxtest::samePlainProduct(im, sh, y, s, true);
        // SinCos gives the bits of the two separate kernels.
        locComplexSinCos(x, y, sr, si, cr, ci);
        // Sine and cosine are evaluated again into their own variables, because re and im were
        // reused for the cosine above. Comparing kernel with kernel also covers the overflowing
        // draws that samePlainProduct lets pass.
        T sre, sim, cre, cim;
        locComplexSin(x, y, sre, sim);
        locComplexCos(x, y, cre, cim);
        ok = ok && vxtest::sameBits(sr, sre) && vxtest::sameBits(si, sim) && vxtest::sameBits(cr, cre) &&
             vxtest::sameBits(ci, cim);
        const T t = wholeArgumentTan(x), h = tanhKernel(y);
        T qr, qi;
        // tan(x + iy) = (tan x + i tanh y) / (1 - i tan x tanh y). Numerator and denominator go
        // through the same complex division as the library's quotient, since the match is by bits
        // and another arrangement could round differently.
        locComplexRdivide(t, h, T(1), -(h * t), qr, qi);
        locComplexTan(x, y, re, im);
        ok = ok && vxtest::sameBits(re, qr, true) && vxtest::sameBits(im, qi, true);
        // A pair is reported once, without naming the kernel that differed; rerun the kernels on
        // the printed hex arguments to find it.
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "x " << hex(x) << ", y " << hex(y);
        }
    }
}

TEST(ComplexTrig, RadianCompositionsDouble) { checkRadianCompositions<double>(); }
TEST(ComplexTrig, RadianCompositionsSingle) { checkRadianCompositions<float>(); }

// f(conj z) = conj f(z) for all; sin, tan and their degree forms and the cotangent are odd, the
// cosines even.
template <class T>
void checkAllSymmetries() {
    // Each call rebuilds its generator from the same salt, so the seven kernels meet the same
    // arguments. The flag selects the parity rule: true expects f(-z) = -f(z), false expects f(-z)
    // = f(z).
    vxtest::checkSymmetries<T>(62, "sin", locComplexSin<T>, true);
    vxtest::checkSymmetries<T>(62, "cos", locComplexCos<T>, false);
    vxtest::checkSymmetries<T>(62, "tan", locComplexTan<T>, true);
    vxtest::checkSymmetries<T>(62, "sind", locComplexSinD<T>, true);
    vxtest::checkSymmetries<T>(62, "cosd", locComplexCosD<T>, false);
    vxtest::checkSymmetries<T>(62, "tand", locComplexTanD<T>, true);
    vxtest::checkSymmetries<T>(62, "cotd", locComplexCotD<T>, true);
}

TEST(ComplexTrig, ConjugateAndParityDouble) { checkAllSymmetries<double>(); }
TEST(ComplexTrig, ConjugateAndParitySingle) { checkAllSymmetries<float>(); }

// ---- degree kernels ----

template <class T>
std::vector<ComplexCase<T>> degreeCases() {
    const T inf = kInf<T>, nan = kNaN<T>;
    // Written as a literal rather than computed, so the row pins the bits of sind(45) in each
    // precision independently of the kernels.
    const T r = std::is_same_v<T, float> ? T(0x1.6a09e6p-1f) : T(0x1.6a09e667f3bccp-1);  // sind(45)
    // Ten degrees is about 0.1745 radians. The expected values must start from this same rounded
    // conversion, because an angle one ulp away could change the last bit of sinh, cosh or tanh.
    const T t10 = degreesToRadians(T(10));
    // About 5.79, formed as a rounded reciprocal of tanh; the rows at the poles of the tangent
    // expect exactly these bits.
    const T coth10 = T(1) / tanhKernel(t10);
    // 6000 degrees is about 104.7 radians and 50000 about 872.7, beyond the overflow of cosh near
    // 89.4 in single and 710.5 in double.
    const T far = std::is_same_v<T, float> ? T(6000) : T(50000);  // cosh and sinh of the angle overflow
    // Degree arguments hit zeros and poles exactly, which radians cannot. At sind(180 + i far) the
    // plain product is 0 * Inf = NaN, so a zero factor must win over the overflow and keep its
    // sign, while a NaN y must still give NaN. At 90 degrees the tangent quotient would have an
    // infinite term above and below, so those rows expect the limit i coth t instead.
    return {
        {"sind", locComplexSinD<T>, 90, 0, 1, 0, "exact at 90 degrees, +0 imaginary part"},
        {"sind", locComplexSinD<T>, 45, -T(0), r, 0, "exact at 45 degrees, y = -0"},
        {"sind", locComplexSinD<T>, 180, 0, 0, 0, "sind(180) = +0"},
        {"sind", locComplexSinD<T>, -180, 0, -T(0), 0, "sind(-180) = -0"},
        {"sind", locComplexSinD<T>, 0, 10, 0, sinhKernel(t10), "no x = 0 shortcut: cosh t * (+0)"},
        {"sind", locComplexSinD<T>, -T(0), 10, -T(0), sinhKernel(t10), "cosh t * (-0) = -0"},
        {"sind", locComplexSinD<T>, 90, 10, coshKernel(t10), 0, "cosd(90) = +0 times sinh t"},
        {"sind", locComplexSinD<T>, 180, far, 0, -inf, "the exact zero of sind(180) survives overflow"},
        {"sind", locComplexSinD<T>, -180, far, -T(0), -inf, "the signed zero of sind(-180) survives"},
        {"sind", locComplexSinD<T>, 0, -inf, 0, -inf, "sin(i*(-Inf)) = (0, -Inf)"},
        {"sind", locComplexSinD<T>, 360, inf, 0, inf, "a multiple of 360 with an infinite y"},
        {"sind", locComplexSinD<T>, 30, far, inf, inf, "a nonzero sind times an overflowed cosh"},
        {"sind", locComplexSinD<T>, 180, nan, nan, nan, "a NaN imaginary part stays NaN"},
        {"sind", locComplexSinD<T>, inf, 1, nan, nan, "an infinite angle"},

        {"cosd", locComplexCosD<T>, 90, 0, 0, 0, "cosd(90) = +0"},
        {"cosd", locComplexCosD<T>, 180, -T(0), -1, 0, "cosd(180) = -1, y = -0"},
        {"cosd", locComplexCosD<T>, 0, 10, coshKernel(t10), -T(0), "-(sinh t * (+0)) = -0"},
        {"cosd", locComplexCosD<T>, 90, far, 0, -inf, "the exact zero of cosd(90) survives overflow"},
        {"cosd", locComplexCosD<T>, -90, -far, 0, -inf, "cosd(-90) = +0; -(sinh(-t) * (-1))"},
        {"cosd", locComplexCosD<T>, 0, inf, inf, -T(0), "cos(i*Inf): the zero keeps the finite-y sign"},
        {"cosd", locComplexCosD<T>, 0, nan, nan, nan, "a NaN imaginary part stays NaN"},

        {"tand", locComplexTanD<T>, 45, 0, 1, 0, "tand(45) = 1"},
        {"tand", locComplexTanD<T>, 90, 0, inf, 0, "tand(90) = +Inf on the real path"},
        {"tand", locComplexTanD<T>, -90, -T(0), -inf, 0, "tand(-90) = -Inf"},
        {"tand", locComplexTanD<T>, 180, 0, -T(0), 0, "tand(180) = -0"},
        {"tand", locComplexTanD<T>, 90, 10, 0, coth10, "tan(90 + iy) = i coth t, finite"},
        {"tand", locComplexTanD<T>, -90, 10, -T(0), coth10, "tan(-90 + iy) = i coth t, zero of tand's sign"},
        {"tand", locComplexTanD<T>, 270, -10, -T(0), -coth10, "270 reduces to -90"},
        {"tand", locComplexTanD<T>, 90, inf, 0, 1, "tan(90 + i Inf) = i"},
        {"tand", locComplexTanD<T>, nan, -inf, 0, -1, "y = -Inf gives -i also for a NaN x"},
        {"tand", locComplexTanD<T>, 90, nan, nan, nan, "a NaN imaginary part stays NaN at the pole"},
        {"tand", locComplexTanD<T>, 0, 10, 0, tanhKernel(t10), "tand(0) = 0: (+0, tanh t)"},
        {"tand", locComplexTanD<T>, 45, far, 0, 1, "tanh t = 1: tan = i exactly"},

        {"cotd", locComplexCotD<T>, 90, 0, 0, 0, "cotd(90) = 1/Inf = +0"},
        {"cotd", locComplexCotD<T>, -90, 0, -T(0), 0, "cotd(-90) = -0"},
        {"cotd", locComplexCotD<T>, 0, 0, inf, 0, "cotd(+0) = +Inf"},
        {"cotd", locComplexCotD<T>, -T(0), -T(0), -inf, 0, "cotd(-0) = -Inf"},
        {"cotd", locComplexCotD<T>, 180, 0, -inf, 0, "cotd(180) = 1/(-0)"},
        {"cotd", locComplexCotD<T>, -180, 0, inf, 0, "cotd(-180) = 1/(+0)"},
        {"cotd", locComplexCotD<T>, 45, 0, 1, 0, "cotd(45) = 1"},
        {"cotd", locComplexCotD<T>, 0, 10, 0, -(T(1) / tanhKernel(t10)), "cot(it) = -i coth t"},
        {"cotd", locComplexCotD<T>, 90, inf, 0, -1, "cot(90 + i Inf) = -i"},
        {"cotd", locComplexCotD<T>, inf, inf, 0, -1, "cot(x + i Inf) = -i also for an infinite x"},
        {"cotd", locComplexCotD<T>, nan, 1, nan, nan, "a NaN angle"},
    };
}

TEST(ComplexTrigDegrees, SpecialValuesDouble) { vxtest::checkComplexCases(degreeCases<double>()); }
TEST(ComplexTrigDegrees, SpecialValuesSingle) { vxtest::checkComplexCases(degreeCases<float>()); }

// cot(90 + iy degrees) = -i tanh t: finite, with a +0 real part, within one ulp of -tanh t.
template <class T>
void checkCotangentAtOddMultiplesOf90() {
    // Odd multiples of 90 on both sides of zero: 270 is 3 * 90, -450 is -5 * 90 and 8190 is 91 *
    // 90. They are exact in both precisions, so the reduction must land exactly on the pole of the
    // tangent.
    for (const T x : {T(90), T(-90), T(270), T(-450), T(8190)}) {
        // None of these is zero, which would take the real path. They run from 1e-3 degrees, where
        // tanh t is almost t, to 1e4 degrees, about 174.5 radians, where tanh t rounds to 1.
        for (const T y : {T(1e-3), T(-2.5), T(40), T(-300), T(1e4)}) {
            T re, im;
            locComplexCotD(x, y, re, im);
            const T want = -tanhKernel(degreesToRadians(y));
            // A bit comparison, so a real part of -0 fails even though it equals 0.
            EXPECT_TRUE(vxtest::sameBits(re, T(0))) << "cotd(" << x << ", " << y << ") re " << hex(re);
            // A tolerance rather than a bit match, because a value reached as 1 / (1 / tanh t) is
            // rounded twice and need not return to tanh t. Epsilon times |want| is at least one
            // ulp of want and less than two, so a neighbouring value passes.
            EXPECT_LE(std::fabs(im - want), std::fabs(want) * std::numeric_limits<T>::epsilon())
                << "cotd(" << x << ", " << y << ") im " << hex(im) << ", -tanh t " << hex(want);
        }
    }
}

TEST(ComplexTrigDegrees, CotangentAtOddMultiplesOf90Double) { checkCotangentAtOddMultiplesOf90<double>(); }
TEST(ComplexTrigDegrees, CotangentAtOddMultiplesOf90Single) { checkCotangentAtOddMultiplesOf90<float>(); }

// Away from the exact zeros and the poles the degree kernels are the formulas on the real degree
// kernels and the hyperbolic functions of t = (y*pi)/180.
template <class T>
void checkDegreeCompositions() {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(63);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const T x = vxtest::randomPart<T>(rng), y = vxtest::randomPart<T>(rng);
        // tand is evaluated by its own kernel and not as sd / cd, whose rounding could differ from
        // what the complex tangent uses.
        const T sd = sindKernel(x), cd = cosdKernel(x), td = tandKernel(x);
        // At these angles the plain formulas break down, as with 0 * Inf or an infinite tangent in
        // the quotient, and degreeCases covers them. Both parts are already drawn, so skipping
        // does not shift the later arguments; it only lowers the number of pairs checked.
        if (sd == T(0) || cd == T(0) || std::isinf(td)) continue;
        const T t = degreesToRadians(y);
        T re, im;
        locComplexSinD(x, y, re, im);
        const T ch = coshKernel(t), sh = sinhKernel(t);
        // The overflow exemption is judged by t, the argument cosh and sinh actually receive, and
        // not by y in degrees: y = 720 is ordinary here, as t is only about 12.6.
        bool ok = vxtest::samePlainProduct(re, ch, t, sd) && vxtest::samePlainProduct(im, sh, t, cd);
        locComplexCosD(x, y, re, im);
        // The degree cosine carries the same outer minus as the radian one, applied after the
        // multiplication.
        ok = ok && vxtest::samePlainProduct(re, ch, t, cd) && vxtest::samePlainProduct(im, sh, t, sd, true);
        const T h = tanhKernel(t);
        T qr, qi, cr, ci;
        // The radian tangent formula with td and tanh t in place of tan x and tanh y. The skip
        // above keeps td finite, so no infinite term enters the division.
        locComplexRdivide(td, h, T(1), -(h * td), qr, qi);
        locComplexTanD(x, y, re, im);
        ok = ok && vxtest::sameBits(re, qr) && vxtest::sameBits(im, qi);
        // The cotangent is expected to be the reciprocal of the rounded tangent quotient, not a
        // separately derived formula. The result goes to cr, ci, leaving the quotient in qr, qi
        // unchanged.
        locComplexReciprocal(qr, qi, cr, ci);
        locComplexCotD(x, y, re, im);
        ok = ok && vxtest::sameBits(re, cr) && vxtest::sameBits(im, ci);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "x " << hex(x) << ", y " << hex(y);
        }
    }
}

TEST(ComplexTrigDegrees, CompositionsDouble) { checkDegreeCompositions<double>(); }
TEST(ComplexTrigDegrees, CompositionsSingle) { checkDegreeCompositions<float>(); }

// ---- complex reciprocal ----

template <class T>
void reciprocalOf(T p, T q, T& re, T& im) {
    // Gives the reciprocal the exact shape of ComplexKernel<T>, two values in and two references
    // out, so the table can hold a pointer to it.
    locComplexReciprocal(p, q, re, im);
}

template <class T>
std::vector<ComplexCase<T>> reciprocalCases() {
    const T inf = kInf<T>, nan = kNaN<T>;
    const auto f = reciprocalOf<T>;
    // The finite rows follow 1/(p + iq) = (p - iq)/(p^2 + q^2). For 4 + 2i, dividing by the larger
    // part gives the ratio 2/4 = 0.5 and the denominator 4 + 2 * 0.5 = 5, hence 1/5 = 0.2 and
    // -0.5/5 = -0.1. Squaring the parts directly would overflow for large ones. For a zero z, the
    // sign of p decides the sign of the infinity.
    return {
        {"1/z", f, 1, 1, T(0.5), T(-0.5), "|p| = |q|: halves"},
        {"1/z", f, -2, 2, T(-0.25), T(-0.25), "|p| = |q| with a negative p"},
        {"1/z", f, 0, 2, 0, T(-0.5), "p = 0: (+0, -1/q)"},
        {"1/z", f, -T(0), -2, 0, T(0.5), "p = -0 also gives +0"},
        {"1/z", f, 4, 2, T(0.2), T(-0.1), "|p| > |q|: divides by p"},
        {"1/z", f, 2, 4, T(0.1), T(-0.2), "|p| < |q|: divides by q"},
        {"1/z", f, 2, -T(0), T(0.5), 0, "q = -0: (1/p, +0)"},
        {"1/z", f, 0, 0, inf, 0, "q = 0, p = +0: (+Inf, +0)"},
        {"1/z", f, -T(0), 0, -inf, 0, "q = 0, p = -0: (-Inf, +0)"},
        {"1/z", f, inf, 1, 0, -T(0), "an infinite p gives zeros"},
        {"1/z", f, 1, -inf, 0, 0, "an infinite q gives zeros"},
        {"1/z", f, inf, -inf, 0, 0, "|p| = |q| = Inf: halves over Inf"},
        {"1/z", f, nan, 1, nan, nan, "a NaN p divides by q"},
        {"1/z", f, 1, nan, nan, nan, "a NaN q"},
    };
}

TEST(ComplexReciprocal, SpecialValuesDouble) { vxtest::checkComplexCases(reciprocalCases<double>()); }
TEST(ComplexReciprocal, SpecialValuesSingle) { vxtest::checkComplexCases(reciprocalCases<float>()); }

}  // namespace

// Sine, cosine and tangent of one complex value in radians and in degrees, and the complex
// reciprocal behind every cotangent-type kernel. The real part goes through the real kernels of
// the precision, the imaginary part through cosh, sinh and tanh of the same precision; tangents
// are one complex quotient. Every operation is written in evaluation order; nothing is fused.
#include "vxkit/kernels/complex/trig.hpp"

#include <cmath>

#include "kernels/complex/complex_internal.hpp"
#include "kernels/complex/hyperbolic_product.hpp"
#include "kernels/complex/kept_flags.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "vxkit/binary/complex_arith.hpp"

namespace sk_scalar::detail {

namespace {

// f*z for f = cosh t or sinh t and a value z of the degree kernels, which are exact zeros at
// multiples of 90 degrees: an infinite f (cosh or sinh overflowed, or y is infinite) leaves that
// zero, with the sign f*z has for a finite f, instead of NaN. A NaN f still gives NaN.
template <class T>
T timesDegreeValue(T f, T t, T z) {
    if (z == T(0) && std::isinf(f)) return std::copysign(T(1), f) * z;
    return hyperbolicTimes(f, t, z);
}

// tan(x + iy) for y = +-Inf and a non-finite x, in radians or degrees: +-i, that is (+0, tanh y),
// taken before the real tangent of x, which would be invalid.
template <class T>
inline bool tanAtInfiniteY(T x, T y, T& re, T& im) {
    if (!std::isinf(y) || std::isfinite(x)) return false;
    re = T(0);
    im = tanhKernel(y);
    return true;
}

// tand x for the complex degree tangent, which takes a pole (tand x = +-Inf, x an odd multiple of
// 90) to a finite limit: the pole's divide-by-zero is not raised.
template <class T>
T tandOffPole(T x) {
    const bool pole = std::isfinite(x) && std::trunc(x) == x && std::fabs(std::fmod(x, T(180))) == T(90);
    if (!pole) return tandKernel(x);
    const KeptFlags kept;
    return tandKernel(x);
}

// tan(x + iy), y nonzero, from t = tan x and h = tanh of the imaginary angle:
// (t + ih)/(1 - i(h*t)). At a pole of the real tangent (t = +-Inf, degree form only), which the
// quotient cannot reach, tan = i*coth, that is (+-0, 1/h) with the sign of t.
template <class T>
void tanOfParts(T t, T h, T& re, T& im) {
    if (std::isinf(t) && !std::isnan(h)) {
        re = std::copysign(T(0), t);
        im = T(1) / h;
        return;
    }
    const T ht = h * t;
    locComplexRdivide(t, h, T(1), -ht, re, im);
}

}  // namespace

// 1/(p + iq)
// Method: Smith's quotient 1/(p + iq) with the larger of |p| and |q| as the divisor.
// Special cases: q = +-0 -> (1/p, +0); p = +-0 -> (+0, -1/q); |p| = |q| -> halves over |p|;
//         an unordered comparison (a NaN part) divides by q.
template <class T>
void locComplexReciprocal(T p, T q, T& re, T& im) {
    if (q == T(0)) return realResult(T(1) / p, re, im);
    if (p == T(0)) {
        re = T(0);
        im = -T(1) / q;
        return;
    }
    const T ap = std::fabs(p);
    const T aq = std::fabs(q);
    if (std::isgreater(ap, aq)) {
        const T r = q / p;
        const T g = q * r + p;
        re = T(1) / g;
        im = -r / g;
    } else if (ap == aq) {
        const T m = std::isgreater(p, T(0)) ? T(0.5) : T(-0.5);
        const T l = std::isgreater(q, T(0)) ? T(-0.5) : T(0.5);
        re = m / ap;
        im = l / ap;
    } else {
        const T r = p / q;
        const T g = p * r + q;
        re = r / g;
        im = -T(1) / g;
    }
}

// sin(x + iy) = sin x cosh y + i cos x sinh y
// Special cases: y = +-0 -> (sin x, +0); x = +-0 -> (+0, sinh y); x not finite -> NaN parts;
//         a part stays finite where cosh y or sinh y overflows but its product does not.
template <class T>
void locComplexSin(T x, T y, T& re, T& im) {
    if (y == T(0)) return realResult(wholeArgumentSin(x), re, im);
    if (x == T(0)) {
        re = T(0);
        im = sinhKernel(y);
        return;
    }
    T s, c;
    sincosKernel(x, s, c);
    re = hyperbolicTimes(coshFactor(y), y, s);
    im = hyperbolicTimes(sinhFactor(y), y, c);
}

// cos(x + iy) = cos x cosh y - i sin x sinh y
// Special cases: y = +-0 -> (cos x, +0); x = +-0 -> (cosh y, +0); finite parts kept as in sin.
template <class T>
void locComplexCos(T x, T y, T& re, T& im) {
    if (y == T(0)) return realResult(wholeArgumentCos(x), re, im);
    if (x == T(0)) return realResult(coshKernel(y), re, im);
    T s, c;
    sincosKernel(x, s, c);
    re = hyperbolicTimes(coshFactor(y), y, c);
    const T shs = hyperbolicTimes(sinhFactor(y), y, s);
    im = -shs;
}

// sin and cos of x + iy from one real sincos; the bits of locComplexSin and locComplexCos.
template <class T>
void locComplexSinCos(T x, T y, T& sinRe, T& sinIm, T& cosRe, T& cosIm) {
    T s, c;
    sincosKernel(x, s, c);
    if (y == T(0)) {
        sinRe = s;
        sinIm = T(0);
        cosRe = c;
        cosIm = T(0);
        return;
    }
    if (x == T(0)) {
        sinRe = T(0);
        sinIm = sinhKernel(y);
        cosRe = coshKernel(y);
        cosIm = T(0);
        return;
    }
    const T ch = coshFactor(y);
    const T sh = sinhFactor(y);
    sinRe = hyperbolicTimes(ch, y, s);
    sinIm = hyperbolicTimes(sh, y, c);
    cosRe = hyperbolicTimes(ch, y, c);
    const T shs = hyperbolicTimes(sh, y, s);
    cosIm = -shs;
}

// tan(x + iy) = (tan x + i tanh y)/(1 - i tan x tanh y)
// Special cases: y = +-0 -> (tan x, +0); x = +-0 -> (+0, tanh y); y = +-Inf -> +-i, also for
//         a non-finite x; otherwise a non-finite x gives NaN parts.
template <class T>
void locComplexTan(T x, T y, T& re, T& im) {
    if (tanAtInfiniteY(x, y, re, im)) return;
    const T t = wholeArgumentTan(x);
    if (y == T(0)) return realResult(t, re, im);
    tanOfParts(t, tanhKernel(y), re, im);
}

// sin of the angle x + iy degrees = sind x cosh t + i cosd x sinh t with t = (y*pi)/180
// Special cases: y = +-0 -> (sind x, +0). At multiples of 90 degrees the exact zero of sind or
//         cosd stays a zero when cosh t or sinh t is infinite; otherwise finite parts are kept as
//         in sin.
template <class T>
void locComplexSinD(T x, T y, T& re, T& im) {
    const T sd = sindKernel(x);
    if (y == T(0)) return realResult(sd, re, im);
    const T cd = cosdKernel(x);
    const T t = degreesToRadians(y);
    re = timesDegreeValue(coshFactor(t), t, sd);
    im = timesDegreeValue(sinhFactor(t), t, cd);
}

// cos of the angle x + iy degrees = cosd x cosh t - i sind x sinh t with t = (y*pi)/180
// Special cases: y = +-0 -> (cosd x, +0); exact zeros as in the sine.
template <class T>
void locComplexCosD(T x, T y, T& re, T& im) {
    const T cd = cosdKernel(x);
    if (y == T(0)) return realResult(cd, re, im);
    const T sd = sindKernel(x);
    const T t = degreesToRadians(y);
    re = timesDegreeValue(coshFactor(t), t, cd);
    const T shs = timesDegreeValue(sinhFactor(t), t, sd);
    im = -shs;
}

// tan of the angle x + iy degrees: the quotient of the radian tangent on tand x and tanh t,
// t = (y*pi)/180.
// Special cases: y = +-0 -> (tand x, +0); x an odd multiple of 90 -> i coth t = (+-0, 1/tanh t)
//         with the sign of tand x; y = +-Inf -> +-i, also for a non-finite x.
template <class T>
void locComplexTanD(T x, T y, T& re, T& im) {
    if (tanAtInfiniteY(x, y, re, im)) return;
    if (y == T(0)) return realResult(tandKernel(x), re, im);
    tanOfParts(tandOffPole(x), tanhKernel(degreesToRadians(y)), re, im);
}

// cot of the angle x + iy degrees: the reciprocal of the degree tangent.
// Special cases: y = +-0 -> (1/tand x, +0), so cotd(+-90) = +-0, cotd(180) = -Inf, cotd(+-0) =
//         +-Inf; x an odd multiple of 90 -> -i tanh t up to the rounding of 1/(1/tanh t).
template <class T>
void locComplexCotD(T x, T y, T& re, T& im) {
    T p, q;
    locComplexTanD(x, y, p, q);
    locComplexReciprocal(p, q, re, im);
}

template void locComplexReciprocal<double>(double, double, double&, double&);
template void locComplexReciprocal<float>(float, float, float&, float&);
template VXKIT_API void locComplexSin<double>(double, double, double&, double&);
template VXKIT_API void locComplexSin<float>(float, float, float&, float&);
template VXKIT_API void locComplexCos<double>(double, double, double&, double&);
template VXKIT_API void locComplexCos<float>(float, float, float&, float&);
template VXKIT_API void locComplexSinCos<double>(double, double, double&, double&, double&, double&);
template VXKIT_API void locComplexSinCos<float>(float, float, float&, float&, float&, float&);
template VXKIT_API void locComplexTan<double>(double, double, double&, double&);
template VXKIT_API void locComplexTan<float>(float, float, float&, float&);
template VXKIT_API void locComplexSinD<double>(double, double, double&, double&);
template VXKIT_API void locComplexSinD<float>(float, float, float&, float&);
template VXKIT_API void locComplexCosD<double>(double, double, double&, double&);
template VXKIT_API void locComplexCosD<float>(float, float, float&, float&);
template VXKIT_API void locComplexTanD<double>(double, double, double&, double&);
template VXKIT_API void locComplexTanD<float>(float, float, float&, float&);
template VXKIT_API void locComplexCotD<double>(double, double, double&, double&);
template VXKIT_API void locComplexCotD<float>(float, float, float&, float&);

}  // namespace sk_scalar::detail

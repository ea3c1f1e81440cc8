// Hyperbolic sine, cosine, tangent, cotangent, secant and cosecant of one complex value. sinh and
// cosh are products of the real functions; tanh is one complex quotient of tanh x and tan y; coth,
// sech and csch are complex reciprocals of tanh, cosh and sinh. The real building blocks are those of the precision; every operation is written in
// evaluation order; nothing is fused.
#include "vxkit/kernels/complex/hyperbolic.hpp"

#include <cmath>

#include "kernels/complex/complex_internal.hpp"
#include "kernels/complex/hyperbolic_product.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "vxkit/binary/complex_arith.hpp"

namespace sk_scalar {

// tanh(x + iy) = (tanh x + i tan y)/(1 + i tan y tanh x)
// Special cases: y = +-0 -> (tanh x, +0); x = +-Inf -> (+-1, +0) also when y is not finite, since
//         tanh(+-Inf + iy) = +-1 for every y; otherwise a non-finite y gives NaN parts.
template <class T>
void ComplexTanh(T x, T y, T& re, T& im) {
    const T h = detail::tanhKernel(x);
    // An infinite x gives +-1 also for a non-finite y, whose tangent (invalid) is not computed.
    if (y == T(0) || (std::isinf(x) && !std::isfinite(y))) return detail::realResult(h, re, im);
    const T t = detail::wholeArgumentTan(y);
    const T th = t * h;
    detail::locComplexRdivide(h, t, T(1), th, re, im);
}

template VXKIT_API void ComplexTanh<double>(double, double, double&, double&);
template VXKIT_API void ComplexTanh<float>(float, float, float&, float&);

}  // namespace sk_scalar

namespace sk_scalar::detail {

namespace {

// 1/(f cos y + i g sin y) with f, g the cosh and sinh of x in the order the function needs:
// sech takes (cosh x, sinh x), csch (sinh x, cosh x). For x = +-Inf the denominator is infinite
// whatever y, so a non-finite y gives (+0, +0) rather than NaN. A NaN y with a number x makes
// f*c and g*s the NaNs c and s whatever f and g, so cosh and sinh of x, which may overflow, are
// not taken.
template <class T>
void reciprocalOfHyperbolicPair(T x, bool coshFirst, T y, T& re, T& im) {
    if (std::isinf(x) && !std::isfinite(y)) {
        re = T(0);
        im = T(0);
        return;
    }
    T s, c;
    sincosKernel(y, s, c);
    T f = T(1), g = T(1);
    if (!std::isnan(y) || std::isnan(x)) {
        f = coshFirst ? coshKernel(x) : sinhKernel(x);
        g = coshFirst ? sinhKernel(x) : coshKernel(x);
    }
    const T p = f * c;
    const T q = g * s;
    locComplexReciprocal(p, q, re, im);
}

// (f*cos y, g*sin y) with f, g the cosh and sinh of x in the order the function needs, finite
// parts kept where f or g overflows.
template <class T>
void timesCircularPair(T x, T f, T g, T y, T& re, T& im) {
    T s, c;
    sincosKernel(y, s, c);
    re = hyperbolicTimes(f, x, c);
    im = hyperbolicTimes(g, x, s);
}

}  // namespace

// sinh(x + iy) = sinh x cos y + i cosh x sin y
// Special cases: y = +-0 -> (sinh x, +0); finite parts kept where sinh x or cosh x overflows.
template <class T>
void complexSinhKernel(T x, T y, T& re, T& im) {
    if (y == T(0)) return realResult(sinhKernel(x), re, im);
    timesCircularPair(x, sinhFactor(x), coshFactor(x), y, re, im);
}

// cosh(x + iy) = cosh x cos y + i sinh x sin y
// Special cases: y = +-0 -> (cosh x, +0); finite parts kept as in sinh.
template <class T>
void complexCoshKernel(T x, T y, T& re, T& im) {
    if (y == T(0)) return realResult(coshKernel(x), re, im);
    timesCircularPair(x, coshFactor(x), sinhFactor(x), y, re, im);
}

template void complexSinhKernel<double>(double, double, double&, double&);
template void complexSinhKernel<float>(float, float, float&, float&);
template void complexCoshKernel<double>(double, double, double&, double&);
template void complexCoshKernel<float>(float, float, float&, float&);

// coth(x + iy) = 1/tanh(x + iy)
// Special cases: y = +-0 -> (1/tanh x, +0), so coth(+-0) = +-Inf; a tanh with a zero imaginary
//         part gives (1/re, +0).
template <class T>
void locComplexCoth(T x, T y, T& re, T& im) {
    T a, b;
    ComplexTanh(x, y, a, b);
    locComplexReciprocal(a, b, re, im);
}

// sech(x + iy) = 1/(cosh x cos y + i sinh x sin y)
// Special cases: y = +-0 -> (1/cosh x, +0); a zero q (x = +-0) -> (1/p, +0), so sech(iy) = sec y.
template <class T>
void locComplexSech(T x, T y, T& re, T& im) {
    if (y == T(0)) return realResult(T(1) / coshKernel(x), re, im);
    reciprocalOfHyperbolicPair(x, true, y, re, im);
}

// csch(x + iy) = 1/(sinh x cos y + i cosh x sin y)
// Special cases: y = +-0 -> (1/sinh x, +0), so csch(+-0) = +-Inf; x = +-0 -> (+0, -1/sin y).
template <class T>
void locComplexCsch(T x, T y, T& re, T& im) {
    if (y == T(0)) return realResult(cschKernel(x), re, im);
    reciprocalOfHyperbolicPair(x, false, y, re, im);
}

template VXKIT_API void locComplexCoth<double>(double, double, double&, double&);
template VXKIT_API void locComplexCoth<float>(float, float, float&, float&);
template VXKIT_API void locComplexSech<double>(double, double, double&, double&);
template VXKIT_API void locComplexSech<float>(float, float, float&, float&);
template VXKIT_API void locComplexCsch<double>(double, double, double&, double&);
template VXKIT_API void locComplexCsch<float>(float, float, float&, float&);

}  // namespace sk_scalar::detail

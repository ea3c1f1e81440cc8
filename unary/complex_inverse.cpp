// Complex inverse trigonometric and inverse hyperbolic kernels. Every operation is rounded separately
// in the stated order; the square roots of 1 +- z fix the branch cuts, and on the real domain each
// kernel gives the real scheme's value with a +0 imaginary part.
#include <cmath>
#include <limits>

#include "kernels/complex/complex_internal.hpp"
#include "kernels/complex/complex_product.hpp"
#include "kernels/complex/kept_flags.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "unary/complex_inverse_internal.hpp"
#include "vxkit/unary/complex_inverse.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace sk_scalar::detail {

using bits::fromBits;
using bits::fromBits32;

namespace {

template <class T>
struct InverseConsts;
template <>
struct InverseConsts<double> {
    static constexpr double kHalfPi = fromBits(0x3FF921FB54442D18);     // 1.5707963267948966
    static constexpr double kQuarterPi = fromBits(0x3FE921FB54442D18);  // 0.7853981633974483
    static constexpr double kAtanhBound = fromBits(0x5FCF81083120DACD);  // 3.3e153
    static constexpr double kAtanhOffset = fromBits(0x201016E0EBAC2EFA); // 3e-154
};
template <>
struct InverseConsts<float> {
    static constexpr float kHalfPi = fromBits32(0x3FC90FDB);      // 1.57079637
    static constexpr float kQuarterPi = fromBits32(0x3F490FDB);   // 0.785398185
    static constexpr float kAtanhBound = fromBits32(0x5E7FFFFF);  // 4.6116857e18, just below 2^62
    static constexpr float kAtanhOffset = fromBits32(0x20800000); // 2^-62
};

template <class T>
inline bool isInfinite(T v) {
    return std::fabs(v) == std::numeric_limits<T>::infinity();
}

// a/b, where b = +-0 and a is a nonzero number gives the signed infinity that a/b rounds to, without
// the divide-by-zero: the arctangent of it is the finite limit the kernel takes.
template <class T>
inline T quotientToInfinity(T a, T b) {
    if (b == T(0) && a != T(0) && !std::isnan(a)) {
        return std::copysign(std::numeric_limits<T>::infinity(), a) * std::copysign(T(1), b);
    }
    return a / b;
}

// The rule f off the real segment. Where a part is infinite, f reaches its limits (infinities and
// multiples of pi/4, all exact) through infinite intermediates, Inf - Inf and Inf * 0 in the
// products, whose flags are put back. f is not inlined, so that its arithmetic stays inside.
template <class T, void (*f)(T, T, T&, T&)>
inline void exactAtInfinity(T x, T y, T& outRe, T& outIm) {
    if (!isInfinite(x) && !isInfinite(y)) return f(x, y, outRe, outIm);
    const KeptFlags kept;
    f(x, y, outRe, outIm);
}

struct Radians {
    template <class T>
    static T of(T r) {
        return r;
    }
};
struct Degrees {
    template <class T>
    static T of(T r) {
        return radiansToDegrees(r);
    }
};

// acot z in the unit U; see complexAcotKernel.
template <class U, class T>
inline void acotIn(T x, T y, T& outRe, T& outIm) {
    if (y == T(0)) return realResult(U::of(atanKernel(T(1) / x)), outRe, outIm);
    T wr, wi;
    locComplexReciprocal(x, y, wr, wi);
    if (wi == T(0)) return realResult(U::of(atanKernel(wr)), outRe, outIm);
    T a, b;
    locComplexAtanh(-wi, wr, a, b);  // atan w = -i atanh(i w)
    outRe = U::of(b);
    outIm = -U::of(a);
}

}  // namespace

// asin(x + iy)
// Method: with s1 = sqrt(1 + z), s2 = sqrt(1 - z) (zero imaginary parts made +0), the real part is
//         atan(x / Re(s2 s1)) and the imaginary part asinh(Im(conj(s2) s1)), both products taken as
//         every complex product is (real shortcut, NaN repair).
// Special cases: y = +-0 and |x| <= 1 (or x NaN) -> (asin x, +0); x and Re(s2 s1) both infinite
//         (x and y infinite) -> real part +-pi/4, the limit on the diagonals.
template <class T>
[[gnu::noinline]] void asinOffSegment(T x, T y, T& outRe, T& outIm) {
    T s1r, s1i, s2r, s2i;
    locComplexSqrt(x + T(1), y + T(0), s1r, s1i);
    locComplexSqrt(T(1) - x, T(0) - y, s2r, s2i);
    T pr, pi;
    complexProduct(s2r, s2i, s1r, s1i, pr, pi);
    const T ratio = isInfinite(x) && isInfinite(pr) ? std::copysign(T(1), x) : quotientToInfinity(x, pr);
    outRe = atanKernel(ratio);
    T qr, qi;
    complexProduct(s2r, T(0) - s2i, s1r, s1i, qr, qi);
    outIm = asinhKernel(qi);
}

template <class T>
void locComplexAsin(T x, T y, T& outRe, T& outIm) {
    if (y == T(0) && !std::isgreater(std::fabs(x), T(1))) return realResult(asinKernel(x), outRe, outIm);
    exactAtInfinity<T, asinOffSegment<T>>(x, y, outRe, outIm);
}

// acos(x + iy)
// Method: s1 = sqrt(1 + z), s2 = sqrt(1 - z') where z' flips a nonzero y and keeps a zero one; the
//         real part is 2 atan(Re s2 / Re s1), the imaginary part asinh(Re s1 Im s2 - Re s2 Im s1).
// Special cases: y = +-0 and |x| <= 1 (or x NaN) -> (acos x, +0); x = +-0 -> real part pi/2.
//         Re s1 is -0 just below the cut x < -1 (y = -0) and is read as +0 there, so the real part
//         is pi, not -pi. Infinite Re s1 and Re s2 (y infinite) -> real part atan2(|y|, x), their
//         limit: pi/2 for finite x, pi/4 and 3pi/4 at the corners.
template <class T>
[[gnu::noinline]] void acosOffSegment(T x, T y, T& outRe, T& outIm) {
    const T yFlipped = y == T(0) ? y : -y;
    T s1r, s1i, s2r, s2i;
    locComplexSqrt(T(1) + x, y, s1r, s1i);
    locComplexSqrt(T(1) - x, yFlipped, s2r, s2i);
    if (x == T(0)) {
        outRe = InverseConsts<T>::kHalfPi;
    } else if (isInfinite(s1r) && isInfinite(s2r)) {
        outRe = atan2Kernel(std::fabs(y), x);
    } else {
        outRe = T(2) * atanKernel(quotientToInfinity(s2r, s1r + T(0)));
    }
    const T cross1 = s1r * s2i;
    const T cross2 = s2r * s1i;
    outIm = asinhKernel(cross1 - cross2);
}

template <class T>
void locComplexAcos(T x, T y, T& outRe, T& outIm) {
    if (y == T(0) && !std::isgreater(std::fabs(x), T(1))) return realResult(acosKernel(x), outRe, outIm);
    exactAtInfinity<T, acosOffSegment<T>>(x, y, outRe, outIm);
}

// atanh(x + iy)
// Method: with a = |x|, b = |y| and g = b + rho (rho keeps the logarithm off an exact zero):
//         a = 1: real part log(sqrt(sqrt(b^2 + 4)) / sqrt(g)), imaginary part atan(g/2)/2 + pi/4;
//         otherwise 0.25 log1p(4a / ((1 - a)^2 + g^2)) and 0.5 atan2(2b, (1 + a)(1 - a) - g^2).
//         Above the bound B in a or b: (Re 1/(a + ib), pi/2). The real part takes the sign of x,
//         the imaginary part that of y, or of x when y is a zero.
// Special cases: y = +-0 and |x| <= 1 (or x NaN) -> (atanh x, +0); any other NaN part -> default
//         NaN in both parts.
template <class T>
void locComplexAtanh(T x, T y, T& outRe, T& outIm) {
    typedef InverseConsts<T> C;
    const T a = std::fabs(x);
    const T b = std::fabs(y);
    if (!std::isgreater(a, T(1)) && y == T(0)) return realResult(atanhKernel(x), outRe, outIm);
    if (std::isnan(x) || std::isnan(y)) {
        outRe = bits::defaultNaNOf<T>();
        outIm = bits::defaultNaNOf<T>();
        return;
    }
    T re, im;
    if (std::isgreater(a, C::kAtanhBound) || std::isgreater(b, C::kAtanhBound)) {
        T unusedIm;
        locComplexReciprocal(a, b, re, unusedIm);
        im = C::kHalfPi;
    } else {
        const T g = b + C::kAtanhOffset;
        if (a == T(1)) {
            const T root4 = std::sqrt(std::sqrt(b * b + T(4) + T(0)));
            const T rootG = std::sqrt(T(0) + g);
            re = logKernel(root4 / rootG);
            im = atanKernel(T(0.5) * g) * T(0.5) + C::kQuarterPi;
        } else {
            const T oneMinusA = T(1) - a;
            const T gg = g * g;
            const T den = oneMinusA * oneMinusA + gg;
            re = T(0.25) * log1pKernel(T(4) * a / den);
            im = T(0.5) * atan2Kernel(b + b, (a + T(1)) * oneMinusA - gg);
        }
    }
    if (std::isless(x, T(0))) re = -re;
    if (std::isless(y, T(0)) || (y == T(0) && std::isless(x, T(0)))) im = -im;
    outRe = re;
    outIm = im;
}

// acosh(x + iy)
// Method: s1 = sqrt(1 + z), s2 = sqrt(z - 1); the real part is asinh(Re s2 Re s1 + Im s1 Im s2),
//         the imaginary part 2 atan(Im s2 / Re s1).
// Special cases: y = +-0 and x >= 1 (or x NaN) -> (acosh x, +0). Infinite Im s2 and Re s1 (y
//         infinite) -> imaginary part atan2(y, x), their limit: +-pi/2 for finite x, +-pi/4 and
//         +-3pi/4 at the corners.
template <class T>
[[gnu::noinline]] void acoshOffHalfLine(T x, T y, T& outRe, T& outIm) {
    T s1r, s1i, s2r, s2i;
    locComplexSqrt(T(1) + x, y, s1r, s1i);
    locComplexSqrt(x + T(-1), y, s2r, s2i);
    const T rr = s2r * s1r;
    const T ii = s1i * s2i;
    outRe = asinhKernel(rr + ii);
    if (isInfinite(s2i) && isInfinite(s1r)) {
        outIm = atan2Kernel(y, x);
    } else {
        outIm = T(2) * atanKernel(quotientToInfinity(s2i, s1r));
    }
}

template <class T>
void locComplexAcosh(T x, T y, T& outRe, T& outIm) {
    if (y == T(0) && !std::isless(x, T(1))) return realResult(acoshKernel(x), outRe, outIm);
    exactAtInfinity<T, acoshOffHalfLine<T>>(x, y, outRe, outIm);
}

// acsch(x + iy) = asinh(1/z)
// Method: w = 1/z by the complex reciprocal ((+0, -1/y) for x = +-0); asinh w = -i asin(i w).
// Special cases: y = +-0 -> (asinh(1/x), +0); Im w = +-0 -> (asinh(Re w), +0).
template <class T>
void locComplexAcsch(T x, T y, T& outRe, T& outIm) {
    if (y == T(0)) return realResult(asinhKernel(T(1) / x), outRe, outIm);
    T wr, wi;
    locComplexReciprocal(x, y, wr, wi);
    if (wi == T(0)) return realResult(asinhKernel(wr), outRe, outIm);
    T a, b;
    locComplexAsin(-wi, wr, a, b);
    outRe = b;
    outIm = -a;
}

template <class T>
void complexAcotKernel(T x, T y, T& outRe, T& outIm) {
    acotIn<Radians>(x, y, outRe, outIm);
}

template <class T>
void complexAcotDKernel(T x, T y, T& outRe, T& outIm) {
    acotIn<Degrees>(x, y, outRe, outIm);
}

// acot(x + iy) in radians, single; in degrees, double.
template <class T>
void locComplexAcot(T x, T y, T& outRe, T& outIm) {
    complexAcotKernel(x, y, outRe, outIm);
}
template <class T>
void locComplexAcotD(T x, T y, T& outRe, T& outIm) {
    complexAcotDKernel(x, y, outRe, outIm);
}

template void complexAcotKernel<double>(double, double, double&, double&);
template void complexAcotKernel<float>(float, float, float&, float&);
template void complexAcotDKernel<double>(double, double, double&, double&);
template void complexAcotDKernel<float>(float, float, float&, float&);

template VXKIT_API void locComplexAsin<double>(double, double, double&, double&);
template VXKIT_API void locComplexAsin<float>(float, float, float&, float&);
template VXKIT_API void locComplexAcos<double>(double, double, double&, double&);
template VXKIT_API void locComplexAcos<float>(float, float, float&, float&);
template VXKIT_API void locComplexAtanh<double>(double, double, double&, double&);
template VXKIT_API void locComplexAtanh<float>(float, float, float&, float&);
template VXKIT_API void locComplexAcosh<double>(double, double, double&, double&);
template VXKIT_API void locComplexAcosh<float>(float, float, float&, float&);
template VXKIT_API void locComplexAcsch<double>(double, double, double&, double&);
template VXKIT_API void locComplexAcsch<float>(float, float, float&, float&);
template VXKIT_API void locComplexAcot<float>(float, float, float&, float&);
template VXKIT_API void locComplexAcotD<double>(double, double, double&, double&);

}  // namespace sk_scalar::detail

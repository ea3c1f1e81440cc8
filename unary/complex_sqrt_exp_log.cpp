// Complex square root, logarithms and e^z - 1 of one value. Every operation is rounded separately in
// the stated order. The square root scales its parts by a power of two when the modulus overflows or
// is subnormal; the logarithms halve the parts when it overflows.
#include <cmath>
#include <limits>

#include "kernels/complex/complex_exp.hpp"
#include "kernels/complex/complex_product.hpp"
#include "kernels/complex/kept_flags.hpp"
#include "kernels/real/by_precision.hpp"
#include "unary/complex_log1p.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace sk_scalar::detail {

using bits::fromBits;
using bits::fromBits32;

namespace {

// The constants of each precision, for code written once for both; each is used as stored.
template <class T>
struct Consts;
template <>
struct Consts<double> {
    static constexpr double kPi = fromBits(0x400921FB54442D18);             // 3.141592653589793
    static constexpr double kHalfPi = fromBits(0x3FF921FB54442D18);         // 1.5707963267948966
    static constexpr double kLn2 = fromBits(0x3FE62E42FEFA39EF);            // 0.6931471805599453
    static constexpr double kLn10 = fromBits(0x40026BB1BBB55516);           // 2.302585092994046
    static constexpr double kLog10Of2 = fromBits(0x3FD34413509F79FE);       // 0.30102999566398114
    static constexpr double kPiOverLn2 = fromBits(0x40122123045B5DEC);      // 4.532360141827194
    static constexpr double kPiOverLn10 = fromBits(0x3FF5D47C4CB2FBA0);     // 1.3643763538418412
    static constexpr double kMinNormal = fromBits(0x0010000000000000);      // 2^-1022
    static constexpr double kTinyScale = fromBits(0x4320000000000000);      // 2^51
    static constexpr double kTinyRoot = fromBits(0x3E50000000000000);       // 2^-26
    static constexpr double kLog1pFixLimit = fromBits(0x4330000000000000);  // 2^52
    static constexpr int kHighThreshShift = 53;
};
template <>
struct Consts<float> {
    static constexpr float kPi = fromBits32(0x40490FDB);             // 3.14159274
    static constexpr float kHalfPi = fromBits32(0x3FC90FDB);         // 1.57079637
    static constexpr float kLn2 = fromBits32(0x3F317218);            // 0.693147182
    static constexpr float kLn10 = fromBits32(0x40135D8E);           // 2.30258512
    static constexpr float kLog10Of2 = fromBits32(0x3E9A209A);       // 0.30102998
    static constexpr float kPiOverLn2 = fromBits32(0x40910918);      // 4.53236008
    static constexpr float kPiOverLn10 = fromBits32(0x3FAEA3E3);     // 1.36437643
    static constexpr float kMinNormal = fromBits32(0x00800000);      // 2^-126
    static constexpr float kTinyScale = fromBits32(0x4B000000);      // 2^23
    static constexpr float kTinyRoot = fromBits32(0x39800000);       // 2^-12
    static constexpr float kLog1pFixLimit = fromBits32(0x4B000000);  // 2^23
    static constexpr int kHighThreshShift = 25;
};

template <class T>
constexpr T kInfOf = std::numeric_limits<T>::infinity();

// +pi (scaled to the base) on the negative real axis, its negation for a -0 imaginary part, else +0.
template <class T>
inline T angleOnRealAxis(T x, T y, T piInBase) {
    if (!std::isless(x, T(0))) return T(0);
    return std::signbit(y) ? -piInBase : piInBase;
}

// The logarithm of a complex value in a base whose real logarithm is realLog: the modulus through
// halved parts plus the logarithm of 2 when it overflows, the angle divided by ln of the base.
template <class T, class RealLog>
inline void logInBase(T x, T y, T& outRe, T& outIm, RealLog realLog, T logOf2, T piInBase, T lnBase) {
    if (y == T(0)) {
        outRe = realLog(std::fabs(x));
        outIm = angleOnRealAxis(x, y, piInBase);
        return;
    }
    const T h = quietModulus(x, y);
    if (std::fabs(h) == kInfOf<T>) {
        const T halves = hypotKernel(T(0.5) * x, T(0.5) * y);
        outRe = realLog(halves) + logOf2;
    } else {
        outRe = realLog(h);
    }
    outIm = atan2Kernel(y, x) / lnBase;
}

}  // namespace

namespace internalOnly {

// Parts above highThresh (the largest finite value / 2^53, single / 2^25) are scaled by 1/8, every
// other extreme modulus by 2^51 (single 2^23); then sqrt(s*(|x| + |z|)) * m with s*m*m = 1/2.
// highThresh has a constant initialiser, so it is set before any call and concurrent first calls
// share nothing mutable.
template <class T>
T RealPartOfComplexSqrtExtreme(T x, T y) {
    static const T highThresh = std::numeric_limits<T>::max() / T(1ull << Consts<T>::kHighThreshShift);
    T s = Consts<T>::kTinyScale;
    T m = Consts<T>::kTinyRoot;
    if (std::isgreater(std::fabs(x), highThresh) || std::isgreater(std::fabs(y), highThresh)) {
        s = T(0.125);
        m = T(2);
    }
    const T g = std::fabs(s * x);
    const T d = std::sqrt(T(0) + (quietModulus(g, s * y) + g));
    return d * m;
}

}  // namespace internalOnly

// sqrt(x + iy)
// Method: d = sqrt((|x| + |z|)/2) is the part of the larger magnitude; the other is y/(2d). For
//         x < 0 the parts swap, the imaginary part taking the sign of y (positive for y = -0).
// Special cases: x >= 0 (-0 included) with y = +-0 -> (sqrt(x), +0), but +Inf keeps the sign of a
//         zero y; a NaN part -> default NaN real part, imaginary +0 when y is zero, else default NaN.
template <class T>
void locComplexSqrt(T x, T y, T& outRe, T& outIm) {
    if (std::isgreaterequal(x, T(0)) && y == T(0)) {
        outRe = std::sqrt(x + T(0));
        // sqrt(+Inf - 0i) = +Inf - 0i keeps conjugate symmetry with the overflowing path of +Inf + yi.
        outIm = x == kInfOf<T> ? y : T(0);
        return;
    }
    if (std::isnan(x) || std::isnan(y)) {
        outRe = bits::defaultNaNOf<T>();
        outIm = y == T(0) ? T(0) : bits::defaultNaNOf<T>();
        return;
    }
    const T h = quietModulus(x, y);
    T d;
    if (std::fabs(h) == kInfOf<T> || std::isless(h, Consts<T>::kMinNormal)) {
        d = internalOnly::RealPartOfComplexSqrtExtreme(x, y);
    } else {
        const T halfX = T(0.5) * std::fabs(x);
        const T halfH = T(0.5) * h;
        d = std::sqrt(T(0) + (halfX + halfH));
    }
    outRe = d;
    if (std::isgreater(x, T(0))) {
        outIm = std::fabs(y) == kInfOf<T> ? d * y : (y / d) * T(0.5);
        return;
    }
    const T signedD = std::isless(y, T(0)) ? -d : d;
    outIm = signedD;
    if (std::isless(x, T(0))) outRe = std::fabs(y) == kInfOf<T> ? signedD * y : (y / signedD) * T(0.5);
}

// log(x + iy) = log|z| + i atan2(y, x); on the real axis the real logarithm of |x| and +-pi for x < 0.
template <class T>
void locComplexLog(T x, T y, T& outRe, T& outIm) {
    logInBase(x, y, outRe, outIm, [](T v) { return logKernel(v); }, Consts<T>::kLn2, Consts<T>::kPi, T(1));
}

// log2(x + iy): log2|z| by the exact-power-of-two scheme, angle / ln 2.
template <class T>
void locComplexLog2(T x, T y, T& outRe, T& outIm) {
    logInBase(x, y, outRe, outIm, [](T v) { return log2Kernel(v); }, T(1), Consts<T>::kPiOverLn2,
              Consts<T>::kLn2);
}

// log10(x + iy): log10|z| by the real base-10 scheme, angle / ln 10.
template <class T>
void locComplexLog10(T x, T y, T& outRe, T& outIm) {
    logInBase(x, y, outRe, outIm, [](T v) { return log10Kernel(v); }, Consts<T>::kLog10Of2,
              Consts<T>::kPiOverLn10, Consts<T>::kLn10);
}

// log(1 + z), the rule shared by e^z - 1 and the complex Log1p. The real part is recomputed as
// 0.5*log1p(|1 + z|^2 - 1) near |1 + z| = 1, unless that sum rounds to -1 (|1 + z| tiny), where the
// recomputation would give -Inf in place of the finite logarithm of the modulus.
template <class T>
void complexLog1pKernel(T x, T y, T& outRe, T& outIm) {
    if (y == T(0) && std::isgreaterequal(x, T(-1))) {
        outRe = log1pKernel(x);
        outIm = T(0);
        return;
    }
    locComplexLog(x + T(1), y, outRe, outIm);
    if (std::islessequal(std::fabs(x), T(1)) && std::islessequal(quietModulus(x, y), Consts<T>::kLog1pFixLimit)) {
        const T squares = y * y + ((x + x) + x * x);
        if (squares != T(-1)) outRe = T(0.5) * log1pKernel(squares);
    }
}

// e^z - 1
// Method: w = e^z - 1 from the complex exponential; near z = 0 (|Re w| < 0.5, |y| <= pi/2) the
//         cancellation in Re w is repaired by w * (z / log(1 + w)), the product taken as every
//         complex product is (real shortcut when both imaginary parts are zero, NaN repair).
// Special cases: y = 0 -> (expm1 x, +0); e^z's own (x = -Inf gives (-1, +0) unless y is NaN).
template <class T>
void locComplexExpm1(T x, T y, T& outRe, T& outIm) {
    if (y == T(0)) {
        outRe = expm1Kernel(x);
        outIm = T(0);
        return;
    }
    T u0, v;
    complexExpKernel(x, y, u0, v);
    const T u = u0 - T(1);
    outRe = u;
    outIm = v;
    if (!(std::isless(std::fabs(u), T(0.5)) && std::islessequal(std::fabs(y), Consts<T>::kHalfPi))) return;
    T lr, li;
    complexLog1pKernel(u, v, lr, li);
    T qr, qi;
    locComplexRdivide(x, y, lr, li, qr, qi);
    complexProduct(u, v, qr, qi, outRe, outIm);
}

template void complexLog1pKernel<double>(double, double, double&, double&);
template void complexLog1pKernel<float>(float, float, float&, float&);

template VXKIT_API double internalOnly::RealPartOfComplexSqrtExtreme<double>(double, double);
template VXKIT_API float internalOnly::RealPartOfComplexSqrtExtreme<float>(float, float);
template VXKIT_API void locComplexSqrt<double>(double, double, double&, double&);
template VXKIT_API void locComplexSqrt<float>(float, float, float&, float&);
template VXKIT_API void locComplexLog<double>(double, double, double&, double&);
template VXKIT_API void locComplexLog<float>(float, float, float&, float&);
template VXKIT_API void locComplexLog2<double>(double, double, double&, double&);
template VXKIT_API void locComplexLog2<float>(float, float, float&, float&);
template VXKIT_API void locComplexLog10<double>(double, double, double&, double&);
template VXKIT_API void locComplexLog10<float>(float, float, float&, float&);
template VXKIT_API void locComplexExpm1<double>(double, double, double&, double&);
template VXKIT_API void locComplexExpm1<float>(float, float, float&, float&);

}  // namespace sk_scalar::detail

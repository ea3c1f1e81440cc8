// Power over real, split-complex and interleaved-complex data, and the complex power kernel.
// Instances (T0, T1, T2): (double, double, double), (float, float, float), (float, float, double),
// (float, double, float). The mixed ones compute in double and round each stored part once to single.
// A negative base with a finite non-integer exponent has no real power: a real-only split call stops
// there and returns the remaining count, and the caller repeats it with an imaginary destination.
#ifndef VXKIT_BINARY_POWER_HPP
#define VXKIT_BINARY_POWER_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/frame.hpp"
#include "vxkit/instances.hpp"

namespace vx {

template <class T0, class T1, class T2>
struct VXKIT_API PowerFtor {
    // pow(a, b) by the real kernel.
    T0 operator()(T1 a, T2 b) const;
    // True when a^b needs a complex result: a < 0 and not -Inf, b finite and not an integer.
    bool outsideRealDomain(T1 a, T2 b) const;
    // (ar + i ai)^(br + i bi) by locComplexPower, stored when im is non-null.
    void operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const;
};

// Real entry: pow(a, b) for every element (NaN for a negative base with a non-integer exponent).
template <class T0, class T1, class T2>
VXKIT_API void Power(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                     unsigned long count)
    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// Split entry. dstIm null (then aIm and bIm must be null too): a real-only request that returns the
// remaining count. dstIm non-null: complex results, a null imaginary source reading as +0.0; returns 0.
template <class T0, class T1, class T2>
VXKIT_API unsigned long Power(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                              unsigned long strideA, unsigned long strideB, unsigned long count)
    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// Interleaved a, b and destination (strides in pairs).
template <class T0, class T1, class T2>
VXKIT_API void ComplexInterleavedPower(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                                       unsigned long strideB, unsigned long count)
    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// Real a and b (strides in reals), interleaved destination (stride in pairs).
template <class T0, class T1, class T2>
VXKIT_API void ComplexInterleavedPowerRC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                                         unsigned long strideB, unsigned long count)
    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_BINARY, void, Power, ComplexInterleavedPower, ComplexInterleavedPowerRC)
VX_CONST_SOURCES(VX_CONST_SPLIT_BINARY, unsigned long, Power)

}  // namespace vx

namespace sk_scalar::detail {

// (ar + i ai)^(br + i bi). Integer powers by repeated squaring, the fractional rest through the
// complex square root (rest 1/2) or the complex logarithm; instantiated for double and float.
template <class T>
VXKIT_API void locComplexPower(T ar, T ai, T br, T bi, T& re, T& im);

}  // namespace sk_scalar::detail

#endif

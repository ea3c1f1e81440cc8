// Atan2 (a is the ordinate, b the abscissa), Atan2D (the same angle in degrees) and Hypot, over real
// data, complex operands (Hypot) and the interleaved forms. Instances (T0, T1, T2) as for Plus; the
// (float, float, float) ones compute in single, the others in double, rounding the final value once.
#ifndef VXKIT_BINARY_ATAN2_HYPOT_HPP
#define VXKIT_BINARY_ATAN2_HYPOT_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/instances.hpp"
#include "vxkit/frame.hpp"

namespace vx {

template <class T0, class T1, class T2>
struct VXKIT_API Atan2Ftor {
    T0 operator()(T1 a, T2 b) const;
};
template <class T0, class T1, class T2>
struct VXKIT_API Atan2DFtor {
    T0 operator()(T1 a, T2 b) const;
};
template <class T0, class T1, class T2>
struct VXKIT_API HypotFtor {
    T0 operator()(T1 a, T2 b) const;
    // Complex operands: hypot(hypot(ar, ai), hypot(br, bi)).
    T0 operator()(T1 ar, T1 ai, T2 br, T2 bi) const;
};

template <class T0, class T1, class T2>
VXKIT_API void Atan2(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                     unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void Atan2D(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                      unsigned long strideB, unsigned long count)
                      noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void Hypot(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                     unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
// Complex operands, real destination; either or both imaginary buffers may be null (read as 0).
template <class T0, class T1, class T2>
VXKIT_API void Hypot(T0* dst, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst, unsigned long strideA,
                     unsigned long strideB, unsigned long count)
                     noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// Real sources, interleaved destination (+0.0 imaginary parts).
template <class T0, class T1, class T2>
VXKIT_API void ComplexInterleavedAtan2RC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                                         unsigned long strideB, unsigned long count)
                                         noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void ComplexInterleavedHypotRC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                                         unsigned long strideB, unsigned long count)
                                         noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
// Interleaved sources (strides in pairs), real destination (stride in reals).
template <class T0, class T1, class T2>
VXKIT_API void ComplexInterleavedHypot(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                                       unsigned long strideB, unsigned long count)
                                       noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_BINARY, void, Atan2, Atan2D, Hypot, ComplexInterleavedAtan2RC,
                 ComplexInterleavedHypotRC, ComplexInterleavedHypot)
VX_CONST_SOURCES(VX_CONST_COMPLEX_OPERANDS, void, Hypot)

}  // namespace vx

#endif

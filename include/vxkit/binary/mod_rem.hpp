// Mod (floored: the sign of the divisor) and Rem (truncated: the sign of the dividend) over real data
// and into interleaved-complex destinations. A quotient that is an integer up to rounding gives +0.0.
#ifndef VXKIT_BINARY_MOD_REM_HPP
#define VXKIT_BINARY_MOD_REM_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/instances.hpp"
#include "vxkit/frame.hpp"

namespace vx {

template <class T0, class T1, class T2>
struct VXKIT_API ModFtor {
    T0 operator()(T1 a, T2 b) const;
};
template <class T0, class T1, class T2>
struct VXKIT_API RemFtor {
    T0 operator()(T1 a, T2 b) const;
};

template <class T0, class T1, class T2>
VXKIT_API void Mod(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                   unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void Rem(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                   unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void ComplexInterleavedModRC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                                       unsigned long strideB, unsigned long count)
                                       noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void ComplexInterleavedRemRC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                                       unsigned long strideB, unsigned long count)
                                       noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_BINARY, void, Mod, Rem, ComplexInterleavedModRC, ComplexInterleavedRemRC)

}  // namespace vx

#endif

// Min and Max over real and split-complex data (no interleaved form). Instances (T0, T1, T2) as for
// Plus. The result is always a copy of one operand (rounded once to single in mixed instances).
#ifndef VXKIT_BINARY_MIN_MAX_HPP
#define VXKIT_BINARY_MIN_MAX_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/instances.hpp"
#include "vxkit/frame.hpp"
#include "vxkit/simd.hpp"

namespace vx {

template <class T0, class T1, class T2>
struct VXKIT_API MinFtor {
    T0 operator()(T1 a, T2 b) const;
    void operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const;
};
template <class T0, class T1, class T2>
struct VXKIT_API MaxFtor {
    T0 operator()(T1 a, T2 b) const;
    void operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const;
};

template <class V>
struct VXKIT_API MinSSE2Ftor {
    V operator()(V a, V b) const;
};
template <class V>
struct VXKIT_API MaxSSE2Ftor {
    V operator()(V a, V b) const;
};

template <class T0, class T1, class T2>
VXKIT_API void Min(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                   unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void Max(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                   unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API unsigned long Min(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                            unsigned long strideA, unsigned long strideB, unsigned long count)
                            noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API unsigned long Max(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                            unsigned long strideA, unsigned long strideB, unsigned long count)
                            noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_BINARY, void, Min, Max)
VX_CONST_SOURCES(VX_CONST_SPLIT_BINARY, unsigned long, Min, Max)

}  // namespace vx

namespace sk_scalar::detail {

// Order of two complex values of equal magnitude: true when b is to be chosen.
template <class T>
VXKIT_API bool locTieBreakForComplexMin(T ar, T ai, T br, T bi, bool magnitudeIsInfinite);
template <class T>
VXKIT_API bool locTieBreakForComplexMax(T ar, T ai, T br, T bi, bool magnitudeIsInfinite);

}  // namespace sk_scalar::detail

#endif

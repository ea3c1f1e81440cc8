// Plus, Minus, Times and Rdivide: their functors, the real entries and the split Plus and Minus
// (the complex Times and Rdivide entries are in complex_arith.hpp, included below).
// Instances (T0, T1, T2): (double, double, double), (float, float, float), (float, float, double),
// (float, double, float). Mixed instances compute in double and round each stored result once.
#ifndef VXKIT_BINARY_ARITH_HPP
#define VXKIT_BINARY_ARITH_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/instances.hpp"
#include "vxkit/frame.hpp"
#include "vxkit/simd.hpp"

namespace vx {

// Scalar functors: a real call and a complex call (result parts, then a, then b).
template <class T0, class T1, class T2>
struct VXKIT_API PlusFtor {
    T0 operator()(T1 a, T2 b) const;
    void operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const;
};
template <class T0, class T1, class T2>
struct VXKIT_API MinusFtor {
    T0 operator()(T1 a, T2 b) const;
    void operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const;
};
template <class T0, class T1, class T2>
struct VXKIT_API TimesFtor {
    T0 operator()(T1 a, T2 b) const;
    void operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const;
};
template <class T0, class T1, class T2>
struct VXKIT_API RdivideFtor {
    T0 operator()(T1 a, T2 b) const;
    void operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const;
};

// Vector functors over f64x2 or f32x4. Plus and Minus also carry the one-sided rule of split data
// whose other imaginary source is absent (used inside blocks only).
template <class V>
struct VXKIT_API PlusSSE2Ftor {
    V operator()(V a, V b) const;
    V imagWithoutB(V aIm) const { return aIm; }  // copied unchanged: a -0.0 stays -0.0
    V imagWithoutA(V bIm) const { return bIm; }
};

template <class V>
struct VXKIT_API MinusSSE2Ftor {
    V operator()(V a, V b) const;
    V imagWithoutB(V aIm) const { return aIm; }
    V imagWithoutA(V bIm) const { return V{} - bIm; }
};

template <class V>
struct VXKIT_API TimesSSE2Ftor {
    V operator()(V a, V b) const;
};

template <class V>
struct VXKIT_API RdivideSSE2Ftor {
    V operator()(V a, V b) const;
};

// Real entries.
template <class T0, class T1, class T2>
VXKIT_API void Plus(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                    unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void Minus(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                     unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void Times(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                     unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void Rdivide(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                       unsigned long strideB, unsigned long count)
                       noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// Split-complex entries: dstIm is always written and at least one of aIm, bIm must be non-null
// (a null one reads as +0.0). They return 0. The split Times and Rdivide are in complex_arith.hpp.
template <class T0, class T1, class T2>
VXKIT_API unsigned long Plus(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                             unsigned long strideA, unsigned long strideB, unsigned long count)
                             noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API unsigned long Minus(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                              unsigned long strideA, unsigned long strideB, unsigned long count)
                              noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_BINARY, void, Plus, Minus, Times, Rdivide)
VX_CONST_SOURCES(VX_CONST_SPLIT_BINARY, unsigned long, Plus, Minus)

}  // namespace vx

// Complex Times and Rdivide: split-complex and interleaved entries and their kernels.
#include "vxkit/binary/complex_arith.hpp"

#endif

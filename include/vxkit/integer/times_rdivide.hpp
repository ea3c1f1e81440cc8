// Saturating integer Times and Rdivide over the eight integer types, alone or with a double operand.
// Results saturate at the type's limits; quotients round halves away from zero; a double result
// converts with halves away from zero, NaN giving 0. 64-bit forms with a double are exact
// (vxkit/integer/exact64.hpp).
#ifndef VXKIT_INTEGER_TIMES_RDIVIDE_HPP
#define VXKIT_INTEGER_TIMES_RDIVIDE_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

namespace vx {

template <class T>
VXKIT_API void IntVectorTimes(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                              unsigned long count);
template <class T>
VXKIT_API void IntVectorTimes(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                              unsigned long strideB, unsigned long count);
template <class T>
VXKIT_API void IntVectorTimes(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                              unsigned long strideB, unsigned long count);

template <class T>
VXKIT_API void IntVectorRdivide(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                                unsigned long count);
template <class T>
VXKIT_API void IntVectorRdivide(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                                unsigned long strideB, unsigned long count);
template <class T>
VXKIT_API void IntVectorRdivide(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                                unsigned long strideB, unsigned long count);


template <class T>
struct VXKIT_API IntTimesFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

template <class T>
struct VXKIT_API SignedIntRdivideFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

template <class T>
struct VXKIT_API UnsignedIntRdivideFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

// Saturating lane-wise product (8- and 16-bit lanes).
struct VXKIT_API IntTimesSSE2Ftor {
    i8x16 operator()(i8x16 a, i8x16 b) const;
    u8x16 operator()(u8x16 a, u8x16 b) const;
    i16x8 operator()(i16x8 a, i16x8 b) const;
    u16x8 operator()(u16x8 a, u16x8 b) const;
};

// Rounded lane-wise quotient through floating-point division (8-, 16-bit lanes and int).
struct VXKIT_API IntRdivideSSE2Ftor {
    i8x16 operator()(i8x16 a, i8x16 b) const;
    u8x16 operator()(u8x16 a, u8x16 b) const;
    i16x8 operator()(i16x8 a, i16x8 b) const;
    u16x8 operator()(u16x8 a, u16x8 b) const;
    i32x4 operator()(i32x4 a, i32x4 b) const;
};

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_INT_BINARY, void, IntVectorTimes, IntVectorRdivide)
VX_CONST_SOURCES(VX_CONST_INT_DOUBLE, void, IntVectorTimes, IntVectorRdivide)

}  // namespace vx

#endif

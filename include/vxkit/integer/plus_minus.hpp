// Saturating integer Plus and Minus over the eight integer types, alone or with a double operand.
// Results saturate at the type's limits; a double result converts with halves away from zero, NaN
// giving 0. 64-bit forms with a double are exact (vxkit/integer/exact64.hpp).
#ifndef VXKIT_INTEGER_PLUS_MINUS_HPP
#define VXKIT_INTEGER_PLUS_MINUS_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

namespace vx {

template <class T>
VXKIT_API void IntVectorPlus(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                             unsigned long count);
template <class T>
VXKIT_API void IntVectorPlus(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count);
template <class T>
VXKIT_API void IntVectorPlus(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count);

template <class T>
VXKIT_API void IntVectorMinus(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                              unsigned long count);
template <class T>
VXKIT_API void IntVectorMinus(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                              unsigned long strideB, unsigned long count);
template <class T>
VXKIT_API void IntVectorMinus(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                              unsigned long strideB, unsigned long count);


template <class T>
struct VXKIT_API IntPlusFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

template <class T>
struct VXKIT_API IntMinusFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

// x - b for unsigned 64-bit integers: exact, then rounded and saturated.
template <>
VXKIT_API unsigned long long IntMinusFtor<unsigned long long>::operator()(double x, unsigned long long b) const;

// Saturating lane-wise add and subtract (8-, 16- and 32-bit lanes).
struct VXKIT_API IntPlusSSE2Ftor {
    i8x16 operator()(i8x16 a, i8x16 b) const;
    u8x16 operator()(u8x16 a, u8x16 b) const;
    i16x8 operator()(i16x8 a, i16x8 b) const;
    u16x8 operator()(u16x8 a, u16x8 b) const;
    i32x4 operator()(i32x4 a, i32x4 b) const;
    u32x4 operator()(u32x4 a, u32x4 b) const;
};

struct VXKIT_API IntMinusSSE2Ftor {
    i8x16 operator()(i8x16 a, i8x16 b) const;
    u8x16 operator()(u8x16 a, u8x16 b) const;
    i16x8 operator()(i16x8 a, i16x8 b) const;
    u16x8 operator()(u16x8 a, u16x8 b) const;
    i32x4 operator()(i32x4 a, i32x4 b) const;
    u32x4 operator()(u32x4 a, u32x4 b) const;
};

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_INT_BINARY, void, IntVectorPlus, IntVectorMinus)
VX_CONST_SOURCES(VX_CONST_INT_DOUBLE, void, IntVectorPlus, IntVectorMinus)

}  // namespace vx

#endif

// Integer Min and Max (same type or with a double operand, compared in double) and the unary Abs,
// Sign and Uminus. The most negative value saturates under Abs and Uminus; unsigned Uminus is 0.
#ifndef VXKIT_INTEGER_MIN_MAX_SIGN_HPP
#define VXKIT_INTEGER_MIN_MAX_SIGN_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

namespace vx {

template <class T>
VXKIT_API void IntVectorMin(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                            unsigned long count);
template <class T>
VXKIT_API void IntVectorMin(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                            unsigned long strideB, unsigned long count);
template <class T>
VXKIT_API void IntVectorMin(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                            unsigned long strideB, unsigned long count);

template <class T>
VXKIT_API void IntVectorMax(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                            unsigned long count);
template <class T>
VXKIT_API void IntVectorMax(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                            unsigned long strideB, unsigned long count);
template <class T>
VXKIT_API void IntVectorMax(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                            unsigned long strideB, unsigned long count);

template <class T>
VXKIT_API void IntVectorAbs(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);

template <class T>
VXKIT_API void IntVectorSign(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);

template <class T>
VXKIT_API void IntVectorUminus(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);

}  // namespace vx

namespace vx {

template <class T>
struct VXKIT_API IntMinFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

template <class T>
struct VXKIT_API IntMaxFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

template <class T>
struct VXKIT_API IntAbsFtor {
    T operator()(T x) const;
};

template <class T>
struct VXKIT_API SignFtor {
    T operator()(T x) const;
};

template <class T>
struct VXKIT_API IntUminusFtor {
    T operator()(T x) const;
};

struct VXKIT_API IntMinSSE2Ftor {
    i8x16 operator()(i8x16 a, i8x16 b) const;
    u8x16 operator()(u8x16 a, u8x16 b) const;
    i16x8 operator()(i16x8 a, i16x8 b) const;
    u16x8 operator()(u16x8 a, u16x8 b) const;
    i32x4 operator()(i32x4 a, i32x4 b) const;
    u32x4 operator()(u32x4 a, u32x4 b) const;
};

struct VXKIT_API IntMaxSSE2Ftor {
    i8x16 operator()(i8x16 a, i8x16 b) const;
    u8x16 operator()(u8x16 a, u8x16 b) const;
    i16x8 operator()(i16x8 a, i16x8 b) const;
    u16x8 operator()(u16x8 a, u16x8 b) const;
    i32x4 operator()(i32x4 a, i32x4 b) const;
    u32x4 operator()(u32x4 a, u32x4 b) const;
};

struct VXKIT_API IntAbsSSE2Ftor {
    i8x16 operator()(i8x16 x) const;
    i16x8 operator()(i16x8 x) const;
    i32x4 operator()(i32x4 x) const;
};

struct VXKIT_API IntUminusSSE2Ftor {
    i8x16 operator()(i8x16 x) const;
    i16x8 operator()(i16x8 x) const;
    i32x4 operator()(i32x4 x) const;
};

struct VXKIT_API IntSignSSE2Ftor {
    i8x16 operator()(i8x16 x) const;
    u8x16 operator()(u8x16 x) const;
    i16x8 operator()(i16x8 x) const;
    u16x8 operator()(u16x8 x) const;
    i32x4 operator()(i32x4 x) const;
    u32x4 operator()(u32x4 x) const;
};

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_INT_BINARY, void, IntVectorMin, IntVectorMax)
VX_CONST_SOURCES(VX_CONST_INT_DOUBLE, void, IntVectorMin, IntVectorMax)
VX_CONST_SOURCES(VX_CONST_UNARY, void, IntVectorAbs, IntVectorSign, IntVectorUminus)

}  // namespace vx

#endif

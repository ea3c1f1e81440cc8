// Integer Rem (remainder of truncating division, sign of the dividend) and Mod (floored modulus, sign
// of the divisor) over the eight integer types, alone or with a double operand. A zero divisor gives
// 0 for Rem and the dividend for Mod; Rem by -1 and Mod by +-1 give 0.
#ifndef VXKIT_INTEGER_REM_MOD_HPP
#define VXKIT_INTEGER_REM_MOD_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

namespace vx {

template <class T>
VXKIT_API void IntVectorRem(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                            unsigned long count);
template <class T>
VXKIT_API void IntVectorRem(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                            unsigned long strideB, unsigned long count);
template <class T>
VXKIT_API void IntVectorRem(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                            unsigned long strideB, unsigned long count);

template <class T>
VXKIT_API void IntVectorMod(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                            unsigned long count);
template <class T>
VXKIT_API void IntVectorMod(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                            unsigned long strideB, unsigned long count);
template <class T>
VXKIT_API void IntVectorMod(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                            unsigned long strideB, unsigned long count);

}  // namespace vx

namespace vx {

template <class T>
struct VXKIT_API SignedIntRemFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

template <class T>
struct VXKIT_API UnsignedIntRemFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

template <class T>
struct VXKIT_API SignedIntModFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

template <class T>
struct VXKIT_API UnsignedIntModFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

// The exact signed 64-bit Mod with a double.
template <>
VXKIT_API long long SignedIntModFtor<long long>::operator()(long long a, double x) const;
template <>
VXKIT_API long long SignedIntModFtor<long long>::operator()(double x, long long b) const;

// Lane-wise remainders through floating-point division (8-, 16-bit lanes and int).
struct VXKIT_API IntRemSSE2Ftor {
    i8x16 operator()(i8x16 a, i8x16 b) const;
    u8x16 operator()(u8x16 a, u8x16 b) const;
    i16x8 operator()(i16x8 a, i16x8 b) const;
    u16x8 operator()(u16x8 a, u16x8 b) const;
    i32x4 operator()(i32x4 a, i32x4 b) const;
};

struct VXKIT_API IntModSSE2Ftor {
    i8x16 operator()(i8x16 a, i8x16 b) const;
    u8x16 operator()(u8x16 a, u8x16 b) const;
    i16x8 operator()(i16x8 a, i16x8 b) const;
    u16x8 operator()(u16x8 a, u16x8 b) const;
    i32x4 operator()(i32x4 a, i32x4 b) const;
};

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_INT_BINARY, void, IntVectorRem, IntVectorMod)
VX_CONST_SOURCES(VX_CONST_INT_DOUBLE, void, IntVectorRem, IntVectorMod)

}  // namespace vx

#endif

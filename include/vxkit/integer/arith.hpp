// Saturating integer Plus, Minus, Times and Rdivide over the eight integer types, alone or with a
// double operand. Results saturate at the type's limits; quotients round halves away from zero; a
// double result converts with halves away from zero, NaN giving 0. 64-bit forms with a double are exact.
#ifndef VXKIT_INTEGER_ARITH_HPP
#define VXKIT_INTEGER_ARITH_HPP

#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

VXKIT_INT_BINARY_ENTRY(IntVectorPlus)
VXKIT_INT_BINARY_ENTRY(IntVectorMinus)
VXKIT_INT_BINARY_ENTRY(IntVectorTimes)
VXKIT_INT_BINARY_ENTRY(IntVectorRdivide)

namespace vx {

template <class T>
struct VXKIT_API IntPlusFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

template <class T>
struct VXKIT_API IntMinusFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

// x - b for unsigned 64-bit integers: exact, then rounded and saturated.
template <>
VXKIT_API unsigned long long IntMinusFtor<unsigned long long>::operator()(double x, unsigned long long b) const;

template <class T>
struct VXKIT_API IntTimesFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

template <class T>
struct VXKIT_API SignedIntRdivideFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

template <class T>
struct VXKIT_API UnsignedIntRdivideFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

// Saturating lane-wise add and subtract (8-, 16- and 32-bit lanes).
struct VXKIT_API IntPlusSSE2Ftor {
    VXKIT_INT_VF2(i8x16) VXKIT_INT_VF2(u8x16) VXKIT_INT_VF2(i16x8) VXKIT_INT_VF2(u16x8)
    VXKIT_INT_VF2(i32x4) VXKIT_INT_VF2(u32x4)
};

struct VXKIT_API IntMinusSSE2Ftor {
    VXKIT_INT_VF2(i8x16) VXKIT_INT_VF2(u8x16) VXKIT_INT_VF2(i16x8) VXKIT_INT_VF2(u16x8)
    VXKIT_INT_VF2(i32x4) VXKIT_INT_VF2(u32x4)
};

// Saturating lane-wise product (8- and 16-bit lanes).
struct VXKIT_API IntTimesSSE2Ftor {
    VXKIT_INT_VF2(i8x16) VXKIT_INT_VF2(u8x16) VXKIT_INT_VF2(i16x8) VXKIT_INT_VF2(u16x8)
};

// Rounded lane-wise quotient through floating-point division (8-, 16-bit lanes and int).
struct VXKIT_API IntRdivideSSE2Ftor {
    VXKIT_INT_VF2(i8x16) VXKIT_INT_VF2(u8x16) VXKIT_INT_VF2(i16x8) VXKIT_INT_VF2(u16x8)
    VXKIT_INT_VF2(i32x4)
};

// Exact 64-bit sums: a + x rounded half away from zero, saturated; NaN gives 0.
VXKIT_API long long IntPlusFtorIMPL(long long a, double x);
VXKIT_API unsigned long long IntPlusFtorIMPL(unsigned long long a, double x);

// Exact product a * x for x >= 0 (anything else gives 0), rounded half up and saturated.
VXKIT_API unsigned long long IntTimesFtorIMPL(unsigned long long a, double x);

// Exact quotients a / x and x / b, rounded half up and saturated; see the entries for the signs.
VXKIT_API unsigned long long IntRdivideFtorIMPL(unsigned long long a, double x);
VXKIT_API unsigned long long IntRdivideFtorIMPL(double x, unsigned long long b);

}  // namespace vx

#endif

// Integer Rem (remainder of truncating division, sign of the dividend) and Mod (floored modulus, sign
// of the divisor) over the eight integer types, alone or with a double operand. A zero divisor gives
// 0 for Rem and the dividend for Mod; Rem by -1 and Mod by +-1 give 0.
#ifndef VXKIT_INTEGER_REM_MOD_HPP
#define VXKIT_INTEGER_REM_MOD_HPP

#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

VXKIT_INT_BINARY_ENTRY(IntVectorRem)
VXKIT_INT_BINARY_ENTRY(IntVectorMod)

namespace vx {

template <class T>
struct VXKIT_API SignedIntRemFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

template <class T>
struct VXKIT_API UnsignedIntRemFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

template <class T>
struct VXKIT_API SignedIntModFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

template <class T>
struct VXKIT_API UnsignedIntModFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

// The exact signed 64-bit Mod with a double.
template <>
VXKIT_API long long SignedIntModFtor<long long>::operator()(long long a, double x) const;
template <>
VXKIT_API long long SignedIntModFtor<long long>::operator()(double x, long long b) const;

// Lane-wise remainders through floating-point division (8-, 16-bit lanes and int).
struct VXKIT_API IntRemSSE2Ftor {
    VXKIT_INT_VF2(i8x16) VXKIT_INT_VF2(u8x16) VXKIT_INT_VF2(i16x8) VXKIT_INT_VF2(u16x8)
    VXKIT_INT_VF2(i32x4)
};

struct VXKIT_API IntModSSE2Ftor {
    VXKIT_INT_VF2(i8x16) VXKIT_INT_VF2(u8x16) VXKIT_INT_VF2(i16x8) VXKIT_INT_VF2(u16x8)
    VXKIT_INT_VF2(i32x4)
};

// For finite x > 0: a rem x, or with complement x - (a rem x) when that remainder is not 0; the exact
// value rounded half up and saturated.
VXKIT_API unsigned long long IntRemModFtorIMPL(unsigned long long a, double x, bool complement);

// For finite x > 0 and b > 0: x rem b, exactly, rounded half up.
VXKIT_API unsigned long long IntRemModFtorIMPL(double x, unsigned long long b);

}  // namespace vx

#endif

/* One-value integer functions for the six narrow integer types, and the bit-complement range error.
 * Same rules as the array operations: Abs and Sign, Max and Min, Rem (0 for a zero divisor) and Mod
 * (the dividend for a zero divisor). Compiles as C and C++. */
#ifndef VXKIT_INTEGER_SCALAR_H
#define VXKIT_INTEGER_SCALAR_H

#include "vxkit/export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VXKIT_INT_SCALAR_DECLS(suffix, T)                  \
    VXKIT_API T vxIntScalarAbs_##suffix(T a);              \
    VXKIT_API T vxIntScalarSign_##suffix(T a);             \
    VXKIT_API T vxIntScalarMax_##suffix(T a, T b);         \
    VXKIT_API T vxIntScalarMin_##suffix(T a, T b);         \
    VXKIT_API T vxIntScalarRem_##suffix(T a, T b);         \
    VXKIT_API T vxIntScalarMod_##suffix(T a, T b);

VXKIT_INT_SCALAR_DECLS(sint8, signed char)
VXKIT_INT_SCALAR_DECLS(uint8, unsigned char)
VXKIT_INT_SCALAR_DECLS(sint16, short)
VXKIT_INT_SCALAR_DECLS(uint16, unsigned short)
VXKIT_INT_SCALAR_DECLS(sint32, int)
VXKIT_INT_SCALAR_DECLS(uint32, unsigned int)
#undef VXKIT_INT_SCALAR_DECLS

/* Throws vx::bitcmpRangeError (a C++ exception); never returns. */
VXKIT_API void vxBitcmpError(void);

#ifdef __cplusplus
}
#endif

#endif

/* One-value integer functions for the six narrow integer types, and the bit-complement range error.
 * Same rules as the array operations: Abs and Sign, Max and Min, Rem (0 for a zero divisor) and Mod
 * (the dividend for a zero divisor). Compiles as C and C++. */
#ifndef VXKIT_INTEGER_SCALAR_H
#define VXKIT_INTEGER_SCALAR_H

#include "vxkit/export.h"

#ifdef __cplusplus
extern "C" {
#endif

VXKIT_API signed char vxIntScalarAbs_sint8(signed char a);
VXKIT_API signed char vxIntScalarSign_sint8(signed char a);
VXKIT_API signed char vxIntScalarMax_sint8(signed char a, signed char b);
VXKIT_API signed char vxIntScalarMin_sint8(signed char a, signed char b);
VXKIT_API signed char vxIntScalarRem_sint8(signed char a, signed char b);
VXKIT_API signed char vxIntScalarMod_sint8(signed char a, signed char b);

VXKIT_API unsigned char vxIntScalarAbs_uint8(unsigned char a);
VXKIT_API unsigned char vxIntScalarSign_uint8(unsigned char a);
VXKIT_API unsigned char vxIntScalarMax_uint8(unsigned char a, unsigned char b);
VXKIT_API unsigned char vxIntScalarMin_uint8(unsigned char a, unsigned char b);
VXKIT_API unsigned char vxIntScalarRem_uint8(unsigned char a, unsigned char b);
VXKIT_API unsigned char vxIntScalarMod_uint8(unsigned char a, unsigned char b);

VXKIT_API short vxIntScalarAbs_sint16(short a);
VXKIT_API short vxIntScalarSign_sint16(short a);
VXKIT_API short vxIntScalarMax_sint16(short a, short b);
VXKIT_API short vxIntScalarMin_sint16(short a, short b);
VXKIT_API short vxIntScalarRem_sint16(short a, short b);
VXKIT_API short vxIntScalarMod_sint16(short a, short b);

VXKIT_API unsigned short vxIntScalarAbs_uint16(unsigned short a);
VXKIT_API unsigned short vxIntScalarSign_uint16(unsigned short a);
VXKIT_API unsigned short vxIntScalarMax_uint16(unsigned short a, unsigned short b);
VXKIT_API unsigned short vxIntScalarMin_uint16(unsigned short a, unsigned short b);
VXKIT_API unsigned short vxIntScalarRem_uint16(unsigned short a, unsigned short b);
VXKIT_API unsigned short vxIntScalarMod_uint16(unsigned short a, unsigned short b);

VXKIT_API int vxIntScalarAbs_sint32(int a);
VXKIT_API int vxIntScalarSign_sint32(int a);
VXKIT_API int vxIntScalarMax_sint32(int a, int b);
VXKIT_API int vxIntScalarMin_sint32(int a, int b);
VXKIT_API int vxIntScalarRem_sint32(int a, int b);
VXKIT_API int vxIntScalarMod_sint32(int a, int b);

VXKIT_API unsigned int vxIntScalarAbs_uint32(unsigned int a);
VXKIT_API unsigned int vxIntScalarSign_uint32(unsigned int a);
VXKIT_API unsigned int vxIntScalarMax_uint32(unsigned int a, unsigned int b);
VXKIT_API unsigned int vxIntScalarMin_uint32(unsigned int a, unsigned int b);
VXKIT_API unsigned int vxIntScalarRem_uint32(unsigned int a, unsigned int b);
VXKIT_API unsigned int vxIntScalarMod_uint32(unsigned int a, unsigned int b);

/* Never returns: throws vx::bitcmpRangeError, a C++ exception. For C++ callers only; a C caller
 * cannot catch it. */
VXKIT_API __attribute__((noreturn)) void vxBitcmpError(void);

#ifdef __cplusplus
}
#endif

#endif

// One-value integer functions with the rules of the array operations (their element functors), and
// the bit-complement range error.
#include "integer/min_max_sign.hpp"
#include "integer/rem_mod.hpp"
#include "vxkit/integer/bitwise.hpp"
#include "vxkit/integer_scalar.h"

// Each expansion defines six functions for one integer type, which pass their arguments straight
// to the functors or to remSame and modSame and hold no arithmetic of their own. The suffix is
// pasted into each name because functions with C linkage cannot be overloaded by type.
#define VXKIT_INT_SCALAR_DEFS(suffix, T)                                                       \
    T vxIntScalarAbs_##suffix(T a) { return vx::IntAbsFtor<T>()(a); }                          \
    T vxIntScalarSign_##suffix(T a) { return vx::SignFtor<T>()(a); }                           \
    T vxIntScalarMax_##suffix(T a, T b) { return vx::IntMaxFtor<T>()(a, b); }                  \
    T vxIntScalarMin_##suffix(T a, T b) { return vx::IntMinFtor<T>()(a, b); }                  \
    T vxIntScalarRem_##suffix(T a, T b) { return vx::integer::remSame<T>(a, b); }              \
    T vxIntScalarMod_##suffix(T a, T b) { return vx::integer::modSame<T>(a, b); }

extern "C" {
// Spelled signed char because the signedness of plain char depends on the platform.
VXKIT_INT_SCALAR_DEFS(sint8, signed char)
VXKIT_INT_SCALAR_DEFS(uint8, unsigned char)
VXKIT_INT_SCALAR_DEFS(sint16, short)
VXKIT_INT_SCALAR_DEFS(uint16, unsigned short)
VXKIT_INT_SCALAR_DEFS(sint32, int)
VXKIT_INT_SCALAR_DEFS(uint32, unsigned int)
}

// Never returns normally: the C++ exception leaves through a function with C linkage, so callers
// must let it unwind.
extern "C" void vxBitcmpError(void) { throw vx::bitcmpRangeError(); }

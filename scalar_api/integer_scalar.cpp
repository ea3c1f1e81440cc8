// One-value integer functions with the rules of the array operations (their element functors), and
// the bit-complement range error.
#include "integer/min_max_sign.hpp"
#include "integer/rem_mod.hpp"
#include "vxkit/integer/bitwise.hpp"
#include "vxkit/integer_scalar.h"

// A one-value function Name_suffix(params) returning body, in the integer entries' environment.
#define VXKIT_INT_SCALAR(Name, suffix, T, params, body) \
    T Name##_##suffix params {                           \
        VXKIT_INTEGER_FP_ENVIRONMENT;                    \
        return body;                                     \
    }

#define VXKIT_INT_SCALAR_DEFS(suffix, T)                                                       \
    VXKIT_INT_SCALAR(vxIntScalarAbs, suffix, T, (T a), vx::IntAbsFtor<T>()(a))                 \
    VXKIT_INT_SCALAR(vxIntScalarSign, suffix, T, (T a), vx::SignFtor<T>()(a))                  \
    VXKIT_INT_SCALAR(vxIntScalarMax, suffix, T, (T a, T b), vx::IntMaxFtor<T>()(a, b))         \
    VXKIT_INT_SCALAR(vxIntScalarMin, suffix, T, (T a, T b), vx::IntMinFtor<T>()(a, b))         \
    VXKIT_INT_SCALAR(vxIntScalarRem, suffix, T, (T a, T b), vx::integer::remSame<T>(a, b))     \
    VXKIT_INT_SCALAR(vxIntScalarMod, suffix, T, (T a, T b), vx::integer::modSame<T>(a, b))

extern "C" {
VXKIT_INT_SCALAR_DEFS(sint8, signed char)
VXKIT_INT_SCALAR_DEFS(uint8, unsigned char)
VXKIT_INT_SCALAR_DEFS(sint16, short)
VXKIT_INT_SCALAR_DEFS(uint16, unsigned short)
VXKIT_INT_SCALAR_DEFS(sint32, int)
VXKIT_INT_SCALAR_DEFS(uint32, unsigned int)
}

extern "C" void vxBitcmpError(void) { throw vx::bitcmpRangeError(); }

// Integer Min and Max (same type or with a double operand, compared in double) and the unary Abs,
// Sign and Uminus. The most negative value saturates under Abs and Uminus; unsigned Uminus is 0.
#ifndef VXKIT_INTEGER_MIN_MAX_SIGN_HPP
#define VXKIT_INTEGER_MIN_MAX_SIGN_HPP

#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

VXKIT_INT_BINARY_ENTRY(IntVectorMin)
VXKIT_INT_BINARY_ENTRY(IntVectorMax)
VXKIT_INT_UNARY_ENTRY(IntVectorAbs)
VXKIT_INT_UNARY_ENTRY(IntVectorSign)
VXKIT_INT_UNARY_ENTRY(IntVectorUminus)

namespace vx {

template <class T>
struct VXKIT_API IntMinFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
};

template <class T>
struct VXKIT_API IntMaxFtor {
    VXKIT_INT_BINARY_FTOR_MEMBERS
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
    VXKIT_INT_VF2(i8x16) VXKIT_INT_VF2(u8x16) VXKIT_INT_VF2(i16x8) VXKIT_INT_VF2(u16x8)
    VXKIT_INT_VF2(i32x4) VXKIT_INT_VF2(u32x4)
};

struct VXKIT_API IntMaxSSE2Ftor {
    VXKIT_INT_VF2(i8x16) VXKIT_INT_VF2(u8x16) VXKIT_INT_VF2(i16x8) VXKIT_INT_VF2(u16x8)
    VXKIT_INT_VF2(i32x4) VXKIT_INT_VF2(u32x4)
};

struct VXKIT_API IntAbsSSE2Ftor {
    VXKIT_INT_VF1(i8x16) VXKIT_INT_VF1(i16x8) VXKIT_INT_VF1(i32x4)
};

struct VXKIT_API IntUminusSSE2Ftor {
    VXKIT_INT_VF1(i8x16) VXKIT_INT_VF1(i16x8) VXKIT_INT_VF1(i32x4)
};

struct VXKIT_API IntSignSSE2Ftor {
    VXKIT_INT_VF1(i8x16) VXKIT_INT_VF1(u8x16) VXKIT_INT_VF1(i16x8) VXKIT_INT_VF1(u16x8)
    VXKIT_INT_VF1(i32x4) VXKIT_INT_VF1(u32x4)
};

}  // namespace vx

#endif

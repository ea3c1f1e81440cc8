// Integer Min, Max, Abs, Sign and Uminus. An integral broadcast double that is not -0.0 runs the
// same-type Min or Max; for 64-bit integers beyond 2^53 that compares exactly, while the element rule
// compares through the nearest double.
#include "integer/instances.hpp"
#include "integer/min_max_sign.hpp"

namespace vx {

using namespace integer;

template <class T>
void IntVectorMin(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                  unsigned long count) {
    sameType<kNarrow<T>>(dst, a, b, strideDst, strideA, strideB, count, IntMinSSE2Ftor(), IntMinFtor<T>());
}

template <class T>
void IntVectorMax(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                  unsigned long count) {
    sameType<kNarrow<T>>(dst, a, b, strideDst, strideA, strideB, count, IntMaxSSE2Ftor(), IntMaxFtor<T>());
}

VXKIT_INT_COMMON_DOUBLE_ENTRIES(IntVectorMin, IntMinFtor<T>)
VXKIT_INT_COMMON_DOUBLE_ENTRIES(IntVectorMax, IntMaxFtor<T>)

template <class T>
void IntVectorAbs(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    sameTypeUnary<(kSigned<T> && kNarrow<T>)>(dst, src, strideDst, strideSrc, count, IntAbsSSE2Ftor(),
                                              IntAbsFtor<T>());
}

template <class T>
void IntVectorUminus(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    if constexpr (kSigned<T>) {
        sameTypeUnary<kNarrow<T>>(dst, src, strideDst, strideSrc, count, IntUminusSSE2Ftor(), IntUminusFtor<T>());
    } else {
        fill(dst, strideDst, count, T(0));  // the source is not read
    }
}

template <class T>
void IntVectorSign(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    sameTypeUnary<kNarrow<T>>(dst, src, strideDst, strideSrc, count, IntSignSSE2Ftor(), SignFtor<T>());
}

#define VXKIT_MIN_MAX_SIGN_INSTANCES(T)         \
    VXKIT_INT_BINARY_INSTANCES(IntVectorMin, T) \
    VXKIT_INT_BINARY_INSTANCES(IntVectorMax, T) \
    VXKIT_INT_UNARY_INSTANCE(IntVectorAbs, T)   \
    VXKIT_INT_UNARY_INSTANCE(IntVectorSign, T)  \
    VXKIT_INT_UNARY_INSTANCE(IntVectorUminus, T)
VXKIT_INT_ALL_TYPES(VXKIT_MIN_MAX_SIGN_INSTANCES)

#define VXKIT_MIN_MAX_SIGN_DRIVERS(T)                                  \
    VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntMinSSE2Ftor, IntMinFtor<T>) \
    VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntMaxSSE2Ftor, IntMaxFtor<T>) \
    VXKIT_INT_UNARY_DRIVER_INSTANCE(T, IntSignSSE2Ftor, SignFtor<T>)
VXKIT_INT_NARROW_TYPES(VXKIT_MIN_MAX_SIGN_DRIVERS)

#define VXKIT_ABS_UMINUS_DRIVERS(T)                                     \
    VXKIT_INT_UNARY_DRIVER_INSTANCE(T, IntAbsSSE2Ftor, IntAbsFtor<T>) \
    VXKIT_INT_UNARY_DRIVER_INSTANCE(T, IntUminusSSE2Ftor, IntUminusFtor<T>)
VXKIT_ABS_UMINUS_DRIVERS(signed char)
VXKIT_ABS_UMINUS_DRIVERS(short)
VXKIT_ABS_UMINUS_DRIVERS(int)

}  // namespace vx

// Integer Min, Max, Abs, Sign and Uminus. An integral broadcast double that is not -0.0 runs the
// same-type Min or Max; for 64-bit integers beyond 2^53 that compares exactly, while the element rule
// compares through the nearest double.
#include "integer/instances.hpp"
#include "integer/min_max_sign.hpp"

namespace vx {

using namespace integer;

VXKIT_INT_COMMON_OPERATION(IntVectorMin, kNarrow<T>, IntMinSSE2Ftor, IntMinFtor, VXKIT_INT_EACH_NARROW)
VXKIT_INT_COMMON_OPERATION(IntVectorMax, kNarrow<T>, IntMaxSSE2Ftor, IntMaxFtor, VXKIT_INT_EACH_NARROW)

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

#define VXKIT_SIGN_ABS_UMINUS_INSTANCES(T)    \
    VXKIT_INT_UNARY_INSTANCE(IntVectorAbs, T)  \
    VXKIT_INT_UNARY_INSTANCE(IntVectorSign, T) \
    VXKIT_INT_UNARY_INSTANCE(IntVectorUminus, T)
VXKIT_INT_ALL_TYPES(VXKIT_SIGN_ABS_UMINUS_INSTANCES)

VXKIT_INT_UNARY_DRIVERS(VXKIT_INT_EACH_NARROW, IntSignSSE2Ftor, SignFtor)
VXKIT_INT_UNARY_DRIVERS(VXKIT_INT_EACH_SIGNED_NARROW, IntAbsSSE2Ftor, IntAbsFtor)
VXKIT_INT_UNARY_DRIVERS(VXKIT_INT_EACH_SIGNED_NARROW, IntUminusSSE2Ftor, IntUminusFtor)

}  // namespace vx

// Integer element-wise drivers. A same-type integer operation hands its arguments, a 128-bit functor
// and a scalar functor to one of these. Contiguous buffers are peeled one element at a time until they
// reach a 16-byte boundary together, then run in blocks of L = 16 / sizeof(T) lanes; strided and
// broadcast sources are gathered into vectors. Short arrays (count < L) and tails use the scalar functor.
//
// Functor contract (T the element type, V its vector type below):
//   scalar    T SF(T a, T b)  /  T SF(T x)
//   vector    V VF(V a, V b)  /  V VF(V x), lane by lane the same as SF (V = IntVectorOf<T>::type,
//             vxkit/simd.hpp)
#ifndef VXKIT_INTEGER_DRIVERS_HPP
#define VXKIT_INTEGER_DRIVERS_HPP

#include "vxkit/export.h"
#include "vxkit/simd.hpp"

namespace vx {

template <class T0, class T1, class VF, class SF>
VXKIT_API void binaryVectorSSE2Op(T0* dst, T1* a, T1* b, unsigned long strideDst, unsigned long strideA,
                                  unsigned long strideB, unsigned long count, VF vf, SF sf);

template <class T0, class T1, class VF, class SF>
VXKIT_API void unaryVectorSSE2Op(T0* dst, T1* src, unsigned long strideDst, unsigned long strideSrc,
                                 unsigned long count, VF vf, SF sf);

}  // namespace vx

#endif

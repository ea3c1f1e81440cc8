// Entry bodies of the operations with a same-type SIMD path: same-type data run on
// binaryVectorSSE2OpFloat, mixed single/double data on a scalar loop. Which scalar loop carries the
// mixed real instances differs by operation (the frame's own loop, or the exported binaryVectorOp).
#ifndef VXKIT_BINARY_SIMD_ENTRY_HPP
#define VXKIT_BINARY_SIMD_ENTRY_HPP

#include <type_traits>

#include "frame/binary_drivers.hpp"
#include "frame/loops.hpp"
#include "frame/vectors.hpp"

namespace vx::detail {

enum class MixedRealLoop { Frame, Driver };

template <class T0, class T1, class T2>
constexpr bool sameType = std::is_same_v<T0, T1> && std::is_same_v<T1, T2>;

template <class T>
using VectorType = typename frame::VectorOf<T>::type;

template <template <class> class VF, template <class, class, class> class SF, MixedRealLoop Mixed, class T0,
          class T1, class T2>
inline void simdRealEntry(T0* dst, T1* a, T2* b, unsigned long sD, unsigned long sA, unsigned long sB,
                          unsigned long count) {
    if constexpr (sameType<T0, T1, T2>) {
        binaryVectorSSE2OpFloat(dst, a, b, sD, sA, sB, count, VF<VectorType<T0>>(), SF<T0, T1, T2>());
    } else if constexpr (Mixed == MixedRealLoop::Driver) {
        binaryVectorOp(dst, a, b, sD, sA, sB, count, SF<T0, T1, T2>());
    } else {
        frame::binaryLoop(dst, a, b, sD, sA, sB, count, SF<T0, T1, T2>());
    }
}

}  // namespace vx::detail

#endif

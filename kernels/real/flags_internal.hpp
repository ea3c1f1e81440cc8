// The exception flags of the real kernels' special cases (frame/fp_environment.hpp raises them):
// tinyResult is x returned as the value of a function that is x*(1 + O(x)) near zero, which
// underflows where x is subnormal.
#ifndef VXKIT_KERNELS_REAL_FLAGS_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_FLAGS_INTERNAL_HPP

#include "frame/fp_environment.hpp"
#include "kernels/real/bits.hpp"

namespace sk_scalar::detail {

template <class T>
inline T tinyResult(T x) {
    typedef bits::IeeeFormat<T> F;
    const typename F::U a = F::toU(x) & ~F::kSign;
    if (a != 0 && a < (typename F::U(1) << F::kFracBits)) vx::fp::raiseUnderflow();
    return x;
}

}  // namespace sk_scalar::detail

#endif

// Lane form of the real power kernels (pow_lanes.cpp): apply(a, b, out) gives out[i] = pow(a[i], b[i])
// for i < kBlock, bit for bit, from contiguous buffers (out may be a or b, no alignment needed).
// Lanes outside the common case (a not positive, normal and finite or a = 1; b = 0, +-1, 2, 1/2, NaN
// or |b| over 2^31 (2^27 in single); results that overflow, underflow or are subnormal) are
// recomputed by the kernel itself.
#ifndef VXKIT_KERNELS_REAL_POW_LANES_HPP
#define VXKIT_KERNELS_REAL_POW_LANES_HPP

#include "kernels/real/lane_registers.hpp"

namespace sk_scalar::detail {

template <class T>
struct powLanes {
    typedef T Value;
    static constexpr int kRegs = 4;
    static constexpr unsigned long kBlock = kRegs * kLaneBlockWidth<T>;
    static void apply(const T* a, const T* b, T* out);
};

}  // namespace sk_scalar::detail

#endif

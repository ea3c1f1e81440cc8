// Lane form of the arctangent (atanLanes<T>): apply(in, out) sets out[i] = atanKernel(in[i]) for
// i < kBlock, contiguous buffers that may be the same, each lane with exactly the scalar kernel's bits.
// NaN, |x| >= 2^66 and |x| < 2^-29 are recomputed by the scalar kernel.
#ifndef VXKIT_KERNELS_REAL_INVERSE_TRIG_LANES_HPP
#define VXKIT_KERNELS_REAL_INVERSE_TRIG_LANES_HPP

#include "kernels/real/lane_registers.hpp"

namespace sk_scalar::detail {

// Registers in flight per block.
inline constexpr int kAtanLaneRegisters = 8;

template <class T>
struct atanLanes {
    typedef T Value;
    static constexpr unsigned long kBlock = kAtanLaneRegisters * kLaneBlockWidth<T>;
    static void apply(const T* in, T* out);
};

}  // namespace sk_scalar::detail

#endif

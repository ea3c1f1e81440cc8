// Lane forms of the real sinh, cosh and tanh (sinhLanes<T>, coshLanes<T>, tanhLanes<T>): apply(in,
// out) sets out[i] = kernel(in[i]) for i < kBlock, contiguous buffers that may be the same, each lane
// with exactly the bits of sinhKernel, coshKernel and tanhKernel. NaN, infinities, the overflow
// range beyond exp's threshold and the lanes where the exp or expm1 steps screen their argument are
// recomputed by the scalar kernel.
#ifndef VXKIT_KERNELS_REAL_HYPERBOLIC_LANES_HPP
#define VXKIT_KERNELS_REAL_HYPERBOLIC_LANES_HPP

#include "kernels/real/lane_registers.hpp"

namespace sk_scalar::detail {

// Registers in flight per block.
inline constexpr int kHyperbolicLaneRegisters = 4;

#define VXKIT_HYPERBOLIC_LANES(name)                                                    \
    template <class T>                                                                  \
    struct name {                                                                       \
        typedef T Value;                                                                \
        static constexpr int kRegs = kHyperbolicLaneRegisters;                          \
        static constexpr unsigned long kBlock = kHyperbolicLaneRegisters * kLaneBlockWidth<T>; \
        static void apply(const T* in, T* out);                                         \
    };
VXKIT_HYPERBOLIC_LANES(sinhLanes)
VXKIT_HYPERBOLIC_LANES(coshLanes)
VXKIT_HYPERBOLIC_LANES(tanhLanes)
#undef VXKIT_HYPERBOLIC_LANES

}  // namespace sk_scalar::detail

#endif

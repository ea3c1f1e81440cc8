// Lane forms of the exponential and logarithm kernels (steps in exp_log_lane_steps.hpp): apply(in,
// out) gives out[i] = kernel(in[i]) for i < kBlock, bit for bit, in and out contiguous (they may be
// the same buffer, no alignment needed), in the registers of the target chosen for the process
// (lane_table.hpp). Lanes that take a rare branch of the kernel are recomputed by the kernel itself.
#ifndef VXKIT_KERNELS_REAL_EXP_LOG_LANES_HPP
#define VXKIT_KERNELS_REAL_EXP_LOG_LANES_HPP

#include "kernels/real/lane_registers.hpp"

namespace sk_scalar::detail {

#define VXKIT_UNARY_LANES(name, regsDouble, regsFloat)                                  \
    template <class T>                                                                  \
    struct name {                                                                       \
        typedef T Value;                                                                \
        static constexpr int kRegs = sizeof(T) == 8 ? (regsDouble) : (regsFloat);      \
        static constexpr unsigned long kBlock = kRegs * kLaneBlockWidth<T>;            \
        static void apply(const T* in, T* out);                                         \
    };
VXKIT_UNARY_LANES(expLanes, 8, 8)
VXKIT_UNARY_LANES(expm1Lanes, 4, 4)
VXKIT_UNARY_LANES(logLanes, 4, 8)
VXKIT_UNARY_LANES(log1pLanes, 4, 4)
VXKIT_UNARY_LANES(log10Lanes, 4, 4)
#undef VXKIT_UNARY_LANES

}  // namespace sk_scalar::detail

#endif

// Lane forms of the whole-argument sine, cosine and tangent (sinLanes<T>, cosLanes<T>, tanLanes<T>):
// apply(in, out) sets out[i] = f(in[i]) for i < kBlock, contiguous buffers that may be the same, each
// lane with exactly the bits of the scalar function (wholeArgumentSin, wholeArgumentCos,
// wholeArgumentTan). Arguments up to the medium-argument bound are reduced lane by lane; lanes that
// need the large-argument kernel, Inf and NaN, tiny reduced arguments, the arguments sharing the upper
// word of pi/2 and the rare third piece of pi/2 are recomputed by the scalar function.
#ifndef VXKIT_KERNELS_REAL_TRIG_LANES_HPP
#define VXKIT_KERNELS_REAL_TRIG_LANES_HPP

#include "kernels/real/lane_registers.hpp"

namespace sk_scalar::detail {

// Registers in flight per block.
inline constexpr int kTrigLaneRegisters = 4;

template <class T>
struct sinLanes {
    typedef T Value;
    static constexpr unsigned long kBlock = kTrigLaneRegisters * kLaneBlockWidth<T>;
    static void apply(const T* in, T* out);
};

template <class T>
struct cosLanes {
    typedef T Value;
    static constexpr unsigned long kBlock = kTrigLaneRegisters * kLaneBlockWidth<T>;
    static void apply(const T* in, T* out);
};

template <class T>
struct tanLanes {
    typedef T Value;
    static constexpr unsigned long kBlock = kTrigLaneRegisters * kLaneBlockWidth<T>;
    static void apply(const T* in, T* out);
};

}  // namespace sk_scalar::detail

#endif

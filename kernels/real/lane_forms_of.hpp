// The table of lane forms over the registers L of one target: every target's unit (the baseline
// lane_table.cpp and targets/<target>/lanes.cpp) builds its table with this, from the same steps.
#ifndef VXKIT_KERNELS_REAL_LANE_FORMS_OF_HPP
#define VXKIT_KERNELS_REAL_LANE_FORMS_OF_HPP

#include "kernels/real/asin_acos_lane_steps.hpp"
#include "kernels/real/atan2_hypot_lane_steps.hpp"
#include "kernels/real/exp_log_lane_steps.hpp"
#include "kernels/real/hyperbolic_lane_steps.hpp"
#include "kernels/real/inverse_trig_lane_steps.hpp"
#include "kernels/real/lane_table.hpp"
#include "kernels/real/pow_lane_steps.hpp"
#include "kernels/real/sqrt_rounding_lane_steps.hpp"
#include "kernels/real/trig_lane_steps.hpp"

namespace sk_scalar::detail {

namespace {

// Builds one target's table of block kernels by taking the address of each block form instantiated
// for that target's registers. laneTableOf turns a target tag into its double and float register
// types and calls laneBlocksOf once for each. The unnamed namespace gives every including unit its
// own instantiations, so code built with wider instruction flags is not merged with another
// unit's.
template <class L>
LaneBlocks<typename L::T> laneBlocksOf() {
    typedef typename L::T T;
    // No initializer here, so a pointer added to LaneBlocks needs its own assignment below.
    LaneBlocks<T> b;
    b.exp = &expBlock<L, T>;
    b.expm1 = &expm1Block<L, T>;
    b.log = &logBlock<L, T>;
    b.log1p = &log1pBlock<L, T>;
    b.log10 = &log10Block<L, T>;
    b.sin = &sinBlock<L, T>;
    b.cos = &cosBlock<L, T>;
    b.tan = &tanBlock<L, T>;
    b.atan = &atanBlock<L, T>;
    b.sinh = &sinhBlock<L, T>;
    b.cosh = &coshBlock<L, T>;
    b.tanh = &tanhBlock<L, T>;
    b.pow = &powBlock<L, T>;
    b.atan2 = &atan2Block<L, T>;
    b.atan2d = &atan2dBlock<L, T>;
    b.hypot = &hypotBlock<L, T>;
    b.sqrt = &sqrtBlock<L, T>;
    b.ceil = &ceilBlock<L, T>;
    b.floor = &floorBlock<L, T>;
    b.fix = &fixBlock<L, T>;
    b.round = &roundBlock<L, T>;
    b.asin = &asinBlock<L, T>;
    b.acos = &acosBlock<L, T>;
    return b;
}

// Lanes is only declared in its primary template, so Target must have both specializations visible
// here.
template <class Target>
LaneTable laneTableOf() {
    LaneTable t;
    t.d = laneBlocksOf<Lanes<double, Target>>();
    t.f = laneBlocksOf<Lanes<float, Target>>();
    return t;
}

}  // namespace

}  // namespace sk_scalar::detail

#endif

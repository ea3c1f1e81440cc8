// Element counts for the array-entry tests that reach past every SIMD block: the 16-byte vectors
// (2 doubles, 4 singles, 16 to 2 integers), the 16-element classification blocks and the lane forms'
// blocks of several registers. The widest is kWidestBlock; every other block size divides it.
#ifndef VXKIT_TESTS_SUPPORT_COUNTS_HPP
#define VXKIT_TESTS_SUPPORT_COUNTS_HPP

#include <vector>

#include "kernels/real/exp_log_lanes.hpp"
#include "kernels/real/hyperbolic_lanes.hpp"
#include "kernels/real/inverse_trig_lanes.hpp"
#include "kernels/real/lane_table.hpp"
#include "kernels/real/pow_lanes.hpp"
#include "kernels/real/trig_lanes.hpp"

namespace vxtest {

constexpr unsigned long kWidestBlock = 64;

template <class Ln>
constexpr bool fitsWidestBlock() {
    return Ln::kBlock <= kWidestBlock && kWidestBlock % Ln::kBlock == 0;
}
template <template <class...> class... Ln>
constexpr bool allFitWidestBlock() {
    return ((fitsWidestBlock<Ln<double>>() && fitsWidestBlock<Ln<float>>()) && ...);
}

static_assert(allFitWidestBlock<sk_scalar::detail::expLanes, sk_scalar::detail::expm1Lanes,
                                sk_scalar::detail::logLanes, sk_scalar::detail::log1pLanes,
                                sk_scalar::detail::log10Lanes, sk_scalar::detail::atanLanes,
                                sk_scalar::detail::sinhLanes, sk_scalar::detail::coshLanes,
                                sk_scalar::detail::tanhLanes,
                                sk_scalar::detail::powLanes, sk_scalar::detail::sinLanes,
                                sk_scalar::detail::cosLanes, sk_scalar::detail::tanLanes,
                                sk_scalar::detail::sqrtLanes, sk_scalar::detail::ceilLanes,
                                sk_scalar::detail::floorLanes, sk_scalar::detail::fixLanes,
                                sk_scalar::detail::roundLanes, sk_scalar::detail::asinLanes,
                                sk_scalar::detail::acosLanes>(),
              "a lane block outgrew kWidestBlock: raise it so the counts still pass two blocks");

// Two widest blocks and the longest tail, the largest of countsPastBlocks(): as one count, every
// narrower block runs several times and leaves a tail too, after any peel of the integer drivers.
constexpr unsigned long kCountPastBlocks = 3 * kWidestBlock - 1;

// Every count from 0 to one past a widest block, then two widest blocks with every tail length.
inline const std::vector<unsigned long>& countsPastBlocks() {
    static const std::vector<unsigned long> counts = [] {
        std::vector<unsigned long> c;
        for (unsigned long n = 0; n <= kWidestBlock + 1; ++n) c.push_back(n);
        for (unsigned long n = 2 * kWidestBlock; n < 3 * kWidestBlock; ++n) c.push_back(n);
        return c;
    }();
    return counts;
}

}  // namespace vxtest

#endif

// The exception flags of the lane forms. A lane form computes every formula in every lane and keeps
// the lane's own, and gives its rare lanes to the scalar kernel, which raises the element's flags; so
// the lane arithmetic must raise nothing that the element does not. tameRare gives the rare lanes
// (and the lanes of a formula not taken) an argument whose arithmetic raises nothing, where the lane's
// own would: a NaN or an infinity converted to a word, Inf - Inf, the square root of a negative lane,
// x*x of a tiny one, 2|x| or 1/t past the range.
#ifndef VXKIT_KERNELS_REAL_LANE_FLAGS_HPP
#define VXKIT_KERNELS_REAL_LANE_FLAGS_HPP

#include "kernels/real/lane_registers.hpp"

namespace sk_scalar::detail {

// x with the lanes of m replaced by v.
template <class P>
inline P tameRare(const P& m, const P& x, typename P::T v) {
    return select(m, P::splat(v), x);
}

}  // namespace sk_scalar::detail

#endif

// The exception flags of the lane forms. A lane form computes every formula in every lane and keeps
// the lane's own, and gives its rare lanes to the scalar kernel, which raises the element's flags; so
// the lane arithmetic must raise nothing that the element does not. tameRare gives the rare lanes an
// argument whose arithmetic raises nothing (a NaN or an infinity converted to a word, Inf - Inf, the
// square root of a negative lane or x*x of a tiny one would). Where the lanes' own screening leaves
// ranges whose arithmetic can still raise (pow's y*log2|x| past the exponent range), LaneStatus reads
// the status before a pack, and raisedAndCleared tells after it whether the lanes raised invalid,
// divide-by-zero, overflow or underflow, and clears those again: the pack then goes to the scalar
// kernel whole. The lane forms give the scalar kernel's bits in every lane, so the results are the
// same either way.
#ifndef VXKIT_KERNELS_REAL_LANE_FLAGS_HPP
#define VXKIT_KERNELS_REAL_LANE_FLAGS_HPP

#include <xmmintrin.h>

#include "frame/fp_environment.hpp"
#include "kernels/real/lane_registers.hpp"

namespace sk_scalar::detail {

// x with the lanes of rare replaced by v.
template <class P>
inline P tameRare(const P& rare, const P& x, typename P::T v) {
    return select(rare, P::splat(v), x);
}

class LaneStatus {
public:
    LaneStatus() : before_(_mm_getcsr()) {}
    bool raisedAndCleared() const {
        constexpr unsigned kChecked = vx::fp::kInvalid | vx::fp::kDivideByZero | vx::fp::kOverflow | vx::fp::kUnderflow;
        const unsigned now = _mm_getcsr();
        const unsigned raised = now & ~before_ & kChecked;
        if (raised == 0) return false;
        _mm_setcsr(now & ~raised);
        return true;
    }

private:
    unsigned before_;
};

}  // namespace sk_scalar::detail

#endif

// The exception flags of a pack of lanes. A lane form computes every formula in every lane and keeps
// the lane's own, so a lane's discarded arithmetic (a NaN or an infinity converted to a word, Inf -
// Inf, an overflow the kernel screens, the square root of a negative lane) can raise a flag that its
// element does not. LaneStatus reads the status before the pack; lanesToRedo then gives the pack's
// rare lanes, or, where the lane arithmetic raised a flag other than inexact, puts the status back
// as it was (inexact and denormal kept) and gives every lane, so the scalar kernel raises each element's own
// flags. The lane forms give the scalar kernel's bits in every lane, so the results are the same.
#ifndef VXKIT_KERNELS_REAL_LANE_STATUS_HPP
#define VXKIT_KERNELS_REAL_LANE_STATUS_HPP

#include <xmmintrin.h>

#include "frame/fp_environment.hpp"
#include "kernels/real/lane_registers.hpp"

namespace sk_scalar::detail {

class LaneStatus {
public:
    LaneStatus() : before_(_mm_getcsr()) {}
    // Whether invalid, divide-by-zero, overflow or underflow was raised since construction; if so it is cleared again.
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

template <class L, int R>
inline Pack<L, R> lanesToRedo(const LaneStatus& status, const Pack<L, R>& rare) {
    if (!status.raisedAndCleared()) return rare;
    return invert(Pack<L, R>::splat(typename L::T(0)));
}

}  // namespace sk_scalar::detail

#endif

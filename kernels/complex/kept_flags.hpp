// Exception flags of intermediates that a complex kernel replaces: a modulus it recomputes from
// scaled parts, a cosh or sinh it rescales, the infinite intermediates of a limit it
// reaches exactly. Not exported.
#ifndef VXKIT_KERNELS_COMPLEX_KEPT_FLAGS_HPP
#define VXKIT_KERNELS_COMPLEX_KEPT_FLAGS_HPP

#include <xmmintrin.h>

#include <cmath>
#include <limits>

#include "kernels/real/by_precision.hpp"

namespace sk_scalar::detail {

// Puts the exception flags back as they were on construction when it goes out of scope. What it
// guards must be a call the compiler cannot inline (an exported kernel, a noinline function):
// inline arithmetic may be moved past the register accesses.
class KeptFlags {
public:
    KeptFlags() : saved_(_mm_getcsr()) {}
    ~KeptFlags() { _mm_setcsr(saved_); }
    KeptFlags(const KeptFlags&) = delete;
    KeptFlags& operator=(const KeptFlags&) = delete;

private:
    unsigned saved_;
};

// hypot(x, y) for a caller that does not return the modulus itself (it recomputes an infinite or
// subnormal one from scaled parts, or only compares it): where it can overflow (a part at least half
// the largest finite value) or be subnormal (both parts below the smallest normal value), its
// overflow and underflow are not raised.
template <class T>
inline T quietModulus(T x, T y) {
    constexpr T kHalfMax = std::numeric_limits<T>::max() * T(0.5);
    constexpr T kMinNormal = std::numeric_limits<T>::min();
    const T ax = std::fabs(x);
    const T ay = std::fabs(y);
    if (std::isgreaterequal(ax, kHalfMax) || std::isgreaterequal(ay, kHalfMax) ||
        (std::isless(ax, kMinNormal) && std::isless(ay, kMinNormal))) {
        const KeptFlags kept;
        return hypotKernel(x, y);
    }
    return hypotKernel(x, y);
}

}  // namespace sk_scalar::detail

#endif

// z/|z| of one complex value, the rule of the complex Sign. Not exported; double and float.
#ifndef VXKIT_KERNELS_COMPLEX_COMPLEX_SIGN_INTERNAL_HPP
#define VXKIT_KERNELS_COMPLEX_COMPLEX_SIGN_INTERNAL_HPP

#include <cmath>

#include "kernels/complex/kept_flags.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/rounding.hpp"

namespace sk_scalar::detail {

// z/|z|
// Method: hypot of the parts; when it overflows, of the halved parts, and when it is below the
//         smallest normal number, of the parts scaled by 2^54 (single 2^25), so that the quotients
//         keep the modulus 1 (both scalings are exact).
// Special cases: im = +-0 -> (real sign of re, +0): -1, +1, or re + 0.
inline double signScale(double) { return bits::fromBits(0x4350000000000000); }  // 2^54
inline float signScale(float) { return bits::fromBits32(0x4C000000); }         // 2^25

template <class T>
inline void complexSignKernel(T re, T im, T& outRe, T& outIm) {
    using F = bits::IeeeFormat<T>;
    if (im == T(0)) {
        outRe = signKernel(re);
        outIm = T(0);
        return;
    }
    T h = quietModulus(re, im);
    if (h == F::fromU(F::kExpMask)) {
        re = re * T(0.5);
        im = im * T(0.5);
        h = hypotKernel(re, im);
    } else if (std::isless(h, F::fromU(typename F::U(1) << F::kFracBits))) {  // below the smallest normal
        re = re * signScale(re);
        im = im * signScale(im);
        h = hypotKernel(re, im);
    }
    outRe = re / h;
    outIm = im / h;
}

}  // namespace sk_scalar::detail

#endif

// z/|z| of one complex value, the rule of the complex Sign. Not exported; double and float.
#ifndef VXKIT_KERNELS_COMPLEX_COMPLEX_SIGN_HPP
#define VXKIT_KERNELS_COMPLEX_COMPLEX_SIGN_HPP

#include "kernels/real/by_precision.hpp"
#include "kernels/real/rounding.hpp"

namespace sk_scalar::detail {

// A zero im (either sign) gives (sign of re, +0). Otherwise both parts over hypot(re, im); when the
// hypotenuse overflows, the parts are halved first and it is taken again from the halves.
template <class T>
inline void complexSignKernel(T re, T im, T& outRe, T& outIm) {
    if (im == T(0)) {
        outRe = signKernel(re);
        outIm = T(0);
        return;
    }
    T h = hypotOf(re, im);
    if (h == bits::IeeeFormat<T>::fromU(bits::IeeeFormat<T>::kExpMask)) {
        re = re * T(0.5);
        im = im * T(0.5);
        h = hypotOf(re, im);
    }
    outRe = re / h;
    outIm = im / h;
}

}  // namespace sk_scalar::detail

#endif

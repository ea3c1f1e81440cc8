// The complex product as every complex computation of the library evaluates it: a real shortcut,
// the textbook formula, and the repair kernel for a NaN part.
#ifndef VXKIT_KERNELS_COMPLEX_COMPLEX_PRODUCT_INTERNAL_HPP
#define VXKIT_KERNELS_COMPLEX_COMPLEX_PRODUCT_INTERNAL_HPP

#include <cmath>

#include "vxkit/binary/complex_arith.hpp"

namespace sk_scalar::detail {

template <class T>
inline void complexProduct(T ar, T ai, T br, T bi, T& re, T& im) {
    // Both imaginary parts zero (either sign): a real product with +0.0 imaginary part.
    if (ai == T(0) && bi == T(0)) {
        re = ar * br;
        im = T(0);
        return;
    }
    const T rr = ar * br;
    const T ii = ai * bi;
    const T ir = ai * br;
    const T ri = ar * bi;
    re = rr - ii;
    im = ir + ri;
    if (std::isnan(re) || std::isnan(im)) internalComplexTimesHelper(ar, ai, br, bi, re, im);
}

}  // namespace sk_scalar::detail

#endif

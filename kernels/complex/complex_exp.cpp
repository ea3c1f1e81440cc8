// e^z of one complex value.
#include "kernels/complex/complex_exp.hpp"

#include <cmath>
#include <limits>

#include "kernels/real/by_precision.hpp"

namespace sk_scalar::detail {

template <class T>
void complexExpKernel(T re, T im, T& outRe, T& outIm) {
    if (im == T(0)) {
        outRe = expKernel(re);
        outIm = T(0);
        return;
    }
    // e^-Inf = 0 scales every angle to (+0, +0), also an infinite one, whose sine is not computed.
    if (re == -std::numeric_limits<T>::infinity() && !std::isnan(im)) {
        outRe = T(0);
        outIm = T(0);
        return;
    }
    T s, c;
    sincosKernel(im, s, c);
    outRe = c;
    outIm = s;
    // A NaN im gives its NaN cosine and sine, which every product below would return; e^re, which
    // may overflow, is not taken.
    if (std::isnan(im) && !std::isnan(re)) return;
    if (std::isgreater(re, kExpHalvingFrom<T>)) {
        const T t = expKernel(T(0.5) * re);
        outRe = (c * t) * t;
        outIm = (s * t) * t;
    } else if (re != -std::numeric_limits<T>::infinity()) {  // -Inf here has a NaN im: NaN parts
        const T e = expKernel(re);
        outRe = c * e;
        outIm = e * s;
    }
}

template void complexExpKernel<double>(double, double, double&, double&);
template void complexExpKernel<float>(float, float, float&, float&);

}  // namespace sk_scalar::detail

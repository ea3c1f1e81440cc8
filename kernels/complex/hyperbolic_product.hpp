// cosh or sinh of a finite argument times a bounded factor, without the early overflow of the
// plain product: the one guard of the complex sine, cosine, sinh, cosh and their degree forms.
#ifndef VXKIT_KERNELS_COMPLEX_HYPERBOLIC_PRODUCT_INTERNAL_HPP
#define VXKIT_KERNELS_COMPLEX_HYPERBOLIC_PRODUCT_INTERNAL_HPP

#include <cmath>

#include "kernels/complex/complex_exp.hpp"
#include "kernels/complex/kept_flags.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/hyperbolic_internal.hpp"

namespace sk_scalar::detail {

// f*g for f = cosh v or sinh v and |g| <= 1. Beyond the overflow threshold of cosh (|v| >
// 710.4758600739439, single 89.415985) f is infinite although f*g may be representable: e^|v|/2 is
// then applied as ((+-0.5*w)*g)*w with w = e^(|v|/2), the sign that of f. A finite f, an
// infinite or NaN v, or a NaN g (which both forms return) keeps the plain product f*g.
template <class T>
inline T hyperbolicTimes(T f, T v, T g) {
    if (!std::isinf(f) || !std::isfinite(v) || std::isnan(g)) return f * g;
    const T w = expKernel(T(0.5) * std::fabs(v));
    const T h = std::copysign(T(0.5), f);
    const T hw = h * w;
    const T hwg = hw * g;
    return hwg * w;
}

// cosh v and sinh v as factors f of hyperbolicTimes. Beyond |v| = 709 (single 88), where they may
// overflow and hyperbolicTimes then forms the product from e^(|v|/2), their overflow is not raised:
// the product raises its own.
template <class T>
inline bool mayBeRescaled(T v) {
    return std::isgreater(std::fabs(v), kExpHalvingFrom<T>) && std::isfinite(v);
}
template <class T>
inline T coshFactor(T v) {
    if (!mayBeRescaled(v)) return coshKernel(v);
    const KeptFlags kept;
    return coshKernel(v);
}
template <class T>
inline T sinhFactor(T v) {
    if (!mayBeRescaled(v)) return sinhKernel(v);
    const KeptFlags kept;
    return sinhKernel(v);
}

}  // namespace sk_scalar::detail

#endif

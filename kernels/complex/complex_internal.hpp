// Library-internal pieces shared by the complex trigonometric and hyperbolic kernels and by the
// element-wise operations built on them: the real-path result and the complex reciprocal.
#ifndef VXKIT_KERNELS_COMPLEX_COMPLEX_INTERNAL_HPP
#define VXKIT_KERNELS_COMPLEX_COMPLEX_INTERNAL_HPP

namespace sk_scalar::detail {

// The result of the real path, taken for a zero imaginary part of either sign: (v, +0).
template <class T>
inline void realResult(T v, T& re, T& im) {
    re = v;
    im = T(0);
}

// 1/(p + iq). q = +-0: (1/p, +0). p = +-0: (+0, -1/q). Otherwise Smith's quotient with the larger
// part as divisor, halves when |p| = |q|, and the branch dividing by q when a part is NaN. Defined
// for float and double.
template <class T>
void locComplexReciprocal(T p, T q, T& re, T& im);

}  // namespace sk_scalar::detail

#endif

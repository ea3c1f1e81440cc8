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

// 1/f(x + iy) for a function f with the real form fReal and the complex kernel fComplex (cos and
// locComplexCos for the secant, ...): a zero y of either sign takes the real path (1/fReal(x), +0);
// otherwise the complex reciprocal of the kernel's value (a, b), (1/a, +0) when b = +-0.
template <class T, class Real, class Complex>
inline void reciprocalOfKernel(T x, T y, Real fReal, Complex fComplex, T& re, T& im) {
    if (y == T(0)) return realResult(T(1) / fReal(x), re, im);
    T a, b;
    fComplex(x, y, a, b);
    locComplexReciprocal(a, b, re, im);
}

// sinh and cosh of x + iy, defined for float and double. A zero y of either sign gives (sinh x, +0)
// and (cosh x, +0); otherwise with (s, c) = sincos y, sinh = (sinh x * c, cosh x * s) and
// cosh = (cosh x * c, sinh x * s). Where cosh x or sinh x overflows for a finite x, the product
// with c or s is formed through e^(|x|/2) applied twice, so that a representable part stays finite.
template <class T>
void complexSinhKernel(T x, T y, T& re, T& im);
template <class T>
void complexCoshKernel(T x, T y, T& re, T& im);

}  // namespace sk_scalar::detail

#endif

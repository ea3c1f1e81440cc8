// log(1 + z) of one complex value, shared by e^z - 1 and the element-wise Log1p. Not exported.
#ifndef VXKIT_UNARY_COMPLEX_LOG1P_HPP
#define VXKIT_UNARY_COMPLEX_LOG1P_HPP

namespace sk_scalar::detail {

// y = +-0 with x >= -1: (log1p x, +0). Otherwise the complex logarithm of (x + 1, y), its real part
// recomputed from log1p of |1 + z|^2 - 1 when |x| <= 1 and |z| <= 2^52 (single 2^23).
// Instances: double and float.
template <class T>
void complexLog1pKernel(T x, T y, T& outRe, T& outIm);

}  // namespace sk_scalar::detail

#endif

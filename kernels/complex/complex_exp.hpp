// e^z of one complex value, the rule shared by the complex exponential, e^z - 1 and the operations
// built on them. Not exported. Instances: double and float.
#ifndef VXKIT_KERNELS_COMPLEX_COMPLEX_EXP_INTERNAL_HPP
#define VXKIT_KERNELS_COMPLEX_COMPLEX_EXP_INTERNAL_HPP

namespace sk_scalar::detail {

// Above this argument e^x may overflow before a product with a bounded factor could bring it back:
// 709, single 88.
template <class T>
inline constexpr T kExpHalvingFrom = T(0);
template <>
inline constexpr double kExpHalvingFrom<double> = 709.0;
template <>
inline constexpr float kExpHalvingFrom<float> = 88.0f;

// A zero im (either sign) gives (exp re, +0). Otherwise cos and sin of im scaled by e^re, where
// re above 709 (single 88) applies e^(re/2) twice so that a finite part is not lost to an early
// overflow, and re = -Inf gives (+0, +0) unless im is NaN.
template <class T>
void complexExpKernel(T re, T im, T& outRe, T& outIm);

}  // namespace sk_scalar::detail

#endif

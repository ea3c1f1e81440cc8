// The library-internal members of the exponential and logarithm family (exp_log.cpp): the base-10
// and base-2 logarithms of one real value, overloaded for double and float, computed in that
// precision with that precision's kernels. Not exported; the scalar functions, element-wise
// operations and complex kernels call them directly. The hyperbolic ones are in hyperbolic_internal.hpp.
#ifndef VXKIT_KERNELS_REAL_EXP_LOG_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_EXP_LOG_INTERNAL_HPP

#include "kernels/real/bits.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

// Constants of exp and log that pow and the hyperbolic kernels use as well: one name each. The
// fdlibm names are exp's (P1-P5, invln2); pow calls them P1-P5 and ivln2, and ln2 is pow's lg2.
inline constexpr double kExpP1 = bits::fromBits(0x3FC555555555553E);  // 1.66666666666666019037e-01
inline constexpr double kExpP2 = bits::fromBits(0xBF66C16C16BEBD93);  // -2.77777777770155933842e-03
inline constexpr double kExpP3 = bits::fromBits(0x3F11566AAF25DE2C);  // 6.61375632143793436117e-05
inline constexpr double kExpP4 = bits::fromBits(0xBEBBBD41C5D26BF1);  // -1.65339022054652515390e-06
inline constexpr double kExpP5 = bits::fromBits(0x3E66376972BEA4D0);  // 4.13813679705723846039e-08
inline constexpr double kInvLn2 = bits::fromBits(0x3FF71547652B82FE);  // 1.44269504088896338700e+00
inline constexpr double kLn2 = bits::fromBits(0x3FE62E42FEFA39EF);     // 6.93147180559945286227e-01
inline constexpr double kThird = bits::fromBits(0x3FD5555555555555);   // 3.33333333333333314830e-01

inline constexpr float kExpP1F = bits::fromBits32(0x3E2AAAAB);   // 0.16666667
inline constexpr float kExpP2F = bits::fromBits32(0xBB360B70);   // -0.0027777813
inline constexpr float kExpP3F = bits::fromBits32(0x388A4F5F);   // 6.5951368e-05
inline constexpr float kInvLn2F = bits::fromBits32(0x3FB8AA3B);  // 1.442695
inline constexpr float kLn2F = bits::fromBits32(0x3F317218);     // 0.6931472
inline constexpr float kThirdF = bits::fromBits32(0x3EAAAAAB);   // 0.33333334

// log10(x): same screening as log (sign bit set other than -0 -> default NaN).
double log10Kernel(double x);
float log10Kernel(float x);

// log2(x) = e + log(f)/ln 2 for x = f*2^e, 0.5 <= f < 1; powers of two give exact integers.
// +-0 -> -Inf; x < 0 -> default NaN; Inf and every NaN returned unchanged.
double log2Kernel(double x);
float log2Kernel(float x);

}  // namespace sk_scalar::detail

#endif

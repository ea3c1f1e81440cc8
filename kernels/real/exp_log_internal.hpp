// The library-internal members of the exponential and logarithm family (exp.cpp, log.cpp,
// log1p.cpp): the base-10 and base-2 logarithms of one real value, overloaded for double and float,
// computed in that precision with that precision's kernels. Not exported; the scalar functions, element-wise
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

// kExpP1 + t*(kExpP2 + ...), the polynomial of exp's rational form in t = r*r (pow's as well).
inline double expPolynomial(double t) { return kExpP1 + t * (kExpP2 + t * (kExpP3 + t * (kExpP4 + t * kExpP5))); }
inline float expPolynomial(float t) { return kExpP1F + t * (kExpP2F + t * kExpP3F); }

// Constants of exp, expm1, log, log1p and log10 that their lane forms (exp_log_lanes.cpp) use too.
// ln 2 split so that k*ln2Hi is exact for the k that occur; index 1 holds the negation.
inline constexpr double kLn2Hi[2] = {bits::fromBits(0x3FE62E42FEE00000),   // 6.93147180369123816490e-01
    bits::fromBits(0xBFE62E42FEE00000)};  // -6.93147180369123816490e-01
inline constexpr double kLn2Lo[2] = {bits::fromBits(0x3DEA39EF35793C76),   // 1.90821492927058770002e-10
    bits::fromBits(0xBDEA39EF35793C76)};  // -1.90821492927058770002e-10
inline constexpr double kHalf[2] = {bits::fromBits(0x3FE0000000000000),    // 0.5
    bits::fromBits(0xBFE0000000000000)};   // -0.5
inline constexpr float kLn2HiF[2] = {bits::fromBits32(0x3F317000),   // 0.693115234375
    bits::fromBits32(0xBF317000)};  // -0.693115234375
inline constexpr float kLn2LoF[2] = {bits::fromBits32(0x3805FDF4),   // 3.1946183e-05
    bits::fromBits32(0xB805FDF4)};  // -3.1946183e-05
inline constexpr float kHalfF[2] = {0.5f, -0.5f};
inline constexpr double kExpm1Q1 = bits::fromBits(0xBFA11111111110F4);  // -3.33333333333331316428e-02
inline constexpr double kExpm1Q2 = bits::fromBits(0x3F5A01A019FE5585);  // 1.58730158725481460165e-03
inline constexpr double kExpm1Q3 = bits::fromBits(0xBF14CE199EAADBB7);  // -7.93650757867487942473e-05
inline constexpr double kExpm1Q4 = bits::fromBits(0x3ED0CFCA86E65239);  // 4.00821782732936239552e-06
inline constexpr double kExpm1Q5 = bits::fromBits(0xBE8AFDB76E09C32D);  // -2.01099218183624371326e-07
inline constexpr float kExpm1Q1F = bits::fromBits32(0xBD088889);  // -0.033333335
inline constexpr float kExpm1Q2F = bits::fromBits32(0x3AD00CB9);  // 0.0015872932
inline constexpr float kExpm1Q3F = bits::fromBits32(0xB8A5ACB7);  // -7.899984e-05
inline constexpr double kLg1 = bits::fromBits(0x3FE5555555555593);    // 6.666666666666735130e-01
inline constexpr double kLg2 = bits::fromBits(0x3FD999999997FA04);    // 3.999999999940941908e-01
inline constexpr double kLg3 = bits::fromBits(0x3FD2492494229359);    // 2.857142874366239149e-01
inline constexpr double kLg4 = bits::fromBits(0x3FCC71C51D8E78AF);    // 2.222219843214978396e-01
inline constexpr double kLg5 = bits::fromBits(0x3FC7466496CB03DE);    // 1.818357216161805012e-01
inline constexpr double kLg6 = bits::fromBits(0x3FC39A09D078C69F);    // 1.531383769920937332e-01
inline constexpr double kLg7 = bits::fromBits(0x3FC2F112DF3E5244);    // 1.479819860511658591e-01
inline constexpr float kLn2HiLogF = bits::fromBits32(0x3F317200);  // 0.693145751953125
inline constexpr float kLn2LoLogF = bits::fromBits32(0x35BFBE8E);  // 1.4286068e-06
inline constexpr float kLg1F = bits::fromBits32(0x3F2AAAAB);       // 0.6666667
inline constexpr float kLg2F = bits::fromBits32(0x3ECCCCCA);       // 0.39999992
inline constexpr float kLg3F = bits::fromBits32(0x3E92392D);       // 0.28559247
inline constexpr float kLg4F = bits::fromBits32(0x3E6D49B7);       // 0.23172651
inline constexpr double kTwoThirds = bits::fromBits(0x3FE5555555555555);  // 6.66666666666666629659e-01
inline constexpr float kTwoThirdsF = bits::fromBits32(0x3F2AAAAB);  // 0.6666667
inline constexpr double kIvLn10 = bits::fromBits(0x3FDBCB7B1526E50E);     // 4.34294481903251816668e-01
inline constexpr double kLog10_2Hi = bits::fromBits(0x3FD34413509F6000);  // 3.01029995663611771306e-01
inline constexpr double kLog10_2Lo = bits::fromBits(0x3D59FEF311F12B36);  // 3.69423907715893078616e-13
inline constexpr float kIvLn10F = bits::fromBits32(0x3EDE5BD9);           // 0.4342945
inline constexpr float kLog10_2HiF = bits::fromBits32(0x3E9A2000);        // 0.301025390625
inline constexpr float kLog10_2LoF = bits::fromBits32(0x369A84FC);        // 4.605039e-06

// log10(x): same screening as log (sign bit set other than -0 -> default NaN).
double log10Kernel(double x);
float log10Kernel(float x);

// log2(x) = e + log(f)/ln 2 for x = f*2^e, 0.5 <= f < 1; powers of two give exact integers.
// +-0 -> -Inf; x < 0 -> default NaN; Inf and every NaN returned unchanged.
double log2Kernel(double x);
float log2Kernel(float x);

}  // namespace sk_scalar::detail

#endif

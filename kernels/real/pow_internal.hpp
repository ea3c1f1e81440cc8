// Constants of the real power kernels (pow.cpp), shared with their lane forms (pow_lanes.cpp). pow's
// P1-P5, ivln2, lg2 and 1/3 are exp's, in exp_log_internal.hpp.
#ifndef VXKIT_KERNELS_REAL_POW_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_POW_INTERNAL_HPP

#include "kernels/real/bits.hpp"

namespace sk_scalar::detail {

// Indexed by k, the base b nearest the reduced mantissa m, which keeps s = (m - b)/(m + b) small:
// m = 1.3 takes 1.5, so s = -0.2/2.8; m = 1.8 is halved to 0.9 and takes 1.
inline constexpr double kBp[2] = {bits::fromBits(0x3FF0000000000000), bits::fromBits(0x3FF8000000000000)};  // 1, 1.5
// With kDpL, log2(b) in two parts; entry 0 is zero, so b = 1 passes through the same additions
// unchanged.
inline constexpr double kDpH[2] = {0.0, bits::fromBits(0x3FE2B80340000000)};                 // 0, 0.5849624872207642
inline constexpr double kDpL[2] = {0.0, bits::fromBits(0x3E4CFDEB43CFD006)};                 // 0, 1.350039202129749e-08
// Lifts a subnormal base into the normal range exactly, and n gives back the 53: 2^-1074 becomes
// 2^-1021, then n = -53 - 1021.
inline constexpr double kTwo53 = bits::fromBits(0x4340000000000000);                          // 9007199254740992
// kL1 to kL6 lie near 3/5, 3/7, 3/9 and so on, because the kernel factors log(m/b) as (2/3)*s*(3 +
// s^2 + s^4*poly).
inline constexpr double kL1 = bits::fromBits(0x3FE3333333333303);                             // 0.5999999999999946
inline constexpr double kL2 = bits::fromBits(0x3FDB6DB6DB6FABFF);                             // 0.4285714285785502
inline constexpr double kL3 = bits::fromBits(0x3FD55555518F264D);                             // 0.33333332981837743
inline constexpr double kL4 = bits::fromBits(0x3FD17460A91D4101);                             // 0.272728123808534
inline constexpr double kL5 = bits::fromBits(0x3FCD864A93C9DB65);                             // 0.23066074577556175
inline constexpr double kL6 = bits::fromBits(0x3FCA7E284A454EEF);                             // 0.20697501780033842
// The head's low word is zero, so its product with the equally cut t is exact; kLg2L is negative
// because the head lies above ln 2.
inline constexpr double kLg2H = bits::fromBits(0x3FE62E4300000000);                          // 0.6931471824645996
inline constexpr double kLg2L = bits::fromBits(0xBE205C610CA86C39);                          // -1.904654299957768e-09
// Used only when z equals 1024: a true sum up to about 8e-17 below it still rounds to infinity, so
// the tail gets this allowance.
inline constexpr double kOvt = bits::fromBits(0x3C971547652B82FE);                            // 8.008566259537294e-17
// 2/(3 ln 2), whole for the small p_l and split into kCpH + kCpL for p_h.
inline constexpr double kCp = bits::fromBits(0x3FEEC709DC3A03FD);                             // 0.9617966939259756
inline constexpr double kCpH = bits::fromBits(0x3FEEC709E0000000);                           // 0.9617967009544373
inline constexpr double kCpL = bits::fromBits(0xBE3E2FE0145B01F5);                           // -7.028461650952758e-09
// 1/ln 2 in two parts, for the huge |y| series alone; the lanes leave such y to the scalar redo.
inline constexpr double kIvln2H = bits::fromBits(0x3FF7154760000000);                        // 1.4426950216293335
inline constexpr double kIvln2L = bits::fromBits(0x3E54AE0BF85DDF44);                        // 1.9259629911266175e-08

inline constexpr float kBpF[2] = {bits::fromBits32(0x3F800000), bits::fromBits32(0x3FC00000)};  // 1, 1.5
inline constexpr float kDpHF[2] = {0.0f, bits::fromBits32(0x3F15C000)};     // 0, 0.58496094
inline constexpr float kDpLF[2] = {0.0f, bits::fromBits32(0x35D1CFDC)};     // 0, 1.5632208e-06
inline constexpr float kTwo24F = bits::fromBits32(0x4B800000);               // 16777216
// Three terms serve here; kL3F sits above 1/3.
inline constexpr float kL1F = bits::fromBits32(0x3F19999A);                  // 0.6
inline constexpr float kL2F = bits::fromBits32(0x3EDB6B88);                  // 0.42855477
inline constexpr float kL3F = bits::fromBits32(0x3EACDAD6);                  // 0.33760709
inline constexpr float kLg2HF = bits::fromBits32(0x3F317200);               // 0.693145751953125
inline constexpr float kLg2LF = bits::fromBits32(0x35BFBE8C);               // 1.4286068e-06
// Same role as kOvt, at the bound 128.
inline constexpr float kOvtF = bits::fromBits32(0x3338AA3C);                 // 4.2995666e-08
inline constexpr float kCpF = bits::fromBits32(0x3F76384F);                  // 0.9617967
inline constexpr float kCpHF = bits::fromBits32(0x3F763800);                // 0.96179199
inline constexpr float kCpLF = bits::fromBits32(0x369DC3A0);                // 4.7017384e-06
inline constexpr float kIvln2HF = bits::fromBits32(0x3FB8A000);             // 1.4423828
inline constexpr float kIvln2LF = bits::fromBits32(0x39A3B296);             // 3.122284e-04

}  // namespace sk_scalar::detail

#endif

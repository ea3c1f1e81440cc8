// Lane form of pow (pow.cpp) for positive normal bases, over the registers of any target: the same steps under the same names, the
// choice of b = 1 or 1.5 and the rounding of z to the nearest integer n turned into selects. The
// variable shifts of the scalar code become exact conversions: 0x00100000 >> (k + 1) is 2^(19 - k),
// and the integer part cut out of m by masks is the truncation of the value of m.
#ifndef VXKIT_KERNELS_REAL_POW_LANE_STEPS_HPP
#define VXKIT_KERNELS_REAL_POW_LANE_STEPS_HPP

#include <cstdint>
#include <type_traits>

#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/lane_flags.hpp"
#include "kernels/real/lane_table.hpp"
#include "kernels/real/pow_internal.hpp"
#include "kernels/real/pow_lanes.hpp"

namespace sk_scalar::detail {

namespace {

// The head of each lane: low word cleared (double), low 12 bits cleared (single).
template <class P>
inline P clearLow(const P& x) {
    typedef typename P::T T;
    if constexpr (std::is_same_v<T, double>) {
        return fromHighWord(highWord(x));
    } else {
        return x & P::splat(__builtin_bit_cast(float, 0xFFFFF000u));
    }
}

template <class P>
inline P powEval(const P& x0, const P& y0, P& rare) {
    typedef typename P::T T;
    constexpr bool D = std::is_same_v<T, double>;
    constexpr int kFrac = Lanes<T>::kHighFracBits;
    typedef decltype(highWord(x0)) Wd;
    const Wd hx0 = highWord(x0);
    const Wd iy = highWord(y0) & 0x7FFFFFFF;

    // Common case: x positive, normal, finite and not 1; y neither screened nor huge. The other lanes
    // compute 2^0.5.
    P common = D ? ge(hx0, 0x00100000) & lt(hx0, 0x7FF00000) : ge(hx0, 0x00800000) & lt(hx0, 0x7F800000);
    common = andNot(eq(x0, T(1)), common);
    common = common & (D ? le(iy, 0x41E00000) : le(iy, 0x4D000000));
    const P screenedY = eq(y0, T(2)) | eq(y0, T(1)) | eq(y0, T(0)) | eq(y0, T(-1)) | eq(y0, T(0.5));
    rare = invert(common) | screenedY;
    const P x = tameRare(rare, x0, T(2));
    const P y = tameRare(rare, y0, T(0.5));
    const Wd hx = highWord(x);

    // log2|x| = t1 + t2.
    Wd n = shiftRight<kFrac>(hx) - byPrecision<T>(0x3FF, 0x7F);
    const Wd j = hx & byPrecision<T>(0x000FFFFF, 0x007FFFFF);
    Wd ix = j | byPrecision<T>(0x3FF00000, 0x3F800000);
    const P atOneAndHalf = D ? ge(j, 0x3988F) & lt(j, 0xBB67A) : ge(j, 0x1CC472) & lt(j, 0x5DB3D7);
    const P halve = D ? ge(j, 0xBB67A) : ge(j, 0x5DB3D7);
    n = select(halve, n + 1, n);
    ix = select(halve, ix - (1 << kFrac), ix);
    const P ax = withHighWord(x, ix);
    const P bp = select(atOneAndHalf, byPrecision<T>(kBp[1], kBpF[1]), byPrecision<T>(kBp[0], kBpF[0]));
    const P dpH = select(atOneAndHalf, byPrecision<T>(kDpH[1], kDpHF[1]), byPrecision<T>(kDpH[0], kDpHF[0]));
    const P dpL = select(atOneAndHalf, byPrecision<T>(kDpL[1], kDpLF[1]), byPrecision<T>(kDpL[0], kDpLF[0]));
    const Wd kBit = select(atOneAndHalf, Wd::splat(D ? 1 << 18 : 1 << 21), Wd::splat(0));  // k << 18 (21)

    const P u = ax - bp;
    const P v = T(1) / (ax + bp);
    const P ss = u * v;
    const P s_h = clearLow(ss);
    P t_h;
    if constexpr (D) {
        t_h = fromHighWord(((shiftRight<1>(ix) | 0x20000000) + 0x00080000) + kBit);
    } else {
        t_h = fromHighWord((((shiftRight<1>(ix) | 0x20000000) + 0x00040000) + kBit) &
                           static_cast<std::int32_t>(0xFFFFF000));
    }
    const P t_l = ax - (t_h - bp);
    const P s_l = v * ((u - s_h * t_h) - s_h * t_l);

    const P s2 = ss * ss;
    P poly;
    if constexpr (D) {
        poly = kL1 + s2 * (kL2 + s2 * (kL3 + s2 * (kL4 + s2 * (kL5 + s2 * kL6))));
    } else {
        poly = kL1F + s2 * (kL2F + s2 * kL3F);
    }
    P r = (s2 * s2) * poly;
    r = r + s_l * (s_h + ss);
    const P sh2 = s_h * s_h;
    const P q_h = clearLow((T(3) + sh2) + r);
    const P q_l = r - ((q_h - T(3)) - sh2);
    const P uu = s_h * q_h;
    const P vv = s_l * q_h + q_l * ss;

    const P p_h0 = clearLow(uu + vv);
    const P p_l0 = vv - (p_h0 - uu);
    const P z_h = byPrecision<T>(kCpH, kCpHF) * p_h0;
    const P z_l = (byPrecision<T>(kCpL, kCpLF) * p_h0 + p_l0 * byPrecision<T>(kCp, kCpF)) + dpL;
    const P tn = toValue(n);
    const P t1 = clearLow(((z_h + z_l) + dpH) + tn);
    const P t2 = z_l - (((t1 - tn) - dpH) - z_h);

    // y*log2|x| = p_h + p_l.
    const P y1 = clearLow(y);
    const P p_lFull = (y - y1) * t1 + y * t2;
    P p_h = y1 * t1;
    P z = p_lFull + p_h;
    const Wd jz0 = highWord(z);
    const Wd az0 = jz0 & 0x7FFFFFFF;
    // Past the exponent range the result over- or underflows: rare, and computed as 2^0 (the
    // truncation of z to a word would raise invalid).
    P beyond;
    if constexpr (D) {
        beyond = ge(jz0, 0x40900000) | ge(az0, 0x4090CC00);
    } else {
        beyond = ge(jz0, 0x43000000) | gt(az0, 0x43160000) | eq(jz0, static_cast<std::int32_t>(0xC3160000));
    }
    rare = rare | beyond;
    const P p_l = tameRare(beyond, p_lFull, T(0));
    p_h = tameRare(beyond, p_h, T(0));
    z = tameRare(beyond, z, T(0));
    const Wd jz = highWord(z);
    const Wd az = jz & 0x7FFFFFFF;

    // 2^z = 2^n * 2^(p_h + p_l - n): m = jz plus half a unit, its value truncated is n.
    const Wd k = shiftRight<kFrac>(az) - byPrecision<T>(0x3FF, 0x7F);
    const P rounds = gt(az, byPrecision<T>(0x3FE00000, 0x3F000000));
    const Wd m = jz + powerOfTwo(byPrecision<T>(19, 22) - k);
    const Wd nz = truncToWord(fromHighWord(m));
    const Wd nn = select(rounds, nz, Wd::splat(0));
    p_h = p_h - select(rounds, toValue(nz), T(0));
    const P t = clearLow(p_l + p_h);
    const P uz = t * byPrecision<T>(kLg2H, kLg2HF);
    const P vz = (p_l - (t - p_h)) * byPrecision<T>(kLn2, kLn2F) + t * byPrecision<T>(kLg2L, kLg2LF);
    z = uz + vz;
    const P w = vz - (z - uz);
    const P zz = z * z;
    P c;
    if constexpr (D) {
        c = z - zz * (kExpP1 + zz * (kExpP2 + zz * (kExpP3 + zz * (kExpP4 + zz * kExpP5))));
    } else {
        c = z - zz * (kExpP1F + zz * (kExpP2F + zz * kExpP3F));
    }
    const P rz = (z * c) / (c - T(2)) - (w + z * w);
    z = T(1) - (rz - z);
    const Wd jr = highWord(z) + shiftLeft<kFrac>(nn);
    rare = rare | le(shiftRight<kFrac>(jr), 0);  // subnormal result
    return withHighWord(z, jr);  // s = 1 for a positive base
}

// One block of the lane form in packs of L's registers.
template <class L, class T>
void powBlock(const T* a, const T* b, T* out) {
    typedef Pack<L, powLanes<T>::kRegs> P;
    static_assert(powLanes<T>::kBlock % P::kCount == 0, "whole packs");
    for (unsigned long i = 0; i < powLanes<T>::kBlock; i += P::kCount) {
        const P x = P::load(a + i);
        const P y = P::load(b + i);
        P rare;
        powEval(x, y, rare).store(out + i);
        redoLanes(rare, x, y, out + i, [](T u, T v) { return laneScalar::pow(u, v); });
    }
}

}  // namespace

}  // namespace sk_scalar::detail

#endif

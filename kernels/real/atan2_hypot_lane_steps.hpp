// Lane forms of atan2Kernel (inverse_trig.cpp), of its degree form and of hypotKernel (hypot.cpp)
// over the registers of any target: every branch of the kernel is computed in every lane and the
// lane's own picked by masks. Zeros, infinities and NaNs go to the scalar kernels; the operands of
// such lanes, and of lanes the kernel answers without the arithmetic, are replaced by 1 first, so
// that no lane divides 0 by 0, overflows into infinities or subtracts them.
#ifndef VXKIT_KERNELS_REAL_ATAN2_HYPOT_LANE_STEPS_HPP
#define VXKIT_KERNELS_REAL_ATAN2_HYPOT_LANE_STEPS_HPP

#include <cstdint>

#include "kernels/real/hypot_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/inverse_trig_lane_steps.hpp"
#include "kernels/real/lane_table.hpp"

namespace sk_scalar::detail {

namespace {

// |x| lane by lane.
template <class P>
inline P magnitude(const P& x) {
    typedef typename P::T T;
    return andNot(P::splat(T(-0.0)), x);
}

// The kernel's z - piLo of each precision (the double adds the negated tail).
template <class P>
inline P minusPiLoOf(const P& z) {
    if constexpr (sizeof(typename P::T) == 8) {
        return z + ArcDouble::kNegPiLo;
    } else {
        return z - ArcSingle::kPiLo;
    }
}

// atan2(y, x)
// Method: as atan2Kernel: z = atan(|y|/|x|), pi/2 where the exponents differ by more than 60 (x not
//         1) and 0 where x < 0 and they differ by less than -60; pi - (z - piLo) for x < 0; the sign
//         of y last. atan(t) is atanKernel's: t itself below 2^-29, pi/2 from 2^66, and in single
//         atan(inf) + -1/t without the series from 2^20.
template <class L, class T, int N>
inline Pack<L, N> atan2Eval(const Pack<L, N>& y, const Pack<L, N>& x, Pack<L, N>& rare) {
    typedef typename ArcOf<T>::type A;
    typedef Pack<L, N> P;
    typedef WordPack<L, N> Wd;
    const Wd hx = highWord(x);
    const Wd ix = hx & 0x7FFFFFFF;
    const Wd iy = highWord(y) & 0x7FFFFFFF;
    rare = ge(ix, A::kInfHighWord) | ge(iy, A::kInfHighWord) | eq(x, T(0)) | eq(y, T(0));
    const Wd k = shiftRight<A::kExpShift>(iy - ix);
    const P negative = lt(hx, 0);
    const P steep = andNot(eq(x, T(1)), gt(k, 60));
    const P flat = negative & lt(k, -60);
    // The steep lanes' quotient may overflow, and atan(Inf) in the lanes would form 0 * Inf.
    const P skip = rare | steep;
    const P t = select(skip, T(1), magnitude(y)) / select(skip, T(1), magnitude(x));
    P outside;
    const P series = atanEval<L, T>(t, outside);
    const Wd it = highWord(t);
    P beyond = P::splat(A::kPio2Hi);
    if constexpr (A::kAtanNoSeries != A::kAtanHuge) {
        // Below 2^66 atanKernel takes atan(inf) + -1/t without the series from kAtanNoSeries on.
        const P between = lt(it, A::kAtanHuge);
        const P u = select(between & ge(it, A::kAtanNoSeries), t, T(1));
        beyond = select(between, A::kAtanHi[3] - (-A::kAtanLo[3] - T(-1) / u), beyond);
    }
    const P z0 = select(outside, select(lt(it, A::kAtanTiny), t, beyond), series);
    const P z = select(steep, A::kPio2Hi, select(flat, T(0), z0));
    return select(negative, A::kPi - minusPiLoOf(z), z) ^ signOf(y);
}

// The degree form: (atan2(y, x) * 180) / pi, two roundings.
template <class L, class T, int N>
inline Pack<L, N> atan2dEval(const Pack<L, N>& y, const Pack<L, N>& x, Pack<L, N>& rare) {
    typedef typename ArcOf<T>::type A;
    return (atan2Eval<L, T>(y, x, rare) * T(180)) / A::kPi;
}

// The value of exponent word w with the lower word clear: the exact head hypotKernel squares.
template <class L, int N>
inline Pack<L, N> headOfWord(const WordPack<L, N>& w) {
    if constexpr (sizeof(typename L::T) == 8) {
        return fromHighWord(w);
    } else {
        return fromHighWord(w & static_cast<std::int32_t>(0xFFFFF000));
    }
}

// 2^e as a constant of the lane type.
template <class T>
constexpr T powerOfTwoValue(int e) {
    if constexpr (sizeof(T) == 8) {
        return bits::fromBits(static_cast<std::uint64_t>(e + 1023) << 52);
    } else {
        return bits::fromBits32(static_cast<std::uint32_t>(e + 127) << 23);
    }
}

// hypot(x, y)
// Method: as hypotKernel: a the operand with the larger word, b the other, both made nonnegative;
//         a + b where the words differ by more than the far-apart limit, a where b is zero; else the
//         words moved by the scale above kLarge and below kSmall (b subnormal: both multiplied,
//         the words kept), both forms of the sum of squares, the root of the one for a - b > b or
//         of the other, and the scale undone.
template <class L, class T, int N>
inline Pack<L, N> hypotEval(const Pack<L, N>& x, const Pack<L, N>& y, Pack<L, N>& rare) {
    typedef typename HypotOf<T>::type H;
    typedef Pack<L, N> P;
    typedef WordPack<L, N> Wd;
    const Wd ix = highWord(x) & 0x7FFFFFFF;
    const Wd iy = highWord(y) & 0x7FFFFFFF;
    const P swap = gt(iy, ix);
    const Wd ha0 = select(swap, iy, ix);
    const Wd hb0 = select(swap, ix, iy);
    rare = ge(ha0, H::kInfHighWord);
    const P a0 = select(rare, T(1), magnitude(select(swap, y, x)));
    const P b0 = select(rare, T(1), magnitude(select(swap, x, y)));
    const P far = gt(ha0 - hb0, H::kFarApart);
    const P early = far | eq(b0, T(0));
    const P skip = far | rare;
    const Wd one = Wd::splat(H::kOneHighWord);
    Wd ha = select(skip, one, ha0);
    Wd hb = select(skip, one, hb0);
    const P large = gt(ha, H::kLarge);
    const P subnormal = lt(hb, H::kMinNormalHighWord);
    const P small = andNot(subnormal, lt(hb, H::kSmall));
    const Wd shift = select(large, Wd::splat(-H::kScaleWords), select(small, Wd::splat(H::kScaleWords), Wd::splat(0)));
    ha = ha + shift;
    hb = hb + shift;
    const P a1 = select(skip, T(1), a0);
    const P b1 = select(skip, T(1), b0);
    // Only the subnormal lanes are multiplied (the others by 0), so that none overflows.
    const P a = select(subnormal, (a1 & subnormal) * H::kSubnormalScale, withHighWord(a1, ha));
    const P b = select(subnormal, (b1 & subnormal) * H::kSubnormalScale, withHighWord(b1, hb));
    const P scale = select(large, powerOfTwoValue<T>(H::kScaleExp),
                           select(small, powerOfTwoValue<T>(-H::kScaleExp),
                                  select(subnormal, powerOfTwoValue<T>(-H::kSubnormalExp), T(1))));
    const P sign = P::splat(T(-0.0));
    const P w = a - b;
    // a^2 + b^2 = t1^2 + t2*(a + t1) + b^2 with t1 the exact head of a.
    const P t1 = headOfWord(ha);
    const P t2 = a - t1;
    const P apart = t1 * t1 - (b * (b ^ sign) - t2 * (a + t1));
    // a^2 + b^2 = (a - b)^2 + 2a*b with 2a and b split into heads and tails.
    const P a2 = a + a;
    const P y1 = headOfWord(hb);
    const P y2 = b - y1;
    const P u1 = headOfWord(ha + H::kExpUnit);
    const P u2 = a2 - u1;
    const P cross = u1 * y2 + u2 * b;
    const P close = u1 * y1 - (w * (w ^ sign) - cross);
    // One square root, of the sum the lane's branch forms.
    // The sum a + b only where it is the result (elsewhere a + 0, which cannot overflow).
    return select(early, a0 + (b0 & early), scale * squareRoot(select(lt(b, w), apart, close)));
}

// One block of Ln::kBlock pairs in packs of kPackRegs<L, Ln::kRegs> registers of L: load, evaluate every lane,
// store, then the scalar kernel for the rare lanes.
template <class Ln, class L, class T, class Eval, class Kernel>
inline void applyBinary(const T* a, const T* b, T* out, Eval eval, Kernel kernel) {
    typedef Pack<L, kPackRegs<L, Ln::kRegs>> P;
    static_assert(Ln::kBlock % P::kCount == 0, "a block is whole packs of every target");
    for (unsigned long i = 0; i < Ln::kBlock; i += P::kCount) {
        const P x = P::load(a + i);
        const P y = P::load(b + i);
        P rare;
        eval(x, y, rare).store(out + i);
        redoLanes(rare, x, y, out + i, kernel);
    }
}

#define VXKIT_APPLY_BINARY(name, eval, kernel)                                                              \
    template <class L, class T>                                                                              \
    void name##Block(const T* a, const T* b, T* out) {                                                       \
        typedef Pack<L, kPackRegs<L, name##Lanes<T>::kRegs>> P;                                              \
        applyBinary<name##Lanes<T>, L>(                                                                      \
            a, b, out, [](const P& x, const P& y, P& rare) { return eval<L, T>(x, y, rare); },               \
            [](T u, T v) { return kernel(u, v); });                                                          \
    }
VXKIT_APPLY_BINARY(atan2, atan2Eval, laneScalar::atan2)
VXKIT_APPLY_BINARY(atan2d, atan2dEval, laneScalar::atan2d)
VXKIT_APPLY_BINARY(hypot, hypotEval, laneScalar::hypot)
#undef VXKIT_APPLY_BINARY

}  // namespace

}  // namespace sk_scalar::detail

#endif

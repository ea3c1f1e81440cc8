// Lane forms of asinKernel and acosKernel (inverse_trig.cpp) over the registers of any target: every
// range of |x| is computed in every lane and the lane's own picked by masks, with one square root
// and one rational for all ranges. |x| >= 1, NaN and the tiny arguments go to the scalar kernels.
#ifndef VXKIT_KERNELS_REAL_ASIN_ACOS_LANE_STEPS_HPP
#define VXKIT_KERNELS_REAL_ASIN_ACOS_LANE_STEPS_HPP

#include "kernels/real/exp_log_lane_steps.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/inverse_trig_lane_steps.hpp"
#include "kernels/real/lane_table.hpp"

namespace sk_scalar::detail {

namespace {

// The head of s whose square is exact (WordView::head): the low word cleared, or for a single the
// upper 12 bits of the significand kept.
template <class L, int R>
Pack<L, R> headOf(const Pack<L, R>& s) {
    if constexpr (sizeof(typename L::T) == 8) {
        return fromHighWord(highWord(s));
    } else {
        return fromHighWord(highWord(s) & static_cast<std::int32_t>(0xFFFFF000));
    }
}

// asin(x)
// Method: as asinKernel: |x| < 0.5 gives x + x*R(x*x); above, s = sqrt((1-|x|)/2) and
//         pi/2 - 2*asin(s) with the exact head of s below 0.975, without it from 0.975; sign last.
template <class L, class T, int N>
Pack<L, N> asinEval(const Pack<L, N>& x0, Pack<L, N>& rare) {
    typedef typename ArcOf<T>::type A;
    typedef Pack<L, N> P;
    const WordPack<L, N> ix = highWord(x0) & 0x7FFFFFFF;
    rare = ge(ix, A::kOneHighWord) | lt(ix, A::kAsinTiny);
    const P x = tameRare(rare, x0, T(0.25));
    const P small = lt(ix, A::kHalfHighWord);
    const P nearOne = ge(ix, A::kAsinNearOne);
    const P u = T(1) - andNot(P::splat(T(-0.0)), x);
    const P t = u * T(0.5);
    const P s = squareRoot(t);
    const P w = A::asinRatio(select(small, x * x, t));
    const P rSmall = x + x * w;
    const P rNear = A::kPio2Hi - (T(2) * (s + s * w) - A::kPio2Lo);
    const P hd = headOf(s);
    const P c = (t - hd * hd) / (s + hd);
    const P p = T(2) * s * w - (A::kPio2Lo - T(2) * c);
    const P h = A::kPio4Hi - T(2) * hd;
    const P rMid = A::kPio4Hi - (p - h);
    return select(small, rSmall, select(nearOne, rNear, rMid) ^ signOf(x));
}

// acos(x)
// Method: as acosKernel: |x| < 0.5 gives pi/2 - (x + x*R(x*x)) with pi/2 as head + tail; otherwise
//         z = (1-|x|)/2, s = sqrt(z): pi - 2*(s + R(z)*s - tail) for x < 0, 2*(head + tail) of
//         asin(s) for x > 0. (1 + x for x < 0 rounds as 1 - |x|.)
template <class L, class T, int N>
Pack<L, N> acosEval(const Pack<L, N>& x0, Pack<L, N>& rare) {
    typedef typename ArcOf<T>::type A;
    typedef Pack<L, N> P;
    const WordPack<L, N> hx = highWord(x0);
    const WordPack<L, N> ix = hx & 0x7FFFFFFF;
    rare = ge(ix, A::kOneHighWord) | le(ix, A::kAcosTinyMax) | lt(ix, A::kAcosNoRatio);
    const P x = tameRare(rare, x0, T(0.25));
    const P small = lt(ix, A::kHalfHighWord);
    const P negative = lt(hx, 0);
    const P z = (T(1) - andNot(P::splat(T(-0.0)), x)) * T(0.5);
    const P s = squareRoot(z);
    const P r = A::asinRatio(select(small, x * x, z));
    const P rSmall = A::kPio2Hi - (x - (A::kPio2Lo - x * r));
    const P rNeg = A::kPi - T(2) * (s + (r * s - A::kPio2Lo));
    const P df = headOf(s);
    const P c = (z - df * df) / (s + df);
    const P rPos = T(2) * (df + (r * s + c));
    return select(small, rSmall, select(negative, rNeg, rPos));
}

template <class L, class T>
void asinBlock(const T* in, T* out) {
    typedef Pack<L, asinLanes<T>::kRegs> P;
    applyUnary<asinLanes<T>, L>(
        in, out, [](const P& x, P& rare) { return asinEval<L, T>(x, rare); }, [](T v) { return laneScalar::asin(v); });
}

template <class L, class T>
void acosBlock(const T* in, T* out) {
    typedef Pack<L, acosLanes<T>::kRegs> P;
    applyUnary<acosLanes<T>, L>(
        in, out, [](const P& x, P& rare) { return acosEval<L, T>(x, rare); }, [](T v) { return laneScalar::acos(v); });
}

}  // namespace

}  // namespace sk_scalar::detail

#endif

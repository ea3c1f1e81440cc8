// Lane form of atanKernel (inverse_trig_internal.hpp) over the registers of any target: the range of |x| picks the reduction
// t = (num)/(den) and the head and tail of atan(c) by selects, one division for all ranges, then
// the series of the precision's traits (atanSeries) as in the scalar kernel.
#ifndef VXKIT_KERNELS_REAL_INVERSE_TRIG_LANE_STEPS_HPP
#define VXKIT_KERNELS_REAL_INVERSE_TRIG_LANE_STEPS_HPP

#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/inverse_trig_lanes.hpp"
#include "kernels/real/lane_flags.hpp"
#include "kernels/real/lane_table.hpp"

namespace sk_scalar::detail {

namespace {

template <class T>
struct ArcOf;
template <>
struct ArcOf<double> {
    typedef ArcDouble type;
};
template <>
struct ArcOf<float> {
    typedef ArcSingle type;
};

// c[id] lane by lane for the nested masks below1 (id 0), below2 (id <= 1) and below3 (id <= 2), else
// c[3]: each mask flips the bits from one constant to the next.
template <class P, class T>
P byRange(const P& below1, const P& below2, const P& below3, const T (&c)[4]) {
    const P c3 = P::splat(c[3]);
    const P d2 = c3 ^ P::splat(c[2]);
    const P d1 = P::splat(c[2]) ^ P::splat(c[1]);
    const P d0 = P::splat(c[1]) ^ P::splat(c[0]);
    return ((c3 ^ (below3 & d2)) ^ (below2 & d1)) ^ (below1 & d0);
}

// atan(x)
// Method: as atanKernel: |x| < 7/16 takes the series directly (id = -1); otherwise |x| is reduced
//         around 0.5, 1, 1.5 or infinity (id 0 to 3), the series added to atan(c), the sign restored.
//         rare is set where the kernel does not take the series: NaN, |x| >= kAtanNoSeries,
//         |x| < 2^-29; those lanes are evaluated as 0.5.
template <class L, class T, int N>
inline Pack<L, N> atanEval(const Pack<L, N>& x0, Pack<L, N>& rare) {
    typedef typename ArcOf<T>::type A;
    typedef Pack<L, N> P;
    const WordPack<L, N> hx = highWord(x0);
    const WordPack<L, N> ix = hx & 0x7FFFFFFF;
    rare = ge(ix, A::kAtanNoSeries) | lt(ix, A::kAtanTiny);
    const P xt = tameRare(rare, x0, T(0.5));
    const P direct = lt(ix, A::kAtanRange[0]);  // id = -1
    const P below1 = lt(ix, A::kAtanRange[1]);  // id 0 (or -1)
    const P below2 = lt(ix, A::kAtanRange[2]);  // id 1 or below
    const P below3 = lt(ix, A::kAtanRange[3]);  // id 2 or below
    const P ax = andNot(P::splat(T(-0.0)), xt);
    // The four reductions as one, t = (a*|x| - b)/(a + b*|x|): (a, b) = (2, 1), (1, 1), (1, 1.5) and
    // (0, 1) give (2x-1)/(2+x), (x-1)/(x+1), (x-1.5)/(1+1.5x) and -1/x with the scalar code's
    // roundings (the products by 1 and 0 and the sums with 0 are exact).
    const P a = (T(2) - andNot(below1, P::splat(T(1)))) - andNot(below3, P::splat(T(1)));
    const P b = T(1) + (andNot(below2, below3) & P::splat(T(0.5)));
    const P x = select(direct, xt, (a * ax - b) / (a + b * ax));
    const P hi = byRange(below1, below2, below3, A::kAtanHi);
    const P lo = byRange(below1, below2, below3, A::kAtanLo);
    const P z = x * x;
    const P w = z * z;
    P s1, s2;
    A::atanSeries(z, w, s1, s2);
    const P r = hi - ((x * (s1 + s2) - lo) - x);
    return select(direct, x - x * (s1 + s2), r ^ signOf(xt));
}

template <class L, class T>
[[gnu::flatten]] void atanPack(const T* in, T* out) {
    typedef Pack<L, kPackRegs<L, kAtanLaneRegisters>> P;
    const P x0 = P::load(in);
    P rare;
    atanEval<L, T>(x0, rare).store(out);
    redoLanes(rare, x0, out, [](T v) { return laneScalar::atan(v); });
}

// One block of the lane form in packs of L's registers.
template <class L, class T>
void atanBlock(const T* in, T* out) {
    constexpr unsigned long n = kPackRegs<L, kAtanLaneRegisters> * L::W;
    static_assert(atanLanes<T>::kBlock % n == 0, "whole packs");
    for (unsigned long i = 0; i < atanLanes<T>::kBlock; i += n) atanPack<L>(in + i, out + i);
}

}  // namespace

}  // namespace sk_scalar::detail

#endif

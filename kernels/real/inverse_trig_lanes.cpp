// Lane form of atanKernel (inverse_trig_internal.hpp): the range of |x| picks the reduction
// t = (num)/(den) and the head and tail of atan(c) by selects, one division for all ranges, then
// the series of the precision's traits (atanSeries) as in the scalar kernel.
#include "kernels/real/inverse_trig_lanes.hpp"

#include "kernels/real/inverse_trig_internal.hpp"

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

}  // namespace

// atan(x)
// Method: as atanKernel: |x| < 7/16 takes the series directly (id = -1); otherwise |x| is reduced
//         around 0.5, 1, 1.5 or infinity (id 0 to 3), the series added to atan(c), the sign restored.
template <class T>
[[gnu::flatten]] void atanLanes<T>::apply(const T* in, T* out) {
    typedef typename ArcOf<T>::type A;
    typedef Pack<Lanes<T>, kAtanLaneRegisters> P;
    const P x0 = P::load(in);
    const WordPack<Lanes<T>, kAtanLaneRegisters> hx = highWord(x0);
    const WordPack<Lanes<T>, kAtanLaneRegisters> ix = hx & 0x7FFFFFFF;
    const P rare = ge(ix, A::kAtanHuge) | lt(ix, A::kAtanTiny);
    const P direct = lt(ix, A::kAtanRange[0]);  // id = -1
    const P below1 = lt(ix, A::kAtanRange[1]);  // id 0 (or -1)
    const P below2 = lt(ix, A::kAtanRange[2]);  // id 1 or below
    const P below3 = lt(ix, A::kAtanRange[3]);  // id 2 or below
    const P ax = andNot(P::splat(T(-0.0)), x0);
    // Numerators and denominators of the four reductions, picked from id 3 downwards.
    P num = P::splat(T(-1));
    P den = ax;
    num = select(below3, ax - T(1.5), num);
    den = select(below3, T(1) + T(1.5) * ax, den);
    num = select(below2, ax - T(1), num);
    den = select(below2, ax + T(1), den);
    num = select(below1, T(2) * ax - T(1), num);
    den = select(below1, T(2) + ax, den);
    const P x = select(direct, x0, num / den);
    P hi = P::splat(A::kAtanHi[3]);
    P lo = P::splat(A::kAtanLo[3]);
    hi = select(below3, A::kAtanHi[2], hi);
    lo = select(below3, A::kAtanLo[2], lo);
    hi = select(below2, A::kAtanHi[1], hi);
    lo = select(below2, A::kAtanLo[1], lo);
    hi = select(below1, A::kAtanHi[0], hi);
    lo = select(below1, A::kAtanLo[0], lo);
    const P z = x * x;
    const P w = z * z;
    P s1, s2;
    A::atanSeries(z, w, s1, s2);
    const P r = hi - ((x * (s1 + s2) - lo) - x);
    const P result = select(direct, x - x * (s1 + s2), r ^ signOf(x0));
    result.store(out);
    redoLanes(rare, x0, out, [](T v) { return atanKernel(v); });
}

template struct atanLanes<double>;
template struct atanLanes<float>;

}  // namespace sk_scalar::detail

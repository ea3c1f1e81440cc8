// Lane forms of sinh, cosh and tanh (hyperbolic.cpp) over the registers of any target (included by
// each target's unit, internal to it): the kernels' branches become masks, their calls of expm1 and
// exp the lane steps of those (exp_log_lane_steps.hpp) on the same arguments, so each formula sees
// the scalar kernel's bits. The exp step runs only for packs with a lane in its range, the expm1 step
// likewise. Rare: NaN and infinities, |x| beyond exp's overflow threshold (sinh, cosh), subnormal x
// (sinh, tanh) and the lanes the exp and expm1 steps screen.
#ifndef VXKIT_KERNELS_REAL_HYPERBOLIC_LANE_STEPS_HPP
#define VXKIT_KERNELS_REAL_HYPERBOLIC_LANE_STEPS_HPP

#include <cstdint>

#include "kernels/real/exp_log_lane_steps.hpp"
#include "kernels/real/hyperbolic_lanes.hpp"
#include "kernels/real/lane_flags.hpp"
#include "kernels/real/lane_table.hpp"
#include "kernels/real/word_view_internal.hpp"

namespace sk_scalar::detail {

namespace {

// The words on which the kernels branch (hyperbolic.cpp), double high word / single pattern.
template <class T>
struct HyperbolicWords {
    static constexpr std::int32_t kOne = WordView<T>::kOneHighWord;
    static constexpr std::int32_t kInf = WordView<T>::kInfHighWord;
    static constexpr std::int32_t kHalfLn2 = byPrecision<T>(0x3FD62E42, 0x3EB17216);
    static constexpr std::int32_t kCoshTiny = byPrecision<T>(0x3C800000, 0x0DA24260);
    static constexpr std::int32_t kSinhTiny = byPrecision<T>(0x3E300000, 0x31800016);
    static constexpr std::int32_t kTanhTiny = byPrecision<T>(0x3C800000, 0x24000080);
    static constexpr std::int32_t kBelow22 = byPrecision<T>(0x4035FFFF, 0x41AFFFFF);
    static constexpr std::int32_t kExpMax = byPrecision<T>(0x40862E41, 0x42B17217);
};

// The subnormal lanes, where sinh and tanh return x and the scalar kernel raises underflow.
template <class T, class P, class Wd>
inline P subnormal(const P& x, const Wd& ix) {
    return andNot(eq(x, P::splat(T(0))), lt(ix, WordView<T>::kMinNormalHighWord));
}

// Where any lane of use is set: t = step(arg), those lanes take form(t) into r and, where the step
// screened its argument, are marked rare.
template <class P, class Step, class Form>
inline void stepLanes(const P& use, const P& arg, Step step, Form form, P& r, P& rare) {
    if (!anyLane(use)) return;
    P stepRare;
    const P t = step(arg, stepRare);
    r = select(use, form(t), r);
    rare = rare | (use & stepRare);
}

// The steps as function objects, so that stepLanes inlines them.
template <class T>
struct Expm1Step {
    template <class P>
    P operator()(const P& x, P& rare) const {
        return expm1Eval<T>(x, rare);
    }
};
template <class T>
struct ExpStep {
    template <class P>
    P operator()(const P& x, P& rare) const {
        return expEval<T>(x, rare);
    }
};

// ---------------------------------------------------------------------------------------------
// sinh(x): |x| < tiny gives x; below 1 h*(2t - t^2/(1 + t)), below 22 h*(t/(1 + t) + t) with
// t = expm1(|x|); h*exp(|x|) up to exp's threshold; beyond it rare.
template <class T, class P>
inline P sinhEval(const P& x, P& rare) {
    typedef HyperbolicWords<T> H;
    const auto ix = highWord(x) & 0x7FFFFFFF;
    const P h = withSignOf(T(0.5), x);
    const P ax = andNot(P::splat(T(-0.0)), x);
    const P small = le(ix, H::kBelow22);
    rare = gt(ix, H::kExpMax) | subnormal<T>(x, ix);
    P r = x;
    const P useExpm1 = andNot(lt(ix, H::kSinhTiny), small);
    const P belowOne = lt(ix, H::kOne);
    stepLanes(useExpm1, ax, Expm1Step<T>(), [&](const P& t) {
        return select(belowOne, h * (T(2) * t - (t * t) / (T(1) + t)), h * (t / (T(1) + t) + t));
    }, r, rare);
    stepLanes(invert(small | rare), ax, ExpStep<T>(), [&](const P& t) { return h * t; }, r, rare);
    return r;
}

// ---------------------------------------------------------------------------------------------
// cosh(x): with t = expm1(|x|) and w = 1 + t, w below tiny and 1 + t^2/(w + w) up to 0.5*ln2; with
// t = exp(|x|), t/2 + 1/(2t) below 22 and t/2 up to exp's threshold; beyond it rare.
template <class T, class P>
inline P coshEval(const P& x, P& rare) {
    typedef HyperbolicWords<T> H;
    const auto ix = highWord(x) & 0x7FFFFFFF;
    const P ax = andNot(P::splat(T(-0.0)), x);
    rare = gt(ix, H::kExpMax);
    const P useExpm1 = le(ix, H::kHalfLn2);
    P r = x;
    const P tiny = lt(ix, H::kCoshTiny);
    stepLanes(useExpm1, ax, Expm1Step<T>(), [&](const P& t) {
        const P w = T(1) + t;
        return select(tiny, w, T(1) + (t * t) / (w + w));
    }, r, rare);
    const P below22 = le(ix, H::kBelow22);
    stepLanes(invert(useExpm1 | rare), ax, ExpStep<T>(), [&](const P& t) {
        const P t22 = tameRare(invert(below22), t, T(1));  // 0.5/t underflows in the lanes beyond 22
        return select(below22, T(0.5) * t + T(0.5) / t22, T(0.5) * t);
    }, r, rare);
    return r;
}

// ---------------------------------------------------------------------------------------------
// tanh(x): z = 1 - 2/(t + 2) with t = expm1(2|x|) from 1, -t/(t + 2) with t = expm1(-2|x|) below,
// 1 above 22, with the sign of x; x*(1 + x) below tiny. NaN and infinities rare.
template <class T, class P>
inline P tanhEval(const P& x, P& rare) {
    typedef HyperbolicWords<T> H;
    const auto ix = highWord(x) & 0x7FFFFFFF;
    const P ax = andNot(P::splat(T(-0.0)), x);
    rare = ge(ix, H::kInf) | subnormal<T>(x, ix);
    const P big = gt(ix, H::kBelow22);
    const P tiny = lt(ix, H::kTanhTiny);
    P z = P::splat(T(1));
    const P useExpm1 = invert(big | tiny);
    const P fromOne = ge(ix, H::kOne);
    // Beyond 22 the formulas are not taken, and 2|x| and x*(1 + x) would overflow there.
    const P xs = tameRare(big, x, T(0.5));
    const P axs = tameRare(big, ax, T(0.5));
    stepLanes(useExpm1, select(fromOne, T(2) * axs, T(-2) * axs), Expm1Step<T>(), [&](const P& t) {
        return select(fromOne, T(1) - T(2) / (t + T(2)), (t ^ T(-0.0)) / (t + T(2)));
    }, z, rare);
    return select(tiny, xs * (T(1) + xs), z ^ signOf(x));
}

#define VXKIT_HYPERBOLIC_BLOCK(name)                                                                  \
    template <class L, class T>                                                                       \
    [[gnu::flatten]] void name##Block(const T* in, T* out) {                                          \
        typedef Pack<L, kHyperbolicLaneRegisters> P;                                                  \
        applyUnary<name##Lanes<T>, L>(                                                                \
            in, out, [](const P& x, P& rare) { return name##Eval<T>(x, rare); },                      \
            [](T v) { return laneScalar::name(v); });                                                  \
    }
VXKIT_HYPERBOLIC_BLOCK(sinh)
VXKIT_HYPERBOLIC_BLOCK(cosh)
VXKIT_HYPERBOLIC_BLOCK(tanh)
#undef VXKIT_HYPERBOLIC_BLOCK

}  // namespace

}  // namespace sk_scalar::detail

#endif

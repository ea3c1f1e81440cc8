// Lane forms of sqrt and of ceil, floor, fix and round (by_precision.hpp, rounding.hpp) over the
// registers of any target (included by each target's unit, internal to it). The square root is the
// IEEE operation, the same bits in every register width; NaN arguments are redone by the scalar
// kernel. The roundings truncate through the truncating conversion to words, which never depends on
// the rounding mode, then step by one where the rule rounds away from the truncation: every step is
// exact, so they have no rare lanes.
#ifndef VXKIT_KERNELS_REAL_SQRT_ROUNDING_LANE_STEPS_HPP
#define VXKIT_KERNELS_REAL_SQRT_ROUNDING_LANE_STEPS_HPP

#include "kernels/real/bits.hpp"
#include "kernels/real/exp_log_lane_steps.hpp"
#include "kernels/real/lane_table.hpp"
#include "kernels/real/rounding.hpp"

namespace sk_scalar::detail {

namespace {

// sqrt(+0 + x): -0 gives +0; below zero the default NaN.
template <class T, class P>
inline P sqrtEval(const P& x, P& rare) {
    rare = unordered(x, x);
    const P root = squareRoot(T(0) + x);
    return select(lt(x, T(0)), bits::defaultNaNOf<T>(), root);
}

// x with its fraction bits cleared, a zero with the sign of x. Below 2^31 the conversion truncates x
// itself; a double from 2^31 has an integer high word hi, and x - hi (exact, below 2^31, of the sign
// of x) is truncated instead. From 2^52 (single: 2^23), Inf and NaN, x itself.
template <class T, class P>
inline P truncateLanes(const P& x) {
    const P ax = andNot(P::splat(T(-0.0)), x);
    P t;
    if constexpr (sizeof(T) == 8) {
        const P hi = select(le(P::splat(0x1p31), ax), fromHighWord(highWord(x)), T(0));
        t = hi + toValue(truncToWord(x - hi));  // exact: the sum is x without its fraction bits
    } else {
        t = toValue(truncToWord(x));
    }
    return select(lt(ax, byPrecision<T>(0x1p52, 0x1p23f)), t | signOf(x), x);
}

// One step of 1 away from the truncation t where the mode rounds that way; t +- 1 is exact and
// never zero. Round steps where the fraction |x - t| is at least one half (halves away from zero).
// Lanes from 2^52 (single: 2^23), Inf and NaN are their own rounding: they are rounded as 0, so that
// no conversion goes out of range and no infinity is subtracted, and given back unchanged.
template <rounding::Mode mode, class T, class P>
inline P roundEval(const P& v) {
    using rounding::Mode;
    const P fractional = lt(andNot(P::splat(T(-0.0)), v), byPrecision<T>(0x1p52, 0x1p23f));
    const P x = select(fractional, v, T(0));
    const P t = truncateLanes<T>(x);
    P r = t;
    if constexpr (mode == Mode::Ceil) {
        r = select(lt(t, x), t + T(1), t);
    } else if constexpr (mode == Mode::Floor) {
        r = select(lt(x, t), t - T(1), t);
    } else if constexpr (mode == Mode::Round) {
        const P fraction = andNot(P::splat(T(-0.0)), x - t);
        r = select(le(P::splat(T(0.5)), fraction), t + withSignOf(T(1), x), t);
    }
    return select(fractional, r, v);
}

template <class L, class T>
void sqrtBlock(const T* in, T* out) {
    typedef Pack<L, sqrtLanes<T>::kRegs> P;
    applyUnary<sqrtLanes<T>, L>(
        in, out, [](const P& x, P& rare) { return sqrtEval<T>(x, rare); }, [](T v) { return laneScalar::sqrt(v); });
}

// The roundings: every lane exact, no scalar redo.
#define VXKIT_ROUNDING_BLOCK(name, mode)                                                   \
    template <class L, class T>                                                            \
    [[gnu::flatten]] void name##Block(const T* in, T* out) {                               \
        typedef Pack<L, name##Lanes<T>::kRegs> P;                                          \
        static_assert(name##Lanes<T>::kBlock % P::kCount == 0, "whole packs");              \
        for (unsigned long i = 0; i < name##Lanes<T>::kBlock; i += P::kCount) {             \
            roundEval<rounding::Mode::mode, T>(P::load(in + i)).store(out + i);             \
        }                                                                                  \
    }
VXKIT_ROUNDING_BLOCK(ceil, Ceil)
VXKIT_ROUNDING_BLOCK(floor, Floor)
VXKIT_ROUNDING_BLOCK(fix, Fix)
VXKIT_ROUNDING_BLOCK(round, Round)
#undef VXKIT_ROUNDING_BLOCK

}  // namespace

}  // namespace sk_scalar::detail

#endif

// Element-wise minimum and maximum. A NaN operand loses to a number on either side; equal operands
// (+0.0 against -0.0 included) give a. Complex values are ordered by magnitude, equal magnitudes by a
// fixed cascade of tie-breaks. The result is always a copy of one operand.
#include <xmmintrin.h>

#include <cmath>

#include "binary/min_max_vector.hpp"
#include "binary/simd_entry.hpp"
#include "binary/work_type.hpp"
#include "frame/binary_drivers.hpp"
#include "frame/fp_environment.hpp"
#include "frame/operation_table.hpp"
#include "kernels/real/by_precision.hpp"
#include "vxkit/binary/min_max.hpp"

namespace sk_scalar::detail {

namespace {

// The larger and the smaller of |re| and |im|.
template <class T>
struct Extent {
    T absRe, absIm, max, min;
    Extent(T re, T im) : absRe(std::fabs(re)), absIm(std::fabs(im)) {
        min = std::isless(absRe, absIm) ? absRe : absIm;
        max = std::isgreater(absIm, absRe) ? absIm : absRe;
    }
};

// The cascade of Min and Max on equal magnitudes: true when b is chosen. Max's rungs are Min's with
// a and b exchanged: (ur, ui) is the operand whose being the greater at a rung keeps a (a for Max,
// b for Min), (vr, vi) the other. Two steps look at a alone in both (its |re| > |im| and its ai > 0), and on the
// step for two negative real parts Max answers the negation of Min.
template <bool IsMax, class T>
bool tieBreak(T ar, T ai, T br, T bi, bool magnitudeIsInfinite) {
    const T ur = IsMax ? ar : br, ui = IsMax ? ai : bi;
    const T vr = IsMax ? br : ar, vi = IsMax ? bi : ai;
    if (magnitudeIsInfinite) {
        // Halved magnitudes separate finite operands whose magnitude overflowed.
        const T hu = hypotKernel(ur * T(0.5), ui * T(0.5));
        const T hv = hypotKernel(vr * T(0.5), vi * T(0.5));
        if (std::isgreater(hu, hv)) return false;
        if (std::isgreater(hv, hu)) return true;
    }
    const Extent<T> eu(ur, ui), ev(vr, vi);
    if (eu.max == ev.max) {
        if (std::isgreater(eu.min, ev.min)) return false;
        if (std::isgreater(ev.min, eu.min)) return true;
    } else {
        if (std::isgreater(eu.max, ev.max) && std::isgreaterequal(eu.min, ev.min)) return false;
        if (std::isgreater(ev.max, eu.max) && std::isgreaterequal(ev.min, eu.min)) return true;
        return !std::isgreater(eu.min / eu.max, ev.min / ev.max);
    }
    const T tu = atan2Kernel(ui, ur);
    const T tv = atan2Kernel(vi, vr);
    if (std::isgreater(tu, tv)) return false;
    if (std::isgreater(tv, tu)) return true;
    if (std::isless(ar, T(0)) && std::isless(br, T(0))) {
        const bool minChoosesB = std::isgreater(br, ar) ? std::isgreater(ai, T(0)) : !std::isgreater(ai, T(0));
        return IsMax ? !minChoosesB : minChoosesB;
    }
    if (std::isgreater(std::fabs(ar), std::fabs(ai))) return !std::isgreaterequal(ui, vi);
    if (std::isgreater(ai, T(0))) return !std::isgreaterequal(vr, ur);
    return !std::isgreaterequal(ur, vr);
}

}  // namespace

template <class T>
bool locTieBreakForComplexMin(T ar, T ai, T br, T bi, bool magnitudeIsInfinite) {
    return tieBreak<false>(ar, ai, br, bi, magnitudeIsInfinite);
}

template <class T>
bool locTieBreakForComplexMax(T ar, T ai, T br, T bi, bool magnitudeIsInfinite) {
    return tieBreak<true>(ar, ai, br, bi, magnitudeIsInfinite);
}

template VXKIT_API bool locTieBreakForComplexMin<double>(double, double, double, double, bool);
template VXKIT_API bool locTieBreakForComplexMin<float>(float, float, float, float, bool);
template VXKIT_API bool locTieBreakForComplexMax<double>(double, double, double, double, bool);
template VXKIT_API bool locTieBreakForComplexMax<float>(float, float, float, float, bool);

}  // namespace sk_scalar::detail

namespace vx {

using detail::Work;

namespace {

// Complex selection: true when b is chosen. Identical operands give a without a magnitude; a NaN
// magnitude loses, and equal magnitudes go to the tie-break.
template <bool IsMax, class W>
inline bool complexChoosesB(W ar, W ai, W br, W bi) {
    if (ar == br && ai == bi) return false;
    const W ma = sk_scalar::detail::hypotKernel(ar, ai);
    const W mb = sk_scalar::detail::hypotKernel(br, bi);
    if constexpr (IsMax) {
        if (std::isgreater(ma, mb) || std::isnan(mb)) return false;
        if (std::isgreater(mb, ma) || std::isnan(ma)) return true;
        return sk_scalar::detail::locTieBreakForComplexMax<W>(ar, ai, br, bi, ma == W(HUGE_VAL));
    } else {
        if (std::isgreater(mb, ma) || std::isnan(mb)) return false;
        if (std::isgreater(ma, mb) || std::isnan(ma)) return true;
        return sk_scalar::detail::locTieBreakForComplexMin<W>(ar, ai, br, bi, ma == W(HUGE_VAL));
    }
}

// The result is a copy of an operand and raises nothing: the flags of the magnitudes and tie-breaks
// (an overflowing or underflowing hypot, a tiny angle) are dropped.
template <bool IsMax, class T0, class T1, class T2>
inline void complexSelect(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) {
    typedef Work<T0, T1, T2> W;
    const unsigned status = _mm_getcsr();
    const bool choosesB = complexChoosesB<IsMax, W>(ar, ai, br, bi);
    if (_mm_getcsr() != status) _mm_setcsr(status);
    if (choosesB) {
        *re = T0(br);
        *im = T0(bi);
    } else {
        *re = T0(ar);
        *im = T0(ai);
    }
}

}  // namespace

template <class T0, class T1, class T2>
T0 MinFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    const W x = a, y = b;
    return (std::isless(y, x) || (x != x && y == y)) ? T0(y) : T0(x);
}

template <class T0, class T1, class T2>
T0 MaxFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    const W x = a, y = b;
    return (std::isgreater(y, x) || (x != x && y == y)) ? T0(y) : T0(x);
}

template <class T0, class T1, class T2>
void MinFtor<T0, T1, T2>::operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const {
    complexSelect<false>(re, im, ar, ai, br, bi);
}

template <class T0, class T1, class T2>
void MaxFtor<T0, T1, T2>::operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const {
    complexSelect<true>(re, im, ar, ai, br, bi);
}

// The vector functors are in min_max_vector.hpp, which the AVX2 unit compiles too.

template <class T0, class T1, class T2>
void Min(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
         unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    detail::simdRealEntry<MinSSE2Ftor, MinFtor, detail::MixedRealLoop::Driver>(dst, a, b, strideDst, strideA,
                                                                               strideB, count);
}

template <class T0, class T1, class T2>
void Max(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
         unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    detail::simdRealEntry<MaxSSE2Ftor, MaxFtor, detail::MixedRealLoop::Driver>(dst, a, b, strideDst, strideA,
                                                                               strideB, count);
}

template <class T0, class T1, class T2>
unsigned long Min(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                  unsigned long strideA, unsigned long strideB, unsigned long count)
                  noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return binaryVectorOp(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count,
                          MinFtor<T0, T1, T2>());
}

template <class T0, class T1, class T2>
unsigned long Max(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                  unsigned long strideA, unsigned long strideB, unsigned long count)
                  noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return binaryVectorOp(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count,
                          MaxFtor<T0, T1, T2>());
}

// Exported instances.
#define VXKIT_MIN_MAX(T0, T1, T2)                                                                             \
    template struct MinFtor<T0, T1, T2>;                                                                      \
    template struct MaxFtor<T0, T1, T2>;                                                                      \
    template void Min<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long);  \
    template void Max<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long);  \
    template unsigned long Min<T0, T1, T2>(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,        \
                                           unsigned long, unsigned long);                                    \
    template unsigned long Max<T0, T1, T2>(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,        \
                                           unsigned long, unsigned long);                                    \
    template unsigned long binaryVectorOp(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,         \
                                          unsigned long, unsigned long, MinFtor<T0, T1, T2>);                \
    template unsigned long binaryVectorOp(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,         \
                                          unsigned long, unsigned long, MaxFtor<T0, T1, T2>);

#define VXKIT_MIN_MAX_SIMD(T, V)                                                                               \
    template V MinSSE2Ftor<V>::operator()(V, V) const;                                                         \
    template V MaxSSE2Ftor<V>::operator()(V, V) const;                                                         \
    template void binaryVectorSSE2OpFloat(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long, \
                                          MinSSE2Ftor<V>, MinFtor<T, T, T>);                                   \
    template void binaryVectorSSE2OpFloat(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long, \
                                          MaxSSE2Ftor<V>, MaxFtor<T, T, T>);

#define VXKIT_MIN_MAX_MIXED(T0, T1, T2)                                                                          \
    template void binaryVectorOp(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long,       \
                                 MinFtor<T0, T1, T2>);                                                           \
    template void binaryVectorOp(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long,       \
                                 MaxFtor<T0, T1, T2>);

VXKIT_BINARY_TYPES(VXKIT_MIN_MAX)
VXKIT_MIN_MAX_SIMD(double, f64x2)
VXKIT_MIN_MAX_SIMD(float, f32x4)
VXKIT_MIN_MAX_MIXED(float, float, double)
VXKIT_MIN_MAX_MIXED(float, double, float)

}  // namespace vx

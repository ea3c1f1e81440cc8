// Lane forms of exp, expm1, log, log1p and log10 (exp.cpp, log.cpp, log1p.cpp) over the registers
// of any target (included by each target's unit, internal to it): the same steps
// under the same names, branches turned into masks. Where the kernel picks one of several formulas every formula is
// computed and the lane's own is selected; the screened arguments (NaN, infinities, the overflow and
// underflow ranges, tiny and subnormal arguments, subnormal results, arguments within 2^-20 of a
// power of two for the logarithms) are marked rare and recomputed by the scalar kernel.
#ifndef VXKIT_KERNELS_REAL_EXP_LOG_LANE_STEPS_HPP
#define VXKIT_KERNELS_REAL_EXP_LOG_LANE_STEPS_HPP

#include <cstdint>
#include <type_traits>

#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/exp_log_lanes.hpp"
#include "kernels/real/lane_flags.hpp"
#include "kernels/real/lane_table.hpp"

namespace sk_scalar::detail {

namespace {

template <class T>
constexpr bool kIsDouble = std::is_same_v<T, double>;

// k of the shared reduction x = k*ln2 + (hi - lo): 0 for |x| <= 0.5*ln2, +-1 below 1.5*ln2, else the
// truncation of x*invln2 +- 0.5. With t = k the reduction's three forms are one: x - t*ln2Hi is
// x - (+-ln2Hi) for k = +-1 and x for k = 0, t*ln2Lo is +-ln2Lo or +0.
template <class T, class P, class Wd>
inline Wd reduceLn2K(const P& x, const Wd& hx, const Wd& ix) {
    const P half = withSignOf(T(0.5), x);
    const Wd kFar = truncToWord(byPrecision<T>(kInvLn2, kInvLn2F) * x + half);
    const Wd sgn = shiftRight<31>(hx);  // -1 where x < 0
    const Wd kNear = (sgn + sgn) + 1;
    if constexpr (kIsDouble<T>) {
        return select(le(ix, 0x3FD62E42), Wd::splat(0), select(lt(ix, 0x3FF0A2B2), kNear, kFar));
    } else {
        return select(lt(ix, 0x3EB17218), Wd::splat(0), select(le(ix, 0x3F851591), kNear, kFar));
    }
}

template <class T, class P>
struct ReducedLanes {
    P hi, lo, r;
};

template <class T, class P, class Wd>
inline ReducedLanes<T, P> reduceLn2(const P& x, const Wd& k) {
    const P t = toValue(k);
    ReducedLanes<T, P> red;
    red.hi = x - t * byPrecision<T>(kLn2Hi[0], kLn2HiF[0]);
    red.lo = t * byPrecision<T>(kLn2Lo[0], kLn2LoF[0]);
    red.r = red.hi - red.lo;
    return red;
}

// ---------------------------------------------------------------------------------------------
// exp(x). The k = 0 form 1 - ((r*c)/(c - 2) - r) is the general 1 - ((lo - (r*c)/(2 - c)) - hi) at
// lo = +0, hi = r: (r*c)/(c - 2) is exactly -((r*c)/(2 - c)), so one division serves both.
template <class T, class P>
inline P expEval(const P& x0, P& rare) {
    const auto hx = highWord(x0);
    const auto ix = hx & 0x7FFFFFFF;
    if constexpr (kIsDouble<T>) {
        rare = ge(ix, 0x40862E42) | lt(ix, 0x3E300000);
    } else {
        rare = ge(ix, 0x42B17218) | le(ix, 0x31800015);
    }
    const P x = tameRare(rare, x0, T(1));

    const auto k = reduceLn2K<T>(x, hx, ix);
    const ReducedLanes<T, P> red = reduceLn2<T>(x, k);
    const P r = red.r;
    const P t = r * r;
    P c;
    if constexpr (kIsDouble<T>) {
        c = r - t * (kExpP1 + t * (kExpP2 + t * (kExpP3 + t * (kExpP4 + t * kExpP5))));
    } else {
        c = r - t * (kExpP1F + t * (kExpP2F + t * kExpP3F));
    }
    const P y = T(1) - ((red.lo - (r * c) / (T(2) - c)) - red.hi);
    rare = rare | lt(k, byPrecision<T>(-1021, -125));  // subnormal results
    return addExponent(y, k);
}

// ---------------------------------------------------------------------------------------------
// expm1(x)
template <class T, class P>
inline P expm1Eval(const P& x0, P& rare) {
    const auto hx = highWord(x0);
    const auto ix = hx & 0x7FFFFFFF;
    if constexpr (kIsDouble<T>) {
        rare = ge(ix, 0x4043687A) | lt(ix, 0x3C900000);
    } else {
        rare = ge(ix, 0x4195B844) | lt(ix, 0x33000000);
    }
    const P x = tameRare(rare, x0, T(1));

    const auto k = reduceLn2K<T>(x, hx, ix);
    const ReducedLanes<T, P> red = reduceLn2<T>(x, k);
    const P c = (red.hi - red.r) - red.lo;  // unused where k = 0

    const P r = red.r;
    const P hfx = T(0.5) * r;
    const P hxs = r * hfx;
    P r1;
    if constexpr (kIsDouble<T>) {
        r1 = T(1) + hxs * (kExpm1Q1 + hxs * (kExpm1Q2 + hxs * (kExpm1Q3 + hxs * (kExpm1Q4 + hxs * kExpm1Q5))));
    } else {
        r1 = T(1) + hxs * (kExpm1Q1F + hxs * (kExpm1Q2F + hxs * kExpm1Q3F));
    }
    const P t = T(3) - r1 * hfx;
    P e = hxs * ((r1 - t) / (T(6) - r * t));
    const P atZero = r - (r * e - hxs);

    e = (r * (e - c) - c);
    e = e - hxs;
    const P atMinusOne = T(0.5) * (r - e) - T(0.5);
    const P atOne = select(lt(r, T(-0.25)), T(-2) * (e - (r + T(0.5))), T(1) + T(2) * (r - e));
    const P far = addExponent(T(1) - (e - r), k) - T(1);  // k <= -2 (k > 56 is screened)
    // 2^-k on the exponent bits; 1 - 2^-k is exact for these k.
    constexpr int kBias = byPrecision<T>(0x3FF, 0x7F);
    constexpr int kHighFracBits = Lanes<T>::kHighFracBits;
    const P t2 = fromHighWord(shiftLeft<kHighFracBits>(kBias - k));
    const P t1 = T(1) - t2;
    const P lowK = addExponent(t1 - (e - r), k);
    const P highK = addExponent((r - (e + t2)) + T(1), k);
    const P mid = select(lt(k, byPrecision<T>(20, 23)), lowK, highK);
    return select(eq(k, 0), atZero,
                  select(eq(k, -1), atMinusOne, select(eq(k, 1), atOne, select(lt(k, -1), far, mid))));
}

// ---------------------------------------------------------------------------------------------
// log(x): x = 2^k*(1 + f); the half-square and the s*(f - R) forms, each at k = 0 and k != 0.
template <class T, class P>
inline P logEval(const P& x, P& rare) {
    const auto hx = highWord(x);
    if constexpr (kIsDouble<T>) {
        rare = lt(hx, 0x00100000) | ge(hx, 0x7FF00000);
        auto k = shiftRight<20>(hx) - 1023;
        const auto m = hx & 0x000FFFFF;
        const auto i = (m + 0x95F64) & 0x100000;
        const P xm = withHighWord(x, m | (i ^ 0x3FF00000));
        k = k + shiftRight<20>(i);
        const P f = xm - T(1);
        const P dk = toValue(k);
        rare = rare | lt((2 + m) & 0x000FFFFF, 3);  // |f| < 2^-20

        const P s = f / (T(2) + f);
        const P z = s * s;
        const P w = z * z;
        const P t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
        const P t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
        const P R = t2 + t1;
        // The k = 0 forms f - u are the k != 0 ones at dk = +0: +0 - (u - f) is exactly f - u.
        const P hfsq = (T(0.5) * f) * f;
        const P halfSquare = dk * kLn2Hi[0] - ((hfsq - (s * (hfsq + R) + dk * kLn2Lo[0])) - f);
        const P plain = dk * kLn2Hi[0] - ((s * (f - R) - dk * kLn2Lo[0]) - f);
        return select(gt((m - 0x6147A) | (0x6B851 - m), 0), halfSquare, plain);
    } else {
        rare = le(hx, 0x007FFFFF) | gt(hx, 0x7F7FFFFF);
        const auto m = hx & 0x007FFFFF;
        const auto i = (m + 0x4AFB0D) & 0x800000;
        const P f = fromHighWord(m | (i ^ 0x3F800000)) - T(1);
        const auto k = -127 + (shiftRight<23>(hx) + shiftRight<23>(i));
        const P dk = toValue(k);
        rare = rare | le((hx + 15) & 0x007FFFF0, 15);  // |f| tiny

        const P s = f / (T(2) + f);
        const P z = s * s;
        const P w = z * z;
        const P R = z * (kLg1F + w * kLg3F) + w * (kLg2F + w * kLg4F);
        return dk * kLn2HiLogF - ((s * (f - R) - dk * kLn2LoLogF) - f);  // k = 0 as in the double form
    }
}

// ---------------------------------------------------------------------------------------------
// log1p(x): f = x directly for -0.2929 < x < 0.41422 (k = 0), else from u = 1 + x with its rounding
// error c/u (u = x and c = 0 from 2^53, 2^25 in single).
template <class T, class P>
inline P log1pEval(const P& x0, P& rare) {
    typedef decltype(highWord(x0)) Wd;
    const Wd hx = highWord(x0);
    const Wd ax = hx & 0x7FFFFFFF;
    constexpr bool D = kIsDouble<T>;
    const P below = D ? lt(hx, 0x3FDA827A) : le(hx, 0x3ED413CF);  // x < sqrt(2) - 1
    rare = below & (D ? ge(ax, 0x3FF00000) | lt(ax, 0x3E200000) : ge(ax, 0x3F800000) | lt(ax, 0x31000000));
    rare = rare | (D ? ge(hx, 0x7FF00000) : gt(hx, 0x7F7FFFFF));
    const P x = tameRare(rare, x0, T(0.5));
    const P direct = below & (gt(hx, 0) | le(hx, D ? static_cast<std::int32_t>(0xBFD2BEC3)
                                                   : static_cast<std::int32_t>(0xBE95F618)));

    const P large = D ? ge(hx, 0x43400000) : ge(hx, 0x4C000000);
    P u = select(large, x, T(1) + x);
    Wd hu = highWord(u);
    Wd k = shiftRight<Lanes<T>::kHighFracBits>(hu) - byPrecision<T>(1023, 127);
    P c = select(gt(k, 0), T(1) - (u - x), x - (u - T(1)));
    c = select(large, P::splat(T(0)), c / u);
    hu = hu & byPrecision<T>(0x000FFFFF, 0x007FFFFF);
    const P low = D ? lt(hu, 0x6A09E) : le(hu, 0x3504F6);  // u in [1, sqrt(2))
    u = select(low, withHighWord(u, hu | byPrecision<T>(0x3FF00000, 0x3F800000)),
               withHighWord(u, hu | byPrecision<T>(0x3FE00000, 0x3F000000)));
    k = select(low, k, k + 1);
    hu = select(low, hu, shiftRight<2>(byPrecision<T>(0x00100000, 0x00800000) - hu));

    const P f = select(direct, x, u - T(1));
    k = select(direct, Wd::splat(0), k);
    hu = select(direct, Wd::splat(1), hu);
    c = select(direct, P::splat(T(0)), c);
    rare = rare | eq(hu, 0);  // |f| tiny

    const P dk = toValue(k);
    const P hfsq = (T(0.5) * f) * f;
    const P s = f / (T(2) + f);
    const P z = s * s;
    if constexpr (D) {
        const P R = z * (kLg1 + z * (kLg2 + z * (kLg3 + z * (kLg4 + z * (kLg5 + z * (kLg6 + z * kLg7))))));
        return select(eq(k, 0), f - (hfsq - s * (hfsq + R)),
                      dk * kLn2Hi[0] - ((hfsq - (s * (hfsq + R) + (dk * kLn2Lo[0] + c))) - f));
    } else {
        const P R = z * (kLg1F + z * (kLg2F + z * (kLg3F + z * kLg4F)));
        return select(eq(k, 0), f - (hfsq - s * (hfsq + R)),
                      dk * kLn2HiLogF - ((hfsq - (s * (hfsq + R) + (c + dk * kLn2LoLogF))) - f));
    }
}

// ---------------------------------------------------------------------------------------------
// log10(x) = (log(m)*ivln10 + y*log10_2lo) + y*log10_2hi, m in [1, 2) for y >= 0, [1/2, 1) below.
template <class T, class P>
inline P log10Eval(const P& x, P& rare) {
    const auto hx = highWord(x);
    constexpr int kHighFracBits = Lanes<T>::kHighFracBits;
    if constexpr (kIsDouble<T>) {
        rare = lt(hx, 0x00100000) | ge(hx, 0x7FF00000);
    } else {
        rare = le(hx, 0x007FFFFF) | gt(hx, 0x7F7FFFFF);
    }
    const auto k = shiftRight<kHighFracBits>(hx) - byPrecision<T>(1023, 127);
    const auto i = shiftRight<31>(k) & 1;
    const P y = toValue(k + i);
    const P xm = withHighWord(x, (hx & byPrecision<T>(0x000FFFFF, 0x007FFFFF)) |
                                     shiftLeft<kHighFracBits>(byPrecision<T>(0x3FF, 0x7F) - i));
    P logRare;
    const P lg = logEval<T>(xm, logRare);
    rare = rare | logRare;
    const P z = lg * byPrecision<T>(kIvLn10, kIvLn10F) + y * byPrecision<T>(kLog10_2Lo, kLog10_2LoF);
    return z + y * byPrecision<T>(kLog10_2Hi, kLog10_2HiF);
}

// One block of Ln::kBlock elements in packs of Ln::kRegs registers of L: load, evaluate every lane,
// store, then the scalar kernel for the rare lanes.
template <class Ln, class L, class T, class Eval, class Kernel>
inline void applyUnary(const T* in, T* out, Eval eval, Kernel kernel) {
    typedef Pack<L, Ln::kRegs> P;
    static_assert(Ln::kBlock % P::kCount == 0, "a block is whole packs of every target");
    for (unsigned long i = 0; i < Ln::kBlock; i += P::kCount) {
        const P x = P::load(in + i);
        P rare;
        eval(x, rare).store(out + i);
        redoLanes(rare, x, out + i, kernel);
    }
}

#define VXKIT_APPLY_UNARY(name, eval, kernel)                                                      \
    template <class L, class T>                                                                     \
    void name##Block(const T* in, T* out) {                                                         \
        typedef Pack<L, name##Lanes<T>::kRegs> P;                                                   \
        applyUnary<name##Lanes<T>, L>(                                                              \
            in, out, [](const P& x, P& rare) { return eval<T>(x, rare); }, [](T v) { return kernel(v); }); \
    }
VXKIT_APPLY_UNARY(exp, expEval, laneScalar::exp)
VXKIT_APPLY_UNARY(expm1, expm1Eval, laneScalar::expm1)
VXKIT_APPLY_UNARY(log, logEval, laneScalar::log)
VXKIT_APPLY_UNARY(log1p, log1pEval, laneScalar::log1p)
VXKIT_APPLY_UNARY(log10, log10Eval, laneScalar::log10)
#undef VXKIT_APPLY_UNARY

}  // namespace

}  // namespace sk_scalar::detail

#endif

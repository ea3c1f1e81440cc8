// Lane forms of sin, cos and tan over the registers of any target (included by each target's unit,
// internal to it): the reduction modulo pi/2 of reduction.cpp up to the medium bound
// and the kernels of trig_internal.hpp, step by step as the scalar code, its branches turned into
// masks and selects. The straight-line steps are the scalar code's own (TrigSteps, nextPiece).
#ifndef VXKIT_KERNELS_REAL_TRIG_LANE_STEPS_HPP
#define VXKIT_KERNELS_REAL_TRIG_LANE_STEPS_HPP

#include <cmath>
#include <cstdint>

#include "kernels/real/lane_flags.hpp"
#include "kernels/real/lane_table.hpp"
#include "kernels/real/reduction_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "kernels/real/trig_lanes.hpp"

namespace sk_scalar::detail {

namespace {

// Thresholds of the kernels by precision, on ix (the upper word or the pattern without the sign).
template <class T>
struct TrigLaneTraits;
template <>
struct TrigLaneTraits<double> {
    typedef RemDouble Rem;
    static constexpr std::int32_t kTiny = 0x3E400000;         // 2^-27: sin(x + y) = x, cos(x + y) = 1
    static constexpr std::int32_t kTailUnderflow = kTiny;     // sin(x + y) with a tail never underflows
    static constexpr std::int32_t kTanTiny = 0x3E300000;      // 2^-28: tan(x + y) = x
    static constexpr std::int32_t kTanIsX = kTanTiny;         // tan(x + 0) = x below (scalar)
    static constexpr std::int32_t kCosNearZero = 0x3FD33332;  // 0.3: 1 - x^2/2 directly up to here
    static constexpr std::int32_t kQxMaxFrom = 0x3FE90000;    // 0.78125: qx = 0.28125 beyond
    static constexpr std::int32_t kQxMask = 0x7FFFFFFF;       // qx = ix/4 on the upper word, low word 0
    static constexpr std::int32_t kQxStep = 0x00200000;
    static constexpr double kQxMax = trig_coef::kQxMax;
    static constexpr std::int32_t kTanBig = 0x3FE59428;   // 0.6744: tan(pi/4 - x) from here
    static constexpr std::int32_t kHeadMask = -1;         // heads of -1/(x + r): the lower word cleared
};
template <>
struct TrigLaneTraits<float> {
    typedef RemSingle Rem;
    static constexpr std::int32_t kTiny = 0x32000000;
    static constexpr std::int32_t kTailUnderflow = 0x36000000;  // 2^-19: below, sin(x + y) may underflow
    static constexpr std::int32_t kTanTiny = 0x31800016;  // 3.7253e-9
    static constexpr std::int32_t kTanIsX = 0x39000000;   // 2^-13: tan(x + 0) = x below (scalar)
    static constexpr std::int32_t kCosNearZero = 0x3E999999;
    static constexpr std::int32_t kQxMaxFrom = 0x3F480000;
    static constexpr std::int32_t kQxMask = 0x7FFFF000;
    static constexpr std::int32_t kQxStep = 0x01000000;
    static constexpr float kQxMax = trig_coef::kQxMaxF;
    static constexpr std::int32_t kTanBig = 0x3F2CA57A;
    static constexpr std::int32_t kHeadMask = static_cast<std::int32_t>(0xFFFFF000);  // upper 12 significand bits
};

template <class L>
using TrigPack = Pack<L, kPackRegs<L, kTrigLaneRegisters>>;
template <class L>
using TrigWords = WordPack<L, kPackRegs<L, kTrigLaneRegisters>>;

// table[index & 31] lane by lane.
template <class L, int R>
WordPack<L, R> lookUp(const std::int32_t* table, const WordPack<L, R>& index) {
    WordPack<L, R> out;
    constexpr int kWords = sizeof(typename L::I) / 4;
    for (int i = 0; i < R; ++i) {
        std::int32_t w[kWords];
        L::storeWords(w, index.v[i]);
        for (int k = 0; k < kWords; ++k) w[k] = table[w[k] & 31];
        out.v[i] = L::loadWords(w);
    }
    return out;
}

// The biased exponent of each lane.
template <class Rem, class L, int R>
WordPack<L, R> exponentOf(const Pack<L, R>& v) {
    return shiftRight<Rem::kExpShift>(highWord(v)) & (Rem::kInfHighWord >> Rem::kExpShift);
}

// x = n*pi/2 + y0 + y1 lane by lane, as remPio2 gives them for |x| up to the medium bound (and beyond
// it in single, through largeChunksSingle); small marks the lanes left unreduced (|x| <~ pi/4: y0 = x,
// y1 = 0, n = 0). rare marks the lanes the scalar function must redo: beyond the medium bound (in
// single, those largeChunksSingle leaves), Inf, NaN, a cancellation that needs the third piece, and
// |x| below the caller's tiny bound (as a word). The lanes beyond the medium bound and the tiny ones
// are reduced as 0.5, so their arithmetic raises nothing.
template <class L>
struct Reduced {
    TrigPack<L> y0, y1, small, rare;
    TrigWords<L> n;
};

// The single lanes set in large (finite, beyond the medium bound): the large-argument kernel's
// fraction found lane by lane by largeChunksSingle, then its last step, the chunks times pi/2 in
// pieces and the two sums, in the lanes with the kernel's order of operations. Lanes it leaves stay
// rare.
template <class L>
void reduceLargeLanes(const TrigPack<L>& x, const TrigPack<L>& large, Reduced<L>& red) {
    typedef TrigPack<L> P;
    typedef TrigWords<L> Wd;
    constexpr unsigned long W = L::W;
    constexpr unsigned long N = P::kCount;
    constexpr int kChunks = 10;
    alignas(32) float xs[N];
    alignas(32) std::int32_t iq[kChunks][N] = {}, scale[N] = {}, flip[N] = {}, n[N] = {}, done[N] = {};
    x.store(xs);
    for (int i = 0; i < kPackRegs<L, kTrigLaneRegisters>; ++i) {
        int m = L::movemask(large.v[i]);
        for (unsigned long k = i * W; m != 0; ++k, m >>= 1) {
            LargeChunksSingle c;
            if (!(m & 1) || !largeChunksSingle(xs[k], c)) continue;
            for (int t = 0; t < kChunks; ++t) iq[t][k] = c.iq[t];
            const bool negative = std::signbit(xs[k]);
            scale[k] = (c.q0 + 127) << 23;  // 2^q0
            flip[k] = (c.ih > 0) != negative ? static_cast<std::int32_t>(0x80000000) : 0;
            n[k] = negative ? -c.n : c.n;
            done[k] = -1;
        }
    }
    auto words = [](const std::int32_t* p) {
        Wd w;
        for (int i = 0; i < kPackRegs<L, kTrigLaneRegisters>; ++i) w.v[i] = L::loadWords(p + i * W);
        return w;
    };
    P q[kChunks];
    P fw = fromHighWord(words(scale));
    for (int i = kChunks - 1; i >= 0; --i) {
        q[i] = fw * toValue(words(iq[i]));
        fw = fw * 0x1p-8f;
    }
    P fq[kChunks];
    for (int i = kChunks - 1; i >= 0; --i) {
        fw = P::splat(0.0f);
        for (int m = 0; m <= kChunks - 1 - i; ++m) fw = fw + reduction_tables::kPIo2F[m] * q[i + m];
        fq[kChunks - 1 - i] = fw;
    }
    P head = P::splat(0.0f);
    for (int i = kChunks - 1; i >= 0; --i) head = head + fq[i];
    P tail = fq[0] - head;
    for (int i = 1; i < kChunks; ++i) tail = tail + fq[i];
    const P sign = fromHighWord(words(flip));
    const P ok = fromHighWord(words(done));
    red.y0 = select(ok, head ^ sign, red.y0);
    red.y1 = select(ok, tail ^ sign, red.y1);
    red.n = select(ok, words(n), red.n);
    red.rare = andNot(ok, red.rare);
}

template <class L, class T = typename L::T>
Reduced<L> remPio2Lanes(const TrigPack<L>& x0, std::int32_t tiny) {
    typedef typename TrigLaneTraits<T>::Rem Rm;
    typedef TrigPack<L> P;
    typedef TrigWords<L> Wd;
    Reduced<L> out;
    const Wd hx = highWord(x0);
    const Wd ix = hx & 0x7FFFFFFF;
    out.small = le(ix, Rm::kPio4HighWord);
    const P near = andNot(out.small, le(ix, Rm::k3Pio4HighWord));
    const P beyond = gt(ix, Rm::kMedium);  // the large-argument kernel, Inf and NaN
    const P medium = andNot(beyond, gt(ix, Rm::k3Pio4HighWord));
    // Next to pi/2 the one step takes a third piece of pi/2: left to the scalar code.
    const P tame = beyond | lt(ix, tiny);
    out.rare = tame | (near & eq(ix & Rm::kNearPio2Mask, Rm::kNearPio2));
    const P x = tameRare(tame, x0, T(0.5));
    // Negative arguments are reduced as |x|, n and y negated at the end.
    const P sign = signOf(x);
    const P t = x ^ sign;
    // One formula for the three ranges: n = 0 below pi/4 (y0 = |x|, y1 = +0 exactly), n = 1 below
    // 3pi/4, where the step is |x| - pi/2 in two pieces, and the rounded quotient beyond.
    Wd n = truncToWord(t * Rm::kInvPio2 + T(0.5));
    n = select(out.small, Wd::splat(0), select(near, Wd::splat(1), n));
    const P fn = toValue(n);
    P r = t - fn * Rm::kPio2_1;
    P w = fn * Rm::kPio2_1T;
    P y0 = r - w;
    if (anyLane(medium)) {
        // x may lie close to n*pi/2: measure the cancellation on the exponents.
        const Wd j = shiftRight<Rm::kExpShift>(ix);
        const P lost = medium & gt(j - exponentOf<Rm>(y0), Rm::kLost2);
        if (anyLane(lost)) {
            P multiple = gt(n, 31);
            if (anyLane(andNot(multiple, lost))) {
                multiple = multiple | eq(ix & Rm::kMultipleMask, lookUp(Rm::kNpio2Hw, n - 1));
            }
            const P second = lost & multiple;
            P r2 = r, w2 = w, y02 = y0;
            nextPiece(fn, Rm::kPio2_2, Rm::kPio2_2T, r2, w2, y02);
            r = select(second, r2, r);
            w = select(second, w2, w);
            y0 = select(second, y02, y0);
            out.rare = out.rare | (second & gt(j - exponentOf<Rm>(y0), Rm::kLost3));
        }
    }
    P y1 = (r - y0) - w;
    // One step: an exact zero tail is +0 after the final negation, so -0 here for negative x.
    y1 = select(near & eq(y1, P::splat(T(0))), sign, y1);
    // Below pi/4 y0 is x itself and y1 stays +0.
    out.y0 = y0 ^ sign;
    out.y1 = y1 ^ andNot(out.small, sign);
    const Wd s = shiftRight<31>(hx);
    out.n = (n ^ s) - s;
    if constexpr (sizeof(T) == 4) {
        const P large = beyond & lt(ix, Rm::kInfHighWord);
        if (anyLane(large)) reduceLargeLanes<L>(x0, large, out);
    }
    return out;
}

// sinKernel(x, y) and cosKernel(x, y) beyond their tiny arguments (the caller marks those rare), and
// sinKernel(x) in the lanes set in noTail.
template <class L, class T = typename L::T>
void sinCosKernelLanes(const TrigPack<L>& x, const TrigPack<L>& y, const TrigPack<L>& noTail, TrigPack<L>& s,
                       TrigPack<L>& c) {
    typedef TrigLaneTraits<T> Tr;
    typedef TrigSteps<T> St;
    typedef TrigPack<L> P;
    if (anyLane(noTail)) {
        // The form with a tail underflows for small x, which noTail lanes do not take: 0.5 there.
        s = select(noTail, St::sinOf(x), St::sinOfSum(tameRare(noTail, x, T(0.5)), y));
    } else {
        s = St::sinOfSum(x, y);
    }
    const TrigWords<L> ix = highWord(x) & 0x7FFFFFFF;
    const P z = x * x;
    const P r = St::cosR(z);
    const P qx = select(gt(ix, Tr::kQxMaxFrom), Tr::kQxMax, fromHighWord((ix & Tr::kQxMask) - Tr::kQxStep));
    c = select(le(ix, Tr::kCosNearZero), St::cosNearZero(x, y, z, r), St::cosWithQx(x, y, z, r, qx));
}

// The value of quadrant n from the kernels' sin and cos: sin for even n, cos for odd, negated for
// n mod 4 = 2 or 3.
template <class L, class T = typename L::T>
TrigPack<L> byQuadrant(const TrigWords<L>& n, const TrigPack<L>& s, const TrigPack<L>& c) {
    const TrigPack<L> odd = eq(n & 1, 1);
    const TrigPack<L> negate = eq(n & 2, 2);
    return select(odd, c, s) ^ signOf(negate);
}

template <class L, class T = typename L::T>
TrigPack<L> tinyOrRare(const Reduced<L>& red, std::int32_t tiny) {
    return red.rare | lt(highWord(red.y0) & 0x7FFFFFFF, tiny);
}

// A double block whose every argument lies beyond the medium bound (Inf and NaN included) goes to the
// scalar function whole, without the lane work it would discard.
template <class L, class T, class F>
bool allBeyondMedium(const TrigPack<L>& x, const T* in, T* out, F f) {
    if constexpr (sizeof(T) == 4) return false;  // the single lanes reduce large arguments themselves
    const TrigPack<L> beyond = gt(highWord(x) & 0x7FFFFFFF, TrigLaneTraits<T>::Rem::kMedium);
    for (int i = 0; i < kPackRegs<L, kTrigLaneRegisters>; ++i) {
        if (L::movemask(beyond.v[i]) != (1 << L::W) - 1) return false;
    }
    for (unsigned long i = 0; i < TrigPack<L>::kCount; ++i) out[i] = f(in[i]);
    return true;
}

// sin: sinKernel(x) up to pi/4, then +-sin or +-cos of the reduced argument by n mod 4.
template <class L, class T>
[[gnu::flatten]] void sinPack(const T* in, T* out) {
    const TrigPack<L> x = TrigPack<L>::load(in);
    if (allBeyondMedium(x, in, out, [](T v) { return laneScalar::sin(v); })) return;
    const Reduced<L> red = remPio2Lanes<L>(x, TrigLaneTraits<T>::kTiny);
    TrigPack<L> s, c;
    sinCosKernelLanes<L>(red.y0, red.y1, red.small, s, c);
    byQuadrant<L>(red.n, s, c).store(out);
    redoLanes(tinyOrRare(red, TrigLaneTraits<T>::kTiny), x, out, [](T v) { return laneScalar::sin(v); });
}

// cos: the sine of the next quadrant.
template <class L, class T>
[[gnu::flatten]] void cosPack(const T* in, T* out) {
    const TrigPack<L> x = TrigPack<L>::load(in);
    if (allBeyondMedium(x, in, out, [](T v) { return laneScalar::cos(v); })) return;
    const Reduced<L> red = remPio2Lanes<L>(x, TrigLaneTraits<T>::kTiny);
    TrigPack<L> s, c;
    // The unreduced lanes take the cosine; where the discarded sine with a tail could underflow, it
    // is sinKernel(x), as for sin.
    const TrigPack<L> noTail = red.small & lt(highWord(red.y0) & 0x7FFFFFFF, TrigLaneTraits<T>::kTailUnderflow);
    sinCosKernelLanes<L>(red.y0, red.y1, noTail, s, c);
    byQuadrant<L>(red.n + 1, s, c).store(out);
    redoLanes(tinyOrRare(red, TrigLaneTraits<T>::kTiny), x, out, [](T v) { return laneScalar::cos(v); });
}

// tan: tanKernel(y0, y1, iy) with iy = 1 for even n, -1 for odd n (then -1/tan by the careful
// reciprocal); from 0.6744 on, tan(pi/4 - |y|) recovered by the addition formula.
template <class L, class T>
[[gnu::flatten]] void tanPack(const T* in, T* out) {
    typedef TrigLaneTraits<T> Tr;
    typedef TrigSteps<T> St;
    typedef TrigPack<L> P;
    const P x0 = P::load(in);
    if (allBeyondMedium(x0, in, out, [](T v) { return laneScalar::tan(v); })) return;
    const Reduced<L> red = remPio2Lanes<L>(x0, Tr::kTanIsX);
    const P odd = eq(red.n & 1, 1);
    const TrigWords<L> hx = highWord(red.y0);
    const TrigWords<L> ix = hx & 0x7FFFFFFF;
    const P big = ge(ix, Tr::kTanBig);
    const P flip = big & signOf(red.y0);
    const P x = select(big, St::tanComplement(red.y0 ^ flip, red.y1 ^ flip), red.y0);
    const P y = andNot(big, red.y1);
    const P r = St::tanR(x, y);
    const P wt = x + r;
    const P fiy = select(odd, P::splat(T(-1)), P::splat(T(1)));
    const P sign = select(lt(hx, 0), P::splat(T(-1)), P::splat(T(1)));
    P result = select(odd, P::splat(T(0)), wt);
    if (anyLane(andNot(big, odd))) {
        // -1/(x + r) with heads whose product is exact; the even lanes, whose x + r may be 0, take 1.
        const P w = select(odd, wt, T(1));
        const P zh = fromHighWord(highWord(w) & Tr::kHeadMask);
        const P a = T(-1) / w;
        const P th = fromHighWord(highWord(a) & Tr::kHeadMask);
        result = select(odd, St::negReciprocalTail(x, r, zh, a, th), result);
    }
    if (anyLane(big)) result = select(big, St::tanOfComplement(x, r, wt, fiy, sign), result);
    result.store(out);
    redoLanes(red.rare | lt(ix, Tr::kTanTiny), x0, out, [](T v) { return laneScalar::tan(v); });
}

// One block of the lane form in packs of L's registers.
#define VXKIT_TRIG_BLOCK(name)                                                    \
    template <class L, class T>                                                   \
    void name##Block(const T* in, T* out) {                                       \
        static_assert(name##Lanes<T>::kBlock % TrigPack<L>::kCount == 0, "whole packs"); \
        for (unsigned long i = 0; i < name##Lanes<T>::kBlock; i += TrigPack<L>::kCount) { \
            name##Pack<L>(in + i, out + i);                                       \
        }                                                                         \
    }
VXKIT_TRIG_BLOCK(sin)
VXKIT_TRIG_BLOCK(cos)
VXKIT_TRIG_BLOCK(tan)
#undef VXKIT_TRIG_BLOCK

}  // namespace

}  // namespace sk_scalar::detail

#endif

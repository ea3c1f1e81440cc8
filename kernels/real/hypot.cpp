// Hypotenuse sqrt(x*x + y*y) in double and single precision without undue overflow or underflow:
// operands far apart in size return the sum, large and small ones are rescaled by a power of two,
// and the sum of squares is formed from exact head products plus tails.
#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/hypot_internal.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace sk_scalar::detail {

namespace {

// Screening and the two evaluations shared by both precisions. ha and hb track the words of a and b
// through the power-of-two rescaling by word arithmetic; the multiplication that lifts a subnormal b
// leaves them as they were.
template <class H>
typename H::T hypotKernel(typename H::T x, typename H::T y) {
    using T = typename H::T;
    std::int32_t ha = H::word(x) & 0x7FFFFFFF;
    std::int32_t hb = H::word(y) & 0x7FFFFFFF;
    T a = x;
    T b = y;
    if (hb > ha) {
        a = y;
        b = x;
        const std::int32_t j = ha;
        ha = hb;
        hb = j;
    }
    a = H::withWord(a, ha);
    b = H::withWord(b, hb);
    if (ha - hb > H::kFarApart) return a + b;
    int k = 0;
    if (ha > H::kLarge) {
        if (ha >= H::kInfHighWord) return a + b;  // an infinity with a NaN gives the NaN
        ha -= H::kScaleWords;
        hb -= H::kScaleWords;
        k += H::kScaleExp;
        a = H::withWord(a, ha);
        b = H::withWord(b, hb);
    }
    if (hb < H::kSmall) {
        if (hb < H::kMinNormalHighWord) {
            if (H::isZero(b)) return a;
            b *= H::kSubnormalScale;
            a *= H::kSubnormalScale;
            k -= H::kSubnormalExp;
        } else {
            ha += H::kScaleWords;
            hb += H::kScaleWords;
            k -= H::kScaleExp;
            a = H::withWord(a, ha);
            b = H::withWord(b, hb);
        }
    }
    T w = a - b;
    if (std::isgreater(w, b)) {
        // a^2 + b^2 = t1^2 + t2*(a + t1) + b^2 with t1 the exact head of a.
        const T t1 = H::headOfWord(ha);
        const T t2 = a - t1;
        const T inner = b * (-b) - t2 * (a + t1);
        w = std::sqrt(t1 * t1 - inner);
    } else {
        // a^2 + b^2 = (a - b)^2 + 2a*b with 2a and b split into heads and tails.
        const T a2 = a + a;
        const T y1 = H::headOfWord(hb);
        const T y2 = b - y1;
        const T t1 = H::headOfWord(ha + H::kExpUnit);
        const T t2 = a2 - t1;
        const T cross = t1 * y2 + t2 * b;
        const T inner = w * (-w) - cross;
        w = std::sqrt(t1 * y1 - inner);
    }
    if (k != 0) return H::ofWord(H::kOneHighWord + k * H::kExpUnit) * w;
    return w;
}

}  // namespace

// hypot(x, y)
// Method: the larger magnitude a and the smaller b; a + b when a/b > 2^60; both rescaled by 2^-600 above
//         2^500, by 2^600 below 2^-500 (2^1022 for a subnormal b); the root of a sum of squares built
//         from exact head products; the scale undone last.
// Special cases: y = +-0 -> |x| (NaN and Inf included); Inf or NaN -> a + b, so Inf with NaN is NaN.
double skFdlibm_hypot(double x, double y) {
    if (DoubleHypot::isZero(y)) return std::fabs(x);
    return hypotKernel<DoubleHypot>(x, y);
}

// hypot(x, y), single
// Method: as the double with a ratio limit of 2^30, rescaling by 2^-90 above 2^60 and by 2^90 below
//         2^-60 (2^126 for a subnormal b), heads keeping 12 significand bits.
// Special cases: Inf or NaN -> a + b; a zero operand gives the other's magnitude.
float skSingleLibm_hypot(float x, float y) { return hypotKernel<SingleHypot>(x, y); }

}  // namespace sk_scalar::detail

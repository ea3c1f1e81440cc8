// log1p of one real value in double and single precision, log's series on 1 + x with its rounding
// error carried. Every operation is written in evaluation order; nothing is fused.
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

using bits::defaultNaN;
using bits::defaultNaNf;
using bits::fromWord;
using bits::highWord;
using bits::kInf;
using bits::kInfF;
using bits::withHighWord;
using bits::wordOf;

// ---------------------------------------------------------------------------------------------
// log1p(x) = log(1 + x)
// Method: as log on u = 1 + x, with the rounding error of 1 + x carried as c/u; for
//         -0.2929 < x < 0.41422 the series runs on f = x directly (k = 0). Near f = 0 a short series.
// Special cases: x = -1 -> -Inf; x < -1, -Inf and a NaN with the sign bit set -> default NaN;
//         +Inf and a positive NaN -> unchanged; |x| < 2^-54 -> x.
double skFdlibm_log1p(double x) {
    const std::int32_t hx = highWord(x);
    const std::int32_t ax = hx & 0x7FFFFFFF;

    int k = 1;
    double f = 0.0;
    double c = 0.0;
    std::int32_t hu = 0;
    if (hx < 0x3FDA827A) {       // x < sqrt(2) - 1
        if (ax >= 0x3FF00000) {  // x <= -1
            if (x == -1.0) return -kInf;
            return defaultNaN();
        }
        if (ax < 0x3E200000) {  // |x| < 2^-29
            if (ax < 0x3C900000) return x;
            return x - (x * x) * 0.5;
        }
        if (hx > 0 || hx <= static_cast<std::int32_t>(0xBFD2BEC3)) {  // -0.2929 < x < 0.41422
            k = 0;
            f = x;
            hu = 1;
        }
    }
    if (hx >= 0x7FF00000) return x;

    if (k != 0) {
        double u;
        if (hx < 0x43400000) {  // x < 2^53: 1 + x rounds, keep its error
            u = 1.0 + x;
            hu = highWord(u);
            k = (hu >> 20) - 1023;
            c = (k > 0) ? 1.0 - (u - x) : x - (u - 1.0);
            c = c / u;
        } else {
            u = x;
            hu = highWord(u);
            k = (hu >> 20) - 1023;
            c = 0.0;
        }
        hu &= 0x000FFFFF;
        if (hu < 0x6A09E) {  // u in [1, sqrt(2))
            u = withHighWord(u, hu | 0x3FF00000);
        } else {  // u/2 in [sqrt(2)/2, 1)
            k += 1;
            u = withHighWord(u, hu | 0x3FE00000);
            hu = (0x00100000 - hu) >> 2;
        }
        f = u - 1.0;
    }

    const double dk = k;
    const double hfsq = (0.5 * f) * f;
    if (hu == 0) {  // |f| < 2^-20
        if (f == 0.0) {
            if (k == 0) return 0.0;
            return dk * kLn2Hi[0] + (c + dk * kLn2Lo[0]);
        }
        const double R = hfsq * (1.0 - kTwoThirds * f);
        if (k == 0) return f - R;
        return dk * kLn2Hi[0] - ((R - (dk * kLn2Lo[0] + c)) - f);
    }
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double R = z * (kLg1 + z * (kLg2 + z * (kLg3 + z * (kLg4 + z * (kLg5 + z * (kLg6 + z * kLg7))))));
    if (k == 0) return f - (hfsq - s * (hfsq + R));
    return dk * kLn2Hi[0] - ((hfsq - (s * (hfsq + R) + (dk * kLn2Lo[0] + c))) - f);
}

// ---------------------------------------------------------------------------------------------
// log1p(x) in single precision
// Method: as the double kernel with the single log's constants and a four-term series.
// Special cases: x = -1 -> -Inf; x < -1, -Inf and a NaN with the sign bit set -> default NaN;
//         +Inf and a positive NaN -> unchanged; |x| < 2^-54 -> x.
float skSingleLibm_log1p(float x) {
    const std::int32_t hx = wordOf(x);
    const std::int32_t ax = hx & 0x7FFFFFFF;

    int k = 1;
    float f = 0.0f;
    float c = 0.0f;
    std::int32_t hu = 0;
    if (hx <= 0x3ED413CF) {      // x < sqrt(2) - 1
        if (ax >= 0x3F800000) {  // x <= -1
            if (x == -1.0f) return -kInfF;
            return defaultNaNf();
        }
        if (ax < 0x31000000) {  // |x| < 2^-29
            if (ax < 0x24800000) return x;
            return x - (x * x) * 0.5f;
        }
        if (hx > 0 || hx <= static_cast<std::int32_t>(0xBE95F618)) {  // -0.2928931 <= x < 0.4142136
            k = 0;
            f = x;
            hu = 1;
        }
    }
    if (hx > 0x7F7FFFFF) return x;

    if (k != 0) {
        float u;
        if (hx < 0x4C000000) {  // x < 2^25: 1 + x rounds, keep its error
            u = 1.0f + x;
            hu = wordOf(u);
            k = (hu >> 23) - 127;
            c = (k > 0) ? 1.0f - (u - x) : x - (u - 1.0f);
            c = c / u;
        } else {
            u = x;
            hu = wordOf(u);
            k = (hu >> 23) - 127;
            c = 0.0f;
        }
        hu &= 0x007FFFFF;
        if (hu <= 0x3504F6) {  // u in [1, sqrt(2))
            u = fromWord(hu | 0x3F800000);
        } else {  // u/2 in [sqrt(2)/2, 1)
            k += 1;
            u = fromWord(hu | 0x3F000000);
            hu = (0x00800000 - hu) >> 2;
        }
        f = u - 1.0f;
    }

    const float dk = static_cast<float>(k);
    const float hfsq = (0.5f * f) * f;
    if (hu == 0) {  // |f| tiny
        if (f == 0.0f) {
            if (k == 0) return 0.0f;
            return dk * kLn2HiLogF + (c + dk * kLn2LoLogF);
        }
        const float R = hfsq * (1.0f - kTwoThirdsF * f);
        if (k == 0) return f - R;
        return dk * kLn2HiLogF - ((R - (c + dk * kLn2LoLogF)) - f);
    }
    const float s = f / (2.0f + f);
    const float z = s * s;
    const float R = z * (kLg1F + z * (kLg2F + z * (kLg3F + z * kLg4F)));
    if (k == 0) return f - (hfsq - s * (hfsq + R));
    return dk * kLn2HiLogF - ((hfsq - (s * (hfsq + R) + (c + dk * kLn2LoLogF))) - f);
}

}  // namespace sk_scalar::detail

// The single-precision arctangent. It has no exported symbol: every single kernel and scalar function
// that needs atan of a float calls this one inline function, so all of them agree bit for bit.
#ifndef VXKIT_KERNELS_REAL_INVERSE_TRIG_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_INVERSE_TRIG_INTERNAL_HPP

#include <cstdint>

#include "kernels/real/bits.hpp"

namespace sk_scalar::detail {

namespace atanf_consts {
using bits::fromBits32;
// atan(0.5), atan(1), atan(1.5), atan(inf) as a short head and a tail.
constexpr float kAtanHi[4] = {
    fromBits32(0x3EED6000),  // 0.463623046875
    fromBits32(0x3F490000),  // 0.78515625
    fromBits32(0x3F7B9000),  // 0.982666015625
    fromBits32(0x3FC90000),  // 1.5703125
};
constexpr float kAtanLo[4] = {
    fromBits32(0x37CE0AC3),  // 2.4562125e-05
    fromBits32(0x397DAA22),  // 2.4191340e-04
    fromBits32(0x3905E941),  // 1.2770762e-04
    fromBits32(0x39FDAA22),  // 4.8382679e-04
};
constexpr float kAT0 = fromBits32(0x3EAAAAAA);  //  0.33333331
constexpr float kAT1 = fromBits32(0xBE4CCB05);  // -0.19999321
constexpr float kAT2 = fromBits32(0x3E11FCE2);  //  0.14256623
constexpr float kAT3 = fromBits32(0xBDDA7B04);  // -0.10667995
constexpr float kAT4 = fromBits32(0x3D7E7ADE);  //  0.062128894
constexpr float kPio2 = fromBits32(0x3FC90FDB);  // 1.5707964
}  // namespace atanf_consts

// atan(x), single
// Method: for |x| >= 7/16 reduce to a small argument t around one of 0.5, 1, 1.5 or infinity
//         ((2x-1)/(2+x), (x-1)/(x+1), (x-1.5)/(1+1.5x), -1/x), then
//         atan(x) = atan(c) + t - t^3*P(t^2) with atan(c) held as head + tail.
// Special cases: NaN -> default NaN; |x| >= 2^66 -> +-pi/2; |x| < 2^-29 -> x.
inline float singleAtan(float x) {
    using namespace atanf_consts;
    const std::int32_t hx = bits::wordOf(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix >= 0x60800000) {
        if (ix > 0x7F800000) return bits::defaultNaNf();
        return hx > 0 ? kPio2 : -kPio2;
    }
    int id;
    if (ix < 0x3EE00000) {  // |x| < 0.4375
        if (ix < 0x31000000) return x;
        id = -1;
    } else {
        x = bits::fromWord(ix);
        if (ix < 0x3F980000) {      // |x| < 1.1875
            if (ix < 0x3F300000) {  // |x| < 0.6875
                id = 0;
                const float num = 2.0f * x - 1.0f;
                x = num / (2.0f + x);
            } else {
                id = 1;
                const float num = x - 1.0f;
                x = num / (x + 1.0f);
            }
        } else if (ix < 0x401C0000) {  // |x| < 2.4375
            id = 2;
            const float num = x - 1.5f;
            x = num / (1.0f + 1.5f * x);
        } else {
            id = 3;
            x = -1.0f / x;
        }
    }
    const float z = x * x;
    const float w = z * z;
    // Odd and even powers in two halves, summed once.
    const float s1 = z * (kAT0 + w * (kAT2 + w * kAT4));
    const float s2 = w * (kAT1 + w * kAT3);
    if (id < 0) return x - x * (s1 + s2);
    const float r = kAtanHi[id] - ((x * (s1 + s2) - kAtanLo[id]) - x);
    return hx < 0 ? -r : r;
}

}  // namespace sk_scalar::detail

#endif

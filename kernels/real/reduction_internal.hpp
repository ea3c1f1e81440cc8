// The constants of the reduction modulo pi/2 by precision, shared by the scalar reduction, its lane
// form and the whole-argument trigonometric functions, which reduce through R::reduce.
#ifndef VXKIT_KERNELS_REAL_REDUCTION_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_REDUCTION_INTERNAL_HPP

#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/reduction_tables.hpp"
#include "kernels/real/word_view_internal.hpp"
#include "vxkit/kernels/reduction.hpp"

namespace sk_scalar::detail {

// The constants of each precision for the reduction itself. Thresholds compare ix, hx (WordView)
// without the sign.
struct RemDouble : WordView<double> {
    static constexpr std::int32_t kPio4HighWord = 0x3FE921FB;     // pi/4, not reduced up to here
    static constexpr std::int32_t k3Pio4HighWord = 0x4002D97B;    // one step of pi/2 up to here
    static constexpr std::int32_t kMedium = 0x413921FB;   // 2^20*pi/2: n*pi/2 in pieces up to here
    static constexpr std::int32_t kNearPio2Mask = 0x7FFFFFFF;  // arguments sharing the upper word of pi/2
    static constexpr std::int32_t kNearPio2 = 0x3FF921FB;
    static constexpr std::int32_t kMultipleMask = 0x7FFFFFFF;  // compared with kNpio2Hw
    static constexpr const std::int32_t* kNpio2Hw = reduction_tables::kNpio2Hw;
    static constexpr int kLost2 = 16;  // bits lost before the second and third pieces are used
    static constexpr int kLost3 = 49;
    static constexpr int kE0Bias = 1046;  // e0 = exponent - kE0Bias puts |x| in [2^23, 2^24)
    static constexpr double kChunk = bits::fromBits(0x4170000000000000);  // 2^24

    static constexpr double kInvPio2 = bits::fromBits(0x3FE45F306DC9C883);  // 0.6366197723675814
    static constexpr double kPio2_1 = bits::fromBits(0x3FF921FB54400000);   // 1.5707963267341256, first 33 bits
    static constexpr double kPio2_1T = bits::fromBits(0x3DD0B4611A626331);  // 6.077100506506192e-11, pi/2 - kPio2_1
    static constexpr double kPio2_2 = bits::fromBits(0x3DD0B4611A600000);   // 6.077100506303966e-11, next 33 bits
    static constexpr double kPio2_2T = bits::fromBits(0x3BA3198A2E037073);  // 2.0222662487959506e-21
    static constexpr double kPio2_3 = bits::fromBits(0x3BA3198A2E000000);   // 2.0222662487111665e-21, next 33 bits
    static constexpr double kPio2_3T = bits::fromBits(0x397B839A252049C1);  // 8.4784276603689e-32, the rest

    static int reduce(double x, double* y) { return fdlibm_rem_pio2(x, y); }
};

struct RemSingle : WordView<float> {
    static constexpr std::int32_t kPio4HighWord = 0x3F490FDB;
    static constexpr std::int32_t k3Pio4HighWord = 0x4016CBE2;
    static constexpr std::int32_t kMedium = 0x43490F80;  // 2^7*pi/2
    static constexpr std::int32_t kNearPio2Mask = 0x7FFFFFF0;  // the 16 floats next to pi/2
    static constexpr std::int32_t kNearPio2 = 0x3FC90FD0;
    static constexpr std::int32_t kMultipleMask = 0x7FFFFF00;
    static constexpr const std::int32_t* kNpio2Hw = reduction_tables::kNpio2HwF;
    static constexpr int kLost2 = 8;
    static constexpr int kLost3 = 25;
    static constexpr int kE0Bias = 134;  // |x| in [2^7, 2^8)
    static constexpr float kChunk = bits::fromBits32(0x43800000);  // 256

    static constexpr float kInvPio2 = bits::fromBits32(0x3F22F984);  // 0.63661981
    static constexpr float kPio2_1 = bits::fromBits32(0x3FC90F80);   // 1.5707855, first 17 bits
    static constexpr float kPio2_1T = bits::fromBits32(0x37354443);  // 1.0804334e-05, pi/2 - kPio2_1
    static constexpr float kPio2_2 = bits::fromBits32(0x37354400);   // 1.0804273e-05, next 17 bits
    static constexpr float kPio2_2T = bits::fromBits32(0x2E85A308);  // 6.0770999e-11
    static constexpr float kPio2_3 = bits::fromBits32(0x2E85A300);   // 6.0770944e-11, next 17 bits
    static constexpr float kPio2_3T = bits::fromBits32(0x248D3132);  // 6.1232343e-17, the rest

    static int reduce(float x, float* y) { return skSingleLibm_rem_pio2(x, y); }
};

// The fraction of |x| * 2/pi as the single large-argument kernel leaves it before its last step
// (the chunks times pi/2), for a finite |x| beyond the medium bound: found faster, for all but the
// few arguments where the kernel needs more terms of 2/pi (false: left to skSingleLibm_rem_pio2).
// That step is y = +-(the sums of kPIo2F[m] * q[i + m]) with q[i] = iq[i] * 2^(q0 - 8*(9 - i)),
// negated for ih > 0; n is the quadrant of |x| modulo 8.
struct LargeChunksSingle {
    std::int32_t iq[10];  // 8-bit chunks, iq[9] the most significant
    int q0, ih, n;
};
bool largeChunksSingle(float x, LargeChunksSingle& c);

// One more piece of pi/2 subtracted from r = |x| - n*(the pieces so far), carrying the rounding
// error of the subtraction in w; y0 the new head. V is a value or a register pack of lanes.
template <class V, class T>
void nextPiece(V fn, T piece, T pieceTail, V& r, V& w, V& y0) {
    const V t = r;
    w = fn * piece;
    r = t - w;
    w = fn * pieceTail - ((t - r) - w);
    y0 = r - w;
}

}  // namespace sk_scalar::detail

#endif

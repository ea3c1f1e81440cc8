// Sine, cosine, sine and cosine together, and tangent of one radian argument in double and single
// precision: reduction modulo pi/2, then the polynomial kernels of trig_internal.hpp chosen by the
// quadrant. Inf and NaN give the default NaN.
#include "vxkit/kernels/trig.hpp"

#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/trig_internal.hpp"
#include "vxkit/kernels/reduction.hpp"

namespace sk_scalar::detail {

using namespace bits;

namespace {

// sin and cos of x = n*pi/2 + y[0] + y[1] by the quadrant n mod 4.
template <class T>
T sinOfQuadrant(int n, T y0, T y1) {
    switch (n & 3) {
        case 0: return sinKernel(y0, y1);
        case 1: return cosKernel(y0, y1);
        case 2: return -sinKernel(y0, y1);
        default: return -cosKernel(y0, y1);
    }
}

template <class T>
T cosOfQuadrant(int n, T y0, T y1) {
    switch (n & 3) {
        case 0: return cosKernel(y0, y1);
        case 1: return -sinKernel(y0, y1);
        case 2: return -cosKernel(y0, y1);
        default: return sinKernel(y0, y1);
    }
}

// v0 for even n, v1 for odd n, negated when n mod 4 is 2 or 3, selected on the bits: with both
// kernels computed anyway, this spares sincos a branch on an unpredictable quadrant.
inline double byQuadrant(int n, double v0, double v1) {
    const std::uint64_t odd = std::uint64_t{0} - static_cast<std::uint64_t>(n & 1);
    const std::uint64_t sign = static_cast<std::uint64_t>((n >> 1) & 1) << 63;
    return fromBits(((toBits(v1) & odd) | (toBits(v0) & ~odd)) ^ sign);
}
inline float byQuadrant(int n, float v0, float v1) {
    const std::uint32_t odd = 0u - static_cast<std::uint32_t>(n & 1);
    const std::uint32_t sign = static_cast<std::uint32_t>((n >> 1) & 1) << 31;
    return fromBits32(((toBits(v1) & odd) | (toBits(v0) & ~odd)) ^ sign);
}

// Both at once: sin is byQuadrant(n, ksin, kcos) and cos the sine of the next quadrant.
template <class T>
void sinCosOfQuadrant(int n, T y0, T y1, T& s, T& c) {
    const T ks = sinKernel(y0, y1);
    const T kc = cosKernel(y0, y1);
    s = byQuadrant(n, ks, kc);
    c = byQuadrant(n + 1, ks, kc);
}

}  // namespace

// sin(x), double
// Method: |x| <= pi/4 goes straight to the kernel; otherwise reduce x = n*pi/2 + y and take
//         +-sin(y) or +-cos(y) by n mod 4.
// Special cases: Inf, NaN -> default NaN; |x| < 2^-27 -> x, so sin(+-0) = +-0.
double skFdlibm_sin(double x) {
    const std::int32_t ix = highWord(x) & 0x7FFFFFFF;
    if (ix <= 0x3FE921FB) return sinKernel(x);
    if (ix >= 0x7FF00000) return defaultNaN();
    double y[2];
    const int n = fdlibm_rem_pio2(x, y);
    return sinOfQuadrant(n, y[0], y[1]);
}

// cos(x), double
// Method: as sin, with the kernels exchanged by quadrant.
// Special cases: Inf, NaN -> default NaN; |x| < 2^-27 -> 1.
double skFdlibm_cos(double x) {
    const std::int32_t ix = highWord(x) & 0x7FFFFFFF;
    if (ix <= 0x3FE921FB) return cosKernel(x, 0.0);
    if (ix >= 0x7FF00000) return defaultNaN();
    double y[2];
    const int n = fdlibm_rem_pio2(x, y);
    return cosOfQuadrant(n, y[0], y[1]);
}

// sincos(x), double
// Method: one reduction, both kernels; the results are those of sin and cos bit for bit.
// Special cases: Inf, NaN -> default NaN in both.
void skFdlibm_sincos(double x, double& s, double& c) {
    const std::int32_t ix = highWord(x) & 0x7FFFFFFF;
    if (ix <= 0x3FE921FB) {
        s = sinKernel(x);
        c = cosKernel(x, 0.0);
        return;
    }
    if (ix >= 0x7FF00000) {
        s = c = defaultNaN();
        return;
    }
    double y[2];
    const int n = fdlibm_rem_pio2(x, y);
    sinCosOfQuadrant(n, y[0], y[1], s, c);
}

// kernel tan(x + y), double
// Method: odd polynomial in x up to 0.6744, beyond it tan(pi/4 - |x|) recovered by the addition
//         formula; -1/tan computed with split heads so it stays within about one ulp.
// Special cases: x = +-0 with iy = -1 -> +Inf; |x| < 2^-28 -> x (iy = 1).
double kernel_tan(double x, double y, int iy) { return tanKernel(x, y, iy); }

// sin(x), single
// Method: as in double with the single polynomials and reduction.
// Special cases: Inf, NaN -> default NaN; |x| < 2^-27 -> x.
float skSingleLibm_sin(float x) {
    const std::int32_t ix = wordOf(x) & 0x7FFFFFFF;
    if (ix <= 0x3F490FDB) return sinKernel(x);
    if (ix >= 0x7F800000) return defaultNaNf();
    float y[2];
    const int n = skSingleLibm_rem_pio2(x, y);
    return sinOfQuadrant(n, y[0], y[1]);
}

// cos(x), single
// Special cases: Inf, NaN -> default NaN; |x| < 2^-27 -> 1.
float skSingleLibm_cos(float x) {
    const std::int32_t ix = wordOf(x) & 0x7FFFFFFF;
    if (ix <= 0x3F490FDB) return cosKernel(x, 0.0f);
    if (ix >= 0x7F800000) return defaultNaNf();
    float y[2];
    const int n = skSingleLibm_rem_pio2(x, y);
    return cosOfQuadrant(n, y[0], y[1]);
}

// sincos(x), single
// Special cases: Inf, NaN -> default NaN in both.
void skSingleLibm_sincos(float x, float& s, float& c) {
    const std::int32_t ix = wordOf(x) & 0x7FFFFFFF;
    if (ix <= 0x3F490FDB) {
        s = sinKernel(x);
        c = cosKernel(x, 0.0f);
        return;
    }
    if (ix >= 0x7F800000) {
        s = c = defaultNaNf();
        return;
    }
    float y[2];
    const int n = skSingleLibm_rem_pio2(x, y);
    sinCosOfQuadrant(n, y[0], y[1], s, c);
}

// kernel tan(x + y), single
// Method: as in double with a polynomial of six terms; below 3.7e-9 the tail is ignored.
// Special cases: x = +-0 with iy = -1 -> +Inf.
float kernel_tan(float x, float y, int iy) { return tanKernel(x, y, iy); }

// tan(x), single
// Method: reduce x = n*pi/2 + y; tan(y) for even n, -1/tan(y) for odd n.
// Special cases: Inf, NaN -> default NaN; |x| < 3.7e-9 -> x.
template <class T>
T locTan(T x) {
    const std::int32_t ix = wordOf(x) & 0x7FFFFFFF;
    if (ix <= 0x3F490FDB) {
        if (ix < 0x31800016) return x;
        return tanKernel(x, T(0), 1);
    }
    if (ix >= 0x7F800000) return defaultNaNf();
    T y[2];
    const int n = skSingleLibm_rem_pio2(x, y);
    return tanKernel(y[0], y[1], 1 - ((n & 1) << 1));
}

template VXKIT_API float locTan<float>(float);

}  // namespace sk_scalar::detail

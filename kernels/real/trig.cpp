// Sine, cosine, sine and cosine together, and tangent of one radian argument in double and single
// precision: reduction modulo pi/2, then the polynomial kernels of trig_internal.hpp chosen by the
// quadrant. Inf and NaN give the default NaN (an infinity raising invalid).
#include "vxkit/kernels/trig.hpp"

#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/reduction_internal.hpp"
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
template <class T>
T byQuadrant(int n, T v0, T v1) {
    using F = IeeeFormat<T>;
    using U = typename F::U;
    const U odd = U(0) - static_cast<U>(n & 1);
    const U sign = static_cast<U>((n >> 1) & 1) << (8 * sizeof(U) - 1);
    return F::fromU(((F::toU(v1) & odd) | (F::toU(v0) & ~odd)) ^ sign);
}

// Both at once: sin is byQuadrant(n, ksin, kcos) and cos the sine of the next quadrant.
template <class T>
void sinCosOfQuadrant(int n, T y0, T y1, T& s, T& c) {
    const T ks = sinKernel(y0, y1);
    const T kc = cosKernel(y0, y1);
    s = byQuadrant(n, ks, kc);
    c = byQuadrant(n + 1, ks, kc);
}

// The whole-argument functions, R being RemDouble or RemSingle: |x| <= pi/4 goes straight to the
// kernels; otherwise reduce x = n*pi/2 + y and pick the kernels by n mod 4.
template <class R>
typename R::T sinOfWhole(typename R::T x) {
    using T = typename R::T;
    const std::int32_t ix = R::word(x) & 0x7FFFFFFF;
    if (ix <= R::kPio4HighWord) return sinKernel(x);
    if (ix >= R::kInfHighWord) return notFinite<R>(x);
    T y[2];
    const int n = R::reduce(x, y);
    return sinOfQuadrant(n, y[0], y[1]);
}

template <class R>
typename R::T cosOfWhole(typename R::T x) {
    using T = typename R::T;
    const std::int32_t ix = R::word(x) & 0x7FFFFFFF;
    if (ix <= R::kPio4HighWord) return cosKernel(x, T(0));
    if (ix >= R::kInfHighWord) return notFinite<R>(x);
    T y[2];
    const int n = R::reduce(x, y);
    return cosOfQuadrant(n, y[0], y[1]);
}

template <class R>
void sinCosOfWhole(typename R::T x, typename R::T& s, typename R::T& c) {
    using T = typename R::T;
    const std::int32_t ix = R::word(x) & 0x7FFFFFFF;
    if (ix <= R::kPio4HighWord) {
        s = sinKernel(x);
        c = cosKernel(x, T(0));
        return;
    }
    if (ix >= R::kInfHighWord) {
        s = c = notFinite<R>(x);
        return;
    }
    T y[2];
    const int n = R::reduce(x, y);
    sinCosOfQuadrant(n, y[0], y[1], s, c);
}

}  // namespace

// sin(x)
// Method: as sinOfWhole above, with the polynomials and reduction of the precision.
// Special cases: Inf (invalid), NaN -> default NaN; |x| < 2^-27 -> x, so sin(+-0) = +-0.
double skFdlibm_sin(double x) { return sinOfWhole<RemDouble>(x); }
float skSingleLibm_sin(float x) { return sinOfWhole<RemSingle>(x); }

// cos(x)
// Method: as sin, with the kernels exchanged by quadrant.
// Special cases: Inf (invalid), NaN -> default NaN; |x| < 2^-27 -> 1.
double skFdlibm_cos(double x) { return cosOfWhole<RemDouble>(x); }
float skSingleLibm_cos(float x) { return cosOfWhole<RemSingle>(x); }

// sincos(x)
// Method: one reduction, both kernels; the results are those of sin and cos bit for bit.
// Special cases: Inf (invalid), NaN -> default NaN in both.
void skFdlibm_sincos(double x, double& s, double& c) { sinCosOfWhole<RemDouble>(x, s, c); }
void skSingleLibm_sincos(float x, float& s, float& c) { sinCosOfWhole<RemSingle>(x, s, c); }

// kernel tan(x + y)
// Method: odd polynomial in x up to 0.6744, beyond it tan(pi/4 - |x|) recovered by the addition
//         formula; -1/tan computed with split heads so it stays within about one ulp. The single has a
//         polynomial of six terms.
// Special cases: x = +-0 with iy = -1 -> +Inf; |x| < 2^-28 -> x (iy = 1); in single the tail is
//         ignored below 3.7e-9.
double kernel_tan(double x, double y, int iy) { return tanKernel(x, y, iy); }
float kernel_tan(float x, float y, int iy) { return tanKernel(x, y, iy); }

// tan(x), single: tanOfWhole (trig_internal.hpp).
// Special cases: Inf (invalid), NaN -> default NaN; |x| < 3.7e-9 -> x.
template <class T>
T locTan(T x) {
    return wholeArgumentTan(x);
}

template VXKIT_API float locTan<float>(float);

}  // namespace sk_scalar::detail

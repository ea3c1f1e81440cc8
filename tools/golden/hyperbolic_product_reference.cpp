// Reference values of the complex sine, cosine, sinh, cosh and the degree sine and cosine where cosh
// or sinh of the argument overflows, from MPC and MPFR at 256 bits.
//   g++ -O2 tools/golden/hyperbolic_product_reference.cpp -lmpc -lmpfr -lgmp -o /tmp/hyperbolic_product_reference && /tmp/hyperbolic_product_reference > tests/data/hyperbolic_product_reference.txt
// Each line: <function> <precision d|f> <x> <y> <re head> <re tail> <im head> <im tail>, all doubles
// in hex (single arguments widened), head + tail the exact part to about 106 bits; a part beyond the
// double range has head +-Inf and tail 0. The overflowing argument (y, or x for sinh and cosh) lies
// just past the overflow of cosh or up to 25 (single 12) beyond it; the other argument is ordinary,
// tiny, or near a multiple of pi/2 (of 90 degrees), so that one part or both stay finite. Samples
// whose two parts both overflow the precision are left out.
#include <gmp.h>
#include <mpc.h>
#include <mpfr.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace {

constexpr mpfr_prec_t kPrec = 256;

std::uint64_t bitsOf(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// head + tail of v, head = v rounded to double.
void split(mpfr_srcptr v, double& head, double& tail) {
    head = mpfr_get_d(v, MPFR_RNDN);
    if (std::isinf(head)) {
        tail = 0;
        return;
    }
    mpfr_t r;
    mpfr_init2(r, kPrec);
    mpfr_sub_d(r, v, head, MPFR_RNDN);
    tail = mpfr_get_d(r, MPFR_RNDN);
    mpfr_clear(r);
}

enum class Fn { Sin, Cos, SinD, CosD, Sinh, Cosh };
const char* const kNames[] = {"sin", "cos", "sind", "cosd", "sinh", "cosh"};

// f(x + iy) at kPrec bits into (re, im).
void reference(Fn fn, double x, double y, mpfr_t re, mpfr_t im) {
    mpc_t z, w;
    mpc_init2(z, kPrec);
    mpc_init2(w, kPrec);
    mpc_set_d_d(z, x, y, MPC_RNDNN);
    if (fn == Fn::SinD || fn == Fn::CosD) {
        // sind x cosh t + i cosd x sinh t, cosd x cosh t - i sind x sinh t, t = y pi/180 exactly.
        mpfr_t sd, cd, t, ch, sh;
        for (mpfr_ptr v : {sd, cd, t, ch, sh}) mpfr_init2(v, kPrec);
        mpfr_sinu(sd, mpc_realref(z), 360, MPFR_RNDN);
        mpfr_cosu(cd, mpc_realref(z), 360, MPFR_RNDN);
        mpfr_const_pi(t, MPFR_RNDN);
        mpfr_mul(t, t, mpc_imagref(z), MPFR_RNDN);
        mpfr_div_ui(t, t, 180, MPFR_RNDN);
        mpfr_cosh(ch, t, MPFR_RNDN);
        mpfr_sinh(sh, t, MPFR_RNDN);
        if (fn == Fn::SinD) {
            mpfr_mul(re, sd, ch, MPFR_RNDN);
            mpfr_mul(im, cd, sh, MPFR_RNDN);
        } else {
            mpfr_mul(re, cd, ch, MPFR_RNDN);
            mpfr_mul(im, sd, sh, MPFR_RNDN);
            mpfr_neg(im, im, MPFR_RNDN);
        }
        for (mpfr_ptr v : {sd, cd, t, ch, sh}) mpfr_clear(v);
    } else {
        switch (fn) {
            case Fn::Sin: mpc_sin(w, z, MPC_RNDNN); break;
            case Fn::Cos: mpc_cos(w, z, MPC_RNDNN); break;
            case Fn::Sinh: mpc_sinh(w, z, MPC_RNDNN); break;
            default: mpc_cosh(w, z, MPC_RNDNN); break;
        }
        mpfr_set(re, mpc_realref(w), MPFR_RNDN);
        mpfr_set(im, mpc_imagref(w), MPFR_RNDN);
    }
    mpc_clear(z);
    mpc_clear(w);
}

bool overflows(mpfr_srcptr v, bool single) {
    const double m = single ? double(std::numeric_limits<float>::max()) : std::numeric_limits<double>::max();
    return mpfr_cmpabs_ui(v, 0) != 0 && std::fabs(mpfr_get_d(v, MPFR_RNDN)) > m;
}

void emit(Fn fn, bool single, double x, double y) {
    mpfr_t re, im;
    mpfr_init2(re, kPrec);
    mpfr_init2(im, kPrec);
    reference(fn, x, y, re, im);
    if (!(overflows(re, single) && overflows(im, single))) {
        double rh, rt, ih, it;
        split(re, rh, rt);
        split(im, ih, it);
        std::printf("%s %c %016" PRIX64 " %016" PRIX64 " %016" PRIX64 " %016" PRIX64 " %016" PRIX64 " %016" PRIX64
                    "\n",
                    kNames[int(fn)], single ? 'f' : 'd', bitsOf(x), bitsOf(y), bitsOf(rh), bitsOf(rt), bitsOf(ih),
                    bitsOf(it));
    }
    mpfr_clear(re);
    mpfr_clear(im);
}

}  // namespace

int main() {
    std::printf("# Reference values where cosh or sinh overflows, from MPC and MPFR at 256 bits. Made by\n");
    std::printf("#   g++ -O2 tools/golden/hyperbolic_product_reference.cpp -lmpc -lmpfr -lgmp -o "
                "/tmp/hyperbolic_product_reference && /tmp/hyperbolic_product_reference > "
                "tests/data/hyperbolic_product_reference.txt\n");
    std::printf("# <function> <d|f> <x> <y> <re head> <re tail> <im head> <im tail>\n");
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (bool single : {false, true}) {
        const double threshold = single ? 89.415985 : 710.4758600739439;
        const double far = single ? 12.0 : 25.0;
        const int tinyExponents = single ? 40 : 60;
        auto round = [single](double v) { return single ? double(float(v)) : v; };
        for (Fn fn : {Fn::Sin, Fn::Cos, Fn::SinD, Fn::CosD, Fn::Sinh, Fn::Cosh}) {
            const bool degrees = fn == Fn::SinD || fn == Fn::CosD;
            const bool hyperbolic = fn == Fn::Sinh || fn == Fn::Cosh;
            const double quarter = degrees ? 90.0 : 1.5707963267948966;
            for (int i = 0; i < 160; ++i) {
                const int mode = i % 4;  // 0, 1: just past the threshold; 2: tiny factor; 3: near k*quarter
                const double sign = (rng() & 1) ? -1.0 : 1.0;
                double big = sign * (threshold + (mode < 2 ? 0.7 : far) * unit(rng));
                double other;
                if (mode < 2) {
                    other = (unit(rng) * 2 - 1) * 8 * quarter;
                } else if (mode == 2) {
                    other = std::ldexp(1 + unit(rng), -1 - int(rng() % tinyExponents));
                } else {
                    const double k = double(int(rng() % 41) - 20);
                    other = k * quarter + std::ldexp(unit(rng) * 2 - 1, single ? -16 : -40);
                }
                if (rng() & 1) other = -other;
                if (degrees) big = big * 57.29577951308232;
                big = round(big);
                other = round(other);
                if (hyperbolic) {
                    emit(fn, single, big, other);
                } else {
                    emit(fn, single, other, big);
                }
            }
        }
    }
    return 0;
}

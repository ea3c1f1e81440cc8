// Reference reductions modulo pi/2 for the reduction tests, from MPFR at 1600 bits.
//   g++ -O2 tools/golden/rem_pio2_reference.cpp -lmpfr -lgmp -o /tmp/rem_pio2_reference && /tmp/rem_pio2_reference > tests/data/rem_pio2_reference.txt
// Each line: <precision d|f> <x as a double, hex> <n mod 8> <head hex> <tail hex>, where n is the
// integer nearest 2x/pi and head + tail is x - n*pi/2 to about 106 bits. Arguments whose 2x/pi lies
// within 2^-20 of a half-integer are skipped: there either n is a valid choice.
#include <gmp.h>
#include <mpfr.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

mpfr_t gPio2, gTwoOverPi;

double dbl(std::uint64_t u) {
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}
std::uint64_t bitsOf(double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, 8);
    return u;
}
float flt(std::uint32_t u) {
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

void emit(char precision, double x) {
    mpfr_t t, n, r, hi;
    mpfr_inits2(1600, t, n, r, hi, static_cast<mpfr_ptr>(nullptr));
    mpfr_mul_d(t, gTwoOverPi, x, MPFR_RNDN);
    mpfr_rint(n, t, MPFR_RNDN);
    mpfr_sub(r, t, n, MPFR_RNDN);  // in [-1/2, 1/2]
    if (mpfr_cmp_d(r, 0.5 - 0x1p-20) > 0 || mpfr_cmp_d(r, -0.5 + 0x1p-20) < 0) {
        mpfr_clears(t, n, r, hi, static_cast<mpfr_ptr>(nullptr));
        return;
    }
    mpz_t nz;
    mpz_init(nz);
    mpfr_get_z(nz, n, MPFR_RNDN);
    const unsigned long n8 = mpz_fdiv_ui(nz, 8);
    mpfr_mul(r, r, gPio2, MPFR_RNDN);
    const double head = mpfr_get_d(r, MPFR_RNDN);
    mpfr_sub_d(hi, r, head, MPFR_RNDN);
    const double tail = mpfr_get_d(hi, MPFR_RNDN);
    std::printf("%c %016" PRIX64 " %lu %016" PRIX64 " %016" PRIX64 "\n", precision, bitsOf(x), n8, bitsOf(head),
                bitsOf(tail));
    mpz_clear(nz);
    mpfr_clears(t, n, r, hi, static_cast<mpfr_ptr>(nullptr));
}

// The double or float nearest n*pi/2 and `ulps` neighbours on each side, both signs.
void nearMultiple(char precision, long n, int ulps) {
    mpfr_t v;
    mpfr_init2(v, 1600);
    mpfr_mul_si(v, gPio2, n, MPFR_RNDN);
    if (precision == 'd') {
        double up = mpfr_get_d(v, MPFR_RNDN), down = up;
        for (int i = 0; i <= ulps; ++i, up = std::nextafter(up, 1e308), down = std::nextafter(down, 0.0)) {
            for (double s : {1.0, -1.0}) {
                emit('d', s * up);
                if (i > 0) emit('d', s * down);
            }
        }
    } else {
        float up = mpfr_get_flt(v, MPFR_RNDN), down = up;
        for (int i = 0; i <= ulps; ++i, up = std::nextafter(up, 1e38f), down = std::nextafter(down, 0.0f)) {
            for (float s : {1.0f, -1.0f}) {
                emit('f', s * up);
                if (i > 0) emit('f', s * down);
            }
        }
    }
    mpfr_clear(v);
}

}  // namespace

int main() {
    mpfr_inits2(1600, gPio2, gTwoOverPi, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(gPio2, MPFR_RNDN);
    mpfr_ui_div(gTwoOverPi, 2, gPio2, MPFR_RNDN);
    mpfr_div_ui(gPio2, gPio2, 2, MPFR_RNDN);
    std::mt19937_64 rng(0x5EED2026);

    std::printf("# Reference reductions x - n*pi/2 from MPFR at 1600 bits. Made by\n");
    std::printf("#   g++ -O2 tools/golden/rem_pio2_reference.cpp -lmpfr -lgmp -o /tmp/rem_pio2_reference && "
                "/tmp/rem_pio2_reference > tests/data/rem_pio2_reference.txt\n");
    std::printf("# <d|f> <x> <n mod 8> <head> <tail>\n");

    // Double: pi/4 and 3pi/4 edges, pi/2 (the deeper first step), 2^19*pi/2 (the start of the
    // large-argument kernel), 1e22, the largest double and the double closest to a multiple of pi/2.
    const std::uint64_t edges[] = {0x3FE921FB54442D19, 0x4000000000000000, 0x3FF921FB00000000, 0x3FF921FB54442D18,
                                   0x3FF921FBFFFFFFFF, 0x4002D97BFFFFFFFF, 0x4002D97C00000000, 0x413921FBFFFFFFFF,
                                   0x413921FC00000000, 0x4480F0CF064DD592, 0x7FEFFFFFFFFFFFFF, 0x7506AC5B262CA1FF};
    for (std::uint64_t e : edges) {
        emit('d', dbl(e));
        emit('d', -dbl(e));
    }
    // Near multiples, where the first subtraction cancels and the second and third pieces count.
    for (long n = 2; n <= 40; ++n) nearMultiple('d', n, 2);
    for (int i = 0; i < 40; ++i) nearMultiple('d', 40 + static_cast<long>(rng() % 660000), 1);
    for (int i = 0; i < 40; ++i) nearMultiple('d', static_cast<long>(rng() >> (12 + rng() % 40)), 0);
    // Medium and large arguments of every size.
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    for (int i = 0; i < 100; ++i) emit('d', (i & 1 ? -1 : 1) * std::ldexp(unit(rng), 1 + static_cast<int>(rng() % 20)));
    for (int e = 20; e <= 1023; e += 3) emit('d', (e & 1 ? -1 : 1) * std::ldexp(unit(rng), e));

    // Single: the same edges at single thresholds, then near multiples and every size to the largest float.
    const std::uint32_t edgesf[] = {0x3F490FDC, 0x3FC90FD0, 0x3FC90FDB, 0x3FC90FDF, 0x3FC90FE0,
                                    0x4016CBE2, 0x4016CBE3, 0x43490F80, 0x43490F81, 0x7F7FFFFF};
    for (std::uint32_t e : edgesf) {
        emit('f', flt(e));
        emit('f', -flt(e));
    }
    for (long n = 2; n <= 40; ++n) nearMultiple('f', n, 3);
    for (int i = 0; i < 40; ++i) nearMultiple('f', 40 + static_cast<long>(rng() % 100), 1);
    for (int i = 0; i < 60; ++i) nearMultiple('f', static_cast<long>(rng() >> (24 + rng() % 37)), 0);
    for (int i = 0; i < 100; ++i) {
        emit('f', static_cast<float>((i & 1 ? -1 : 1) * std::ldexp(unit(rng), 1 + static_cast<int>(rng() % 7))));
    }
    for (int i = 0; i < 300; ++i) {
        emit('f', static_cast<float>((i & 1 ? -1 : 1) * std::ldexp(unit(rng), 8 + static_cast<int>(rng() % 120))));
    }
    mpfr_clears(gPio2, gTwoOverPi, static_cast<mpfr_ptr>(nullptr));
    return 0;
}

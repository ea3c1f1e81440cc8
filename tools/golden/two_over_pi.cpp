// Leading bits of 2/pi in hex, for the table test of the large-argument reduction.
//   g++ -O2 tools/golden/two_over_pi.cpp -lmpfr -lgmp -o /tmp/two_over_pi && /tmp/two_over_pi > tests/data/two_over_pi.txt
// 2/pi < 1, so the digits are those of the fraction, truncated (not rounded) after 1584 bits.
#include <mpfr.h>

#include <cstdio>

int main() {
    constexpr int kBits = 1584;
    mpfr_t v, digit;
    mpfr_init2(v, kBits + 64);
    mpfr_init2(digit, kBits + 64);
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_ui_div(v, 2, v, MPFR_RNDN);
    std::printf("# 2/pi truncated to %d bits, 4 bits a digit, from MPFR at %d bits. Made by\n", kBits, kBits + 64);
    std::printf("#   g++ -O2 tools/golden/two_over_pi.cpp -lmpfr -lgmp -o /tmp/two_over_pi && /tmp/two_over_pi > tests/data/two_over_pi.txt\n");
    for (int i = 0; i < kBits / 4; ++i) {
        mpfr_mul_ui(v, v, 16, MPFR_RNDN);  // exact: a shift
        mpfr_floor(digit, v);
        const unsigned long d = mpfr_get_ui(digit, MPFR_RNDN);
        mpfr_sub(v, v, digit, MPFR_RNDN);  // exact: drops the integer part
        std::printf("%lX", d);
        if (i % 66 == 65) std::printf("\n");
    }
    mpfr_clear(v);
    mpfr_clear(digit);
    return 0;
}

// Complex power. The rows join the table once the kernel's header is in the tree.
#if __has_include("vxkit/binary/power.hpp")
#include <cmath>

#include "complex.hpp"
#include "vxkit/binary/power.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// z^w = exp(w log z), except that a half-integer real power of a negative real base with a -0
// imaginary part is taken on the upper side of the cut, where the library's square root puts it.
int refPower(mpc_ptr out, mpc_srcptr z, mpc_srcptr w, mpc_rnd_t rnd) {
    const mpfr_srcptr br = mpc_realref(w);
    const bool negativeAxisBelow = mpfr_sgn(mpc_realref(z)) < 0 && mpfr_zero_p(mpc_imagref(z)) &&
                                   mpfr_signbit(mpc_imagref(z));
    if (negativeAxisBelow && mpfr_zero_p(mpc_imagref(w)) && mpfr_number_p(br)) {
        mpfr_t twice;
        mpfr_init2(twice, mpfr_get_prec(br) + 2);
        mpfr_mul_2ui(twice, br, 1, MPFR_RNDN);
        const bool halfInteger = mpfr_integer_p(twice) && !mpfr_integer_p(br);
        mpfr_clear(twice);
        if (halfInteger) {
            const auto conjugate = [](mpc_ptr up, mpc_srcptr v) { mpc_conj(up, v, MPC_RNDNN); };
            return onAdjustedCopy(z, conjugate, [&](mpc_srcptr up) { return mpc_pow(out, up, w, rnd); });
        }
    }
    return mpc_pow(out, z, w, rnd);
}

// The default NaN by rule: any infinite part (the real power of ±1 to an infinite exponent, the
// sine and cosine of an infinite angle, and a zero base with an infinite imaginary exponent all give
// it).
bool powerNaNRule(const double* a) {
    for (int i = 0; i < 4; ++i)
        if (std::isinf(a[i])) return true;
    return false;
}

// Bases from ordinary to extreme; exponents that are integers (repeated squaring, up to 2^20 on
// bases near the unit circle), half-integers (the square-root rest), other real values, complex
// values, and real values sized so that |z^w| spans the whole range and a little beyond.
void powerPairs(Stream& s, const Format& f, double* a) {
    static const std::vector<ComplexSampler> bases = {box(-4, 4, -4, 4), nearUnits(-4),          negativeAxis(),
                                                      unitCircle(-8),    binades(-30, 30, -30, 30), axes(),
                                                      anyBits()};
    const std::uint64_t kind = s.bits() % 7;
    if (kind == 4) {
        unitCircle(-24).draw(s, f, a[0], a[1]);
    } else {
        bases[s.bits() % bases.size()].draw(s, f, a[0], a[1]);
    }
    a[3] = 0;
    switch (kind) {
        case 0: a[2] = std::floor(s.uniform(-64, 65)); break;
        case 1: a[2] = std::floor(s.uniform(-64, 64)) + 0.5; break;
        case 2: a[2] = s.uniform(-8, 8); break;
        case 3:
            a[2] = s.uniform(-4, 4);
            a[3] = s.uniform(-4, 4);
            break;
        case 4: a[2] = s.sign() * std::floor(std::exp2(s.uniform(0, 20))); break;
        case 5: {
            const double l = std::log2(std::hypot(a[0], a[1]));
            const double t = s.uniform(-(f.maxExp + f.precision + 24), f.maxExp + 24);
            a[2] = (l == 0 || !std::isfinite(l)) ? t : t / l;
            break;
        }
        default:
            a[2] = s.finite(f);
            a[3] = s.coin() ? 0.0 : s.finite(f);
            break;
    }
}

std::vector<ComplexRow> makeRows() {
    return {
        complexBinaryRow("cpow", sk::locComplexPower<double>, refPower, powerPairs, powerNaNRule, {4.65e8, INFINITY, 72959}),
        complexBinaryRow("cpow", sk::locComplexPower<float>, refPower, powerPairs, powerNaNRule, {1.46e24, 3.46e77, 87450}),
    };
}

const RegisterComplexRows registered(ComplexFamily::Power, makeRows);

}  // namespace
}  // namespace vxacc
#endif

// Truncated and floored remainders: exact, apart from the one rounded addition of the floored one.
#include <cmath>

#include "rows.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// An infinite divisor gives the default NaN rather than x.
bool remainderNaNRule(double, double y) { return std::isinf(y); }

// Floored remainder: the exact truncated remainder moved into the divisor's sign by one rounded
// addition; a zero divisor returns x.
int refMod(mpfr_ptr r, mpfr_srcptr x, mpfr_srcptr y, mpfr_rnd_t rnd) {
    if (mpfr_zero_p(y)) return mpfr_set(r, x, rnd);
    mpfr_fmod(r, x, y, rnd);
    if (!mpfr_zero_p(r) && !mpfr_nan_p(r) && mpfr_signbit(r) != mpfr_signbit(y)) return mpfr_add(r, r, y, rnd);
    return 0;
}

// Quotients from below 1 to the whole exponent range, plus small ordinary operands.
void remainderPairs(Stream& s, const Format& f, double& x, double& y) {
    switch (s.bits() % 3) {
        case 0:
            s.finitePair(f, x, y);
            break;
        case 1:
            x = s.uniform(-100, 100);
            y = s.uniform(-10, 10);
            break;
        default:
            y = s.sign() * s.logUniform(std::ldexp(1, f.minUlpExp), std::ldexp(1, f.maxExp - 70));
            x = s.sign() * std::fabs(y) * std::exp2(s.uniform(-2, 64));
            break;
    }
}

std::vector<Row> makeRows() {
    return joined(
        binaryRows("fmod", sk::skFdlibm_fmod, 0, sk::skSingleLibm_fmod, 0, mpfr_fmod, "x, y", remainderPairs, remainderNaNRule),
        binaryRows("mod", sk::skFdlibm_mod, 0.5, sk::skSingleLibm_mod, 0.5, refMod, "x, y", remainderPairs, remainderNaNRule));
}

const RegisterRows registered(Family::Remainder, makeRows);

}  // namespace
}  // namespace vxacc

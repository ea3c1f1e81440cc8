// x^y.
#include <cmath>

#include "rows.hpp"
#include "vxkit/kernels/pow.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// +-1 to an infinite power is the default NaN.
bool powNaNRule(double x, double y) { return std::fabs(x) == 1.0 && std::isinf(y); }

// Results spread over the whole range and a little beyond, negative bases with integer exponents,
// bases near 1 with huge exponents, exact integer powers and arbitrary pairs.
void powPairs(Stream& s, const Format& f, double& x, double& y) {
    const double span = f.maxExp + f.precision + 24;  // log2 of the result, past both ends
    switch (s.bits() % 6) {
        case 0: {
            x = std::fabs(s.finite(f));
            const double l = std::log2(x);
            const double t = s.uniform(-span, span);
            y = l == 0 ? t : t / l;
            break;
        }
        case 1:
            x = s.uniform(0.25, 4);
            y = s.sign() * s.logUniform(0x1p-30, 0x1p12);
            break;
        case 2: {
            x = -std::fabs(s.finite(f));
            const double l = std::log2(-x);
            const double t = s.uniform(-span, span);
            y = std::nearbyint(l == 0 ? t : t / l);
            break;
        }
        case 3:
            x = 1 + s.sign() * s.logUniform(0x1p-60, 0x1p-8);
            y = s.sign() * s.logUniform(1, 0x1p70);
            break;
        case 4:
            x = s.sign() * std::floor(s.uniform(2, 1000));
            y = std::floor(s.uniform(-120, 120));
            break;
        default:
            s.finitePair(f, x, y);
            break;
    }
}

// The large bounds come from bases near 1 with large exponents: the error of log2|x| is multiplied by
// |y|, so it grows with the exponent of the result (the double kernel's near-one series for |y| > 2^31,
// the whole single main path).
std::vector<Row> makeRows() {
    return binaryRows("pow", sk::skFdlibm_pow, 580.58, sk::skSingleLibm_pow, 89.25, mpfr_pow, "x, y", powPairs,
                      powNaNRule);
}

const RegisterRows registered(Family::Pow, makeRows);

}  // namespace
}  // namespace vxacc

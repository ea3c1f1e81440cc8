// sqrt(x*x + y*y).
#include <cmath>

#include "rows.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// Operand ratios across the short-cut threshold, both operands tiny or huge, arbitrary pairs.
void hypotPairs(Stream& s, const Format& f, double& x, double& y) {
    // (1 - 2^-p) * 2^maxExp is the largest finite value, for single 2^128 - 2^104; the factor is
    // exact in double for both formats.
    const double maxValue = std::ldexp(1 - std::ldexp(1, -f.precision), f.maxExp);
    const double minValue = std::ldexp(1, f.minUlpExp);
    switch (s.bits() % 5) {
        case 0:
            s.finitePair(f, x, y);
            break;
        case 1:
            s.uniformPair(-10, 10, x, y);
            break;
        case 2:
            x = s.sign() * s.logUniform(std::ldexp(1, -f.maxExp / 2), std::ldexp(1, f.maxExp / 2));
            y = s.sign() * std::fabs(x) * std::exp2(s.uniform(-70, 70));
            break;
        // For double both operands stay at or below 2^-944, so their plain squares would underflow
        // to zero.
        case 3:
            x = s.sign() * s.logUniform(minValue, std::ldexp(1, 80 - f.maxExp));
            y = s.sign() * s.logUniform(minValue, std::ldexp(1, 80 - f.maxExp));
            break;
        // For double both are at least 2^944, so plain squares overflow, and near maxValue the
        // true result does too.
        default:
            x = s.sign() * s.logUniform(std::ldexp(1, f.maxExp - 80), maxValue);
            y = s.sign() * s.logUniform(std::ldexp(1, f.maxExp - 80), maxValue);
            break;
    }
}

std::vector<Row> makeRows() {
    // The null NaN rule means no pair has a deliberate NaN, unlike pow and fmod.
    return binaryRows("hypot", sk::skFdlibm_hypot, 1.16, sk::skSingleLibm_hypot, 1.10, mpfr_hypot, "x, y", hypotPairs,
                      nullptr);
}

const RegisterRows registered(Family::Hypot, makeRows);

}  // namespace
}  // namespace vxacc

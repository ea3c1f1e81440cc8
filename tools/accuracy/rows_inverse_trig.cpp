// Arcsine, arccosine and the one- and two-argument arctangents.
#include <cmath>

#include "kernels/real/inverse_trig_internal.hpp"
#include "rows.hpp"
#include "vxkit/kernels/inverse_trig.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// atan2 of two zeros is +0 whatever their signs.
int refAtan2(mpfr_ptr r, mpfr_srcptr y, mpfr_srcptr x, mpfr_rnd_t rnd) {
    if (mpfr_zero_p(y) && mpfr_zero_p(x)) {
        mpfr_set_zero(r, 1);
        return 0;
    }
    return mpfr_atan2(r, y, x, rnd);
}

// Angles in every quadrant, magnitude ratios across and beyond 2^+-60, small ordinary values.
void atan2Pairs(Stream& s, const Format& f, double& y, double& x) {
    switch (s.bits() % 3) {
        case 0:
            s.finitePair(f, y, x);
            break;
        case 1:
            s.uniformPair(-10, 10, y, x);
            break;
        default: {
            const int e = static_cast<int>(s.uniform(-f.maxExp / 2.0, f.maxExp / 2.0));
            const double m = std::ldexp(s.uniform(1, 2), e);
            y = s.sign() * m;
            x = s.sign() * m * std::exp2(s.uniform(-70, 70));
            break;
        }
    }
}

std::vector<Row> makeRows() {
    const std::vector<Row> unary = {
        unaryDouble("asin", sk::skFdlibm_asin, mpfr_asin, {uniform(-1, 1), signedLogUniform(0x1p-60, 1), uniform(0.97, 1)},
                    {hw(0x3E400000), 0.5, hw(0x3FEF3333), 1.0}, 0.87),
        unaryDouble("acos", sk::skFdlibm_acos, mpfr_acos, {uniform(-1, 1), signedLogUniform(0x1p-60, 1), uniform(0.97, 1)},
                    {hw(0x3C600000), 0.5, hw(0x3FEF3333), 1.0}, 0.90),
        unaryDouble("atan", sk::skFdlibm_atan, mpfr_atan, {signedLogUniform(0x1p-60, 0x1p70), uniform(-3, 3), anyFinite()},
                    {hw(0x3E200000), 0.4375, 0.6875, 1.1875, 2.4375, hw(0x44100000)}, 0.81),

        unarySingle("asin", sk::skSingleLibm_asin, mpfr_asin, [](double x) { return std::asin(x); }, 0.90),
        unarySingle("acos", sk::skSingleLibm_acos, mpfr_acos, [](double x) { return std::acos(x); }, 0.91),
        unarySingle("atan", sk::atanKernel, mpfr_atan, [](double x) { return std::atan(x); }, 0.86),
    };
    // Two arguments: random pairs (2^64 single ones cannot be exhausted). The table puts every double row
    // before the single ones, so atan2 still follows atan in each precision.
    return joined(unary, binaryRows("atan2", sk::skFdlibm_atan2, 1.46, sk::skSingleLibm_atan2, 2.60, refAtan2, "y, x",
                                    atan2Pairs, nullptr));
}

const RegisterRows registered(Family::InverseTrig, makeRows);

}  // namespace
}  // namespace vxacc

// Sine, cosine and tangent of a radian argument, huge arguments included: MPFR reduces exactly.
#include <cmath>

#include "kernels/real/trig_internal.hpp"
#include "rows.hpp"
#include "vxkit/kernels/trig.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// One period and a little more, medium arguments (the n*pi/2 path), every magnitude up to the largest
// double (the large-argument kernel), and any finite value, mostly huge.
std::vector<Sampler> trigSamplers() {
    return {uniform(-4, 4), uniform(-1e6, 1e6), signedLogUniform(0x1p-60, 0x1.fffffffffffffp+1023), anyFinite()};
}

// The kernels' shortcuts (2^-28, 2^-27), the cosine's 0.3 and 0.78125 splits, the tangent's switch at
// 0.6744, pi/4, the ends of the one-step and medium reductions, the first multiples of pi/2, 1e22 and
// the double closest to a multiple of pi/2.
std::vector<double> trigThresholds() {
    std::vector<double> t = {hw(0x3E300000), hw(0x3E400000), hw(0x3FD33333), hw(0x3FE59428), 0.78125,
                             M_PI_4,         hw(0x4002D97C), hw(0x413921FB), hw(0x413921FC), 1e22,
                             0x1.6ac5b262ca1ffp+849};
    for (int n = 1; n <= 12; ++n) t.push_back(n * M_PI_2);
    return t;
}

double tanDouble(double x) { return sk::wholeArgumentTan(x); }

std::vector<Row> makeRows() {
    return {
        unaryDouble("sin", sk::skFdlibm_sin, mpfr_sin, trigSamplers(), trigThresholds(), 0.86),
        unaryDouble("cos", sk::skFdlibm_cos, mpfr_cos, trigSamplers(), trigThresholds(), 0.84),
        unaryDouble("tan", tanDouble, mpfr_tan, trigSamplers(), trigThresholds(), 0.86),
        // Single cos and tan peak next to pi/2 (0x3FC90FE0), just outside the 16 floats whose
        // reduction takes the deeper first step: the one-step path holds pi/2 to 41 bits.
        unarySingle("sin", sk::skSingleLibm_sin, mpfr_sin, [](double x) { return std::sin(x); }, 1.20),
        unarySingle("cos", sk::skSingleLibm_cos, mpfr_cos, [](double x) { return std::cos(x); }, 2.91),
        unarySingle("tan", sk::locTan<float>, mpfr_tan, [](double x) { return std::tan(x); }, 3.48),
    };
}

const RegisterRows registered(Family::Trig, makeRows);

}  // namespace
}  // namespace vxacc

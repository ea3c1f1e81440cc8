// Sine and cosine of an angle in degrees, against sin(x*pi/180) and cos(x*pi/180) with the
// multiplication by pi/180 done exactly.
#include <cmath>

#include "rows.hpp"
#include "vxkit/kernels/degree.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// MPFR reduces modulo the period exactly: sin(2*pi*x/360).
int refSind(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) { return mpfr_sinu(r, x, 360, rnd); }
int refCosd(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) { return mpfr_cosu(r, x, 360, rnd); }

// Double references for float arguments: x mod 360 and its distance d to the nearest multiple of 90
// are exact in double, leaving |d| <= 45 degrees for the C library's sin and cos.
void sinCosDegrees(double x, double& s, double& c) {
    const double r = std::fmod(x, 360.0);
    const double k = std::nearbyint(r / 90.0);
    const double t = (r - 90.0 * k) * (M_PI / 180.0);
    const double st = std::sin(t), ct = std::cos(t);
    switch (static_cast<int>(k) & 3) {
        case 0: s = st, c = ct; break;
        case 1: s = ct, c = -st; break;
        case 2: s = -st, c = -ct; break;
        default: s = -ct, c = st; break;
    }
}
double sindDouble(double x) {
    double s, c;
    sinCosDegrees(x, s, c);
    return s;
}
double cosdDouble(double x) {
    double s, c;
    sinCosDegrees(x, s, c);
    return c;
}

// One period and a few around it, a wide range of ordinary angles, every magnitude, and any finite
// value (mostly huge: integers, often multiples of 360).
std::vector<Sampler> degreeSamplers() {
    return {uniform(-400, 400), uniform(-1e6, 1e6), signedLogUniform(0x1p-60, 0x1p60), anyFinite()};
}

// Branch points in degrees: the multiples of 45 that bound the quadrant tests, and the radian
// thresholds of the polynomial kernels (2^-27, 0.3 and 0.78125) as angles.
std::vector<double> degreeThresholds() {
    std::vector<double> t = {45, 90, 135, 180, 225, 270, 315, 360, 405, 1e22};
    for (double radians : {0x1p-27, 0.3, 0.78125}) t.push_back(radians * (180 / M_PI));
    return t;
}

std::vector<Row> makeRows() {
    return {
        unaryDouble("sind", sk::skFdlibm_sind, refSind, degreeSamplers(), degreeThresholds(), 2.43),
        unaryDouble("cosd", sk::skFdlibm_cosd, refCosd, degreeSamplers(), degreeThresholds(), 2.39),
        unarySingle("sind", sk::skSingleLibm_sind, refSind, sindDouble, 2.61),
        unarySingle("cosd", sk::skSingleLibm_cosd, refCosd, cosdDouble, 2.54),
    };
}

const RegisterRows registered(Family::Degree, makeRows);

}  // namespace
}  // namespace vxacc

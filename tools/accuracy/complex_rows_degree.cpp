// Sine, cosine, tangent and cotangent of a complex angle in degrees, against the functions of
// (x + iy)·π/180 with the real angle reduced exactly: sin and cos of x degrees come from MPFR's
// sinu and cosu (exact zeros and ones at multiples of 90), the rest from sinh and cosh of y·π/180.
// The rows join the table once the kernels' header is in the tree.
#if __has_include("vxkit/kernels/complex/trig.hpp")
#include "complex.hpp"
#include "complex_refs.hpp"
#include "vxkit/kernels/complex/trig.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

enum class DegreeFunction { Sin, Cos, Tan, Cot };

// a·b, but 0 when either factor is an exact zero (sin or cos of a multiple of 90 degrees, sinh 0):
// the limit where the other factor is infinite, or beyond MPFR's exponent range.
void times(mpfr_ptr out, mpfr_srcptr a, mpfr_srcptr b) {
    if (mpfr_zero_p(a) || mpfr_zero_p(b)) {
        mpfr_set_zero(out, 1);
    } else {
        mpfr_mul(out, a, b, MPFR_RNDN);
    }
}

int refDegree(DegreeFunction fn, mpc_ptr out, mpc_srcptr z) {
    const mpfr_srcptr x = mpc_realref(z), y = mpc_imagref(z);
    mpfr_ptr re = mpc_realref(out), im = mpc_imagref(out);
    TrigParts t(mpfr_get_prec(re) + 64);
    if (mpfr_zero_p(y) && (fn == DegreeFunction::Tan || fn == DegreeFunction::Cot)) {
        // The real function, with its poles as infinities.
        mpfr_tanu(t.num, x, 360, MPFR_RNDN);
        mpfr_set_zero(im, 1);
        if (fn == DegreeFunction::Tan) return mpfr_set(re, t.num, MPFR_RNDN);
        return mpfr_ui_div(re, 1, t.num, MPFR_RNDN);
    }
    mpfr_sinu(t.s, x, 360, MPFR_RNDN);
    mpfr_cosu(t.c, x, 360, MPFR_RNDN);
    mpfr_const_pi(t.num, MPFR_RNDN);
    mpfr_mul(t.num, t.num, y, MPFR_RNDN);
    mpfr_div_ui(t.num, t.num, 180, MPFR_RNDN);
    t.setHyperbolic(t.num);
    switch (fn) {
        case DegreeFunction::Sin:
            times(re, t.s, t.ch);
            times(im, t.c, t.sh);
            break;
        case DegreeFunction::Cos:
            times(re, t.c, t.ch);
            times(im, t.s, t.sh);
            mpfr_neg(im, im, MPFR_RNDN);
            break;
        case DegreeFunction::Tan: trigQuotient(TrigQuotient::Tan, t, out); break;
        case DegreeFunction::Cot: trigQuotient(TrigQuotient::Cot, t, out); break;
    }
    return 0;
}

int refSinD(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refDegree(DegreeFunction::Sin, out, z); }
int refCosD(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refDegree(DegreeFunction::Cos, out, z); }
int refTanD(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refDegree(DegreeFunction::Tan, out, z); }
int refCotD(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refDegree(DegreeFunction::Cot, out, z); }

// Angles near the multiples of 90 (exact zeros, ones and poles of the real parts), ordinary and
// huge angles, imaginary parts up to and past the overflow of cosh (about 40,700 degrees).
std::vector<ComplexSampler> degreeSamplers() {
    return {box(-400, 400, -400, 400), box(-1e6, 1e6, -45000, 45000), nearMultiples(90, -1100, 16),
            nearMultiples(45, -60, 10), binades(-1100, 1024, -1100, 16), axes(), anyBits()};
}

std::vector<ComplexRow> makeRows() {
    auto setup = [](const char* name, MpcUnary ref) {
        return ComplexRowSetup{name, ref, degreeSamplers(), nullptr, infiniteRealPart};
    };
    std::vector<ComplexRow> rows;
    addRows(rows, setup("csind", refSinD), sk::locComplexSinD<double>, {508.9, 4.50e15, 188}, sk::locComplexSinD<float>, {67.6, 8.39e6, 637});
    addRows(rows, setup("ccosd", refCosD), sk::locComplexCosD<double>, {511.73, 4.47e15, 169}, sk::locComplexCosD<float>, {62.23, 8.38e6, 652});
    addRows(rows, setup("ctand", refTanD), sk::locComplexTanD<double>, {4.58, 4.58, 0}, sk::locComplexTanD<float>, {4.47, 4.47, 0});
    addRows(rows, setup("ccotd", refCotD), sk::locComplexCotD<double>, {6.28, 8.50e15, 361}, sk::locComplexCotD<float>, {4.52, 1.34e7, 3517});
    return rows;
}

const RegisterComplexRows registered(ComplexFamily::Degree, makeRows);

}  // namespace
}  // namespace vxacc
#endif

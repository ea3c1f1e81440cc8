// Sine, cosine, tangent and cotangent of a complex angle in degrees, against the functions of
// (x + iy)·π/180 with the real angle reduced exactly: sin and cos of x degrees come from MPFR's
// sinu and cosu (exact zeros and ones at multiples of 90), the rest from sinh and cosh of y·π/180.
// The rows join the table once the kernels' header is in the tree.
#if __has_include("vxkit/kernels/complex/trig.hpp")
#include <cmath>

#include "complex.hpp"
#include "vxkit/kernels/complex/trig.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

enum class DegreeFunction { Sin, Cos, Tan, Cot };

// sin a, cos a for a = x degrees and sinh b, cosh b for b = y·π/180, at the working precision.
struct DegreeParts {
    mpfr_t s, c, sh, ch, t, u;
    explicit DegreeParts(mpfr_prec_t p) { mpfr_inits2(p, s, c, sh, ch, t, u, static_cast<mpfr_ptr>(nullptr)); }
    ~DegreeParts() { mpfr_clears(s, c, sh, ch, t, u, static_cast<mpfr_ptr>(nullptr)); }
    DegreeParts(const DegreeParts&) = delete;
    DegreeParts& operator=(const DegreeParts&) = delete;
};

// a·b, but exactly 0 when a is 0 and b is finite in exact arithmetic (a cosh that overflowed MPFR's
// exponent range for a finite y).
void times(mpfr_ptr out, mpfr_srcptr a, mpfr_srcptr b, bool yFinite) {
    if (yFinite && mpfr_zero_p(a)) {
        mpfr_set_zero(out, 1);
    } else {
        mpfr_mul(out, a, b, MPFR_RNDN);
    }
}

int refDegree(DegreeFunction fn, mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    const mpfr_srcptr x = mpc_realref(z), y = mpc_imagref(z);
    mpfr_ptr re = mpc_realref(out), im = mpc_imagref(out);
    DegreeParts d(mpfr_get_prec(re) + 64);
    if (mpfr_zero_p(y) && (fn == DegreeFunction::Tan || fn == DegreeFunction::Cot)) {
        // The real function, with its poles as infinities.
        mpfr_tanu(d.t, x, 360, MPFR_RNDN);
        mpfr_set_zero(im, 1);
        if (fn == DegreeFunction::Tan) return mpfr_set(re, d.t, MPFR_RNDN);
        return mpfr_ui_div(re, 1, d.t, MPFR_RNDN);
    }
    mpfr_sinu(d.s, x, 360, MPFR_RNDN);
    mpfr_cosu(d.c, x, 360, MPFR_RNDN);
    mpfr_const_pi(d.t, MPFR_RNDN);
    mpfr_mul(d.t, d.t, y, MPFR_RNDN);
    mpfr_div_ui(d.t, d.t, 180, MPFR_RNDN);
    mpfr_sinh_cosh(d.sh, d.ch, d.t, MPFR_RNDN);
    const bool yFinite = mpfr_number_p(y) != 0;
    switch (fn) {
        case DegreeFunction::Sin:
            times(re, d.s, d.ch, yFinite);
            times(im, d.c, d.sh, yFinite);
            break;
        case DegreeFunction::Cos:
            times(re, d.c, d.ch, yFinite);
            times(im, d.s, d.sh, yFinite);
            mpfr_neg(im, im, MPFR_RNDN);
            break;
        case DegreeFunction::Tan:
        case DegreeFunction::Cot:
            if (mpfr_inf_p(d.sh) && !mpfr_nan_p(d.s)) {
                // y infinite or beyond MPFR's range: tan -> ±i, cot -> ∓i.
                mpfr_set_zero(re, 1);
                mpfr_set_si(im, (mpfr_signbit(d.sh) ? -1 : 1) * (fn == DegreeFunction::Tan ? 1 : -1), MPFR_RNDN);
                break;
            }
            // tan = (sin a cos a + i sinh b cosh b)/(cos² a + sinh² b); cot the same over
            // sin² a + sinh² b with the imaginary part negated. No cancellation in either.
            mpfr_sqr(d.t, fn == DegreeFunction::Tan ? d.c : d.s, MPFR_RNDN);
            mpfr_sqr(d.u, d.sh, MPFR_RNDN);
            mpfr_add(d.t, d.t, d.u, MPFR_RNDN);
            mpfr_mul(re, d.s, d.c, MPFR_RNDN);
            mpfr_div(re, re, d.t, MPFR_RNDN);
            mpfr_mul(im, d.sh, d.ch, MPFR_RNDN);
            mpfr_div(im, im, d.t, MPFR_RNDN);
            if (fn == DegreeFunction::Cot) mpfr_neg(im, im, MPFR_RNDN);
            break;
    }
    (void)rnd;
    return 0;
}

int refSinD(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return refDegree(DegreeFunction::Sin, out, z, rnd); }
int refCosD(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return refDegree(DegreeFunction::Cos, out, z, rnd); }
int refTanD(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return refDegree(DegreeFunction::Tan, out, z, rnd); }
int refCotD(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return refDegree(DegreeFunction::Cot, out, z, rnd); }

// Angles near the multiples of 90 (exact zeros, ones and poles of the real parts), ordinary and
// huge angles, imaginary parts up to and past the overflow of cosh (about 40,700 degrees).
std::vector<ComplexSampler> degreeSamplers() {
    return {box(-400, 400, -400, 400), box(-1e6, 1e6, -45000, 45000), nearMultiples(90, -1100, 16),
            nearMultiples(45, -60, 10), binades(-1100, 1024, -1100, 16), axes(), anyBits()};
}

std::vector<ComplexRow> makeRows() {
    const ComplexRowSpec sinD{"csind", refSinD, degreeSamplers(), nullptr, infiniteRealPart};
    const ComplexRowSpec cosD{"ccosd", refCosD, degreeSamplers(), nullptr, infiniteRealPart};
    const ComplexRowSpec tanD{"ctand", refTanD, degreeSamplers(), nullptr, infiniteRealPart};
    const ComplexRowSpec cotD{"ccotd", refCotD, degreeSamplers(), nullptr, infiniteRealPart};
    std::vector<ComplexRow> rows;
    addRows(rows, sinD, sk::locComplexSinD<double>, kUnmeasured, sk::locComplexSinD<float>, kUnmeasured);
    addRows(rows, cosD, sk::locComplexCosD<double>, kUnmeasured, sk::locComplexCosD<float>, kUnmeasured);
    addRows(rows, tanD, sk::locComplexTanD<double>, kUnmeasured, sk::locComplexTanD<float>, kUnmeasured);
    addRows(rows, cotD, sk::locComplexCotD<double>, kUnmeasured, sk::locComplexCotD<float>, kUnmeasured);
    return rows;
}

const RegisterComplexRows registered(ComplexFamily::Degree, makeRows);

}  // namespace
}  // namespace vxacc
#endif

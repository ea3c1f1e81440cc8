// Complex square root, exponential, e^z - 1 and the logarithms.
#include <algorithm>
#include <cmath>

#include "complex.hpp"
#include "kernels/complex/complex_exp.hpp"
#include "unary/complex_log1p.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// The square root of a negative real number with a zero imaginary part of either sign lies on the
// positive imaginary axis (the usual branch takes -0 to the negative one).
int refSqrt(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    if (mpfr_sgn(mpc_realref(z)) < 0 && mpfr_zero_p(mpc_imagref(z)) && mpfr_signbit(mpc_imagref(z))) {
        const auto conjugate = [](mpc_ptr up, mpc_srcptr v) { mpc_conj(up, v, MPC_RNDNN); };
        return onAdjustedCopy(z, conjugate, [&](mpc_srcptr up) { return mpc_sqrt(out, up, rnd); });
    }
    return mpc_sqrt(out, z, rnd);
}

// The logarithms take the angle of -0 + 0i and -0 - 0i as +0 (the usual one is pi): a -0 real part
// with a zero imaginary part is read as +0.
void zeroAngleAtZero(mpc_ptr into, mpc_srcptr z) {
    mpc_set(into, z, MPC_RNDNN);
    if (mpfr_zero_p(mpc_realref(z)) && mpfr_zero_p(mpc_imagref(z))) mpfr_set_zero(mpc_realref(into), 1);
}

// log(z) / ln b with ln b from lnBase; the quotient of two values each correct to the working precision.
int logInBase(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd, int (*lnBase)(mpfr_ptr, mpfr_rnd_t)) {
    const mpfr_prec_t p = mpfr_get_prec(mpc_realref(out)) + 32;
    mpc_t w, l;
    mpfr_t ln;
    mpc_init2(w, mpfr_get_prec(mpc_realref(z)));
    mpc_init2(l, p);
    mpfr_init2(ln, p);
    zeroAngleAtZero(w, z);
    mpc_log(l, w, MPC_RNDNN);
    int r;
    if (lnBase) {
        lnBase(ln, MPFR_RNDN);
        r = mpc_div_fr(out, l, ln, rnd);
    } else {
        r = mpc_set(out, l, rnd);
    }
    mpc_clear(w);
    mpc_clear(l);
    mpfr_clear(ln);
    return r;
}

int ln10(mpfr_ptr r, mpfr_rnd_t rnd) {
    mpfr_set_ui(r, 10, rnd);
    return mpfr_log(r, r, rnd);
}

int refLog(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return logInBase(out, z, rnd, nullptr); }
int refLog2(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return logInBase(out, z, rnd, mpfr_const_log2); }
int refLog10(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return logInBase(out, z, rnd, ln10); }

// e^z - 1. Only the real part cancels (e^x cos y against 1), so the working precision grows until it
// covers the bits the subtraction loses, measured on the result.
int refExpm1(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    const mpfr_prec_t target = mpfr_get_prec(mpc_realref(out));
    for (mpfr_prec_t extra = 64;; extra *= 2) {
        mpc_t e;
        mpc_init2(e, target + extra);
        mpc_exp(e, z, MPC_RNDNN);
        const mpfr_exp_t before = mpfr_regular_p(mpc_realref(e)) ? std::max<mpfr_exp_t>(1, mpfr_get_exp(mpc_realref(e))) : 1;
        mpc_sub_ui(e, e, 1, MPC_RNDNN);
        const mpfr_srcptr re = mpc_realref(e);
        // A zero real part is exact only at z = 0; elsewhere it means that every bit cancelled.
        const bool zeroZ = mpfr_zero_p(mpc_realref(z)) && mpfr_zero_p(mpc_imagref(z));
        const bool enough = mpfr_nan_p(re) || mpfr_inf_p(re) || extra > (1 << 14) ||
                            (mpfr_zero_p(re) ? zeroZ : before - mpfr_get_exp(re) + 8 <= extra);
        if (enough) {
            const int r = mpc_set(out, e, rnd);
            mpc_clear(e);
            return r;
        }
        mpc_clear(e);
    }
}

// log(1 + z) with 1 + z formed exactly, and the logarithm taken at that precision before rounding:
// MPC's logarithm of an argument more precise than its result can lose the real part near |1 + z| = 1.
int refLog1p(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    const mpfr_srcptr x = mpc_realref(z);
    const mpfr_exp_t ex = mpfr_regular_p(x) ? mpfr_get_exp(x) : 0;
    const mpfr_prec_t p = std::max<mpfr_prec_t>(mpfr_get_prec(mpc_realref(out)), std::max<mpfr_exp_t>(1, ex) - ex + 64);
    mpc_t w;
    mpc_init2(w, p);
    mpc_add_ui(w, z, 1, MPC_RNDNN);
    mpc_log(w, w, MPC_RNDNN);
    const int r = mpc_set(out, w, rnd);
    mpc_clear(w);
    return r;
}

// The exponentials: real parts from deep underflow past overflow, angles near the zeros of cos
// and sin, and small arguments for the refinement of e^z - 1.
std::vector<ComplexSampler> expSamplers() {
    return {box(-4, 4, -4, 4),       box(-760, 760, -100, 100), binades(-1100, 11, -1100, 1024), box(-1, 1, -2, 2),
            binades(-1100, -1, -1100, -1), nearUnits(-4),      axes(),                           unitCircle(-8),
            nearMultiples(M_PI / 2, -1100, 3), anyBits()};
}

std::vector<ComplexSampler> logSamplers() {
    std::vector<ComplexSampler> s = wideSamplers();
    s.push_back(binades(-1100, -1, -1100, -1));
    return s;
}

std::vector<ComplexRow> makeRows() {
    const ComplexRowSetup sqrt{"csqrt", refSqrt, wideSamplers()};
    auto expSetup = [](const char* name, MpcUnary ref) {
        return ComplexRowSetup{name, ref, expSamplers(), nullptr, infiniteImagPart};
    };
    auto logSetup = [](const char* name, MpcUnary ref) { return ComplexRowSetup{name, ref, logSamplers()}; };
    std::vector<ComplexRow> rows;
    addRows(rows, sqrt, sk::locComplexSqrt<double>, {1.4, 1.4, 2}, sk::locComplexSqrt<float>, {1.48, 1.48, 2});
    addRows(rows, expSetup("cexp", mpc_exp), sk::complexExpKernel<double>, {1.55, 2.67, 0}, sk::complexExpKernel<float>, {1.56, 1.95, 2});
    addRows(rows, expSetup("cexpm1", refExpm1), sk::locComplexExpm1<double>, {183.64, 11038.27, 0}, sk::locComplexExpm1<float>, {917.49, 4042.04, 3});
    addRows(rows, logSetup("clog", refLog), sk::locComplexLog<double>, {6.68e7, 3.05e12, 2}, sk::locComplexLog<float>, {3057.89, 45426.2, 2});
    addRows(rows, logSetup("clog2", refLog2), sk::locComplexLog2<double>, {2.59e14, 2.59e14, 2}, sk::locComplexLog2<float>, {4.81e5, 4.81e5, 2});
    addRows(rows, logSetup("clog10", refLog10), sk::locComplexLog10<double>, {7.69e7, 2.65e12, 2}, sk::locComplexLog10<float>, {2644.34, 39456.74, 2});
    addRows(rows, logSetup("clog1p", refLog1p), sk::complexLog1pKernel<double>, {9.65e13, 9.65e13, 2}, sk::complexLog1pKernel<float>, {3.63e5, 3.63e5, 2});
    return rows;
}

const RegisterComplexRows registered(ComplexFamily::SqrtExpLog, makeRows);

}  // namespace
}  // namespace vxacc

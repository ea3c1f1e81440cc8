#include "complex_refs.hpp"

namespace vxacc {

TrigParts::TrigParts(mpfr_prec_t p) { mpfr_inits2(p, s, c, sh, ch, den, num, static_cast<mpfr_ptr>(nullptr)); }
TrigParts::~TrigParts() { mpfr_clears(s, c, sh, ch, den, num, static_cast<mpfr_ptr>(nullptr)); }

void TrigParts::setHyperbolic(mpfr_srcptr b) { mpfr_sinh_cosh(sh, ch, b, MPFR_RNDN); }

void TrigParts::setRadians(mpfr_srcptr a, mpfr_srcptr b) {
    mpfr_sin_cos(s, c, a, MPFR_RNDN);
    setHyperbolic(b);
}

namespace {

// out = x·y/den, or -x·y/den.
void quotient(mpfr_ptr out, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr den, bool negate, mpfr_ptr scratch) {
    mpfr_mul(scratch, x, y, MPFR_RNDN);
    mpfr_div(out, scratch, den, MPFR_RNDN);
    if (negate) mpfr_neg(out, out, MPFR_RNDN);
}

}  // namespace

void trigQuotient(TrigQuotient fn, TrigParts& t, mpc_ptr out) {
    mpfr_ptr re = mpc_realref(out), im = mpc_imagref(out);
    const bool tanType = fn == TrigQuotient::Tan || fn == TrigQuotient::Tanh || fn == TrigQuotient::Sech;
    // An infinite hyperbolic part, or one whose square would leave MPFR's exponent range: the limits
    // (closer than any double can tell), whatever the other part.
    if (mpfr_inf_p(t.sh) || (mpfr_regular_p(t.sh) && mpfr_get_exp(t.sh) > mpfr_get_emax() / 4)) {
        const int sign = mpfr_signbit(t.sh) ? -1 : 1;
        mpfr_set_zero(re, 1);
        mpfr_set_zero(im, 1);
        switch (fn) {
            case TrigQuotient::Tan: mpfr_set_si(im, sign, MPFR_RNDN); break;
            case TrigQuotient::Cot: mpfr_set_si(im, -sign, MPFR_RNDN); break;
            case TrigQuotient::Tanh:
            case TrigQuotient::Coth: mpfr_set_si(re, sign, MPFR_RNDN); break;
            default: break;
        }
        return;
    }
    // Every denominator is a sum of two squares: cos² a + sinh² b for the tangent types, sin² a +
    // sinh² b for the others.
    mpfr_sqr(t.den, tanType ? t.c : t.s, MPFR_RNDN);
    mpfr_sqr(t.num, t.sh, MPFR_RNDN);
    mpfr_add(t.den, t.den, t.num, MPFR_RNDN);
    switch (fn) {
        case TrigQuotient::Tan:  // (s c + i sh ch)/den
        case TrigQuotient::Cot:  // (s c - i sh ch)/den
            quotient(re, t.s, t.c, t.den, false, t.num);
            quotient(im, t.sh, t.ch, t.den, fn == TrigQuotient::Cot, t.num);
            break;
        case TrigQuotient::Tanh:  // (sh ch + i s c)/den
        case TrigQuotient::Coth:  // (sh ch - i s c)/den
            quotient(re, t.sh, t.ch, t.den, false, t.num);
            quotient(im, t.s, t.c, t.den, fn == TrigQuotient::Coth, t.num);
            break;
        case TrigQuotient::Sech:  // (ch c - i sh s)/den
            quotient(re, t.ch, t.c, t.den, false, t.num);
            quotient(im, t.sh, t.s, t.den, true, t.num);
            break;
        case TrigQuotient::Csch:  // (sh c - i ch s)/den
            quotient(re, t.sh, t.c, t.den, false, t.num);
            quotient(im, t.ch, t.s, t.den, true, t.num);
            break;
    }
}

namespace {

using MpfrUnaryFn = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// tan of the real part (x) or one of the hyperbolic functions of the real part (tanh and kin, of
// x + iy with the angle y).
int refQuotient(TrigQuotient fn, MpfrUnaryFn onRealAxis, mpc_ptr out, mpc_srcptr z) {
    const mpfr_srcptr x = mpc_realref(z), y = mpc_imagref(z);
    if (mpfr_zero_p(y)) {
        mpfr_set_zero(mpc_imagref(out), 1);
        return onRealAxis(mpc_realref(out), x, MPFR_RNDN);
    }
    TrigParts t(mpfr_get_prec(mpc_realref(out)) + 64);
    if (fn == TrigQuotient::Tan) {
        t.setRadians(x, y);
    } else {
        t.setRadians(y, x);
    }
    trigQuotient(fn, t, out);
    return 0;
}

}  // namespace

int refTan(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refQuotient(TrigQuotient::Tan, mpfr_tan, out, z); }
int refTanh(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refQuotient(TrigQuotient::Tanh, mpfr_tanh, out, z); }
int refCoth(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refQuotient(TrigQuotient::Coth, mpfr_coth, out, z); }
int refSech(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refQuotient(TrigQuotient::Sech, mpfr_sech, out, z); }
int refCsch(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refQuotient(TrigQuotient::Csch, mpfr_csch, out, z); }

}  // namespace vxacc

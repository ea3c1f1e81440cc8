// Complex asin, acos, atanh, acosh, acsch = asinh(1/z), acot = atan(1/z) and acot in degrees. The
// kernels fix the side of each cut for a zero imaginary part whatever its sign, and the references
// take the same side; 1/z and the conversion to degrees are formed at twice the reference precision.
#include "complex.hpp"
#include "vxkit/unary/complex_inverse.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// Which side of the real cuts |x| > 1 a zero imaginary part stands for.
enum class CutSide {
    BelowRightAboveLeft,  // x > 1 as -0, x < -1 as +0 (asin, acos)
    AboveRightBelowLeft,  // x > 1 as +0, x < -1 as -0 (atanh)
};

// z with a zero imaginary part on a cut given the sign of its side.
void onCut(mpc_ptr into, mpc_srcptr z, CutSide side) {
    mpc_set(into, z, MPC_RNDNN);
    const mpfr_srcptr x = mpc_realref(z);
    if (!mpfr_zero_p(mpc_imagref(z)) || mpfr_nan_p(x) || mpfr_cmpabs_ui(x, 1) <= 0) return;
    const bool right = mpfr_sgn(x) > 0;
    const bool below = side == CutSide::BelowRightAboveLeft ? right : !right;
    mpfr_set_zero(mpc_imagref(into), below ? -1 : 1);
}

int onCutThen(MpcUnary f, CutSide side, mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    return onAdjustedCopy(
        z, [side](mpc_ptr w, mpc_srcptr v) { onCut(w, v, side); }, [&](mpc_srcptr w) { return f(out, w, rnd); });
}

int refAsin(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    return onCutThen(mpc_asin, CutSide::BelowRightAboveLeft, out, z, rnd);
}
int refAcos(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    return onCutThen(mpc_acos, CutSide::BelowRightAboveLeft, out, z, rnd);
}
int refAtanh(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    return onCutThen(mpc_atanh, CutSide::AboveRightBelowLeft, out, z, rnd);
}

// acosh takes a zero imaginary part as +0 for -1 <= x < 1 (the sign of the zero counts only for
// x < -1).
int refAcosh(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    const mpfr_srcptr x = mpc_realref(z);
    if (!mpfr_zero_p(mpc_imagref(z)) || mpfr_nan_p(x) || mpfr_cmp_si(x, 1) >= 0 || mpfr_cmp_si(x, -1) < 0) return mpc_acosh(out, z, rnd);
    const auto positiveZero = [](mpc_ptr w, mpc_srcptr v) {
        mpc_set(w, v, MPC_RNDNN);
        mpfr_set_zero(mpc_imagref(w), 1);
    };
    return onAdjustedCopy(z, positiveZero, [&](mpc_srcptr w) { return mpc_acosh(out, w, rnd); });
}

enum class Reciprocal { Asinh, Atan, AtanDegrees };

// f(1/z) with f = asinh or atan through f(w) = -i g(iw), g = asin or atanh: the kernels' steps, so
// that the cuts of g on the real axis are taken on the same sides. On the real axis the real
// function of 1/x (1/±0 = ±∞); a zero real part gives 1/z the real part +0.
int refOfReciprocal(Reciprocal fn, mpc_ptr out, mpc_srcptr z) {
    const mpfr_prec_t p = 2 * mpfr_get_prec(mpc_realref(out));
    mpfr_ptr outRe = mpc_realref(out), outIm = mpc_imagref(out);
    mpc_t w, g;
    mpc_init2(w, p);
    mpc_init2(g, p);
    if (mpfr_zero_p(mpc_imagref(z))) {
        mpfr_ptr r = mpc_realref(w);
        mpfr_ui_div(r, 1, mpc_realref(z), MPFR_RNDN);
        if (fn == Reciprocal::Asinh) {
            mpfr_asinh(r, r, MPFR_RNDN);
        } else {
            mpfr_atan(r, r, MPFR_RNDN);
        }
        mpfr_set_zero(mpc_imagref(w), 1);
    } else {
        mpc_ui_div(g, 1, z, MPC_RNDNN);
        if (mpfr_zero_p(mpc_realref(z))) mpfr_set_zero(mpc_realref(g), 1);
        // iw = -Im w + i Re w
        mpfr_neg(mpc_realref(w), mpc_imagref(g), MPFR_RNDN);
        mpfr_set(mpc_imagref(w), mpc_realref(g), MPFR_RNDN);
        if (fn == Reciprocal::Asinh) {
            refAsin(g, w, MPC_RNDNN);
        } else {
            refAtanh(g, w, MPC_RNDNN);
        }
        mpfr_set(mpc_realref(w), mpc_imagref(g), MPFR_RNDN);
        mpfr_neg(mpc_imagref(w), mpc_realref(g), MPFR_RNDN);
    }
    if (fn == Reciprocal::AtanDegrees) {
        mpfr_t pi;
        mpfr_init2(pi, p);
        mpfr_const_pi(pi, MPFR_RNDN);
        mpc_mul_ui(w, w, 180, MPC_RNDNN);
        mpc_div_fr(w, w, pi, MPC_RNDNN);
        mpfr_clear(pi);
    }
    mpfr_set(outRe, mpc_realref(w), MPFR_RNDN);
    mpfr_set(outIm, mpc_imagref(w), MPFR_RNDN);
    mpc_clear(w);
    mpc_clear(g);
    return 0;
}

int refAcsch(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refOfReciprocal(Reciprocal::Asinh, out, z); }
int refAcot(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refOfReciprocal(Reciprocal::Atan, out, z); }
int refAcotD(mpc_ptr out, mpc_srcptr z, mpc_rnd_t) { return refOfReciprocal(Reciprocal::AtanDegrees, out, z); }

// The shared samplers (branch points ±1 and ±i, both sides of the negative axis, the axes with
// either zero, tiny and huge parts), and: the positive cut with ±0 and tiny imaginary parts; |x| = 1
// and |y| = 1 exactly with the other part of any magnitude; closer to the branch points.
std::vector<ComplexSampler> inverseSamplers() {
    std::vector<ComplexSampler> s = wideSamplers();
    s.insert(s.end(), {binades(0, 1024, -1100, -30), binades(0, 0, -1100, 1024), binades(-1100, 1024, 0, 0),
                       nearUnits(-30), box(-1.5, 1.5, -1.5, 1.5)});
    return s;
}

std::vector<ComplexRow> makeRows() {
    auto setup = [](const char* name, MpcUnary ref) { return ComplexRowSetup{name, ref, inverseSamplers()}; };
    std::vector<ComplexRow> rows;
    addRows(rows, setup("casin", refAsin), sk::locComplexAsin<double>, {3.29, 3.29, 6}, sk::locComplexAsin<float>, {3.03, 3.03, 7});
    addRows(rows, setup("cacos", refAcos), sk::locComplexAcos<double>, {2.80, 3.19, 6}, sk::locComplexAcos<float>, {2.84, 2.87, 7});
    addRows(rows, setup("catanh", refAtanh), sk::locComplexAtanh<double>, {2.61, 3.44e15, 2}, sk::locComplexAtanh<float>, {2.78, 7.91e6, 2});
    addRows(rows, setup("cacosh", refAcosh), sk::locComplexAcosh<double>, {2.90, 2.90, 6}, sk::locComplexAcosh<float>, {2.55, 2.88, 7});
    addRows(rows, setup("cacsch", refAcsch), sk::locComplexAcsch<double>, {2.78e7, 2.78e7, 2845}, sk::locComplexAcsch<float>, {1199.69, 1.40e6, 9646});
    rows.push_back(complexRow(setup("cacot", refAcot), sk::locComplexAcot<float>, {3.64e5, 7.91e6, 2}));
    rows.push_back(complexRow(setup("cacotd", refAcotD), sk::locComplexAcotD<double>, {8.74e13, 3.43e15, 2}));
    return rows;
}

const RegisterComplexRows registered(ComplexFamily::Inverse, makeRows);

}  // namespace
}  // namespace vxacc

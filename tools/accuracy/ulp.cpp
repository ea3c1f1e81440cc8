/*
 * Measures how far a computed value lies from its reference, in ulps of the reference's binade.
 * The judge functions settle NaN first and pass numbers and infinities on to the ulp functions.
 * One path works in MPFR and the other repeats the same rules in plain double arithmetic, so a
 * change to one belongs in the other too. The only working storage is the caller's scratch, whose
 * contents are overwritten.
 */
#include "ulp.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vxacc {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Exponent of one ulp at the exact value: the binade of |exact|, clamped to the subnormal spacing
// below and to the largest finite binade above.
int ulpExponent(const Format& f, long binadeTop) {
    const long e = binadeTop - f.precision;
    // An exact 2^-1080 has binadeTop -1079, which gives -1132 for double and is raised to -1074.
    return static_cast<int>(std::clamp<long>(e, f.minUlpExp, f.maxExp - f.precision));
}

}  // namespace

bool roundsToInfinity(const Format& f, mpfr_srcptr x, mpfr_ptr scratch) {
    if (mpfr_inf_p(x)) return true;
    // Round-to-nearest overflows at 2^maxExp - 2^(maxExp-p-1): the largest finite value plus half an ulp.
    const unsigned long heads = (1ul << (f.precision + 1)) - 1;
    mpfr_set_ui_2exp(scratch, heads, f.maxExp - f.precision - 1, MPFR_RNDN);
    // The tie itself counts as overflow, since round-to-nearest-even takes it to 2^maxExp.
    return mpfr_regular_p(x) && mpfr_cmpabs(x, scratch) >= 0;
}

double ulpErrorIn(const Format& f, mpfr_srcptr exact, mpfr_srcptr result, mpfr_srcptr unit, mpfr_ptr scratch) {
    if (mpfr_inf_p(exact)) {
        const bool same = mpfr_inf_p(result) && (mpfr_signbit(result) != 0) == (mpfr_signbit(exact) != 0);
        return same ? 0.0 : kInf;
    }
    // |unit| lies in [2^(e-1), 2^e) for e = mpfr_get_exp.
    const int ulpExp = mpfr_regular_p(unit) ? ulpExponent(f, mpfr_get_exp(unit)) : f.minUlpExp;
    if (mpfr_inf_p(result)) {
        const bool sameSign = (mpfr_signbit(result) != 0) == (mpfr_signbit(exact) != 0);
        if (sameSign && roundsToInfinity(f, exact, scratch)) return 0.0;
        mpfr_set_ui_2exp(scratch, 1, f.maxExp, MPFR_RNDN);
        if (mpfr_signbit(result)) mpfr_neg(scratch, scratch, MPFR_RNDN);
    } else {
        mpfr_set(scratch, result, MPFR_RNDN);
    }
    mpfr_sub(scratch, scratch, exact, MPFR_RNDN);
    mpfr_mul_2si(scratch, scratch, -ulpExp, MPFR_RNDN);
    return std::fabs(mpfr_get_d(scratch, MPFR_RNDN));
}

double ulpError(const Format& f, mpfr_srcptr exact, double result, mpfr_ptr scratch) {
    MPFR_DECL_INIT(r, 53);
    mpfr_set_d(r, result, MPFR_RNDN);
    return ulpErrorIn(f, exact, r, exact, scratch);
}

double ulpErrorFromDouble(double ref, float result) {
    if (std::isinf(ref)) {
        const bool same = std::isinf(result) && std::signbit(result) == std::signbit(ref);
        return same ? 0.0 : kInf;
    }
    // ilogb(1) is 0 while mpfr_get_exp(1) is 1, hence the + 1: a reference of 1 gives 1 - 24 =
    // -23.
    const int ulpExp = ref == 0.0 ? kSingle.minUlpExp : ulpExponent(kSingle, std::ilogb(ref) + 1);
    double r = result;
    if (std::isinf(result)) {
        const double overflowAt = std::ldexp(1.0, 128) - std::ldexp(1.0, 128 - 25);
        if (std::signbit(result) == std::signbit(ref) && std::fabs(ref) >= overflowAt) return 0.0;
        r = std::copysign(std::ldexp(1.0, 128), result);
    }
    return std::ldexp(std::fabs(r - ref), -ulpExp);
}

double judge(const Format& f, mpfr_srcptr exact, double result, bool deliberateNaN, mpfr_ptr scratch) {
    const bool resultNaN = std::isnan(result);
    const bool exactNaN = mpfr_nan_p(exact) != 0;
    if (resultNaN && exactNaN) return kSkip;
    // The flag only excuses a NaN; a number returned for the same arguments is still measured.
    if (resultNaN) return deliberateNaN ? kSkip : kInf;
    if (exactNaN) return kInf;
    return ulpError(f, exact, result, scratch);
}

double judgeFromDouble(double ref, float result, bool deliberateNaN) {
    const bool resultNaN = std::isnan(result);
    const bool refNaN = std::isnan(ref);
    if (resultNaN && refNaN) return kSkip;
    if (resultNaN) return deliberateNaN ? kSkip : kInf;
    if (refNaN) return kInf;
    return ulpErrorFromDouble(ref, result);
}

}  // namespace vxacc

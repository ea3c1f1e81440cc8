// Error of a computed value in units in the last place (ulp) of the exact value's binade, for double
// and single results. The exact value comes from MPFR or, for single results, from a double close
// enough to it that its own error is far below the resolution of the report.
#ifndef VXKIT_TOOLS_ACCURACY_ULP_HPP
#define VXKIT_TOOLS_ACCURACY_ULP_HPP

#include <mpfr.h>

namespace vxacc {

// Binary formats of the results: precision p, the ulp exponent of the subnormal range and the
// largest finite binade's upper exponent (results up to 2^maxExp).
struct Format {
    int precision;
    int minUlpExp;
    int maxExp;
};
inline constexpr Format kDouble{53, -1074, 1024};
inline constexpr Format kSingle{24, -149, 128};

template <class T>
constexpr Format formatOf();
template <>
constexpr Format formatOf<double>() { return kDouble; }
template <>
constexpr Format formatOf<float>() { return kSingle; }

// Working precision of the MPFR references and of the error arithmetic.
inline constexpr mpfr_prec_t kRefPrecision = 128;

// Outcome of comparing one result with its reference.
//   err >= 0: the error in ulps (an infinite err is a wrong special value: a NaN for a number, a
//             number for an exact infinity, or a NaN missing);
//   err < 0 : both are NaN, or the kernel returned NaN where that is its documented rule: not counted.
inline constexpr double kSkip = -1.0;

// |result - exact| / ulp(exact). A result of +-Inf counts as +-2^maxExp unless the exact value rounds
// to the same infinity, which is no error. An exact infinity must be matched exactly.
// scratch must have at least 2 * kRefPrecision bits.
double ulpError(const Format& f, mpfr_srcptr exact, double result, mpfr_ptr scratch);

// The same for a result held in MPFR, in ulps of the binade of |unit| (the exact value itself for the
// usual measure; the exact modulus for the error of one part of a complex result).
double ulpErrorIn(const Format& f, mpfr_srcptr exact, mpfr_srcptr result, mpfr_srcptr unit, mpfr_ptr scratch);

// True when x rounds to an infinity in the format (x infinite, or at least the largest finite value
// plus half an ulp).
bool roundsToInfinity(const Format& f, mpfr_srcptr x, mpfr_ptr scratch);

// The same with a double reference for a single result. The reference's relative error (a few
// 2^-53) shifts the measured error by at most a few 2^-29 ulp.
double ulpErrorFromDouble(double ref, float result);

// Classification shared by every runner; deliberateNaN says that a NaN result is the kernel's
// rule for these arguments even though the reference is a number.
double judge(const Format& f, mpfr_srcptr exact, double result, bool deliberateNaN, mpfr_ptr scratch);
double judgeFromDouble(double ref, float result, bool deliberateNaN);

}  // namespace vxacc

#endif

// Exponentials, logarithms and hyperbolic functions with their inverses.
#include <cmath>

#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "rows.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// Lets a limit be written as a power of two of the result: -1021.5 * kLn2 is about -708.05, where
// exp gives 2^-1021.5, just above the smallest normal double. In the same way 56 * kLn2 is about
// 38.8, and its negation brings expm1 to within 2^-56 of -1.
constexpr double kLn2 = 0.6931471805599453;

// Double rows carry samplers and thresholds; single rows carry neither, but add a reference
// computed in double. Where one kernel name stands in both a double and a single row, as
// log10Kernel does, the builder's function-pointer parameter picks the overload or instantiation.
// The lambdas take a double, so the reference never drops to float precision. The last number of
// each row is its accepted error, so a kernel change that raises the error needs that number
// looked at again.
std::vector<Row> makeRows() {
    // Thresholds are the branch limits of each kernel, mostly written as upper words.
    const double coshLimit = __builtin_bit_cast(double, 0x408633CE8FB9F87Dull);
    // Sampler ranges run slightly past the point where the result overflows or underflows: exp is
    // drawn from -746 to 710 around limits near -745.13 and 709.78, with extra draws below -700
    // where results turn subnormal. The narrow ranges around 1 for the logarithms give results
    // near zero, whose ulps are tiny, so lost digits show. For acosh, positiveFinite also draws
    // arguments below 1, where the reference is NaN and a number from the kernel counts as an
    // infinite error.
    return {
        unaryDouble("exp", sk::skFdlibm_exp, mpfr_exp,
                    {uniform(-746, 710), signedLogUniform(0x1p-60, 0x1p10), uniform(-746, -700), anyFinite()},
                    {hw(0x3E300000), hw(0x3FD62E43), hw(0x3FF0A2B1), hw(0x40862E42), 709.782712893384,
                     -745.1332191019411, -1021.5 * kLn2},
                    0.89),
        unaryDouble("expm1", sk::skFdlibm_expm1, mpfr_expm1,
                    {uniform(-40, 710), signedLogUniform(0x1p-60, 0x1p6), uniform(-1, 1), anyFinite()},
                    {hw(0x3C900000), hw(0x3FD62E43), hw(0x3FF0A2B1), hw(0x4043687A), hw(0x40862E42), 709.782712893384,
                     0.25, 20 * kLn2, 56 * kLn2},
                    0.84),
        unaryDouble("log", sk::skFdlibm_log, mpfr_log,
                    {positiveFinite(), uniform(0.5, 2), uniform(1 - 0x1p-18, 1 + 0x1p-18), logUniform(0x1p-1074, 0x1p-1022)},
                    {1.0, hw(0x3FF00001), hw(0x3FF6147A), hw(0x3FF6B851), hw(0x3FF6A09C), hw(0x3FE6147A), hw(0x3FE6B851),
                     hw(0x3FE6A09C), hw(0x00100000)},
                    0.91),
        unaryDouble("log1p", sk::skFdlibm_log1p, mpfr_log1p,
                    {uniform(-1, 1), logUniform(0x1p-60, 0x1p1023), uniform(-1, -0.25), signedLogUniform(0x1p-60, 0x1p-10),
                     positiveFinite()},
                    {hw(0x3FDA8279), hw(0x3E200000), hw(0x3C900000), hw(0xBFD2BEC3), hw(0x433FFFFF), hw(0x43400000),
                     1.0 - 0x1p-53},
                    0.83),
        unaryDouble("log10", sk::log10Kernel, mpfr_log10,
                    {positiveFinite(), uniform(0.5, 2), uniform(1 - 0x1p-18, 1 + 0x1p-18), logUniform(1, 1e300)},
                    {1.0, 10.0, 100.0, 1e22, 1e-5, hw(0x00100000)}, 1.96),
        unaryDouble("cosh", sk::coshKernel, mpfr_cosh,
                    {uniform(-711, 711), signedLogUniform(0x1p-60, 0x1p10), uniform(-23, 23)},
                    {hw(0x3C800000), hw(0x3FD62E42), hw(0x40360000), hw(0x40862E42), hw(0x408633CE), coshLimit}, 2.30),
        unaryDouble("sinh", sk::sinhKernel, mpfr_sinh,
                    {uniform(-711, 711), signedLogUniform(0x1p-60, 0x1p10), uniform(-23, 23)},
                    {hw(0x3E300000), hw(0x3FF00000), hw(0x40360000), hw(0x40862E42), hw(0x408633CE), coshLimit}, 2.25),
        unaryDouble("tanh", sk::tanhKernel, mpfr_tanh,
                    {uniform(-23, 23), signedLogUniform(0x1p-60, 0x1p6), uniform(-1.5, 1.5)},
                    {hw(0x3C800000), hw(0x3FF00000), hw(0x40360000)}, 2.19),
        unaryDouble("asinh", sk::asinhKernel, mpfr_asinh, {signedLogUniform(0x1p-60, 0x1p1023), uniform(-4, 4), anyFinite()},
                    {hw(0x3E300000), hw(0x40000001), hw(0x41B00001), 2.0}, 1.70),
        unaryDouble("acosh", sk::acoshKernel, mpfr_acosh,
                    {uniform(1, 3), logUniform(1, 0x1p1023), uniform(1, 1 + 0x1p-20), positiveFinite()},
                    {1.0, hw(0x40000001), hw(0x41B00000), 2.0}, 2.18),
        unaryDouble("atanh", sk::atanhKernel, mpfr_atanh,
                    {uniform(-1, 1), signedLogUniform(0x1p-60, 1), uniform(1 - 0x1p-20, 1)},
                    {hw(0x3E300000), hw(0x3FE00000), 1.0}, 1.69),

        unarySingle("exp", sk::skSingleLibm_exp, mpfr_exp, [](double x) { return std::exp(x); }, 1.00),
        unarySingle("expm1", sk::skSingleLibm_expm1, mpfr_expm1, [](double x) { return std::expm1(x); }, 0.82),
        unarySingle("log", sk::skSingleLibm_log, mpfr_log, [](double x) { return std::log(x); }, 0.96),
        unarySingle("log1p", sk::skSingleLibm_log1p, mpfr_log1p, [](double x) { return std::log1p(x); }, 1.64),
        unarySingle("log10", sk::log10Kernel, mpfr_log10, [](double x) { return std::log10(x); }, 2.10),
        unarySingle("cosh", sk::coshKernel, mpfr_cosh, [](double x) { return std::cosh(x); }, 2.51),
        unarySingle("sinh", sk::sinhKernel, mpfr_sinh, [](double x) { return std::sinh(x); }, 2.51),
        unarySingle("tanh", sk::tanhKernel, mpfr_tanh, [](double x) { return std::tanh(x); }, 2.19),
        unarySingle("asinh", sk::asinhKernel, mpfr_asinh, [](double x) { return std::asinh(x); }, 1.78),
        unarySingle("acosh", sk::acoshKernel, mpfr_acosh, [](double x) { return std::acosh(x); }, 2.01),
        unarySingle("atanh", sk::atanhKernel, mpfr_atanh, [](double x) { return std::atanh(x); }, 1.73),
    };
}

// The constructor runs during static initialization, whose order between source files is
// unspecified, so the family value has to carry the position. All names here have internal
// linkage, so no other file can pull this object out of a static archive by symbol.
const RegisterRows registered(Family::ExpLog, makeRows);

}  // namespace
}  // namespace vxacc

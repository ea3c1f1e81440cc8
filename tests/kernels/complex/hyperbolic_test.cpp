// Complex tanh, coth, sech and csch: the special values as tables bit for bit in both precisions,
// the compositions of real kernels on random arguments, and the conjugate and parity symmetries.
#include "vxkit/kernels/complex/hyperbolic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kernels/complex/complex_checks.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "support/bits.hpp"
#include "support/random.hpp"
#include "vxkit/binary/complex_arith.hpp"

namespace {

using namespace sk_scalar::detail;
using sk_scalar::ComplexTanh;
using vxtest::ComplexCase;
using vxtest::hex;

template <class T>
std::vector<ComplexCase<T>> hyperbolicCases() {
    // Expected parts are matched by bits, so the sign of a zero counts. A plain 0 in a row means
    // +0, and minus zero has to be written -T(0), because the integer -0 is just 0.
    const T inf = std::numeric_limits<T>::infinity(), nan = std::numeric_limits<T>::quiet_NaN();
    // The hex literals fix the value nearest pi/4 in each precision. Doubling is exact, so pio2 is
    // as close to pi/2 as the type allows, yet not equal to it: its cosine is tiny but nonzero,
    // and the sech row at pio2 expects a finite reciprocal.
    const T pio4 = std::is_same_v<T, float> ? T(0x1.921fb6p-1f) : T(0x1.921fb54442d18p-1);
    const T pio2 = pio4 * 2;
    // cosh overflows near 89.4 in single and 710.5 in double, so this argument is finite while its
    // cosh and sinh are not.
    const T big = std::is_same_v<T, float> ? T(100) : T(800);  // cosh and sinh overflow
    // Expected values that are not simple constants come from the real kernels, which gives them
    // the rounding of the precision under test. At x = 30, tanh differs from 1 by about 2e^-60,
    // far below half an ulp in either type, so the quotient collapses to exactly (1, +0).
    return {
        {"tanh", ComplexTanh<T>, inf, 0, 1, 0, "tanh(+Inf) = 1 on the real path"},
        {"tanh", ComplexTanh<T>, -inf, -T(0), -1, 0, "tanh(-Inf) = -1, y = -0 gives +0"},
        {"tanh", ComplexTanh<T>, nan, 0, nan, 0, "(NaN, +0) on the real path"},
        {"tanh", ComplexTanh<T>, 0, pio4, 0, wholeArgumentTan(pio4), "x = 0: (+0, tan y) through the quotient"},
        {"tanh", ComplexTanh<T>, -T(0), -pio4, 0, wholeArgumentTan(-pio4), "x = -0: the quotient gives +0"},
        {"tanh", ComplexTanh<T>, 30, T(0.5), 1, 0, "tanh x rounds to 1: tanh = 1 exactly"},
        {"tanh", ComplexTanh<T>, inf, T(0.5), 1, 0, "an infinite x with a finite y"},
        {"tanh", ComplexTanh<T>, inf, inf, 1, 0, "tanh(+Inf + iy) = 1 for every y, Inf included"},
        {"tanh", ComplexTanh<T>, -inf, nan, -1, 0, "tanh(-Inf + iy) = -1 also for a NaN y"},
        {"tanh", ComplexTanh<T>, 1, inf, nan, nan, "a finite x with an infinite y stays NaN"},
        {"tanh", ComplexTanh<T>, nan, 1, nan, nan, "a NaN x"},

        {"coth", locComplexCoth<T>, 0, 0, inf, 0, "coth(+0) = 1/tanh(+0) = +Inf"},
        {"coth", locComplexCoth<T>, -T(0), 0, -inf, 0, "coth(-0) = -Inf"},
        {"coth", locComplexCoth<T>, 1, -T(0), T(1) / tanhKernel(T(1)), 0, "the real path, y = -0"},
        {"coth", locComplexCoth<T>, 0, 1, 0, -(T(1) / wholeArgumentTan(T(1))), "coth(iy) = -i cot y"},
        {"coth", locComplexCoth<T>, 30, T(0.5), 1, 0, "tanh rounds to (1, +0): (1/1, +0)"},
        {"coth", locComplexCoth<T>, -inf, inf, -1, 0, "coth(-Inf + iy) = -1 for every y"},
        {"coth", locComplexCoth<T>, 1, nan, nan, nan, "a NaN y"},

        {"sech", locComplexSech<T>, 0, 0, 1, 0, "sech(0) = 1"},
        {"sech", locComplexSech<T>, 2, -T(0), T(1) / coshKernel(T(2)), 0, "(1/cosh x, +0)"},
        {"sech", locComplexSech<T>, inf, 0, 0, 0, "1/cosh(Inf) = +0"},
        {"sech", locComplexSech<T>, 0, pio2, T(1) / wholeArgumentCos(pio2), 0, "x = 0: q = 0 gives (1/cos y, +0)"},
        {"sech", locComplexSech<T>, -T(0), 1, T(1) / wholeArgumentCos(T(1)), 0, "x = -0: sec y"},
        {"sech", locComplexSech<T>, inf, 1, 0, -T(0), "p and q infinite: halves over Inf"},
        {"sech", locComplexSech<T>, big, 1, 0, -T(0), "cosh and sinh overflow alike"},
        {"sech", locComplexSech<T>, inf, nan, 0, 0, "|cosh| is infinite for every y: zero"},
        {"sech", locComplexSech<T>, -inf, -inf, 0, 0, "also for an infinite y"},
        {"sech", locComplexSech<T>, 1, inf, nan, nan, "a finite x with an infinite y stays NaN"},
        {"sech", locComplexSech<T>, nan, 1, nan, nan, "a NaN x"},

        {"csch", locComplexCsch<T>, 0, 0, inf, 0, "csch(+0) = +Inf"},
        {"csch", locComplexCsch<T>, -T(0), 0, -inf, 0, "csch(-0) = -Inf"},
        {"csch", locComplexCsch<T>, inf, -T(0), 0, 0, "csch(+Inf) = +0"},
        {"csch", locComplexCsch<T>, -inf, 0, -T(0), 0, "csch(-Inf) = -0"},
        {"csch", locComplexCsch<T>, 0, 1, 0, -(T(1) / wholeArgumentSin(T(1))), "csch(iy) = -i csc y"},
        {"csch", locComplexCsch<T>, -inf, nan, 0, 0, "|sinh| is infinite for every y: zero"},
        {"csch", locComplexCsch<T>, 1, nan, nan, nan, "a NaN y"},
    };
}

TEST(ComplexHyperbolic, SpecialValuesDouble) { vxtest::checkComplexCases(hyperbolicCases<double>()); }
TEST(ComplexHyperbolic, SpecialValuesSingle) { vxtest::checkComplexCases(hyperbolicCases<float>()); }

// Generic arguments follow the formulas on the real kernels of the precision: sinh and cosh as
// products of the real functions, tanh as the quotient of tanh x and tan y, coth as its reciprocal,
// sech and csch as reciprocals of cosh and sinh.
template <class T>
void checkCompositions() {
    // Attaches the seed note to any failure below, so that the failing draw can be reproduced.
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(71);
    int failures = 0;
    // Stops after ten failures, so a broken kernel does not flood the log with thousands of
    // reports.
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const T x = vxtest::randomPart<T>(rng), y = vxtest::randomPart<T>(rng);
        const T h = tanhKernel(x), t = wholeArgumentTan(y), s = wholeArgumentSin(y), c = wholeArgumentCos(y);
        T re, im, wr, wi;
        // tanh(x + iy) = (tanh x + i tan y) / (1 + i tanh x tan y). The comparison is by bits, so
        // an equivalent formula with different rounding would fail here.
        locComplexRdivide(h, t, T(1), t * h, wr, wi);
        ComplexTanh(x, y, re, im);
        bool ok = vxtest::sameBits(re, wr, true) && vxtest::sameBits(im, wi, true);
        // Works in place: the tanh quotient in wr, wi becomes its reciprocal, the reference for
        // coth. It has to follow the tanh comparison, which still needs the old values.
        locComplexReciprocal(wr, wi, wr, wi);
        locComplexCoth(x, y, re, im);
        ok = ok && vxtest::sameBits(re, wr, true) && vxtest::sameBits(im, wi, true);
        const T ch = coshKernel(x), sh = sinhKernel(x);
        complexSinhKernel(x, y, re, im);
        // sinh(x + iy) = sinh x cos y + i cosh x sin y. Passing x lets samePlainProduct accept any
        // result where the real factor overflowed for a finite x, as at x = 715 in double; those
        // results are not judged here.
        ok = ok && vxtest::samePlainProduct(re, sh, x, c) && vxtest::samePlainProduct(im, ch, x, s);
        complexCoshKernel(x, y, re, im);
        ok = ok && vxtest::samePlainProduct(re, ch, x, c) && vxtest::samePlainProduct(im, sh, x, s);
        // Unlike the sinh and cosh checks, this one has no exemption for overflow. At x = 715 in
        // double the plain products are infinite and the reference becomes zeros, so sech has to
        // match the unguarded products, and csch below likewise.
        locComplexReciprocal(coshKernel(x) * c, sinhKernel(x) * s, wr, wi);
        locComplexSech(x, y, re, im);
        ok = ok && vxtest::sameBits(re, wr, true) && vxtest::sameBits(im, wi, true);
        locComplexReciprocal(sinhKernel(x) * c, coshKernel(x) * s, wr, wi);
        locComplexCsch(x, y, re, im);
        ok = ok && vxtest::sameBits(re, wr, true) && vxtest::sameBits(im, wi, true);
        // One report per argument pair, however many kernels disagree; the message gives only the
        // arguments, so evaluate the kernels there to find which one differs.
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "x " << hex(x) << ", y " << hex(y);
        }
    }
}

TEST(ComplexHyperbolic, CompositionsDouble) { checkCompositions<double>(); }
TEST(ComplexHyperbolic, CompositionsSingle) { checkCompositions<float>(); }

// f(conj z) = conj f(z) for all four; tanh, coth and csch are odd, sech is even.
template <class T>
void checkAllSymmetries() {
    // The shared salt restarts the same sequence in each call, so the four functions are tested on
    // identical arguments.
    vxtest::checkSymmetries<T>(72, "tanh", ComplexTanh<T>, true);
    vxtest::checkSymmetries<T>(72, "coth", locComplexCoth<T>, true);
    vxtest::checkSymmetries<T>(72, "sech", locComplexSech<T>, false);
    vxtest::checkSymmetries<T>(72, "csch", locComplexCsch<T>, true);
}

TEST(ComplexHyperbolic, ConjugateAndParityDouble) { checkAllSymmetries<double>(); }
TEST(ComplexHyperbolic, ConjugateAndParitySingle) { checkAllSymmetries<float>(); }

}  // namespace

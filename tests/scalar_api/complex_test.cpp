// The one-value complex functions in both precisions: those that forward equal their kernel (and
// the complex call of the array operation) bit for bit, and the composed ones equal the steps
// written out again here from real kernels, on special and random arguments; then fixed values,
// the modulus of Sign across magnitudes, and the conjugate and parity rules.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "kernels/complex/complex_exp.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "kernels/complex/complex_checks.hpp"
#include "support/bits.hpp"
#include "support/random.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/complex_scalar.h"
#include "vxkit/kernels/complex/hyperbolic.hpp"
#include "vxkit/kernels/complex/trig.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/kernels/remainder.hpp"
#include "vxkit/kernels/trig.hpp"
#include "vxkit/unary/complex_inverse.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtest::bitsOf;
using vxtest::hex;

// The 22 functions of one precision under their operation names.
#define COMPLEX_SCALAR_NAMES(X)                                                                                 \
    X(Abs) X(Hypot) X(Exp) X(Log) X(Sqrt) X(Power) X(Sign) X(Sin) X(Cos) X(Tan) X(SinCos) X(Tanh) X(Sinh)     \
    X(Cosh) X(Asin) X(Acos) X(Acosh) X(Atan) X(Asinh) X(IsFinite) X(IsNaN) X(IsInf)
// Each use turns an operation name into a constexpr pointer to the library function of that name,
// so a name without a declared function does not compile. Being constants, the pointers can serve
// as template arguments for run and viaPointers.
#define DOUBLE_MEMBER(Name) static constexpr auto Name = &vxDoubleComplexScalar##Name;
#define SINGLE_MEMBER(Name) static constexpr auto Name = &vxSingleComplexScalar##Name;
template <class T>
struct Api;
template <>
struct Api<double> {
    COMPLEX_SCALAR_NAMES(DOUBLE_MEMBER)
};
template <>
struct Api<float> {
    COMPLEX_SCALAR_NAMES(SINGLE_MEMBER)
};
#undef DOUBLE_MEMBER
#undef SINGLE_MEMBER
#undef COMPLEX_SCALAR_NAMES

// The real kernels of each precision that the composed functions are built from.
template <class T>
struct Real;
template <>
struct Real<double> {
    static constexpr auto exp = &sk::skFdlibm_exp;
    static constexpr auto sincos = &sk::skFdlibm_sincos;
    static constexpr auto hypot = &sk::skFdlibm_hypot;
    static constexpr auto atan = &sk::skFdlibm_atan;
    static constexpr auto cosh = &sk::skFdlibm_cosh;
    // The sinh and asinh kernels serve both precisions under one name, so a plain address would
    // not say which is meant. Calling through a function lets the argument type choose.
    static double sinh(double x) { return sk::sinhKernel(x); }
    static double asinh(double x) { return sk::asinhKernel(x); }
    // Above this x, stepsExp works with e^(x/2). The limit lies a little under the logarithm of
    // the largest finite value, about 709.78 here and 88.72 in single, so e^x cannot overflow at
    // or below it.
    static constexpr double kExpHalving = 709.0;
    // The shift must lift even the smallest subnormal into the normal range: 2^-1074 times 2^54 is
    // 2^-1020, above the smallest normal 2^-1022. In single, 2^-149 times 2^25 is 2^-124, above
    // 2^-126.
    static constexpr int kSubnormalShift = 54;
};
template <>
struct Real<float> {
    static constexpr auto exp = &sk::skSingleLibm_exp;
    static constexpr auto sincos = &sk::skSingleLibm_sincos;
    static constexpr auto hypot = &sk::skSingleLibm_hypot;
    static constexpr float (*atan)(float) = &sk::atanKernel;
    static float cosh(float x) { return sk::coshKernel(x); }
    static float sinh(float x) { return sk::sinhKernel(x); }
    static float asinh(float x) { return sk::asinhKernel(x); }
    static constexpr float kExpHalving = 88.0f;
    static constexpr int kSubnormalShift = 25;
};

// ---- The composed functions, step by step ----

template <class T>
void stepsExp(T x, T y, T& re, T& im) {
    using R = Real<T>;
    // The comparison holds for -0 as well, so either zero gives an imaginary part of +0. Without
    // this path x = +Inf would compute Inf * 0 and put a NaN in the imaginary part.
    if (y == T(0)) {
        re = R::exp(x);
        im = T(0);
        return;
    }
    T s, c;
    R::sincos(y, s, c);
    if (x > R::kExpHalving) {
        const T e = R::exp(x / T(2));
        // The grouping matters: e * e could overflow first, while c * e is already reduced by the
        // cosine. For x = 710 and y = 1.47, e is about 1.5e154, c about 0.1 and the result about
        // 2.2e307, though e^710 is beyond the largest double.
        re = (c * e) * e;
        im = (s * e) * e;
    } else if (x == -std::numeric_limits<T>::infinity()) {
        // e^-Inf is 0, but 0 times the NaN that sincos gives for an infinite y would be NaN, and a
        // negative cosine would give -0. So both parts are set to +0 outright, except for a NaN y,
        // where the sine and cosine are handed on.
        re = std::isnan(y) ? c : T(0);
        im = std::isnan(y) ? s : T(0);
    } else {
        const T e = R::exp(x);
        re = c * e;
        im = e * s;
    }
}

// Halved parts when the modulus overflows, parts scaled into the normal range when it is
// subnormal (so that the quotients keep the modulus 1).
template <class T>
void stepsSign(T x, T y, T& re, T& im) {
    using R = Real<T>;
    im = T(0);
    if (y == T(0)) {
        // NaN fails both comparisons and ends at x + 0, which keeps it a NaN. Zero ends there too,
        // and -0 + 0 is +0, so the sign of a zero is dropped.
        re = x < T(0) ? T(-1) : x > T(0) ? T(1) : x + T(0);
        return;
    }
    T r = R::hypot(x, y);
    // An infinite r comes from finite parts too large for their modulus or from an infinite part.
    // Two parts at the largest finite value have, once halved, a modulus of about 0.71 of that
    // value. An infinite part stays infinite, and Inf / Inf gives NaN.
    if (std::isinf(r)) {
        x = x / T(2);
        y = y / T(2);
        r = R::hypot(x, y);
    } else if (std::fpclassify(r) == FP_SUBNORMAL) {
        // Scaling both parts by one power of two is exact here and leaves their ratio alone. For x
        // = y = the smallest subnormal, a modulus of 1.41 units can only round to 1, so the plain
        // quotients would be (1, 1); from the scaled parts they come out near 0.7071.
        x = std::ldexp(x, R::kSubnormalShift);
        y = std::ldexp(y, R::kSubnormalShift);
        r = R::hypot(x, y);
    }
    // r is not zero at this point, since a zero y has already returned and the modulus is at least
    // |y|.
    re = x / r;
    im = y / r;
}

// -i atanh(iz) and -i asin(iz): the kernel at (-y, x), parts swapped and the new imaginary part
// negated; the real function for a zero y.
template <class T, T (*realPath)(T), void (*kernel)(T, T, T&, T&)>
void stepsRotated(T x, T y, T& re, T& im) {
    if (y == T(0)) {
        re = realPath(x);
        im = T(0);
        return;
    }
    T a, b;
    // With z = x + iy, iz is -y + ix, hence the arguments. For a kernel result a + ib, -i(a + ib)
    // is b - ia. For atan(2i) the kernel runs at (-2, 0), on the cut of atanh, and its imaginary
    // part becomes the real part of the result.
    kernel(-y, x, a, b);
    re = b;
    im = -a;
}
template <class T>
void stepsAtan(T x, T y, T& re, T& im) { stepsRotated<T, Real<T>::atan, sk::locComplexAtanh<T>>(x, y, re, im); }
template <class T>
void stepsAsinh(T x, T y, T& re, T& im) { stepsRotated<T, Real<T>::asinh, sk::locComplexAsin<T>>(x, y, re, im); }

template <class T>
T stepsAbs(T x, T y) { return Real<T>::hypot(x, y); }
// The nesting is part of the reference: both inner moduli are rounded before the outer call, and
// another grouping could differ in the last bit. (3, 4, 12, 0) goes through 5 and 12 to 13.
template <class T>
T stepsHypot(T x1, T y1, T x2, T y2) { return Real<T>::hypot(Real<T>::hypot(x1, y1), Real<T>::hypot(x2, y2)); }
template <class T>
bool stepsIsFinite(T x, T y) { return std::isfinite(x) && std::isfinite(y); }
// One NaN part is enough, as one infinite part is for stepsIsInf. Both tests can therefore hold at
// once, as for (NaN, Inf).
template <class T>
bool stepsIsNaN(T x, T y) { return std::isnan(x) || std::isnan(y); }
template <class T>
bool stepsIsInf(T x, T y) { return std::isinf(x) || std::isinf(y); }

// The complex calls of the array operations, on one element.
template <class F, class T>
void arrayCall(T x, T y, T& re, T& im) { F()(&re, &im, x, y); }
template <class T>
void arrayPower(T x1, T y1, T x2, T y2, T& re, T& im) { vx::PowerFtor<T, T, T>()(&re, &im, x1, y1, x2, y2); }

// ---- One call shape for every function: up to four inputs, up to four result words ----

struct Out {
    std::uint64_t w[4] = {0, 0, 0, 0};
    bool operator==(const Out& o) const {
        return w[0] == o.w[0] && w[1] == o.w[1] && w[2] == o.w[2] && w[3] == o.w[3];
    }
};

// Calls f with the inputs it takes and results through pointers or references, whichever it has;
// the results start from a sentinel so that an unwritten part shows.
template <auto f, class T>
Out run(T a, T b, T c, T d) {
    using F = decltype(f);
    // A two-part function leaves r[2] and r[3] at the sentinel. The comparison still works,
    // because the function and its reference leave the same words untouched.
    T r[4] = {T(-7), T(-7), T(-7), T(-7)};
    Out out;
    // The first shape that fits is used. A scalar function with pointer results and a kernel with
    // T& results land in different branches but fill r in the same order, so their words can be
    // compared.
    if constexpr (std::is_invocable_v<F, T, T, T*, T*>) {
        f(a, b, &r[0], &r[1]);
    } else if constexpr (std::is_invocable_v<F, T, T, T&, T&>) {
        f(a, b, r[0], r[1]);
    } else if constexpr (std::is_invocable_v<F, T, T, T, T, T*, T*>) {
        f(a, b, c, d, &r[0], &r[1]);
    } else if constexpr (std::is_invocable_v<F, T, T, T, T, T&, T&>) {
        f(a, b, c, d, r[0], r[1]);
    } else if constexpr (std::is_invocable_v<F, T, T, T*, T*, T*, T*>) {
        f(a, b, &r[0], &r[1], &r[2], &r[3]);
    } else if constexpr (std::is_invocable_v<F, T, T, T&, T&, T&, T&>) {
        f(a, b, r[0], r[1], r[2], r[3]);
    } else if constexpr (std::is_invocable_v<F, T, T, T, T>) {
        out.w[0] = bitsOf(f(a, b, c, d));
        return out;
    } else if constexpr (std::is_same_v<std::invoke_result_t<F, T, T>, bool>) {
        // Flags are stored as 0 or 1 instead of through bitsOf. The return type may be asked for
        // only here, after the shapes that need more than two arguments are sorted out.
        out.w[0] = f(a, b);
        return out;
    } else {
        out.w[0] = bitsOf(f(a, b));
        return out;
    }
    for (int i = 0; i < 4; ++i) out.w[i] = bitsOf(r[i]);
    return out;
}

template <class T>
struct Row {
    const char* name;
    Out (*api)(T, T, T, T);
    Out (*reference)(T, T, T, T);
};

template <class T>
std::vector<Row<T>> rows() {
    using A = Api<T>;
    // Exp, Sqrt, Log and Power appear more than once, so that the kernel and the array operation
    // are held to the same bits. The steps row for Exp also notices a change inside the kernel
    // itself.
    return {
        {"Log", run<A::Log, T>, run<sk::locComplexLog<T>, T>},
        {"Sqrt", run<A::Sqrt, T>, run<sk::locComplexSqrt<T>, T>},
        {"Power", run<A::Power, T>, run<sk::locComplexPower<T>, T>},
        {"Sin", run<A::Sin, T>, run<sk::locComplexSin<T>, T>},
        {"Cos", run<A::Cos, T>, run<sk::locComplexCos<T>, T>},
        {"Tan", run<A::Tan, T>, run<sk::locComplexTan<T>, T>},
        {"SinCos", run<A::SinCos, T>, run<sk::locComplexSinCos<T>, T>},
        {"Tanh", run<A::Tanh, T>, run<sk_scalar::ComplexTanh<T>, T>},
        {"Asin", run<A::Asin, T>, run<sk::locComplexAsin<T>, T>},
        {"Acos", run<A::Acos, T>, run<sk::locComplexAcos<T>, T>},
        {"Acosh", run<A::Acosh, T>, run<sk::locComplexAcosh<T>, T>},
        {"Exp (kernel)", run<A::Exp, T>, run<sk::complexExpKernel<T>, T>},
        {"Exp = array Exp", run<A::Exp, T>, run<arrayCall<vx::ExpFtor<T>, T>, T>},
        {"Sqrt = array Sqrt", run<A::Sqrt, T>, run<arrayCall<vx::SqrtFtor<T>, T>, T>},
        {"Log = array Log", run<A::Log, T>, run<arrayCall<vx::LogFtor<T>, T>, T>},
        {"Power = array Power", run<A::Power, T>, run<arrayPower<T>, T>},
        {"Exp (steps)", run<A::Exp, T>, run<stepsExp<T>, T>},
        {"Sinh", run<A::Sinh, T>, run<sk::complexSinhKernel<T>, T>},
        {"Cosh", run<A::Cosh, T>, run<sk::complexCoshKernel<T>, T>},
        {"Sign", run<A::Sign, T>, run<stepsSign<T>, T>},
        {"Atan", run<A::Atan, T>, run<stepsAtan<T>, T>},
        {"Asinh", run<A::Asinh, T>, run<stepsAsinh<T>, T>},
        {"Abs", run<A::Abs, T>, run<stepsAbs<T>, T>},
        {"Hypot", run<A::Hypot, T>, run<stepsHypot<T>, T>},
        {"IsFinite", run<A::IsFinite, T>, run<stepsIsFinite<T>, T>},
        {"IsNaN", run<A::IsNaN, T>, run<stepsIsNaN<T>, T>},
        {"IsInf", run<A::IsInf, T>, run<stepsIsInf<T>, T>},
    };
}

// Parts: signed zeros, infinities, NaNs, subnormals, the extremes, the edges of the real paths
// (+-1, the exp halving threshold and beyond), then random parts across magnitudes.
template <class T>
std::vector<T> parts(vxtest::Random& rng) {
    using L = std::numeric_limits<T>;
    // The halving threshold itself still takes the direct path of stepsExp, and so does its
    // neighbour below. Threshold + 1.5, which is 710.5 or 89.5, lies where e^x alone overflows;
    // -749 and -128 lie where it underflows to 0.
    std::vector<T> v = {T(0), -T(0), L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN(),
                        L::denorm_min(), -L::denorm_min(), L::min(), L::max(), -L::max(), T(1), T(-1), T(2),
                        T(-2), T(0.5), T(1.5), Real<T>::kExpHalving, std::nextafter(Real<T>::kExpHalving, T(0)),
                        Real<T>::kExpHalving + T(1.5), -Real<T>::kExpHalving - T(40)};
    for (int i = 0; i < 60; ++i) v.push_back(vxtest::randomPart<T>(rng));
    return v;
}

template <class T>
void checkAgainstReferences() {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(0xC0 + sizeof(T));
    const std::vector<T> p = parts<T>(rng);
    for (const Row<T>& row : rows<T>()) {
        int failures = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            for (std::size_t j = 0; j < p.size(); ++j) {
                // Only Power and Hypot read c and d. They follow from i and j by a fixed mix,
                // since running over four inputs would take 81^4 calls, about 43 million, per row.
                // For i = 1 and j = 2 they are p[33] and p[22].
                const T c = p[(i * 7 + j * 13) % p.size()], d = p[(i * 11 + j * 3 + 5) % p.size()];
                const Out got = row.api(p[i], p[j], c, d), want = row.reference(p[i], p[j], c, d);
                // The order of the two tests matters: every mismatch has to be counted, but only
                // the first five are printed. The total shows in the check after the loops.
                if (!(got == want) && ++failures <= 5) {
                    ADD_FAILURE() << row.name << "(" << hex(p[i]) << ", " << hex(p[j]) << " | " << hex(c) << ", "
                                  << hex(d) << "): got " << std::hex << got.w[0] << " " << got.w[1] << " " << got.w[2]
                                  << " " << got.w[3] << ", expected " << want.w[0] << " " << want.w[1] << " "
                                  << want.w[2] << " " << want.w[3];
                }
            }
        }
        EXPECT_EQ(failures, 0) << row.name;
    }
}

TEST(ComplexScalarFunctions, DoubleMatchKernelsAndSteps) { checkAgainstReferences<double>(); }
TEST(ComplexScalarFunctions, SingleMatchKernelsAndSteps) { checkAgainstReferences<float>(); }

// ---- Fixed values ----

template <auto f, class T>
void viaPointers(T x, T y, T& re, T& im) { f(x, y, &re, &im); }

template <class T>
std::vector<vxtest::ComplexCase<T>> complexCases() {
    using A = Api<T>;
    using L = std::numeric_limits<T>;
    const T inf = L::infinity(), nan = L::quiet_NaN(), tiny = L::denorm_min(), big = std::ldexp(T(1), L::max_exponent - 1);
    // Despite its name, half is 1/sqrt(2), about 0.7071: each part of z/|z| when the two parts of
    // z are equal.
    const T half = T(1) / std::sqrt(T(2));
    const auto exp = viaPointers<A::Exp, T>, sign = viaPointers<A::Sign, T>, sinh = viaPointers<A::Sinh, T>,
               cosh = viaPointers<A::Cosh, T>, atan = viaPointers<A::Atan, T>, asinh = viaPointers<A::Asinh, T>;
    const T pio4 = Real<T>::atan(T(1)), pio2 = pio4 * T(2);
    T asinRe, asinIm, atanhRe, atanhIm;  // the kernels on the negative real cut, -2 + 0i
    // Expected values for 2i come from the kernels themselves. stepsRotated calls them at (-2, 0)
    // and turns (a, b) into (b, -a), which is why the Asinh row has asinIm as its real part and
    // the Atan row has -atanhRe as its imaginary part.
    sk::locComplexAsin(T(-2), T(0), asinRe, asinIm);
    sk::locComplexAtanh(T(-2), T(0), atanhRe, atanhIm);
    return {
        {"Exp", exp, T(0), T(0), T(1), T(0), "exp(0) = (1, +0)"},
        {"Exp", exp, T(1), -T(0), Real<T>::exp(T(1)), T(0), "a -0 imaginary part gives +0"},
        {"Exp", exp, -inf, T(1), T(0), T(0), "exp(-Inf + iy) = (+0, +0)"},
        {"Exp", exp, -inf, inf, T(0), T(0), "exp(-Inf + i Inf) = (+0, +0) although sincos(Inf) is NaN"},
        {"Exp", exp, -inf, nan, nan, nan, "exp(-Inf + i NaN) keeps the NaN sine and cosine"},
        {"Sign", sign, T(3), T(4), T(0.6), T(0.8), "z/|z|"},
        {"Sign", sign, big, big, half, half, "hypot overflows; the halved parts do not"},
        {"Sign", sign, tiny, tiny, half, half, "a subnormal modulus is recomputed from scaled parts"},
        {"Sign", sign, T(-3) * tiny, T(4) * tiny, T(-0.6), T(0.8), "subnormal parts keep their ratio"},
        {"Sign", sign, -T(0), T(0), T(0), T(0), "sign(-0) = +0"},
        {"Sign", sign, T(-5), -T(0), T(-1), T(0), "a negative real gives (-1, +0)"},
        {"Sign", sign, T(7), T(0), T(1), T(0), "a positive real gives (1, +0)"},
        {"Sign", sign, T(0), T(-2), T(0), T(-1), "an imaginary value gives (0, +-1)"},
        {"Sign", sign, nan, T(0), nan, T(0), "a NaN real part with a zero imaginary part stays NaN"},
        {"Sinh", sinh, T(1), -T(0), Real<T>::sinh(T(1)), T(0), "sinh(x - 0i) = (sinh x, +0)"},
        {"Sinh", sinh, -T(0), T(0), -T(0), T(0), "sinh(-0) = -0"},
        {"Cosh", cosh, T(1), -T(0), Real<T>::cosh(T(1)), T(0), "cosh(x - 0i) = (cosh x, +0)"},
        {"Cosh", cosh, inf, T(1), inf, inf, "cosh(Inf + i) = (Inf cos 1, Inf sin 1)"},
        {"Cosh", cosh, T(1), inf, nan, nan, "cosh(1 + i Inf) has NaN parts"},
        {"Atan", atan, T(1), T(0), pio4, T(0), "atan(1) = pi/4 on the real path"},
        {"Atan", atan, T(-3), -T(0), Real<T>::atan(T(-3)), T(0), "atan(x - 0i) = (atan x, +0)"},
        {"Atan", atan, inf, T(0), pio2, T(0), "atan(Inf) = pi/2"},
        {"Asinh", asinh, -T(0), T(0), -T(0), T(0), "asinh(-0) = -0"},
        {"Asinh", asinh, T(0), T(2), asinIm, pio2, "asinh(2i) = -i asin(-2 + 0i) = (acosh 2, pi/2)"},
        {"Atan", atan, T(0), T(2), -pio2, -atanhRe, "atan(2i) = -i atanh(-2 + 0i), -pi/2 from the atanh cut"},
        {"Asinh", asinh, T(-2), -T(0), Real<T>::asinh(T(-2)), T(0), "asinh(x - 0i) = (asinh x, +0)"},
    };
}

TEST(ComplexScalarFunctions, SpecialValuesDouble) { vxtest::checkComplexCases(complexCases<double>()); }
TEST(ComplexScalarFunctions, SpecialValuesSingle) { vxtest::checkComplexCases(complexCases<float>()); }

// exp(x + iy) past the overflow of e^x: e^(x/2) applied twice keeps a finite part.
TEST(ComplexScalarFunctions, ExpPastTheOverflowOfEx) {
    double re, im;
    // The argument passes 709.78, where e^x overflows in double, but cos 1.47 is about 0.1, so the
    // real part is near 2.2e307. The sine is close to 1 and the imaginary part overflows, so only
    // re is checked.
    vxDoubleComplexScalarExp(710.0, 1.47, &re, &im);
    EXPECT_TRUE(std::isfinite(re)) << hex(re);
    // Checks the premise: if e^710 were finite, the finite part above would prove nothing about
    // the halving.
    EXPECT_TRUE(std::isinf(sk::skFdlibm_exp(710.0)));
    float sre, sim;
    vxSingleComplexScalarExp(88.9f, 1.5f, &sre, &sim);
    EXPECT_TRUE(std::isfinite(sre)) << hex(sre);
    EXPECT_TRUE(std::isinf(sk::skSingleLibm_exp(88.9f)));
}

template <class T>
struct ValueCase {
    bool (*test)(T, T);
    T x, y;
    bool expected;
    const char* why;
};

template <class T>
void checkRealResults() {
    using A = Api<T>;
    using L = std::numeric_limits<T>;
    const T inf = L::infinity(), nan = L::quiet_NaN();
    EXPECT_BITS(A::Abs(T(-3), T(4)), T(5));
    EXPECT_BITS(A::Hypot(T(3), T(4), T(12), T(0)), T(13));
    EXPECT_BITS(A::Hypot(T(0), T(0), -T(0), T(0)), T(0));
    // The C library differs here: its hypot returns +Inf for an infinite part even beside a NaN,
    // so std::hypot could not stand in as the reference.
    EXPECT_TRUE(std::isnan(A::Abs(nan, inf))) << "hypot: an infinite part beside a NaN gives NaN";
    const ValueCase<T> cases[] = {
        {A::IsInf, nan, inf, true, "an infinite part makes the value infinite, even beside a NaN"},
        {A::IsInf, -inf, T(0), true, "-Inf is infinite"},
        {A::IsInf, nan, T(1), false, "a NaN is not infinite"},
        {A::IsNaN, T(1), nan, true, "a NaN imaginary part"},
        {A::IsNaN, -nan, T(1), true, "a NaN real part of either sign"},
        {A::IsNaN, inf, inf, false, "infinities are not NaN"},
        {A::IsFinite, T(1), inf, false, "an infinite imaginary part"},
        {A::IsFinite, nan, T(0), false, "a NaN real part"},
        {A::IsFinite, L::max(), L::denorm_min(), true, "the extremes are finite"},
    };
    for (const ValueCase<T>& c : cases) {
        EXPECT_EQ(c.test(c.x, c.y), c.expected) << "(" << hex(c.x) << ", " << hex(c.y) << "): " << c.why;
    }
}

TEST(ComplexScalarFunctions, RealResultsDouble) { checkRealResults<double>(); }
TEST(ComplexScalarFunctions, RealResultsSingle) { checkRealResults<float>(); }

// Sign has modulus 1 to within rounding at every magnitude, subnormal and overflowing included.
template <class T>
void checkSignModulus() {
    SCOPED_TRACE(vxtest::seedNote());
    using L = std::numeric_limits<T>;
    vxtest::Random rng(0x51 + sizeof(T));
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        // The exponent is drawn from -1074 to 1023 in double and -149 to 127 in single, so
        // subnormal values come up too. The cast to int precedes the negative offset, which keeps
        // the sum signed.
        const int e1 = static_cast<int>(rng.bits64() % (L::max_exponent - L::min_exponent + L::digits)) +
                       L::min_exponent - L::digits;
        const int e2 = e1 - static_cast<int>(rng.bits64() % 8);
        const T x = std::ldexp(T(rng.uniform(-2, 2)), e1), y = std::ldexp(T(rng.uniform(-2, 2)), e2);
        // A zero y, possible when the scaled value underflows, takes the real path, where x = 0
        // gives modulus 0 instead of 1. A factor that rounds to 2 at the top exponent makes x
        // infinite, and Inf / Inf has no modulus to test.
        if (y == T(0) || !std::isfinite(x)) continue;
        T re, im;
        if constexpr (std::is_same_v<T, double>) {
            vxDoubleComplexScalarSign(x, y, &re, &im);
        } else {
            vxSingleComplexScalarSign(x, y, &re, &im);
        }
        const long double m = std::sqrt(static_cast<long double>(re) * re + static_cast<long double>(im) * im);
        if (std::fabs(m - 1.0L) > 4 * L::epsilon()) {
            ++failures;
            ADD_FAILURE() << "|Sign(" << hex(x) << ", " << hex(y) << ")| = " << static_cast<double>(m);
        }
    }
}

TEST(ComplexScalarFunctions, SignHasModulusOneDouble) { checkSignModulus<double>(); }
TEST(ComplexScalarFunctions, SignHasModulusOneSingle) { checkSignModulus<float>(); }

// The composed functions against the complex functions of the C++ library in long double, away
// from the cuts and the overflow thresholds: errors relative to the modulus of the value.
using Wide = std::complex<long double>;
template <class T>
struct AccuracyRow {
    const char* name;
    void (*f)(T, T, T&, T&);
    Wide (*reference)(const Wide&);
    long double range;
};

template <class T>
void checkComposedAccuracy() {
    SCOPED_TRACE(vxtest::seedNote());
    using A = Api<T>;
    // The lambdas pin down one overload of each standard function and, having no capture, convert
    // to plain pointers. A range of 20 keeps e^x near 4.9e8 at most, and 1e30 still leaves the
    // modulus finite in single.
    const AccuracyRow<T> table[] = {
        {"Exp", viaPointers<A::Exp, T>, [](const Wide& z) { return std::exp(z); }, 20},
        {"Sinh", viaPointers<A::Sinh, T>, [](const Wide& z) { return std::sinh(z); }, 20},
        {"Cosh", viaPointers<A::Cosh, T>, [](const Wide& z) { return std::cosh(z); }, 20},
        {"Sign", viaPointers<A::Sign, T>, [](const Wide& z) { return z / std::abs(z); }, 1e30L},
        {"Atan", viaPointers<A::Atan, T>, [](const Wide& z) { return std::atan(z); }, 1e3L},
        {"Asinh", viaPointers<A::Asinh, T>, [](const Wide& z) { return std::asinh(z); }, 1e3L},
    };
    const long double tolerance = 64 * std::numeric_limits<T>::epsilon();
    vxtest::Random rng(0xACC + sizeof(T));
    for (const AccuracyRow<T>& row : table) {
        int failures = 0;
        for (int i = 0; i < 4000 && failures < 5; ++i) {
            // Parts of either sign from 1e-3 up to the row's range, spread over the magnitudes.
            const long double l = std::log(row.range * 1000);
            // With u the uniform draw, the magnitude is 1e-3 * (1000 * range)^u: 1e-3 at u = 0,
            // the range at u = 1. For range 20 and u = 0.5 that is about 0.14. No part is zero, so
            // the real paths are not taken here.
            const T x = static_cast<T>((rng.bits64() & 1 ? -1e-3L : 1e-3L) * std::exp(rng.uniform(0, 1) * l));
            const T y = static_cast<T>((rng.bits64() & 1 ? -1e-3L : 1e-3L) * std::exp(rng.uniform(0, 1) * l));
            T re, im;
            row.f(x, y, re, im);
            const Wide want = row.reference(Wide(x, y));
            // Dividing by the modulus judges both parts against the size of the whole value; a
            // part that nearly cancels may have a larger relative error of its own.
            const long double error = std::abs(Wide(re, im) - want) / std::abs(want);
            // Written as a negated comparison so that a NaN error counts as a failure.
            if (!(error <= tolerance)) {
                ++failures;
                ADD_FAILURE() << row.name << "(" << hex(x) << ", " << hex(y) << ") = (" << hex(re) << ", " << hex(im)
                              << "), expected about (" << static_cast<double>(want.real()) << ", "
                              << static_cast<double>(want.imag()) << ")";
            }
        }
    }
}

TEST(ComplexScalarFunctions, ComposedAccuracyDouble) { checkComposedAccuracy<double>(); }
TEST(ComplexScalarFunctions, ComposedAccuracySingle) { checkComposedAccuracy<float>(); }

template <class T>
void checkSymmetries() {
    using A = Api<T>;
    // The last argument is true for the odd functions, where f(-z) = -f(z), and false for cosh,
    // which is even.
    vxtest::checkSymmetries<T>(0x72, "Sinh", viaPointers<A::Sinh, T>, true);
    vxtest::checkSymmetries<T>(0x72, "Cosh", viaPointers<A::Cosh, T>, false);
    vxtest::checkSymmetries<T>(0x72, "Sign", viaPointers<A::Sign, T>, true);
    vxtest::checkSymmetries<T>(0x72, "Atan", viaPointers<A::Atan, T>, true);
    vxtest::checkSymmetries<T>(0x72, "Asinh", viaPointers<A::Asinh, T>, true);
}

TEST(ComplexScalarFunctions, ConjugateAndParityDouble) { checkSymmetries<double>(); }
TEST(ComplexScalarFunctions, ConjugateAndParitySingle) { checkSymmetries<float>(); }

}  // namespace

// The one-value real functions in both precisions: each one bit for bit against the kernel it
// forwards to or, for those computed on the bit pattern, against a reference from the C library,
// over special and random arguments; then the rules that fix signs of zeros, halves and NaNs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>
#include <vector>

#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "kernels/real/unary_checks.hpp"
#include "support/bits.hpp"
#include "support/random.hpp"
#include "vxkit/binary/atan2_hypot.hpp"
#include "vxkit/binary/min_max.hpp"
#include "vxkit/binary/mod_rem.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/kernels/remainder.hpp"
#include "vxkit/kernels/trig.hpp"
#include "vxkit/scalar.h"
#include "vxkit/unary/classification.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtest::bitsOf;
using vxtest::dbl;
using vxtest::flt;

// The 34 functions of one precision under their operation names.
#define SCALAR_NAMES(X)                                                                                        \
    X(Abs) X(Ceil) X(Floor) X(Round) X(Fix) X(Sign) X(Sqrt) X(Exp) X(Log) X(Log10) X(Cosh) X(Sinh) X(Tanh)     \
    X(Sin) X(Cos) X(SinCos) X(Tan) X(Asin) X(Acos) X(Atan) X(Atan2) X(Asinh) X(Acosh) X(Atanh) X(Hypot) X(Power) X(Mod) X(Rem) X(Max) X(Min) \
    X(IsFinite) X(IsInf) X(IsNaN) X(Frexp)
// Pastes an operation name onto the prefix to form a constexpr pointer. A name without a library
// function fails to compile, and the constant can be passed as a template argument to one, two and
// the other wrappers.
#define DOUBLE_MEMBER(Name) static constexpr auto Name = &vxDoubleScalar##Name;
#define SINGLE_MEMBER(Name) static constexpr auto Name = &vxSingleScalar##Name;
template <class T>
struct Api;
template <>
struct Api<double> {
    SCALAR_NAMES(DOUBLE_MEMBER)
};
template <>
struct Api<float> {
    SCALAR_NAMES(SINGLE_MEMBER)
};
#undef DOUBLE_MEMBER
#undef SINGLE_MEMBER
#undef SCALAR_NAMES

// The kernels the forwarding functions must equal. Double Rem and Mod are compositions of the
// remainder and the reset check; the element functor of the array operation is the reference.
template <class T>
struct Kernel;
template <>
struct Kernel<double> {
    using T = double;
    // Only the double struct has Fix, so rows may name K::Fix only inside its if constexpr.
    static constexpr auto Fix = &sk::locFix<double>;
    static constexpr auto Exp = &sk::skFdlibm_exp;
    static constexpr auto Log = &sk::skFdlibm_log;
    static constexpr auto Cosh = &sk::skFdlibm_cosh;
    static constexpr auto Sin = &sk::skFdlibm_sin;
    static constexpr auto Cos = &sk::skFdlibm_cos;
    // The sincos kernel returns through references while the scalar function uses pointers;
    // sineCosine accepts both.
    static constexpr auto SinCos = &sk::skFdlibm_sincos;
    static constexpr double (*Tan)(double) = &sk::wholeArgumentTan;
    static constexpr auto Asin = &sk::skFdlibm_asin;
    static constexpr auto Acos = &sk::skFdlibm_acos;
    static constexpr auto Atan = &sk::skFdlibm_atan;
    static constexpr auto Atan2 = &sk::skFdlibm_atan2;
    static constexpr auto Hypot = &sk::skFdlibm_hypot;
    static constexpr auto Power = &sk::skFdlibm_pow;
    static T Mod(T x, T y) { return vx::ModFtor<T, T, T>()(x, y); }
    static T Rem(T x, T y) { return vx::RemFtor<T, T, T>()(x, y); }
};
template <>
struct Kernel<float> {
    using T = float;
    static constexpr auto Exp = &sk::skSingleLibm_exp;
    static constexpr auto Log = &sk::skSingleLibm_log;
    static T Cosh(T x) { return sk::coshKernel(x); }
    static constexpr auto Sin = &sk::skSingleLibm_sin;
    static constexpr auto Cos = &sk::skSingleLibm_cos;
    static constexpr auto SinCos = &sk::skSingleLibm_sincos;
    static constexpr auto Tan = &sk::locTan<float>;
    static constexpr auto Asin = &sk::skSingleLibm_asin;
    static constexpr auto Acos = &sk::skSingleLibm_acos;
    static constexpr float (*Atan)(float) = &sk::atanKernel;
    static constexpr auto Atan2 = &sk::skSingleLibm_atan2;
    static constexpr auto Hypot = &sk::skSingleLibm_hypot;
    static constexpr auto Power = &sk::skSingleLibm_pow;
    static constexpr auto Mod = &sk_scalar::Mod<float>;
    static constexpr auto Rem = &sk_scalar::Rem<float>;
};

// The array operations on one real element, which must give the same bits.
template <class T> T arrayMax(T a, T b) { return vx::MaxFtor<T, T, T>()(a, b); }
template <class T> T arrayMin(T a, T b) { return vx::MinFtor<T, T, T>()(a, b); }
template <class T> T arrayAtan2(T y, T x) { return vx::Atan2Ftor<T, T, T>()(y, x); }
template <class T> T arrayHypot(T x, T y) { return vx::HypotFtor<T, T, T>()(x, y); }
template <class T, void (*test)(bool*, T*, unsigned long, unsigned long, unsigned long)>
bool arrayTest(T x) {
    // r gets its value only from the call. The array test takes a non-const pointer to its input,
    // so it is given the address of the by-value copy x.
    bool r;
    test(&r, &x, 1, 1, 1);
    return r;
}

// The library-internal kernels, overloaded for both precisions.
template <class T> T log10K(T x) { return sk::log10Kernel(x); }
// A template argument has to name one function, which an overloaded kernel name does not. sinhK<T>
// does, and the call inside picks the kernel by type.
template <class T> T sinhK(T x) { return sk::sinhKernel(x); }
template <class T> T tanhK(T x) { return sk::tanhKernel(x); }
template <class T> T asinhK(T x) { return sk::asinhKernel(x); }
template <class T> T acoshK(T x) { return sk::acoshKernel(x); }
template <class T> T atanhK(T x) { return sk::atanhKernel(x); }

template <class T>
T defaultNaN() { return sk::bits::defaultNaNOf<T>(); }
template <class T>
bool isNaN(T x) { return x != x; }

// References for the functions computed on the bit pattern. The C library rounds exactly but
// quiets a signalling NaN, while the library returns every NaN unchanged.
template <class T> T refAbs(T x) { return std::fabs(x); }
// The NaN test has to come first: std::ceil would set the quiet bit of a signalling NaN, and the
// bit comparison would fail. refAbs needs no such test, as fabs only clears the sign bit.
template <class T> T refCeil(T x) { return isNaN(x) ? x : std::ceil(x); }
template <class T> T refFloor(T x) { return isNaN(x) ? x : std::floor(x); }
template <class T> T refRound(T x) { return isNaN(x) ? x : std::round(x); }
template <class T> T refFix(T x) { return isNaN(x) ? x : std::trunc(x); }
template <class T>
T refSign(T x) {
    if (isNaN(x)) return x + T(0);  // quieted, payload kept
    // Catches both zeros, so sign(-0) is +0; without it signbit would turn -0 into -1.
    if (x == T(0)) return T(0);
    return std::signbit(x) ? T(-1) : T(1);
}
template <class T>
T refSqrt(T x) {
    // -0 is not below zero and goes on to the next line, where it becomes +0; std::sqrt would
    // return -0. A NaN fails both comparisons and goes to std::sqrt, which returns a quiet NaN.
    if (x < T(0)) return defaultNaN<T>();
    return x == T(0) ? T(0) : std::sqrt(x);
}
// A number beats a NaN, two NaNs and ties give the first operand; otherwise fmax/fmin.
template <class T>
T refMax(T a, T b) {
    if (isNaN(a) != isNaN(b)) return isNaN(a) ? b : a;
    if (isNaN(a) || a == b) return a;
    // Only two different numbers get here. Ties are settled before because the C library leaves
    // open which zero fmax(-0, +0) returns, while the rule here is the first operand.
    return std::fmax(a, b);
}
template <class T>
T refMin(T a, T b) {
    if (isNaN(a) != isNaN(b)) return isNaN(a) ? b : a;
    // isNaN(a) here means that both are NaN, since the line before has dealt with a single one.
    if (isNaN(a) || a == b) return a;
    return std::fmin(a, b);
}
template <class T> bool refIsFinite(T x) { return std::isfinite(x); }
template <class T> bool refIsInf(T x) { return std::isinf(x); }
template <class T> bool refIsNaN(T x) { return std::isnan(x); }
template <class T>
T refFrexp(T x, int* e) {
    *e = 0;
    // *e is set to 0 beforehand because the C library leaves the exponent unspecified for
    // infinities and NaNs. Those and zeros are handed back as they are, which also keeps a
    // signalling NaN unquieted.
    return std::isfinite(x) && x != T(0) ? std::frexp(x, e) : x;
}

// Every result as up to two words: a value's bits, a flag, or (mantissa, exponent), (sin, cos).
struct Out {
    std::uint64_t w[2] = {0, 0};
    // Words are compared, so -0 and +0 differ, and two NaNs are equal only with the same sign and
    // payload.
    bool operator==(const Out& o) const { return w[0] == o.w[0] && w[1] == o.w[1]; }
};
inline Out pack(double v) { return {{bitsOf(v), 0}}; }
// A float fills the low 32 bits of the word; the rest is 0.
inline Out pack(float v) { return {{bitsOf(v), 0}}; }
// bool needs its own overload; without it a flag would be ambiguous between the double and float
// versions.
inline Out pack(bool v) { return {{v, 0}}; }

template <class T>
using Fn = Out (*)(T, T);
// The second argument is dropped, so that functions of one and two arguments fit the same Fn type
// and one loop can call them all.
template <auto f, class T>
Out one(T a, T) { return pack(f(a)); }
template <auto f, class T>
Out two(T a, T b) { return pack(f(a, b)); }
template <auto f, class T>
Out withExponent(T a, T) {
    // An arbitrary start value: a function that failed to write the exponent would be noticed,
    // because refFrexp always writes one.
    int e = -12345;
    const T m = f(a, &e);
    // The exponent is widened with its sign, so the failure messages can cast the word back and
    // print -1073 and not a huge positive number.
    return {{bitsOf(m), static_cast<std::uint64_t>(static_cast<std::int64_t>(e))}};
}

// sincos through pointers (the scalar function) or references (the kernel), and the pair of
// separate sine and cosine calls it must equal.
template <auto f, class T>
Out sineCosine(T a, T) {
    // Both start at -7, outside the range of sine and cosine, so a result left unwritten cannot
    // pass for a computed one.
    T s = T(-7), c = T(-7);
    if constexpr (std::is_invocable_v<decltype(f), T, T*, T*>) {
        f(a, &s, &c);
    } else {
        f(a, s, c);
    }
    return {{bitsOf(s), bitsOf(c)}};
}
// Holds the combined function to the bits of the separate kernels, so callers may swap one form
// for the other without changing results.
template <class T>
Out separateSinCos(T a, T) { return {{bitsOf(Kernel<T>::Sin(a)), bitsOf(Kernel<T>::Cos(a))}}; }

template <class T>
struct Row {
    const char* name;
    // Decides how many second operands checkAgainstReferences tries: a single zero for arity 1,
    // four values for arity 2. A two-argument function entered as 1 would only ever see b = 0.
    int arity;
    Fn<T> api, reference;
};

// One row per function: the scalar function and what it must equal. The functions shared with an
// array operation must also equal its result on one real element.
template <class T>
std::vector<Row<T>> rows() {
    using A = Api<T>;
    using K = Kernel<T>;
    // There are three kinds of reference: the ref functions built on the C library, the kernels of
    // Kernel<T>, and the wrappers around kernels shared by both precisions. The adapters turn all
    // of them into the same pointer type.
    std::vector<Row<T>> r = {
        {"Abs", 1, one<A::Abs, T>, one<refAbs<T>, T>},
        {"Ceil", 1, one<A::Ceil, T>, one<refCeil<T>, T>},
        {"Floor", 1, one<A::Floor, T>, one<refFloor<T>, T>},
        {"Round", 1, one<A::Round, T>, one<refRound<T>, T>},
        {"Fix", 1, one<A::Fix, T>, one<refFix<T>, T>},
        {"Sign", 1, one<A::Sign, T>, one<refSign<T>, T>},
        {"Sqrt", 1, one<A::Sqrt, T>, one<refSqrt<T>, T>},
        {"Exp", 1, one<A::Exp, T>, one<K::Exp, T>},
        {"Log", 1, one<A::Log, T>, one<K::Log, T>},
        {"Log10", 1, one<A::Log10, T>, one<log10K<T>, T>},
        {"Cosh", 1, one<A::Cosh, T>, one<K::Cosh, T>},
        {"Sinh", 1, one<A::Sinh, T>, one<sinhK<T>, T>},
        {"Tanh", 1, one<A::Tanh, T>, one<tanhK<T>, T>},
        {"Sin", 1, one<A::Sin, T>, one<K::Sin, T>},
        {"Cos", 1, one<A::Cos, T>, one<K::Cos, T>},
        {"SinCos", 1, sineCosine<A::SinCos, T>, sineCosine<K::SinCos, T>},
        {"SinCos = Sin, Cos", 1, sineCosine<A::SinCos, T>, separateSinCos<T>},
        {"Tan", 1, one<A::Tan, T>, one<K::Tan, T>},
        {"Asin", 1, one<A::Asin, T>, one<K::Asin, T>},
        {"Acos", 1, one<A::Acos, T>, one<K::Acos, T>},
        {"Atan", 1, one<A::Atan, T>, one<K::Atan, T>},
        {"Atan2", 2, two<A::Atan2, T>, two<K::Atan2, T>},
        {"Asinh", 1, one<A::Asinh, T>, one<asinhK<T>, T>},
        {"Acosh", 1, one<A::Acosh, T>, one<acoshK<T>, T>},
        {"Atanh", 1, one<A::Atanh, T>, one<atanhK<T>, T>},
        {"Hypot", 2, two<A::Hypot, T>, two<K::Hypot, T>},
        {"Power", 2, two<A::Power, T>, two<K::Power, T>},
        {"Mod", 2, two<A::Mod, T>, two<K::Mod, T>},
        {"Rem", 2, two<A::Rem, T>, two<K::Rem, T>},
        {"Max", 2, two<A::Max, T>, two<refMax<T>, T>},
        {"Min", 2, two<A::Min, T>, two<refMin<T>, T>},
        {"IsFinite", 1, one<A::IsFinite, T>, one<refIsFinite<T>, T>},
        {"IsInf", 1, one<A::IsInf, T>, one<refIsInf<T>, T>},
        {"IsNaN", 1, one<A::IsNaN, T>, one<refIsNaN<T>, T>},
        {"Frexp", 1, withExponent<A::Frexp, T>, withExponent<refFrexp<T>, T>},
    };
    // These operations have rows above as well. Here the scalar function meets the array operation
    // itself, so the two cannot drift apart unnoticed.
    const Row<T> sameAsArray[] = {
        {"Max = array Max", 2, two<A::Max, T>, two<arrayMax<T>, T>},
        {"Min = array Min", 2, two<A::Min, T>, two<arrayMin<T>, T>},
        {"Atan2 = array Atan2", 2, two<A::Atan2, T>, two<arrayAtan2<T>, T>},
        {"Hypot = array Hypot", 2, two<A::Hypot, T>, two<arrayHypot<T>, T>},
        {"IsFinite = array IsFinite", 1, one<A::IsFinite, T>, one<arrayTest<T, &vx::IsFinite<T>>, T>},
        {"IsInf = array IsInf", 1, one<A::IsInf, T>, one<arrayTest<T, &vx::IsInf<T>>, T>},
        {"IsNaN = array IsNaN", 1, one<A::IsNaN, T>, one<arrayTest<T, &vx::IsNaN<T>>, T>},
    };
    r.insert(r.end(), std::begin(sameAsArray), std::end(sameAsArray));
    // if constexpr is required: Kernel<float> has no Fix, and an ordinary if would still compile
    // K::Fix for float.
    if constexpr (std::is_same_v<T, double>) r.push_back({"Fix (kernel)", 1, one<A::Fix, T>, one<K::Fix, T>});
    return r;
}

// Arguments: signed zeros, infinities, NaNs with payloads (quiet and signalling), subnormals, the
// domain edges +-1 and +-0.5, values just around integers and halves, random values spread over
// every binade, and random bit patterns.
template <class T>
std::vector<T> arguments(vxtest::Random& rng) {
    using L = std::numeric_limits<T>;
    // From 1/epsilon on, 2^52 in double and 2^23 in single, every finite value is an integer; at
    // half of that the spacing is 0.5. The rounding functions have nothing left to round beyond
    // the first.
    std::vector<T> v = {T(0), -T(0), L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN(),
                        L::signaling_NaN(), L::denorm_min(), -L::denorm_min(), L::min(), L::max(), -L::max(),
                        T(1), T(-1), T(0.5), T(-0.5), T(2), T(1.5), T(-2.5), T(3), T(0.1), T(0.3),
                        T(1) / L::epsilon(), -T(1) / L::epsilon(), T(0.5) / L::epsilon()};
    // 2098 exponents in double and 277 in single, counting the subnormal ones.
    const int binades = L::max_exponent - L::min_exponent + L::digits;
    for (int i = 0; i < 400; ++i) {
        const T n = std::round(T(rng.uniform(-3e6, 3e6)));
        // Adding 0.5 is exact also in single: |n| stays below 2^22, where the spacing is at most
        // 0.25. The two neighbours then lie one step either side of the integer or the half, where
        // a wrong rounding rule shows.
        const T h = n + T(0.5);
        for (T x : {n, h}) {
            v.push_back(x);
            v.push_back(std::nextafter(x, L::infinity()));
            v.push_back(std::nextafter(x, -L::infinity()));
        }
        // The exponent starts at min_exponent - digits, -1074 in double, so the smallest
        // magnitudes are subnormal, and it ends at 1023. The modulo result is cast to int before
        // the negative offset is added.
        const T mag = std::ldexp(T(rng.uniform(1, 2)), static_cast<int>(rng.bits64() % binades) + L::min_exponent -
                                                           L::digits);
        v.push_back((rng.bits64() & 1) ? -mag : mag);
        v.push_back(rng.mixed<T>());
        // Only the chosen operand is evaluated, so each pass draws one pattern of the tested
        // width.
        v.push_back(std::is_same_v<T, double> ? T(rng.anyDouble()) : T(rng.anyFloat()));
        // Reaches a little beyond +-1, so asin, acos and atanh see arguments on both sides of
        // their domain edges.
        v.push_back(T(rng.uniform(-1.2, 1.2)));
    }
    return v;
}

template <class T>
void checkAgainstReferences() {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(sizeof(T));
    const std::vector<T> args = arguments<T>(rng);
    for (const Row<T>& row : rows<T>()) {
        int failures = 0;
        const std::size_t pairs = row.arity == 1 ? 1 : 4;
        for (std::size_t i = 0; i < args.size(); ++i) {
            for (std::size_t j = 0; j < pairs; ++j) {
                const T a = args[i];
                // For j = 0 the partner is fixed by i, for example args[70] for i = 10; the other
                // three get a random offset. All rows share one generator, so inserting or moving
                // a two-argument row changes the operands of the two-argument rows after it.
                const T b = row.arity == 1 ? T(0) : args[(i * 7 + j * 131 + (j ? rng.bits64() : 0)) % args.size()];
                const Out got = row.api(a, b), want = row.reference(a, b);
                // Every mismatch is counted and the first five are printed; the total is reported
                // after the loop.
                if (!(got == want) && ++failures <= 5) {
                    ADD_FAILURE() << row.name << "(" << vxtest::hex(a) << (row.arity == 2 ? ", " + vxtest::hex(b) : "")
                                  << "): got 0x" << std::hex << got.w[0] << " / " << std::dec
                                  << static_cast<std::int64_t>(got.w[1]) << ", expected 0x" << std::hex << want.w[0]
                                  << " / " << std::dec << static_cast<std::int64_t>(want.w[1]);
                }
            }
        }
        EXPECT_EQ(failures, 0) << row.name;
    }
}

TEST(ScalarFunctions, DoubleMatchKernelsAndReferences) { checkAgainstReferences<double>(); }
TEST(ScalarFunctions, SingleMatchKernelsAndReferences) { checkAgainstReferences<float>(); }

// The double trigonometric functions are fdlibm's, tangent included.
TEST(ScalarFunctions, DoubleTrigMatchFdlibm) {
    // Fails as well when the file has no vector for one of the three names, so a misspelled name
    // cannot pass unnoticed. Arguments that are NaN only need a NaN result here.
    vxtest::checkGoldenUnary("golden_trig.txt",
                             {{"sin", vxDoubleScalarSin}, {"cos", vxDoubleScalarCos}, {"tan", vxDoubleScalarTan}});
}

// Fixed results, in both precisions.
template <class T>
struct Case {
    Fn<T> f;
    // Functions of one argument ignore b, and their table rows give 0 for it.
    T a, b;
    // Compared as bits, so the expected value fixes the sign of a zero and the payload of a NaN.
    Out expected;
    const char* why;
};

template <class T>
Out value(T v) { return pack(v); }
// Has to pack the exponent just as withExponent does, or equal results would compare unequal.
template <class T>
Out frexpResult(T m, int e) { return {{bitsOf(m), static_cast<std::uint64_t>(static_cast<std::int64_t>(e))}}; }

template <class T>
void checkEdgeCases() {
    using A = Api<T>;
    using L = std::numeric_limits<T>;
    // The last non-integer below big is big - 0.5. Rounding it up to big crosses into the next
    // binade, so both exponent and mantissa change; that is the carry the ceil, floor and round
    // rows test.
    const T inf = L::infinity(), nan = L::quiet_NaN(), big = T(1) / L::epsilon();  // 2^52, single 2^23
    // The critical case for rounding by adding 0.5: in double 0.49999999999999994 + 0.5 already
    // rounds to 1, and truncating that would give 1 instead of 0.
    const T belowHalf = std::nextafter(T(0.5), T(0));
    const T dnan = defaultNaN<T>();
    // -1073 in double and -148 in single: the smallest subnormal 2^-1074 is 0.5 * 2^-1073, as
    // frexp gives a mantissa from 0.5 up to, but not including, 1.
    const int tinyExponent = L::min_exponent - L::digits + 1;  // of the smallest subnormal
    // On the rows for 0.3 and 0.1: in double, three times the stored 0.1 is slightly more than the
    // stored 0.3, so the exact remainder is 0.09999999999999998, almost a whole divisor. The
    // quotient is within rounding of 3, and Rem and Mod must then give +0.
    const Case<T> cases[] = {
        {one<A::Ceil, T>, T(-0.5), 0, value(-T(0)), "ceil toward zero keeps the sign: -0"},
        {one<A::Ceil, T>, T(0.25), 0, value(T(1)), "ceil of a small positive is 1"},
        {one<A::Ceil, T>, -T(0), 0, value(-T(0)), "ceil(-0) = -0"},
        {one<A::Ceil, T>, big - T(0.5), 0, value(big), "ceil carries into the exponent"},
        {one<A::Floor, T>, T(0.5), 0, value(T(0)), "floor(0.5) = +0"},
        {one<A::Floor, T>, T(-0.5), 0, value(T(-1)), "floor(-0.5) = -1"},
        {one<A::Floor, T>, -T(0), 0, value(-T(0)), "floor(-0) = -0"},
        {one<A::Floor, T>, -big + T(0.5), 0, value(-big), "floor of a negative carries into the exponent"},
        {one<A::Round, T>, T(2.5), 0, value(T(3)), "halves round away from zero"},
        {one<A::Round, T>, T(-2.5), 0, value(T(-3)), "negative halves round away from zero"},
        {one<A::Round, T>, T(0.5), 0, value(T(1)), "round(0.5) = 1"},
        {one<A::Round, T>, T(-0.4), 0, value(-T(0)), "a zero result keeps the sign"},
        {one<A::Round, T>, belowHalf, 0, value(T(0)), "the largest value below 0.5 rounds to +0"},
        {one<A::Round, T>, big - T(0.5), 0, value(big), "round carries into the exponent"},
        {one<A::Fix, T>, T(-0.5), 0, value(-T(0)), "fix(-0.5) = -0"},
        {one<A::Fix, T>, T(2.7), 0, value(T(2)), "fix truncates"},
        {one<A::Fix, T>, T(-2.7), 0, value(T(-2)), "fix truncates negatives toward zero"},
        {one<A::Sign, T>, -T(0), 0, value(T(0)), "sign(-0) = +0"},
        {one<A::Sign, T>, T(-3), 0, value(T(-1)), "sign of a negative"},
        {one<A::Sign, T>, L::denorm_min(), 0, value(T(1)), "sign of a subnormal"},
        {one<A::Sqrt, T>, -T(0), 0, value(T(0)), "sqrt(-0) = +0"},
        {one<A::Sqrt, T>, T(-4), 0, value(dnan), "sqrt of a negative: the default NaN"},
        {one<A::Sqrt, T>, -inf, 0, value(dnan), "sqrt(-Inf): the default NaN"},
        {one<A::Abs, T>, -nan, 0, value(nan), "abs clears the sign of a NaN"},
        {one<A::Log, T>, T(-1), 0, value(dnan), "log of a negative: the default NaN"},
        {one<A::Log10, T>, T(-2), 0, value(dnan), "log10 of a negative: the default NaN"},
        {one<A::Log10, T>, T(1000), 0, value(T(3)), "log10 of a power of ten"},
        {one<A::Sin, T>, -T(0), 0, value(-T(0)), "sin(-0) = -0"},
        {one<A::Cos, T>, -T(0), 0, value(T(1)), "cos(-0) = 1"},
        {one<A::Tan, T>, -T(0), 0, value(-T(0)), "tan(-0) = -0"},
        {one<A::Tan, T>, -inf, 0, value(dnan), "tan(-Inf): the default NaN"},
        {one<A::Sin, T>, nan, 0, value(dnan), "sin(NaN): the default NaN"},
        {sineCosine<A::SinCos, T>, inf, 0, {{bitsOf(dnan), bitsOf(dnan)}}, "sincos(Inf): the default NaN twice"},
        {sineCosine<A::SinCos, T>, T(0), 0, {{bitsOf(T(0)), bitsOf(T(1))}}, "sincos(0) = (0, 1)"},
        {one<A::Asin, T>, T(1.5), 0, value(dnan), "asin beyond 1: the default NaN"},
        {one<A::Atanh, T>, T(1), 0, value(inf), "atanh(1) = +Inf"},
        {one<A::Atanh, T>, T(-1), 0, value(-inf), "atanh(-1) = -Inf"},
        {one<A::Atanh, T>, T(2), 0, value(dnan), "atanh(2): the default NaN"},
        {one<A::Acosh, T>, T(0.5), 0, value(dnan), "acosh below 1: the default NaN"},
        {one<A::Acosh, T>, T(1), 0, value(T(0)), "acosh(1) = +0"},
        {one<A::Asinh, T>, -T(0), 0, value(-T(0)), "asinh(-0) = -0"},
        {two<A::Max, T>, nan, T(1), value(T(1)), "max ignores a NaN first operand"},
        {two<A::Max, T>, T(1), nan, value(T(1)), "max ignores a NaN second operand"},
        {two<A::Max, T>, -nan, nan, value(-nan), "max of two NaNs is the first"},
        {two<A::Max, T>, T(0), -T(0), value(T(0)), "max of equal zeros is the first: +0"},
        {two<A::Max, T>, -T(0), T(0), value(-T(0)), "max of equal zeros is the first: -0"},
        {two<A::Min, T>, T(2), nan, value(T(2)), "min ignores a NaN"},
        {two<A::Min, T>, T(0), -T(0), value(T(0)), "min of equal zeros is the first"},
        {two<A::Min, T>, T(-3), T(2), value(T(-3)), "min of two numbers"},
        {two<A::Rem, T>, T(5), T(0), value(dnan), "rem by zero: the default NaN"},
        {two<A::Mod, T>, T(5), T(0), value(T(5)), "mod by zero is the dividend"},
        {two<A::Rem, T>, T(0.3), T(0.1), value(T(0)), "rem resets rounding noise to +0"},
        {two<A::Mod, T>, T(-0.3), T(0.1), value(T(0)), "mod resets rounding noise to +0"},
        {two<A::Rem, T>, T(-5), T(3), value(T(-2)), "rem has the sign of the dividend"},
        {two<A::Mod, T>, T(-5), T(3), value(T(1)), "mod has the sign of the divisor"},
        {two<A::Power, T>, T(-8), T(1) / T(3), value(dnan), "a negative base with a fractional power"},
        {one<A::IsInf, T>, -inf, 0, value(true), "-Inf is infinite"},
        {one<A::IsInf, T>, L::max(), 0, value(false), "the largest finite is not infinite"},
        {one<A::IsFinite, T>, nan, 0, value(false), "NaN is not finite"},
        {one<A::IsFinite, T>, L::denorm_min(), 0, value(true), "a subnormal is finite"},
        {one<A::IsNaN, T>, -nan, 0, value(true), "a NaN with the sign set is a NaN"},
        {one<A::IsNaN, T>, L::signaling_NaN(), 0, value(true), "a signalling NaN is a NaN"},
        {one<A::IsNaN, T>, -inf, 0, value(false), "-Inf is not a NaN"},
        {withExponent<A::Frexp, T>, T(8), 0, frexpResult(T(0.5), 4), "8 = 0.5 * 2^4"},
        {withExponent<A::Frexp, T>, T(-0.75), 0, frexpResult(T(-0.75), 0), "the mantissa keeps the sign"},
        {withExponent<A::Frexp, T>, -T(0), 0, frexpResult(-T(0), 0), "a zero is returned with exponent 0"},
        {withExponent<A::Frexp, T>, -inf, 0, frexpResult(-inf, 0), "an infinity is returned with exponent 0"},
        {withExponent<A::Frexp, T>, nan, 0, frexpResult(nan, 0), "a NaN is returned with exponent 0"},
        {withExponent<A::Frexp, T>, L::denorm_min(), 0, frexpResult(T(0.5), tinyExponent),
         "the smallest subnormal is scaled first"},
        {withExponent<A::Frexp, T>, -L::max(), 0, frexpResult(-std::nextafter(T(1), T(0)), L::max_exponent),
         "the largest finite"},
    };
    for (const Case<T>& c : cases) {
        const Out got = c.f(c.a, c.b);
        EXPECT_TRUE(got == c.expected) << c.why << ": (" << vxtest::hex(c.a) << ", " << vxtest::hex(c.b)
                                       << ") gave 0x" << std::hex << got.w[0] << " / " << std::dec
                                       << static_cast<std::int64_t>(got.w[1]) << ", expected 0x" << std::hex
                                       << c.expected.w[0] << " / " << std::dec
                                       << static_cast<std::int64_t>(c.expected.w[1]);
    }
}

TEST(ScalarFunctions, DoubleEdgeCases) { checkEdgeCases<double>(); }
TEST(ScalarFunctions, SingleEdgeCases) { checkEdgeCases<float>(); }

// Values only one precision can state.
TEST(ScalarFunctions, PrecisionSpecificCases) {
    EXPECT_BITS(vxDoubleScalarRound(0.49999999999999994), 0.0);
    EXPECT_BITS(vxDoubleScalarRound(4503599627370495.5), 4503599627370496.0);
    EXPECT_BITS(vxSingleScalarRound(8388607.5f), 8388608.0f);
    // This value and the next round to just outside the 32-bit integer range, so a conversion
    // through int would give a wrong result.
    EXPECT_BITS(vxDoubleScalarCeil(2147483647.5), 2147483648.0);
    EXPECT_BITS(vxDoubleScalarFloor(-2147483648.5), -2147483649.0);
    EXPECT_BITS(vxDoubleScalarFix(4503599627370495.5), 4503599627370495.0);
    // The quotient is about 3.33, not near an integer, so nothing is reset. The stored 0.3 lies a
    // little below 0.3, and 1 - 3 * 0.3 shows that excess in the last digits.
    EXPECT_BITS(vxDoubleScalarRem(1.0, 0.3), 0.10000000000000003);
    // The quotient would be 1e318, beyond the largest double; the required result is +0.
    EXPECT_BITS(vxDoubleScalarRem(1e308, 1e-10), 0.0);
    // With a zero dividend the sign of the result depends on the divisor: +0 for 0.5, -0 for 2.0.
    // Comparing values would not see the difference.
    EXPECT_BITS(vxDoubleScalarRem(-0.0, 0.5), 0.0);
    EXPECT_BITS(vxDoubleScalarRem(-0.0, 2.0), -0.0);
    // NaNs come back from the bit-pattern functions with their payload, signalling ones unquieted.
    EXPECT_BITS(vxDoubleScalarCeil(dbl(0x7FF0000000000123)), dbl(0x7FF0000000000123));
    // The sign bit must survive too; the pattern is a signalling NaN with the sign set.
    EXPECT_BITS(vxSingleScalarRound(flt(0xFF800123)), flt(0xFF800123));
}

}  // namespace

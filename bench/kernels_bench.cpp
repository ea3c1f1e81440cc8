// Real scalar kernels beside the C library's functions, on the same arguments: each kernel over one
// million arguments in a typical range and in a wide one. The counter per_elem is the time per
// element; compare a vxkit row with the libm row of the same kernel, precision and range. Kernels
// without an exported symbol of their own (log10, sinh, tanh, the inverse hyperbolic functions,
// single cosh and atan) are reached through their one-value scalar functions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/kernels/remainder.hpp"
#include "vxkit/scalar.h"

namespace {

namespace sk = sk_scalar::detail;
using vxbench::perElement;

// Times pairs of functions with the same signature over the same arguments. At static
// initialization registered calls unary or binary once per kernel, precision and range; each call
// creates one Arguments object and registers two closures that share it. Whichever closure runs
// first has ensure draw the values from the Dist, and then loopRow or runBinary runs the function
// over them. The seed is a hash of the row name without its last part, so both rows see equal
// values. The count has to stay above zero, since Arguments takes an empty a to mean not yet
// drawn.
constexpr std::size_t kCount = 1000000;

// One argument distribution: uniform on [lo, hi], or with lo > 0 spread evenly over the binades of
// [lo, hi] with a random sign when `signs` is set.
struct Dist {
    double lo, hi;
    bool logScale = false;
    bool signs = false;

    double draw(std::mt19937_64& g) const {
        std::uniform_real_distribution<double> u(0, 1);
        if (!logScale) return lo + (hi - lo) * u(g);
        // Uniform in the exponent: for 1e-3 to 1e3, u = 0.5 gives 2^0 = 1, where the linear form
        // would give about 500.
        const double v = std::exp2(std::log2(lo) + (std::log2(hi) - std::log2(lo)) * u(g));
        // The sign takes a further generator step, made only when signs is set, so the flag
        // changes the later magnitudes as well.
        return signs && (g() & 1) ? -v : v;
    }
};
Dist uni(double lo, double hi) { return {lo, hi}; }
Dist logMag(double lo, double hi, bool signs = false) { return {lo, hi, true, signs}; }

template <class T>
std::vector<T> draw(const Dist& d, std::uint64_t seed) {
    std::mt19937_64 g(seed);
    std::vector<T> v(kCount);
    for (auto& x : v) x = static_cast<T>(d.draw(g));
    return v;
}

// Arguments shared by a kernel's vxkit and libm rows, drawn when the first of them runs, so that a
// filtered run draws only what it uses.
template <class T>
struct Arguments {
    Dist da, db;
    std::uint64_t seed;
    bool pairs;
    double (*second)(double, double);
    std::vector<T> a, b;

    void ensure() {
        // The library may call a benchmark function several times while it settles the iteration
        // count; only the first call, from either row, draws.
        if (!a.empty()) return;
        a = draw<T>(da, seed);
        if (!pairs) return;
        // A different seed is essential: with equal distributions, as in atan2 typical, the same
        // seed would make b equal to a.
        b = draw<T>(db, seed + 1);
        // second sees a[i] already rounded to T, so the exponent is fitted to the base the kernel
        // actually receives.
        if (second)
            for (std::size_t i = 0; i < kCount; ++i) b[i] = static_cast<T>(second(a[i], b[i]));
    }
};

// Each byte is mixed in by xor and a multiply that wraps modulo 2^64. Unlike std::hash, the result
// doesn't depend on the standard library, so a name keeps its seed; renaming a kernel or range
// draws new values.
std::uint64_t seedOf(const std::string& s) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

template <class T, class F>
void runBinary(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b, F f) {
    std::vector<T> out(a.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < a.size(); ++i) out[i] = f(a[i], b[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    perElement(state, a.size());
}

// Registers "Kernel/<kernel>/<precision>/<range>/vxkit" and ".../libm" on the same arguments.
template <class T>
void unary(const char* name, const char* range, Dist d, T (*ours)(T), T (*libm)(T)) {
    // For example Kernel/exp/double/typical; the tag is added only to the registered name, so it
    // doesn't affect the seed.
    const std::string base = std::string("Kernel/") + name + (sizeof(T) == 8 ? "/double/" : "/single/") + range;
    auto args = std::make_shared<Arguments<T>>(Arguments<T>{d, d, seedOf(base), false, nullptr, {}, {}});
    // pair turns both string literals into const char pointers, so the two elements have one type
    // despite their different lengths, as the list needs.
    for (auto [tag, fn] : {std::pair{"/vxkit", ours}, std::pair{"/libm", libm}}) {
        // fn = fn makes a copy because C++17 doesn't let a lambda capture a structured binding by
        // name.
        benchmark::RegisterBenchmark((base + tag).c_str(), [args, fn = fn](benchmark::State& s) {
            args->ensure();
            vxbench::loopRow(s, args->a, fn);
        })->Unit(benchmark::kMillisecond);
    }
}

// Pairs: the second argument comes from its own distribution, or from `second(first, rng)` when given.
template <class T>
void binary(const char* name, const char* range, Dist da, Dist db, T (*ours)(T, T), T (*libm)(T, T),
            double (*second)(double, double) = nullptr) {
    const std::string base = std::string("Kernel/") + name + (sizeof(T) == 8 ? "/double/" : "/single/") + range;
    auto args = std::make_shared<Arguments<T>>(Arguments<T>{da, db, seedOf(base), true, second, {}, {}});
    for (auto [tag, fn] : {std::pair{"/vxkit", ours}, std::pair{"/libm", libm}}) {
        benchmark::RegisterBenchmark((base + tag).c_str(), [args, fn = fn](benchmark::State& s) {
            args->ensure();
            runBinary(s, args->a, args->b, fn);
        })->Unit(benchmark::kMillisecond);
    }
}

// The C library's functions as plain function pointers of one precision.
template <class T>
struct Libm;
template <>
struct Libm<double> {
    // The leading :: is needed: inside the struct, exp alone names this member and would call
    // itself.
    static double exp(double x) { return ::exp(x); }
    static double expm1(double x) { return ::expm1(x); }
    static double log(double x) { return ::log(x); }
    static double log1p(double x) { return ::log1p(x); }
    static double log10(double x) { return ::log10(x); }
    static double cosh(double x) { return ::cosh(x); }
    static double sinh(double x) { return ::sinh(x); }
    static double tanh(double x) { return ::tanh(x); }
    static double asinh(double x) { return ::asinh(x); }
    static double acosh(double x) { return ::acosh(x); }
    static double atanh(double x) { return ::atanh(x); }
    static double asin(double x) { return ::asin(x); }
    static double acos(double x) { return ::acos(x); }
    static double atan(double x) { return ::atan(x); }
    static double atan2(double y, double x) { return ::atan2(y, x); }
    static double pow(double x, double y) { return ::pow(x, y); }
    static double hypot(double x, double y) { return ::hypot(x, y); }
    static double fmod(double x, double y) { return ::fmod(x, y); }
};
template <>
struct Libm<float> {
    // The f-suffixed functions take and return float, so the row doesn't time the double function
    // with conversions.
    static float exp(float x) { return ::expf(x); }
    static float expm1(float x) { return ::expm1f(x); }
    static float log(float x) { return ::logf(x); }
    static float log1p(float x) { return ::log1pf(x); }
    static float log10(float x) { return ::log10f(x); }
    static float cosh(float x) { return ::coshf(x); }
    static float sinh(float x) { return ::sinhf(x); }
    static float tanh(float x) { return ::tanhf(x); }
    static float asinh(float x) { return ::asinhf(x); }
    static float acosh(float x) { return ::acoshf(x); }
    static float atanh(float x) { return ::atanhf(x); }
    static float atan(float x) { return ::atanf(x); }
    static float asin(float x) { return ::asinf(x); }
    static float acos(float x) { return ::acosf(x); }
    static float atan2(float y, float x) { return ::atan2f(y, x); }
    static float pow(float x, float y) { return ::powf(x, y); }
    static float hypot(float x, float y) { return ::hypotf(x, y); }
    static float fmod(float x, float y) { return ::fmodf(x, y); }
};

// y such that x^y stays within about 2^+-limit.
double boundedExponent(double x, double u) {
    // log2(x^y) = y * l, so y = u / |l| gives a result of 2^u or 2^-u: x = 8 and u = 500 give y =
    // 166.67 and 2^500.
    const double l = std::log2(std::fabs(x));
    // x = 1 has l = 0, and 1^u is 1 for any u, so u is returned as it is and the division by zero
    // is avoided.
    return l == 0 ? u : u / std::fabs(l);
}
// Scales a draw from [-1, 1] so that results stay between about 2^-1000 and 2^1000, inside
// double's normal range of 2^-1022 to 2^1024.
double boundedExponentDouble(double x, double u) { return boundedExponent(x, u * 1000); }
// The same for single, whose normal range ends near 2^-126 and 2^128.
double boundedExponentSingle(double x, double u) { return boundedExponent(x, u * 120); }

const bool registered = [] {
    using D = Libm<double>;
    using F = Libm<float>;
    // Both ends lie within double's normal range; the single rows use 1e-37 and 1e37, which lie
    // within float's.
    const double big = 1e300, tiny = 1e-300;

    unary<double>("exp", "typical", uni(-10, 10), sk::skFdlibm_exp, D::exp);
    // Spans nearly all finite results: exp overflows just above 709.78, and its results are
    // subnormal below about -708.4 and reach 0 past about -745.1.
    unary<double>("exp", "wide", uni(-745, 709), sk::skFdlibm_exp, D::exp);
    unary<float>("exp", "typical", uni(-10, 10), sk::skSingleLibm_exp, F::exp);
    unary<float>("exp", "wide", uni(-103, 88), sk::skSingleLibm_exp, F::exp);

    unary<double>("expm1", "typical", uni(-1, 1), sk::skFdlibm_expm1, D::expm1);
    // Below about -37.4 the double result rounds to -1, so the range covers that flat part too.
    unary<double>("expm1", "wide", uni(-40, 709), sk::skFdlibm_expm1, D::expm1);
    unary<float>("expm1", "typical", uni(-1, 1), sk::skSingleLibm_expm1, F::expm1);
    unary<float>("expm1", "wide", uni(-20, 88), sk::skSingleLibm_expm1, F::expm1);

    unary<double>("log", "typical", logMag(1e-3, 1e3), sk::skFdlibm_log, D::log);
    unary<double>("log", "wide", logMag(tiny, big), sk::skFdlibm_log, D::log);
    unary<float>("log", "typical", logMag(1e-3, 1e3), sk::skSingleLibm_log, F::log);
    unary<float>("log", "wide", logMag(1e-37, 1e37), sk::skSingleLibm_log, F::log);

    // Passes through 0, where forming 1 + x first would lose the low digits of x, and stays above
    // the pole at -1.
    unary<double>("log1p", "typical", uni(-0.5, 1), sk::skFdlibm_log1p, D::log1p);
    unary<double>("log1p", "wide", logMag(tiny, big), sk::skFdlibm_log1p, D::log1p);
    unary<float>("log1p", "typical", uni(-0.5, 1), sk::skSingleLibm_log1p, F::log1p);
    unary<float>("log1p", "wide", logMag(1e-37, 1e37), sk::skSingleLibm_log1p, F::log1p);

    unary<double>("log10", "typical", logMag(1e-3, 1e3), vxDoubleScalarLog10, D::log10);
    unary<double>("log10", "wide", logMag(tiny, big), vxDoubleScalarLog10, D::log10);
    unary<float>("log10", "typical", logMag(1e-3, 1e3), vxSingleScalarLog10, F::log10);
    unary<float>("log10", "wide", logMag(1e-37, 1e37), vxSingleScalarLog10, F::log10);

    unary<double>("cosh", "typical", uni(-5, 5), sk::skFdlibm_cosh, D::cosh);
    // Near 710 the result is still finite although exp(710) overflows, so this range includes
    // arguments where halving exp(x) fails.
    unary<double>("cosh", "wide", uni(-710, 710), sk::skFdlibm_cosh, D::cosh);
    unary<float>("cosh", "typical", uni(-5, 5), vxSingleScalarCosh, F::cosh);
    unary<float>("cosh", "wide", uni(-89, 89), vxSingleScalarCosh, F::cosh);

    unary<double>("sinh", "typical", uni(-5, 5), vxDoubleScalarSinh, D::sinh);
    unary<double>("sinh", "wide", uni(-710, 710), vxDoubleScalarSinh, D::sinh);
    unary<float>("sinh", "typical", uni(-5, 5), vxSingleScalarSinh, F::sinh);
    unary<float>("sinh", "wide", uni(-89, 89), vxSingleScalarSinh, F::sinh);

    unary<double>("tanh", "typical", uni(-3, 3), vxDoubleScalarTanh, D::tanh);
    // Includes the saturated part: tanh rounds to 1 from about 19.1 in double and 9 in single.
    unary<double>("tanh", "wide", logMag(tiny, 30, true), vxDoubleScalarTanh, D::tanh);
    unary<float>("tanh", "typical", uni(-3, 3), vxSingleScalarTanh, F::tanh);
    unary<float>("tanh", "wide", logMag(1e-37, 30, true), vxSingleScalarTanh, F::tanh);

    unary<double>("asinh", "typical", uni(-10, 10), vxDoubleScalarAsinh, D::asinh);
    unary<double>("asinh", "wide", logMag(tiny, big, true), vxDoubleScalarAsinh, D::asinh);
    unary<float>("asinh", "typical", uni(-10, 10), vxSingleScalarAsinh, F::asinh);
    unary<float>("asinh", "wide", logMag(1e-37, 1e37, true), vxSingleScalarAsinh, F::asinh);

    unary<double>("acosh", "typical", uni(1, 10), vxDoubleScalarAcosh, D::acosh);
    unary<double>("acosh", "wide", logMag(1, big), vxDoubleScalarAcosh, D::acosh);
    unary<float>("acosh", "typical", uni(1, 10), vxSingleScalarAcosh, F::acosh);
    unary<float>("acosh", "wide", logMag(1, 1e37), vxSingleScalarAcosh, F::acosh);

    unary<double>("atanh", "typical", uni(-0.99, 0.99), vxDoubleScalarAtanh, D::atanh);
    // The binades are weighted equally, so about half of the draws lie below 1e-150 in magnitude;
    // the poles at -1 and 1 bound the range.
    unary<double>("atanh", "wide", logMag(tiny, 1, true), vxDoubleScalarAtanh, D::atanh);
    unary<float>("atanh", "typical", uni(-0.99, 0.99), vxSingleScalarAtanh, F::atanh);
    unary<float>("atanh", "wide", logMag(1e-37, 1, true), vxSingleScalarAtanh, F::atanh);

    unary<double>("asin", "typical", uni(-1, 1), sk::skFdlibm_asin, D::asin);
    unary<double>("asin", "wide", logMag(tiny, 1, true), sk::skFdlibm_asin, D::asin);
    unary<float>("asin", "typical", uni(-1, 1), sk::skSingleLibm_asin, F::asin);
    unary<float>("asin", "wide", logMag(1e-37, 1, true), sk::skSingleLibm_asin, F::asin);

    unary<double>("acos", "typical", uni(-1, 1), sk::skFdlibm_acos, D::acos);
    unary<double>("acos", "wide", logMag(tiny, 1, true), sk::skFdlibm_acos, D::acos);
    unary<float>("acos", "typical", uni(-1, 1), sk::skSingleLibm_acos, F::acos);
    unary<float>("acos", "wide", logMag(1e-37, 1, true), sk::skSingleLibm_acos, F::acos);

    unary<double>("atan", "typical", uni(-10, 10), sk::skFdlibm_atan, D::atan);
    unary<double>("atan", "wide", logMag(tiny, big, true), sk::skFdlibm_atan, D::atan);
    unary<float>("atan", "typical", uni(-10, 10), vxSingleScalarAtan, F::atan);
    unary<float>("atan", "wide", logMag(1e-37, 1e37, true), vxSingleScalarAtan, F::atan);

    binary<double>("atan2", "typical", uni(-10, 10), uni(-10, 10), sk::skFdlibm_atan2, D::atan2);
    binary<double>("atan2", "wide", logMag(tiny, big, true), logMag(tiny, big, true), sk::skFdlibm_atan2, D::atan2);
    binary<float>("atan2", "typical", uni(-10, 10), uni(-10, 10), sk::skSingleLibm_atan2, F::atan2);
    binary<float>("atan2", "wide", logMag(1e-37, 1e37, true), logMag(1e-37, 1e37, true), sk::skSingleLibm_atan2, F::atan2);

    // The base stays positive, as a negative one with a fractional exponent gives NaN.
    binary<double>("pow", "typical", uni(0.1, 10), uni(-10, 10), sk::skFdlibm_pow, D::pow);
    // uni(-1, 1) isn't the exponent here but the u that boundedExponentDouble scales to fit the
    // base.
    binary<double>("pow", "wide", logMag(tiny, big), uni(-1, 1), sk::skFdlibm_pow, D::pow, boundedExponentDouble);
    binary<float>("pow", "typical", uni(0.1, 10), uni(-10, 10), sk::skSingleLibm_pow, F::pow);
    binary<float>("pow", "wide", logMag(1e-37, 1e37), uni(-1, 1), sk::skSingleLibm_pow, F::pow, boundedExponentSingle);

    binary<double>("hypot", "typical", uni(-10, 10), uni(-10, 10), sk::skFdlibm_hypot, D::hypot);
    // Squaring 1e300 overflows and squaring 1e-300 underflows, though the hypotenuse itself fits.
    binary<double>("hypot", "wide", logMag(tiny, big, true), logMag(tiny, big, true), sk::skFdlibm_hypot, D::hypot);
    binary<float>("hypot", "typical", uni(-10, 10), uni(-10, 10), sk::skSingleLibm_hypot, F::hypot);
    binary<float>("hypot", "wide", logMag(1e-37, 1e37, true), logMag(1e-37, 1e37, true), sk::skSingleLibm_hypot, F::hypot);

    // The divisor can't be 0, and the quotient reaches at most about 1000 in magnitude.
    binary<double>("fmod", "typical", uni(-100, 100), uni(0.1, 10), sk::skFdlibm_fmod, D::fmod);
    // In about half of the pairs |x| < |y| and the result is x itself; in the others the exponents
    // can be up to about 1990 binary places apart.
    binary<double>("fmod", "wide", logMag(tiny, big, true), logMag(tiny, big, true), sk::skFdlibm_fmod, D::fmod);
    binary<float>("fmod", "typical", uni(-100, 100), uni(0.1, 10), sk::skSingleLibm_fmod, F::fmod);
    binary<float>("fmod", "wide", logMag(1e-37, 1e37, true), logMag(1e-37, 1e37, true), sk::skSingleLibm_fmod, F::fmod);
    return true;
}();

}  // namespace

// The one-value functions through their C entry points beside the C library's functions, on the
// same million arguments. Rows are Scalar/<function>/<precision>/vxkit and .../libm; the time in
// milliseconds of one iteration is the time per call in nanoseconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "vxkit/scalar.h"

namespace {

// The row's unit depends on this value: 10^6 calls in 1 ms are 1 ns per call. With another count,
// milliseconds could no longer be read as nanoseconds per call.
constexpr std::size_t kCount = 1000000;

template <class T>
std::vector<T> uniform(double lo, double hi, std::uint64_t seed) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(lo, hi);
    std::vector<T> v(kCount);
    // Narrowing to float can round a draw just below hi up to hi itself, so the upper bound can
    // occur in single, such as 1 for Atanh.
    for (T& x : v) x = static_cast<T>(u(g));
    return v;
}

// Arguments drawn when the first row of a function runs, so that a filtered run draws only its own.
template <class T>
struct Args {
    // The first pair of bounds is for the first argument, the second for the second argument;
    // one-argument functions leave the latter at zero.
    double lo, hi, lo2, hi2;
    std::uint64_t seed;
    std::vector<T> a, b;
    // A non-empty a marks the data as drawn, so later calls return at once. Both rows of a
    // function share one object and the same value of pairs, so whichever runs first draws for
    // both. Using seed + 1 for b keeps the second argument from following the first.
    void ensure(bool pairs) {
        if (!a.empty()) return;
        a = uniform<T>(lo, hi, seed);
        if (pairs) b = uniform<T>(lo2, hi2, seed + 1);
    }
};

template <class T>
const char* precision() { return sizeof(T) == 8 ? "double" : "single"; }

// Registers the vxkit and libm rows of one function; f takes one argument or two.
template <class T, class F>
void rows(const char* name, Args<T> args, F ours, F libm) {
    const std::string base = std::string("Scalar/") + name + "/" + precision<T>();
    // The seed comes from the name without the row tag, so both rows see the same arguments.
    // std::hash promises equal results only within one execution. This must precede the move into
    // shared storage on the next line.
    args.seed = std::hash<std::string>()(base);
    auto shared = std::make_shared<Args<T>>(std::move(args));
    // True when F accepts two arguments; it selects both the data drawn and the form of the call.
    constexpr bool pairs = std::is_invocable_v<F, T, T>;
    // Both functions must have the same type F, or the list of pairs would not deduce. The
    // init-capture f = f is needed because C++17 does not allow a structured binding to be
    // captured directly. The shared pointer is captured by value and keeps the arguments alive
    // after this function returns.
    for (auto [tag, f] : {std::pair{"/vxkit", ours}, std::pair{"/libm", libm}}) {
        benchmark::RegisterBenchmark((base + tag).c_str(), [shared, f = f](benchmark::State& state) {
            Args<T>& a = *shared;
            // Placed before the state loop, so drawing is not timed.
            a.ensure(pairs);
            std::vector<T> out(kCount);
            for (auto _ : state) {
                for (std::size_t i = 0; i < kCount; ++i) {
                    // The unused branch is discarded at compile time; it would not compile, since
                    // f would be called with the wrong number of arguments.
                    if constexpr (pairs) {
                        out[i] = f(a.a[i], a.b[i]);
                    } else {
                        out[i] = f(a.a[i]);
                    }
                }
                benchmark::DoNotOptimize(out.data());
                benchmark::ClobberMemory();
            }
            state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
        })->Unit(benchmark::kMillisecond);
    }
}

// Spelling the parameters as function pointers gives both functions one type, as rows requires.
// The third zero is the seed, which rows replaces.
template <class T>
void unary(const char* name, double lo, double hi, T (*ours)(T), T (*libm)(T)) {
    rows<T>(name, {lo, hi, 0, 0, 0, {}, {}}, ours, libm);
}
template <class T>
void binary(const char* name, double lo, double hi, double lo2, double hi2, T (*ours)(T, T), T (*libm)(T, T)) {
    rows<T>(name, {lo, hi, lo2, hi2, 0, {}, {}}, ours, libm);
}

// The C library's functions as plain function pointers.
double libmExp(double x) { return std::exp(x); }
float libmExpf(float x) { return std::exp(x); }
double libmLog(double x) { return std::log(x); }
float libmLogf(float x) { return std::log(x); }
double libmSin(double x) { return std::sin(x); }
float libmSinf(float x) { return std::sin(x); }
double libmTan(double x) { return std::tan(x); }
float libmTanf(float x) { return std::tan(x); }
double libmRound(double x) { return std::round(x); }
float libmRoundf(float x) { return std::round(x); }
double libmSqrt(double x) { return std::sqrt(x); }
float libmSqrtf(float x) { return std::sqrt(x); }
double libmAtanh(double x) { return std::atanh(x); }
float libmAtanhf(float x) { return std::atanh(x); }
double libmPow(double x, double y) { return std::pow(x, y); }
float libmPowf(float x, float y) { return std::pow(x, y); }
double libmFmod(double x, double y) { return std::fmod(x, y); }
float libmFmodf(float x, float y) { return std::fmod(x, y); }

const bool registered = [] {
    unary<double>("Exp", -10, 10, vxDoubleScalarExp, libmExp);
    unary<float>("Exp", -10, 10, vxSingleScalarExp, libmExpf);
    unary<double>("Log", 1e-3, 1e3, vxDoubleScalarLog, libmLog);
    unary<float>("Log", 1e-3, 1e3, vxSingleScalarLog, libmLogf);
    unary<double>("Sin", -10, 10, vxDoubleScalarSin, libmSin);
    unary<float>("Sin", -10, 10, vxSingleScalarSin, libmSinf);
    unary<double>("Tan", -10, 10, vxDoubleScalarTan, libmTan);
    unary<float>("Tan", -10, 10, vxSingleScalarTan, libmTanf);
    unary<double>("Round", -1e6, 1e6, vxDoubleScalarRound, libmRound);
    unary<float>("Round", -1e6, 1e6, vxSingleScalarRound, libmRoundf);
    unary<double>("Sqrt", 0, 1e6, vxDoubleScalarSqrt, libmSqrt);
    unary<float>("Sqrt", 0, 1e6, vxSingleScalarSqrt, libmSqrtf);
    unary<double>("Atanh", -1, 1, vxDoubleScalarAtanh, libmAtanh);
    unary<float>("Atanh", -1, 1, vxSingleScalarAtanh, libmAtanhf);
    // Bases are not negative, so fractional exponents give no NaN. A base near 10 reaches about
    // 10^20, which fits a float, but a base near zero with a large negative exponent can overflow.
    binary<double>("Power", 0, 10, -20, 20, vxDoubleScalarPower, libmPow);
    binary<float>("Power", 0, 10, -20, 20, vxSingleScalarPower, libmPowf);
    // The divisor starts at 0.1, so it is never zero; quotients reach about 10^4 in size.
    binary<double>("Rem", -1e3, 1e3, 0.1, 10, vxDoubleScalarRem, libmFmod);
    binary<float>("Rem", -1e3, 1e3, 0.1, 10, vxSingleScalarRem, libmFmodf);
    return true;
}();

}  // namespace

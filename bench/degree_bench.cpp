// Degree sine and cosine beside the C library's sin and cos of x*pi/180 on the same arguments: one
// million arguments over one period and over [-1e6, 1e6]. ns/elem is the time per element.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "vxkit/kernels/degree.hpp"

namespace {

namespace sk = sk_scalar::detail;

constexpr std::size_t kCount = 1000000;

template <class T>
std::vector<T> uniformArguments(double bound, std::uint64_t seed) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(-bound, bound);
    std::vector<T> v(kCount);
    for (auto& x : v) x = static_cast<T>(u(g));
    return v;
}

// F is a template argument, not a runtime pointer, so the compiler can call it directly and may
// inline it into the timed loop.
template <class T, T (*F)(T)>
void run(benchmark::State& state, double bound) {
    // The seed depends on the bound alone, so both implementations of a row pair time identical
    // arguments; the single rows narrow the same double draws.
    const std::vector<T> a = uniformArguments<T>(bound, 0xDE6 + static_cast<std::uint64_t>(bound));
    std::vector<T> out(a.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < a.size(); ++i) out[i] = F(a[i]);
        // Together these two calls make the stores to out observable, so the loop cannot be
        // dropped as dead code.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // The inverted rate is seconds per iteration divided by this value, 1e6 * 1e-9 = 1e-3: a 5 ms
    // iteration reads 0.005 / 0.001 = 5 ns.
    state.counters["ns/elem"] = benchmark::Counter(static_cast<double>(a.size()) * 1e-9,
                                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The C library on x*pi/180, in the argument's precision.
double libmSind(double x) { return std::sin(x * (M_PI / 180)); }
double libmCosd(double x) { return std::cos(x * (M_PI / 180)); }
// Narrowing the factor keeps the product in float, which selects the float overload of std::sin; a
// double factor would time the double one.
float libmSindf(float x) { return std::sin(x * static_cast<float>(M_PI / 180)); }
float libmCosdf(float x) { return std::cos(x * static_cast<float>(M_PI / 180)); }

template <class T, T (*Ours)(T), T (*Libm)(T)>
void pair(const char* name) {
    for (auto [range, bound] : {std::pair{"period", 360.0}, std::pair{"wide", 1e6}}) {
        const std::string base = std::string(name) + (sizeof(T) == 8 ? "/double/" : "/single/") + range;
        benchmark::RegisterBenchmark((base + "/vxkit").c_str(), run<T, Ours>, bound)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((base + "/libm").c_str(), run<T, Libm>, bound)->Unit(benchmark::kMillisecond);
    }
}

// Initializing this constant registers the rows during static initialization, before main runs.
const bool registered = [] {
    pair<double, sk::skFdlibm_sind, libmSind>("sind");
    pair<double, sk::skFdlibm_cosd, libmCosd>("cosd");
    pair<float, sk::skSingleLibm_sind, libmSindf>("sind");
    pair<float, sk::skSingleLibm_cosd, libmCosdf>("cosd");
    return true;
}();

}  // namespace

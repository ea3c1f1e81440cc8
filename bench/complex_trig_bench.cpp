// Complex sine and tangent over interleaved data beside the C library's csin and ctan (through
// std::complex, which calls them) on the same arguments: one million (re, im) pairs with the real
// part uniform on [-pi, pi] and the imaginary part on [-2, 2] (`unit`), or the real part on
// [-1e4, 1e4] and the imaginary part on [-20, 20] (`wide`). ns/elem is the time per complex element.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "vxkit/kernels/complex/trig.hpp"

namespace {

namespace sk = sk_scalar::detail;

constexpr std::size_t kCount = 1000000;

struct Range {
    const char* name;
    double re, im;
};
constexpr Range kRanges[] = {{"unit", M_PI, 2}, {"wide", 1e4, 20}};

template <class T>
std::vector<T> interleavedArguments(const Range& r, std::uint64_t seed) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<T> v(2 * kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        v[2 * i] = static_cast<T>(r.re * u(g));
        v[2 * i + 1] = static_cast<T>(r.im * u(g));
    }
    return v;
}

template <class T, void (*F)(T, T, T&, T&)>
void runComplex(benchmark::State& state, Range r) {
    const std::vector<T> a = interleavedArguments<T>(r, 0x5C1 + sizeof(T));
    std::vector<T> out(a.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) F(a[2 * i], a[2 * i + 1], out[2 * i], out[2 * i + 1]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns/elem"] = benchmark::Counter(static_cast<double>(kCount) * 1e-9,
                                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class T>
void libmSin(T x, T y, T& re, T& im) {
    const std::complex<T> w = std::sin(std::complex<T>(x, y));
    re = w.real();
    im = w.imag();
}
template <class T>
void libmTan(T x, T y, T& re, T& im) {
    const std::complex<T> w = std::tan(std::complex<T>(x, y));
    re = w.real();
    im = w.imag();
}

template <class T, void (*Ours)(T, T, T&, T&), void (*Libm)(T, T, T&, T&)>
void complexPair(const char* name) {
    for (const Range& r : kRanges) {
        const std::string base = std::string("complex_") + name + (sizeof(T) == 8 ? "/double/" : "/single/") + r.name;
        benchmark::RegisterBenchmark((base + "/vxkit").c_str(), runComplex<T, Ours>, r)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((base + "/libm").c_str(), runComplex<T, Libm>, r)->Unit(benchmark::kMillisecond);
    }
}

const bool registered = [] {
    complexPair<double, sk::locComplexSin<double>, libmSin<double>>("sin");
    complexPair<double, sk::locComplexTan<double>, libmTan<double>>("tan");
    complexPair<float, sk::locComplexSin<float>, libmSin<float>>("sin");
    complexPair<float, sk::locComplexTan<float>, libmTan<float>>("tan");
    return true;
}();

}  // namespace

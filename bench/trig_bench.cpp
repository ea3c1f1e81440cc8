// Sine, cosine, tangent and sincos beside the C library's on the same arguments: one million
// arguments uniform on [-pi, pi] (`pi`), on [-1e4, 1e4] (`wide`, the medium reduction) and on
// [-1e300, 1e300] (`huge`, the large-argument kernel). ns/elem is the time per element. The rows
// `sincos/.../vxkit_sin+cos` call sin and cos one after the other: what sincos saves. Double tan has no
// exported kernel of its own; it is the reduction and kernel_tan, as the scalar function composes them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "kernels/real/trig_internal.hpp"
#include "vxkit/kernels/trig.hpp"

namespace {

namespace sk = sk_scalar::detail;

constexpr std::size_t kCount = 1000000;

struct Range {
    const char* name;
    double bound;
};
constexpr Range kRanges[] = {{"pi", M_PI}, {"wide", 1e4}, {"huge", 1e300}};

template <class T>
std::vector<T> uniformArguments(double bound, std::uint64_t seed) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<T> v(kCount);
    // Single precision has no 1e300: the huge range is the largest floats there.
    const double b = sizeof(T) == 4 && bound > 3e38 ? 3e38 : bound;
    for (auto& x : v) x = static_cast<T>(b * u(g));
    return v;
}

void perElement(benchmark::State& state, std::size_t n) {
    state.counters["ns/elem"] = benchmark::Counter(static_cast<double>(n) * 1e-9,
                                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class T, T (*F)(T)>
void runUnary(benchmark::State& state, double bound) {
    const std::vector<T> a = uniformArguments<T>(bound, 0x7219 + sizeof(T));
    std::vector<T> out(a.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < a.size(); ++i) out[i] = F(a[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    perElement(state, a.size());
}

template <class T, void (*F)(T, T&, T&)>
void runSinCos(benchmark::State& state, double bound) {
    const std::vector<T> a = uniformArguments<T>(bound, 0x7219 + sizeof(T));
    std::vector<T> s(a.size()), c(a.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < a.size(); ++i) F(a[i], s[i], c[i]);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(c.data());
        benchmark::ClobberMemory();
    }
    perElement(state, a.size());
}

double libmSin(double x) { return std::sin(x); }
double libmCos(double x) { return std::cos(x); }
double libmTan(double x) { return std::tan(x); }
float libmSinf(float x) { return std::sin(x); }
float libmCosf(float x) { return std::cos(x); }
float libmTanf(float x) { return std::tan(x); }
void libmSinCos(double x, double& s, double& c) { ::sincos(x, &s, &c); }
void libmSinCosf(float x, float& s, float& c) { ::sincosf(x, &s, &c); }

double vxTan(double x) { return sk::wholeArgumentTan(x); }
void vxSinPlusCos(double x, double& s, double& c) {
    s = sk::skFdlibm_sin(x);
    c = sk::skFdlibm_cos(x);
}
void vxSinPlusCosf(float x, float& s, float& c) {
    s = sk::skSingleLibm_sin(x);
    c = sk::skSingleLibm_cos(x);
}

template <class T, T (*Ours)(T), T (*Libm)(T)>
void unary(const char* name) {
    for (const Range& r : kRanges) {
        const std::string base = std::string(name) + (sizeof(T) == 8 ? "/double/" : "/single/") + r.name;
        benchmark::RegisterBenchmark((base + "/vxkit").c_str(), runUnary<T, Ours>, r.bound)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((base + "/libm").c_str(), runUnary<T, Libm>, r.bound)->Unit(benchmark::kMillisecond);
    }
}

template <class T, void (*Ours)(T, T&, T&), void (*Separate)(T, T&, T&), void (*Libm)(T, T&, T&)>
void sinCos() {
    for (const Range& r : kRanges) {
        const std::string base = std::string("sincos") + (sizeof(T) == 8 ? "/double/" : "/single/") + r.name;
        benchmark::RegisterBenchmark((base + "/vxkit").c_str(), runSinCos<T, Ours>, r.bound)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((base + "/vxkit_sin+cos").c_str(), runSinCos<T, Separate>, r.bound)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((base + "/libm").c_str(), runSinCos<T, Libm>, r.bound)->Unit(benchmark::kMillisecond);
    }
}

const bool registered = [] {
    unary<double, sk::skFdlibm_sin, libmSin>("sin");
    unary<double, sk::skFdlibm_cos, libmCos>("cos");
    unary<double, vxTan, libmTan>("tan");
    sinCos<double, sk::skFdlibm_sincos, vxSinPlusCos, libmSinCos>();
    unary<float, sk::skSingleLibm_sin, libmSinf>("sin");
    unary<float, sk::skSingleLibm_cos, libmCosf>("cos");
    unary<float, sk::locTan<float>, libmTanf>("tan");
    sinCos<float, sk::skSingleLibm_sincos, vxSinPlusCosf, libmSinCosf>();
    return true;
}();

}  // namespace

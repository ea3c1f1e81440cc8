// The array entries whose full blocks run through lane forms (vx::Sin, vx::Cos, vx::Tan, vx::Atan)
// over one million elements, each row beside a plain loop over the scalar kernel and the C library's
// loop of the same function, timed in the same run. ns/elem is the entry's time per element; the
// counters scalar_ns and libm_ns are the two loops' (best of five passes, measured before the row
// runs) and x_scalar and x_libm the speedups scalar_ns/ns and libm_ns/ns. Ranges: `pi` uniform on
// [-pi, pi], `1e5` uniform on [-1e5, 1e5] (the medium reduction in double, the large-argument kernel
// in single), `200` on [-200, 200] (the single medium reduction), for atan `4` on [-4, 4] and `1e3`.
// `odd`: source and destination one element past a 16-byte boundary.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "vxkit/unary/inverse.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace {

namespace sk = sk_scalar::detail;

constexpr std::size_t kCount = 1000000;

template <class T>
using Entry = void (*)(T*, T*, unsigned long, unsigned long, unsigned long);
template <class T>
using Fn = T (*)(T);

template <class T>
std::vector<T> uniformArguments(double bound, std::size_t extra) {
    std::mt19937_64 g(0x1A9E5 + sizeof(T));
    std::uniform_real_distribution<double> u(-bound, bound);
    std::vector<T> v(kCount + extra);
    for (auto& x : v) x = static_cast<T>(u(g));
    return v;
}

// Seconds per element of the best of five passes of f over the arguments.
template <class T>
double loopSeconds(Fn<T> f, const T* a, T* out) {
    double best = 1e9;
    for (int pass = 0; pass < 5; ++pass) {
        const auto t0 = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < kCount; ++i) out[i] = f(a[i]);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (s < best) best = s;
    }
    return best / static_cast<double>(kCount);
}

template <class T>
void runEntry(benchmark::State& state, Entry<T> entry, Fn<T> scalar, Fn<T> libm, double bound, std::size_t offset) {
    std::vector<T> a = uniformArguments<T>(bound, 4);
    std::vector<T> out(kCount + 4);
    T* src = a.data() + offset;
    T* dst = out.data() + offset;
    const double scalarNs = loopSeconds(scalar, src, dst) * 1e9;
    const double libmNs = loopSeconds(libm, src, dst) * 1e9;
    for (auto _ : state) {
        entry(dst, src, 1, 1, kCount);
        benchmark::DoNotOptimize(dst);
        benchmark::ClobberMemory();
    }
    state.counters["ns/elem"] = benchmark::Counter(static_cast<double>(kCount) * 1e-9,
                                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["scalar_ns"] = scalarNs;
    state.counters["libm_ns"] = libmNs;
    // Speedups: elements per second of the entry times the loops' seconds per element.
    state.counters["x_scalar"] = benchmark::Counter(static_cast<double>(kCount) * scalarNs * 1e-9,
                                                    benchmark::Counter::kIsIterationInvariantRate);
    state.counters["x_libm"] = benchmark::Counter(static_cast<double>(kCount) * libmNs * 1e-9,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

double libmSin(double x) { return std::sin(x); }
double libmCos(double x) { return std::cos(x); }
double libmTan(double x) { return std::tan(x); }
double libmAtan(double x) { return std::atan(x); }
float libmSinf(float x) { return std::sin(x); }
float libmCosf(float x) { return std::cos(x); }
float libmTanf(float x) { return std::tan(x); }
float libmAtanf(float x) { return std::atan(x); }

template <class T>
T sinScalar(T x) {
    return sk::wholeArgumentSin(x);
}
template <class T>
T cosScalar(T x) {
    return sk::wholeArgumentCos(x);
}
template <class T>
T tanScalar(T x) {
    return sk::wholeArgumentTan(x);
}
template <class T>
T atanScalar(T x) {
    return sk::atanKernel(x);
}

template <class T>
void rows(const char* name, Entry<T> entry, Fn<T> scalar, Fn<T> libm, std::initializer_list<std::pair<const char*, double>> ranges) {
    for (const auto& r : ranges) {
        for (std::size_t offset : {0, 1}) {
            const std::string row = std::string("lanes/") + name + (sizeof(T) == 8 ? "/double/" : "/single/") + r.first +
                                    (offset ? "/odd" : "/aligned");
            benchmark::RegisterBenchmark(row.c_str(), runEntry<T>, entry, scalar, libm, r.second, offset)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

const bool registered = [] {
    rows<double>("sin", vx::Sin<double>, sinScalar<double>, libmSin, {{"pi", M_PI}, {"1e5", 1e5}});
    rows<double>("cos", vx::Cos<double>, cosScalar<double>, libmCos, {{"pi", M_PI}, {"1e5", 1e5}});
    rows<double>("tan", vx::Tan<double>, tanScalar<double>, libmTan, {{"pi", M_PI}, {"1e5", 1e5}});
    rows<double>("atan", vx::Atan<double>, atanScalar<double>, libmAtan, {{"4", 4}, {"1e3", 1e3}});
    rows<float>("sin", vx::Sin<float>, sinScalar<float>, libmSinf, {{"pi", M_PI}, {"200", 200}, {"1e5", 1e5}});
    rows<float>("cos", vx::Cos<float>, cosScalar<float>, libmCosf, {{"pi", M_PI}, {"200", 200}, {"1e5", 1e5}});
    rows<float>("tan", vx::Tan<float>, tanScalar<float>, libmTanf, {{"pi", M_PI}, {"200", 200}, {"1e5", 1e5}});
    rows<float>("atan", vx::Atan<float>, atanScalar<float>, libmAtanf, {{"4", 4}, {"1e3", 1e3}});
    return true;
}();

}  // namespace

// Sin and Cos over arrays beside a plain loop over the library's own kernel on the same arguments
// (what the array layer costs): one million arguments uniform on [-pi, pi] (`pi`) and on [-1e4, 1e4]
// (`wide`, the medium reduction). per_elem is the time per element.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "vxkit/kernels/trig.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace {

namespace sk = sk_scalar::detail;

constexpr std::size_t kCount = 1000000;

template <class T>
std::vector<T> uniform(double bound, unsigned seed) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(-bound, bound);
    std::vector<T> v(kCount);
    for (auto& x : v) x = static_cast<T>(u(g));
    return v;
}

void perElement(benchmark::State& state) {
    state.counters["per_elem"] = benchmark::Counter(static_cast<double>(kCount),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

template <class T>
struct Kernels;
template <>
struct Kernels<double> {
    static constexpr const char* name = "double";
    static double sin(double x) { return sk::skFdlibm_sin(x); }
    static double cos(double x) { return sk::skFdlibm_cos(x); }
};
template <>
struct Kernels<float> {
    static constexpr const char* name = "single";
    static float sin(float x) { return sk::skSingleLibm_sin(x); }
    static float cos(float x) { return sk::skSingleLibm_cos(x); }
};

template <class T>
void registerOp(const char* op, const char* range, std::shared_ptr<std::vector<T>> src,
                void (*entry)(T*, T*, unsigned long, unsigned long, unsigned long), T (*kernel)(T)) {
    const std::string base = std::string("TrigHyperbolic/") + op + "/" + Kernels<T>::name + "/" + range;
    benchmark::RegisterBenchmark((base + "/array").c_str(), [src, entry](benchmark::State& s) {
        std::vector<T> dst(kCount);
        for (auto _ : s) {
            entry(dst.data(), src->data(), 1, 1, kCount);
            benchmark::DoNotOptimize(dst.data());
            benchmark::ClobberMemory();
        }
        perElement(s);
    });
    benchmark::RegisterBenchmark((base + "/kernel_loop").c_str(), [src, kernel](benchmark::State& s) {
        std::vector<T> dst(kCount);
        for (auto _ : s) {
            for (std::size_t i = 0; i < kCount; ++i) dst[i] = kernel((*src)[i]);
            benchmark::DoNotOptimize(dst.data());
            benchmark::ClobberMemory();
        }
        perElement(s);
    });
}

template <class T>
void registerPrecision() {
    const struct {
        const char* name;
        double bound;
    } ranges[] = {{"pi", M_PI}, {"wide", 1e4}};
    unsigned seed = 1;
    for (const auto& r : ranges) {
        auto src = std::make_shared<std::vector<T>>(uniform<T>(r.bound, seed++));
        registerOp<T>("Sin", r.name, src, &vx::Sin<T>, &Kernels<T>::sin);
        registerOp<T>("Cos", r.name, src, &vx::Cos<T>, &Kernels<T>::cos);
    }
}

const bool registered = [] {
    registerPrecision<double>();
    registerPrecision<float>();
    return true;
}();

}  // namespace

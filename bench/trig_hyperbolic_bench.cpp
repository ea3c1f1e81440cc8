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

// The kernels as functors, so that the loop calls the exported kernel directly.
struct SinKernel {
    double operator()(double x) const { return sk::skFdlibm_sin(x); }
    float operator()(float x) const { return sk::skSingleLibm_sin(x); }
};
struct CosKernel {
    double operator()(double x) const { return sk::skFdlibm_cos(x); }
    float operator()(float x) const { return sk::skSingleLibm_cos(x); }
};

template <class T, class Kernel>
void registerOp(const char* op, const char* range, std::shared_ptr<std::vector<T>> src,
                void (*entry)(T*, T*, unsigned long, unsigned long, unsigned long), Kernel kernel) {
    const char* precision = sizeof(T) == 8 ? "double" : "single";
    const std::string base = std::string("TrigHyperbolic/") + op + "/" + precision + "/" + range;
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
            const T* in = src->data();
            T* out = dst.data();
            for (std::size_t i = 0; i < kCount; ++i) out[i] = kernel(in[i]);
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
        registerOp<T>("Sin", r.name, src, &vx::Sin<T>, SinKernel());
        registerOp<T>("Cos", r.name, src, &vx::Cos<T>, CosKernel());
    }
}

const bool registered = [] {
    registerPrecision<double>();
    registerPrecision<float>();
    return true;
}();

}  // namespace

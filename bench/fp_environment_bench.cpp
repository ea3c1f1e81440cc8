// The cost of computing in the default floating-point environment: the guard alone (read MXCSR and
// compare; with a caller in another rounding mode also set and restore it), and one-element and
// 1000-element entry calls in the default environment and under upward rounding.
#include <benchmark/benchmark.h>

#include <cfenv>
#include <vector>

#include <vxkit/binary/arith.hpp>
#include <vxkit/unary/sqrt_exp_log.hpp>

#include "bench_support.hpp"
#include "frame/fp_environment.hpp"

namespace {

struct CallerRounding {
    explicit CallerRounding(int mode) { std::fesetround(mode); }
    ~CallerRounding() { std::fesetround(FE_TONEAREST); }
};

void guardAlone(benchmark::State& state, int mode) {
    const CallerRounding rounding(mode);
    double x = 1.0;
    for (auto _ : state) {
        VXKIT_DEFAULT_FP_ENVIRONMENT;
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK_CAPTURE(guardAlone, default, FE_TONEAREST);
BENCHMARK_CAPTURE(guardAlone, upward, FE_UPWARD);

void plusEntry(benchmark::State& state, int mode) {
    const unsigned long n = static_cast<unsigned long>(state.range(0));
    std::vector<double> a = vxbench::uniform<double>(n, -1, 1, 1), b = vxbench::uniform<double>(n, -1, 1, 2), d(n);
    const CallerRounding rounding(mode);
    for (auto _ : state) {
        vx::Plus<double, double, double>(d.data(), a.data(), b.data(), 1, 1, 1, n);
        benchmark::DoNotOptimize(d.data());
    }
}
BENCHMARK_CAPTURE(plusEntry, default, FE_TONEAREST)->Arg(1)->Arg(1000);
BENCHMARK_CAPTURE(plusEntry, upward, FE_UPWARD)->Arg(1)->Arg(1000);

void sqrtEntry(benchmark::State& state, int mode) {
    const unsigned long n = static_cast<unsigned long>(state.range(0));
    std::vector<double> a = vxbench::uniform<double>(n, 0, 4, 3), d(n);
    const CallerRounding rounding(mode);
    for (auto _ : state) {
        vx::Sqrt<double>(d.data(), a.data(), 1, 1, n);
        benchmark::DoNotOptimize(d.data());
    }
}
BENCHMARK_CAPTURE(sqrtEntry, default, FE_TONEAREST)->Arg(1)->Arg(1000);
BENCHMARK_CAPTURE(sqrtEntry, upward, FE_UPWARD)->Arg(1)->Arg(1000);

}  // namespace

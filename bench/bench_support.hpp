// Helpers the benchmark files share: the per-element time counter and seeded uniform arguments.
#ifndef VXKIT_BENCH_SUPPORT_HPP
#define VXKIT_BENCH_SUPPORT_HPP

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>

namespace vxbench {

// Reports the time per element of a row that processes n elements per iteration.
inline void perElement(benchmark::State& state, std::size_t n) {
    state.counters["per_elem"] = benchmark::Counter(static_cast<double>(n),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// p[0..n) drawn uniformly from [lo, hi] in double and converted to T; the same seed gives the same data.
template <class T>
void fillUniform(T* p, std::size_t n, double lo, double hi, unsigned seed) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(lo, hi);
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<T>(u(g));
}

}  // namespace vxbench

#endif

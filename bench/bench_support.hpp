// Helpers the benchmark files share: the per-element time counter, seeded uniform arguments, and the
// timed loops of a row (a kernel called per element, an array entry, a C library complex function).
#ifndef VXKIT_BENCH_SUPPORT_HPP
#define VXKIT_BENCH_SUPPORT_HPP

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <random>
#include <vector>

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

// n values filled as by fillUniform.
template <class T>
std::vector<T> uniform(std::size_t n, double lo, double hi, unsigned seed) {
    std::vector<T> v(n);
    fillUniform(v.data(), n, lo, hi, seed);
    return v;
}

// Times dst[i] = f(src[i]) over the whole buffer per iteration.
template <class T, class F>
void loopRow(benchmark::State& state, const std::vector<T>& src, F f) {
    std::vector<T> dst(src.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < src.size(); ++i) dst[i] = f(src[i]);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    perElement(state, src.size());
}

// Times entry(dst, src, n), a call of an array entry on n elements, per iteration; the destination has
// the size of the source (interleaved data holds two values an element).
template <class T, class Entry>
void entryRow(benchmark::State& state, const std::vector<T>& src, std::size_t n, Entry entry) {
    std::vector<T> dst(src.size());
    for (auto _ : state) {
        entry(dst.data(), const_cast<T*>(src.data()), n);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    perElement(state, n);
}

// Times a loop over n interleaved values of src through a C library complex function f (taking and
// giving the C complex type C, copied in and out with memcpy).
template <class T, class C>
void complexLibmRow(benchmark::State& state, const std::vector<T>& src, std::size_t n, C (*f)(C)) {
    std::vector<T> dst(src.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            C z;
            std::memcpy(&z, src.data() + 2 * i, sizeof z);
            const C w = f(z);
            std::memcpy(dst.data() + 2 * i, &w, sizeof w);
        }
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    perElement(state, n);
}

}  // namespace vxbench

#endif

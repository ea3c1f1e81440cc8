// The array entries that run lane forms (Exp, Expm1, Log, Log1p, Log10, Power; double and single)
// over 10^6 elements, timed in the same iteration beside a plain loop over the library's scalar
// kernel and a loop over the C library's function. Counters: ns per element of each loop, and
// kernel_x / libm_x, how many times faster the entry is than each loop. Rows by range (typical,
// wide) and alignment (aligned, misaligned by one element).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "vxkit/binary/power.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/scalar.h"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace {

namespace sk = sk_scalar::detail;

// Loop length of the timed sections in this file and the divisor behind the per-element counters.
// Buffers are allocated with this many elements plus the misalignment offset.
constexpr std::size_t kCount = 1000000;

// Uniform in [lo, hi], or log-uniform 2^u with u in [lo, hi] when logScale.
template <class T>
std::vector<T> values(std::size_t n, double lo, double hi, bool logScale, unsigned seed) {
    // The seed is fixed by the caller, so the arguments repeat from run to run. With one seed, the
    // misaligned row works on the aligned row's sequence shifted by one: its element 0 is the
    // second draw.
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(lo, hi);
    std::vector<T> v(n);
    // The draw is made in double and narrowed afterwards. With logScale the result is positive
    // whatever the sign of u: bounds -120 and 120 give values from 2^-120 to 2^120, which a float
    // still holds as normal numbers.
    for (auto& x : v) x = static_cast<T>(logScale ? std::exp2(u(g)) : u(g));
    return v;
}

// A monotonic clock, so a difference of two readings cannot go negative when the system time is
// adjusted.
typedef std::chrono::steady_clock Clock;
double since(Clock::time_point t0) { return std::chrono::duration<double, std::nano>(Clock::now() - t0).count(); }

// The three totals are nanoseconds summed over the whole run, so this must be called after the
// state loop, when iterations() is final. With 10 iterations of 10^6 elements, tEntry = 2e7 gives
// per = 1e7 and lanes_ns = 2; tKernel = 6e7 then gives kernel_x = 3. The ratios need no division
// by per because the loops cover the same elements.
void report(benchmark::State& st, double tEntry, double tKernel, double tLibm, std::size_t n) {
    const double per = static_cast<double>(st.iterations()) * static_cast<double>(n);
    st.counters["lanes_ns"] = tEntry / per;
    st.counters["kernel_ns"] = tKernel / per;
    st.counters["libm_ns"] = tLibm / per;
    st.counters["kernel_x"] = tKernel / tEntry;
    st.counters["libm_x"] = tLibm / tEntry;
}

// The three callables are template parameters, so a closure passed for the kernel or the C
// function can be inlined into its loop instead of being called through a pointer.
template <class T, class Entry, class Kernel, class Libm>
void unaryRow(benchmark::State& st, double lo, double hi, bool logScale, Entry entry, Kernel kernel, Libm libm) {
    // The registered argument, 0 or 1, counted in elements: 1 moves both pointers 8 bytes for
    // double and 4 for float. The vectors are longer by the same amount, so index kCount - 1 stays
    // inside them.
    const std::size_t off = static_cast<std::size_t>(st.range(0));
    std::vector<T> src = values<T>(kCount + off, lo, hi, logScale, 7);
    std::vector<T> dst(kCount + off);
    T* s = src.data() + off;
    T* d = dst.data() + off;
    double tE = 0, tK = 0, tL = 0;
    // One iteration holds the three sections, so the benchmark's own time column is about their
    // sum; the separate costs are in the counters. Interleaving them also spreads a slow spell of
    // the machine over the three totals.
    for (auto _ : st) {
        auto t0 = Clock::now();
        entry(d, s, kCount);
        // A compiler memory barrier between a section's stores and the clock reading that closes
        // it. The three sections write the same d, so each one has its own barrier.
        benchmark::ClobberMemory();
        tE += since(t0);
        t0 = Clock::now();
        for (std::size_t i = 0; i < kCount; ++i) d[i] = kernel(s[i]);
        benchmark::ClobberMemory();
        tK += since(t0);
        t0 = Clock::now();
        for (std::size_t i = 0; i < kCount; ++i) d[i] = libm(s[i]);
        benchmark::ClobberMemory();
        tL += since(t0);
    }
    report(st, tE, tK, tL, kCount);
}

// The logScale flag applies to the bases only; the exponents are drawn linearly from [blo, bhi]
// and may be negative.
template <class T, class Kernel, class Libm>
void powerRow(benchmark::State& st, double alo, double ahi, bool logScale, double blo, double bhi, Kernel kernel,
              Libm libm) {
    const std::size_t off = static_cast<std::size_t>(st.range(0));
    std::vector<T> a = values<T>(kCount + off, alo, ahi, logScale, 7);
    // The seed differs from that of the bases. With the same one, both vectors would follow the
    // same draws, and ranges 0..10 and -10..10 would tie them together as b = 2a - 10.
    std::vector<T> b = values<T>(kCount + off, blo, bhi, false, 8);
    std::vector<T> dst(kCount + off);
    T* pa = a.data() + off;
    T* pb = b.data() + off;
    T* d = dst.data() + off;
    double tE = 0, tK = 0, tL = 0;
    for (auto _ : st) {
        auto t0 = Clock::now();
        // The three ones are the steps of destination, base and exponent, so the entry takes the
        // elementwise path, as the two loops below do.
        vx::Power(d, pa, pb, 1, 1, 1, kCount);
        benchmark::ClobberMemory();
        tE += since(t0);
        t0 = Clock::now();
        for (std::size_t i = 0; i < kCount; ++i) d[i] = kernel(pa[i], pb[i]);
        benchmark::ClobberMemory();
        tK += since(t0);
        t0 = Clock::now();
        for (std::size_t i = 0; i < kCount; ++i) d[i] = libm(pa[i], pb[i]);
        benchmark::ClobberMemory();
        tL += since(t0);
    }
    report(st, tE, tK, tL, kCount);
}

// Each use defines two functions and registers four rows, since both run with arguments 0 and 1.
// The entryCall text is pasted into a lambda body, so it must use the parameter names d, s and n.
// Its commas are harmless because they sit inside the call's parentheses. Wrapping kernelFn and
// libmFn in lambdas fixes the argument type to T.
#define VXKIT_UNARY_ROWS(Name, T, entryCall, kernelFn, libmFn, tlo, thi, tlog, wlo, whi, wlog)              \
    void Name##Typical(benchmark::State& st) {                                                              \
        unaryRow<T>(st, tlo, thi, tlog, [](T* d, T* s, std::size_t n) { entryCall; },                      \
                    [](T x) { return kernelFn(x); }, [](T x) { return libmFn(x); });                        \
    }                                                                                                       \
    void Name##Wide(benchmark::State& st) {                                                                 \
        unaryRow<T>(st, wlo, whi, wlog, [](T* d, T* s, std::size_t n) { entryCall; },                      \
                    [](T x) { return kernelFn(x); }, [](T x) { return libmFn(x); });                        \
    }                                                                                                       \
    BENCHMARK(Name##Typical)->ArgName("misaligned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);          \
    BENCHMARK(Name##Wide)->ArgName("misaligned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The wide range stays just inside what double can represent as a normal number: e^700 is about
// 1e304 and e^-700 about 1e-304. The single row does the same with -87 and 88, where e^88 is about
// 1.7e38.
VXKIT_UNARY_ROWS(ExpDouble, double, vx::Exp(d, s, 1, 1, n), sk::skFdlibm_exp, ::exp, -10, 10, false, -700, 700, false)
VXKIT_UNARY_ROWS(ExpSingle, float, vx::Exp(d, s, 1, 1, n), sk::skSingleLibm_exp, ::expf, -10, 10, false, -87, 88, false)
VXKIT_UNARY_ROWS(Expm1Double, double, vx::Expm1(d, s, 1, 1, n), sk::skFdlibm_expm1, ::expm1, -1, 1, false, -40, 40,
                 false)
VXKIT_UNARY_ROWS(Expm1Single, float, vx::Expm1(d, s, 1, 1, n), sk::skSingleLibm_expm1, ::expm1f, -1, 1, false, -20,
                 20, false)
VXKIT_UNARY_ROWS(LogDouble, double, vx::Log(d, s, 1, 1, n), sk::skFdlibm_log, ::log, 0, 100, false, -1000, 1000, true)
VXKIT_UNARY_ROWS(LogSingle, float, vx::Log(d, s, 1, 1, n), sk::skSingleLibm_log, ::logf, 0, 100, false, -120, 120, true)
VXKIT_UNARY_ROWS(Log1pDouble, double, vx::Log1p(d, s, 1, 1, n), sk::skFdlibm_log1p, ::log1p, -0.5, 1, false, -1000,
                 1000, true)
VXKIT_UNARY_ROWS(Log1pSingle, float, vx::Log1p(d, s, 1, 1, n), sk::skSingleLibm_log1p, ::log1pf, -0.5, 1, false, -120,
                 120, true)
VXKIT_UNARY_ROWS(Log10Double, double, vx::Log10(d, s, 1, 1, n), vxDoubleScalarLog10, ::log10, 0, 100, false, -1000,
                 1000, true)
VXKIT_UNARY_ROWS(Log10Single, float, vx::Log10(d, s, 1, 1, n), vxSingleScalarLog10, ::log10f, 0, 100, false, -120,
                 120, true)
#undef VXKIT_UNARY_ROWS

void PowerDoubleTypical(benchmark::State& st) {
    powerRow<double>(st, 0, 10, false, -10, 10, sk::skFdlibm_pow, [](double a, double b) { return ::pow(a, b); });
}
void PowerDoubleWide(benchmark::State& st) {
    // Bases run from 2^-30 to 2^30, so with exponents up to 30 in size the results lie between
    // 2^-900 and 2^900, within the range of double.
    powerRow<double>(st, -30, 30, true, -30, 30, sk::skFdlibm_pow, [](double a, double b) { return ::pow(a, b); });
}
void PowerSingleTypical(benchmark::State& st) {
    powerRow<float>(st, 0, 10, false, -10, 10, sk::skSingleLibm_pow, [](float a, float b) { return ::powf(a, b); });
}
void PowerSingleWide(benchmark::State& st) {
    // The base range is narrower than in double so that results fit a float: (2^4)^30 = 2^120,
    // below the single limit near 2^128.
    powerRow<float>(st, -4, 4, true, -30, 30, sk::skSingleLibm_pow, [](float a, float b) { return ::powf(a, b); });
}
BENCHMARK(PowerDoubleTypical)->ArgName("misaligned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PowerDoubleWide)->ArgName("misaligned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PowerSingleTypical)->ArgName("misaligned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PowerSingleWide)->ArgName("misaligned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

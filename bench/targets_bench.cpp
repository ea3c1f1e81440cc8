// The lane-form array entries beside their peers, per instruction-set target: one row per function,
// precision and size (10^3, 10^5, 10^7 elements, unit strides), every implementation timed in turn
// within each iteration on the same arguments. Counters: <impl>_ns, ns per element of each, and
// vs_<impl>, the entry's time over that peer's (below 1 the entry is faster). Peers: the plain loop
// over the library's scalar kernel, glibc's loop, glibc's libmvec and SLEEF's u10 forms in 128-bit
// and, where the CPU has AVX2, 256-bit registers. The Divide rows time d[i] = 1 / a[i] alone, in the
// registers of the active target (entry) and scalar (scalar), the bound one division per element
// sets. One process measures one target: run it under VXKIT_ISA=sse2|avx2|avx512 (bench/targets.sh).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "targets/target.hpp"
#include "targets_peers.hpp"
#include "vxkit/binary/atan2_hypot.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/scalar.h"
#include "vxkit/unary/inverse.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtargets::Fn;
using vxtargets::Loop;

// The array entries, called by name so that overload resolution picks the real one.
#define VXKIT_ENTRY(Name)                                                                          \
    template <class T>                                                                             \
    void entry##Name(T* d, const T* a, const T*, std::size_t n) {                                  \
        vx::Name(d, const_cast<T*>(a), 1ul, 1ul, static_cast<unsigned long>(n));                   \
    }
// Each wrapper has the Loop signature, so an entry can sit in the same table as its peers. The
// unnamed third parameter takes the b that unary functions ignore, and the cast is there because
// the entries take a non-const source pointer.
VXKIT_ENTRY(Exp)
VXKIT_ENTRY(Expm1)
VXKIT_ENTRY(Log)
VXKIT_ENTRY(Log1p)
VXKIT_ENTRY(Log10)
VXKIT_ENTRY(Sin)
VXKIT_ENTRY(Cos)
VXKIT_ENTRY(Tan)
VXKIT_ENTRY(Atan)
#undef VXKIT_ENTRY

#define VXKIT_ENTRY2(Name)                                                                          \
    template <class T>                                                                              \
    void entry##Name(T* d, const T* a, const T* b, std::size_t n) {                                 \
        vx::Name(d, const_cast<T*>(a), const_cast<T*>(b), 1ul, 1ul, 1ul, static_cast<unsigned long>(n)); \
    }
VXKIT_ENTRY2(Power)
VXKIT_ENTRY2(Atan2)
VXKIT_ENTRY2(Hypot)
#undef VXKIT_ENTRY2

template <class T, T (*F)(T)>
void scalarLoop(T* d, const T* a, const T*, std::size_t n) {
    // F is a template argument, not a run-time pointer, so the compiler sees which kernel it calls
    // here and may inline it.
    for (std::size_t i = 0; i < n; ++i) d[i] = F(a[i]);
}

// The two-argument twin of scalarLoop: a supplies the first argument of F and b the second, so for
// Atan2 a holds y and b holds x.
template <class T, T (*F)(T, T)>
void scalarLoop2(T* d, const T* a, const T* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) d[i] = F(a[i], b[i]);
}

// The library's scalar kernels, by precision.
double kExp(double x) { return sk::skFdlibm_exp(x); }
// An overload, not a template: passing plain kExp where scalarLoop expects T (*)(T) selects the
// version for T, so float rows run the single-precision kernel without widening to double. The
// pairs below work the same way.
float kExp(float x) { return sk::skSingleLibm_exp(x); }
double kExpm1(double x) { return sk::skFdlibm_expm1(x); }
float kExpm1(float x) { return sk::skSingleLibm_expm1(x); }
double kLog(double x) { return sk::skFdlibm_log(x); }
float kLog(float x) { return sk::skSingleLibm_log(x); }
double kLog1p(double x) { return sk::skFdlibm_log1p(x); }
float kLog1p(float x) { return sk::skSingleLibm_log1p(x); }
double kLog10(double x) { return vxDoubleScalarLog10(x); }
float kLog10(float x) { return vxSingleScalarLog10(x); }
double kPow(double x, double y) { return sk::skFdlibm_pow(x, y); }
float kPow(float x, float y) { return sk::skSingleLibm_pow(x, y); }
// One-argument forwarders: kName, the library's kernels overloaded by precision already; gName,
// glibc's function of the argument's precision.
#define VXKIT_FORWARD(name, f) \
    template <class T>          \
    T name(T x) {               \
        return f(x);            \
    }
// These are templates, so the table must name them with their type, as in kSin<T>. Inside, f is
// resolved on the type of x, which keeps a float argument in the float overload.
VXKIT_FORWARD(kSin, sk::wholeArgumentSin)
VXKIT_FORWARD(kCos, sk::wholeArgumentCos)
VXKIT_FORWARD(kTan, sk::wholeArgumentTan)
VXKIT_FORWARD(kAtan, sk::atanKernel)
VXKIT_FORWARD(gExp, std::exp)
VXKIT_FORWARD(gExpm1, std::expm1)
VXKIT_FORWARD(gLog, std::log)
VXKIT_FORWARD(gLog1p, std::log1p)
VXKIT_FORWARD(gLog10, std::log10)
VXKIT_FORWARD(gSin, std::sin)
VXKIT_FORWARD(gCos, std::cos)
VXKIT_FORWARD(gTan, std::tan)
VXKIT_FORWARD(gAtan, std::atan)
#undef VXKIT_FORWARD
template <class T>
T kReciprocal(T x) {
    // The integer 1 converts to T, so the float instance divides in single precision.
    return 1 / x;
}

// Both arguments share T, so the float instance reaches the float overload of std::pow and nothing
// is promoted to double.
template <class T> T gPow(T x, T y) { return std::pow(x, y); }
template <class T> T gAtan2(T y, T x) { return std::atan2(y, x); }
template <class T> T gHypot(T x, T y) { return std::hypot(x, y); }
template <class T> T kAtan2(T y, T x) { return sk::atan2Kernel(y, x); }
template <class T> T kHypot(T x, T y) { return sk::hypotKernel(x, y); }

// One function: its arguments (a uniform on [lo, hi], b on [blo, bhi] for Power), entry and loops.
template <class T>
struct Case {
    const char* name;
    // Selects the vector peers in runCase. FnCount marks a case that has none.
    Fn fn;
    double lo, hi, blo, bhi;
    // glibc may be null, which drops that implementation from the row; entry and scalar are called
    // unconditionally and must be set.
    Loop<T> entry, scalar, glibc;
};

template <class T>
std::vector<Case<T>> cases() {
    // Unary rows leave the range of b at 0, 0 because their loops ignore it. The ranges keep to
    // real results: Log1p starts at -0.5, above its pole at -1, and Power takes its base from 0
    // up, since a negative base with a fractional exponent would give NaN.
    return {
        Case<T>{"Exp", Fn::Exp, -10, 10, 0, 0, entryExp<T>, scalarLoop<T, kExp>, scalarLoop<T, gExp<T>>},
        Case<T>{"Expm1", Fn::Expm1, -1, 1, 0, 0, entryExpm1<T>, scalarLoop<T, kExpm1>, scalarLoop<T, gExpm1<T>>},
        Case<T>{"Log", Fn::Log, 0, 100, 0, 0, entryLog<T>, scalarLoop<T, kLog>, scalarLoop<T, gLog<T>>},
        Case<T>{"Log1p", Fn::Log1p, -0.5, 1, 0, 0, entryLog1p<T>, scalarLoop<T, kLog1p>, scalarLoop<T, gLog1p<T>>},
        Case<T>{"Log10", Fn::Log10, 0, 100, 0, 0, entryLog10<T>, scalarLoop<T, kLog10>, scalarLoop<T, gLog10<T>>},
        Case<T>{"Sin", Fn::Sin, -M_PI, M_PI, 0, 0, entrySin<T>, scalarLoop<T, kSin<T>>, scalarLoop<T, gSin<T>>},
        Case<T>{"Cos", Fn::Cos, -M_PI, M_PI, 0, 0, entryCos<T>, scalarLoop<T, kCos<T>>, scalarLoop<T, gCos<T>>},
        Case<T>{"Tan", Fn::Tan, -M_PI, M_PI, 0, 0, entryTan<T>, scalarLoop<T, kTan<T>>, scalarLoop<T, gTan<T>>},
        Case<T>{"Atan", Fn::Atan, -4, 4, 0, 0, entryAtan<T>, scalarLoop<T, kAtan<T>>, scalarLoop<T, gAtan<T>>},
        Case<T>{"Power", Fn::Power, 0, 10, -10, 10, entryPower<T>, scalarLoop2<T, kPow>, scalarLoop2<T, gPow<T>>},
        Case<T>{"Atan2", Fn::Atan2, -10, 10, -10, 10, entryAtan2<T>, scalarLoop2<T, kAtan2<T>>,
                scalarLoop2<T, gAtan2<T>>},
        Case<T>{"Hypot", Fn::Hypot, -10, 10, -10, 10, entryHypot<T>, scalarLoop2<T, kHypot<T>>,
                scalarLoop2<T, gHypot<T>>},
    };
}

// Guards the calls into code built with -mavx2, which could stop the process with an illegal
// instruction on a CPU without it.
bool cpuHasAvx2() { return __builtin_cpu_supports("avx2"); }
bool cpuHasAvx512() { return __builtin_cpu_supports("avx512f"); }

// Gathers the loops that apply to this case and CPU, times them in turn on shared inputs, then
// turns the totals into counters. The entry must stay first in impls, because total[0] is the
// numerator of each vs_ ratio.
template <class T>
void runCase(benchmark::State& st, Case<T> c, std::size_t n) {
    std::vector<std::pair<std::string, Loop<T>>> impls = {{"entry", c.entry}, {"scalar", c.scalar}};
    if (c.glibc) impls.push_back({"glibc", c.glibc});
    if (c.fn != Fn::FnCount) {
        // T() carries no data; its type picks the double or float overload of the peer lookup.
        const auto sse = vxtargets::sse2Peers(c.fn, T());
        impls.push_back({"mvec_sse2", sse.mvec});
        // Null when built without SLEEF, in which case the row has no such counter.
        if (sse.sleef) impls.push_back({"sleef_sse2", sse.sleef});
        if (cpuHasAvx2()) {
            const auto avx = vxtargets::avx2Peers(c.fn, T());
            impls.push_back({"mvec_avx2", avx.mvec});
            if (avx.sleef) impls.push_back({"sleef_avx2", avx.sleef});
        }
        if (cpuHasAvx512()) {
            const auto avx = vxtargets::avx512Peers(c.fn, T());
            impls.push_back({"mvec_avx512", avx.mvec});
            if (avx.sleef) impls.push_back({"sleef_avx512", avx.sleef});
        }
    }
    // Allocated and zero-filled before timing starts. The largest double row needs 80 MB per
    // vector, 240 MB for the three.
    std::vector<T> a(n), b(n), d(n);
    vxbench::fillUniform(a.data(), n, c.lo, c.hi, 7);
    vxbench::fillUniform(b.data(), n, c.blo, c.bhi, 8);
    std::vector<double> total(impls.size(), 0.0);
    // Google Benchmark's own time for a row spans all implementations together, so the counters
    // below are the figures to compare. Taking turns within an iteration spreads slow drift, such
    // as a clock frequency change, over all of them.
    for (auto _ : st) {
        for (std::size_t k = 0; k < impls.size(); ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            impls[k].second(d.data(), a.data(), b.data(), n);
            // Nothing reads d and the next implementation overwrites it, so without these two
            // barriers the compiler could drop the stores or move them past the second clock
            // reading.
            benchmark::DoNotOptimize(d.data());
            benchmark::ClobberMemory();
            total[k] += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        }
    }
    // Elements processed by each implementation over the whole run: 500 iterations at n = 1000
    // give 500000, so a total of 1000000 ns is reported as 2 ns per element.
    const double per = static_cast<double>(st.iterations()) * static_cast<double>(n);
    for (std::size_t k = 0; k < impls.size(); ++k) {
        st.counters[impls[k].first + "_ns"] = total[k] / per;
        // Totals cover the same number of elements, so their ratio needs no scaling: 2 ms for the
        // entry against 8 ms for a peer gives 0.25.
        if (k > 0) st.counters["vs_" + impls[k].first] = total[0] / total[k];
    }
}

template <class T>
void registerRows(const char* precision) {
    std::vector<Case<T>> all = cases<T>();
    // The division alone, in the registers the active target's lane forms use; no glibc loop.
    Loop<T> divide = vxtargets::sse2Divide;
    // The type of divide selects the double or float overload. Taking the address executes no AVX
    // code; that happens when the row runs.
    if (vx::targets::activeTarget() == vx::targets::Target::avx2) divide = vxtargets::avx2Divide;
    if (vx::targets::activeTarget() == vx::targets::Target::avx512) divide = vxtargets::avx512Divide;
    // FnCount skips the peer lookup and nullptr the glibc loop, leaving entry and scalar.
    // Arguments in [1, 2] keep the quotients within [0.5, 1], away from zero divisors and
    // subnormals.
    all.push_back({"Divide", Fn::FnCount, 1, 2, 0, 0, divide, scalarLoop<T, kReciprocal<T>>, nullptr});
    for (const Case<T>& c : all) {
        for (std::size_t n : {std::size_t(1000), std::size_t(100000), std::size_t(10000000)}) {
            const std::string row = std::string("Targets/") + c.name + "/" + precision + "/" + std::to_string(n);
            // The benchmark keeps its own copies of c and n, which it needs because it runs after
            // this function has returned and all is gone. The name pointer in c stays valid, as it
            // points to a string literal.
            benchmark::RegisterBenchmark(row.c_str(), runCase<T>, c, n)->Unit(benchmark::kMillisecond);
        }
    }
}

std::string cpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 tests for a prefix without searching the rest of the line. The
        // value starts at the first non-space after the colon; if the file can't be opened or has
        // no such line, the result is "unknown".
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }
    return "unknown";
}

}  // namespace

// Initialize comes first because it removes the library's own flags from argv; whatever is left
// counts as unrecognized and ends the run with status 1. The context entries and rows must be
// added before RunSpecifiedBenchmarks, which reports the former and runs the latter.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("cpu_model", cpuModel());
    benchmark::AddCustomContext("cpu_avx2", __builtin_cpu_supports("avx2") ? "yes" : "no");
    benchmark::AddCustomContext("cpu_avx512f", __builtin_cpu_supports("avx512f") ? "yes" : "no");
    benchmark::AddCustomContext("vxkit_target", vx::targets::targetName(vx::targets::activeTarget()));
#ifdef VXKIT_BENCH_SLEEF
    // Recorded with the results so that a reader can tell why sleef_ counters are present or
    // absent.
    benchmark::AddCustomContext("sleef", "yes");
#else
    benchmark::AddCustomContext("sleef", "no (built without libsleef-dev)");
#endif
    registerRows<double>("double");
    registerRows<float>("single");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

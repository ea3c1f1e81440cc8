// Sqrt, Exp and Log over arrays: each array entry beside a plain loop over the library's own kernel
// (what the array layer costs) and beside a loop over the C library's function; complex Exp and Log
// over interleaved data beside cexp and clog loops; Sqrt over ten million doubles beside a copy of
// the same bytes (memory bandwidth). per_elem is the time per element.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/scalar.h"
#include "vxkit/unary/sqrt_exp_log.hpp"

// The C library's complex functions (C99 complex types, a compiler extension in C++).
extern "C" {
// C linkage makes these declarations bind to the C library's unmangled symbols.
double _Complex cexp(double _Complex);
double _Complex clog(double _Complex);
}

namespace {

namespace sk = sk_scalar::detail;

constexpr std::size_t kCount = 1000000;
constexpr std::size_t kLarge = 10000000;

using vxbench::perElement;
using vxbench::uniform;

// Left undefined, so using a type other than the two specialised below is a compile error. The
// specialisations give the registration code one set of names for both precisions.
template <class T>
struct Real;
template <>
struct Real<double> {
    static constexpr const char* name = "double";
    // The square root goes through the library's C scalar entry, while exp and log below call the
    // kernels directly.
    static double sqrtKernel(double x) { return vxDoubleScalarSqrt(x); }
    static double expKernel(double x) { return sk::skFdlibm_exp(x); }
    static double logKernel(double x) { return sk::skFdlibm_log(x); }
    static double sqrtLibm(double x) { return ::sqrt(x); }
    static double expLibm(double x) { return ::exp(x); }
    static double logLibm(double x) { return ::log(x); }
};
template <>
struct Real<float> {
    static constexpr const char* name = "single";
    static float sqrtKernel(float x) { return vxSingleScalarSqrt(x); }
    static float expKernel(float x) { return sk::skSingleLibm_exp(x); }
    static float logKernel(float x) { return sk::skSingleLibm_log(x); }
    static float sqrtLibm(float x) { return ::sqrtf(x); }
    static float expLibm(float x) { return ::expf(x); }
    static float logLibm(float x) { return ::logf(x); }
};

// The data are moved into one shared vector that the three closures own together, so the rows read
// the same source and it lives as long as any of them. It is drawn at registration, before any row
// runs, so even a filtered run pays for it.
template <class T, class Entry, class Kernel, class Libm>
void registerReal(const char* op, std::vector<T> data, Entry entry, Kernel kernel, Libm libm) {
    const std::string base = std::string("SqrtExpLog/") + op + "/" + Real<T>::name;
    auto src = std::make_shared<std::vector<T>>(std::move(data));
    benchmark::RegisterBenchmark((base + "/array").c_str(),
                                 [src, entry](benchmark::State& s) { vxbench::entryRow(s, *src, src->size(), entry); });
    benchmark::RegisterBenchmark((base + "/kernel_loop").c_str(),
                                 [src, kernel](benchmark::State& s) { vxbench::loopRow(s, *src, kernel); });
    benchmark::RegisterBenchmark((base + "/libm").c_str(),
                                 [src, libm](benchmark::State& s) { vxbench::loopRow(s, *src, libm); });
}

template <class T>
void registerRealFamily() {
    typedef Real<T> R;
    // The bounds keep the functions within their domains: no negative values for Sqrt, and Log
    // below starts at 1e-3, clear of its pole at zero. The lambda fixes both steps at 1 and leaves
    // the (d, s, n) shape that entryRow receives.
    registerReal<T>("Sqrt", uniform<T>(kCount, 0, 1e6, 1),
                    [](T* d, T* s, std::size_t n) { vx::Sqrt<T>(d, s, 1, 1, n); }, R::sqrtKernel, R::sqrtLibm);
    // Results lie between about 4.5e-5 and 22026, so neither precision meets overflow or subnormal
    // results here.
    registerReal<T>("Exp", uniform<T>(kCount, -10, 10, 2),
                    [](T* d, T* s, std::size_t n) { vx::Exp<T>(d, s, 1, 1, n); }, R::expKernel, R::expLibm);
    registerReal<T>("Log", uniform<T>(kCount, 1e-3, 1e6, 3),
                    [](T* d, T* s, std::size_t n) { vx::Log<T>(d, s, 1, 1, n); }, R::logKernel, R::logLibm);
}

// Interleaved complex data, kCount pairs with parts in [-10, 10].
void registerComplex() {
    // Two doubles make one complex element, so the vector has 2 * kCount entries while the rows
    // below pass kCount as the element count.
    auto src = std::make_shared<std::vector<double>>(uniform<double>(2 * kCount, -10, 10, 4));
    // Builds a benchmark body from an entry's address. The inner lambda reduces the five-parameter
    // entry to (d, x, n) with steps of 1. Captures are by value because the returned closure
    // outlives this function, and src keeps the data alive.
    const auto entryRow = [src](void (*entry)(double*, double*, unsigned long, unsigned long, unsigned long)) {
        return [src, entry](benchmark::State& s) {
            vxbench::entryRow(s, *src, kCount, [entry](double* d, double* x, std::size_t n) { entry(d, x, 1, 1, n); });
        };
    };
    // The counterpart for a C function that takes and returns one complex value; complexLibmRow
    // gets the same data and count as the entry row.
    const auto libmRow = [src](double _Complex (*f)(double _Complex)) {
        return [src, f](benchmark::State& s) { vxbench::complexLibmRow(s, *src, kCount, f); };
    };
    benchmark::RegisterBenchmark("SqrtExpLog/ComplexExp/double/interleaved",
                                 entryRow(&vx::ComplexInterleavedExp<double>));
    benchmark::RegisterBenchmark("SqrtExpLog/ComplexExp/double/cexp", libmRow(&::cexp));
    benchmark::RegisterBenchmark("SqrtExpLog/ComplexLog/double/interleaved",
                                 entryRow(&vx::ComplexInterleavedLog<double>));
    benchmark::RegisterBenchmark("SqrtExpLog/ComplexLog/double/clog", libmRow(&::clog));
}

// Ten million doubles: the square root beside copies of the same bytes.
void registerBandwidth() {
    // The source alone takes 10^7 * 8 = 80 MB, as does each destination, so memory traffic weighs
    // heavily in these rows. The closures hold it until they are destroyed.
    auto src = std::make_shared<std::vector<double>>(uniform<double>(kLarge, 0, 1e6, 5));
    const auto bytes = [](benchmark::State& s) {
        // The factor 2 counts the bytes read and the bytes written: 2 * 10^7 * 8 = 160 MB per
        // iteration. The 64-bit casts matter, because 14 iterations already pass 2^31 bytes.
        s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * int64_t(2 * kLarge * sizeof(double)));
        perElement(s, kLarge);
    };
    benchmark::RegisterBenchmark("SqrtExpLog/Sqrt/double/1e7/array", [src, bytes](benchmark::State& s) {
        // The vector zero-fills its storage here, so the pages are touched before timing starts
        // and first-touch faults stay out of the figures.
        std::vector<double> dst(kLarge);
        for (auto _ : s) {
            vx::Sqrt<double>(dst.data(), src->data(), 1, 1, kLarge);
            // Handing the pointer to the library makes the buffer visible to the barrier that
            // follows, so the compiler has to treat the stores as used.
            benchmark::DoNotOptimize(dst.data());
            benchmark::ClobberMemory();
        }
        bytes(s);
    });
    benchmark::RegisterBenchmark("SqrtExpLog/Sqrt/double/1e7/copy_loop", [src, bytes](benchmark::State& s) {
        std::vector<double> dst(kLarge);
        for (auto _ : s) {
            const double* in = src->data();
            double* out = dst.data();
            // A compiler may recognise this loop as a copy and emit a memcpy call, in which case
            // the row measures much the same as the next one.
            for (std::size_t i = 0; i < kLarge; ++i) out[i] = in[i];
            benchmark::DoNotOptimize(dst.data());
            benchmark::ClobberMemory();
        }
        bytes(s);
    });
    benchmark::RegisterBenchmark("SqrtExpLog/Sqrt/double/1e7/memcpy", [src, bytes](benchmark::State& s) {
        std::vector<double> dst(kLarge);
        for (auto _ : s) {
            std::memcpy(dst.data(), src->data(), kLarge * sizeof(double));
            benchmark::DoNotOptimize(dst.data());
            benchmark::ClobberMemory();
        }
        bytes(s);
    });
}

// Runs during static initialisation, so the rows exist before main. The source vectors for the
// whole file are also drawn at this point.
const bool registered = [] {
    registerRealFamily<double>();
    registerRealFamily<float>();
    registerComplex();
    registerBandwidth();
    return true;
}();

}  // namespace

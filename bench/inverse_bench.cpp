// Inverse functions: the complex asin, acos and atanh kernels (a loop over the kernel and the
// interleaved entry) beside loops over the C library's casin, cacos and catanh; real Asin and Acos
// over arrays beside a plain loop over the library's kernel. per_elem is the time per element.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/unary/complex_inverse.hpp"
#include "vxkit/unary/inverse.hpp"

// The C library's complex functions (C99 complex types, a compiler extension in C++).
extern "C" {
double _Complex casin(double _Complex);
double _Complex cacos(double _Complex);
double _Complex catanh(double _Complex);
float _Complex casinf(float _Complex);
float _Complex cacosf(float _Complex);
float _Complex catanhf(float _Complex);
}

namespace {

namespace sk = sk_scalar::detail;

constexpr std::size_t kCount = 100000;

using vxbench::perElement;

template <class T>
struct Names;
template <>
struct Names<double> {
    static constexpr const char* type = "double";
};
template <>
struct Names<float> {
    static constexpr const char* type = "single";
};

// Interleaved pairs: the kernel in a loop, the interleaved entry, and the C library's function.
template <class T, class C>
void registerComplex(const char* op, void (*kernel)(T, T, T&, T&),
                     void (*entry)(T*, T*, unsigned long, unsigned long, unsigned long), C (*libm)(C)) {
    const std::string base = std::string("Inverse/Complex") + op + "/" + Names<T>::type;
    auto src = std::make_shared<std::vector<T>>(vxbench::uniform<T>(2 * kCount, -4, 4, 46));
    benchmark::RegisterBenchmark((base + "/kernel_loop").c_str(), [src, kernel](benchmark::State& s) {
        std::vector<T> dst(src->size());
        for (auto _ : s) {
            const T* in = src->data();
            T* out = dst.data();
            for (std::size_t i = 0; i < kCount; ++i) kernel(in[2 * i], in[2 * i + 1], out[2 * i], out[2 * i + 1]);
            benchmark::DoNotOptimize(dst.data());
            benchmark::ClobberMemory();
        }
        perElement(s, kCount);
    });
    benchmark::RegisterBenchmark((base + "/interleaved").c_str(), [src, entry](benchmark::State& s) {
        vxbench::entryRow(s, *src, kCount, [entry](T* d, T* x, std::size_t n) { entry(d, x, 1, 1, n); });
    });
    benchmark::RegisterBenchmark((base + "/libc").c_str(),
                                 [src, libm](benchmark::State& s) { vxbench::complexLibmRow(s, *src, kCount, libm); });
}

// Real data in [-1, 1]: the array entry beside a loop over the kernel.
template <class T>
void registerReal(const char* op, unsigned long (*entry)(T*, T*, unsigned long, unsigned long, unsigned long),
                  T (*kernel)(T)) {
    const std::string base = std::string("Inverse/") + op + "/" + Names<T>::type;
    auto src = std::make_shared<std::vector<T>>(vxbench::uniform<T>(10 * kCount, -1, 1, 47));
    benchmark::RegisterBenchmark((base + "/array").c_str(), [src, entry](benchmark::State& s) {
        vxbench::entryRow(s, *src, src->size(), [entry](T* d, T* x, std::size_t n) { entry(d, x, 1, 1, n); });
    });
    benchmark::RegisterBenchmark((base + "/kernel_loop").c_str(),
                                 [src, kernel](benchmark::State& s) { vxbench::loopRow(s, *src, kernel); });
}

const bool registered = [] {
    registerComplex<double, double _Complex>("Asin", &sk::locComplexAsin<double>,
                                             &vx::ComplexInterleavedAsin<double>, &::casin);
    registerComplex<double, double _Complex>("Acos", &sk::locComplexAcos<double>,
                                             &vx::ComplexInterleavedAcos<double>, &::cacos);
    registerComplex<double, double _Complex>("Atanh", &sk::locComplexAtanh<double>,
                                             &vx::ComplexInterleavedAtanh<double>, &::catanh);
    registerComplex<float, float _Complex>("Asin", &sk::locComplexAsin<float>, &vx::ComplexInterleavedAsin<float>,
                                           &::casinf);
    registerComplex<float, float _Complex>("Acos", &sk::locComplexAcos<float>, &vx::ComplexInterleavedAcos<float>,
                                           &::cacosf);
    registerComplex<float, float _Complex>("Atanh", &sk::locComplexAtanh<float>,
                                           &vx::ComplexInterleavedAtanh<float>, &::catanhf);
    registerReal<double>("Asin", &vx::Asin<double>, &sk::skFdlibm_asin);
    registerReal<double>("Acos", &vx::Acos<double>, &sk::skFdlibm_acos);
    registerReal<float>("Asin", &vx::Asin<float>, &sk::skSingleLibm_asin);
    registerReal<float>("Acos", &vx::Acos<float>, &sk::skSingleLibm_acos);
    return true;
}();

}  // namespace

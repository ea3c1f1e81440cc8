// Power beside the C library. Complex: interleaved data raised to a broadcast exponent 2 or 2.5 by
// vx::ComplexInterleavedPower, by the split entry (whose broadcast 2 is the complex-square shortcut)
// and by a loop over glibc cpow (through std::pow of two std::complex values). Real: vx::Power over
// elementwise exponents beside a loop over the library's pow kernel and a loop over glibc pow. The
// counter per_elem is the time per element.
//
// Names: Power/<complex|real>/<type>/<exponent>/<implementation>.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "vxkit/binary/power.hpp"
#include "vxkit/kernels/pow.hpp"

namespace {

constexpr std::size_t kComplexCount = 100000;
constexpr std::size_t kRealCount = 1000000;

// The rate flag multiplies n by the iterations and divides by the elapsed time, and kInvert turns
// elements per second into seconds per element. For n = 100000 and 1 ms per iteration that is 1e8
// per second, shown as 10 ns.
void perElement(benchmark::State& state, std::size_t n) {
    state.counters["per_elem"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Bases with both parts in [-4, 4], away from zero.
template <class T>
std::vector<std::complex<T>> complexBases(std::size_t n) {
    // The fixed seed gives the three implementations the same bases for a given type.
    std::mt19937_64 g(11);
    std::uniform_real_distribution<double> u(-4, 4);
    std::vector<std::complex<T>> v(n);
    for (auto& z : v) z = std::complex<T>(T(u(g)), T(u(g)));
    return v;
}

enum class Impl { Interleaved, Split, Libm };

template <class T>
void complexPower(benchmark::State& state, double exponent, Impl impl) {
    const std::size_t n = kComplexCount;
    // Both layouts are filled before the timed loop: a and dst hold (re, im) pairs, while the four
    // real vectors below hold the same values split by part. The conversion is thus not charged to
    // the split row.
    std::vector<std::complex<T>> a = complexBases<T>(n), dst(n);
    std::vector<T> aRe(n), aIm(n), dRe(n), dIm(n);
    for (std::size_t i = 0; i < n; ++i) {
        aRe[i] = a[i].real();
        aIm[i] = a[i].imag();
    }
    // The exponents 2 and 2.5 are exact in float as well as double, so both precisions raise to
    // the same power.
    std::complex<T> e(T(exponent), T(0));
    T eRe = T(exponent);
    for (auto _ : state) {
        // The choice of implementation is tested once per iteration, which is negligible beside
        // 100000 powers.
        if (impl == Impl::Interleaved) {
            // The standard lets an array of std::complex<T> be accessed as an array of T with real
            // and imaginary parts alternating, which is what these casts rely on. The final step
            // of 0 keeps the entry on the single exponent e for the n elements.
            vx::ComplexInterleavedPower<T, T, T>(reinterpret_cast<T*>(dst.data()), reinterpret_cast<T*>(a.data()),
                                                 reinterpret_cast<T*>(&e), 1, 1, 0, n);
        } else if (impl == Impl::Split) {
            // The exponent has no imaginary array here, so a null pointer is passed in its place;
            // its real part is again broadcast with step 0.
            vx::Power<T, T, T>(dRe.data(), dIm.data(), aRe.data(), aIm.data(), &eRe, nullptr, 1, 1, 0, n);
        } else {
            for (std::size_t i = 0; i < n; ++i) dst[i] = std::pow(a[i], e);
        }
        benchmark::DoNotOptimize(dst.data());
        benchmark::DoNotOptimize(dRe.data());
        benchmark::ClobberMemory();
    }
    perElement(state, n);
}

// This overload pair lets realPower<T> call one name and get the kernel of its own precision from
// the argument types.
double kernelPow(double x, double y) { return sk_scalar::detail::skFdlibm_pow(x, y); }
float kernelPow(float x, float y) { return sk_scalar::detail::skSingleLibm_pow(x, y); }

enum class RealImpl { Library, Kernel, Libm };

template <class T>
void realPower(benchmark::State& state, RealImpl impl) {
    const std::size_t n = kRealCount;
    std::mt19937_64 g(12);
    // Positive bases keep fractional exponents from producing NaN. The extremes are 0.1^-4 and
    // 10^4, both 10^4, so neither precision comes near overflow.
    std::uniform_real_distribution<double> base(0.1, 10), ex(-4, 4);
    std::vector<T> a(n), b(n), dst(n);
    for (std::size_t i = 0; i < n; ++i) {
        a[i] = T(base(g));
        b[i] = T(ex(g));
    }
    for (auto _ : state) {
        if (impl == RealImpl::Library) {
            vx::Power<T, T, T>(dst.data(), a.data(), b.data(), 1, 1, 1, n);
        } else if (impl == RealImpl::Kernel) {
            for (std::size_t i = 0; i < n; ++i) dst[i] = kernelPow(a[i], b[i]);
        } else {
            for (std::size_t i = 0; i < n; ++i) dst[i] = std::pow(a[i], b[i]);
        }
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    perElement(state, n);
}

template <class T>
void registerFor(const std::string& type) {
    // The closures below capture e by value, because they run long after this loop variable is
    // gone. Comparing e with 2.0 is exact, as both come from the same literal.
    for (double e : {2.0, 2.5}) {
        const std::string base = "Power/complex/" + type + "/" + (e == 2.0 ? "2" : "2.5") + "/";
        benchmark::RegisterBenchmark((base + "interleaved").c_str(),
                                     [e](benchmark::State& s) { complexPower<T>(s, e, Impl::Interleaved); });
        benchmark::RegisterBenchmark((base + "split").c_str(),
                                     [e](benchmark::State& s) { complexPower<T>(s, e, Impl::Split); });
        benchmark::RegisterBenchmark((base + "cpow").c_str(),
                                     [e](benchmark::State& s) { complexPower<T>(s, e, Impl::Libm); });
    }
    benchmark::RegisterBenchmark(("Power/real/" + type + "/array/library").c_str(),
                                 [](benchmark::State& s) { realPower<T>(s, RealImpl::Library); });
    benchmark::RegisterBenchmark(("Power/real/" + type + "/array/kernel").c_str(),
                                 [](benchmark::State& s) { realPower<T>(s, RealImpl::Kernel); });
    benchmark::RegisterBenchmark(("Power/real/" + type + "/array/pow").c_str(),
                                 [](benchmark::State& s) { realPower<T>(s, RealImpl::Libm); });
}

// The initialiser runs during static initialisation, which puts the rows in the benchmark list
// before main starts running them. The stored value itself carries no information.
const bool registered = [] {
    registerFor<double>("double");
    registerFor<float>("single");
    return true;
}();

}  // namespace

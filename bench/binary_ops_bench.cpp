// Throughput of Min and Max beside an SSE2 intrinsics loop and a plain loop that give the same
// results; of IsNaN beside std::isnan in a loop and an SSE2 loop; of Hypot and Atan2 beside the C
// library's hypot and atan2 in a loop. Bytes counted: the elements read plus those written (a
// broadcast operand counts once, a logical result is one byte), so the figures compare with memory
// bandwidth and with the Copy rows.
//
// Names: <Op>/<type>/<layout>/<count>/<implementation>.
#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vxkit/binary/atan2_hypot.hpp>
#include <vxkit/binary/min_max.hpp>
#include <vxkit/unary/classification.hpp>

#include "sse_lanes.hpp"

// Reference loop heads on a 32-byte boundary, so that their placement does not decide their speed.
#pragma GCC optimize("align-loops=32")

namespace {

// One buffer in its own page-aligned block, starting `offset` bytes into the block. The buffers of
// one case get different offsets: with equal ones every store would share its low 12 address bits
// with the next loads (4K aliasing).
template <class T>
class PageBuffer {
public:
    PageBuffer(std::size_t n, std::size_t offset)
        : block_(std::aligned_alloc(4096, (n * sizeof(T) + offset + 4095) / 4096 * 4096)),
          data_(reinterpret_cast<T*>(static_cast<char*>(block_) + offset)) {
        std::memset(block_, 0, (n * sizeof(T) + offset + 4095) / 4096 * 4096);
    }
    ~PageBuffer() { std::free(block_); }
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    T* get() const { return data_; }

private:
    void* block_;
    T* data_;
};

// The fixture of the case now running, kept while the implementations of one case run so that they
// see the same addresses and the buffers are filled (and faulted in) before timing.
template <class Fixture, class... Args>
Fixture& fixtureFor(const std::string& key, Args... args) {
    static std::unique_ptr<Fixture> current;
    static std::string currentKey;
    if (!current || currentKey != key) {
        current.reset();
        current.reset(new Fixture(args...));
        currentKey = key;
    }
    return *current;
}

// ---- Min and Max ----------------------------------------------------------------------------------

enum class Layout { Contiguous, Broadcast };
enum class Impl { Library, Sse2, Plain };

const char* layoutName(Layout l) { return l == Layout::Contiguous ? "contiguous" : "broadcast"; }
const char* implName(Impl i) { return i == Impl::Library ? "library" : i == Impl::Sse2 ? "sse2" : "plain"; }

// Where a is NaN and b is not, b; elsewhere r.
__m128d numberOverNaN(__m128d a, __m128d b, __m128d r) {
    const __m128d useB = _mm_andnot_pd(_mm_cmpunord_pd(b, b), _mm_cmpunord_pd(a, a));
    return _mm_or_pd(_mm_and_pd(useB, b), _mm_andnot_pd(useB, r));
}
__m128 numberOverNaN(__m128 a, __m128 b, __m128 r) {
    const __m128 useB = _mm_andnot_ps(_mm_cmpunord_ps(b, b), _mm_cmpunord_ps(a, a));
    return _mm_or_ps(_mm_and_ps(useB, b), _mm_andnot_ps(useB, r));
}

// minpd(b, a) is b < a ? b : a: a on equality (so +0 against -0 gives a) and whenever either is NaN;
// the fix-up then lets a number b win over a NaN a. Max likewise with maxpd.
struct MinOp {
    static constexpr const char* name = "Min";
    template <class T>
    static T scalar(T a, T b) { return (b < a || (a != a && b == b)) ? b : a; }
    static __m128d vector(__m128d a, __m128d b) { return numberOverNaN(a, b, _mm_min_pd(b, a)); }
    static __m128 vector(__m128 a, __m128 b) { return numberOverNaN(a, b, _mm_min_ps(b, a)); }
    template <class T>
    static void library(T* d, T* a, T* b, unsigned long strideB, unsigned long n) {
        vx::Min<T, T, T>(d, a, b, 1, 1, strideB, n);
    }
};
struct MaxOp {
    static constexpr const char* name = "Max";
    template <class T>
    static T scalar(T a, T b) { return (b > a || (a != a && b == b)) ? b : a; }
    static __m128d vector(__m128d a, __m128d b) { return numberOverNaN(a, b, _mm_max_pd(b, a)); }
    static __m128 vector(__m128 a, __m128 b) { return numberOverNaN(a, b, _mm_max_ps(b, a)); }
    template <class T>
    static void library(T* d, T* a, T* b, unsigned long strideB, unsigned long n) {
        vx::Max<T, T, T>(d, a, b, 1, 1, strideB, n);
    }
};

template <class Op, class T>
void plainLoop(T* d, const T* a, const T* b, Layout layout, std::size_t n) {
    if (layout == Layout::Broadcast) {
        const T b0 = b[0];
        for (std::size_t i = 0; i < n; ++i) d[i] = Op::scalar(a[i], b0);
    } else {
        for (std::size_t i = 0; i < n; ++i) d[i] = Op::scalar(a[i], b[i]);
    }
}

template <class Op, class T>
void sse2Loop(T* d, const T* a, const T* b, Layout layout, std::size_t n) {
    typedef Sse<T> S;
    const std::size_t blocks = n / S::width * S::width;
    if (layout == Layout::Broadcast) {
        const typename S::V vb = S::splat(b);
        for (std::size_t i = 0; i < blocks; i += S::width) S::store(d + i, Op::vector(S::load(a + i), vb));
        plainLoop<Op>(d + blocks, a + blocks, b, layout, n - blocks);
    } else {
        for (std::size_t i = 0; i < blocks; i += S::width) S::store(d + i, Op::vector(S::load(a + i), S::load(b + i)));
        plainLoop<Op>(d + blocks, a + blocks, b + blocks, layout, n - blocks);
    }
}

// Normal operands of moderate size, with a NaN in a every 61 elements, one in b every 67 and +0
// against -0 every 71, so that the check before timing covers the NaN and signed-zero rules.
template <class Op, class T>
struct MinMaxFixture {
    PageBuffer<T> a, b, dst, ref;
    MinMaxFixture(std::size_t n, Layout layout)
        : a(n, 0), b(layout == Layout::Broadcast ? 1 : n, 1088), dst(n, 2176), ref(n, 3264) {
        const std::size_t nb = layout == Layout::Broadcast ? 1 : n;
        const T nan = std::numeric_limits<T>::quiet_NaN();
        for (std::size_t i = 0; i < n; ++i) a.get()[i] = i % 61 == 7 ? nan : T(1) + T(i % 1000) * T(0.001);
        for (std::size_t i = 0; i < nb; ++i) b.get()[i] = i % 67 == 5 ? nan : T(0.5) + T(i % 997) * T(0.002);
        for (std::size_t i = 30; i < nb; i += 71) {
            a.get()[i] = T(0);
            b.get()[i] = -T(0);
        }
        plainLoop<Op>(ref.get(), a.get(), b.get(), layout, n);
    }
};

template <class Op, class T>
void runMinMax(Impl impl, Layout layout, T* d, T* a, T* b, std::size_t n) {
    switch (impl) {
        case Impl::Library: Op::library(d, a, b, layout == Layout::Broadcast ? 0 : 1, n); break;
        case Impl::Sse2: sse2Loop<Op>(d, a, b, layout, n); break;
        case Impl::Plain: plainLoop<Op>(d, a, b, layout, n); break;
    }
}

template <class Op, class T>
void measureMinMax(benchmark::State& state, const std::string& key, Impl impl, Layout layout, std::size_t n) {
    MinMaxFixture<Op, T>& f = fixtureFor<MinMaxFixture<Op, T>>(key, n, layout);
    runMinMax<Op>(impl, layout, f.dst.get(), f.a.get(), f.b.get(), n);
    if (std::memcmp(f.ref.get(), f.dst.get(), n * sizeof(T)) != 0) {
        state.SkipWithError("result differs from the plain loop");
        return;
    }
    for (auto _ : state) {
        runMinMax<Op>(impl, layout, f.dst.get(), f.a.get(), f.b.get(), n);
        benchmark::DoNotOptimize(f.dst.get());
        benchmark::ClobberMemory();
    }
    const std::size_t elements = layout == Layout::Broadcast ? 2 * n + 1 : 3 * n;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(elements * sizeof(T)));
}

template <class Op, class T>
void registerMinMax(const char* typeName) {
    for (Layout layout : {Layout::Contiguous, Layout::Broadcast}) {
        for (std::size_t n : {std::size_t(1000), std::size_t(100000), std::size_t(10000000)}) {
            const std::string key = std::string(Op::name) + "/" + typeName + "/" + layoutName(layout) + "/" +
                                    std::to_string(n);
            for (Impl impl : {Impl::Library, Impl::Sse2, Impl::Plain}) {
                benchmark::RegisterBenchmark((key + "/" + implName(impl)).c_str(), [=](benchmark::State& s) {
                    measureMinMax<Op, T>(s, key, impl, layout, n);
                });
            }
        }
    }
}

// ---- IsNaN ----------------------------------------------------------------------------------------

enum class NaNImpl { Library, StdIsnan, Sse2 };

const char* nanImplName(NaNImpl i) {
    return i == NaNImpl::Library ? "library" : i == NaNImpl::StdIsnan ? "std-isnan" : "sse2";
}

void isnanLoop(bool* d, const double* x, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) d[i] = std::isnan(x[i]);
}

// Sixteen doubles a round: the unordered masks narrowed to one byte each, then 0 or 1.
void isnanSse2(bool* d, const double* x, std::size_t n) {
    const std::size_t blocks = n / 16 * 16;
    const __m128i one = _mm_set1_epi8(1);
    for (std::size_t i = 0; i < blocks; i += 16) {
        __m128i words[4];
        for (int k = 0; k < 4; ++k) {
            const __m128d lo = _mm_load_pd(x + i + 4 * k), hi = _mm_load_pd(x + i + 4 * k + 2);
            const __m128 masks = _mm_shuffle_ps(_mm_castpd_ps(_mm_cmpunord_pd(lo, lo)),
                                                _mm_castpd_ps(_mm_cmpunord_pd(hi, hi)), _MM_SHUFFLE(2, 0, 2, 0));
            words[k] = _mm_castps_si128(masks);
        }
        const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(words[0], words[1]), _mm_packs_epi32(words[2], words[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(bytes, one));
    }
    isnanLoop(d + blocks, x + blocks, n - blocks);
}

// Normal values with a NaN every 97 elements.
struct IsNaNFixture {
    PageBuffer<double> x;
    PageBuffer<bool> dst, ref;
    explicit IsNaNFixture(std::size_t n) : x(n, 0), dst(n, 2176), ref(n, 3264) {
        for (std::size_t i = 0; i < n; ++i) x.get()[i] = i % 97 == 3 ? std::nan("") : 1.0 + double(i % 1000);
        isnanLoop(ref.get(), x.get(), n);
    }
};

void runIsNaN(NaNImpl impl, bool* d, double* x, std::size_t n) {
    switch (impl) {
        case NaNImpl::Library: vx::IsNaN<double>(d, x, 1, 1, n); break;
        case NaNImpl::StdIsnan: isnanLoop(d, x, n); break;
        case NaNImpl::Sse2: isnanSse2(d, x, n); break;
    }
}

void measureIsNaN(benchmark::State& state, const std::string& key, NaNImpl impl, std::size_t n) {
    IsNaNFixture& f = fixtureFor<IsNaNFixture>(key, n);
    runIsNaN(impl, f.dst.get(), f.x.get(), n);
    if (std::memcmp(f.ref.get(), f.dst.get(), n) != 0) {
        state.SkipWithError("result differs from std::isnan");
        return;
    }
    for (auto _ : state) {
        runIsNaN(impl, f.dst.get(), f.x.get(), n);
        benchmark::DoNotOptimize(f.dst.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(n * (sizeof(double) + sizeof(bool))));
}

// ---- Hypot and Atan2 ------------------------------------------------------------------------------

// The library entry and the C library's function over the same operands. Counters: `differs`, the
// fraction of elements whose results differ in their bits; `maxUlps`, the largest difference in
// units in the last place.
struct HypotOp {
    static constexpr const char* name = "Hypot";
    static double libm(double a, double b) { return std::hypot(a, b); }
    static void library(double* d, double* a, double* b, std::size_t n) { vx::Hypot<double, double, double>(d, a, b, 1, 1, 1, n); }
};
struct Atan2Op {
    static constexpr const char* name = "Atan2";
    static double libm(double a, double b) { return std::atan2(a, b); }
    static void library(double* d, double* a, double* b, std::size_t n) { vx::Atan2<double, double, double>(d, a, b, 1, 1, 1, n); }
};

template <class Op>
void libmLoop(double* d, const double* a, const double* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) d[i] = Op::libm(a[i], b[i]);
}

// Both signs and magnitudes spread over 2^-20 to 2^20, drawn from a fixed linear congruential sequence.
template <class Op>
struct KernelFixture {
    PageBuffer<double> a, b, dst, ref;
    double differs = 0, maxUlps = 0;
    explicit KernelFixture(std::size_t n) : a(n, 0), b(n, 1088), dst(n, 2176), ref(n, 3264) {
        std::uint64_t s = 0x9E3779B97F4A7C15ull;
        auto draw = [&s] {
            s = s * 6364136223846793005ull + 1442695040888963407ull;
            const double mantissa = 1.0 + double(s >> 12) * 0x1p-52;
            const double v = std::ldexp(mantissa, int((s >> 4) % 41) - 20);
            return (s & 1) ? -v : v;
        };
        for (std::size_t i = 0; i < n; ++i) {
            a.get()[i] = draw();
            b.get()[i] = draw();
        }
        libmLoop<Op>(ref.get(), a.get(), b.get(), n);
        Op::library(dst.get(), a.get(), b.get(), n);
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::int64_t d = ordered(dst.get()[i]) - ordered(ref.get()[i]);
            count += d != 0;
            maxUlps = std::max(maxUlps, double(d < 0 ? -d : d));
        }
        differs = double(count) / double(n);
    }
    // Doubles mapped onto integers in their order, adjacent doubles one apart (-0 and +0 coincide).
    static std::int64_t ordered(double x) {
        std::int64_t bits;
        std::memcpy(&bits, &x, sizeof x);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    }
};

template <class Op>
void measureKernel(benchmark::State& state, const std::string& key, bool library, std::size_t n) {
    KernelFixture<Op>& f = fixtureFor<KernelFixture<Op>>(key, n);
    for (auto _ : state) {
        if (library) {
            Op::library(f.dst.get(), f.a.get(), f.b.get(), n);
        } else {
            libmLoop<Op>(f.dst.get(), f.a.get(), f.b.get(), n);
        }
        benchmark::DoNotOptimize(f.dst.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(3 * n * sizeof(double)));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(n));
    state.counters["differs"] = f.differs;
    state.counters["maxUlps"] = f.maxUlps;
}

template <class Op>
void registerKernel() {
    constexpr std::size_t n = 1000000;
    const std::string key = std::string(Op::name) + "/double/contiguous/" + std::to_string(n);
    for (bool library : {true, false}) {
        benchmark::RegisterBenchmark((key + (library ? "/library" : "/libm")).c_str(),
                                     [=](benchmark::State& s) { measureKernel<Op>(s, key, library, n); });
    }
}

const bool registered = [] {
    registerMinMax<MinOp, double>("double");
    registerMinMax<MinOp, float>("single");
    registerMinMax<MaxOp, double>("double");
    registerMinMax<MaxOp, float>("single");
    for (std::size_t n : {std::size_t(1000000), std::size_t(10000000)}) {
        const std::string key = "IsNaN/double/contiguous/" + std::to_string(n);
        for (NaNImpl impl : {NaNImpl::Library, NaNImpl::StdIsnan, NaNImpl::Sse2}) {
            benchmark::RegisterBenchmark((key + "/" + nanImplName(impl)).c_str(),
                                         [=](benchmark::State& s) { measureIsNaN(s, key, impl, n); });
        }
    }
    registerKernel<HypotOp>();
    registerKernel<Atan2Op>();
    return true;
}();

}  // namespace

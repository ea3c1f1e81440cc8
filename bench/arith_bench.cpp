// Throughput of Plus, Times and Rdivide beside a plain C++ loop and an SSE2 intrinsics loop doing the
// same work on the same 64-byte-aligned buffers. Bytes counted: the elements read plus those written
// (a broadcast operand counts once), so figures compare with each other and with memory bandwidth.
//
// Layouts: contiguous (all strides 1), broadcast (second operand stride 0), strided (both sources
// stride 2, destination stride 1). Names: <Op>/<type>/<layout>/<count>/<implementation>.
#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vxkit/binary/arith.hpp>

#include "sse_lanes.hpp"

// Loop heads of the reference loops start on a 32-byte boundary, so that where the linker happens to
// place them does not decide their speed (a small loop that straddles a 64-byte line runs much slower
// on some cores).
#pragma GCC optimize("align-loops=32")

namespace {

enum class Layout { Contiguous, Broadcast, Strided };
enum class Impl { Library, Sse2, Plain };

const char* layoutName(Layout l) {
    return l == Layout::Contiguous ? "contiguous" : l == Layout::Broadcast ? "broadcast" : "strided";
}
const char* implName(Impl i) { return i == Impl::Library ? "library" : i == Impl::Sse2 ? "sse2" : "plain"; }

unsigned long strideA(Layout l) { return l == Layout::Strided ? 2 : 1; }
unsigned long strideB(Layout l) { return l == Layout::Strided ? 2 : l == Layout::Broadcast ? 0 : 1; }

// One operation: its scalar form, its SSE2 intrinsics and the library entry.
#define ARITH_BENCH_OP(Name, op, pd, ps)                                                                 \
    struct Name {                                                                                        \
        static constexpr const char* name = #Name;                                                       \
        template <class T>                                                                               \
        static T scalar(T a, T b) { return a op b; }                                                     \
        static __m128d vector(__m128d a, __m128d b) { return pd(a, b); }                                 \
        static __m128 vector(__m128 a, __m128 b) { return ps(a, b); }                                    \
        template <class T>                                                                               \
        static void library(T* d, T* a, T* b, unsigned long sA, unsigned long sB, unsigned long n) {     \
            vx::Name<T, T, T>(d, a, b, 1, sA, sB, n);                                                    \
        }                                                                                                \
    };

ARITH_BENCH_OP(Plus, +, _mm_add_pd, _mm_add_ps)
ARITH_BENCH_OP(Times, *, _mm_mul_pd, _mm_mul_ps)
ARITH_BENCH_OP(Rdivide, /, _mm_div_pd, _mm_div_ps)
#undef ARITH_BENCH_OP

template <class Op, class T>
void plainLoop(T* d, const T* a, const T* b, Layout layout, std::size_t n) {
    switch (layout) {
        case Layout::Contiguous:
            for (std::size_t i = 0; i < n; ++i) d[i] = Op::scalar(a[i], b[i]);
            break;
        case Layout::Broadcast: {
            const T b0 = b[0];
            for (std::size_t i = 0; i < n; ++i) d[i] = Op::scalar(a[i], b0);
            break;
        }
        case Layout::Strided:
            for (std::size_t i = 0; i < n; ++i) d[i] = Op::scalar(a[2 * i], b[2 * i]);
            break;
    }
}

template <class Op, class T>
void sse2Loop(T* d, const T* a, const T* b, Layout layout, std::size_t n) {
    typedef Sse<T> S;
    const std::size_t blocks = n / S::width * S::width;
    switch (layout) {
        case Layout::Contiguous:
            for (std::size_t i = 0; i < blocks; i += S::width) S::store(d + i, Op::vector(S::load(a + i), S::load(b + i)));
            break;
        case Layout::Broadcast: {
            const typename S::V vb = S::splat(b);
            for (std::size_t i = 0; i < blocks; i += S::width) S::store(d + i, Op::vector(S::load(a + i), vb));
            break;
        }
        case Layout::Strided:
            for (std::size_t i = 0; i < blocks; i += S::width) {
                S::store(d + i, Op::vector(S::evenOf(a + 2 * i), S::evenOf(b + 2 * i)));
            }
            break;
    }
    plainLoop<Op>(d + blocks, a + strideA(layout) * blocks, b + strideB(layout) * blocks, layout, n - blocks);
}

// A 4 KiB-aligned block shifted by `offset` bytes (a multiple of 64).
template <class T>
T* allocate(std::size_t n, std::size_t offset, void*& block) {
    block = std::aligned_alloc(4096, (n * sizeof(T) + offset + 4095) / 4096 * 4096);
    return reinterpret_cast<T*>(static_cast<char*>(block) + offset);
}

// Sources, destination and the plain loop's result, shared by the three implementations of one
// case so they run on the same addresses. Filled before timing so page faults stay out of it. The
// buffers start at different offsets within a page: with equal offsets every store would share its
// low 12 address bits with the next loads (4K aliasing) and the placement, not the code, would
// decide the figures. Values are normal numbers of moderate size: no subnormal or special operand.
template <class T>
struct Buffers {
    T *a, *b, *dst, *ref;
    void* blocks[4];
    Buffers(std::size_t n, Layout layout) {
        const std::size_t na = n * strideA(layout), nb = layout == Layout::Broadcast ? 1 : n * strideB(layout);
        a = allocate<T>(na, 0, blocks[0]);
        b = allocate<T>(nb, 1088, blocks[1]);
        dst = allocate<T>(n, 2176, blocks[2]);
        ref = allocate<T>(n, 3264, blocks[3]);
        for (std::size_t i = 0; i < na; ++i) a[i] = T(1) + T(i % 1000) * T(0.001);
        for (std::size_t i = 0; i < nb; ++i) b[i] = T(0.5) + T(i % 997) * T(0.002);
        std::memset(dst, 0, n * sizeof(T));
        std::memset(ref, 0, n * sizeof(T));
    }
    ~Buffers() {
        for (void* p : blocks) std::free(p);
    }
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;

    // The buffers of the current case, made anew when the case changes.
    template <class Op>
    static Buffers& forCase(std::size_t n, Layout layout) {
        static std::unique_ptr<Buffers> current;
        static const char* currentOp = nullptr;
        static std::size_t currentN = 0;
        static Layout currentLayout = Layout::Contiguous;
        if (!current || currentOp != Op::name || currentN != n || currentLayout != layout) {
            current.reset();
            current.reset(new Buffers(n, layout));
            plainLoop<Op>(current->ref, current->a, current->b, layout, n);
            currentOp = Op::name;
            currentN = n;
            currentLayout = layout;
        }
        return *current;
    }
};

template <class Op, class T>
void once(Impl impl, Layout layout, T* d, T* a, T* b, std::size_t n) {
    switch (impl) {
        case Impl::Library: Op::library(d, a, b, strideA(layout), strideB(layout), n); break;
        case Impl::Sse2: sse2Loop<Op>(d, a, b, layout, n); break;
        case Impl::Plain: plainLoop<Op>(d, a, b, layout, n); break;
    }
}

template <class Op, class T>
void measure(benchmark::State& state, Impl impl, Layout layout, std::size_t n) {
    Buffers<T>& buf = Buffers<T>::template forCase<Op>(n, layout);
    once<Op>(impl, layout, buf.dst, buf.a, buf.b, n);
    if (std::memcmp(buf.ref, buf.dst, n * sizeof(T)) != 0) {
        state.SkipWithError("result differs from the plain loop");
        return;
    }
    for (auto _ : state) {
        once<Op>(impl, layout, buf.dst, buf.a, buf.b, n);
        benchmark::DoNotOptimize(buf.dst);
        benchmark::ClobberMemory();
    }
    const std::size_t elements = layout == Layout::Broadcast ? 2 * n + 1 : 3 * n;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(elements * sizeof(T)));
}

// Bandwidth reference: memcpy of n doubles (n read, n written).
void copyReference(benchmark::State& state, std::size_t n) {
    void *srcBlock, *dstBlock;
    double* src = allocate<double>(n, 0, srcBlock);
    double* dst = allocate<double>(n, 2176, dstBlock);
    std::memset(src, 0, n * sizeof(double));
    std::memset(dst, 0, n * sizeof(double));
    for (auto _ : state) {
        std::memcpy(dst, src, n * sizeof(double));
        benchmark::DoNotOptimize(dst);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(2 * n * sizeof(double)));
    std::free(srcBlock);
    std::free(dstBlock);
}

constexpr std::size_t counts[] = {1000, 100000, 10000000};

template <class Op, class T>
void registerOp(const char* typeName) {
    for (Layout layout : {Layout::Contiguous, Layout::Broadcast, Layout::Strided}) {
        for (std::size_t n : counts) {
            for (Impl impl : {Impl::Library, Impl::Sse2, Impl::Plain}) {
                const std::string name = std::string(Op::name) + "/" + typeName + "/" + layoutName(layout) + "/" +
                                         std::to_string(n) + "/" + implName(impl);
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) { measure<Op, T>(s, impl, layout, n); });
            }
        }
    }
}

const bool registered = [] {
    for (std::size_t n : counts) {
        benchmark::RegisterBenchmark(("Copy/double/contiguous/" + std::to_string(n) + "/memcpy").c_str(),
                                     [=](benchmark::State& s) { copyReference(s, n); });
    }
    registerOp<Plus, double>("double");
    registerOp<Plus, float>("single");
    registerOp<Times, double>("double");
    registerOp<Times, float>("single");
    registerOp<Rdivide, double>("double");
    registerOp<Rdivide, float>("single");
    return true;
}();

}  // namespace

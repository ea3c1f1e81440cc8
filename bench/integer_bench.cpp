// Throughput of the saturating integer Plus, Minus, Times, Rdivide, Min and Bitand beside a hand-written
// SSE2 intrinsics loop and a plain clamped scalar loop computing the same results on the same buffers,
// and of Plus with a broadcast integral double beside the same-type Plus. Bytes counted: elements read
// plus elements written (a broadcast operand counts once).
//
// Names: Int<Op>/<type>/<layout>/<count>/<implementation>; layouts contiguous (all strides 1),
// broadcast (second operand stride 0), strided (sources stride 2).
#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vxkit/integer/bitwise.hpp>
#include <vxkit/integer/min_max_sign.hpp>
#include <vxkit/integer/plus_minus.hpp>
#include <vxkit/integer/times_rdivide.hpp>

#pragma GCC optimize("align-loops=32")

namespace {

// Static initialization of registered fills the benchmark list: registerType pairs each library
// entry with a plain rule, registerOp turns each pair into named rows, and the stored closures
// later call run. run fills its buffers outside the timed loop and then times the implementation
// picked by impl: 0 is the library entry, 1 the SSE2 loop, 2 the scalar loop. A plain rule serves
// twice, its f as the scalar computation and its kind as the selector of lane code in Sse2.
// withDouble is a separate path that times only the library's Plus.
enum class Layout { Contiguous, Broadcast, Strided };

// A page-aligned block with the buffer `offset` bytes in (offsets differ per buffer against 4K aliasing).
template <class T>
struct Buffer {
    Buffer(std::size_t n, std::size_t offset) {
        // aligned_alloc wants a size that is a multiple of the alignment, so the sum rounds up to
        // whole pages: 1000 ints at offset 1040 need 5040 bytes and get 8192.
        const std::size_t bytes = (n * sizeof(T) + offset + 4095) / 4096 * 4096;
        block = std::aligned_alloc(4096, bytes);
        // Writing the whole block here touches its pages before timing starts; the destination
        // would otherwise first be touched inside the timed loop.
        std::memset(block, 0, bytes);
        data = reinterpret_cast<T*>(static_cast<char*>(block) + offset);
    }
    ~Buffer() { std::free(block); }
    void* block;
    T* data;
};

// Callers compute in long long, where even the product of two 32-bit values fits, so v is exact
// when it is compared: int8 100 + 100 arrives as 200 and leaves as 127.
template <class T>
T clamp(long long v) {
    return T(v < std::numeric_limits<T>::min() ? std::numeric_limits<T>::min()
             : v > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max()
                                                 : v);
}

// Plain scalar forms of each rule.
struct PlainPlus {
    static constexpr char kind = 'P';
    template <class T>
    static T f(T a, T b) { return clamp<T>((long long)a + b); }
};
struct PlainMinus {
    static constexpr char kind = 'M';
    template <class T>
    static T f(T a, T b) { return clamp<T>((long long)a - b); }
};
struct PlainTimes {
    static constexpr char kind = 'T';
    template <class T>
    static T f(T a, T b) { return clamp<T>((long long)a * b); }
};
struct PlainRdivide {
    static constexpr char kind = 'R';
    template <class T>
    static T f(T a, T b) {
        // Division by zero saturates by the dividend's sign, and 0 / 0 gives 0.
        if (b == 0) return a == 0 ? T(0) : a > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        long long q = (long long)a / b, r = (long long)a % b;
        // Rounds half away from zero, starting from the truncated quotient: 7 / 2 has q = 3 and r
        // = 1, and 2 >= 2 moves q to 4. The direction comes from the operands' signs because q may
        // be 0, as in -1 / 2, which gives -1. Widening b before negating it keeps the most
        // negative int from overflowing.
        if (2 * (r < 0 ? -r : r) >= (b < 0 ? -(long long)b : b)) q += ((a < 0) == (b < 0)) ? 1 : -1;
        return clamp<T>(q);
    }
};
struct PlainMin {
    static constexpr char kind = 'N';
    template <class T>
    static T f(T a, T b) { return b < a ? b : a; }
};
struct PlainBitand {
    static constexpr char kind = 'B';
    template <class T>
    static T f(T a, T b) { return T(a & b); }
};

// Hand-written SSE2 lanes; has() is false where there is no short intrinsics form.
template <class T, class Op>
struct Sse2 {
    static constexpr bool has() {
        // run picks the implementation at run time, so apply is compiled even for the pairs
        // rejected here; int8 Times, for instance, would fall through to the minimum. registerOp
        // must keep such rows out.
        return Op::kind != 'T' && Op::kind != 'R' ? true : sizeof(T) == 2;
    }
    static __m128i apply(__m128i a, __m128i b) {
        constexpr char op = Op::kind;
        if constexpr (op == 'B') return _mm_and_si128(a, b);
        if constexpr (sizeof(T) == 1) {
            if constexpr (op == 'P') return _mm_adds_epi8(a, b);
            if constexpr (op == 'M') return _mm_subs_epi8(a, b);
            // SSE2 has no signed byte minimum, so a mask selects: where a > b the lane takes b,
            // elsewhere a.
            const __m128i gt = _mm_cmpgt_epi8(a, b);
            return _mm_or_si128(_mm_and_si128(gt, b), _mm_andnot_si128(gt, a));
        } else if constexpr (sizeof(T) == 2) {
            if constexpr (op == 'P') return _mm_adds_epi16(a, b);
            if constexpr (op == 'M') return _mm_subs_epi16(a, b);
            if constexpr (op == 'N') return _mm_min_epi16(a, b);
            if constexpr (op == 'T') {
                // The low and high product halves interleave into full 32-bit products, and the
                // pack saturates them in the original lane order: 300 * 300 = 90000 becomes 32767.
                const __m128i lo = _mm_mullo_epi16(a, b), hi = _mm_mulhi_epi16(a, b);
                return _mm_packs_epi32(_mm_unpacklo_epi16(lo, hi), _mm_unpackhi_epi16(lo, hi));
            }
            // Rdivide: single-precision quotients moved half a unit away from zero, truncated.
            const __m128i alo = _mm_srai_epi32(_mm_unpacklo_epi16(a, a), 16), ahi = _mm_srai_epi32(_mm_unpackhi_epi16(a, a), 16);
            const __m128i blo = _mm_srai_epi32(_mm_unpacklo_epi16(b, b), 16), bhi = _mm_srai_epi32(_mm_unpackhi_epi16(b, b), 16);
            auto q = [](__m128i x, __m128i y) {
                const __m128 v = _mm_div_ps(_mm_cvtepi32_ps(x), _mm_cvtepi32_ps(y));
                // The sign bit of v is copied onto 0.5, so -7 / 2 = -3.5 becomes -4.0 and
                // truncates to -4, as in PlainRdivide. The lanes rely on nonzero divisors, which
                // run supplies as 1 to 13.
                return _mm_cvttps_epi32(_mm_add_ps(v, _mm_or_ps(_mm_set1_ps(0.5f), _mm_and_ps(v, _mm_set1_ps(-0.0f)))));
            };
            return _mm_packs_epi32(q(alo, blo), q(ahi, bhi));
        } else {
            const __m128i s = op == 'P' ? _mm_add_epi32(a, b) : _mm_sub_epi32(a, b);
            if constexpr (op == 'N') {
                const __m128i gt = _mm_cmpgt_epi32(a, b);
                return _mm_or_si128(_mm_and_si128(gt, b), _mm_andnot_si128(gt, a));
            }
            // Overflow where the operands' signs agree (Plus) or differ (Minus) and the result's does not.
            const __m128i same = op == 'P' ? _mm_xor_si128(a, b) : _mm_xor_si128(_mm_xor_si128(a, b), _mm_set1_epi32(-1));
            // The shift spreads the overflow sign bit over the lane as a mask. For 0x7FFFFFFF + 1
            // the operands' signs agree and the sum's differs, so the mask is all ones.
            const __m128i over = _mm_srai_epi32(_mm_andnot_si128(same, _mm_xor_si128(s, a)), 31);
            // On overflow the true result has the sign of a, so a >= 0 selects 0x7FFFFFFF and a
            // negative a flips it to 0x80000000.
            const __m128i limit = _mm_xor_si128(_mm_srai_epi32(a, 31), _mm_set1_epi32(0x7FFFFFFF));
            return _mm_or_si128(_mm_and_si128(over, limit), _mm_andnot_si128(over, s));
        }
    }
};

template <class T>
using Entry = void (*)(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long);

template <class T, class Plain>
void run(benchmark::State& state, Entry<T> entry, Layout layout, int impl) {
    const std::size_t n = std::size_t(state.range(0));
    const unsigned long s = layout == Layout::Strided ? 2 : 1, sb = layout == Layout::Broadcast ? 0 : s;
    // The offsets are multiples of 16, as the aligned loads and stores below require.
    Buffer<T> a(n * s, 0), b(n * s, 1024 + 16), d(n, 2048 + 32);
    for (std::size_t i = 0; i < n * s; ++i) {
        // The narrow types wrap here and so get both signs: i = 4 gives 159, which is -97 as int8.
        a.data[i] = T(i * 37 + 11);
        b.data[i] = T(i % 13 + 1);  // nonzero divisors
    }
    for (auto _ : state) {
        if (impl == 0) {
            entry(d.data, a.data, b.data, 1, s, sb, n);
        } else if (impl == 1) {
            const std::size_t L = 16 / sizeof(T);
            __m128i bb;
            std::memset(&bb, 0, sizeof bb);
            // The broadcast vector is rebuilt in each timed iteration, so its cost counts in the
            // row.
            if (layout == Layout::Broadcast) {
                alignas(16) T lanes[16 / sizeof(T)];
                for (std::size_t j = 0; j < L; ++j) lanes[j] = b.data[0];
                bb = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes));
            }
            std::size_t i = 0;
            // Whole vectors only, with the scalar rule finishing the rest: 1000 int8 elements make
            // 62 vectors and a tail of 8. Sources are read at i without a stride, hence no strided
            // rows for this branch.
            for (; i + L <= n; i += L) {
                const __m128i va = _mm_load_si128(reinterpret_cast<const __m128i*>(a.data + i));
                const __m128i vb = layout == Layout::Broadcast ? bb : _mm_load_si128(reinterpret_cast<const __m128i*>(b.data + i));
                _mm_store_si128(reinterpret_cast<__m128i*>(d.data + i), Sse2<T, Plain>::apply(va, vb));
            }
            for (; i < n; ++i) d.data[i] = Plain::f(a.data[i], b.data[layout == Layout::Broadcast ? 0 : i]);
        } else {
            for (std::size_t i = 0; i < n; ++i) d.data[i] = Plain::f(a.data[i * s], b.data[i * sb]);
        }
        benchmark::DoNotOptimize(d.data);
        benchmark::ClobberMemory();
    }
    // Three arrays of n elements, or two for broadcast, whose single b element is left out; the
    // skipped elements of strided sources aren't counted either.
    const std::size_t perIteration = n * sizeof(T) * (layout == Layout::Broadcast ? 2 : 3);
    state.SetBytesProcessed(std::int64_t(state.iterations() * perIteration));
}

template <class T>
const char* typeName() {
    return sizeof(T) == 1 ? "int8" : sizeof(T) == 2 ? "int16" : "int32";
}

template <class T, class Plain>
void registerOp(const std::string& op, Entry<T> entry) {
    const char* layouts[] = {"contiguous", "broadcast", "strided"};
    for (int l = 0; l < 3; ++l) {
        // The index doubles as the enumerator value, so layouts must list its names in the order
        // Layout declares them.
        const Layout layout = Layout(l);
        for (int impl = 0; impl < 3; ++impl) {
            if (impl == 1 && (layout == Layout::Strided || !Sse2<T, Plain>::has())) continue;
            const char* implName = impl == 0 ? "library" : impl == 1 ? "sse2" : "plain";
            const std::string name = "Int" + op + "/" + typeName<T>() + "/" + layouts[l];
            // The closure copies entry, layout and impl because it runs after this function has
            // returned.
            benchmark::RegisterBenchmark((name + "/" + implName).c_str(),
                                         [=](benchmark::State& st) { run<T, Plain>(st, entry, layout, impl); })
                ->Arg(1000)
                ->Arg(100000)
                ->Arg(10000000);
        }
    }
}

template <class T>
void registerType() {
    registerOp<T, PlainPlus>("Plus", &vx::IntVectorPlus<T>);
    registerOp<T, PlainMinus>("Minus", &vx::IntVectorMinus<T>);
    registerOp<T, PlainTimes>("Times", &vx::IntVectorTimes<T>);
    registerOp<T, PlainRdivide>("Rdivide", &vx::IntVectorRdivide<T>);
    registerOp<T, PlainMin>("Min", &vx::IntVectorMin<T>);
    registerOp<T, PlainBitand>("Bitand", &vx::IntVectorBitand<T>);
}

// Plus with one integral broadcast double runs the same-type saturating Plus on the integers.
template <class T>
void withDouble(benchmark::State& state, bool viaDouble) {
    const std::size_t n = std::size_t(state.range(0));
    Buffer<T> a(n, 0), d(n, 2048 + 32);
    for (std::size_t i = 0; i < n; ++i) a.data[i] = T(i * 37 + 11);
    double x = 3.0;
    // Equal in value to x, so both variants compute the same sums and differ only in the operand's
    // type.
    T k = 3;
    for (auto _ : state) {
        if (viaDouble) {
            vx::IntVectorPlus<T>(d.data, a.data, &x, 1, 1, 0, n);
        } else {
            vx::IntVectorPlus<T>(d.data, a.data, &k, 1, 1, 0, n);
        }
        benchmark::DoNotOptimize(d.data);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * n * sizeof(T) * 2));
}

template <class T>
void registerWithDouble() {
    for (bool viaDouble : {true, false}) {
        const std::string name = std::string("IntPlusDouble/") + typeName<T>() + "/broadcast/" +
                                 (viaDouble ? "double" : "same-type");
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) { withDouble<T>(st, viaDouble); })
            ->Arg(1000)
            ->Arg(100000)
            ->Arg(10000000);
    }
}

const bool registered = [] {
    registerType<signed char>();
    registerType<short>();
    registerType<int>();
    registerWithDouble<signed char>();
    registerWithDouble<short>();
    registerWithDouble<int>();
    return true;
}();

}  // namespace

// Abs, Uminus, Round and Floor over one million contiguous, 64-byte-aligned elements: the library's
// array entry beside an SSE2 intrinsics loop (sign masks; rounding by bit manipulation, no SSE4.1) and
// a plain loop over the C library's function; Abs and Uminus over ten million doubles and singles
// beside a copy of the same bytes (memory bandwidth). Names: SignRounding/<Op>/<type>/<count>/<impl>.
#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vxkit/unary/sign_rounding.hpp>

#include "bench_support.hpp"
#include "sse_lanes.hpp"

#pragma GCC optimize("align-loops=32")

namespace {

constexpr std::size_t kCount = 1000000;
constexpr std::size_t kLarge = 10000000;

template <class T>
struct Buffer {
    explicit Buffer(std::size_t n) : size(n), data(static_cast<T*>(std::aligned_alloc(64, n * sizeof(T)))) {}
    ~Buffer() { std::free(data); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    std::size_t size;
    T* data;
};

template <class T>
std::shared_ptr<Buffer<T>> uniform(std::size_t n, double lo, double hi, unsigned seed) {
    auto b = std::make_shared<Buffer<T>>(n);
    vxbench::fillUniform(b->data, n, lo, hi, seed);
    return b;
}

// SSE2 forms of each operation, 2 doubles or 4 singles per vector.
inline __m128d absV(__m128d x) { return _mm_and_pd(x, _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF))); }
inline __m128 absV(__m128 x) { return _mm_and_ps(x, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))); }
inline __m128d negV(__m128d x) { return _mm_xor_pd(x, _mm_set1_pd(-0.0)); }
inline __m128 negV(__m128 x) { return _mm_xor_ps(x, _mm_set1_ps(-0.0f)); }

// Rounding without SSE4.1: |x| + 2^52 - 2^52 rounds the magnitude to nearest even (2^23 in single);
// a tie that went down is pushed up (Round, halves away from zero), a result above x is stepped
// down (Floor); magnitudes from 2^52 on, Inf and NaN keep x; the sign of x is ORed back.
struct RoundLanes {
    static __m128d magnitudeNearest(__m128d a) {
        const __m128d big = _mm_set1_pd(4503599627370496.0);
        return _mm_sub_pd(_mm_add_pd(a, big), big);
    }
    static __m128 magnitudeNearest(__m128 a) {
        const __m128 big = _mm_set1_ps(8388608.0f);
        return _mm_sub_ps(_mm_add_ps(a, big), big);
    }
    static __m128d small(__m128d a) { return _mm_cmplt_pd(a, _mm_set1_pd(4503599627370496.0)); }
    static __m128 small(__m128 a) { return _mm_cmplt_ps(a, _mm_set1_ps(8388608.0f)); }
};

inline __m128d blend(__m128d mask, __m128d a, __m128d b) {
    return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b));
}
inline __m128 blend(__m128 mask, __m128 a, __m128 b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }

inline __m128d roundV(__m128d x) {
    const __m128d sign = _mm_set1_pd(-0.0), a = _mm_andnot_pd(sign, x);
    __m128d t = RoundLanes::magnitudeNearest(a);
    const __m128d tie = _mm_cmpeq_pd(_mm_sub_pd(a, t), _mm_set1_pd(0.5));
    t = _mm_add_pd(t, _mm_and_pd(tie, _mm_set1_pd(1.0)));
    return blend(RoundLanes::small(a), _mm_or_pd(t, _mm_and_pd(sign, x)), x);
}
inline __m128 roundV(__m128 x) {
    const __m128 sign = _mm_set1_ps(-0.0f), a = _mm_andnot_ps(sign, x);
    __m128 t = RoundLanes::magnitudeNearest(a);
    const __m128 tie = _mm_cmpeq_ps(_mm_sub_ps(a, t), _mm_set1_ps(0.5f));
    t = _mm_add_ps(t, _mm_and_ps(tie, _mm_set1_ps(1.0f)));
    return blend(RoundLanes::small(a), _mm_or_ps(t, _mm_and_ps(sign, x)), x);
}
inline __m128d floorV(__m128d x) {
    const __m128d sign = _mm_set1_pd(-0.0), a = _mm_andnot_pd(sign, x);
    __m128d t = _mm_or_pd(RoundLanes::magnitudeNearest(a), _mm_and_pd(sign, x));
    t = _mm_sub_pd(t, _mm_and_pd(_mm_cmpgt_pd(t, x), _mm_set1_pd(1.0)));
    return blend(RoundLanes::small(a), _mm_or_pd(t, _mm_and_pd(sign, x)), x);
}
inline __m128 floorV(__m128 x) {
    const __m128 sign = _mm_set1_ps(-0.0f), a = _mm_andnot_ps(sign, x);
    __m128 t = _mm_or_ps(RoundLanes::magnitudeNearest(a), _mm_and_ps(sign, x));
    t = _mm_sub_ps(t, _mm_and_ps(_mm_cmpgt_ps(t, x), _mm_set1_ps(1.0f)));
    return blend(RoundLanes::small(a), _mm_or_ps(t, _mm_and_ps(sign, x)), x);
}

// One operation: its name, the library entry, the SSE2 form above and the C library's form.
#define VX_SIGN_ROUNDING_OP(Op, Name, sse2Form, libmForm)                             \
    struct Op {                                                                      \
        static constexpr const char* name = #Name;                                   \
        template <class T>                                                           \
        static void array(T* d, T* s, std::size_t n) { vx::Name<T>(d, s, 1, 1, n); } \
        template <class V>                                                           \
        static V sse2(V x) { return sse2Form(x); }                                   \
        template <class T>                                                           \
        static T libm(T x) { return libmForm(x); }                                   \
    };
template <class T>
T negate(T x) { return -x; }

//                  Op        Name    SSE2     C library
VX_SIGN_ROUNDING_OP(AbsOp,    Abs,    absV,    std::fabs)
VX_SIGN_ROUNDING_OP(UminusOp, Uminus, negV,    negate)
VX_SIGN_ROUNDING_OP(RoundOp,  Round,  roundV,  std::round)
VX_SIGN_ROUNDING_OP(FloorOp,  Floor,  floorV,  std::floor)
#undef VX_SIGN_ROUNDING_OP

template <class T>
const char* typeName() {
    return sizeof(T) == 8 ? "double" : "single";
}

void bytes(benchmark::State& s, std::size_t n, std::size_t size) {
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * int64_t(2 * n * size));
    vxbench::perElement(s, n);
}

template <class Op, class T>
void registerOp(std::size_t n, const char* countName, bool withCopy) {
    typedef Sse<T> L;
    const std::string base = std::string("SignRounding/") + Op::name + "/" + typeName<T>() + "/" + countName;
    auto src = uniform<T>(n, -1e6, 1e6, 7);
    // Each row times body(dst, src, n) over the whole buffer per iteration.
    const auto row = [src](const std::string& name, auto body) {
        benchmark::RegisterBenchmark(name.c_str(), [src, body](benchmark::State& s) {
            Buffer<T> dst(src->size);
            for (auto _ : s) {
                body(dst.data, src->data, src->size);
                benchmark::DoNotOptimize(dst.data);
                benchmark::ClobberMemory();
            }
            bytes(s, src->size, sizeof(T));
        });
    };
    row(base + "/library", [](T* d, T* x, std::size_t n) { Op::array(d, x, n); });
    row(base + "/sse2", [](T* d, T* x, std::size_t n) {
        for (std::size_t i = 0; i < n; i += L::width) L::store(d + i, Op::sse2(L::load(x + i)));
    });
    row(base + "/libm", [](T* d, T* x, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) d[i] = Op::libm(x[i]);
    });
    if (withCopy) row(base + "/memcpy", [](T* d, T* x, std::size_t n) { std::memcpy(d, x, n * sizeof(T)); });
}

template <class T>
void registerType() {
    registerOp<AbsOp, T>(kCount, "1e6", false);
    registerOp<UminusOp, T>(kCount, "1e6", false);
    registerOp<RoundOp, T>(kCount, "1e6", false);
    registerOp<FloorOp, T>(kCount, "1e6", false);
    registerOp<AbsOp, T>(kLarge, "1e7", true);
    registerOp<UminusOp, T>(kLarge, "1e7", true);
}

const bool registered = [] {
    registerType<double>();
    registerType<float>();
    return true;
}();

}  // namespace

// Multi-lane helpers for the lane forms of the real kernels. Lanes<T, Target> is one register of T
// of the target (SSE2: 2 doubles or 4 singles; the wider targets in lane_registers_<target>.hpp) with
// the IEEE operations, masks, word operations and bit-pattern access the kernels use; Pack<L, R> is R
// such registers run stage by stage, so that R independent chains are in flight. The intrinsics of
// the lane forms are all here and in the wider targets' headers.
// Every operation is the plain lane-wise IEEE operation: nothing is fused or reordered, so a lane
// form written step by step as its scalar kernel gives each lane the scalar kernel's bits.
//
// Words: one 32-bit signed word per lane (fdlibm's hx). For double it is a word of the pattern copied
// into both halves of the lane, so that 32-bit integer operations and compares give whole-lane
// results; for float it is the pattern itself.
#ifndef VXKIT_KERNELS_REAL_LANE_REGISTERS_HPP
#define VXKIT_KERNELS_REAL_LANE_REGISTERS_HPP

#include <emmintrin.h>

#include <cstdint>

#include "frame/quiet_compares.hpp"
#include "targets/tags.hpp"

namespace sk_scalar::detail {

template <class T, class Target = vx::targets::Sse2>
struct Lanes;

// The elements of one register of the widest target. A lane form's block is its register count
// times this, so that every target runs whole packs of its own registers over the same block.
template <class T>
inline constexpr unsigned long kLaneBlockWidth = 32 / sizeof(T);

// The word operations of the 128-bit registers, shared by both element types.
struct Sse2Words {
    typedef __m128i I;
    static I splatWord(std::int32_t w) { return _mm_set1_epi32(w); }
    static I addWords(I a, I b) { return _mm_add_epi32(a, b); }
    static I subWords(I a, I b) { return _mm_sub_epi32(a, b); }
    static I andWords(I a, I b) { return _mm_and_si128(a, b); }
    static I orWords(I a, I b) { return _mm_or_si128(a, b); }
    static I xorWords(I a, I b) { return _mm_xor_si128(a, b); }
    static I ltWords(I a, I b) { return _mm_cmplt_epi32(a, b); }
    static I gtWords(I a, I b) { return _mm_cmpgt_epi32(a, b); }
    static I eqWords(I a, I b) { return _mm_cmpeq_epi32(a, b); }
    static I notWords(I a) { return _mm_xor_si128(a, _mm_set1_epi32(-1)); }
    template <int N>
    static I shiftRightWords(I a) {
        return _mm_srai_epi32(a, N);
    }
    template <int N>
    static I shiftLeftWords(I a) {
        return _mm_slli_epi32(a, N);
    }
    static I selectWords(I m, I a, I b) { return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b)); }
    // 2^e for 0 <= e <= 30, through the exponent field of a single.
    static I powerOfTwoWords(I e) {
        return _mm_cvttps_epi32(_mm_castsi128_ps(_mm_slli_epi32(_mm_add_epi32(e, _mm_set1_epi32(127)), 23)));
    }
    static void storeWords(std::int32_t* p, I w) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), w); }
    static I loadWords(const std::int32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
};

template <>
struct Lanes<double, vx::targets::Sse2> : Sse2Words {
    typedef double T;
    typedef __m128d V;
    typedef __m128i I;
    static constexpr unsigned long W = 2;
    static constexpr int kHighFracBits = 20;  // fraction bits in the high word

    static V load(const double* p) { return _mm_loadu_pd(p); }
    static void store(double* p, V v) { _mm_storeu_pd(p, v); }
    static V set(double x) { return _mm_set1_pd(x); }
    static V add(V a, V b) { return _mm_add_pd(a, b); }
    static V sub(V a, V b) { return _mm_sub_pd(a, b); }
    static V mul(V a, V b) { return _mm_mul_pd(a, b); }
    static V div(V a, V b) { return _mm_div_pd(a, b); }
    static V sqrt(V a) { return _mm_sqrt_pd(a); }
    static V lt(V a, V b) { return vx::sse2::quietLess(a, b); }  // quiet, as every compare here
    static V le(V a, V b) { return vx::sse2::quietLessEqual(a, b); }
    static V eq(V a, V b) { return _mm_cmpeq_pd(a, b); }
    static V unord(V a, V b) { return _mm_cmpunord_pd(a, b); }
    static V bitAnd(V a, V b) { return _mm_and_pd(a, b); }
    static V bitOr(V a, V b) { return _mm_or_pd(a, b); }
    static V bitXor(V a, V b) { return _mm_xor_pd(a, b); }
    static V andNot(V a, V b) { return _mm_andnot_pd(a, b); }  // ~a & b
    static V select(V m, V a, V b) { return _mm_or_pd(_mm_and_pd(m, a), _mm_andnot_pd(m, b)); }
    static int movemask(V m) { return _mm_movemask_pd(m); }

    static I highWord(V v) { return _mm_shuffle_epi32(_mm_castpd_si128(v), _MM_SHUFFLE(3, 3, 1, 1)); }
    static I lowWord(V v) { return _mm_shuffle_epi32(_mm_castpd_si128(v), _MM_SHUFFLE(2, 2, 0, 0)); }
    static I highHalves() { return _mm_set_epi32(-1, 0, -1, 0); }
    // v with its high word replaced by w (low word kept) / the value of high word w and low word 0.
    static V withHighWord(V v, I w) {
        const I m = highHalves();
        return _mm_castsi128_pd(_mm_or_si128(_mm_andnot_si128(m, _mm_castpd_si128(v)), _mm_and_si128(m, w)));
    }
    static V fromHighWord(I w) { return _mm_castsi128_pd(_mm_and_si128(highHalves(), w)); }
    static V clearLow(V v) { return _mm_castsi128_pd(_mm_and_si128(highHalves(), _mm_castpd_si128(v))); }
    // Truncation toward zero of in-range values, and the exact value of a word.
    static I truncToWord(V v) { return _mm_shuffle_epi32(_mm_cvttpd_epi32(v), _MM_SHUFFLE(1, 1, 0, 0)); }
    static V toValue(I w) { return _mm_cvtepi32_pd(_mm_shuffle_epi32(w, _MM_SHUFFLE(3, 1, 2, 0))); }
    // Adds k to the binary exponent by integer addition on the high word (no rounding, no checks).
    static V addExponent(V y, I k) {
        return _mm_castsi128_pd(_mm_add_epi32(_mm_castpd_si128(y), _mm_and_si128(highHalves(), _mm_slli_epi32(k, 20))));
    }
    static V wordMask(I m) { return _mm_castsi128_pd(m); }
    static I maskBits(V m) { return _mm_castpd_si128(m); }
};

template <>
struct Lanes<float, vx::targets::Sse2> : Sse2Words {
    typedef float T;
    typedef __m128 V;
    typedef __m128i I;
    static constexpr unsigned long W = 4;
    static constexpr int kHighFracBits = 23;

    static V load(const float* p) { return _mm_loadu_ps(p); }
    static void store(float* p, V v) { _mm_storeu_ps(p, v); }
    static V set(float x) { return _mm_set1_ps(x); }
    static V add(V a, V b) { return _mm_add_ps(a, b); }
    static V sub(V a, V b) { return _mm_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm_mul_ps(a, b); }
    static V div(V a, V b) { return _mm_div_ps(a, b); }
    static V sqrt(V a) { return _mm_sqrt_ps(a); }
    static V lt(V a, V b) { return vx::sse2::quietLess(a, b); }  // quiet, as every compare here
    static V le(V a, V b) { return vx::sse2::quietLessEqual(a, b); }
    static V eq(V a, V b) { return _mm_cmpeq_ps(a, b); }
    static V unord(V a, V b) { return _mm_cmpunord_ps(a, b); }
    static V bitAnd(V a, V b) { return _mm_and_ps(a, b); }
    static V bitOr(V a, V b) { return _mm_or_ps(a, b); }
    static V bitXor(V a, V b) { return _mm_xor_ps(a, b); }
    static V andNot(V a, V b) { return _mm_andnot_ps(a, b); }
    static V select(V m, V a, V b) { return _mm_or_ps(_mm_and_ps(m, a), _mm_andnot_ps(m, b)); }
    static int movemask(V m) { return _mm_movemask_ps(m); }

    static I highWord(V v) { return _mm_castps_si128(v); }
    static V withHighWord(V, I w) { return _mm_castsi128_ps(w); }
    static V fromHighWord(I w) { return _mm_castsi128_ps(w); }
    static I truncToWord(V v) { return _mm_cvttps_epi32(v); }
    static V toValue(I w) { return _mm_cvtepi32_ps(w); }
    static V addExponent(V y, I k) { return _mm_castsi128_ps(_mm_add_epi32(_mm_castps_si128(y), _mm_slli_epi32(k, 23))); }
    static V wordMask(I m) { return _mm_castsi128_ps(m); }
    static I maskBits(V m) { return _mm_castps_si128(m); }
};

// ---------------------------------------------------------------------------------------------
// R registers of lanes, each operation applied register by register (stage by stage).
#define VXKIT_EACH_REG _Pragma("GCC unroll 16") for (int i_ = 0; i_ < R; ++i_)

template <class L, int R>
struct Pack {
    typedef typename L::T T;
    typename L::V v[R];
    static constexpr unsigned long kCount = R * L::W;

    static Pack load(const T* p) {
        Pack r;
        VXKIT_EACH_REG r.v[i_] = L::load(p + i_ * L::W);
        return r;
    }
    void store(T* p) const { VXKIT_EACH_REG L::store(p + i_ * L::W, v[i_]); }
    static Pack splat(T x) {
        Pack r;
        const typename L::V c = L::set(x);
        VXKIT_EACH_REG r.v[i_] = c;
        return r;
    }
};

// Words of R registers.
template <class L, int R>
struct WordPack {
    typename L::I v[R];
    static WordPack splat(std::int32_t w) {
        WordPack r;
        const typename L::I c = L::splatWord(w);
        VXKIT_EACH_REG r.v[i_] = c;
        return r;
    }
};

#define VXKIT_PACK_BINARY(op, fn)                                                  \
    template <class L, int R>                                                      \
    inline Pack<L, R> op(const Pack<L, R>& a, const Pack<L, R>& b) {               \
        Pack<L, R> r;                                                              \
        VXKIT_EACH_REG r.v[i_] = L::fn(a.v[i_], b.v[i_]);                          \
        return r;                                                                  \
    }                                                                              \
    template <class L, int R>                                                      \
    inline Pack<L, R> op(const Pack<L, R>& a, typename L::T b) {                   \
        return op(a, Pack<L, R>::splat(b));                                        \
    }                                                                              \
    template <class L, int R>                                                      \
    inline Pack<L, R> op(typename L::T a, const Pack<L, R>& b) {                   \
        return op(Pack<L, R>::splat(a), b);                                        \
    }
VXKIT_PACK_BINARY(operator+, add)
VXKIT_PACK_BINARY(operator-, sub)
VXKIT_PACK_BINARY(operator*, mul)
VXKIT_PACK_BINARY(operator/, div)
// Masks: all ones in a lane where the compare holds (false for NaN operands).
VXKIT_PACK_BINARY(lt, lt)
VXKIT_PACK_BINARY(le, le)
VXKIT_PACK_BINARY(eq, eq)
VXKIT_PACK_BINARY(unordered, unord)  // set where either operand is a NaN
VXKIT_PACK_BINARY(operator&, bitAnd)
VXKIT_PACK_BINARY(operator|, bitOr)
VXKIT_PACK_BINARY(operator^, bitXor)
VXKIT_PACK_BINARY(andNot, andNot)
#undef VXKIT_PACK_BINARY

// m ? a : b lane by lane.
template <class L, int R>
inline Pack<L, R> select(const Pack<L, R>& m, const Pack<L, R>& a, const Pack<L, R>& b) {
    Pack<L, R> r;
    VXKIT_EACH_REG r.v[i_] = L::select(m.v[i_], a.v[i_], b.v[i_]);
    return r;
}
template <class L, int R>
inline Pack<L, R> select(const Pack<L, R>& m, typename L::T a, const Pack<L, R>& b) {
    return select(m, Pack<L, R>::splat(a), b);
}
template <class L, int R>
inline Pack<L, R> select(const Pack<L, R>& m, const Pack<L, R>& a, typename L::T b) {
    return select(m, a, Pack<L, R>::splat(b));
}
template <class L, int R>
inline Pack<L, R> select(const Pack<L, R>& m, typename L::T a, typename L::T b) {
    return select(m, Pack<L, R>::splat(a), Pack<L, R>::splat(b));
}

// The sign bit of each lane of x (all other bits clear).
template <class L, int R>
inline Pack<L, R> signOf(const Pack<L, R>& x) {
    typedef typename L::T T;
    return x & Pack<L, R>::splat(T(-0.0));
}
// |c| with the sign of s: c taken as a nonnegative constant.
template <class L, int R>
inline Pack<L, R> withSignOf(typename L::T c, const Pack<L, R>& s) {
    return Pack<L, R>::splat(c) | signOf(s);
}

// The complement of a mask.
template <class L, int R>
inline Pack<L, R> invert(const Pack<L, R>& m) {
    Pack<L, R> r;
    VXKIT_EACH_REG r.v[i_] = L::bitXor(m.v[i_], L::wordMask(L::splatWord(-1)));
    return r;
}

// The constant of the double kernel or of the single one, chosen by the lane type T.
template <class T, class D, class F>
constexpr auto byPrecision(D d, F f) {
    if constexpr (sizeof(T) == 8) {
        return d;
    } else {
        return f;
    }
}

// True when any lane of the mask is set.
template <class L, int R>
inline bool anyLane(const Pack<L, R>& m) {
    typename L::V acc = m.v[0];
    _Pragma("GCC unroll 16") for (int i_ = 1; i_ < R; ++i_) acc = L::bitOr(acc, m.v[i_]);
    return L::movemask(acc) != 0;
}

// Words.
#define VXKIT_WORDS_BINARY(op, fn)                                                     \
    template <class L, int R>                                                          \
    inline WordPack<L, R> op(const WordPack<L, R>& a, const WordPack<L, R>& b) {       \
        WordPack<L, R> r;                                                              \
        VXKIT_EACH_REG r.v[i_] = L::fn(a.v[i_], b.v[i_]);                              \
        return r;                                                                      \
    }                                                                                  \
    template <class L, int R>                                                          \
    inline WordPack<L, R> op(const WordPack<L, R>& a, std::int32_t b) {                \
        return op(a, WordPack<L, R>::splat(b));                                        \
    }                                                                                  \
    template <class L, int R>                                                          \
    inline WordPack<L, R> op(std::int32_t a, const WordPack<L, R>& b) {                \
        return op(WordPack<L, R>::splat(a), b);                                        \
    }
VXKIT_WORDS_BINARY(operator+, addWords)
VXKIT_WORDS_BINARY(operator-, subWords)
VXKIT_WORDS_BINARY(operator&, andWords)
VXKIT_WORDS_BINARY(operator|, orWords)
VXKIT_WORDS_BINARY(operator^, xorWords)
#undef VXKIT_WORDS_BINARY

// Signed compares of words, as value masks.
#define VXKIT_WORDS_COMPARE(name, expr)                                                   \
    template <class L, int R>                                                             \
    inline Pack<L, R> name(const WordPack<L, R>& a, const WordPack<L, R>& b) {            \
        Pack<L, R> r;                                                                     \
        VXKIT_EACH_REG r.v[i_] = L::wordMask(expr);                                       \
        return r;                                                                         \
    }                                                                                     \
    template <class L, int R>                                                             \
    inline Pack<L, R> name(const WordPack<L, R>& a, std::int32_t b) {                     \
        return name(a, WordPack<L, R>::splat(b));                                         \
    }
VXKIT_WORDS_COMPARE(lt, L::ltWords(a.v[i_], b.v[i_]))
VXKIT_WORDS_COMPARE(gt, L::gtWords(a.v[i_], b.v[i_]))
VXKIT_WORDS_COMPARE(eq, L::eqWords(a.v[i_], b.v[i_]))
VXKIT_WORDS_COMPARE(le, L::notWords(L::gtWords(a.v[i_], b.v[i_])))
VXKIT_WORDS_COMPARE(ge, L::notWords(L::ltWords(a.v[i_], b.v[i_])))
#undef VXKIT_WORDS_COMPARE

template <int N, class L, int R>
inline WordPack<L, R> shiftRight(const WordPack<L, R>& a) {  // arithmetic
    WordPack<L, R> r;
    VXKIT_EACH_REG r.v[i_] = L::template shiftRightWords<N>(a.v[i_]);
    return r;
}
template <int N, class L, int R>
inline WordPack<L, R> shiftLeft(const WordPack<L, R>& a) {
    WordPack<L, R> r;
    VXKIT_EACH_REG r.v[i_] = L::template shiftLeftWords<N>(a.v[i_]);
    return r;
}
// Words under a mask: m ? a : b.
template <class L, int R>
inline WordPack<L, R> select(const Pack<L, R>& m, const WordPack<L, R>& a, const WordPack<L, R>& b) {
    WordPack<L, R> r;
    VXKIT_EACH_REG r.v[i_] = L::selectWords(L::maskBits(m.v[i_]), a.v[i_], b.v[i_]);
    return r;
}

#define VXKIT_LANES_UNARY(name, Out, In, fn)        \
    template <class L, int R>                       \
    inline Out<L, R> name(const In<L, R>& a) {      \
        Out<L, R> r;                                \
        VXKIT_EACH_REG r.v[i_] = L::fn(a.v[i_]);    \
        return r;                                   \
    }
VXKIT_LANES_UNARY(highWord, WordPack, Pack, highWord)
VXKIT_LANES_UNARY(fromHighWord, Pack, WordPack, fromHighWord)
VXKIT_LANES_UNARY(truncToWord, WordPack, Pack, truncToWord)
VXKIT_LANES_UNARY(toValue, Pack, WordPack, toValue)
VXKIT_LANES_UNARY(squareRoot, Pack, Pack, sqrt)  // correctly rounded, as the scalar square root
#undef VXKIT_LANES_UNARY

template <class L, int R>
inline Pack<L, R> withHighWord(const Pack<L, R>& x, const WordPack<L, R>& w) {
    Pack<L, R> r;
    VXKIT_EACH_REG r.v[i_] = L::withHighWord(x.v[i_], w.v[i_]);
    return r;
}
template <class L, int R>
inline Pack<L, R> addExponent(const Pack<L, R>& y, const WordPack<L, R>& k) {
    Pack<L, R> r;
    VXKIT_EACH_REG r.v[i_] = L::addExponent(y.v[i_], k.v[i_]);
    return r;
}

// 2^e as a word for 0 <= e <= 30 (through the exponent field of a single; other e give garbage).
template <class L, int R>
inline WordPack<L, R> powerOfTwo(const WordPack<L, R>& e) {
    WordPack<L, R> r;
    VXKIT_EACH_REG r.v[i_] = L::powerOfTwoWords(e.v[i_]);
    return r;
}

// Recomputes by the scalar kernel every lane set in rare: out[j] = f(x[j]) (binary: f(x[j], y[j])).
// The arguments come from the registers, so out may be the buffer x was loaded from.
template <class L, int R, class F>
inline void redoLanes(const Pack<L, R>& rare, const Pack<L, R>& x, typename L::T* out, F f) {
    if (!anyLane(rare)) return;
    for (int i = 0; i < R; ++i) {
        int m = L::movemask(rare.v[i]);
        if (m == 0) continue;
        alignas(sizeof(typename L::V)) typename L::T xs[L::W];
        L::store(xs, x.v[i]);
        for (unsigned long j = 0; m != 0; ++j, m >>= 1) {
            if (m & 1) out[i * L::W + j] = f(xs[j]);
        }
    }
}
template <class L, int R, class F>
inline void redoLanes(const Pack<L, R>& rare, const Pack<L, R>& x, const Pack<L, R>& y, typename L::T* out, F f) {
    if (!anyLane(rare)) return;
    for (int i = 0; i < R; ++i) {
        int m = L::movemask(rare.v[i]);
        if (m == 0) continue;
        alignas(sizeof(typename L::V)) typename L::T xs[L::W], ys[L::W];
        L::store(xs, x.v[i]);
        L::store(ys, y.v[i]);
        for (unsigned long j = 0; m != 0; ++j, m >>= 1) {
            if (m & 1) out[i * L::W + j] = f(xs[j], ys[j]);
        }
    }
}

#undef VXKIT_EACH_REG

}  // namespace sk_scalar::detail

#endif

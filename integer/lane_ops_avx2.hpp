// The integer lane operations of integer/lane_ops.hpp for the AVX2 unit: 256-bit vectors for pairs of
// 16-byte blocks and VEX-encoded 128-bit ones for a single block, under the same names and giving
// the same lanes, so a functor body instantiated over them gives the bits of its SSE2 instance. Only
// units built with -mavx2 -mno-fma include this; the types live in vx::targets::avx2, so every
// function instantiated over them is named there.
#ifndef VXKIT_INTEGER_LANE_OPS_AVX2_HPP
#define VXKIT_INTEGER_LANE_OPS_AVX2_HPP

#include <immintrin.h>

#include <type_traits>

#include "integer/lane_ops.hpp"

namespace vx::targets::avx2 {

// The lanes of T in a 256-bit and in a 128-bit register.
template <class T>
struct Wide {
    // Holds 32 / sizeof(T) lanes, for example 16 for short. __m256i itself carries no element
    // type, so T lives only in the C++ type, and the operations below read it to pick the lane
    // width and the signed or unsigned instruction. The struct stays an aggregate with this one
    // member because every operation returns its result as a braced register. Comparison results
    // have the same type: each lane is all ones or all zeros, the form choose expects for its
    // mask.
    __m256i v;
};
// A type of its own although the SSE2 vectors have the same size. Calls on it find the overloads
// of this namespace by argument-dependent lookup, and templates instantiated over it get names
// that differ from their SSE2 instances. That matters at link time: inline functions of equal name
// from several units are merged into one copy, and a copy encoded for AVX2 would raise an illegal
// instruction on a processor that lacks it.
template <class T>
struct Half {
    // Holds 16 / sizeof(T) lanes. A bare __m128i has neither an element type nor this namespace
    // attached to it, so it could select neither the lane width nor the overloads made here.
    __m128i v;
};

// One set of operations per register width: V is the vector template, W the intrinsic prefix, SI
// the whole-register suffix.
#define VXKIT_AVX2_INT_OPS(V, W, SI)                                                                      \
    template <class T>                                                                                     \
    inline V<T> zeroLike(V<T>) {                                                                           \
        return {W##_setzero_##SI()};                                                                       \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> filledLike(V<T>, std::enable_if_t<true, T> x) {                                            \
        if constexpr (sizeof(T) == 1) {                                                                    \
            return {W##_set1_epi8(char(x))};                                                               \
        } else if constexpr (sizeof(T) == 2) {                                                             \
            return {W##_set1_epi16(short(x))};                                                             \
        } else if constexpr (sizeof(T) == 4) {                                                             \
            return {W##_set1_epi32(int(x))};                                                               \
        } else {                                                                                           \
            return {W##_set1_epi64x((long long)x)};                                                        \
        }                                                                                                  \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> laneAnd(V<T> a, V<T> b) {                                                                  \
        return {W##_and_##SI(a.v, b.v)};                                                                   \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> laneOr(V<T> a, V<T> b) {                                                                   \
        return {W##_or_##SI(a.v, b.v)};                                                                    \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> laneXor(V<T> a, V<T> b) {                                                                  \
        return {W##_xor_##SI(a.v, b.v)};                                                                   \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> laneAndNot(V<T> mask, V<T> x) {                                                            \
        return {W##_andnot_##SI(mask.v, x.v)};                                                             \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> laneNot(V<T> x) {                                                                          \
        return {W##_xor_##SI(x.v, W##_set1_epi32(-1))};                                                    \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> choose(V<T> mask, V<T> yes, V<T> no) {                                                     \
        return laneOr(laneAnd(mask, yes), laneAndNot(mask, no));                                           \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> wrappingAdd(V<T> a, V<T> b) {                                                              \
        if constexpr (sizeof(T) == 1) {                                                                    \
            return {W##_add_epi8(a.v, b.v)};                                                               \
        } else if constexpr (sizeof(T) == 2) {                                                             \
            return {W##_add_epi16(a.v, b.v)};                                                              \
        } else {                                                                                           \
            return {W##_add_epi32(a.v, b.v)};                                                              \
        }                                                                                                  \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> wrappingSub(V<T> a, V<T> b) {                                                              \
        if constexpr (sizeof(T) == 1) {                                                                    \
            return {W##_sub_epi8(a.v, b.v)};                                                               \
        } else if constexpr (sizeof(T) == 2) {                                                             \
            return {W##_sub_epi16(a.v, b.v)};                                                              \
        } else {                                                                                           \
            return {W##_sub_epi32(a.v, b.v)};                                                              \
        }                                                                                                  \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> saturatingAdd(V<T> a, V<T> b) {                                                            \
        static_assert(sizeof(T) <= 2, "8- and 16-bit lanes");                                              \
        if constexpr (sizeof(T) == 1) {                                                                    \
            return {std::is_signed_v<T> ? W##_adds_epi8(a.v, b.v) : W##_adds_epu8(a.v, b.v)};              \
        } else {                                                                                           \
            return {std::is_signed_v<T> ? W##_adds_epi16(a.v, b.v) : W##_adds_epu16(a.v, b.v)};            \
        }                                                                                                  \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> saturatingSub(V<T> a, V<T> b) {                                                            \
        static_assert(sizeof(T) <= 2, "8- and 16-bit lanes");                                              \
        if constexpr (sizeof(T) == 1) {                                                                    \
            return {std::is_signed_v<T> ? W##_subs_epi8(a.v, b.v) : W##_subs_epu8(a.v, b.v)};              \
        } else {                                                                                           \
            return {std::is_signed_v<T> ? W##_subs_epi16(a.v, b.v) : W##_subs_epu16(a.v, b.v)};            \
        }                                                                                                  \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> equalLanes(V<T> a, V<T> b) {                                                               \
        if constexpr (sizeof(T) == 1) {                                                                    \
            return {W##_cmpeq_epi8(a.v, b.v)};                                                             \
        } else if constexpr (sizeof(T) == 2) {                                                             \
            return {W##_cmpeq_epi16(a.v, b.v)};                                                            \
        } else {                                                                                           \
            return {W##_cmpeq_epi32(a.v, b.v)};                                                            \
        }                                                                                                  \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> greaterLanes(V<T> a, V<T> b) {                                                             \
        if constexpr (!std::is_signed_v<T>) {                                                              \
            const V<T> f = filledLike(a, T(T(1) << (8 * sizeof(T) - 1)));                                  \
            a = laneXor(a, f);                                                                             \
            b = laneXor(b, f);                                                                             \
        }                                                                                                  \
        if constexpr (sizeof(T) == 1) {                                                                    \
            return {W##_cmpgt_epi8(a.v, b.v)};                                                             \
        } else if constexpr (sizeof(T) == 2) {                                                             \
            return {W##_cmpgt_epi16(a.v, b.v)};                                                            \
        } else {                                                                                           \
            return {W##_cmpgt_epi32(a.v, b.v)};                                                            \
        }                                                                                                  \
    }                                                                                                      \
    /* Every 8-, 16- and 32-bit lane type has its minimum and maximum instruction here. */                 \
    template <class T>                                                                                     \
    inline V<T> smaller(V<T> a, V<T> b) {                                                                  \
        constexpr bool s = std::is_signed_v<T>;                                                            \
        if constexpr (sizeof(T) == 1) {                                                                    \
            return {s ? W##_min_epi8(a.v, b.v) : W##_min_epu8(a.v, b.v)};                                  \
        } else if constexpr (sizeof(T) == 2) {                                                             \
            return {s ? W##_min_epi16(a.v, b.v) : W##_min_epu16(a.v, b.v)};                                \
        } else {                                                                                           \
            return {s ? W##_min_epi32(a.v, b.v) : W##_min_epu32(a.v, b.v)};                                \
        }                                                                                                  \
    }                                                                                                      \
    template <class T>                                                                                     \
    inline V<T> larger(V<T> a, V<T> b) {                                                                   \
        constexpr bool s = std::is_signed_v<T>;                                                            \
        if constexpr (sizeof(T) == 1) {                                                                    \
            return {s ? W##_max_epi8(a.v, b.v) : W##_max_epu8(a.v, b.v)};                                  \
        } else if constexpr (sizeof(T) == 2) {                                                             \
            return {s ? W##_max_epi16(a.v, b.v) : W##_max_epu16(a.v, b.v)};                                \
        } else {                                                                                           \
            return {s ? W##_max_epi32(a.v, b.v) : W##_max_epu32(a.v, b.v)};                                \
        }                                                                                                  \
    }
// This line pastes names such as _mm256_and_si256, the next one _mm_and_si128; both sets share
// their names and differ only in the parameter type. Arithmetic, comparisons and minima expect
// lanes of at most 32 bits, since their last branch uses the epi32 instructions; 64-bit lanes suit
// only the zero, fill and bit operations. AVX2 compares signed lanes only, so greaterLanes flips
// the sign bits of unsigned ones: for the bytes 200 > 100 it compares 72 with -28 and gives all
// ones, where the unflipped 200 would read as -56 and give zero.
VXKIT_AVX2_INT_OPS(Wide, _mm256, si256)
VXKIT_AVX2_INT_OPS(Half, _mm, si128)
#undef VXKIT_AVX2_INT_OPS

// The block loops' views (as in frame/vectors_avx2.hpp): a pair of 16-byte blocks is only 16-byte
// aligned, so its loads and stores are unaligned; a single block is aligned.
template <class T>
struct IntPairOf {
    // What load and broadcast return and store takes. A loop written against the view's members
    // needs no register names, and the lane operations it calls on these values resolve to the
    // Wide overloads.
    typedef Wide<T> type;
    // Counted in elements, not bytes, so it is the step for a T pointer: 32 for 1-byte, 16 for
    // 2-byte, 8 for 4-byte and 4 for 8-byte elements. One step covers exactly two blocks, twice
    // the width of IntBlockOf for the same T.
    static constexpr unsigned long width = 32 / sizeof(T);
    // Reads 32 bytes, so all width elements from p on must be readable. An address such as 48 is a
    // multiple of 16 but not of 32, and the aligned 256-bit load would fault there. p[0] lands in
    // the lowest lane, and store puts the lanes back in the same order.
    static type load(const T* p) { return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))}; }
    // Reads a single element and repeats it in every lane, so a scalar operand can go through the
    // same lane code as an array. Only one T needs to be readable at p, not a whole vector. The
    // empty type{} is a tag: filledLike takes the overload and T from it and ignores its value.
    static type broadcast(const T* p) { return filledLike(type{}, *p); }
    // Writes all 32 bytes; there is no partial form. With fewer than width elements of room left
    // at p it would write past them, so a remaining single block has to go through IntBlockOf.
    static void store(T* p, type v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v.v); }
};
// Has the same members as IntPairOf, so a loop template can take either view as its parameter.
// Twelve ints, for instance, are three blocks: one pair step handles 8 and one step of this view
// the last 4. The operations above work on each lane by itself and never move data between lanes,
// so an element's result does not depend on which of the two views processed it.
template <class T>
struct IntBlockOf {
    // Half rather than the vectors of vxkit/simd.hpp, so that calls reach the overloads here. The
    // instructions can differ while the lanes agree: smaller on signed bytes is one minimum
    // instruction here, but a comparison followed by choose in the SSE2 version.
    typedef Half<T> type;
    // Elements in one 16-byte block: 16, 8, 4 or 2 for element sizes of 1, 2, 4 or 8 bytes.
    static constexpr unsigned long width = 16 / sizeof(T);
    // Needs p on a 16-byte boundary, because the aligned load may fault elsewhere. p must
    // therefore be the start of a block, not just some element: one int further on is 4 bytes off.
    // The whole block is read, even if only some of its elements matter to the caller.
    static type load(const T* p) { return {_mm_load_si128(reinterpret_cast<const __m128i*>(p))}; }
    // Reads *p as a plain scalar, so the 16-byte alignment that load and store ask for is not
    // needed here; the alignment of T is enough.
    static type broadcast(const T* p) { return filledLike(type{}, *p); }
    // Has the alignment rule of load and overwrites the whole block, including elements behind the
    // last one the caller cares about, so all 16 bytes must be writable.
    static void store(T* p, type v) { _mm_store_si128(reinterpret_cast<__m128i*>(p), v.v); }
};

}  // namespace vx::targets::avx2

namespace vx::integer::lanes {
// A specialization has to be declared in a namespace enclosing its primary template, which is why
// vx::integer::lanes is reopened here. It lets a functor body write LaneType<V> for a wide V just
// as for an SSE2 one. It must be visible before anything uses LaneTypeOf for these vectors, so it
// belongs in this header beside the types.
template <class T>
struct LaneTypeOf<targets::avx2::Wide<T>> {
    // T is passed through with its signedness, so LaneType of Wide<unsigned short> is unsigned
    // short and a std::is_signed_v test on it gives the right answer.
    typedef T type;
};
// Matching the SSE2 vectors in size does not make Half one of them. For Half<int> the alias Sse2
// looks up the 128-bit vector of int, finds a different type and removes the SSE2 templates from
// overload resolution, which leaves the versions of this header.
template <class T>
struct LaneTypeOf<targets::avx2::Half<T>> {
    // The same element type as for Wide<T>, so scalar constants that a body derives from
    // LaneType<V> are equal in its pair and single-block instances.
    typedef T type;
};
}  // namespace vx::integer::lanes

#endif

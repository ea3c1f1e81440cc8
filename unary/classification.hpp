// The classification functors: IsFinite, IsInf and IsNaN of one value, of one complex value, and
// the lane mask of a vector of any target. Every answer is a test of the bit pattern in integer
// arithmetic, so neither the scalar nor the SIMD path raises or reads a floating-point status flag,
// for signalling NaNs too.
#ifndef VXKIT_UNARY_CLASSIFICATION_IMPL_HPP
#define VXKIT_UNARY_CLASSIFICATION_IMPL_HPP

#include "frame/simd_blocks.hpp"
#include "frame/vectors.hpp"
#include "kernels/real/bits.hpp"

namespace vx {

namespace detail {

// |x| as a pattern; the exponent field all ones is +Inf and above it NaN.
template <class T>
inline auto magnitudeBits(T x) {
    using F = sk_scalar::detail::bits::IeeeFormat<T>;
    return F::toU(x) & ~F::kSign;
}
template <class T>
inline bool finiteBits(T x) { return magnitudeBits(x) < sk_scalar::detail::bits::IeeeFormat<T>::kExpMask; }
template <class T>
inline bool infiniteBits(T x) { return magnitudeBits(x) == sk_scalar::detail::bits::IeeeFormat<T>::kExpMask; }
template <class T>
inline bool nanBits(T x) { return magnitudeBits(x) > sk_scalar::detail::bits::IeeeFormat<T>::kExpMask; }

// Lane masks (all ones where the predicate holds) from integer word tests of the magnitude pattern
// (frame/vectors.hpp), one body for every target's vectors. A double's answer is built from its
// upper word, which holds the exponent, and for Inf its lower word too, then copied to the whole
// lane; the Inf pattern's upper word is the lowest that is not finite.
template <class V>
inline V finiteMask(V x) {
    const V inf = filledLike(x, __builtin_inf());
    return upperWordToLane(wordsGreater(inf, clearSign(x)));
}
template <class V>
inline V infiniteMask(V x) {
    const V eq = wordsEqual(clearSign(x), filledLike(x, __builtin_inf()));
    return both(upperWordToLane(eq), lowerWordToLane(eq));
}
// NaN: neither finite nor infinite.
template <class V>
inline V nanMask(V x) {
    return complement(either(finiteMask(x), infiniteMask(x)));
}

}  // namespace detail

// A complex value is finite when both parts are, infinite when either part is, and NaN when either
// part is: (Inf, NaN) is both. kConstant is the answer for bool and integer data, whose source is
// never read.
struct IsFiniteFtor {
    template <class T>
    bool operator()(T x) const { return detail::finiteBits(x); }
    template <class T>
    bool operator()(T re, T im) const { return detail::finiteBits(re) && detail::finiteBits(im); }
    template <class V>
    V mask(V x) const { return detail::finiteMask(x); }
    static constexpr bool kConstant = true;
};
struct IsInfFtor {
    template <class T>
    bool operator()(T x) const { return detail::infiniteBits(x); }
    template <class T>
    bool operator()(T re, T im) const { return detail::infiniteBits(re) || detail::infiniteBits(im); }
    template <class V>
    V mask(V x) const { return detail::infiniteMask(x); }
    static constexpr bool kConstant = false;
};
struct IsNaNFtor {
    template <class T>
    bool operator()(T x) const { return detail::nanBits(x); }
    template <class T>
    bool operator()(T re, T im) const { return detail::nanBits(re) || detail::nanBits(im); }
    template <class V>
    V mask(V x) const { return detail::nanMask(x); }
    static constexpr bool kConstant = false;
};

}  // namespace vx

// The predicate blocks run in the wide targets' registers too (targets/avx2/classification.cpp).
namespace vx::frame {
template <>
inline constexpr bool hasWideBlocks<IsFiniteFtor> = true;
template <>
inline constexpr bool hasWideBlocks<IsInfFtor> = true;
template <>
inline constexpr bool hasWideBlocks<IsNaNFtor> = true;
}  // namespace vx::frame

#endif

// The vector functors of Abs, Uminus, Uplus, Conj and Sign, on the sign bit or lane by lane. Written
// over the vector type: sign_rounding.cpp instantiates them over the 128-bit vectors, the AVX2 unit
// over its own.
#ifndef VXKIT_UNARY_SIGN_VECTOR_HPP
#define VXKIT_UNARY_SIGN_VECTOR_HPP

#include "frame/simd_blocks.hpp"
#include "frame/vectors.hpp"
#include "vxkit/unary/sign_rounding.hpp"

namespace vx {

template <class V>
V AbsSSE2Ftor<V>::operator()(V x) const {
    return clearSign(x);
}
template <class V>
V UminusSSE2Ftor<V>::operator()(V x) const {
    return flipSign(x);
}

namespace detail {

// Copy: the element, a vector or both parts unchanged.
struct UplusFtor {
    template <class X>
    X operator()(X x) const {
        return x;
    }
    template <class T>
    void operator()(T* re, T* im, T xr, T xi) const {
        *re = xr;
        *im = xi;
    }
};

// 0 - im lane by lane, as the scalar Conj.
struct ConjImagSSE2Ftor {
    template <class V>
    V operator()(V x) const {
        return V{} - x;
    }
};

// (0 < v ? 1 : 0) - (v < 0 ? 1 : 0) per lane, every bit set where v is a NaN.
struct FloatSignSSE2Ftor {
    template <class V>
    V operator()(V v) const {
        const V zero{}, one = filledLike(v, 1.0);
        const V above = both(lessThan(zero, v), one);
        const V below = both(lessThan(v, zero), one);
        return either(above - below, isNaN(v));
    }
};

}  // namespace detail

}  // namespace vx

namespace vx::frame {
template <class V>
inline constexpr bool hasWideBlocks<AbsSSE2Ftor<V>> = true;
template <class V>
inline constexpr bool hasWideBlocks<UminusSSE2Ftor<V>> = true;
template <>
inline constexpr bool hasWideBlocks<detail::UplusFtor> = true;
template <>
inline constexpr bool hasWideBlocks<detail::ConjImagSSE2Ftor> = true;
template <>
inline constexpr bool hasWideBlocks<detail::FloatSignSSE2Ftor> = true;
}  // namespace vx::frame

#endif

// Blocks of elements through an element functor's lane form. A functor whose element is one kernel
// call names that kernel's lane form Ln (Value, the element type; static kBlock; apply(in, out) or apply(a, b, out) over
// kBlock contiguous elements, giving exactly the functor's bits); the loops below run every full
// block through it and leave the rest to the scalar loop. A functor names its lane form by a member
// typedef Lanes, or, when it is declared in a public header, by a specialisation of LanesOf in its
// operation file.
#ifndef VXKIT_FRAME_LANE_BLOCKS_HPP
#define VXKIT_FRAME_LANE_BLOCKS_HPP

#include <type_traits>

namespace vx::detail {

template <class F, class = void>
struct LanesOf {};
template <class F>
struct LanesOf<F, std::void_t<typename F::Lanes>> {
    typedef typename F::Lanes type;
};

template <class F, class = void>
struct HasLanes : std::false_type {};
template <class F>
struct HasLanes<F, std::void_t<typename LanesOf<F>::type>> : std::true_type {};

template <bool Has, class F, class... T>
struct LanesOver : std::false_type {};
template <class F, class... T>
struct LanesOver<true, F, T...>
    : std::bool_constant<(std::is_same_v<T, typename LanesOf<F>::type::Value> && ...)> {};

// True when F has a lane form over the element types T (its Value, in and out).
template <class F, class... T>
inline constexpr bool hasLanes = LanesOver<HasLanes<F>::value, F, T...>::value;

}  // namespace vx::detail

namespace vx::frame {

// Runs `blocks` full blocks of Ln from element 0: contiguous buffers directly, other strides (0
// included) gathered into a local block and scattered back. Each block reads all its elements
// before writing any, so in-place calls with equal strides give the element-wise result.
template <class Ln, class T>
inline void unaryLaneBlocks(T* dst, const T* src, unsigned long sD, unsigned long sS, unsigned long blocks) {
    constexpr unsigned long B = Ln::kBlock;
    if (sD == 1 && sS == 1) {
        for (unsigned long b = 0; b < blocks; ++b) Ln::apply(src + b * B, dst + b * B);
        return;
    }
    alignas(16) T buf[B];
    for (unsigned long b = 0; b < blocks; ++b, src += B * sS, dst += B * sD) {
        for (unsigned long j = 0; j < B; ++j) buf[j] = src[j * sS];
        Ln::apply(buf, buf);
        for (unsigned long j = 0; j < B; ++j) dst[j * sD] = buf[j];
    }
}

template <class Ln, class T>
inline void binaryLaneBlocks(T* dst, const T* a, const T* b, unsigned long sD, unsigned long sA, unsigned long sB,
                             unsigned long blocks) {
    constexpr unsigned long B = Ln::kBlock;
    if (sD == 1 && sA == 1 && sB == 1) {
        for (unsigned long k = 0; k < blocks; ++k) Ln::apply(a + k * B, b + k * B, dst + k * B);
        return;
    }
    alignas(16) T bufA[B], bufB[B];
    // One operand broadcast (stride 0) and not written by the call, the other and the destination
    // contiguous: the broadcast block is filled once.
    const T* one = sA == 0 ? a : b;
    if (sD == 1 && ((sA == 0 && sB == 1) || (sA == 1 && sB == 0)) && (one < dst || one >= dst + blocks * B)) {
        T* fixed = sA == 0 ? bufA : bufB;
        for (unsigned long j = 0; j < B; ++j) fixed[j] = *one;
        for (unsigned long k = 0; k < blocks; ++k) {
            const unsigned long o = k * B;
            Ln::apply(sA == 0 ? bufA : a + o, sB == 0 ? bufB : b + o, dst + o);
        }
        return;
    }
    for (unsigned long k = 0; k < blocks; ++k, a += B * sA, b += B * sB, dst += B * sD) {
        for (unsigned long j = 0; j < B; ++j) {
            bufA[j] = a[j * sA];
            bufB[j] = b[j * sB];
        }
        Ln::apply(bufA, bufB, bufA);
        for (unsigned long j = 0; j < B; ++j) dst[j * sD] = bufA[j];
    }
}

}  // namespace vx::frame

#endif

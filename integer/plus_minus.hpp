// Functors of the saturating integer Plus and Minus. Same type: exact saturation. Narrow types with a
// double: one double operation, then the rounding conversion. 64-bit types with a double: exact.
#ifndef VXKIT_INTEGER_PLUS_MINUS_IMPL_HPP
#define VXKIT_INTEGER_PLUS_MINUS_IMPL_HPP

#include "integer/drivers.hpp"
#include "integer/exact64.hpp"
#include "integer/lane_ops.hpp"
#include "vxkit/integer/plus_minus.hpp"

namespace vx {

namespace integer {

// A sum with a double operand raises no flag but inexact: it neither overflows nor is tiny and
// inexact, and an infinity meets only finite values.
template <class T>
constexpr bool kDoubleArithmeticRaises<IntPlusFtor<T>> = false;
template <class T>
constexpr bool kDoubleArithmeticRaises<IntMinusFtor<T>> = false;

template <class T>
inline T plusSame(T a, T b) {
    if constexpr (kNarrow<T>) {
        const i64 s = i64(a) + i64(b);
        return s > i64(kMax<T>) ? kMax<T> : s < i64(kMin<T>) ? kMin<T> : T(s);
    } else if constexpr (kSigned<T>) {
        // Overflow shows in the sign of the wrapped sum.
        const T s = T(u64(a) + u64(b));
        if ((a < 0) == (b < 0) && (s < 0) != (a < 0)) return a < 0 ? kMin<T> : kMax<T>;
        return s;
    } else {
        const T s = a + b;
        return s < a ? kMax<T> : s;
    }
}

template <class T>
inline T minusSame(T a, T b) {
    if constexpr (kNarrow<T>) {
        const i64 d = i64(a) - i64(b);
        return d > i64(kMax<T>) ? kMax<T> : d < i64(kMin<T>) ? kMin<T> : T(d);
    } else if constexpr (kSigned<T>) {
        const T d = T(u64(a) - u64(b));
        if ((a < 0) != (b < 0) && (d < 0) != (a < 0)) return a < 0 ? kMin<T> : kMax<T>;
        return d;
    } else {
        return b > a ? 0 : a - b;
    }
}

}  // namespace integer

template <class T>
inline T IntPlusFtor<T>::operator()(T a, T b) const {
    return integer::plusSame(a, b);
}

template <class T>
inline T IntPlusFtor<T>::operator()(T a, double x) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(double(a) + x);
    } else {
        return IntPlusFtorIMPL(a, x);
    }
}

template <class T>
inline T IntPlusFtor<T>::operator()(double x, T b) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(x + double(b));
    } else {
        return IntPlusFtorIMPL(b, x);
    }
}

template <class T>
inline T IntMinusFtor<T>::operator()(T a, T b) const {
    return integer::minusSame(a, b);
}

template <class T>
inline T IntMinusFtor<T>::operator()(T a, double x) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(double(a) - x);
    } else {
        return IntPlusFtorIMPL(a, -x);
    }
}

template <class T>
inline T IntMinusFtor<T>::operator()(double x, T b) const {
    using namespace integer;
    if constexpr (kNarrow<T>) {
        return fromDouble<T>(x - double(b));
    } else {
        static_assert(kSigned<T>, "the unsigned 64-bit form is out of line");
        if (b != kMin<T>) return IntPlusFtorIMPL(-b, x);
        // x - MIN = (x + MAX) + 1.
        const T r = IntPlusFtorIMPL(kMax<T>, x);
        if (x != x) return r;
        if (r == kMax<T> || r == kMin<T>) return r;
        return r + 1;
    }
}

namespace integer {

// The lanes of Plus and Minus over any target's vectors: 8- and 16-bit lanes saturate in hardware;
// 32-bit lanes wrap and then take the limit where a comparison with the limits shows overflow.
struct PlusLanes {
    template <class V>
    V operator()(V a, V b) const {
        using namespace lanes;
        typedef LaneType<V> T;
        if constexpr (sizeof(T) <= 2) {
            return saturatingAdd(a, b);
        } else if constexpr (kSigned<T>) {
            const V hi = filledLike(a, kMax<T>), lo = filledLike(a, kMin<T>);
            const V bPositive = greaterLanes(b, zeroLike(a));
            const V over = laneAnd(bPositive, greaterLanes(a, wrappingSub(hi, b)));
            const V under = laneAndNot(bPositive, greaterLanes(wrappingSub(lo, b), a));
            return choose(under, lo, choose(over, hi, wrappingAdd(a, b)));
        } else {
            const V over = greaterLanes(a, laneNot(b));  // a > MAX - b
            return laneOr(wrappingAdd(a, b), over);
        }
    }
};

struct MinusLanes {
    template <class V>
    V operator()(V a, V b) const {
        using namespace lanes;
        typedef LaneType<V> T;
        if constexpr (sizeof(T) <= 2) {
            return saturatingSub(a, b);
        } else if constexpr (kSigned<T>) {
            const V hi = filledLike(a, kMax<T>), lo = filledLike(a, kMin<T>), z = zeroLike(a);
            const V bNegative = greaterLanes(z, b), bPositive = greaterLanes(b, z);
            const V over = laneAnd(bNegative, greaterLanes(a, wrappingAdd(hi, b)));
            const V under = laneAnd(bPositive, greaterLanes(wrappingAdd(lo, b), a));
            return choose(under, lo, choose(over, hi, wrappingSub(a, b)));
        } else {
            return laneAndNot(greaterLanes(b, a), wrappingSub(a, b));  // a borrow gives 0
        }
    }
};

template <>
struct LanesOf<IntPlusSSE2Ftor> {
    typedef PlusLanes type;
};
template <>
struct LanesOf<IntMinusSSE2Ftor> {
    typedef MinusLanes type;
};

}  // namespace integer

VXKIT_INT_NARROW_VECTORS(VXKIT_INT_LANES_CALL, IntPlusSSE2Ftor)
VXKIT_INT_NARROW_VECTORS(VXKIT_INT_LANES_CALL, IntMinusSSE2Ftor)

}  // namespace vx

namespace vx::frame {
template <>
inline constexpr bool hasWideBlocks<IntPlusSSE2Ftor> = true;
template <>
inline constexpr bool hasWideBlocks<IntMinusSSE2Ftor> = true;
}  // namespace vx::frame

#endif

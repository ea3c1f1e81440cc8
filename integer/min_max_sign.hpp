// Functors of integer Min and Max (a double operand is compared with the integer converted to double;
// a NaN never wins) and of Abs, Sign and Uminus (the most negative value saturates).
#ifndef VXKIT_INTEGER_MIN_MAX_SIGN_IMPL_HPP
#define VXKIT_INTEGER_MIN_MAX_SIGN_IMPL_HPP

#include "integer/drivers.hpp"
#include "integer/lane_ops.hpp"
#include "vxkit/integer/min_max_sign.hpp"

namespace vx {

template <class T>
inline T IntMinFtor<T>::operator()(T a, T b) const {
    return b < a ? b : a;
}
template <class T>
inline T IntMinFtor<T>::operator()(T a, double x) const {
    return std::isless(x, double(a)) ? integer::toInteger<T>(x) : a;
}
template <class T>
inline T IntMinFtor<T>::operator()(double x, T b) const {
    return std::islessequal(x, double(b)) ? integer::toInteger<T>(x) : b;
}

template <class T>
inline T IntMaxFtor<T>::operator()(T a, T b) const {
    return a < b ? b : a;
}
template <class T>
inline T IntMaxFtor<T>::operator()(T a, double x) const {
    return std::isgreater(x, double(a)) ? integer::toInteger<T>(x) : a;
}
template <class T>
inline T IntMaxFtor<T>::operator()(double x, T b) const {
    return std::isgreaterequal(x, double(b)) ? integer::toInteger<T>(x) : b;
}

template <class T>
inline T IntAbsFtor<T>::operator()(T x) const {
    if constexpr (integer::kSigned<T>) {
        if (x >= 0) return x;
        return x == integer::kMin<T> ? integer::kMax<T> : T(-x);
    } else {
        return x;
    }
}

template <class T>
inline T IntUminusFtor<T>::operator()(T x) const {
    if constexpr (integer::kSigned<T>) {
        return x == integer::kMin<T> ? integer::kMax<T> : T(-x);
    } else {
        return 0;
    }
}

template <class T>
inline T SignFtor<T>::operator()(T x) const {
    if constexpr (integer::kSigned<T>) {
        return T((x > 0) - (x < 0));
    } else {
        return T(x != 0);
    }
}

namespace integer {

// Min and Max with a double compare quietly and convert in range: no flag.
template <class T>
constexpr bool kDoubleArithmeticRaises<IntMinFtor<T>> = false;
template <class T>
constexpr bool kDoubleArithmeticRaises<IntMaxFtor<T>> = false;

}  // namespace integer

namespace integer {

// The lanes of Min, Max, Sign, Uminus and Abs over any target's vectors.
struct MinLanes {
    template <class V>
    V operator()(V a, V b) const {
        using namespace lanes;
        return smaller(a, b);
    }
};
struct MaxLanes {
    template <class V>
    V operator()(V a, V b) const {
        using namespace lanes;
        return larger(a, b);
    }
};

// Signed lanes: 1 where positive, all ones (-1) where negative. Unsigned lanes: 1 where nonzero.
struct SignLanes {
    template <class V>
    V operator()(V x) const {
        using namespace lanes;
        typedef LaneType<V> T;
        const V z = zeroLike(x), one = filledLike(x, T(1));
        if constexpr (kSigned<T>) {
            return laneOr(laneAnd(greaterLanes(x, z), one), greaterLanes(z, x));
        } else {
            return laneAnd(greaterLanes(x, z), one);
        }
    }
};

// -x as the complement plus one, saturating: MIN becomes MAX. 32-bit lanes wrap only at MIN, where
// the comparison (all ones) takes the one back.
template <class V>
inline V negatedLanes(V x) {
    using namespace lanes;
    typedef LaneType<V> T;
    const V one = filledLike(x, T(1));
    if constexpr (sizeof(T) <= 2) {
        return saturatingAdd(laneNot(x), one);
    } else {
        return wrappingAdd(wrappingAdd(laneNot(x), one), equalLanes(x, filledLike(x, kMin<T>)));
    }
}
struct UminusLanes {
    template <class V>
    V operator()(V x) const {
        return negatedLanes(x);
    }
};
// |x|: the saturating negation where x < 0.
struct AbsLanes {
    template <class V>
    V operator()(V x) const {
        using namespace lanes;
        return choose(greaterLanes(zeroLike(x), x), negatedLanes(x), x);
    }
};

template <>
struct LanesOf<IntMinSSE2Ftor> {
    typedef MinLanes type;
};
template <>
struct LanesOf<IntMaxSSE2Ftor> {
    typedef MaxLanes type;
};
template <>
struct LanesOf<IntSignSSE2Ftor> {
    typedef SignLanes type;
};
template <>
struct LanesOf<IntUminusSSE2Ftor> {
    typedef UminusLanes type;
};
template <>
struct LanesOf<IntAbsSSE2Ftor> {
    typedef AbsLanes type;
};

}  // namespace integer

#define VXKIT_INT_SIGNED_NARROW_VECTORS(X, Ftor) X(Ftor, i8x16) X(Ftor, i16x8) X(Ftor, i32x4)
VXKIT_INT_NARROW_VECTORS(VXKIT_INT_LANES_CALL, IntMinSSE2Ftor)
VXKIT_INT_NARROW_VECTORS(VXKIT_INT_LANES_CALL, IntMaxSSE2Ftor)
VXKIT_INT_NARROW_VECTORS(VXKIT_INT_UNARY_LANES_CALL, IntSignSSE2Ftor)
VXKIT_INT_SIGNED_NARROW_VECTORS(VXKIT_INT_UNARY_LANES_CALL, IntUminusSSE2Ftor)
VXKIT_INT_SIGNED_NARROW_VECTORS(VXKIT_INT_UNARY_LANES_CALL, IntAbsSSE2Ftor)
#undef VXKIT_INT_SIGNED_NARROW_VECTORS

}  // namespace vx

namespace vx::frame {
template <>
inline constexpr bool hasWideBlocks<IntMinSSE2Ftor> = true;
template <>
inline constexpr bool hasWideBlocks<IntMaxSSE2Ftor> = true;
template <>
inline constexpr bool hasWideBlocks<IntSignSSE2Ftor> = true;
template <>
inline constexpr bool hasWideBlocks<IntUminusSSE2Ftor> = true;
template <>
inline constexpr bool hasWideBlocks<IntAbsSSE2Ftor> = true;
}  // namespace vx::frame

#endif

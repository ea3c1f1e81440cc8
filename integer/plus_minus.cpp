// Saturating integer a + b and a - b. A broadcast double is first replaced by an integer where the
// integer operation gives the element-wise results, NaN and infinities become fills; ties, and narrow
// values so close to a tie that the double rounding of the element rule could go either way, take the
// element-wise path.
#include "integer/instances.hpp"
#include "integer/plus_minus.hpp"

namespace vx {

using namespace integer;

namespace {

using sk_scalar::detail::bits::kInf;

// MIN <= x <= MAX for the narrow types, MIN <= x < 2^63 (2^64) for the 64-bit ones.
template <class T>
bool inRange(double x) {
    if constexpr (kNarrow<T>) {
        return std::isgreaterequal(x, double(kMin<T>)) && std::islessequal(x, double(kMax<T>));
    } else {
        return std::isgreaterequal(x, kSigned<T> ? -kTwo63 : 0.0) && std::isless(x, kSigned<T> ? kTwo63 : kTwo64);
    }
}

// False for a narrow x whose distance from a tie is nonzero but within the rounding error of the
// element rule's double arithmetic (sums below 2^(w+2)); there the integer path could differ.
template <class T>
bool clearOfTie(double x) {
    if constexpr (!kNarrow<T>) {
        return true;
    } else {
        constexpr int w = 8 * sizeof(T);
        constexpr double margin = fromBits(u64(1023 + w - 49) << 52);  // 2^(w-49)
        if (!(std::isless(absOf(x), fromBits(0x4330000000000000)))) return true;   // |x| >= 2^52: integral
        // floor(x) + 0.5 is exact here and x lies within 1/2 of it.
        const double d = absOf(x - (floorExact(x) + 0.5));
        return isTie(x) || std::isgreaterequal(d, margin);
    }
}

template <class T>
bool integerPathFits(double x) {
    return isFinite(x) && inRange<T>(x) && clearOfTie<T>(x);
}

// other + x (and x + other) with x broadcast; false when the element-wise loop must run.
template <class T>
bool plusBroadcast(T* dst, T* other, unsigned long sD, unsigned long sO, unsigned long count, double x) {
    if constexpr (kSigned<T>) {
        if (integerPathFits<T>(x) && !isTie(x)) {
            T k = toInteger<T>(x);
            IntVectorPlus<T>(dst, other, &k, sD, sO, 0, count);
        } else if (x != x) {
            fill(dst, sD, count, T(0));
        } else if (x == -kInf) {
            fill(dst, sD, count, kMin<T>);
        } else if (x == kInf) {
            fill(dst, sD, count, kMax<T>);
        } else {
            return false;
        }
    } else {
        // Both operands non-negative: a half rounds up either way, so ties need no test.
        if (isFinite(x) && std::isgreaterequal(x, 0.0)) {
            if (inRange<T>(x) && !clearOfTie<T>(x)) return false;
            T k = inRange<T>(x) ? toInteger<T>(x) : kMax<T>;
            IntVectorPlus<T>(dst, other, &k, sD, sO, 0, count);
        } else if (isFinite(x)) {
            double m = -x;
            IntVectorMinus<T>(dst, other, &m, sD, sO, 0, count);
        } else if (x == kInf) {
            fill(dst, sD, count, kMax<T>);
        } else {
            fill(dst, sD, count, T(0));  // NaN, -Inf
        }
    }
    return true;
}

// a - x with x broadcast.
template <class T>
bool minusSecondBroadcast(T* dst, T* a, unsigned long sD, unsigned long sA, unsigned long count, double x) {
    if (integerPathFits<T>(x) && !isTie(x)) {
        T k = toInteger<T>(x);
        IntVectorMinus<T>(dst, a, &k, sD, sA, 0, count);
        return true;
    }
    if (std::isless(x, 0.0)) {
        double m = -x;
        IntVectorPlus<T>(dst, a, &m, sD, sA, 0, count);
        return true;
    }
    if constexpr (kSigned<T>) {
        if (x != x) {
            fill(dst, sD, count, T(0));
        } else if (x == kInf) {
            fill(dst, sD, count, kMin<T>);
        } else {
            return false;
        }
    } else {
        if (!isFinite(x)) {
            fill(dst, sD, count, T(0));  // NaN, +Inf
            return true;
        }
        // a - (m + 0.5) rounds up to a - m when positive: a tie rounds down. Beyond the range every
        // difference is at most 0.
        T k;
        if (!inRange<T>(x)) {
            k = kMax<T>;
        } else if (isTie(x)) {
            k = truncateTo<T>(floorExact(x));
        } else {
            return false;
        }
        IntVectorMinus<T>(dst, a, &k, sD, sA, 0, count);
    }
    return true;
}

// x - b with x broadcast.
template <class T>
bool minusFirstBroadcast(T* dst, T* b, unsigned long sD, unsigned long sB, unsigned long count, double x) {
    if (x != x || (!kSigned<T> && isFinite(x) && std::isless(x, 0.0))) {
        fill(dst, sD, count, T(0));
        return true;
    }
    // Unsigned: both operands non-negative, ties need no test.
    if (integerPathFits<T>(x) && (!kSigned<T> || !isTie(x))) {
        T k = toInteger<T>(x);
        IntVectorMinus<T>(dst, &k, b, sD, 0, sB, count);
        return true;
    }
    if (x == -kInf) {
        fill(dst, sD, count, kMin<T>);  // 0 for unsigned types
    } else if (x == kInf) {
        fill(dst, sD, count, kMax<T>);
    } else {
        return false;
    }
    return true;
}

// A with-double entry: a broadcast double takes `broadcast` (a op x, or x op b) where that applies,
// everything else runs f element by element.
template <class T, class A, class B, class Broadcast, class F>
void withDouble(T* dst, A* a, B* b, unsigned long sD, unsigned long sA, unsigned long sB, unsigned long count,
                Broadcast broadcast, F f) {
    if (count == 0) return;
    if constexpr (std::is_same_v<B, double>) {
        if (sB == 0 && broadcast(dst, a, sD, sA, count, *b)) return;
    } else {
        if (sA == 0 && broadcast(dst, b, sD, sB, count, *a)) return;
    }
    entryLoop(dst, a, b, sD, sA, sB, count, f);
}

}  // namespace

#define VXKIT_PLUS_MINUS_DOUBLE_ENTRY(Name, Ftor, TA, TB, broadcast)                                     \
    template <class T>                                                                                   \
    void Name(T* dst, TA* a, TB* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB, \
              unsigned long count) {                                                                     \
        VXKIT_INTEGER_FP_ENVIRONMENT_WITH_DOUBLE(Ftor<T>);                                               \
        withDouble(dst, a, b, strideDst, strideA, strideB, count, broadcast<T>, Ftor<T>());              \
    }

VXKIT_INT_SAME_TYPE_ENTRY(IntVectorPlus, kNarrow<T>, IntPlusSSE2Ftor, IntPlusFtor<T>)
VXKIT_INT_SAME_TYPE_ENTRY(IntVectorMinus, kNarrow<T>, IntMinusSSE2Ftor, IntMinusFtor<T>)
VXKIT_PLUS_MINUS_DOUBLE_ENTRY(IntVectorPlus, IntPlusFtor, T, double, plusBroadcast)
VXKIT_PLUS_MINUS_DOUBLE_ENTRY(IntVectorPlus, IntPlusFtor, double, T, plusBroadcast)
VXKIT_PLUS_MINUS_DOUBLE_ENTRY(IntVectorMinus, IntMinusFtor, T, double, minusSecondBroadcast)
VXKIT_PLUS_MINUS_DOUBLE_ENTRY(IntVectorMinus, IntMinusFtor, double, T, minusFirstBroadcast)
#undef VXKIT_PLUS_MINUS_DOUBLE_ENTRY

VXKIT_INT_BINARY_ENTRIES(IntVectorPlus)
VXKIT_INT_BINARY_ENTRIES(IntVectorMinus)
VXKIT_INT_BINARY_DRIVERS(VXKIT_INT_EACH_NARROW, IntPlusSSE2Ftor, IntPlusFtor)
VXKIT_INT_BINARY_DRIVERS(VXKIT_INT_EACH_NARROW, IntMinusSSE2Ftor, IntMinusFtor)

}  // namespace vx

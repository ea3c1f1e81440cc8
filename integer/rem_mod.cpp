// Integer a rem b and a mod b. A zero divisor gives 0 (Rem) or the dividend (Mod). An integral broadcast
// double that is not -0.0 runs the same-type operation.
#include "integer/instances.hpp"
#include "integer/rem_mod.hpp"

namespace vx {

using namespace integer;

template <>
long long SignedIntModFtor<long long>::operator()(long long a, double x) const {
    if (x == 0) return a;
    if (a == 0 || !isFinite(x)) return 0;
    const u64 m = magnitude(a);
    if (a > 0 && x > 0) return i64(IntRemModFtorIMPL(m, x, false));
    if (a < 0 && x < 0) return withSign(IntRemModFtorIMPL(m, -x, false), true);
    // Opposite signs: the complement x - (|a| rem x) carries the sign of x.
    return withSign(IntRemModFtorIMPL(m, absOf(x), true), x < 0);
}

template <>
long long SignedIntModFtor<long long>::operator()(double x, long long b) const {
    if (b == 0) return fromDoubleWide<i64>(x);  // x itself, rounded and saturated
    if (x == 0 || !isFinite(x)) return 0;
    const u64 r = IntRemModFtorIMPL(absOf(x), magnitude(b));
    if (r == 0 && isIntegral(x)) return 0;
    if ((x < 0) == (b < 0)) return withSign(r, b < 0);
    // Opposite signs: b + r or b - r, where r was rounded up in magnitude: a tie moves one step back.
    const i64 step = isTie(x) ? 1 : 0;
    return x > 0 ? b + i64(r) - step : b - i64(r) + step;
}

template <class T>
void IntVectorRem(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                  unsigned long count) {
    sameType<integer::kDivisionLanes<T>>(dst, a, b, strideDst, strideA, strideB, count,
                                         IntRemSSE2Ftor(), RemFtorOf<T>());
}

template <class T>
void IntVectorMod(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                  unsigned long count) {
    sameType<integer::kDivisionLanes<T>>(dst, a, b, strideDst, strideA, strideB, count,
                                         IntModSSE2Ftor(), ModFtorOf<T>());
}

VXKIT_INT_COMMON_DOUBLE_ENTRIES(IntVectorRem, RemFtorOf<T>)
VXKIT_INT_COMMON_DOUBLE_ENTRIES(IntVectorMod, ModFtorOf<T>)

#define VXKIT_REM_MOD_INSTANCES(T)              \
    VXKIT_INT_BINARY_INSTANCES(IntVectorRem, T) \
    VXKIT_INT_BINARY_INSTANCES(IntVectorMod, T)
VXKIT_INT_ALL_TYPES(VXKIT_REM_MOD_INSTANCES)

#define VXKIT_REM_MOD_DRIVERS(T)                                          \
    VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntRemSSE2Ftor, RemFtorOf<T>) \
    VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntModSSE2Ftor, ModFtorOf<T>)
VXKIT_REM_MOD_DRIVERS(signed char)
VXKIT_REM_MOD_DRIVERS(unsigned char)
VXKIT_REM_MOD_DRIVERS(short)
VXKIT_REM_MOD_DRIVERS(unsigned short)
VXKIT_REM_MOD_DRIVERS(int)

}  // namespace vx

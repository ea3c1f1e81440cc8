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
    if (a > 0 && std::isgreater(x, 0.0)) return i64(IntRemModFtorIMPL(m, x, false));
    if (a < 0 && std::isless(x, 0.0)) return withSign(IntRemModFtorIMPL(m, -x, false), true);
    // Opposite signs: the complement x - (|a| rem x) carries the sign of x.
    return withSign(IntRemModFtorIMPL(m, absOf(x), true), std::isless(x, 0.0));
}

template <>
long long SignedIntModFtor<long long>::operator()(double x, long long b) const {
    if (b == 0) return fromDoubleWide<i64>(x);  // x itself, rounded and saturated
    if (x == 0 || !isFinite(x)) return 0;
    const u64 r = IntRemModFtorIMPL(absOf(x), magnitude(b));
    if (r == 0 && isIntegral(x)) return 0;
    if (std::isless(x, 0.0) == (b < 0)) return withSign(r, b < 0);
    // Opposite signs: b + r or b - r, where r was rounded up in magnitude: a tie moves one step back.
    const i64 step = isTie(x) ? 1 : 0;
    return std::isgreater(x, 0.0) ? b + i64(r) - step : b - i64(r) + step;
}

VXKIT_INT_COMMON_OPERATION(IntVectorRem, kDivisionLanes<T>, IntRemSSE2Ftor, RemFtorOf, VXKIT_INT_EACH_DIVISION_LANES)
VXKIT_INT_COMMON_OPERATION(IntVectorMod, kDivisionLanes<T>, IntModSSE2Ftor, ModFtorOf, VXKIT_INT_EACH_DIVISION_LANES)

}  // namespace vx

// Exact 64-bit rules for an integer combined with a double: the double is taken at its exact value,
// the result rounded half away from zero and saturated. The unsigned building blocks are exported
// (vxkit/integer/*.hpp); the signed forms here combine them with the signs.
#ifndef VXKIT_INTEGER_EXACT64_IMPL_HPP
#define VXKIT_INTEGER_EXACT64_IMPL_HPP

#include "integer/model.hpp"
#include "vxkit/integer/exact64.hpp"
#include "vxkit/integer/rem_mod.hpp"

namespace vx::integer {

// |v| as an unsigned value (2^63 for the most negative).
inline u64 magnitude(i64 v) { return v < 0 ? 0 - u64(v) : u64(v); }

// A signed result from its magnitude: saturated at MIN and MAX.
inline i64 withSign(u64 m, bool negative) {
    if (negative) return m >= (1ull << 63) ? kMin<i64> : -i64(m);
    return m >= (1ull << 63) ? kMax<i64> : i64(m);
}

inline i64 timesSigned(i64 a, double x) {
    if (x != x) return 0;
    const bool negative = (a < 0 && std::isgreater(x, 0.0)) || (a > 0 && std::isless(x, 0.0));
    return withSign(IntTimesFtorIMPL(magnitude(a), absOf(x)), negative);
}

// a / x: a zero divisor takes the sign of the zero, as in IEEE division.
inline i64 rdivideSigned(i64 a, double x) {
    if (x != x || a == 0) return 0;
    return withSign(IntRdivideFtorIMPL(magnitude(a), absOf(x)), (a < 0) != signBit(x));
}

inline i64 rdivideSigned(double x, i64 b) {
    if (x != x || x == 0) return 0;
    return withSign(IntRdivideFtorIMPL(absOf(x), magnitude(b)), std::isless(x, 0.0) != (b < 0));
}

}  // namespace vx::integer

#endif

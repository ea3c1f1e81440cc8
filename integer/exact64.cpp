// Exact 64-bit arithmetic of an integer with a double, on the double's significand and exponent:
// sums, products, quotients and remainders rounded to the nearest integer and saturated.
#include "integer/exact64.hpp"

#include "integer/model.hpp"
#include "vxkit/integer/exact64.hpp"
#include "vxkit/integer/plus_minus.hpp"
#include "vxkit/integer/power.hpp"
#include "vxkit/integer/rem_mod.hpp"

namespace vx {

using namespace integer;

namespace {

constexpr double kTwoM64 = fromBits(0x3BF0000000000000);  // 2^-64
constexpr double kTwoM65 = fromBits(0x3BE0000000000000);  // 2^-65
using sk_scalar::detail::bits::kInf;

// floor(num * 2^k / den) and its remainder by long division, k bits taken in per step of at most
// `step` bits (den * 2^step must fit in 128 bits). False when the quotient leaves 64 bits.
bool longDivide(u64 num, int k, u64 den, int step, u64& q, u64& r) {
    q = num / den;
    r = num % den;
    while (k > 0) {
        const int s = k < step ? k : step;
        if ((q >> (64 - s)) != 0) return false;
        const u128 wide = u128(r) << s;
        q = (q << s) | u64(wide / den);
        r = u64(wide % den);
        k -= s;
    }
    return true;
}

// round half up of num * 2^k / den, saturated at MAX (k of either sign).
u64 quotientRoundUp(u64 num, int k, u64 den, int step) {
    if (k < 0) {
        if (-k > 64) return 0;  // below one half: num / den < 2^64
        return u64(shiftRightRoundUp(num / den, -k));
    }
    u64 q, r;
    if (!longDivide(num, k, den, step, q, r)) return kMax<u64>;
    if (r >= den - r) {  // 2r >= den without overflow
        if (q == kMax<u64>) return q;
        ++q;
    }
    return q;
}

}  // namespace

long long IntPlusFtorIMPL(long long a, double x) {
    const double r = roundHalfAway(x);
    if (!(std::isgreaterequal(r, -kTwo63) && std::isless(r, kTwo63))) {
        if (std::isgreaterequal(x, 0.0)) {
            // x is an integer of at least 2^63 here; with a < 0 the sum lies in [0, 2^64).
            if (std::isless(x, kTwo64) && a < 0) {
                const u64 s = toU64(x) + u64(a);
                return s > u64(kMax<i64>) ? kMax<i64> : i64(s);
            }
            return kMax<i64>;
        }
        if (x != x) return 0;
        if (std::isgreater(x, -kTwo64) && a > 0) {
            const u64 below = toU64(-x) - u64(a);  // a - v = -below
            return below >= (1ull << 63) ? kMin<i64> : -i64(below);
        }
        return kMin<i64>;
    }
    i64 k = i64(r);
    // A tie rounded away from zero on its own rounds the other way when the sum changes sign.
    if (isTie(x)) {
        if (std::isgreater(x, 0.0) && a < 0 && -k >= a) {
            k -= 1;
        } else if (std::isless(x, 0.0) && a > 0 && k >= -a) {
            k += 1;
        }
    }
    if (k >= 0) return kMax<i64> - k < a ? kMax<i64> : a + k;
    return kMin<i64> - k > a ? kMin<i64> : a + k;
}

unsigned long long IntPlusFtorIMPL(unsigned long long a, double x) {
    if (std::isgreaterequal(x, 0.0)) {
        if (std::isgreaterequal(x, kTwo64)) return kMax<u64>;
        const u64 u = toU64(roundHalfAway(x));
        const u64 s = a + u;
        return s < a ? kMax<u64> : s;
    }
    if (x != x) return 0;
    if (std::islessequal(x, -kTwo64)) return 0;
    // a - (k + 0.5) with a > k is positive and rounds up to a - k.
    const double m = -x;
    const u64 v = isTie(x) ? toU64(floorExact(m)) : toU64(roundHalfAway(m));
    return v > a ? 0 : a - v;
}

template <>
unsigned long long IntMinusFtor<unsigned long long>::operator()(double x, unsigned long long b) const {
    if (!std::isgreater(x, 0.0)) return 0;
    if (x == kInf) return kMax<u64>;
    if (std::isless(x, kTwo64)) {
        const u64 u = toU64(roundHalfAway(x));
        return b > u ? 0 : u - b;
    }
    if (std::isless(x, kTwo65)) {
        // x is even: x - b = 2 (x/2 - floor(b/2)) - (b mod 2).
        const u64 h = toU64(x * 0.5);
        const u64 d = h - (b >> 1);
        if (d >= (1ull << 63)) return kMax<u64>;
        return 2 * d - (b & 1);
    }
    return kMax<u64>;
}

unsigned long long IntTimesFtorIMPL(unsigned long long a, double x) {
    if (!std::isgreater(x, 0.0) || a == 0) return 0;
    if (x == kInf || std::isgreaterequal(x, kTwo64)) return kMax<u64>;
    if (std::isless(x, kTwoM65)) return 0;  // a * x < 1/2
    u64 m;
    int e;
    splitDouble(x, m, e);
    const u128 p = u128(a) * m;
    if (e >= 0) {
        if ((p >> (64 - e)) != 0) return kMax<u64>;
        return u64(p << e);
    }
    const u128 q = shiftRightRoundUp(p, -e);
    return q > kMax<u64> ? kMax<u64> : u64(q);
}

unsigned long long IntRdivideFtorIMPL(unsigned long long a, double x) {
    if (x == 0) return a != 0 && !signBit(x) ? kMax<u64> : 0;
    if (a == 0 || !std::isgreater(x, 0.0) || x == kInf) return 0;
    if (std::isgreaterequal(x, kTwo65)) return 0;  // quotient below one half
    if (std::isless(x, kTwoM64)) return kMax<u64>;
    u64 m;
    int e;
    splitDouble(x, m, e);
    return quotientRoundUp(a, -e, m, 11);
}

unsigned long long IntRdivideFtorIMPL(double x, unsigned long long b) {
    if (b == 0) return std::isgreater(x, 0.0) ? kMax<u64> : 0;
    if (!std::isgreater(x, 0.0)) return 0;
    if (x == kInf) return kMax<u64>;
    u64 m;
    int e;
    splitDouble(x, m, e);
    return quotientRoundUp(m, e, b, 32);
}

unsigned long long IntRemModFtorIMPL(unsigned long long a, double x, bool complement) {
    if (std::isgreaterequal(x, kTwo64)) {
        // a < x: the remainder is a itself, its complement x - a.
        if (!complement) return a;
        return a == 0 ? 0 : IntMinusFtor<u64>()(x, a);
    }
    if (std::isless(x, 0.5)) return 0;
    u64 m;
    int g;
    splitDouble(x, m, g);
    if (g >= 0) {
        const u64 h = m << g;
        const u64 r = a % h;
        if (!complement) return r;
        return r == 0 ? 0 : h - r;
    }
    // (a * 2^-g) mod M, taking in at most 11 bits per step.
    u64 r = a % m;
    for (int k = -g; k > 0;) {
        const int s = k < 11 ? k : 11;
        r = (r << s) % m;
        k -= s;
    }
    if (r == 0) return 0;
    const u64 h = complement ? m - r : r;
    return u64(shiftRightRoundUp(h, -g));
}

unsigned long long IntRemModFtorIMPL(double x, unsigned long long b) {
    u64 m;
    int g;
    splitDouble(x, m, g);
    if (g >= 0) {
        u64 r = m % b;
        for (int k = g; k > 0;) {
            const int s = k < 32 ? k : 32;
            r = u64((u128(r) << s) % b);
            k -= s;
        }
        return r;
    }
    const int k = -g;
    if (k > 54) return 0;  // x < 1/2 and x < b
    const u128 r = u128(m) % (u128(b) << k);
    return u64(shiftRightRoundUp(r, k));
}

long long IntPowerFtorIMPL(long long a, long long b) {
    if (b == 0 || a == 1) return 1;
    if (a == 0 || b == 1) return a;
    if (a == -1) return (b & 1) ? -1 : 1;
    const bool negative = a < 0 && (b & 1);
    if (b > 62 || a == kMin<i64>) return negative ? kMin<i64> : kMax<i64>;
    u64 base = magnitude(a), result = 1;
    for (u64 e = u64(b);;) {
        if (e & 1) {
            if (__builtin_mul_overflow(result, base, &result)) return negative ? kMin<i64> : kMax<i64>;
        }
        e >>= 1;
        if (e == 0) break;
        if (__builtin_mul_overflow(base, base, &base)) return negative ? kMin<i64> : kMax<i64>;
    }
    return withSign(result, negative);
}

}  // namespace vx

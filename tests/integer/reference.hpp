// Reference rules for the integer tests, written from the element rules with wide integers: exact
// saturation, the rounding conversion of a double, and the exact value of a 64-bit integer combined
// with a double (the double taken as M * 2^E), rounded half away from zero.
#ifndef VXKIT_TESTS_INTEGER_REFERENCE_HPP
#define VXKIT_TESTS_INTEGER_REFERENCE_HPP

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace itest {

typedef __int128 i128;
typedef unsigned __int128 u128;

template <class T>
constexpr i128 kLo = i128(std::numeric_limits<T>::min());
template <class T>
constexpr i128 kHi = i128(std::numeric_limits<T>::max());

template <class T>
T saturate(i128 v) {
    return v > kHi<T> ? T(kHi<T>) : v < kLo<T> ? T(kLo<T>) : T(v);
}

// NaN 0; below MIN, MIN; else min(v, MAX) moved half a unit away from zero in double, truncated.
template <class T>
T convert(double v) {
    if constexpr (std::is_signed_v<T>) {
        if (std::isnan(v)) return 0;
        if (v < double(kLo<T>)) return T(kLo<T>);
        const double w = std::fmin(v, double(kHi<T>));
        return T(std::trunc(w >= 0 ? w + 0.5 : w - 0.5));
    } else {
        if (!(v >= 0)) return 0;
        return T(std::trunc(std::fmin(v, double(kHi<T>)) + 0.5));
    }
}

// n / 2^k (k >= 0) rounded half away from zero.
inline i128 roundScaled(i128 n, int k) {
    if (k == 0) return n;
    const bool neg = n < 0;
    const u128 m = neg ? u128(0) - u128(n) : u128(n);
    if (k >= 127) return 0;  // callers keep |n| below 2^126
    u128 q = m >> k;
    const u128 rem = m & ((u128(1) << k) - 1);
    if (rem >= (u128(1) << (k - 1))) ++q;
    return neg ? -i128(q) : i128(q);
}

// Finite nonzero x = sign * M * 2^E exactly.
struct Parts {
    bool neg;
    std::uint64_t m;
    int e;
};
inline Parts parts(double x) {
    int e;
    const double f = std::frexp(std::fabs(x), &e);  // |x| = f * 2^e, f in [0.5, 1)
    const double m = std::ldexp(f, 53);
    return {x < 0, std::uint64_t(m), e - 53};
}

// v * 2^k without shifting a negative value.
inline i128 timesPow2(i128 v, int k) { return v * (i128(1) << k); }

// A saturated value standing for "beyond every 64-bit limit" in the given direction.
constexpr i128 kHuge = i128(1) << 100;

// Exact a + x, rounded; NaN gives the marker `nan` (callers map it to 0).
inline i128 exactPlus(i128 a, double x) {
    if (std::isinf(x)) return x > 0 ? kHuge : -kHuge;
    if (std::fabs(x) >= 0x1p100) return x > 0 ? kHuge : -kHuge;
    if (x == 0) return a;
    const Parts p = parts(x);
    const i128 mx = p.neg ? -i128(p.m) : i128(p.m);
    if (p.e >= 0) return a + timesPow2(mx, p.e);
    const int k = -p.e;
    if (k > 60) {
        // |x| < 2^-7: a plus a value strictly inside (-1/2, 1/2), or x alone
        if (a == 0) return 0;
        return a;
    }
    return roundScaled(timesPow2(a, k) + mx, k);
}

// Exact a * x, rounded.
inline i128 exactTimes(i128 a, double x) {
    if (a == 0 || x == 0) return 0;
    if (std::isinf(x)) return ((a < 0) != (x < 0)) ? -kHuge : kHuge;
    const Parts p = parts(x);
    const bool neg = (a < 0) != p.neg;
    const u128 ma = a < 0 ? u128(-a) : u128(a);
    const u128 prod = ma * p.m;  // below 2^118
    i128 mag;
    if (p.e >= 0) {
        mag = (p.e > 70 || (prod >> (100 - p.e)) != 0) ? kHuge : i128(prod << p.e);
    } else {
        mag = -p.e >= 126 ? 0 : roundScaled(i128(prod), -p.e);
    }
    return neg ? -mag : mag;
}

// round(n / d) half away from zero for n >= 0, d > 0 given as q = n / d and r = n % d.
inline u128 roundQuotient(u128 q, u128 r, u128 d) { return r >= d - r ? q + 1 : q; }

// round(num * 2^s / den) for s >= 0 and den < 2^64 by long division, kHuge when beyond 2^100.
inline i128 divScaled(u128 num, int s, u128 den) {
    u128 q = num / den, r = num % den;
    while (s > 0) {
        const int step = s < 60 ? s : 60;
        if ((q >> (100 - step)) != 0) return kHuge;
        const u128 rr = r << step;
        q = (q << step) + rr / den;
        r = rr % den;
        s -= step;
    }
    const u128 m = roundQuotient(q, r, den);
    return m > u128(kHuge) ? kHuge : i128(m);
}

// Exact a / x, rounded; a zero divisor follows the sign of the zero.
inline i128 exactDivide(i128 a, double x) {
    if (a == 0) return 0;
    const bool neg = (a < 0) != std::signbit(x);
    if (x == 0) return neg ? -kHuge : kHuge;
    if (std::isinf(x)) return 0;
    const Parts p = parts(x);
    const u128 ma = a < 0 ? u128(-a) : u128(a);
    i128 mag;
    if (p.e >= 0) {
        if (p.e > 70) return 0;
        const u128 d = u128(p.m) << p.e;
        mag = i128(roundQuotient(ma / d, ma % d, d));
    } else {
        mag = divScaled(ma, -p.e, p.m);
    }
    return neg ? -mag : mag;
}

// Exact x / b, rounded.
inline i128 exactDivide(double x, i128 b) {
    if (x == 0 || std::isnan(x)) return 0;
    const bool neg = (x < 0) != (b < 0);
    if (b == 0 || std::isinf(x)) return neg ? -kHuge : kHuge;
    const Parts p = parts(x);
    const u128 mb = b < 0 ? u128(-b) : u128(b);
    i128 mag;
    if (p.e >= 0) {
        mag = divScaled(p.m, p.e, mb);
    } else {
        const int k = -p.e;
        if (k > 63) return 0;
        const u128 d = mb << k;
        mag = i128(roundQuotient(p.m / d, p.m % d, d));
    }
    return neg ? -mag : mag;
}

// Exact remainders: rem has the sign of the dividend, mod the sign of the divisor. The result is the
// exact value n / 2^k rounded half away from zero.
inline i128 exactRemMod(i128 a, double x, bool floored) {
    const Parts p = parts(x);
    const u128 ma = a < 0 ? u128(-a) : u128(a);
    i128 n;  // |a| rem |x| as n / 2^k
    int k = 0;
    i128 xs;  // |x| as xs / 2^k
    if (p.e >= 0) {
        if (p.e > 63) {
            n = i128(ma);
            xs = kHuge;
        } else {
            const u128 d = u128(p.m) << p.e;
            n = i128(ma % d);
            xs = i128(d);
        }
    } else {
        k = -p.e;
        if (k > 60) {  // |x| < 2^-7: the remainder is below |x|
            return 0;
        }
        n = i128((ma << k) % p.m);
        xs = i128(p.m);
    }
    if (a < 0) n = -n;
    if (floored && n != 0 && (a < 0) != p.neg) n += p.neg ? -xs : xs;
    return roundScaled(n, k);
}

inline i128 exactRemMod(double x, i128 b, bool floored) {
    const Parts p = parts(x);
    const u128 mb = b < 0 ? u128(-b) : u128(b);
    i128 n;
    int k = 0;
    if (p.e >= 0) {
        u128 r = p.m % mb;
        for (int i = 0; i < p.e; ++i) r = (r << 1) % mb;
        n = i128(r);
    } else {
        k = -p.e;
        if (k > 53) {  // |x| < 1/2 <= |b|: rem rounds to 0, an opposite-signed mod to b
            return floored && p.neg != (b < 0) ? b : 0;
        }
        n = i128(u128(p.m) % (mb << k));
    }
    if (p.neg) n = -n;
    if (floored && n != 0 && p.neg != (b < 0)) n += timesPow2(b < 0 ? -i128(mb) : i128(mb), k);
    return roundScaled(n, k);
}

// Doubles that probe the 64-bit rules: integers around 2^53, 2^63 and 2^64, halves small and large,
// quotient-rounding values, tiny and huge magnitudes, and the special values.
inline std::vector<double> probeDoubles() {
    std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 3.5, -3.5, 0.25, 0.75, 0.1, -0.1,
                             0.49999999999999994, 1.0, -1.0, 2.0, -2.0, 3.0, 7.0, 0.3, 4.5, -4.5,
                             0x1p52 + 0.5, -(0x1p52 + 0.5), 0x1p51 + 0.5, 0x1p53, 0x1p53 + 2, -0x1p53,
                             0x1p62, 0x1p63, -0x1p63, 0x1p63 - 1024, -(0x1p63 - 1024), 0x1p63 + 2048,
                             -0x1p63 - 2048, 0x1p64, -0x1p64, 0x1p64 - 2048, -(0x1p64 - 2048), 0x1p64 + 4096,
                             0x1p65, -0x1p65, 0x1p66, 1e30, -1e30, 1e300, -1e300, 0x1p-64, 0x1p-65, 0x1p-66,
                             1e-300, 4.9e-324, -4.9e-324, 0x1.8p-1, 3.0000000000000004, 0.3333333333333333,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::nan("")};
    return v;
}

template <class T>
std::vector<T> probeIntegers() {
    std::vector<i128> w = {0, 1, -1, 2, -2, 3, -3, 5, -5, 7, -7, 10, -10, 100, 255, 256, 65535, 65536,
                           (i128(1) << 53) + 1, (i128(1) << 53), (i128(1) << 62), kHi<T>, kHi<T> - 1,
                           kLo<T>, kLo<T> + 1, kHi<T> / 2, kLo<T> / 2, 4052555153018976267ll};
    std::vector<T> out;
    for (i128 x : w) {
        if (x >= kLo<T> && x <= kHi<T>) out.push_back(T(x));
    }
    return out;
}

template <class T>
std::string show(T v) {
    if constexpr (std::is_floating_point_v<T>) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        return buf;
    } else if constexpr (std::is_signed_v<T>) {
        return std::to_string((long long)v);
    } else {
        return std::to_string((unsigned long long)v);
    }
}

// The integer types, for typed tests.
typedef ::testing::Types<signed char, unsigned char, short, unsigned short, int, unsigned int, long long,
                         unsigned long long>
    AllIntegers;
typedef ::testing::Types<signed char, unsigned char, short, unsigned short, int, unsigned int> NarrowIntegers;

}  // namespace itest

#endif

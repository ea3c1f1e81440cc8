// Operand lists for the integer tests: every value of an 8-bit type, boundary values and seeded random
// values of the wider ones, and doubles that probe the rounding conversion of each type.
#ifndef VXKIT_TESTS_INTEGER_OPERANDS_HPP
#define VXKIT_TESTS_INTEGER_OPERANDS_HPP

#include <cmath>
#include <limits>
#include <vector>

#include "integer/harness.hpp"
#include "integer/reference.hpp"
#include "support/random.hpp"

namespace itest {

template <class T>
std::vector<T> integerOperands(int randomCount = 120) {
    if constexpr (sizeof(T) == 1) {
        return everyValue<T>();
    } else {
        std::vector<T> v = {T(kLo<T>), T(kLo<T> + 1), T(-1), T(0), T(1), T(2), T(3), T(7), T(kHi<T> - 1),
                            T(kHi<T>), T(kHi<T> / 2), T(kLo<T> / 2), T(-7), T(100), T(-100)};
        vxtest::Random rng(sizeof(T) * 2 + std::is_signed_v<T>);
        for (int i = 0; i < randomCount; ++i) {
            const std::uint64_t r = rng.bits64();
            // Mostly small magnitudes, where quotients and remainders are interesting.
            v.push_back(i % 2 ? T(r) : T(std::int64_t(r % 2001) - (std::is_signed_v<T> ? 1000 : 0)));
        }
        return v;
    }
}

// Halves, quarters and integers around zero and the limits, values just inside and beyond them,
// values one rounding step from a tie, zeros of both signs, infinities and NaN.
template <class T>
std::vector<double> doubleOperands(int randomCount = 60) {
    const double lo = double(kLo<T>), hi = double(kHi<T>);
    std::vector<double> v = {0.0, -0.0, 0.25, -0.25, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                             -0.49999999999999994, 2.4999999999999996, -2.4999999999999996, 0.1, -0.1,
                             lo, lo - 0.5, lo - 1, lo + 0.5, hi, hi + 0.5, hi + 1, hi - 0.5, hi * 2, lo * 2 - 1,
                             1e300, -1e300, 4.9e-324, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::nan("")};
    if constexpr (sizeof(T) == 1) {
        for (int k = -1200; k <= 1200; ++k) v.push_back(k / 4.0);
    } else {
        for (int k = -40; k <= 40; ++k) v.push_back(k / 4.0);
    }
    vxtest::Random rng(77 + sizeof(T));
    for (int i = 0; i < randomCount; ++i) {
        const double x = rng.uniform(2 * lo - 2, 2 * hi + 2);
        v.push_back(i % 3 == 0 ? std::round(x) : i % 3 == 1 ? std::floor(x) + 0.5 : x);
    }
    // One rounding step away from a tie at a few magnitudes.
    for (double t : {0.5, 2.5, 100.5, 1000.5}) {
        v.push_back(std::nextafter(t, 0.0));
        v.push_back(std::nextafter(t, 1e9));
        v.push_back(-std::nextafter(t, 0.0));
    }
    return v;
}

}  // namespace itest

#endif

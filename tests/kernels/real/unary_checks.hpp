// Checks shared by the exponential/logarithm and hyperbolic kernel tests: golden vectors of
// one-argument double functions, and single kernels measured against a double reference.
#ifndef VXKIT_TESTS_KERNELS_REAL_UNARY_CHECKS_HPP
#define VXKIT_TESTS_KERNELS_REAL_UNARY_CHECKS_HPP

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "support/bits.hpp"
#include "support/golden.hpp"
#include "support/kernel_checks.hpp"
#include "support/random.hpp"

namespace vxtest {

// Compares bits on every vector of the named functions. Vectors with a NaN argument are the
// exception: the library's NaN rule (default NaN, or the input returned unchanged) is its own
// and table-tested, so here the result only has to be a NaN as well.
inline void checkGoldenUnary(const char* file, std::initializer_list<GoldenKernel> functions) {
    GoldenTally tally = checkGoldenBits(file, functions, NaNArgument::anyNaN);
    for (const GoldenKernel& fn : functions) EXPECT_GT(tally.compared[fn.name], 0) << fn.name << " has no vectors";
}

// Floats as integers that order like the values (-0 and +0 adjacent), for ulp distances.
inline std::int64_t orderedBits(float x) {
    const std::int32_t b = static_cast<std::int32_t>(bitsOf(x));
    return b < 0 ? -static_cast<std::int64_t>(b & 0x7FFFFFFF) : static_cast<std::int64_t>(b);
}

// Ulps between got and want; equal infinities are 0 apart, a NaN against a number is far apart.
inline std::int64_t ulpsApart(float got, float want) {
    if (got != got || want != want) return (got != got && want != want) ? 0 : INT64_MAX;
    if (got == want) return 0;
    return std::llabs(orderedBits(got) - orderedBits(want));
}

// A single kernel against its double counterpart on the widened argument, rounded once to float.
template <class F, class R>
::testing::AssertionResult withinUlps(F single, R reference, float x, std::int64_t bound) {
    const float got = single(x);
    const float want = static_cast<float>(reference(static_cast<double>(x)));
    const std::int64_t d = ulpsApart(got, want);
    if (d <= bound) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << hex(x) << ": got " << hex(got) << ", reference " << hex(want)
                                         << " (" << d << " ulps apart, bound " << bound << ")";
}

// withinUlps over many arguments: reports the first few failures and the largest distance seen.
template <class F, class R>
void checkSingleAgainst(F single, R reference, const std::vector<float>& xs, std::int64_t bound) {
    std::int64_t worst = 0;
    float worstAt = 0.0f;
    int failures = 0;
    for (float x : xs) {
        const std::int64_t d = ulpsApart(single(x), static_cast<float>(reference(static_cast<double>(x))));
        if (d > worst) {
            worst = d;
            worstAt = x;
        }
        if (d > bound && ++failures <= 10) {
            EXPECT_TRUE(withinUlps(single, reference, x, bound));
        }
    }
    EXPECT_LE(worst, bound) << "worst at " << hex(worstAt) << " over " << xs.size() << " arguments";
}

// A table row: f(x) must give exactly `expected`; `why` names the rule.
struct UnaryCase {
    const char* name;
    double (*f)(double);
    std::uint64_t x, expected;
    const char* why;
};
struct UnaryCaseF {
    const char* name;
    float (*f)(float);
    std::uint32_t x, expected;
    const char* why;
};

template <class Row, std::size_t N>
void checkCases(const Row (&rows)[N]) {
    for (const Row& c : rows) {
        const auto x = __builtin_bit_cast(decltype(c.f(0)), c.x);
        const auto want = __builtin_bit_cast(decltype(c.f(0)), c.expected);
        EXPECT_TRUE(sameBits(c.f(x), want)) << c.name << "(" << hex(x) << "): " << c.why;
    }
}

// The argument itself and its neighbours up to n ulps away on either side, as float patterns.
inline std::vector<float> aroundF(std::initializer_list<std::uint32_t> patterns, int n) {
    std::vector<float> xs;
    for (std::uint32_t p : patterns) {
        for (int d = -n; d <= n; ++d) xs.push_back(flt(p + static_cast<std::uint32_t>(d)));
    }
    return xs;
}

// Arguments for a single kernel: each threshold +-2 ulps for both signs, then 2000 spread over
// [lo, hi], 1000 random finite patterns of either sign, and small magnitudes.
inline std::vector<float> singleArguments(std::initializer_list<std::uint32_t> thresholds, float lo, float hi,
                                          std::uint64_t salt) {
    std::vector<float> xs = aroundF(thresholds, 2);
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) xs.push_back(-xs[i]);
    Random rng(salt);
    for (int i = 0; i < 2000; ++i) xs.push_back(static_cast<float>(rng.uniform(lo, hi)));
    for (int i = 0; i < 1000; ++i) xs.push_back(flt(rng.bits32() & 0x7F7FFFFF) * ((i & 1) ? 1.0f : -1.0f));
    for (int i = 0; i < 500; ++i) xs.push_back(static_cast<float>(rng.uniform(-1, 1)));
    for (int i = 0; i < 500; ++i) xs.push_back(static_cast<float>(rng.uniform(-1, 1)) * 0x1p-20f);
    return xs;
}

}  // namespace vxtest

#endif

// Bit-level comparison for tests: values compare by pattern, mismatches print both in hex.
#ifndef VXKIT_TESTS_SUPPORT_BITS_HPP
#define VXKIT_TESTS_SUPPORT_BITS_HPP

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace vxtest {

inline std::uint64_t bitsOf(double x) { return __builtin_bit_cast(std::uint64_t, x); }
inline std::uint32_t bitsOf(float x) { return __builtin_bit_cast(std::uint32_t, x); }
inline double dbl(std::uint64_t u) { return __builtin_bit_cast(double, u); }
inline float flt(std::uint32_t u) { return __builtin_bit_cast(float, u); }

inline std::string hex(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g [0x%016" PRIX64 "]", x, bitsOf(x));
    return buf;
}
inline std::string hex(float x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g [0x%08" PRIX32 "]", static_cast<double>(x), bitsOf(x));
    return buf;
}

// Same bits; any NaN matches any NaN when anyNaN is set (for results whose payload is unspecified).
template <class T>
::testing::AssertionResult sameBits(T actual, T expected, bool anyNaN = false) {
    if (bitsOf(actual) == bitsOf(expected)) return ::testing::AssertionSuccess();
    if (anyNaN && actual != actual && expected != expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << hex(actual) << ", expected " << hex(expected);
}

}  // namespace vxtest

#define EXPECT_BITS(actual, expected) EXPECT_TRUE(::vxtest::sameBits((actual), (expected)))

#endif

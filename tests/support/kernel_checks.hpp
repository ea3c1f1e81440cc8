// Checks of one-value kernels: golden vectors compared bit for bit, and tables of two-argument cases.
#ifndef VXKIT_TESTS_SUPPORT_KERNEL_CHECKS_HPP
#define VXKIT_TESTS_SUPPORT_KERNEL_CHECKS_HPP

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "support/bits.hpp"
#include "support/golden.hpp"

namespace vxtest {

// The default NaN of each width: the result of an invalid operation.
constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000ull;
constexpr std::uint32_t kDefaultNaNf = 0xFFC00000u;

// A kernel of one or two arguments under its name in the golden files.
struct GoldenKernel {
    GoldenKernel(const char* n, double (*f)(double)) : name(n), unary(f) {}
    GoldenKernel(const char* n, double (*f)(double, double)) : name(n), binary(f) {}
    double operator()(double x, double y) const { return unary ? unary(x) : binary(x, y); }

    const char* name;
    double (*unary)(double) = nullptr;
    double (*binary)(double, double) = nullptr;
};

// How to treat a vector whose argument is a NaN: compared like any other, or (where the library's
// NaN rule is its own and table-tested) only required to give a NaN as well, and not counted.
enum class NaNArgument { exact, anyNaN };

struct GoldenTally {
    std::map<std::string, int> compared;  // by kernel name
    int total = 0;                        // vectors compared, all kernels
    int unlisted = 0;                     // vectors of functions not among the kernels
};

// Compares the result bits of every vector of the listed kernels in `file`; reports the first 20
// mismatches and fails on any.
inline GoldenTally checkGoldenBits(const char* file, std::initializer_list<GoldenKernel> kernels,
                                   NaNArgument nan = NaNArgument::exact) {
    GoldenTally tally;
    int mismatches = 0;
    for (const GoldenCase& c : loadGolden(file)) {
        const GoldenKernel* k = nullptr;
        for (const GoldenKernel& each : kernels) {
            if (c.function == each.name) k = &each;
        }
        if (!k) {
            ++tally.unlisted;
            continue;
        }
        const double x = dbl(c.args[0]), y = dbl(c.args[1]);
        const std::string call = std::string(k->name) + "(" + hex(x) + (c.argCount == 2 ? ", " + hex(y) : "") + ")";
        const double got = (*k)(x, y);
        if (nan == NaNArgument::anyNaN && x != x) {
            EXPECT_TRUE(got != got) << call << " line " << c.line;
            continue;
        }
        ++tally.compared[k->name];
        ++tally.total;
        if (bitsOf(got) != c.result && ++mismatches <= 20) {
            ADD_FAILURE() << file << ":" << c.line << " " << call << " = " << hex(got) << ", expected "
                          << hex(dbl(c.result));
        }
    }
    EXPECT_EQ(mismatches, 0) << "mismatching golden vectors (first 20 shown)";
    return tally;
}

// A table row of a two-argument kernel: f(x, y) must give exactly `expected`; `why` names the rule.
template <class Bits>
struct BinaryCase {
    Bits x, y, expected;
    const char* why;
};

template <class T, class Bits, std::size_t N>
void checkBinaryCases(const char* name, T (*f)(T, T), const BinaryCase<Bits> (&cases)[N]) {
    static_assert(sizeof(T) == sizeof(Bits), "case bits must have the width of the kernel's type");
    for (const BinaryCase<Bits>& c : cases) {
        const T x = __builtin_bit_cast(T, c.x), y = __builtin_bit_cast(T, c.y);
        EXPECT_TRUE(sameBits(f(x, y), __builtin_bit_cast(T, c.expected)))
            << name << "(" << hex(x) << ", " << hex(y) << "): " << c.why;
    }
}

}  // namespace vxtest

#endif

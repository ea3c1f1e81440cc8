// The error measure: binade of the exact value, subnormal spacing, overflow to infinity, NaN rules.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "ulp.hpp"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Owns the exact value and the scratch for the whole table; each set() overwrites the value that
// the previous one returned.
struct Mpfr {
    mpfr_t exact, scratch;
    Mpfr() {
        mpfr_init2(exact, vxacc::kRefPrecision);
        // 320 bits, above the 256 that ulpError asks for.
        mpfr_init2(scratch, 2 * vxacc::kRefPrecision + 64);
    }
    // The list is variadic, so its terminator must be passed as a real pointer; a bare 0 would go
    // as an int.
    ~Mpfr() { mpfr_clears(exact, scratch, static_cast<mpfr_ptr>(nullptr)); }
    // exact = (hi + lo) * 2^shift without rounding.
    mpfr_srcptr set(double hi, double lo, int shift) {
        mpfr_set_d(exact, hi, MPFR_RNDN);
        mpfr_set_d(scratch, lo, MPFR_RNDN);
        // The sum fits in 128 bits for every case in the table; -3 + 2^-60, for example, spans
        // only 62. Scratch is free again afterwards, because set() finishes before judge starts.
        mpfr_add(exact, exact, scratch, MPFR_RNDN);
        // Scaling inside MPFR reaches values no double can hold, such as 2^-1080 or 0.75 *
        // 2^-1074.
        mpfr_mul_2si(exact, exact, shift, MPFR_RNDN);
        return exact;
    }
};

TEST(AccuracyUlp, ErrorAgainstExactValue) {
    struct Case {
        bool single;
        double hi, lo;  // exact value (hi + lo) * 2^shift
        int shift;
        double result;
        bool deliberateNaN;
        double expected;
        const char* why;
    };
    const double dmax = DBL_MAX, fmax = FLT_MAX;
    // With DBL_MAX + 2^969 the distance to 2^1024 is 2^971 - 2^969, or 0.75 ulp. Adding 2^970
    // instead hits the rounding tie, so infinity is correct. The wrong sign gives 2^54 - 0.75,
    // which rounds to 2^54 on conversion to double.
    const Case cases[] = {
        {false, 1, 0, 0, 1, false, 0, "exact result"},
        {false, 1, 0, 0, std::nextafter(1.0, 2.0), false, 1, "one step up in the binade of 1"},
        {false, 1, 0, 0, std::nextafter(1.0, 0.0), false, 0.5, "one step down counts in the binade of the exact value"},
        {false, 1, -0x1p-54, 0, 1, false, 0.5, "exact just below 1 uses the finer binade"},
        {false, -3, 0x1p-60, 0, -3, false, 0x1p-60 / 0x1p-51, "negative values"},
        {false, 0.75, 0, -1074, 0x1p-1074, false, 0.25, "subnormal spacing"},
        {false, 1, 0, -1080, 0, false, 0x1p-6, "tiny exact value flushed to zero"},
        {false, dmax, 0x1p970, 0, kInf, false, 0, "exact value rounds to infinity"},
        {false, dmax, 0x1p969, 0, kInf, false, 0.75, "infinity counts as 2^1024 when the exact value is finite"},
        {false, dmax, 0x1p969, 0, -kInf, false, 0x1p54, "infinity of the wrong sign counts as -2^1024"},
        {false, kInf, 0, 0, kInf, false, 0, "exact infinity matched"},
        {false, -kInf, 0, 0, dmax, false, kInf, "exact infinity missed"},
        {false, kNaN, 0, 0, kNaN, false, vxacc::kSkip, "both NaN"},
        {false, 1, 0, 0, kNaN, false, kInf, "NaN for a number"},
        {false, 1, 0, 0, kNaN, true, vxacc::kSkip, "NaN by the kernel's rule"},
        {false, kNaN, 0, 0, 1, false, kInf, "number for a NaN"},
        {true, 1, 0, 0, std::nextafter(1.0f, 2.0f), false, 1, "single: one step up"},
        {true, 1, -0x1p-25, 0, 1, false, 0.5, "single: exact just below 1"},
        {true, 0x1p-149, -0x1p-151, 0, 0x1p-149, false, 0.25, "single: subnormal spacing"},
        {true, fmax, 0x1p103, 0, kInf, false, 0, "single: exact value rounds to infinity"},
        {true, fmax, 0x1p102, 0, kInf, false, 0.75, "single: infinity counts as 2^128"},
    };
    Mpfr m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const vxacc::Format& f = c.single ? vxacc::kSingle : vxacc::kDouble;
        // Exact comparison works because the expected errors are exact in double or are special
        // codes.
        EXPECT_EQ(vxacc::judge(f, m.set(c.hi, c.lo, c.shift), c.result, c.deliberateNaN, m.scratch), c.expected);
        // The double reference gives the same answer wherever hi + lo is a double.
        if (c.single && c.shift == 0 && c.hi + c.lo - c.hi == c.lo) {
            // For 1 - 2^-25 the ulp is 2^-24, so both paths must report 0.5.
            EXPECT_EQ(vxacc::judgeFromDouble(c.hi + c.lo, static_cast<float>(c.result), c.deliberateNaN), c.expected);
        }
    }
}

}  // namespace

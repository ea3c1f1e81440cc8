// Reduction modulo pi/2: the tables against 2/pi from MPFR, the reductions against reference values
// x - n*pi/2 from MPFR, and the paths and special arguments of both precisions.
#include "vxkit/kernels/reduction.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernels/real/reduction_tables.hpp"
#include "support/bits.hpp"
#include "support/golden.hpp"

namespace {

using namespace sk_scalar::detail;
using namespace vxtest;

// Lines of a data file with the '#' comments dropped.
std::vector<std::string> dataLines(const std::string& name) {
    std::ifstream in(vxtest::dataPath(name));
    EXPECT_TRUE(in.good()) << "cannot open " << vxtest::dataPath(name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

// Bit i (from the top) of a concatenation of `width`-bit chunks.
template <std::size_t N>
int chunkBit(const std::int32_t (&chunks)[N], int width, int i) {
    return (chunks[i / width] >> (width - 1 - i % width)) & 1;
}

TEST(ReductionTables, TwoOverPiMatchesMpfrInBothWidths) {
    std::string digits;
    for (const auto& line : dataLines("two_over_pi.txt")) digits += line;
    ASSERT_EQ(digits.size(), 396u);  // 1584 bits
    for (int i = 0; i < 1584; ++i) {
        const int nibble = std::stoi(digits.substr(i / 4, 1), nullptr, 16);
        const int expected = (nibble >> (3 - i % 4)) & 1;
        ASSERT_EQ(chunkBit(reduction_tables::kTwoOverPi, 24, i), expected) << "24-bit table, bit " << i;
        ASSERT_EQ(chunkBit(reduction_tables::kTwoOverPi8, 8, i), expected) << "8-bit table, bit " << i;
    }
    for (std::int32_t v : reduction_tables::kTwoOverPi) EXPECT_EQ(v >> 24, 0);
    for (std::int32_t v : reduction_tables::kTwoOverPi8) EXPECT_EQ(v >> 8, 0);
}

// pi/2 in pieces: each piece continues the bits of the one before, the double pieces start with the
// bits of pi/2 in double, and the single pieces are the leading 88 of those bits.
TEST(ReductionTables, PiOverTwoPiecesAreConsecutiveChunks) {
    // Bit string of sum pieces[k], piece k holding the bits of weight 2^(-width*k) down to
    // 2^(1 - width*(k+1)): piece*2^(width*(k+1) - 1) must be an integer below 2^width.
    auto bitString = [](auto pieces, int count, int width) {
        std::string s;
        for (int k = 0; k < count; ++k) {
            const double scaled = std::ldexp(static_cast<double>(pieces[k]), width * (k + 1) - 1);
            const auto chunk = static_cast<std::int64_t>(scaled);
            EXPECT_EQ(static_cast<double>(chunk), scaled) << "piece " << k << " has bits below its chunk";
            EXPECT_LT(chunk, std::int64_t{1} << width) << "piece " << k << " has bits above its chunk";
            for (int b = width - 1; b >= 0; --b) s += ((chunk >> b) & 1) ? '1' : '0';
        }
        return s;
    };
    const std::string d = bitString(reduction_tables::kPIo2, 8, 24);
    const std::string f = bitString(reduction_tables::kPIo2F, 11, 8);
    EXPECT_EQ(f, d.substr(0, 88));
    // 0x3FF921FB54442D18: 1.921FB54442D18 (53 bits), which the pieces continue when rounded down.
    std::string pio2;
    for (std::uint64_t m = 0x1921FB54442D18ull, b = 1ull << 52; b; b >>= 1) pio2 += (m & b) ? '1' : '0';
    EXPECT_EQ(d.substr(0, 53), pio2);
}

TEST(ReductionTables, HighWordsOfMultiplesOfPiOverTwo) {
    const double pio2Hi = dbl(0x3FF921FB54442D18ull), pio2Lo = dbl(0x3C91A62633145C07ull);
    for (int n = 1; n <= 32; ++n) {
        const double v = n * pio2Hi + n * pio2Lo;  // n*pio2Hi is exact for n <= 32 up to one rounding
        EXPECT_EQ(reduction_tables::kNpio2Hw[n - 1], static_cast<std::int32_t>(bitsOf(v) >> 32)) << "n = " << n;
        const auto single = static_cast<std::int32_t>(bitsOf(static_cast<float>(v)) & 0xFFFFFF00u);
        EXPECT_EQ(reduction_tables::kNpio2HwF[n - 1], single) << "n = " << n;
    }
}

struct Reference {
    char precision;
    double x;
    int n8;
    double head, tail;
};

std::vector<Reference> loadReference() {
    std::vector<Reference> refs;
    for (const auto& line : dataLines("rem_pio2_reference.txt")) {
        std::istringstream in(line);
        std::string p, x, h, t;
        int n8;
        in >> p >> x >> n8 >> h >> t;
        refs.push_back({p[0], dbl(std::stoull(x, nullptr, 16)), n8, dbl(std::stoull(h, nullptr, 16)),
                        dbl(std::stoull(t, nullptr, 16))});
    }
    return refs;
}

// (y0 + y1) - (head + tail), exact enough: y0 and head agree closely, so y0 - head is exact.
double reductionError(double y0, double y1, const Reference& r) { return (y0 - r.head) + (y1 - r.tail); }

// Reduces the reference arguments of one precision ('d' or 'f') and bounds the error of y0 + y1 by
// relative * |head| + absolute; returns how many were checked.
template <class T>
int checkAgainstReference(char precision, int (*reduce)(T, T*), double relative, double absolute) {
    int count = 0;
    for (const auto& r : loadReference()) {
        if (r.precision != precision) continue;
        ++count;
        const T x = static_cast<T>(r.x);
        T y[2];
        const int n = reduce(x, y);
        EXPECT_EQ(n & 7, r.n8) << "x = " << hex(x);
        EXPECT_LE(std::fabs(reductionError(y[0], y[1], r)), relative * std::fabs(r.head) + absolute)
            << "x = " << hex(x) << ", y = " << hex(y[0]) << " + " << hex(y[1]);
    }
    return count;
}

// The double reduction carries y0 + y1 to far more than double precision. Observed worst relative
// errors: 2^-69 on the medium path (next to pi/2, where y is 2^-54), 2^-71 in the large-argument
// kernel.
TEST(ReductionDouble, MatchesMpfrReference) {
    EXPECT_GT(checkAgainstReference<double>('d', fdlibm_rem_pio2, 0x1p-65, 0), 1000);
}

// The single reduction: observed worst relative error 2^-31.8, except that the one-step path
// carries pi/2 to 41 bits only, so arguments just outside the 16 floats next to pi/2 that take the
// deeper step keep an absolute error of up to 2^-42.5 (0x3FC90FE0: y = 2^-20.6, relative 2^-21.9).
TEST(ReductionSingle, MatchesMpfrReference) {
    EXPECT_GT(checkAgainstReference<float>('f', skSingleLibm_rem_pio2, 0x1p-30, 0x1p-40), 800);
}

// A reduction case: x must reduce to quadrant count n with exactly the parts y0 and y1.
template <class Bits>
struct ReductionCase {
    Bits x;
    int n;
    Bits y0, y1;
    const char* why;
};

template <class T, class Bits, std::size_t N>
void checkReductions(int (*reduce)(T, T*), const ReductionCase<Bits> (&cases)[N]) {
    for (const auto& c : cases) {
        const T x = __builtin_bit_cast(T, c.x);
        T y[2] = {1, 1};
        const int n = reduce(x, y);
        EXPECT_EQ(n, c.n) << hex(x) << ": " << c.why;
        EXPECT_EQ(bitsOf(y[0]), c.y0) << hex(x) << ": " << c.why;
        EXPECT_EQ(bitsOf(y[1]), c.y1) << hex(x) << ": " << c.why;
    }
}

TEST(ReductionDouble, PathsAndSpecialArguments) {
    const std::uint64_t nan = 0xFFF8000000000000ull;
    const ReductionCase<std::uint64_t> cases[] = {
        {0x3FE921FB54442D18ull, 0, 0x3FE921FB54442D18ull, 0, "pi/4 is not reduced"},
        {0xBFE921FBFFFFFFFFull, 0, 0xBFE921FBFFFFFFFFull, 0, "the whole upper word 0x3FE921FB is not reduced"},
        {0x8000000000000000ull, 0, 0x8000000000000000ull, 0, "-0 passes through with its sign"},
        {0x0000000000000001ull, 0, 0x0000000000000001ull, 0, "a subnormal passes through"},
        {0x7FF0000000000000ull, 0, nan, nan, "+Inf gives the default NaN in both parts"},
        {0xFFF0000000000000ull, 0, nan, nan, "-Inf gives the default NaN in both parts"},
        {0x7FF8000000000123ull, 0, nan, nan, "a NaN payload is not propagated"},
        {0x7FF0000000000001ull, 0, nan, nan, "a signalling NaN gives the default NaN"},
    };
    checkReductions(fdlibm_rem_pio2, cases);

    // n counts quadrants exactly below 2^20*pi/2; beyond, the large-argument kernel returns n mod 8.
    struct Quadrant {
        double x;
        int n;
        const char* why;
    };
    const Quadrant quadrants[] = {
        {2.0, 1, "2 takes the one-step path"},
        {-2.0, -1, "-2 takes the one-step path with n = -1"},
        {dbl(0x4002D97C7F3321D2ull), 2, "the double above 3pi/4 is the first of the second range"},
        {1000.0, 637, "1000 = 637*pi/2 - 0.597..."},
        {-1000.0, -637, "negative arguments negate n"},
        {dbl(0x413921FBFFFFFFFFull), 1048576, "the top of the second range, n = 2^20"},
        {1e22, 3, "1e22: the large-argument kernel"},
        {-1e22, -3, "-1e22: the kernel's n mod 8, negated"},
    };
    for (const auto& q : quadrants) {
        double y[2];
        EXPECT_EQ(fdlibm_rem_pio2(q.x, y), q.n) << hex(q.x) << ": " << q.why;
    }
}

TEST(ReductionSingle, PathsAndSpecialArguments) {
    const std::uint32_t nan = 0xFFC00000u;
    const ReductionCase<std::uint32_t> cases[] = {
        {0x3F490FDB, 0, 0x3F490FDB, 0, "pi/4 in single is not reduced"},
        {0xBF490FDB, 0, 0xBF490FDB, 0, "-pi/4 in single is not reduced"},
        {0x80000000, 0, 0x80000000, 0, "-0 passes through with its sign"},
        {0x7F800000, 0, nan, nan, "+Inf gives the default NaN in both parts"},
        {0xFF800000, 0, nan, nan, "-Inf gives the default NaN in both parts"},
        {0x7FC00123, 0, nan, nan, "a NaN payload is not propagated"},
        {0xFF800001, 0, nan, nan, "a negative signalling NaN gives the default NaN"},
        {0x3FC90FFC, 1, 0x3685777A, 0x00000000, "one step with an exact zero tail: +0"},
        {0xBFC90FFC, -1, 0xB685777A, 0x00000000, "negative: (z - y0) + tail is an exact +0, not a flipped -0"},
    };
    checkReductions(skSingleLibm_rem_pio2, cases);
    float y[2];
    EXPECT_EQ(skSingleLibm_rem_pio2(flt(0x3F490FDC), y), 1) << "the float above pi/4 is reduced with n = 1";
    EXPECT_LT(y[0], 0.0f);
    EXPECT_EQ(skSingleLibm_rem_pio2(flt(0xC016CBE2), y), -1) << "the top of the one-step range, negative";
    EXPECT_EQ(skSingleLibm_rem_pio2(flt(0x43490F80), y), 128) << "the top of the second range counts n = 128";
    EXPECT_EQ(skSingleLibm_rem_pio2(flt(0x43490F81), y), 0) << "the next float: the large-argument kernel, 128 mod 8";
}

}  // namespace

// Abs, Uminus, Uplus, Conj, Sign, Ceil, Floor, Fix, Round, Frexp and Pow2 over arrays: the single
// roundings over every bit pattern and the double ones on every exponent boundary and half-integer
// neighbourhood against references written from the rounding rules (and the C library where the two
// agree), the stated values, every shape through guarded buffers for counts to 2W+3, strides 0 to 3,
// aligned and misaligned, in place, and the SIMD sign paths lane by lane against the scalar functors.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "kernels/real/bits.hpp"
#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/kernels/remainder.hpp"
#include "vxkit/unary/sign_rounding.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtest::bitsOf;
using vxtest::dbl;
using vxtest::flt;
using vxtest::Guarded;
using vxtest::hex;
using vxtest::sameBits;
typedef unsigned long ul;

// ---------------------------------------------------------------------------------------------------
// References written from the rounding rules, independently of the library: single on the 32-bit
// pattern with the exponent byte b, double on the upper and lower words with the unbiased exponent j0.

enum class Rnd { Ceil, Floor, Fix, Round };
// The order matters beyond this pair of arrays: operations() pairs entry k of its split and
// interleaved rounding tables with kModes[k] and kModeNames[k]. Reordering or extending one of
// them means changing all four, or a function is compared with another function's rule.
const Rnd kModes[] = {Rnd::Ceil, Rnd::Floor, Rnd::Fix, Rnd::Round};
const char* const kModeNames[] = {"Ceil", "Floor", "Fix", "Round"};

// True when the mode must increase the magnitude of a value that has a fraction: Ceil of a
// positive or Floor of a negative. Fix and Round give false, because Fix merely drops the fraction
// and Round adds its own half unit.
bool awayFromZero(Rnd m, bool negative) {
    return (m == Rnd::Ceil && !negative) || (m == Rnd::Floor && negative);
}

// Adds a unit or half unit directly to the bit pattern, then clears the fraction bits. Example:
// 2.5f is 0x40200000 with b = 128, so mask is 0x3FFFFF; Round adds 0x400000 >> 1 = 0x200000,
// giving 0x40400000, which is 3.0f. Sign and magnitude are separate in the pattern, so the same
// addition works for negatives.
float referenceRound(float x, Rnd m) {
    std::uint32_t u = bitsOf(x);
    const bool negative = (u >> 31) != 0;
    const int b = static_cast<int>((u >> 23) & 0xFF);
    // From 2^23 upwards a float has no fraction bits. The test also catches Inf and NaN (b = 255),
    // which therefore come back with their bits unchanged, a signalling NaN included.
    if (b >= 150) return x;
    // Below 1 in magnitude there is no integer bit to round to and b - 127 would be a negative
    // shift count, so the answers are listed outright. Zeros and subnormals land here too and must
    // keep their sign.
    if (b < 127) {
        const bool zero = (u & 0x7FFFFFFFu) == 0;
        switch (m) {
            case Rnd::Ceil: return negative ? -0.0f : zero ? 0.0f : 1.0f;
            case Rnd::Floor: return !negative ? 0.0f : zero ? -0.0f : -1.0f;
            case Rnd::Fix: return negative ? -0.0f : 0.0f;
            // b == 126 means 0.5 <= |x| < 1, where halves away from zero gives 1 in magnitude.
            // Anything smaller becomes a zero with the sign of x.
            case Rnd::Round: return b == 126 ? (negative ? -1.0f : 1.0f) : (negative ? -0.0f : 0.0f);
        }
    }
    const std::uint32_t mask = 0x7FFFFFu >> (b - 127);
    // An integer must leave before the addition below, otherwise Ceil(2.0f) would become 3.
    if ((u & mask) == 0) return x;
    // The added value is one integer unit at this exponent. A carry out of the mantissa runs into
    // the exponent field, which is the correct next binade: Ceil(1.5f) goes from 0x3FC00000 to
    // 0x40400000, and clearing the mask leaves 0x40000000, which is 2.0f.
    if (awayFromZero(m, negative)) u += 0x800000u >> (b - 127);
    if (m == Rnd::Round) u += 0x400000u >> (b - 127);
    return flt(u & ~mask);
}

// Same method as the single version, but on two 32-bit words, so the place of the binary point
// decides which word is changed: the upper one for j0 < 20, the lower one with a possible carry
// for j0 from 20 to 51. Inf and NaN have j0 = 1024 and return at the first test.
double referenceRound(double x, Rnd m) {
    const std::uint64_t bitsX = bitsOf(x);
    std::uint32_t hi = static_cast<std::uint32_t>(bitsX >> 32), lo = static_cast<std::uint32_t>(bitsX);
    const bool negative = (hi >> 31) != 0;
    const int j0 = static_cast<int>((hi >> 20) & 0x7FF) - 1023;
    if (j0 >= 52) return x;
    if (j0 < 0) {
        // The shift drops the sign bit, so both zeros are recognised while the smallest subnormal
        // is not. Without this distinction Ceil(+0) would give 1.
        const bool zero = (bitsX << 1) == 0;
        switch (m) {
            case Rnd::Ceil: return negative ? -0.0 : zero ? 0.0 : 1.0;
            case Rnd::Floor: return !negative ? 0.0 : zero ? -0.0 : -1.0;
            case Rnd::Fix: return negative ? -0.0 : 0.0;
            case Rnd::Round: return j0 == -1 ? (negative ? -1.0 : 1.0) : (negative ? -0.0 : 0.0);
        }
    }
    // Here the fraction is the low 20 - j0 bits of hi together with all of lo. Example: 2.5 has hi
    // = 0x40040000 and j0 = 1, so i = 0x7FFFF; Round adds 0x80000 >> 1 = 0x40000 and hi becomes
    // 0x40080000, which is 3.0.
    if (j0 < 20) {
        const std::uint32_t i = 0x000FFFFFu >> j0;
        if (((hi & i) | lo) == 0) return x;
        if (awayFromZero(m, negative)) hi += 0x00100000u >> j0;
        if (m == Rnd::Round) hi += 0x00080000u >> j0;
        hi &= ~i;
        lo = 0;
    } else {
        // The fraction is now the low 52 - j0 bits of lo. At j0 = 20 the mask covers the whole
        // word, and at j0 = 51 it is the single lowest bit.
        const std::uint32_t i = 0xFFFFFFFFu >> (j0 - 20);
        if ((lo & i) == 0) return x;
        const bool add = awayFromZero(m, negative) || m == Rnd::Round;
        if (add) {
            // The integer unit sits at bit 52 - j0 of lo and the half unit one bit lower. Round
            // therefore shifts by 0 to 31, while the other modes shift by 1 to 32.
            const int shift = m == Rnd::Round ? 51 - j0 : 52 - j0;
            // Reached for j0 = 20 when Ceil or Floor moves away from zero. The unit is then bit 0
            // of hi, and shifting a 32-bit value by 32 would be undefined.
            if (shift == 32) {
                hi += 1;
            } else {
                // Unsigned wraparound reveals the carry. Ceil(2147483647.5) has hi = 0x41DFFFFF,
                // lo = 0xFFE00000 and j0 = 30; adding 1 << 22 wraps lo to 0x00200000, so hi
                // becomes 0x41E00000. Clearing the mask 0x3FFFFF then zeroes lo, leaving 2^31.
                const std::uint32_t j = lo + (std::uint32_t(1) << shift);
                if (j < lo) hi += 1;  // carry into the upper word
                lo = j;
            }
        }
        lo &= ~i;
    }
    return dbl((std::uint64_t(hi) << 32) | lo);
}

// The C library agrees with the rules on every value except that it may quiet a NaN.
template <class T>
T libmRound(T x, Rnd m) {
    switch (m) {
        case Rnd::Ceil: return std::ceil(x);
        case Rnd::Floor: return std::floor(x);
        case Rnd::Fix: return std::trunc(x);
        case Rnd::Round: return std::round(x);
    }
    return x;
}

// The arguments are destination, source, destination stride, source stride and count.
template <class T>
using RealEntry = void (*)(T*, T*, ul, ul, ul);
// The arguments are real and imaginary destination, real and imaginary source, the two strides and
// the count. The tests expect a return value of 0.
template <class T>
using SplitEntry = ul (*)(T*, T*, T*, T*, ul, ul, ul);

// The casts choose between overloads: each of these names also has a split complex form, and the
// target pointer type selects the real one.
template <class T>
RealEntry<T> realRounding(Rnd m) {
    switch (m) {
        case Rnd::Ceil: return static_cast<RealEntry<T>>(&vx::Ceil<T>);
        case Rnd::Floor: return static_cast<RealEntry<T>>(&vx::Floor<T>);
        case Rnd::Fix: return static_cast<RealEntry<T>>(&vx::Fix<T>);
        case Rnd::Round: return static_cast<RealEntry<T>>(&vx::Round<T>);
    }
    return nullptr;
}

// Every float pattern through the four real entries, on up to 8 threads, one pass per function.
TEST(SignRounding, SingleRoundingOfEveryPatternFollowsTheRules) {
    constexpr std::uint64_t kChunk = 1u << 16;
    // 2^32 patterns in chunks of 2^16 make 65536 chunks. The arithmetic is 64-bit because 2^32
    // does not fit in 32 bits; the largest pattern, c * kChunk + i = 2^32 - 1, still fits the cast
    // to uint32_t.
    constexpr std::uint64_t kChunks = (std::uint64_t(1) << 32) / kChunk;
    std::atomic<std::uint64_t> next{0};
    std::mutex lock;
    std::vector<std::string> failures;
    std::uint64_t failureCount = 0;
    // Body of each thread. Buffers, the failure count and the notes are local, so the threads
    // share just the chunk counter while comparing, and the mutex is taken once at the end to
    // merge the results.
    const auto work = [&] {
        std::vector<float> src(kChunk), out(kChunk);
        std::uint64_t mine = 0;
        std::vector<std::string> notes;
        // fetch_add gives each chunk to exactly one thread. Threads stop when the number they draw
        // reaches kChunks, so faster threads simply take more chunks.
        for (std::uint64_t c; (c = next.fetch_add(1)) < kChunks;) {
            for (std::uint64_t i = 0; i < kChunk; ++i) src[i] = flt(static_cast<std::uint32_t>(c * kChunk + i));
            for (int k = 0; k < 4; ++k) {
                const Rnd m = kModes[k];
                realRounding<float>(m)(out.data(), src.data(), 1, 1, kChunk);
                for (std::uint64_t i = 0; i < kChunk; ++i) {
                    const float x = src[i], want = referenceRound(x, m);
                    // The C library as a second oracle on one pattern in 64 (it may quiet a NaN).
                    const bool libmAgrees = (i & 63) != 0 || x != x || bitsOf(libmRound(x, m)) == bitsOf(want);
                    if (bitsOf(out[i]) == bitsOf(want) && libmAgrees) continue;
                    // The count goes on after the fourth mismatch but the text does not, which
                    // keeps a broadly wrong function from building millions of strings.
                    if (++mine <= 4) {
                        notes.push_back(std::string(kModeNames[k]) + "(" + hex(x) + ") = " + hex(out[i]) +
                                        ", rule " + hex(want) + ", libm " + hex(libmRound(x, m)));
                    }
                }
            }
        }
        std::lock_guard<std::mutex> guard(lock);
        failureCount += mine;
        for (std::string& n : notes) failures.push_back(n);
    };
    // hardware_concurrency may return 0 when the number is unknown; the lower bound of 1 ensures
    // that the sweep still runs.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // failures and failureCount are read without the lock below, which is correct because all
    // writers have been joined by then.
    for (std::thread& th : pool) th.join();
    EXPECT_EQ(failureCount, 0u);
    for (std::size_t i = 0; i < failures.size() && i < 16; ++i) ADD_FAILURE() << failures[i];
}

// Every exponent boundary, every half-integer neighbourhood and random patterns, both signs.
std::vector<double> doubleRoundingInputs() {
    std::vector<double> v;
    const auto both = [&](double x) {
        v.push_back(x);
        v.push_back(-x);
    };
    // Adds x and its two neighbours, each with both signs, so a rule that is off by one unit in
    // the last place at a threshold shows up. For x = 0 the inner neighbour is 0 again and the
    // outer one is the smallest subnormal.
    const auto around = [&](double x) {
        both(x);
        both(std::nextafter(x, 0.0));
        both(std::nextafter(x, __builtin_inf()));
    };
    // Runs from the smallest subnormal, 2^-1074, to the largest power of two, 2^1023. That crosses
    // the switches of the reference at exponents 0, 20 and 52.
    for (int e = -1074; e <= 1023; ++e) around(std::ldexp(1.0, e));
    std::vector<double> integers = {0, 1, 2, 3, 4, 5, 7, 10, 1023, 1048575, 1048576, 1048577, 2147483646,
                                    2147483647, 2147483648.0, 2147483649.0, 4294967295.0, 4294967296.0};
    // Integers next to each power of two make the carry run through long rows of ones. From j = 53
    // the + 1 is no longer representable and the sum rounds back to 2^53, which merely repeats an
    // input.
    for (int j = 0; j <= 53; ++j) {
        integers.push_back(std::ldexp(1.0, j) - 1);
        integers.push_back(std::ldexp(1.0, j));
        integers.push_back(std::ldexp(1.0, j) + 1);
    }
    for (double k : integers) {
        around(k);
        around(k + 0.5);  // rounds to k + 1 when k + 0.5 is exact, else to the representable value
        around(k + 0.25);
        around(k + 0.75);
    }
    vxtest::Random rng(41);
    for (int i = 0; i < 200000; ++i) {
        v.push_back(rng.anyDouble());
        // Random exponents up to about 60 spread the fraction over both words and go past 2^52,
        // where values are already integers. Patterns from anyDouble alone would seldom fall in
        // that band.
        v.push_back(std::ldexp(rng.uniform(-1, 1), int(rng.uniform(-4, 60))));
    }
    v.push_back(dbl(0x7FF0000000000001));  // a signalling NaN keeps its bits
    v.push_back(dbl(0xFFF8000000000123));
    return v;
}

TEST(SignRounding, DoubleRoundingOnBoundariesAndHalvesFollowsTheRules) {
    SCOPED_TRACE(vxtest::seedNote());
    std::vector<double> src = doubleRoundingInputs();
    std::vector<double> out(src.size());
    for (int k = 0; k < 4; ++k) {
        const Rnd m = kModes[k];
        realRounding<double>(m)(out.data(), src.data(), 1, 1, src.size());
        int shown = 0;
        for (std::size_t i = 0; i < src.size() && shown < 8; ++i) {
            const double x = src[i], want = referenceRound(x, m);
            // The rule must match for NaNs too, bit for bit; the C library comparison is skipped
            // for them.
            const bool ok = bitsOf(out[i]) == bitsOf(want) && (x != x || bitsOf(libmRound(x, m)) == bitsOf(want));
            if (!ok) {
                ++shown;
                ADD_FAILURE() << kModeNames[k] << "(" << hex(x) << ") = " << hex(out[i]) << ", rule " << hex(want)
                              << ", libm " << hex(libmRound(x, m));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Stated values.

struct RealCase {
    // Selects the entry through doubleEntry(). The values are kept as bit patterns so that the
    // sign of a zero and the payload of a NaN can be stated exactly.
    const char* op;
    std::uint64_t x, expected;
    const char* why;
};

const RealCase kDoubleCases[] = {
    {"Round", 0x3FE0000000000000, 0x3FF0000000000000, "0.5 -> 1: halves away from zero"},
    {"Round", 0x3FF8000000000000, 0x4000000000000000, "1.5 -> 2"},
    {"Round", 0x4004000000000000, 0x4008000000000000, "2.5 -> 3, not to even"},
    {"Round", 0xBFE0000000000000, 0xBFF0000000000000, "-0.5 -> -1"},
    {"Round", 0xC004000000000000, 0xC008000000000000, "-2.5 -> -3"},
    {"Round", 0x3FDFFFFFFFFFFFFF, 0x0000000000000000, "0.49999999999999994 -> +0 (no double rounding)"},
    {"Round", 0xBFD999999999999A, 0x8000000000000000, "-0.4 -> -0: a zero keeps the sign"},
    {"Round", 0x432FFFFFFFFFFFFF, 0x4330000000000000, "4503599627370495.5 -> 2^52 by the carry"},
    {"Ceil", 0xBFE0000000000000, 0x8000000000000000, "ceil(-0.5) = -0"},
    {"Ceil", 0x0000000000000000, 0x0000000000000000, "ceil(+0) = +0"},
    {"Ceil", 0x41DFFFFFFFE00000, 0x41E0000000000000, "ceil(2147483647.5) = 2^31 by the bit path"},
    {"Ceil", 0x0000000000000001, 0x3FF0000000000000, "ceil of the smallest subnormal is 1"},
    {"Floor", 0xBFE0000000000000, 0xBFF0000000000000, "floor(-0.5) = -1"},
    {"Floor", 0x8000000000000000, 0x8000000000000000, "floor(-0) = -0"},
    {"Floor", 0x3FD3333333333333, 0x0000000000000000, "floor(0.3) = +0"},
    {"Floor", 0xC1E0000000100000, 0xC1E0000000200000, "floor(-2147483648.5) = -2147483649"},
    {"Fix", 0xC005A3D70A3D70A4, 0xC000000000000000, "fix(-2.7) = -2"},
    {"Fix", 0xBFE6666666666666, 0x8000000000000000, "fix(-0.7) = -0"},
    {"Fix", 0x43B0000000000000, 0x43B0000000000000, "fix(2^60) unchanged"},
    {"Fix", 0x7FF4000000000001, 0x7FF4000000000001, "a signalling NaN is returned, not quieted"},
    {"Ceil", 0xFFF0000000000000, 0xFFF0000000000000, "-Inf unchanged"},
    {"Sign", 0xC008000000000000, 0xBFF0000000000000, "sign(-3) = -1"},
    {"Sign", 0x8000000000000000, 0x0000000000000000, "sign(-0) = +0"},
    {"Sign", 0x401C000000000000, 0x3FF0000000000000, "sign(7) = 1"},
    {"Sign", 0x7FF4000000000001, 0x7FFC000000000001, "a scalar NaN is quieted by x + 0"},
    {"Abs", 0xFFF8000000000001, 0x7FF8000000000001, "abs clears the sign bit of a NaN"},
    {"Uminus", 0x0000000000000000, 0x8000000000000000, "uminus(+0) = -0"},
    {"Uminus", 0x7FF4000000000001, 0xFFF4000000000001, "uminus flips a NaN's sign bit, nothing else"},
    {"Uplus", 0x7FF4000000000001, 0x7FF4000000000001, "uplus copies the bits"},
    {"Pow2", 0xBFF0000000000000, 0x3FE0000000000000, "2^-1 = 0.5 through the power kernel"},
};

// A name that matches none of the tests yields Pow2, so a new operation needs its own line here
// before it is used in kDoubleCases. The return type picks the real overload.
RealEntry<double> doubleEntry(const std::string& op) {
    if (op == "Round") return &vx::Round<double>;
    if (op == "Ceil") return &vx::Ceil<double>;
    if (op == "Floor") return &vx::Floor<double>;
    if (op == "Fix") return &vx::Fix<double>;
    if (op == "Sign") return &vx::Sign<double>;
    if (op == "Abs") return &vx::Abs<double>;
    if (op == "Uminus") return &vx::Uminus<double>;
    if (op == "Uplus") return &vx::Uplus<double>;
    return &vx::Pow2<double>;
}

TEST(SignRounding, StatedRealValues) {
    for (const RealCase& c : kDoubleCases) {
        double x = dbl(c.x), y = 0;
        doubleEntry(c.op)(&y, &x, 1, 1, 1);  // count 1: the scalar rule
        EXPECT_EQ(bitsOf(y), c.expected) << c.op << "(" << hex(x) << ") = " << hex(y) << ": " << c.why;
    }
    // Sign of a NaN through an aligned unit-stride block: every bit set.
    alignas(16) double src[2] = {dbl(0x7FF8000000000000), dbl(0xFFF4000000000001)}, dst[2];
    vx::Sign<double>(dst, src, 1, 1, 2);
    EXPECT_EQ(bitsOf(dst[0]), 0xFFFFFFFFFFFFFFFFu) << "block rule";
    EXPECT_EQ(bitsOf(dst[1]), 0xFFFFFFFFFFFFFFFFu) << "block rule";
    alignas(16) float srcF[4] = {flt(0x7FC00000), -3.0f, -0.0f, 7.0f}, dstF[4];
    // Four floats fill one block, so the NaN lane and the ordinary lanes go through the same
    // vector step. The NaN must become all ones without disturbing its neighbours, and -0 must
    // still give +0.
    vx::Sign<float>(dstF, srcF, 1, 1, 4);
    EXPECT_EQ(bitsOf(dstF[0]), 0xFFFFFFFFu) << "block rule, single";
    EXPECT_TRUE(sameBits(dstF[1], -1.0f) && sameBits(dstF[2], 0.0f) && sameBits(dstF[3], 1.0f));
}

struct ComplexCase {
    const char* op;
    double re, im, outRe, outIm;
    const char* why;
};

TEST(SignRounding, StatedComplexValues) {
    const double dmax = std::numeric_limits<double>::max();
    // The expected value is built with the same hypot kernel so that it can be compared bit for
    // bit. Halving first keeps the magnitude finite, at about 0.707 * dmax, whereas hypot(dmax,
    // dmax) is Inf and would give 0. The check against 1/sqrt(2) after the loop ties it to an
    // independent number.
    const double halfRoot = dmax * 0.5 / sk::skFdlibm_hypot(dmax * 0.5, dmax * 0.5);
    const ComplexCase cases[] = {
        {"Sign", 3, 4, 0.6, 0.8, "z/|z|"},
        {"Sign", -2, -0.0, -1, 0.0, "a zero imaginary part: real sign and +0"},
        {"Sign", dmax, dmax, halfRoot, halfRoot, "hypot overflows: the halves are used"},
        {"Conj", 1, -0.0, 1, 0.0, "0 - (-0) = +0"},
        {"Conj", 1, 0.0, 1, 0.0, "0 - (+0) = +0 as well"},
        {"Uminus", 1, 0.0, -1, -0.0, "both sign bits flipped"},
        {"Round", 2.5, -0.4, 3, -0.0, "each part"},
        {"Ceil", -0.5, 0.5, -0.0, 1, "each part"},
        {"Floor", -0.5, 0.5, -1, 0.0, "each part"},
        {"Fix", -2.7, 2.7, -2, 2, "each part"},
    };
    for (const ComplexCase& c : cases) {
        const std::string op = c.op;
        // Fix is the starting choice and stands for the table's Fix row; the other operations
        // replace it. Assigning to the typed pointer selects the split overload.
        SplitEntry<double> split = &vx::Fix<double>;
        if (op == "Sign") split = &vx::Sign<double>;
        if (op == "Conj") split = &vx::Conj<double>;
        if (op == "Uminus") split = &vx::Uminus<double>;
        if (op == "Round") split = &vx::Round<double>;
        if (op == "Ceil") split = &vx::Ceil<double>;
        if (op == "Floor") split = &vx::Floor<double>;
        // The outputs start at 9, a value no row expects, so a part that is left unwritten fails
        // the comparison.
        double re = c.re, im = c.im, outRe = 9, outIm = 9;
        EXPECT_EQ(split(&outRe, &outIm, &re, &im, 1, 1, 1), 0u);
        EXPECT_TRUE(sameBits(outRe, c.outRe) && sameBits(outIm, c.outIm))
            << c.op << "(" << c.re << ", " << c.im << ") = (" << hex(outRe) << ", " << hex(outIm) << "): " << c.why;
    }
    EXPECT_NEAR(halfRoot, 0.70710678118654752, 2.5e-16);
    // Abs of split and interleaved complex data writes a real buffer.
    double re[] = {3, -5}, im[] = {4, 12}, pairs[] = {3, 4, -5, 12}, out[2];
    vx::Abs<double>(out, re, im, 1, 1, 2);
    EXPECT_TRUE(sameBits(out[0], 5.0) && sameBits(out[1], 13.0));
    vx::ComplexInterleavedAbs<double>(out, pairs, 1, 1, 2);
    EXPECT_TRUE(sameBits(out[0], 5.0) && sameBits(out[1], 13.0));
    // The complex rounding kernels, one precision each.
    double r, i;
    // These kernels take the two parts by value and return the result through the last two
    // arguments; each part is rounded on its own.
    sk::locComplexRound(-2.5, 0.5, r, i);
    EXPECT_TRUE(sameBits(r, -3.0) && sameBits(i, 1.0));
    sk::locComplexCeil(-0.25, 1.25, r, i);
    EXPECT_TRUE(sameBits(r, -0.0) && sameBits(i, 2.0));
    sk::locComplexFloor(-0.25, 1.25, r, i);
    EXPECT_TRUE(sameBits(r, -1.0) && sameBits(i, 1.0));
    float rf, imf;
    sk::locComplexFix(-0.25f, 1.75f, rf, imf);
    EXPECT_TRUE(sameBits(rf, -0.0f) && sameBits(imf, 1.0f));
}

// ---------------------------------------------------------------------------------------------------
// Frexp against std::frexp on every finite value it covers; for Inf and NaN (unspecified exponent
// there) against the rule: (x with its bits, 0).

template <class T>
void checkFrexp() {
    typedef std::numeric_limits<T> L;
    vxtest::Random rng(43);
    std::vector<T> src = {T(8), T(-0.75), L::denorm_min(), -L::denorm_min(), L::min(), L::max(), T(0), -T(0),
                          L::infinity(), -L::infinity(), L::quiet_NaN(), -L::signaling_NaN()};
    // Both ends go one step past the representable powers. For double, 2^-1075 rounds to 0 and
    // 2^1024 is Inf, whose lower neighbour is the largest finite value; between them lie all the
    // subnormal exponents.
    for (int e = L::min_exponent - L::digits - 1; e <= L::max_exponent; ++e) {
        const T p = std::ldexp(T(1), e);
        src.push_back(p);
        src.push_back(-std::nextafter(p, T(0)));
    }
    for (int i = 0; i < 20000; ++i) src.push_back(sizeof(T) == 8 ? T(rng.anyDouble()) : T(rng.anyFloat()));
    const ul n = src.size();
    // With a mantissa stride of 0 every mantissa is written to the same element, so the last input
    // decides what remains there.
    for (ul sM : {1ul, 2ul, 0ul}) {
        for (ul sE : {1ul, 3ul}) {
            SCOPED_TRACE(::testing::Message() << "strideMant=" << sM << " strideExp=" << sE);
            Guarded<T> s(n), m(sM ? n : 1, sM);
            Guarded<int> e(n, sE);
            for (ul i = 0; i < n; ++i) s.set(i, src[i]);
            // The strides follow the order of the pointers: mantissa, exponent, source. The source
            // stride is 1 throughout this test.
            vx::Frexp<T>(m.data(), e.data(), s.data(), sM, sE, 1, n);
            EXPECT_TRUE(m.onlyFirstWritten(sM ? n : 1));
            EXPECT_TRUE(e.onlyFirstWritten(n));
            for (ul i = 0; i < n; ++i) {
                // Earlier mantissas have been overwritten when sM is 0, so just the last element
                // is compared, mantissa and exponent together.
                if (sM == 0 && i + 1 != n) continue;
                const T x = src[i], mant = m.get(sM ? i : 0);
                const int exp = e.get(i);
                if (std::isfinite(x)) {
                    int wantExp = 0;
                    const T want = std::frexp(x, &wantExp);
                    EXPECT_TRUE(sameBits(mant, want) && exp == wantExp)
                        << "frexp(" << hex(x) << ") = (" << hex(mant) << ", " << exp << ")";
                } else {
                    EXPECT_TRUE(sameBits(mant, x) && exp == 0) << "frexp(" << hex(x) << ") keeps x, exponent 0";
                }
            }
        }
    }
}

TEST(SignRounding, FrexpAgreesWithTheStandardOnFiniteValuesAndKeepsInfAndNaN) {
    SCOPED_TRACE(vxtest::seedNote());
    checkFrexp<double>();
    checkFrexp<float>();
    double x = 0x1p-1074, m = 0;
    int e = 7;
    // 2^-1074 equals 0.5 * 2^-1073. The stored exponent field of a subnormal is 0, so the true
    // exponent has to come from the position of its leading bit.
    vx::Frexp<double>(&m, &e, &x, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(m, 0.5) && e == -1073) << "smallest subnormal";
}

// Pow2 of an integer n equals ldexp(1, n) wherever 2^n is a double or float (and overflows to Inf or
// underflows to +0 beyond); elsewhere it is the power kernel's 2^x.
template <class T>
void checkPow2() {
    typedef std::numeric_limits<T> L;
    std::vector<T> src;
    // The range overshoots on both sides: for double it is -1077 to 1026, so the list includes
    // integers whose power underflows to +0 and others whose power overflows to Inf.
    for (int n = L::min_exponent - L::digits - 3; n <= L::max_exponent + 2; ++n) src.push_back(T(n));
    vxtest::Random rng(44);
    for (int i = 0; i < 5000; ++i) src.push_back(T(rng.uniform(-1100, 1100)));
    src.push_back(L::quiet_NaN());
    src.push_back(L::infinity());
    src.push_back(-L::infinity());
    std::vector<T> out(src.size());
    vx::Pow2<T>(out.data(), src.data(), 1, 1, src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        const T x = src[i];
        // Both arms are compiled for each T, hence the explicit conversions of x and of the
        // result; sizeof(T) decides which kernel runs. The comparison is on bits, so Pow2 has to
        // use the kernel of its own precision.
        const T kernel = sizeof(T) == 8 ? T(sk::skFdlibm_pow(2.0, double(x))) : T(sk::skSingleLibm_pow(2.0f, float(x)));
        EXPECT_TRUE(sameBits(out[i], kernel)) << "Pow2(" << hex(x) << ")";
        // isfinite keeps the infinities, which equal their own floor, away from the conversion to
        // int. A NaN already fails the equality.
        if (x == std::floor(x) && std::isfinite(x)) {
            EXPECT_TRUE(sameBits(out[i], std::ldexp(T(1), int(x)))) << "Pow2(" << hex(x) << ") = ldexp(1, x)";
        }
    }
}

TEST(SignRounding, Pow2IsThePowerKernelAndExactForIntegers) {
    SCOPED_TRACE(vxtest::seedNote());
    checkPow2<double>();
    checkPow2<float>();
    // Split: the complex power of (2, +0); a null imaginary source reads as +0.
    const double piOverLn2 = dbl(0x40122123045B5DEC);
    double re = 0, im = piOverLn2, outRe, outIm, wantRe, wantIm;
    EXPECT_EQ(vx::Pow2<double>(&outRe, &outIm, &re, &im, 1, 1, 1), 0u);
    // The arguments are base, then exponent, each as real and imaginary part. With the exponent i
    // * pi / ln 2 the power is e^(i * pi), so the real part checked below is close to -1.
    sk::locComplexPower(2.0, 0.0, 0.0, piOverLn2, wantRe, wantIm);
    EXPECT_TRUE(sameBits(outRe, wantRe) && sameBits(outIm, wantIm));
    EXPECT_NEAR(outRe, -1.0, 1e-15);
    re = 0.5;
    EXPECT_EQ(vx::Pow2<double>(&outRe, &outIm, &re, nullptr, 1, 1, 1), 0u);
    EXPECT_TRUE(sameBits(outRe, sk::skFdlibm_pow(2.0, 0.5)) && sameBits(outIm, 0.0));
}

// ---------------------------------------------------------------------------------------------------
// Every shape against its element rule. The sign operations' blocks must give the scalar rule's bits
// (Sign: a NaN gives all ones in a block); misaligned buffers and other strides take the scalar loop.

template <class T>
T allOnes() {
    // This pattern is itself a NaN and so never compares equal to anything with ==; expectations
    // that use it must compare bits.
    return sizeof(T) == 8 ? T(dbl(~0ull)) : T(flt(~0u));
}

// One row of the table that checkShapes() and checkInPlace() run. A null entry skips that shape,
// but a row with a real entry needs rule, and one with a split or interleaved entry needs
// complexRule, because those are called without a test in checkShapes().
template <class T>
struct Op {
    const char* name;
    RealEntry<T> real;
    SplitEntry<T> split;
    void (*interleaved)(T*, T*, ul, ul, ul);
    std::function<T(T)> rule;
    std::function<void(T, T, T&, T&)> complexRule;
    bool nanBlocksAllOnes;  // real blocks turn a NaN into all ones
    bool realBlocks;        // the real entry has SIMD blocks
};

template <class T>
T signRule(T x) {
    if (x < T(0)) return T(-1);
    if (x > T(0)) return T(1);
    // Zeros and NaNs arrive here because both comparisons are false for them. Adding +0 turns -0
    // into +0 and quiets a signalling NaN, while +0 stays as it is.
    return x + T(0);
}

template <class T>
T hypotKernel(T x, T y) {
    if constexpr (sizeof(T) == 8) {
        return sk::skFdlibm_hypot(x, y);
    } else {
        return sk::skSingleLibm_hypot(x, y);
    }
}

template <class T>
void complexSignRule(T re, T im, T& outRe, T& outIm) {
    // Matches both zeros, so the result has imaginary part +0 whatever the sign of im. It also
    // handles 0 + 0i, which would otherwise be divided by a magnitude of 0.
    if (im == T(0)) {
        outRe = signRule(re);
        outIm = T(0);
        return;
    }
    T h = hypotKernel(re, im);
    // A finite pair whose magnitude overflows is scaled by one half, which leaves the quotients
    // unchanged in meaning and makes h finite. A part that is itself infinite stays infinite after
    // halving, so its quotient is Inf / Inf, a NaN.
    if (std::isinf(h)) {
        re = re / T(2);
        im = im / T(2);
        h = hypotKernel(re, im);
    }
    outRe = re / h;
    outIm = im / h;
}

template <class T>
std::vector<Op<T>> operations() {
    using U = typename sk::bits::IeeeFormat<T>::U;
    constexpr U kSign = sk::bits::IeeeFormat<T>::kSign;
    // Abs and Uminus are stated on the integer pattern, so they change nothing but the sign bit,
    // for NaNs and zeros as well.
    const auto abs = [](T x) { return sk::bits::IeeeFormat<T>::fromU(sk::bits::IeeeFormat<T>::toU(x) & ~kSign); };
    const auto neg = [](T x) { return sk::bits::IeeeFormat<T>::fromU(sk::bits::IeeeFormat<T>::toU(x) ^ kSign); };
    // Lifts a real rule to a complex one that treats each part separately. The rule is captured by
    // copy because the returned lambda outlives this call's parameter.
    const auto partwise = [](std::function<T(T)> f) {
        return [f](T re, T im, T& outRe, T& outIm) {
            outRe = f(re);
            outIm = f(im);
        };
    };
    std::vector<Op<T>> ops = {
        {"Abs", &vx::Abs<T>, nullptr, nullptr, abs, nullptr, false, true},
        {"Uminus", &vx::Uminus<T>, &vx::Uminus<T>, nullptr, neg, partwise(neg), false, true},
        {"Uplus", &vx::Uplus<T>, &vx::Uplus<T>, nullptr, [](T x) { return x; }, partwise([](T x) { return x; }),
         false, true},
        {"Conj", nullptr, &vx::Conj<T>, &vx::ComplexInterleavedConj<T>, nullptr,
         [](T re, T im, T& outRe, T& outIm) {
             outRe = re;
             outIm = T(0) - im;
         },
         false, false},
        {"Sign", &vx::Sign<T>, &vx::Sign<T>, &vx::ComplexInterleavedSign<T>, &signRule<T>, &complexSignRule<T>, true,
         true},
        {"Pow2", &vx::Pow2<T>, &vx::Pow2<T>, nullptr,
         [](T x) {
             if constexpr (sizeof(T) == 8) {
                 return sk::skFdlibm_pow(2.0, x);
             } else {
                 return sk::skSingleLibm_pow(2.0f, x);
             }
         },
         [](T re, T im, T& outRe, T& outIm) { sk::locComplexPower(T(2), T(0), re, im, outRe, outIm); }, false,
         false},
    };
    void (*const interleavedRounding[])(T*, T*, ul, ul, ul) = {
        &vx::ComplexInterleavedCeil<T>, &vx::ComplexInterleavedFloor<T>, &vx::ComplexInterleavedFix<T>,
        &vx::ComplexInterleavedRound<T>};
    // Same order as kModes, as is the interleaved table above; the array type selects the split
    // overloads.
    SplitEntry<T> splitRounding[] = {&vx::Ceil<T>, &vx::Floor<T>, &vx::Fix<T>, &vx::Round<T>};
    for (int k = 0; k < 4; ++k) {
        const Rnd m = kModes[k];
        // The mode is captured by value, since the rule is stored in the table and called long
        // after this loop iteration has ended.
        const std::function<T(T)> rule = [m](T x) { return referenceRound(x, m); };
        ops.push_back({kModeNames[k], realRounding<T>(m), splitRounding[k], interleavedRounding[k], rule,
                       partwise(rule), false, false});
    }
    return ops;
}

// Specials, halves, subnormals, NaNs with payloads, random patterns and moderate values.
template <class T>
std::vector<T> sampleValues() {
    // The list holds 65 values: 18 fixed ones, 46 random ones and the signalling NaN.
    // checkInPlace() indexes it directly up to 21 without wrapping, so it must not shrink below
    // 22.
    typedef std::numeric_limits<T> L;
    std::vector<T> v = {T(0), -T(0), T(0.5), T(-0.5), T(2.5), T(-2.5), T(1.5), T(-0.4), L::infinity(),
                        -L::infinity(), L::quiet_NaN(), -L::quiet_NaN(), L::denorm_min(), -L::max(), T(3),
                        T(-1e30), T(7.25), T(-123.75)};
    vxtest::Random rng(45);
    for (int i = 0; i < 46; ++i) {
        v.push_back(i % 2 ? (sizeof(T) == 8 ? T(rng.anyDouble()) : T(rng.anyFloat())) : T(rng.uniform(-100, 100)));
    }
    v.push_back(sizeof(T) == 8 ? T(dbl(0x7FF4000000000001)) : T(flt(0x7FA00001)));  // signalling NaN
    return v;
}

bool aligned16(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15u) == 0; }

// Every byte of dst outside the written elements is untouched, and element i (the last one for
// stride 0) holds want(i).
template <class T, class Want>
void expectWritten(const Guarded<T>& dst, std::size_t width, ul sD, ul count, Want want) {
    // With a destination stride of 0 one element is written, or none when count is 0; min(count,
    // 1) covers both.
    EXPECT_TRUE(dst.onlyFirstWritten(sD == 0 ? std::min<ul>(count, 1) : count));
    for (ul i = 0; i < count; ++i) {
        if (sD == 0 && i + 1 != count) continue;
        // want always receives two references. For width 1 the callers may leave the second one
        // unset, and it is not read.
        T w[2];
        want(i, w[0], w[1]);
        for (std::size_t j = 0; j < width; ++j) {
            EXPECT_TRUE(sameBits(dst.get(sD == 0 ? 0 : i, j), w[j])) << "element " << i << " part " << j;
        }
    }
}

template <class T>
void checkShapes(const Op<T>& op) {
    constexpr ul W = 16 / sizeof(T);
    const std::vector<T> values = sampleValues<T>();
    const auto value = [&](ul i) { return values[i % values.size()]; };
    // The upper limit gives empty calls, tails without a block, whole blocks and blocks with a
    // tail. For float, W = 4 and the largest count is 11: two blocks and three leftover elements.
    for (ul count = 0; count <= 2 * W + 3; ++count) {
        for (ul sD = 0; sD <= 3; ++sD) {
            for (ul sS = 0; sS <= 3; ++sS) {
                // An offset of one element moves a buffer off its 16-byte boundary, so all four
                // combinations of aligned and misaligned source and destination are run.
                for (std::size_t offD : {std::size_t(0), sizeof(T)}) {
                    for (std::size_t offS : {std::size_t(0), sizeof(T)}) {
                        SCOPED_TRACE(::testing::Message() << op.name << " count=" << count << " sD=" << sD
                                                          << " sS=" << sS << " offsets " << offD << "," << offS);
                        const ul n = sS == 0 ? 1 : count;
                        const ul first = sS == 0 ? 0 : 1;
                        const auto at = [&](ul i) { return sS == 0 ? 0 : i; };
                        Guarded<T> sRe(n, sS, offS), sIm(n, sS, offS);
                        for (ul i = 0; i < n; ++i) {
                            // Shifting the start by count puts a given special value in different
                            // lanes and in the tail as count changes, and gives stride 0 a new
                            // scalar each time. The imaginary part starts at 29 so that it does
                            // not mirror the real part.
                            sRe.set(i, value(i * first + count));
                            sIm.set(i, value(i * first + 29));
                        }
                        sRe.snapshot();
                        sIm.snapshot();
                        if (op.real) {
                            Guarded<T> dst(count, sD, offD);
                            op.real(dst.data(), sRe.data(), sD, sS, count);
                            // Predicts whether the vector path is taken: unit-stride aligned
                            // destination, and a source that is either one repeated scalar or
                            // aligned with unit stride. The real pointers are tested, not the
                            // requested offsets.
                            const bool blocks = op.realBlocks && sD == 1 && aligned16(dst.data()) &&
                                                (sS == 0 || (sS == 1 && aligned16(sRe.data())));
                            expectWritten(dst, 1, sD, count, [&](ul i, T& r, T&) {
                                const T x = sRe.get(at(i));
                                // Elements in whole blocks come first and the rest use the scalar
                                // rule: with count = 11 and W = 4, elements 0 to 7 are in blocks
                                // and 8 to 10 are not. The distinction affects the expected value
                                // just for operations with nanBlocksAllOnes.
                                const bool inBlock = blocks && i < count / W * W;
                                r = inBlock && op.nanBlocksAllOnes && x != x ? allOnes<T>() : op.rule(x);
                            });
                        }
                        if (op.split) {
                            for (bool withIm : {true, false}) {
                                Guarded<T> dRe(count, sD, offD), dIm(count, sD, offD);
                                EXPECT_EQ(op.split(dRe.data(), dIm.data(), sRe.data(), withIm ? sIm.data() : nullptr,
                                                   sD, sS, count),
                                          0u);
                                const auto want = [&](ul i, T& r, T& m) {
                                    // A null imaginary source must act as +0, so the rule is given
                                    // T(0) in that case.
                                    op.complexRule(sRe.get(at(i)), withIm ? sIm.get(at(i)) : T(0), r, m);
                                };
                                // The two destinations are separate buffers, so the rule is
                                // evaluated for each of them and the part that is not being
                                // compared goes to a throwaway variable.
                                expectWritten(dRe, 1, sD, count, [&](ul i, T& r, T&) { T m; want(i, r, m); });
                                expectWritten(dIm, 1, sD, count, [&](ul i, T& r, T&) { T re; want(i, re, r); });
                            }
                        }
                        if (op.interleaved && offD == offS) {
                            Guarded<T> pSrc(n, sS, offS, 2), pDst(count, sD, offD, 2);
                            for (ul i = 0; i < n; ++i) {
                                pSrc.set(i, sRe.get(i), 0);
                                pSrc.set(i, sIm.get(i), 1);
                            }
                            op.interleaved(pDst.data(), pSrc.data(), sD, sS, count);
                            expectWritten(pDst, 2, sD, count, [&](ul i, T& r, T& m) {
                                op.complexRule(sRe.get(at(i)), sIm.get(at(i)), r, m);
                            });
                        }
                        // Checked against the snapshots taken before the calls, so an operation
                        // that writes to its source is caught.
                        EXPECT_TRUE(sRe.unchanged());
                        EXPECT_TRUE(sIm.unchanged());
                    }
                }
            }
        }
    }
}

TEST(SignRounding, EveryShapeFollowsItsElementRuleOnEveryPath) {
    for (const Op<double>& op : operations<double>()) checkShapes(op);
    for (const Op<float>& op : operations<float>()) checkShapes(op);
}

// Complex magnitude into a real buffer, and real to interleaved Conj.
template <class T>
void checkMagnitudeAndConjRC() {
    const std::vector<T> values = sampleValues<T>();
    for (ul count = 0; count <= 11; ++count) {
        for (ul sD = 0; sD <= 3; ++sD) {
            for (ul sS = 0; sS <= 3; ++sS) {
                SCOPED_TRACE(::testing::Message() << "count=" << count << " sD=" << sD << " sS=" << sS);
                const ul n = sS == 0 ? 1 : count;
                const auto at = [&](ul i) { return sS == 0 ? 0 : i; };
                Guarded<T> re(n, sS), im(n, sS), pairs(n, sS, 0, 2);
                for (ul i = 0; i < n; ++i) {
                    // The starting points 3 and 40 pair the infinities, NaNs and other fixed
                    // values in the real part with random values in the imaginary part.
                    re.set(i, values[(i + 3) % values.size()]);
                    im.set(i, values[(i + 40) % values.size()]);
                    pairs.set(i, re.get(i), 0);
                    pairs.set(i, im.get(i), 1);
                }
                Guarded<T> a(count, sD), b(count, sD), c(count, sD), rc(count, sD, 0, 2);
                vx::Abs<T>(a.data(), re.data(), im.data(), sD, sS, count);
                expectWritten(a, 1, sD, count, [&](ul i, T& r, T&) { r = hypotKernel(re.get(at(i)), im.get(at(i))); });
                // A null imaginary source still goes through the hypot kernel with +0, and the
                // expected value is computed in the same way.
                vx::Abs<T>(b.data(), re.data(), nullptr, sD, sS, count);
                expectWritten(b, 1, sD, count, [&](ul i, T& r, T&) { r = hypotKernel(re.get(at(i)), T(0)); });
                vx::ComplexInterleavedAbs<T>(c.data(), pairs.data(), sD, sS, count);
                expectWritten(c, 1, sD, count, [&](ul i, T& r, T&) { r = hypotKernel(re.get(at(i)), im.get(at(i))); });
                vx::ComplexInterleavedConjRC<T>(rc.data(), re.data(), sD, sS, count);
                expectWritten(rc, 2, sD, count, [&](ul i, T& r, T& m) {
                    r = re.get(at(i));
                    m = T(0);
                });
            }
        }
    }
}

TEST(SignRounding, ComplexMagnitudeAndRealToInterleavedConj) {
    checkMagnitudeAndConjRC<double>();
    checkMagnitudeAndConjRC<float>();
}

template <class T>
void checkInPlace(const Op<T>& op) {
    const std::vector<T> values = sampleValues<T>();
    // Eleven elements leave a tail for both widths: five blocks and one element for double, two
    // blocks and three for float.
    constexpr ul n = 11;
    for (ul s = 1; s <= 3; ++s) {
        SCOPED_TRACE(::testing::Message() << op.name << " stride=" << s);
        if (op.real) {
            Guarded<T> buf(n, s);
            for (ul i = 0; i < n; ++i) buf.set(i, values[i + 7]);
            op.real(buf.data(), buf.data(), s, s, n);
            for (ul i = 0; i < n; ++i) {
                const T x = values[i + 7];
                // Assumes that a Guarded buffer created without an offset starts on a 16-byte
                // boundary, so unit stride means blocks. The samples start at index 7, which
                // places both quiet NaNs inside the blocks at elements 3 and 4.
                const bool inBlock = op.realBlocks && s == 1 && i < n / (16 / sizeof(T)) * (16 / sizeof(T));
                EXPECT_TRUE(sameBits(buf.get(i), inBlock && op.nanBlocksAllOnes && x != x ? allOnes<T>() : op.rule(x)));
            }
        }
        Guarded<T> re(n, s), im(n, s), pairs(n, s, 0, 2);
        for (ul i = 0; i < n; ++i) {
            re.set(i, values[i]);
            im.set(i, values[n + i]);
            pairs.set(i, values[i], 0);
            pairs.set(i, values[n + i], 1);
        }
        // Source and destination are the same buffers, so both parts of an element must be read
        // before either is written: for Sign and Pow2 the imaginary result also depends on the
        // real input. The expected results come from values, because the inputs are gone by then.
        if (op.split) op.split(re.data(), im.data(), re.data(), im.data(), s, s, n);
        if (op.interleaved) op.interleaved(pairs.data(), pairs.data(), s, s, n);
        // The complexRule test skips the loop for Abs, which has neither a split nor an
        // interleaved entry in the table.
        for (ul i = 0; i < n && op.complexRule; ++i) {
            T wr, wi;
            op.complexRule(values[i], values[n + i], wr, wi);
            if (op.split) {
                EXPECT_TRUE(sameBits(re.get(i), wr) && sameBits(im.get(i), wi)) << "split " << i;
            }
            if (op.interleaved) {
                EXPECT_TRUE(sameBits(pairs.get(i, 0), wr) && sameBits(pairs.get(i, 1), wi)) << "interleaved " << i;
            }
        }
    }
}

TEST(SignRounding, InPlaceCallsGiveTheElementWiseResult) {
    for (const Op<double>& op : operations<double>()) checkInPlace(op);
    for (const Op<float>& op : operations<float>()) checkInPlace(op);
}

// ---------------------------------------------------------------------------------------------------
// The 128-bit functors lane by lane against the scalar functors, and the exported single drivers.

template <class T>
void checkLanes() {
    typedef std::conditional_t<sizeof(T) == 8, vx::f64x2, vx::f32x4> V;
    constexpr int W = 16 / sizeof(T);
    vxtest::Random rng(46);
    for (int k = 0; k < 20000; ++k) {
        V v;
        // Random bit patterns include NaNs and subnormals, and the lanes are filled independently,
        // so a lane that takes its result from a neighbour would be noticed.
        for (int j = 0; j < W; ++j) v[j] = sizeof(T) == 8 ? T(rng.anyDouble()) : T(rng.anyFloat());
        const V a = vx::AbsSSE2Ftor<V>()(v), u = vx::UminusSSE2Ftor<V>()(v);
        for (int j = 0; j < W; ++j) {
            EXPECT_TRUE(sameBits(T(a[j]), vx::AbsFtor<T>()(v[j])));
            EXPECT_TRUE(sameBits(T(u[j]), vx::UminusFtor<T>()(v[j])));
        }
    }
}

TEST(SignRounding, VectorFunctorsMatchTheScalarFunctorsLaneByLane) {
    SCOPED_TRACE(vxtest::seedNote());
    checkLanes<double>();
    checkLanes<float>();
    // The exported single drivers: blocks and tail agree with the scalar functors.
    alignas(16) float src[11], dst[11];
    vxtest::Random rng(47);
    for (float& x : src) x = rng.anyFloat();
    // Count 11 gives two vectors of four and a tail of three, so both functors passed here are
    // used.
    vx::unaryVectorSSE2OpFloat(dst, src, 1, 1, 11, vx::AbsSSE2Ftor<vx::f32x4>(), vx::AbsFtor<float>());
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(sameBits(dst[i], vx::AbsFtor<float>()(src[i]))) << i;
    // Source stride 0 repeats src[0] over all eleven results, in the blocks and in the tail.
    vx::unaryVectorSSE2OpFloat(dst, src, 1, 0, 11, vx::UminusSSE2Ftor<vx::f32x4>(), vx::UminusFtor<float>());
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(sameBits(dst[i], vx::UminusFtor<float>()(src[0]))) << i;
}

}  // namespace

// IsFinite, IsInf, IsNaN over every element type and layout, decided by the bit pattern.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "vxkit/unary/classification.hpp"

namespace {

using vxtest::dbl;
using vxtest::flt;

// Serves both widths: a float pattern sits in the low 32 bits of bits and fromBits drops the rest.
// For one real value exactly one of finite, inf and nan is true, so a new row sets a single 1.
struct Case {
    std::uint64_t bits;
    bool finite, inf, nan;
    const char* why;
};

// The rows straddle the class borders. As integers, 0x7FEFFFFFFFFFFFFF, 0x7FF0000000000000 and
// 0x7FF0000000000001 are neighbours but finite, infinite and NaN in turn, so a comparison that is
// off by one fails here.
const Case kDoubleCases[] = {
    {0x3FF0000000000000ull, 1, 0, 0, "1"},
    {0x8000000000000000ull, 1, 0, 0, "-0"},
    {0x7FEFFFFFFFFFFFFFull, 1, 0, 0, "largest finite"},
    {0x0000000000000001ull, 1, 0, 0, "smallest subnormal"},
    {0x7FF0000000000000ull, 0, 1, 0, "+Inf"},
    {0xFFF0000000000000ull, 0, 1, 0, "-Inf"},
    {0x7FF0000000000001ull, 0, 0, 1, "smallest signalling NaN pattern"},
    {0x7FF8000000000000ull, 0, 0, 1, "quiet NaN"},
    {0xFFF8000000000000ull, 0, 0, 1, "NaN with the sign bit set"},
    {0xFFFFFFFFFFFFFFFFull, 0, 0, 1, "all ones"},
};
// The same borders lie at 0x7F7FFFFF, 0x7F800000 and 0x7F800001.
const Case kFloatCases[] = {
    {0x3F800000u, 1, 0, 0, "1"},
    {0x80000000u, 1, 0, 0, "-0"},
    {0x7F7FFFFFu, 1, 0, 0, "largest finite"},
    {0x00000001u, 1, 0, 0, "smallest subnormal"},
    {0x7F800000u, 0, 1, 0, "+Inf"},
    {0xFF800000u, 0, 1, 0, "-Inf"},
    {0x7F800001u, 0, 0, 1, "smallest signalling NaN pattern"},
    {0xFFC00000u, 0, 0, 1, "NaN with the sign bit set"},
};

// Chooses by size alone, so T has to be double or float.
template <class T>
T fromBits(std::uint64_t b) {
    if constexpr (sizeof(T) == 8) {
        return dbl(b);
    } else {
        return flt(static_cast<std::uint32_t>(b));
    }
}

// Runs one table through the three real entries and compares row by row. The tables have 10 and 9
// rows, less than one 16-element block, so whole blocks are left to checkBlocks and checkLayouts.
template <class T, std::size_t N>
void checkReal(const Case (&cases)[N]) {
    std::vector<T> src;
    for (const Case& c : cases) src.push_back(fromBits<T>(c.bits));
    // Plain arrays, because std::vector<bool> packs its elements and has no bool* to pass as a
    // destination.
    bool fin[N], inf[N], nan[N];
    vx::IsFinite<T>(fin, src.data(), 1, 1, N);
    vx::IsInf<T>(inf, src.data(), 1, 1, N);
    vx::IsNaN<T>(nan, src.data(), 1, 1, N);
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(fin[i], cases[i].finite) << cases[i].why;
        EXPECT_EQ(inf[i], cases[i].inf) << cases[i].why;
        EXPECT_EQ(nan[i], cases[i].nan) << cases[i].why;
    }
}

TEST(Classification, RealClassBoundaries) {
    checkReal<double>(kDoubleCases);
    checkReal<float>(kFloatCases);
}

// Complex: finite when both parts are, infinite when either is, NaN when either is.
template <class T>
void checkComplex() {
    const T inf = std::numeric_limits<T>::infinity(), nan = std::numeric_limits<T>::quiet_NaN();
    struct CCase {
        T re, im;
        bool finite, isInf, isNaN;
        const char* why;
    };
    // Unlike real values, a complex value can be infinite and NaN at once. The mixed rows come in
    // both orders, and the others put the special part on either side, so a rule that looks at one
    // part only is caught.
    const CCase cases[] = {
        {1, 2, 1, 0, 0, "finite"},         {inf, nan, 0, 1, 1, "Inf and NaN: both"},
        {nan, inf, 0, 1, 1, "NaN and Inf: both"}, {1, nan, 0, 0, 1, "NaN imaginary part"},
        {-inf, 0, 0, 1, 0, "infinite real part"}, {0, -inf, 0, 1, 0, "infinite imaginary part"},
    };
    // The buffer sizes follow from the table, so adding a row needs no other change.
    constexpr std::size_t n = sizeof cases / sizeof cases[0];
    T re[n], im[n], pairs[2 * n];
    for (std::size_t i = 0; i < n; ++i) {
        // One pass fills both layouts with the same values: row 1 puts Inf in re[1] and pairs[2],
        // and NaN in im[1] and pairs[3]. Split and interleaved entries therefore share one set of
        // answers.
        pairs[2 * i] = re[i] = cases[i].re;
        pairs[2 * i + 1] = im[i] = cases[i].im;
    }
    // The first index is the test: 0 finite, 1 infinite, 2 NaN. The calls below, the order of
    // expected and the number in the failure messages all depend on it.
    bool split[3][n], inter[3][n];
    vx::IsFinite<T>(split[0], re, im, 1, 1, n);
    vx::IsInf<T>(split[1], re, im, 1, 1, n);
    vx::IsNaN<T>(split[2], re, im, 1, 1, n);
    // Strides of the interleaved entries count pairs, so stride 1 moves on by two scalars.
    vx::ComplexInterleavedIsFinite<T>(inter[0], pairs, 1, 1, n);
    vx::ComplexInterleavedIsInf<T>(inter[1], pairs, 1, 1, n);
    vx::ComplexInterleavedIsNaN<T>(inter[2], pairs, 1, 1, n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool expected[3] = {cases[i].finite, cases[i].isInf, cases[i].isNaN};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(split[k][i], expected[k]) << cases[i].why << " split test " << k;
            EXPECT_EQ(inter[k][i], expected[k]) << cases[i].why << " interleaved test " << k;
        }
    }
}

TEST(Classification, ComplexRules) {
    checkComplex<double>();
    checkComplex<float>();
}

TEST(Classification, StridesAndGuards) {
    // Source stride 2 picks 1, Inf and NaN from indices 0, 2 and 4.
    const double src[6] = {1, 0, __builtin_inf(), 0, __builtin_nan(""), 0};
    // Three results at stride 3, starting one byte off alignment; get(i) takes the number of the
    // result, not its distance from the start.
    vxtest::Guarded<bool> dst(3, 3, 1);
    // The entries take a non-const source pointer. The array itself is const, so they may only
    // read through it.
    vx::IsFinite<double>(dst.data(), const_cast<double*>(src), 3, 2, 3);
    EXPECT_TRUE(dst.get(0));
    EXPECT_FALSE(dst.get(1));
    EXPECT_FALSE(dst.get(2));
    EXPECT_TRUE(dst.onlyFirstWritten(3));
    // Interleaved stride 2 reads the pairs 0 and 2.
    vxtest::Guarded<bool> d2(2);
    // Were the stride counted in scalars, the second read would be (src[2], src[3]) = (Inf, 0),
    // which is not a NaN, and the second check would fail.
    vx::ComplexInterleavedIsNaN<double>(d2.data(), const_cast<double*>(src), 1, 2, 2);
    EXPECT_FALSE(d2.get(0));
    EXPECT_TRUE(d2.get(1)) << "pair (src[4], src[5])";
    // Destination stride 0: every result goes to dst[0] and the last remains.
    bool one[2] = {false, false};
    // The results are false, false, true in source order, so one[0] ends up true only if the last
    // element is also stored last.
    vx::IsNaN<double>(one, const_cast<double*>(src), 0, 2, 3);
    EXPECT_TRUE(one[0]);
    EXPECT_FALSE(one[1]);
}

// Unit-stride data runs in blocks of 16: every count, misaligned buffers and random patterns of every
// class give the answers of the bit tests.
template <class T>
void checkBlocks() {
    // The salt gives this test its own sequence under the common seed.
    vxtest::Random rng(51);
    SCOPED_TRACE(vxtest::seedNote());
    // An unsigned type of the same width as T, which the bit casts below require.
    typedef std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t> U;
    constexpr int fracBits = sizeof(T) == 8 ? 52 : 23;
    const U expMask = sizeof(T) == 8 ? U(0x7FF0000000000000ull) : U(0x7F800000u);
    // 53 is three blocks of 16 and a tail of 5. Count 0 has no elements to compare, so it only
    // checks that nothing is written.
    for (unsigned long count = 0; count <= 53; ++count)
        for (std::size_t off : {std::size_t(0), sizeof(T), std::size_t(8)}) {
            // The offsets are in bytes: 0, 4 and 8 for float, while for double the last two are
            // both 8.
            vxtest::Guarded<T> src(count, 1, off);
            // The three destinations start at different byte offsets; off % 3 gives 0, 1 and 2 for
            // the float offsets 0, 4 and 8.
            vxtest::Guarded<bool> fin(count, 1, off % 3), inf(count, 1, 1), nan(count, 1, 5);
            for (unsigned long i = 0; i < count; ++i) {
                U u = sizeof(T) == 8 ? U(rng.bits64()) : U(rng.bits32());
                // A random double has an exponent of all ones only once in 2048 draws, so without
                // this step nearly all elements would be finite.
                if (i % 3 == 0) u |= expMask;                                   // Inf or NaN
                // Clears the fraction and keeps sign and exponent. Elements 0, 21 and 42 pass both
                // steps and become infinities; element 3 passes only the first and is almost
                // surely a NaN; element 7 passes only the second and is usually a finite power of
                // two.
                if (i % 7 == 0) u &= ~((U(1) << fracBits) - 1) | (U(1) << fracBits);  // Inf-like fractions
                src.set(i, __builtin_bit_cast(T, u));
            }
            vx::IsFinite<T>(fin.data(), src.data(), 1, 1, count);
            vx::IsInf<T>(inf.data(), src.data(), 1, 1, count);
            vx::IsNaN<T>(nan.data(), src.data(), 1, 1, count);
            for (unsigned long i = 0; i < count; ++i) {
                const U u = __builtin_bit_cast(U, src.get(i));
                // The reference answer uses integer operations only, independent of how
                // floating-point comparisons treat NaNs. For the float 0x7F800001 the exponent is
                // all ones and the fraction is 1, so it is a NaN.
                const bool allOnes = (u & expMask) == expMask, zeroFrac = (u & ((U(1) << fracBits) - 1)) == 0;
                // A fatal assertion leaves only this helper, so after a failure for double the
                // float run still takes place.
                ASSERT_EQ(fin.get(i), !allOnes) << "count " << count << " element " << i;
                ASSERT_EQ(inf.get(i), allOnes && zeroFrac) << "count " << count << " element " << i;
                ASSERT_EQ(nan.get(i), allOnes && !zeroFrac) << "count " << count << " element " << i;
            }
            ASSERT_TRUE(fin.onlyFirstWritten(count) && inf.onlyFirstWritten(count) && nan.onlyFirstWritten(count));
        }
}

TEST(Classification, BlocksGiveTheBitTestsAnswers) {
    checkBlocks<double>();
    checkBlocks<float>();
}

// No status flag on either path: 16 unit-stride elements run as one block, stride 2 runs the scalar
// loop. Signalling and quiet NaNs, infinities and finite values, as real and as complex data.
template <class T>
void checkNoFlags(std::uint64_t snan, std::uint64_t qnan, std::uint64_t inf) {
    // 32 is exactly what the widest calls read: 16 pairs, or 16 elements at stride 2 with the
    // imaginary parts starting at src + 1.
    T src[32];
    const std::uint64_t patterns[4] = {snan, qnan, inf, 0};
    // At stride 2 the real entries see only the even positions, the signalling NaN and the
    // infinity; the quiet NaN and the zero come in as imaginary parts through src + 1.
    for (int i = 0; i < 32; ++i) src[i] = fromBits<T>(patterns[i % 4]);
    bool out[32];
    for (unsigned long stride : {1ul, 2ul}) {
        // Clearing after src is filled drops whatever the filling raised. The flags are sticky, so
        // the single check at the end covers all the calls, though a failure does not tell which
        // one raised.
        std::feclearexcept(FE_ALL_EXCEPT);
        vx::IsFinite<T>(out, src, 1, stride, 16);
        vx::IsInf<T>(out, src, 1, stride, 16);
        vx::IsNaN<T>(out, src, 1, stride, 16);
        vx::IsFinite<T>(out, src, src + 1, 1, stride, 16);
        vx::IsInf<T>(out, src, src + 1, 1, stride, 16);
        vx::IsNaN<T>(out, src, src + 1, 1, stride, 16);
        // These calls keep source stride 1 in both rounds, since 16 pairs already use up src.
        vx::ComplexInterleavedIsFinite<T>(out, src, 1, 1, 16);
        vx::ComplexInterleavedIsInf<T>(out, src, 1, 1, 16);
        vx::ComplexInterleavedIsNaN<T>(out, src, 1, 1, 16);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << "stride " << stride;
    }
}

TEST(Classification, RaisesNoStatusFlag) {
    checkNoFlags<double>(0x7FF0000000000001ull, 0xFFF8000000000000ull, 0xFFF0000000000000ull);
    checkNoFlags<float>(0x7F800001u, 0xFFC00000u, 0x7F800000u);
}

// Every layout the entries can meet, under the active target: source offsets of 0 to 3 elements from
// a 16-byte boundary, destination offsets of 0 to 3 bytes, counts 0 to 70 (none, part of, and several
// 16-element blocks with every tail). Each lane position sees every pattern, the answers are the
// table's, only the first count bools are written, and the status flags are as before the call
// (clear, or with one already raised).
const Case kDoubleLayoutPatterns[] = {
    {0x7FF0000000000001ull, 0, 0, 1, "signalling NaN, only the lowest fraction bit"},
    {0xFFF4000000000000ull, 0, 0, 1, "negative signalling NaN, lower word zero"},
    {0x7FF0000100000000ull, 0, 0, 1, "signalling NaN, fraction in the upper word only"},
    {0x7FF8000000000000ull, 0, 0, 1, "quiet NaN"},
    {0xFFF8000000000001ull, 0, 0, 1, "negative quiet NaN"},
    {0x7FF0000000000000ull, 0, 1, 0, "+Inf"},
    {0xFFF0000000000000ull, 0, 1, 0, "-Inf"},
    {0x0000000000000001ull, 1, 0, 0, "smallest subnormal"},
    {0x800FFFFFFFFFFFFFull, 1, 0, 0, "negative largest subnormal"},
    {0x0000000000000000ull, 1, 0, 0, "+0"},
    {0x8000000000000000ull, 1, 0, 0, "-0"},
    {0x7FEFFFFFFFFFFFFFull, 1, 0, 0, "largest finite"},
    {0xFFEFFFFFFFFFFFFFull, 1, 0, 0, "most negative finite"},
};
// One row fewer than for double: a float has no upper word that could hold the fraction alone.
const Case kFloatLayoutPatterns[] = {
    {0x7F800001u, 0, 0, 1, "signalling NaN, only the lowest fraction bit"},
    {0xFFA00000u, 0, 0, 1, "negative signalling NaN"},
    {0x7FC00000u, 0, 0, 1, "quiet NaN"},
    {0xFFC00001u, 0, 0, 1, "negative quiet NaN"},
    {0x7F800000u, 0, 1, 0, "+Inf"},
    {0xFF800000u, 0, 1, 0, "-Inf"},
    {0x00000001u, 1, 0, 0, "smallest subnormal"},
    {0x807FFFFFu, 1, 0, 0, "negative largest subnormal"},
    {0x00000000u, 1, 0, 0, "+0"},
    {0x80000000u, 1, 0, 0, "-0"},
    {0x7F7FFFFFu, 1, 0, 0, "largest finite"},
    {0xFF7FFFFFu, 1, 0, 0, "most negative finite"},
};

// Tries each combination of count, offsets and entry on fresh buffers. Counts 16 to 70 are 55
// consecutive values, more than the 13 or 12 patterns, so each position of the first block meets
// every row.
template <class T, std::size_t N>
void checkLayouts(const Case (&patterns)[N]) {
    // The entry names are overloaded for real and split sources; converting to this pointer type
    // selects the real one.
    typedef void (*Entry)(bool*, T*, unsigned long, unsigned long, unsigned long);
    // Pairs each entry with the Case member that holds its answer, so one loop body serves all
    // three.
    const struct {
        Entry entry;
        bool Case::*expected;
        const char* name;
    } tests[] = {{vx::IsFinite<T>, &Case::finite, "IsFinite"},
                 {vx::IsInf<T>, &Case::inf, "IsInf"},
                 {vx::IsNaN<T>, &Case::nan, "IsNaN"}};
    for (unsigned long count = 0; count <= 70; ++count)
        for (std::size_t srcOff = 0; srcOff < 4; ++srcOff)
            for (std::size_t dstOff = 0; dstOff < 4; ++dstOff)
                for (const auto& t : tests) {
                    // The pattern of element i moves with the count, so every lane position meets each.
                    const auto pattern = [&](unsigned long i) -> const Case& { return patterns[(i + count) % N]; };
                    // The source offset counts elements: 0, 4, 8 and 12 bytes for float. For
                    // double, offset 2 is 16 bytes and so aligned again.
                    vxtest::Guarded<T> src(count, 1, srcOff * sizeof(T));
                    // Element 0 of the double table holds row 1 at count 14 and row 2 at count 15.
                    for (unsigned long i = 0; i < count; ++i) src.set(i, fromBits<T>(pattern(i).bits));
                    vxtest::Guarded<bool> dst(count, 1, dstOff);
                    std::feclearexcept(FE_ALL_EXCEPT);
                    // Even counts start with clear flags and show that none is raised; odd counts
                    // start with inexact raised and show that it is not cleared.
                    if (count % 2 == 1) std::feraiseexcept(FE_INEXACT);
                    const int flags = std::fetestexcept(FE_ALL_EXCEPT);
                    t.entry(dst.data(), src.data(), 1, 1, count);
                    // Read straight after the call, before the comparisons and messages can touch
                    // the flags.
                    const int flagsAfter = std::fetestexcept(FE_ALL_EXCEPT);
                    // Keeps the inexact flag raised above from leaking into later code.
                    std::feclearexcept(FE_ALL_EXCEPT);
                    // A lambda, so the message is built only when an assertion fails.
                    const auto where = [&] {
                        return ::testing::Message() << t.name << " count " << count << " source offset " << srcOff
                                                    << " destination offset " << dstOff;
                    };
                    ASSERT_EQ(flagsAfter, flags) << where();
                    for (unsigned long i = 0; i < count; ++i)
                        ASSERT_EQ(dst.get(i), pattern(i).*t.expected) << where() << " element " << i << ": "
                                                                      << pattern(i).why;
                    ASSERT_TRUE(dst.onlyFirstWritten(count)) << where();
                }
}

TEST(Classification, EveryLayoutOfTheBlocksUnderTheActiveTarget) {
    checkLayouts<double>(kDoubleLayoutPatterns);
    checkLayouts<float>(kFloatLayoutPatterns);
}

// Bool and integer sources are never read: the source is an inaccessible page, so any read faults.
class Unreadable {
public:
    // The size is set before the mapping because the constructor body uses it. With PROT_NONE any
    // access stops the test process instead of giving a failed expectation.
    Unreadable() : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
        page_ = mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    }
    // The object owns its page, so hand it on by reference: a copy's destructor would unmap the
    // same address.
    ~Unreadable() { munmap(page_, size_); }
    // The start of a page is aligned for every element type used here, and the cast itself reads
    // nothing.
    template <class T>
    T* as() const { return static_cast<T*>(page_); }

private:
    std::size_t size_;
    void* page_;
};

// An integer or bool has no infinity or NaN, so the answers are known without the data: finite
// true, the others false. The same page serves as real and imaginary source, and five elements of
// at most 8 bytes stay well inside it.
template <class T>
void checkConstant(const Unreadable& poison) {
    vxtest::Guarded<bool> fin(5), inf(5), nan(5), sfin(5), sinf(5), snan(5);
    vx::IsFinite<T>(fin.data(), poison.as<T>(), 1, 1, 5);
    vx::IsInf<T>(inf.data(), poison.as<T>(), 1, 1, 5);
    vx::IsNaN<T>(nan.data(), poison.as<T>(), 1, 1, 5);
    vx::IsFinite<T>(sfin.data(), poison.as<T>(), poison.as<T>(), 1, 1, 5);
    vx::IsInf<T>(sinf.data(), poison.as<T>(), poison.as<T>(), 1, 1, 5);
    vx::IsNaN<T>(snan.data(), poison.as<T>(), poison.as<T>(), 1, 1, 5);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(fin.get(i) && sfin.get(i));
        EXPECT_FALSE(inf.get(i) || sinf.get(i) || nan.get(i) || snan.get(i));
    }
}

TEST(Classification, IntegerAndLogicalSourcesAreNeverRead) {
    // One page serves all the types, since nothing is ever stored in it.
    Unreadable poison;
    checkConstant<bool>(poison);
    checkConstant<signed char>(poison);
    checkConstant<unsigned char>(poison);
    checkConstant<short>(poison);
    checkConstant<unsigned short>(poison);
    checkConstant<int>(poison);
    checkConstant<unsigned int>(poison);
    checkConstant<long long>(poison);
    checkConstant<unsigned long long>(poison);
}

}  // namespace

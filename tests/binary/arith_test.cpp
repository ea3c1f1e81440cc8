// Plus, Minus, Times, Rdivide on real and split data: IEEE results, mixed-precision rounding, the
// split imaginary-part rules, and identical bits on every path (aligned, misaligned, broadcast, strided).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "vxkit/binary/arith.hpp"

namespace {

using vxtest::Guarded;
using vxtest::sameBits;

// Compares the real operations, and the split forms of Plus and Minus, with plain C++ arithmetic
// on the same operands. An Op value selects the library entry in callReal or callSplit and the
// matching operator in apply, so one loop can run through the operations. Small tables fix the
// signed zeros and other special results. The path checks then fill guarded buffers with random
// values for each layout and count, call the library, work out every element again, and last look
// at what was written around the results.
enum class Op { Plus, Minus, Times, Rdivide };
const Op kOps[] = {Op::Plus, Op::Minus, Op::Times, Op::Rdivide};
// Rdivide is the default case here and in apply, callReal and callSplit. A new Op needs its own
// case in all four, or it would run and be reported as a division.
const char* name(Op op) {
    switch (op) {
        case Op::Plus: return "Plus";
        case Op::Minus: return "Minus";
        case Op::Times: return "Times";
        default: return "Rdivide";
    }
}

// W is the type the operation is carried out in, not the type of the result. The callers convert
// to the destination type afterwards, so with W = double and a float destination the conversion is
// a separate last step, as in the mixed-precision entries.
template <class W>
W apply(Op op, W a, W b) {
    switch (op) {
        case Op::Plus: return a + b;
        case Op::Minus: return a - b;
        case Op::Times: return a * b;
        default: return a / b;
    }
}

// Strides count elements, and a source stride of 0 uses the first element for the whole array. The
// pointers are not const because the library's parameters are not.
template <class T0, class T1, class T2>
void callReal(Op op, T0* d, T1* a, T2* b, unsigned long sD, unsigned long sA, unsigned long sB, unsigned long n) {
    switch (op) {
        case Op::Plus: return vx::Plus<T0, T1, T2>(d, a, b, sD, sA, sB, n);
        case Op::Minus: return vx::Minus<T0, T1, T2>(d, a, b, sD, sA, sB, n);
        case Op::Times: return vx::Times<T0, T1, T2>(d, a, b, sD, sA, sB, n);
        default: return vx::Rdivide<T0, T1, T2>(d, a, b, sD, sA, sB, n);
    }
}

// Runs a single element with strides of 1. The operands are taken by value, which gives the call
// modifiable objects to point to even when the caller passes constants.
template <class T0, class T1, class T2>
T0 one(Op op, T1 a, T2 b) {
    T0 d;
    callReal<T0, T1, T2>(op, &d, &a, &b, 1, 1, 1, 1);
    return d;
}

TEST(ArithReal, IeeeSpecialResults) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Op op;
        double a, b, expected;
        const char* why;
    };
    const Case cases[] = {
        {Op::Rdivide, 1, 0.0, inf, "x / +0 is +Inf"},
        {Op::Rdivide, 1, -0.0, -inf, "x / -0 is -Inf"},
        {Op::Rdivide, -1, -0.0, inf, "signs multiply"},
        {Op::Minus, 0.0, 0.0, 0.0, "+0 - +0 is +0"},
        {Op::Plus, -0.0, -0.0, -0.0, "-0 + -0 is -0"},
        {Op::Plus, -0.0, 0.0, 0.0, "-0 + +0 is +0"},
        {Op::Times, -0.0, 5, -0.0, "sign of a zero product"},
        {Op::Rdivide, 1, inf, 0.0, "x / Inf is 0"},
    };
    // The operands and results in the table, 0, 1, 5 and Inf with their signs, are the same values
    // in float, so one row serves both precisions. Bits are compared because == takes -0 and +0
    // for equal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(sameBits(one<double, double, double>(c.op, c.a, c.b), c.expected));
        EXPECT_TRUE(sameBits(one<float, float, float>(c.op, float(c.a), float(c.b)), float(c.expected)));
    }
    // Only the fact of a NaN is checked for invalid operations, since IEEE 754 leaves the sign of
    // such a NaN open.
    EXPECT_TRUE(std::isnan(one<double, double, double>(Op::Rdivide, 0.0, 0.0))) << "0 / 0";
    EXPECT_TRUE(std::isnan(one<double, double, double>(Op::Minus, inf, inf))) << "Inf - Inf";
    EXPECT_TRUE(std::isnan(one<float, float, float>(Op::Times, 0.0f, float(inf)))) << "0 * Inf";
}

TEST(ArithReal, MixedPrecisionRoundsTheDoubleResultOnce) {
    // 1 + 2^-30 exists in double and rounds to 1 in single.
    EXPECT_TRUE(sameBits(one<float, float, double>(Op::Plus, 1.0f, std::ldexp(1.0, -30)), 1.0f));
    EXPECT_TRUE(sameBits(one<float, double, float>(Op::Times, 0.1, 3.0f), static_cast<float>(0.1 * 3.0)));
    // A single rounding, not two: (float)(a/b) in double differs from float(a)/float(b) here.
    const double a = 1.0000000596046448;  // 1 + 2^-24, not a float
    EXPECT_TRUE(sameBits(one<float, double, float>(Op::Rdivide, a, 3.0f), static_cast<float>(a / 3.0)));

    vxtest::Random rng(1);
    SCOPED_TRACE(vxtest::seedNote());
    for (int i = 0; i < 20000; ++i) {
        const double da = rng.mixedDouble(), db = rng.mixedDouble();
        const float fa = rng.mixedFloat(), fb = rng.mixedFloat();
        for (Op op : kOps) {
            // The third argument of sameBits, true here, lets two NaNs differ in payload, as
            // bothNaN does in checkRealPaths. The random operands can both be NaN.
            ASSERT_TRUE(sameBits(one<float, float, double>(op, fa, db), float(apply<double>(op, fa, db)), true))
                << name(op);
            ASSERT_TRUE(sameBits(one<float, double, float>(op, da, fb), float(apply<double>(op, da, fb)), true))
                << name(op);
        }
    }
}

// Every path gives the same bits: random data through aligned, misaligned, broadcast and strided
// buffers, for every count up to 2W+3, with guards around every buffer.
template <class T0, class T1, class T2>
void checkRealPaths() {
    // W is the number of destination elements in 16 bytes, 2 for double and 4 for float. Counts up
    // to 2W + 3 thus reach 7 and 11, which covers the empty array, fewer elements than a block,
    // exact blocks and blocks with a remainder.
    constexpr unsigned long W = 16 / sizeof(T0);
    struct Layout {
        unsigned long sD, sA, sB;
        std::size_t oD, oA, oB;
    };
    // Each row has three strides, then three starting offsets in bytes, both in the order
    // destination, a, b. An offset of 8 takes that buffer off its 16-byte boundary, which should
    // change the path but not the bits.
    const Layout layouts[] = {
        {1, 1, 1, 0, 0, 0}, {1, 1, 1, 8, 0, 0}, {1, 1, 1, 0, 8, 0}, {1, 1, 1, 0, 0, 8}, {1, 0, 1, 0, 8, 0},
        {1, 1, 0, 0, 0, 8}, {1, 0, 0, 0, 0, 0}, {1, 2, 1, 0, 0, 0}, {2, 1, 1, 0, 0, 0}, {3, 2, 0, 8, 8, 0},
    };
    vxtest::Random rng(2);
    SCOPED_TRACE(vxtest::seedNote());
    for (Op op : kOps)
        for (const Layout& l : layouts)
            for (unsigned long count = 0; count <= 2 * W + 3; ++count) {
                Guarded<T0> d(count, l.sD, l.oD);
                // A source with stride 0 still gets count elements at stride 1, each with its own
                // random value. If the library moved along such a source instead of repeating
                // element 0, the results would differ from the expected ones.
                Guarded<T1> a(count, l.sA ? l.sA : 1, l.oA);
                Guarded<T2> b(count, l.sB ? l.sB : 1, l.oB);
                for (unsigned long i = 0; i < count; ++i) {
                    a.set(i, rng.mixed<T1>());
                    b.set(i, rng.mixed<T2>());
                }
                // The snapshots have to follow the last set and come before the call, because
                // unchanged is asked about them afterwards.
                a.snapshot();
                b.snapshot();
                callReal<T0, T1, T2>(op, d.data(), a.data(), b.data(), l.sD, l.sA, l.sB, count);
                for (unsigned long i = 0; i < count; ++i) {
                    // This W is a type and hides the block size W above. It is the common type of
                    // equal sources and double for mixed ones, the precision in which the expected
                    // value has to be formed before it is converted to T0.
                    typedef std::conditional_t<std::is_same_v<T1, T2>, T1, double> W;
                    const T1 x = a.get(l.sA ? i : 0);
                    const T2 y = b.get(l.sB ? i : 0);
                    const T0 expected = T0(apply<W>(op, W(x), W(y)));
                    // With both operands NaN the payload is not specified.
                    const bool bothNaN = x != x && y != y;
                    // x != x holds only for a NaN. With one NaN operand the bits must still agree;
                    // with two, which payload survives depends on the order of the operands in the
                    // instruction.
                    ASSERT_TRUE(sameBits(d.get(i), expected, bothNaN))
                        << name(op) << " count " << count << " element " << i << " strides " << l.sD << ","
                        << l.sA << "," << l.sB << " offsets " << l.oD << "," << l.oA << "," << l.oB;
                }
                // For count 0 the loop above does nothing, so these three checks are the whole
                // test: an empty call must write nowhere.
                ASSERT_TRUE(d.onlyFirstWritten(count));
                ASSERT_TRUE(a.unchanged());
                ASSERT_TRUE(b.unchanged());
            }
}

TEST(ArithReal, AllPathsGiveTheSameBits) {
    checkRealPaths<double, double, double>();
    checkRealPaths<float, float, float>();
    checkRealPaths<float, float, double>();
    checkRealPaths<float, double, float>();
}

TEST(ArithReal, BroadcastFirstOperandKeepsItsSide) {
    alignas(16) float a[1] = {10};
    alignas(16) float b[7] = {1, 2, 3, 4, 5, 6, 7};
    alignas(16) float d[7];
    // Seven floats are one block of four and three leftovers. Minus and Rdivide are used because
    // their operands cannot be swapped: the first element is 10 - 1 = 9, and a path that exchanged
    // the sides would give -9.
    vx::Minus<float, float, float>(d, a, b, 1, 0, 1, 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d[i], 10 - b[i]) << "Minus " << i;
    vx::Rdivide<float, float, float>(d, a, b, 1, 0, 1, 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d[i], 10 / b[i]) << "Rdivide " << i;
}

// The imaginary source pointers ai and bi may be null, in which case that operand counts as real.
// The returned value is 0 in the Plus and Minus calls checked below.
template <class T0, class T1, class T2>
unsigned long callSplit(Op op, T0* dr, T0* di, T1* ar, T1* ai, T2* br, T2* bi, unsigned long sD, unsigned long sA,
                        unsigned long sB, unsigned long n) {
    switch (op) {
        case Op::Plus: return vx::Plus<T0, T1, T2>(dr, di, ar, ai, br, bi, sD, sA, sB, n);
        case Op::Minus: return vx::Minus<T0, T1, T2>(dr, di, ar, ai, br, bi, sD, sA, sB, n);
        case Op::Times: return vx::Times<T0, T1, T2>(dr, di, ar, ai, br, bi, sD, sA, sB, n);
        default: return vx::Rdivide<T0, T1, T2>(dr, di, ar, ai, br, bi, sD, sA, sB, n);
    }
}

TEST(ArithSplit, PlusWithOneImaginarySourceKeepsNegativeZeroOnlyInsideBlocks) {
    alignas(16) float aRe[6] = {1, 2, 3, 4, 5, 6}, aIm[6], bRe[6] = {1, 1, 1, 1, 1, 1};
    for (float& v : aIm) v = -0.0f;
    alignas(16) float re[8], im[8];
    // Six floats make one block of four and a tail of two. In the block the present part is copied
    // and -0 stays -0; in the tail the missing part is added as +0, and -0 + +0 is +0.
    EXPECT_EQ((vx::Plus<float, float, float>(re, im, aRe, aIm, bRe, nullptr, 1, 1, 1, 6)), 0u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(sameBits(im[i], -0.0f)) << "block element " << i;
    for (int i = 4; i < 6; ++i) EXPECT_TRUE(sameBits(im[i], 0.0f)) << "tail element " << i;
    // A misaligned destination sends all six through the scalar loop.
    vx::Plus<float, float, float>(re + 1, im + 1, aRe, aIm, bRe, nullptr, 1, 1, 1, 6);
    for (int i = 1; i < 7; ++i) EXPECT_TRUE(sameBits(im[i], 0.0f)) << "scalar element " << i;
}

TEST(ArithSplit, MinusImaginaryZeroSigns) {
    struct Case {
        bool hasA, hasB;
        float ai, bi, expected;
        const char* why;
    };
    // A missing aIm cannot be handled by negating bIm: for bIm = +0 that would give -0, where 0 -
    // (+0) is +0. A missing bIm is simpler, since aIm - 0 equals aIm even for -0.
    const Case cases[] = {
        {false, true, 0, 0.0f, 0.0f, "0 - (+0) is +0"},
        {false, true, 0, -0.0f, 0.0f, "0 - (-0) is +0"},
        {true, false, -0.0f, 0, -0.0f, "aIm unchanged"},
        {true, true, -0.0f, 0.0f, -0.0f, "-0 - +0 is -0"},
    };
    for (const Case& c : cases)
        for (std::size_t off : {0, 4}) {  // blocks, then the scalar loop
            SCOPED_TRACE(c.why);
            // Five elements are one block and one leftover. The destinations have room for nine,
            // so moving them by one float (off = 4 bytes) to lose the alignment stays inside the
            // arrays.
            alignas(16) float ar[5] = {1, 1, 1, 1, 1}, br[5] = {2, 2, 2, 2, 2}, ai[5], bi[5], re[9], im[9];
            for (int i = 0; i < 5; ++i) ai[i] = c.ai, bi[i] = c.bi;
            float* dIm = im + off / sizeof(float);
            vx::Minus<float, float, float>(re + off / sizeof(float), dIm, ar, c.hasA ? ai : nullptr, br,
                                           c.hasB ? bi : nullptr, 1, 1, 1, 5);
            for (int i = 0; i < 5; ++i) EXPECT_TRUE(sameBits(dIm[i], c.expected)) << i;
        }
}

// Split Plus and Minus on every path: the same bits as the scalar rule, except that inside blocks a
// one-sided Plus copies the present imaginary part (the documented difference for a -0.0 part).
template <class T0, class T1, class T2>
void checkSplitPaths() {
    // The expectation of blocks further down applies only when the three types agree. Mixed types
    // are expected to follow the scalar rule throughout, computed in double.
    constexpr bool same = std::is_same_v<T0, T1> && std::is_same_v<T1, T2>;
    constexpr unsigned long W = 16 / sizeof(T0);
    typedef std::conditional_t<same, T0, double> Wt;
    struct Layout {
        unsigned long sD, sA, sB;
        std::size_t oD, oA, oB;
    };
    const Layout layouts[] = {{1, 1, 1, 0, 0, 0}, {1, 1, 1, 8, 0, 0}, {1, 0, 1, 0, 8, 0},
                              {1, 1, 0, 0, 0, 8}, {1, 2, 1, 0, 0, 0}, {2, 1, 0, 0, 0, 0}};
    vxtest::Random rng(3);
    SCOPED_TRACE(vxtest::seedNote());
    for (Op op : {Op::Plus, Op::Minus})
        for (const Layout& l : layouts)
            for (int presence = 0; presence < 3; ++presence)  // both, a only, b only
                for (unsigned long count = 0; count <= 2 * W + 3; ++count) {
                    const bool hasA = presence != 2, hasB = presence != 1;
                    Guarded<T0> dr(count, l.sD, l.oD), di(count, l.sD, l.oD);
                    Guarded<T1> ar(count, l.sA ? l.sA : 1, l.oA), ai(count, l.sA ? l.sA : 1, l.oA);
                    Guarded<T2> br(count, l.sB ? l.sB : 1, l.oB), bi(count, l.sB ? l.sB : 1, l.oB);
                    for (unsigned long i = 0; i < count; ++i) {
                        ar.set(i, rng.mixed<T1>());
                        // Random values would seldom be -0, so it is planted: in aIm at elements
                        // 0, 3, 6 and in bIm at 1, 4, 7. The two never meet at one index, and even
                        // a first block of two doubles holds one of each.
                        ai.set(i, (i % 3 == 0) ? T1(-0.0) : rng.mixed<T1>());
                        br.set(i, rng.mixed<T2>());
                        bi.set(i, (i % 3 == 1) ? T2(-0.0) : rng.mixed<T2>());
                    }
                    const unsigned long ret =
                        callSplit<T0, T1, T2>(op, dr.data(), di.data(), ar.data(), hasA ? ai.data() : nullptr,
                                              br.data(), hasB ? bi.data() : nullptr, l.sD, l.sA, l.sB, count);
                    EXPECT_EQ(ret, 0u);
                    // This repeats the library's condition for taking blocks and has to change
                    // along with it: a contiguous aligned destination, and sources that are
                    // contiguous and aligned or, for one of them, broadcast. A broadcast source
                    // needs no alignment, so the layout with sA = 0 and oA = 8 still counts.
                    const bool blocks = same && l.sD == 1 && l.oD == 0 &&
                                        ((l.sA == 0 && l.sB == 1 && l.oB == 0) ||
                                         (l.sA == 1 && l.sB == 1 && l.oA == 0 && l.oB == 0) ||
                                         (l.sA == 1 && l.oA == 0 && l.sB == 0));
                    // Integer division rounds down to whole blocks: count 11 with W = 4 gives 8,
                    // which leaves elements 8 to 10 to the scalar rule.
                    const unsigned long inBlocks = blocks ? count / W * W : 0;
                    for (unsigned long i = 0; i < count; ++i) {
                        const unsigned long ia = l.sA ? i : 0, ib = l.sB ? i : 0;
                        const T1 xr = ar.get(ia), xi = hasA ? ai.get(ia) : T1(0);
                        const T2 yr = br.get(ib), yi = hasB ? bi.get(ib) : T2(0);
                        const T0 re = T0(apply<Wt>(op, Wt(xr), Wt(yr)));
                        T0 im = T0(apply<Wt>(op, Wt(xi), Wt(yi)));
                        // With xi = -0 and no bIm the line above gives -0 + 0 = +0, but the block
                        // copies the part, so -0 is expected there. Minus needs no such exception,
                        // because subtracting +0 keeps -0.
                        if (i < inBlocks && op == Op::Plus && hasA != hasB) im = T0(hasA ? xi : yi);
                        ASSERT_TRUE(sameBits(dr.get(i), re, xr != xr && yr != yr)) << name(op) << " re " << i;
                        // The NaN allowance is worked out for each part separately. A missing
                        // imaginary source stands as 0 here, so the allowance cannot apply when
                        // only one side is present.
                        ASSERT_TRUE(sameBits(di.get(i), im, xi != xi && yi != yi))
                            << name(op) << " im " << i << " presence " << presence << " count " << count;
                    }
                    ASSERT_TRUE(dr.onlyFirstWritten(count));
                    ASSERT_TRUE(di.onlyFirstWritten(count));
                }
}

TEST(ArithSplit, PlusMinusAllPathsGiveTheSameBits) {
    checkSplitPaths<double, double, double>();
    checkSplitPaths<float, float, float>();
    checkSplitPaths<float, float, double>();
    checkSplitPaths<float, double, float>();
}

}  // namespace

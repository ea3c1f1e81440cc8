// The drivers, observed through test-only functors. The tagging functors make the SIMD functor and
// the scalar functor give different values on purpose, so each element shows which path computed it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "frame/binary_drivers.hpp"
#include "frame/maybe_complex_drivers.hpp"
#include "frame/predicate_loop.hpp"
#include "frame/unary_drivers.hpp"
#include "support/bits.hpp"
#include "support/guarded.hpp"

namespace {

using vxtest::Guarded;

constexpr double kVector = 1000.0;  // added by the tagging vector functors

// Plain sums without a marker, so a result equal to a + b came from the scalar path. The second
// form adds real and imaginary parts separately and receives an absent part as zero.
template <class T>
struct TagScalar {
    T operator()(T a, T b) const { return a + b; }
    void operator()(T* re, T* im, T ar, T ai, T br, T bi) const {
        *re = ar + br;
        *im = ai + bi;
    }
};
// Marks block results by how the imaginary part was formed: 1000 is added when both operands have
// one, 2000 when only a has, 3000 when only b has. The real part gets 1000 in each case.
template <class V>
struct TagVector {
    V operator()(V a, V b) const { return a + b + static_cast<std::remove_reference_t<decltype(a[0])>>(kVector); }
    V imagWithoutB(V aIm) const { return aIm + static_cast<std::remove_reference_t<decltype(aIm[0])>>(2 * kVector); }
    V imagWithoutA(V bIm) const { return bIm + static_cast<std::remove_reference_t<decltype(bIm[0])>>(3 * kVector); }
};
template <class T>
struct TagUnaryScalar {
    T operator()(T x) const { return x; }
};
template <class V>
struct TagUnaryVector {
    V operator()(V x) const { return x + static_cast<std::remove_reference_t<decltype(x[0])>>(kVector); }
};

template <class T>
using Vec = typename vx::frame::VectorOf<T>::type;

// The fast-path rule written out independently: unit-stride aligned destination, and
// (a broadcast, b unit aligned) or (both unit aligned) or (a unit aligned, b broadcast).
bool expectBlocks(unsigned long sD, bool dOk, unsigned long sA, bool aOk, unsigned long sB, bool bOk) {
    if (sD != 1 || !dOk) return false;
    // A broadcast source is read as one value, so its alignment is ignored. Two broadcast sources
    // match none of the cases and go to the scalar loop.
    return (sA == 0 && sB == 1 && bOk) || (sA == 1 && sB == 1 && aOk && bOk) || (sA == 1 && aOk && sB == 0);
}

template <class T>
void checkRealPathSelection() {
    constexpr unsigned long W = 16 / sizeof(T);
    const unsigned long strides[] = {0, 1, 2};
    // Byte offsets from a 16-byte boundary; the nonzero ones misalign the buffer. For double the
    // last two coincide at 8.
    const std::size_t offsets[] = {0, sizeof(T), 8};
    for (unsigned long count = 0; count <= 2 * W + 3; ++count)
        for (unsigned long sD : {1ul, 2ul})
            for (unsigned long sA : strides)
                for (unsigned long sB : strides)
                    for (std::size_t oD : offsets)
                        for (std::size_t oA : offsets)
                            for (std::size_t oB : offsets) {
                                // Stride 0 belongs to the call, not to the storage: a broadcast
                                // source is laid out with stride 1 and only its first element is
                                // set.
                                Guarded<T> dst(count, sD, oD), a(count, sA == 0 ? 1 : sA, oA),
                                    b(count, sB == 0 ? 1 : sB, oB);
                                const unsigned long na = sA == 0 ? 1 : count, nb = sB == 0 ? 1 : count;
                                for (unsigned long i = 0; i < na; ++i) a.set(i, T(i + 1));
                                for (unsigned long i = 0; i < nb; ++i) b.set(i, T(10 * (i + 1)));
                                a.snapshot();
                                b.snapshot();
                                vx::binaryVectorSSE2OpFloat(dst.data(), a.data(), b.data(), sD, sA, sB, count,
                                                            TagVector<Vec<T>>(), TagScalar<T>());
                                const bool blocks = expectBlocks(sD, oD == 0, sA, oA == 0, sB, oB == 0);
                                // Rounds down to whole blocks: with W = 2 and count 7, elements 0
                                // to 5 are marked and element 6 is not.
                                const unsigned long inBlocks = blocks ? count / W * W : 0;
                                SCOPED_TRACE(::testing::Message() << "count " << count << " strides " << sD << ","
                                                                  << sA << "," << sB << " offsets " << oD << ","
                                                                  << oA << "," << oB);
                                for (unsigned long i = 0; i < count; ++i) {
                                    const T plain = T(sA == 0 ? 1 : i + 1) + T(10 * (sB == 0 ? 1 : i + 1));
                                    // When blocks run over 7 doubles with unit strides, element 0
                                    // is 1 + 10 + 1000 = 1011 and element 6 is 7 + 70 = 77. The
                                    // sums are small integers, exact in either precision, so they
                                    // can be compared for equality.
                                    const T expected = i < inBlocks ? T(plain + T(kVector)) : plain;
                                    ASSERT_EQ(dst.get(i), expected) << "element " << i;
                                }
                                ASSERT_TRUE(dst.onlyFirstWritten(count));
                                ASSERT_TRUE(a.unchanged());
                                ASSERT_TRUE(b.unchanged());
                            }
}

TEST(BinaryVectorSSE2OpFloat, BlocksRunExactlyUnderTheFastPathConditions) {
    checkRealPathSelection<double>();
    checkRealPathSelection<float>();
}

TEST(BinaryVectorSSE2OpFloat, DestinationStrideZeroKeepsTheLastResult) {
    alignas(16) double a[5] = {1, 2, 3, 4, 5}, b[5] = {10, 20, 30, 40, 50}, d[2] = {0, -1};
    vx::binaryVectorSSE2OpFloat(d, a, b, 0, 1, 1, 5, TagVector<vx::f64x2>(), TagScalar<double>());
    // 5 + 50 without the added 1000: stride 0 keeps the scalar loop even though the buffers are
    // aligned, and the last element's result is the one that remains. The -1 in d[1] shows that
    // nothing was written past d[0].
    EXPECT_EQ(d[0], 55.0);
    EXPECT_EQ(d[1], -1.0);
}

TEST(BinaryVectorSSE2OpFloat, InPlaceGivesTheElementWiseResult) {
    alignas(16) float a[7] = {1, 2, 3, 4, 5, 6, 7};
    alignas(16) float b[7] = {1, 1, 1, 1, 1, 1, 1};
    vx::binaryVectorSSE2OpFloat(a, a, b, 1, 1, 1, 7, TagVector<vx::f32x4>(), TagScalar<float>());
    // One block covers elements 0 to 3, giving 1 + 1 + 1000 = 1002 for the first, and the scalar
    // tail gives 6, 7 and 8. Each source element must be read before its position is overwritten.
    const float expected[7] = {1002, 1003, 1004, 1005, 6, 7, 8};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a[i], expected[i]) << i;
}

// Split form: both destination buffers must be aligned; a present imaginary source must be aligned,
// an absent one is not tested; inside blocks a one-sided imaginary part goes through the functor's
// one-sided rule.
TEST(BinaryVectorSSE2OpFloatSplit, PathSelectionAndOneSidedImaginaryRule) {
    typedef float T;
    constexpr unsigned long W = 4, count = 2 * W + 3;
    struct Case {
        std::size_t oDRe, oDIm, oARe, oAIm, oBRe, oBIm;
        bool hasAIm, hasBIm;
        unsigned long sA, sB;
        bool blocks;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, true, true, 1, 1, true, "all aligned"},
        {0, 8, 0, 0, 0, 0, true, true, 1, 1, false, "dstIm misaligned"},
        {0, 0, 0, 8, 0, 0, true, true, 1, 1, false, "aIm misaligned"},
        {0, 0, 0, 8, 0, 0, false, true, 1, 1, true, "absent aIm is not tested"},
        {0, 0, 0, 0, 0, 4, true, false, 1, 1, true, "absent bIm is not tested"},
        {0, 0, 4, 4, 0, 0, true, true, 0, 1, true, "broadcast a needs no alignment"},
        {0, 0, 0, 0, 4, 4, false, true, 1, 0, true, "broadcast b needs no alignment"},
        {0, 0, 0, 0, 0, 0, true, true, 0, 0, false, "both broadcast: scalar loop"},
        {0, 0, 0, 0, 0, 0, true, true, 2, 1, false, "stride 2: scalar loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Guarded<T> dRe(count, 1, c.oDRe), dIm(count, 1, c.oDIm);
        Guarded<T> aRe(count, c.sA ? c.sA : 1, c.oARe), aIm(count, c.sA ? c.sA : 1, c.oAIm);
        Guarded<T> bRe(count, c.sB ? c.sB : 1, c.oBRe), bIm(count, c.sB ? c.sB : 1, c.oBIm);
        // Imaginary buffers are filled even when the case passes nullptr for them, so an absent
        // part that was read anyway would change the result.
        for (unsigned long i = 0; i < count; ++i) {
            aRe.set(i, T(i));
            aIm.set(i, T(100 + i));
            bRe.set(i, T(10 * i));
            bIm.set(i, T(200 + i));
        }
        const unsigned long ret = vx::binaryVectorSSE2OpFloat(
            dRe.data(), dIm.data(), aRe.data(), c.hasAIm ? aIm.data() : nullptr, bRe.data(),
            c.hasBIm ? bIm.data() : nullptr, 1, c.sA, c.sB, count, TagVector<vx::f32x4>(), TagScalar<T>());
        EXPECT_EQ(ret, 0u);
        const unsigned long inBlocks = c.blocks ? count / W * W : 0;
        for (unsigned long i = 0; i < count; ++i) {
            const unsigned long ia = c.sA == 0 ? 0 : i, ib = c.sB == 0 ? 0 : i;
            const T ai = c.hasAIm ? T(100 + ia) : T(0), bi = c.hasBIm ? T(200 + ib) : T(0);
            const bool block = i < inBlocks;
            T re = T(ia) + T(10 * ib), im = ai + bi;
            // For element 1 in a block with unit strides, both parts present give 101 + 201 + 1000
            // = 1302, only a gives 101 + 2000 = 2101, and only b gives 201 + 3000 = 3201.
            if (block) {
                re += T(kVector);
                if (c.hasAIm && c.hasBIm) im += T(kVector);
                if (c.hasAIm && !c.hasBIm) im = ai + T(2 * kVector);
                if (!c.hasAIm && c.hasBIm) im = bi + T(3 * kVector);
            }
            EXPECT_EQ(dRe.get(i), re) << "re " << i;
            EXPECT_EQ(dIm.get(i), im) << "im " << i;
        }
        EXPECT_TRUE(dRe.onlyFirstWritten(count));
        EXPECT_TRUE(dIm.onlyFirstWritten(count));
    }
}

TEST(UnaryVectorSSE2OpFloat, BlocksForAlignedUnitOrBroadcastSource) {
    typedef float T;
    for (unsigned long count = 0; count <= 11; ++count)
        for (unsigned long sD : {1ul, 2ul})
            for (unsigned long sS : {0ul, 1ul, 2ul})
                for (std::size_t oD : {0, 4, 8})
                    for (std::size_t oS : {0, 8}) {
                        Guarded<T> dst(count, sD, oD), src(count, sS ? sS : 1, oS);
                        for (unsigned long i = 0; i < count; ++i) src.set(i, T(i + 1));
                        vx::unaryVectorSSE2OpFloat(dst.data(), src.data(), sD, sS, count,
                                                   TagUnaryVector<vx::f32x4>(), TagUnaryScalar<T>());
                        // The source offset matters only for stride 1; a broadcast source takes
                        // blocks from any offset.
                        const bool blocks = sD == 1 && oD == 0 && ((sS == 1 && oS == 0) || sS == 0);
                        const unsigned long inBlocks = blocks ? count / 4 * 4 : 0;
                        for (unsigned long i = 0; i < count; ++i) {
                            const T x = T(sS == 0 ? 1 : i + 1);
                            ASSERT_EQ(dst.get(i), i < inBlocks ? T(x + T(kVector)) : x)
                                << "count " << count << " sD " << sD << " sS " << sS << " oD " << oD << " oS "
                                << oS << " element " << i;
                        }
                        ASSERT_TRUE(dst.onlyFirstWritten(count));
                    }
}

// A square-root-like unary operation: outside the real domain below zero.
struct SqrtLike {
    // False for -0.0 and for NaN, since x < 0 fails for both; such elements stay on the real path.
    bool outsideRealDomain(double x) const { return x < 0; }
    double operator()(double x) const { return std::sqrt(x); }
    void realToComplex(double* re, double* im, double x) const {
        if (x < 0) {
            *re = 0;
            *im = std::sqrt(-x);
        } else {
            *re = std::sqrt(x);
            *im = 0;
        }
    }
    // Not a square root: a marker that shows the complex path ran.
    void operator()(double* re, double* im, double xr, double xi) const {
        *re = -xr;
        *im = -xi;
    }
};

TEST(UnaryVectorMaybeComplexOp, RealOnlyRequestStopsBeforeTheFirstComplexElement) {
    Guarded<double> dst(3), src(3);
    src.set(0, 4);
    src.set(1, -1);
    src.set(2, 9);
    // A null imaginary destination asks for real results only. The -1 at index 1 stops the loop,
    // and the return value is the count left from there, 3 - 1 = 2.
    EXPECT_EQ(vx::unaryVectorMaybeComplexOp(dst.data(), static_cast<double*>(nullptr), src.data(),
                                            static_cast<double*>(nullptr), 1, 1, 3, SqrtLike()),
              2u);
    EXPECT_EQ(dst.get(0), 2.0);
    EXPECT_TRUE(dst.onlyFirstWritten(1)) << "elements 1 and 2 must stay untouched";
}

TEST(UnaryVectorMaybeComplexOp, NegativeZeroAndNaNDoNotStop) {
    const double nan = __builtin_nan("");
    double src[3] = {-0.0, nan, 16};
    double dst[3] = {7, 7, 7};
    EXPECT_EQ(vx::unaryVectorMaybeComplexOp(dst, static_cast<double*>(nullptr), src,
                                            static_cast<double*>(nullptr), 1, 1, 3, SqrtLike()),
              0u);
    EXPECT_BITS(dst[0], -0.0);
    EXPECT_TRUE(std::isnan(dst[1]));
    EXPECT_EQ(dst[2], 4.0);
}

TEST(UnaryVectorMaybeComplexOp, ComplexRequests) {
    // Each element has a role in the TEMP call below: 4 is in the real domain with a zero
    // imaginary part, -1 is outside the domain, and 9 has a nonzero imaginary part.
    double src[3] = {4, -1, 9}, srcIm[3] = {0, 0, 5};
    double re[3], im[3];
    // Real input, complex output: the real-to-complex rule, every element written, returns 0.
    EXPECT_EQ(vx::unaryVectorMaybeComplexOp(re, im, src, static_cast<double*>(nullptr), 1, 1, 3, SqrtLike()), 0u);
    EXPECT_EQ(re[0], 2.0);
    EXPECT_BITS(im[0], 0.0);
    EXPECT_BITS(re[1], 0.0);
    EXPECT_EQ(im[1], 1.0);
    EXPECT_EQ(re[2], 3.0);
    // Complex input: the complex kernel for every element.
    EXPECT_EQ(vx::unaryVectorMaybeComplexOp(re, im, src, srcIm, 1, 1, 3, SqrtLike()), 0u);
    // -4 is the marker of the complex kernel: this driver uses it even though the imaginary part
    // of element 0 is zero.
    EXPECT_EQ(re[0], -4.0);
    EXPECT_EQ(re[2], -9.0);
    EXPECT_EQ(im[2], -5.0);
    // The TEMP driver gives real-domain elements with a zero imaginary part the real result and +0.0.
    EXPECT_EQ(vx::unaryVectorMaybeComplexOpTEMP(re, im, src, srcIm, 1, 1, 3, SqrtLike()), 0u);
    EXPECT_EQ(re[0], 2.0);
    EXPECT_BITS(im[0], 0.0);
    EXPECT_EQ(re[1], 1.0) << "outside the domain: complex kernel";
    EXPECT_EQ(re[2], -9.0) << "nonzero imaginary part: complex kernel";
    const double nanIm[1] = {__builtin_nan("")};
    double one[1] = {4};
    vx::unaryVectorMaybeComplexOpTEMP(re, im, one, const_cast<double*>(nanIm), 1, 1, 1, SqrtLike());
    EXPECT_EQ(re[0], -4.0) << "a NaN imaginary part is not zero";
}

// A power-like binary operation: outside the real domain for a negative base and a fractional exponent.
struct PowerLike {
    // A base of -8 with exponent 0.5 is outside; with exponent 2 it would be inside, as 2 equals
    // its truncation.
    bool outsideRealDomain(double a, double b) const { return a < 0 && b != std::trunc(b); }
    // A product instead of a power here, and 100 added to the imaginary part in the complex form,
    // tell the two paths apart.
    double operator()(double a, double b) const { return a * b; }
    void operator()(double* re, double* im, double ar, double ai, double br, double bi) const {
        *re = ar + br;
        *im = ai + bi + 100;
    }
};

TEST(BinaryVectorMaybeComplexOp, RealOnlyRequestAndComplexRequest) {
    Guarded<double> dst(4, 2), a(4), b(1);
    const double av[4] = {2, 3, -8, 5};
    for (int i = 0; i < 4; ++i) a.set(i, av[i]);
    b.set(0, 0.5);
    // The destination has stride 2 and b is broadcast at 0.5. Base -8 at index 2 stops the loop,
    // so the call returns 4 - 2 = 2 after writing 2 * 0.5 and 3 * 0.5.
    EXPECT_EQ(vx::binaryVectorMaybeComplexOp(dst.data(), static_cast<double*>(nullptr), a.data(),
                                             static_cast<double*>(nullptr), b.data(),
                                             static_cast<double*>(nullptr), 2, 1, 0, 4, PowerLike()),
              2u);
    EXPECT_EQ(dst.get(0), 1.0);
    EXPECT_EQ(dst.get(1), 1.5);
    EXPECT_TRUE(dst.onlyFirstWritten(2));

    double re[4], im[4];
    // With an imaginary destination nothing stops: element 2 becomes -8 + 0.5 = -7.5 through the
    // complex form.
    EXPECT_EQ(vx::binaryVectorMaybeComplexOp(re, im, a.data(), static_cast<double*>(nullptr), b.data(),
                                             static_cast<double*>(nullptr), 1, 1, 0, 4, PowerLike()),
              0u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(re[i], av[i] + 0.5);
        EXPECT_EQ(im[i], 100.0) << "absent imaginary parts read as +0.0";
    }
}

// Four source scalars are added as two complex numbers, for the interleaved loop; two are stored
// side by side, for the real-to-complex loop, so the output shows which source each half came
// from.
struct PairSum {
    void operator()(double* re, double* im, double ar, double ai, double br, double bi) const {
        *re = ar + br;
        *im = ai + bi;
    }
    void operator()(double* re, double* im, double a, double b) const {
        *re = a;
        *im = b;
    }
};

TEST(Layouts, InterleavedStridesCountPairsAndRealToComplexWritesPairs) {
    const double a[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const double b[2] = {10, 20};
    Guarded<double> dst(2, 1, 0, 2);
    // b has stride 0, so (10, 20) is added to both pairs: (1, 2) gives (11, 22), and (5, 6) gives
    // (15, 26).
    vx::frame::interleavedLoop(dst.data(), a, b, 1, 2, 0, 2, PairSum());
    EXPECT_EQ(dst.get(0, 0), 11.0);
    EXPECT_EQ(dst.get(0, 1), 22.0);
    EXPECT_EQ(dst.get(1, 0), 15.0) << "stride 2 reads the pair (a[4], a[5])";
    EXPECT_EQ(dst.get(1, 1), 26.0);
    EXPECT_TRUE(dst.onlyFirstWritten(2));

    Guarded<double> rc(3, 2, 0, 2);
    // Here the source strides count scalars while the destination stride counts pairs. b stays at
    // its first scalar, so each pair is (a[i], 10) and the 20 is not used.
    vx::frame::realToComplexLoop(rc.data(), a, b, 2, 1, 0, 3, PairSum());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rc.get(i, 0), a[i]);
        EXPECT_EQ(rc.get(i, 1), 10.0);
    }
    EXPECT_TRUE(rc.onlyFirstWritten(3));
}

}  // namespace

// Sqrt, Exp, Expm1, Log, Log2, Log10 and Log1p over arrays: the stop-and-repeat protocol of real
// requests through guarded buffers, the real domain edges of each operation, and every shape (real,
// split, interleaved, real to complex) against its element rule for strides 0 to 3, in place, and
// every count to 7.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kernels/complex/complex_exp.hpp"
#include "kernels/real/by_precision.hpp"
#include "support/bits.hpp"
#include "support/counts.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "support/table_entries.hpp"
#include "support/unary_entries.hpp"
#include "unary/complex_log1p.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtest::Guarded;
using vxtest::hex;
using vxtest::sameBits;
using vxtest::expectWritten;
using vxtest::PairEntry;
using vxtest::RealEntry;
using vxtest::SplitEntry;
using vxtest::ul;

// One operation's element rules: the real kernel, the complex kernel, and the rule for real input
// with complex output.
template <class T>
struct Rules {
    // The name is also a key: operations() looks up the table row by it, kEdges rows are matched
    // against it by string, and maybeComplex() reads its first letter. Renaming an operation means
    // changing all of these together.
    const char* name;
    // Gives the expected bits for one real element, so results are compared by bit pattern and not
    // within a tolerance.
    std::function<T(T)> kernel;
    std::function<void(T, T, T&, T&)> complex;
    std::function<void(T, T&, T&)> fromReal;  // the split entry with a null srcIm
    // Equal to -1 for Log1p, which checkProtocol() and checkShapes() test for to pick their
    // inputs; minus infinity for Exp and Expm1, below which no number lies.
    T domainEdge;                             // the smallest value inside the real domain
};

// One operation: its entries from the operation table (empty where the shape does not exist) and
// the element rules they must follow.
template <class T>
struct Op : vxtest::TableEntry<T>, Rules<T> {
    using Rules<T>::name;
};

// The primary template is a placeholder that yields 0. The double and float specializations below
// hold the values used, so another element type would need its own specialization before it could
// expect pi.
template <class T>
const T kPi = T(0);
// Written as a bit pattern because the results are compared bit for bit. Each precision has its
// own constant.
template <>
const double kPi<double> = vxtest::dbl(0x400921FB54442D18);
template <>
const float kPi<float> = vxtest::flt(0x40490FDB);

// Builds the expected element behaviour for one precision. Within a row, the order is name, real
// kernel, complex kernel, real-to-complex rule and domain edge, matching the field order of Rules
// because the rows are aggregate initialized.
template <class T>
std::vector<Rules<T>> rules() {
    using F2 = void (*)(T, T, T&, T&);
    // For operations whose real input always has a real result: the real part comes from the real
    // kernel and the imaginary part is exactly +0, even when x is NaN.
    const auto zeroImag = [](std::function<T(T)> k) {
        return [k](T x, T& re, T& im) {
            re = k(x);
            im = T(0);
        };
    };
    // For operations whose real-to-complex rule is the complex kernel itself, evaluated with an
    // imaginary part of +0. The sign of that zero matters for negative x, since it selects the
    // side of the branch cut.
    const auto withZeroImag = [](F2 k) { return [k](T x, T& re, T& im) { k(x, T(0), re, im); }; };
    return {
        {"Sqrt", [](T x) { return std::sqrt(x); }, F2(&sk::locComplexSqrt<T>), withZeroImag(&sk::locComplexSqrt<T>), T(0)},
        {"Exp", [](T x) { return sk::expKernel(x); }, F2(&sk::complexExpKernel<T>), zeroImag([](T x) { return sk::expKernel(x); }), -std::numeric_limits<T>::infinity()},
        {"Expm1", [](T x) { return sk::expm1Kernel(x); }, F2(&sk::locComplexExpm1<T>), zeroImag([](T x) { return sk::expm1Kernel(x); }), -std::numeric_limits<T>::infinity()},
        // Real input to complex output: (log|x|, pi) below zero, inline.
        {"Log", [](T x) { return sk::logKernel(x); }, F2(&sk::locComplexLog<T>), [](T x, T& re, T& im) {
             // Taking the absolute value also clears the sign of a NaN before it reaches the
             // kernel. For x = -1 the pair is (log 1, pi) = (0, pi).
             re = sk::logKernel(std::fabs(x));
             // The comparison is false for -0 and for NaN, so both get +0 here and not pi.
             im = T(0) > x ? kPi<T> : T(0);
         }, T(0)},
        {"Log2", [](T x) { return sk::log2Kernel(x); }, F2(&sk::locComplexLog2<T>), withZeroImag(&sk::locComplexLog2<T>), T(0)},
        {"Log10", [](T x) { return sk::log10Kernel(x); }, F2(&sk::locComplexLog10<T>), withZeroImag(&sk::locComplexLog10<T>), T(0)},
        // Real input to complex output: (log1p x, +0) from -1 on, (log|1 + x|, pi) below, inline.
        {"Log1p", [](T x) { return sk::log1pKernel(x); }, F2(&sk::complexLog1pKernel<T>), [](T x, T& re, T& im) {
             // NaN fails this comparison and takes the else branch, although it is not below the
             // edge.
             if (x >= T(-1)) {
                 re = sk::log1pKernel(x);
                 im = T(0);
             } else {
                 re = sk::logKernel(std::fabs(x + T(1)));
                 // Not redundant with the test above: a NaN also arrives here, and this comparison
                 // is false for it, which leaves +0. For x = -2.5 the sum is -1.5, giving (log
                 // 1.5, pi).
                 im = x + T(1) < T(0) ? kPi<T> : T(0);
             }
         }, T(-1)},
    };
}

// Joins each set of element rules with its row of the operation table by name. The checks below
// iterate over this list, so an operation added to rules() is picked up by the shape and in-place
// tests without further changes.
template <class T>
std::vector<Op<T>> operations() {
    // The loop below walks the rules and not the table, so by itself it would pass over a table
    // row that has no rule. Both lists are therefore handed to this check first.
    vxtest::expectRulesForEveryRow(vxtest::sqrtExpLogTable<T>(), rules<T>());
    std::vector<Op<T>> ops;
    for (const Rules<T>& r : rules<T>()) ops.push_back(Op<T>{{vxtest::tableRow(vxtest::sqrtExpLogTable<T>(), r.name)}, r});
    return ops;
}

// Selects Sqrt and the four logarithms by first letter. Exp and Expm1 have no real input that
// leaves the real domain, so checkProtocol() could not make them stop. A new operation starting
// with S or L would be included automatically.
bool maybeComplex(const char* name) { return name[0] == 'S' || name[0] == 'L'; }

// Values on both sides of every domain edge and across magnitudes.
template <class T>
std::vector<T> sampleValues(vxtest::Random& rng, std::size_t n) {
    std::vector<T> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A fraction between 0.5 and 1 scaled by a power of two with exponent between -30 and 30,
        // so small and large magnitudes are about equally frequent, unlike with a plain uniform
        // draw.
        const double mag = std::ldexp(rng.uniform(0.5, 1.0), int(rng.uniform(-30, 30)));
        const double x = (rng.bits64() & 1) ? -mag : mag;
        // Every fifth value, starting with index 0, comes from -3 to 3 instead, which puts more
        // samples near the edges at 0 and -1. The magnitude and sign are drawn for these indices
        // too, so they still advance the generator.
        v[i] = T(i % 5 == 0 ? rng.uniform(-3, 3) : x);
    }
    return v;
}

// ---------------------------------------------------------------------------------------------------
// The protocol: a real request stops before element k and writes exactly elements 0 .. k-1; the
// caller's repeat through the split entry gives every element its complex value.

template <class T>
void checkProtocol(const Op<T>& op) {
    constexpr std::size_t n = 9;
    // The stopping value has to lie below the operation's own edge: -0.75 is negative but still
    // inside the domain of Log1p, so that one uses -2.5.
    const T below = op.domainEdge == T(-1) ? T(-2.5) : T(-0.75);
    // With n = 9 the stop falls at 0, 1, 4 and 8: nothing written, one element written, a stop in
    // the middle, and a stop on the last element.
    for (std::size_t k : {std::size_t(0), std::size_t(1), n / 2, n - 1}) {
        for (std::size_t stride : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << op.name << " k=" << k << " stride=" << stride);
            Guarded<T> src(n, stride), dst(n, stride), im(n, stride), imSrc(n, stride);
            for (std::size_t i = 0; i < n; ++i) {
                // The other elements run from 0.25 to 8.25, inside both domains, so element k is
                // the single cause of a stop.
                src.set(i, i == k ? below : T(0.25) + T(i));
                // A nonzero imaginary part, so that a split request which wrongly read it would
                // not match the real results.
                imSrc.set(i, T(7));
            }
            // Taken before the first call and compared after the last one, so it covers all three
            // requests on this source.
            src.snapshot();
            // The return value counts the elements not done, including the one that stopped. For k
            // = 4 it is 9 - 4 = 5, and the caller can recover k as n minus the result.
            EXPECT_EQ(op.real(dst.data(), src.data(), stride, stride, n), n - k) << "real entry";
            for (std::size_t i = 0; i < k; ++i) EXPECT_TRUE(sameBits(dst.get(i), op.kernel(src.get(i))));
            // Checks the other half of the protocol: element k and everything after it keep their
            // earlier contents.
            EXPECT_TRUE(dst.onlyFirstWritten(k));

            // Split entry with a null dstIm: the same request; the imaginary source is ignored.
            Guarded<T> dst2(n, stride);
            // The null imaginary destination is what makes this a real request; the non-null
            // imaginary source does not turn it into a complex one.
            EXPECT_EQ(op.split(dst2.data(), nullptr, src.data(), imSrc.data(), stride, stride, n), n - k)
                << "split entry, dstIm null";
            for (std::size_t i = 0; i < k; ++i) EXPECT_TRUE(sameBits(dst2.get(i), dst.get(i)));
            EXPECT_TRUE(dst2.onlyFirstWritten(k));

            // The repeat with complex output.
            Guarded<T> re(n, stride);
            // With an imaginary destination present the result can be complex, so the same source
            // now completes and returns 0. The null imaginary source marks the input as real.
            EXPECT_EQ(op.split(re.data(), im.data(), src.data(), nullptr, stride, stride, n), 0u);
            for (std::size_t i = 0; i < n; ++i) {
                T wr, wi;
                op.fromReal(src.get(i), wr, wi);
                EXPECT_TRUE(sameBits(re.get(i), wr)) << i;
                EXPECT_TRUE(sameBits(im.get(i), wi)) << i;
                // Elements inside the domain must get the same real bits as in the stopped
                // request, plus a +0 imaginary part. That is what lets a caller repeat the whole
                // array without changing the values it already had.
                if (i != k) {
                    EXPECT_TRUE(sameBits(re.get(i), op.kernel(src.get(i)))) << "real result inside the domain";
                    EXPECT_TRUE(sameBits(im.get(i), T(0))) << i;
                } else {
                    // Guards against a rule and an entry that agree on a real value here, which
                    // the bit comparisons above would accept.
                    EXPECT_NE(im.get(i), T(0)) << "the stopped element is complex";
                }
            }
            EXPECT_TRUE(re.onlyFirstWritten(n));
            EXPECT_TRUE(im.onlyFirstWritten(n));
            EXPECT_TRUE(src.unchanged());
        }
    }
}

TEST(SqrtExpLog, RealRequestStopsAndTheSplitRepeatGivesComplexValues) {
    for (const Op<double>& op : operations<double>()) {
        if (maybeComplex(op.name)) checkProtocol(op);
    }
    for (const Op<float>& op : operations<float>()) {
        if (maybeComplex(op.name)) checkProtocol(op);
    }
}

TEST(SqrtExpLog, StatedExamplesOfTheProtocol) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    {
        // The stop is at index 3, so 5 - 3 = 2 elements remain. Neither -0 nor NaN compares below
        // zero, which is why the call gets past indices 1 and 2.
        double src[] = {4, -0.0, nan, -1, 9};
        // The fives are markers: a slot that still holds 5 was not stored to.
        double dst[] = {5, 5, 5, 5, 5};
        EXPECT_EQ(vx::Sqrt<double>(dst, src, 1, 1, 5), 2u);
        EXPECT_TRUE(sameBits(dst[0], 2.0));
        EXPECT_TRUE(sameBits(dst[1], 0.0)) << "sqrt(-0) stores +0";
        EXPECT_TRUE(std::isnan(dst[2])) << "NaN does not stop";
        EXPECT_TRUE(sameBits(dst[3], 5.0) && sameBits(dst[4], 5.0)) << "untouched from the stop on";
        double re[3], im[3], four[] = {4, -1, 9};
        EXPECT_EQ(vx::Sqrt<double>(re, im, four, nullptr, 1, 1, 3), 0u);
        EXPECT_TRUE(sameBits(re[0], 2.0) && sameBits(im[0], 0.0));
        EXPECT_TRUE(sameBits(re[1], 0.0) && sameBits(im[1], 1.0)) << "sqrt(-1) = (+0, 1)";
        EXPECT_TRUE(sameBits(re[2], 3.0) && sameBits(im[2], 0.0));
    }
    {
        double src[] = {1, -0.0, -2};
        double dst[] = {5, 5, 5};
        EXPECT_EQ(vx::Log<double>(dst, src, 1, 1, 3), 1u);
        EXPECT_TRUE(sameBits(dst[0], 0.0));
        EXPECT_TRUE(sameBits(dst[1], -inf)) << "log(-0) = -Inf, no stop";
        EXPECT_TRUE(sameBits(dst[2], 5.0));
    }
    {
        double src[] = {-1, -1.5};
        double dst[] = {5, 5};
        EXPECT_EQ(vx::Log1p<double>(dst, src, 1, 1, 2), 1u) << "-1 is inside, -1.5 stops";
        EXPECT_TRUE(sameBits(dst[0], -inf));
        EXPECT_TRUE(sameBits(dst[1], 5.0));
    }
    {
        double src[] = {-1, nan};
        // Two interleaved results need four slots: the real and imaginary parts of element 0, then
        // those of element 1.
        double dst[4];
        vx::ComplexInterleavedLogRC<double>(dst, src, 1, 1, 2);
        EXPECT_TRUE(sameBits(dst[0], 0.0) && sameBits(dst[1], kPi<double>)) << "LogRC(-1) = (0, pi)";
        EXPECT_TRUE(std::isnan(dst[2]) && sameBits(dst[3], 0.0)) << "LogRC(NaN) = (NaN, +0)";
    }
}

// ---------------------------------------------------------------------------------------------------
// Domain edges of the real entries: what stops and what each non-stopping edge stores.

enum class In { NegZero, NegInf, PosInf, NaN, NegNaN, NegSubnormal, MinusOne, BelowMinusOne };
// Same means the bits of the input, including the sign and payload of a NaN. Stops also requires
// that the destination keeps its old value.
enum class Out { Stops, Same, DefaultNaN, PlusZero, MinusInf, PlusInf };

struct EdgeCase {
    // Must equal an operation name exactly, since checkEdges() skips operations whose name differs
    // and a row that matches none checks nothing.
    const char* op;
    In in;
    Out out;
    const char* why;
};

// Each row runs in both precisions. The operations differ on a NaN with its sign bit set: Sqrt and
// Log2 hand it back unchanged, while Log, Log10 and Log1p store the default NaN, so these rows
// cannot be merged.
const EdgeCase kEdges[] = {
    {"Sqrt", In::NegZero, Out::PlusZero, "sqrt(-0) stores +0"},
    {"Sqrt", In::NegInf, Out::Stops, "-Inf is below zero"},
    {"Sqrt", In::PosInf, Out::PlusInf, "sqrt(+Inf) = +Inf"},
    {"Sqrt", In::NaN, Out::Same, "NaN never stops; the NaN passes through"},
    {"Sqrt", In::NegNaN, Out::Same, "a NaN with the sign bit set is not below zero"},
    {"Sqrt", In::NegSubnormal, Out::Stops, "the smallest negative subnormal stops"},
    {"Log", In::NegZero, Out::MinusInf, "log(-0) = -Inf"},
    {"Log", In::NegInf, Out::Stops, "-Inf stops"},
    {"Log", In::PosInf, Out::PlusInf, "log(+Inf) = +Inf"},
    {"Log", In::NaN, Out::Same, "positive NaN unchanged"},
    {"Log", In::NegNaN, Out::DefaultNaN, "the kernel's default NaN is stored, no stop"},
    {"Log", In::NegSubnormal, Out::Stops, "negative subnormal stops"},
    {"Log2", In::NegZero, Out::MinusInf, "log2(-0) = -Inf"},
    {"Log2", In::NegInf, Out::Stops, "-Inf stops"},
    {"Log2", In::PosInf, Out::PlusInf, "log2(+Inf) = +Inf"},
    {"Log2", In::NaN, Out::Same, "NaN unchanged"},
    {"Log2", In::NegNaN, Out::Same, "a NaN with the sign bit set keeps its bits"},
    {"Log2", In::NegSubnormal, Out::Stops, "negative subnormal stops"},
    {"Log10", In::NegZero, Out::MinusInf, "log10(-0) = -Inf"},
    {"Log10", In::NegInf, Out::Stops, "-Inf stops"},
    {"Log10", In::NaN, Out::Same, "positive NaN unchanged"},
    {"Log10", In::NegNaN, Out::DefaultNaN, "the default NaN is stored, no stop"},
    {"Log10", In::NegSubnormal, Out::Stops, "negative subnormal stops"},
    {"Log1p", In::MinusOne, Out::MinusInf, "log1p(-1) = -Inf, -1 does not stop"},
    {"Log1p", In::BelowMinusOne, Out::Stops, "the value just below -1 stops"},
    {"Log1p", In::NegInf, Out::Stops, "-Inf stops"},
    {"Log1p", In::NegZero, Out::Same, "log1p(-0) = -0"},
    {"Log1p", In::NegSubnormal, Out::Same, "tiny arguments are returned unchanged"},
    {"Log1p", In::NaN, Out::Same, "positive NaN unchanged"},
    {"Log1p", In::NegNaN, Out::DefaultNaN, "the default NaN is stored, no stop"},
    {"Exp", In::NegInf, Out::PlusZero, "exp(-Inf) = +0, Exp never stops"},
    {"Expm1", In::NegSubnormal, Out::Same, "expm1 of a tiny argument is the argument"},
};

// Produces the input in the precision under test, so that the subnormal and the neighbour of -1
// are the closest values to the edge that this type can hold.
template <class T>
T inputOf(In in) {
    typedef std::numeric_limits<T> L;
    switch (in) {
        // Negating a floating-point zero gives -0; the subtraction T(0) - T(0) would give +0 and
        // lose the case.
        case In::NegZero: return -T(0);
        case In::NegInf: return -L::infinity();
        case In::PosInf: return L::infinity();
        case In::NaN: return L::quiet_NaN();
        // Negation flips the sign bit and leaves the value a NaN.
        case In::NegNaN: return -L::quiet_NaN();
        case In::NegSubnormal: return -L::denorm_min();
        case In::MinusOne: return T(-1);
        // The first representable value past -1, so an edge test that is off by a single step
        // would show up.
        case In::BelowMinusOne: return std::nextafter(T(-1), T(-2));
    }
    return T(0);
}

template <class T>
void checkEdges() {
    const std::vector<Op<T>> ops = operations<T>();
    for (const EdgeCase& c : kEdges) {
        for (const Op<T>& op : ops) {
            if (std::string(op.name) != c.op) continue;
            T src[1] = {inputOf<T>(c.in)};
            // No expected result in the table is 42, so finding it afterwards shows that nothing
            // was stored.
            T dst[1] = {T(42)};
            const ul left = op.real(dst, src, 1, 1, 1);
            if (c.out == Out::Stops) {
                // With a single element, a stop leaves exactly that one undone.
                EXPECT_EQ(left, 1u) << c.op << ": " << c.why;
                EXPECT_TRUE(sameBits(dst[0], T(42))) << c.op << ": " << c.why;
                continue;
            }
            EXPECT_EQ(left, 0u) << c.op << ": " << c.why;
            // Starts from the input, which already covers Same; the lines below replace it for the
            // other outcomes.
            T want = src[0];
            if (c.out == Out::DefaultNaN) want = sk::bits::defaultNaNOf<T>();
            if (c.out == Out::PlusZero) want = T(0);
            if (c.out == Out::MinusInf) want = -std::numeric_limits<T>::infinity();
            if (c.out == Out::PlusInf) want = std::numeric_limits<T>::infinity();
            // Compared as bits because == would reject equal NaNs and would accept -0 where +0 is
            // required.
            EXPECT_TRUE(sameBits(dst[0], want)) << c.op << "(" << hex(src[0]) << "): " << c.why;
        }
    }
}

TEST(SqrtExpLog, DomainEdgesOfTheRealEntries) {
    checkEdges<double>();
    checkEdges<float>();
}

TEST(SqrtExpLog, Log2OfPowersOfTwoIsExact) {
    struct Case {
        double x, want;
        const char* why;
    };
    // Every input is a power of two, so the true logarithm is an integer that a double holds
    // exactly, and the test can demand equal bits across the whole exponent range.
    const Case cases[] = {
        {8, 3, "2^3"},
        {1, 0, "log2(1) = +0"},
        {0.5, -1, "2^-1"},
        {0x1p-1022, -1022, "smallest normal"},
        {0x1p-1074, -1074, "smallest subnormal, scaled before the exponent is read"},
        {0x1p1023, 1023, "largest power of two"},
    };
    for (const Case& c : cases) {
        double x = c.x, y = 0;
        EXPECT_EQ(vx::Log2<double>(&y, &x, 1, 1, 1), 0u);
        EXPECT_TRUE(sameBits(y, c.want)) << c.why;
    }
    // The same two extremes in single precision, where the subnormals reach down to 2^-149 and the
    // largest power of two is 2^127.
    float xf = 0x1p-149f, yf = 0;
    vx::Log2<float>(&yf, &xf, 1, 1, 1);
    EXPECT_TRUE(sameBits(yf, -149.0f)) << "smallest single subnormal";
    xf = 0x1p127f;
    vx::Log2<float>(&yf, &xf, 1, 1, 1);
    EXPECT_TRUE(sameBits(yf, 127.0f));
    // Non-powers: e + log(f)/ln 2 with the quotient rounded first.
    double x = 10, y = 0;
    vx::Log2<double>(&y, &x, 1, 1, 1);
    // Here 10 = 2^4 * 0.625, so e = 4 and f = 0.625. The logarithm of f is negative, and the sum
    // comes to about 4 - 0.678 = 3.322. Folding the division into another form could round
    // differently and fail the bit comparison.
    EXPECT_TRUE(sameBits(y, 4.0 + sk::skFdlibm_log(0.625) / vxtest::dbl(0x3FE62E42FEFA39EF)));
}

// ---------------------------------------------------------------------------------------------------
// Every shape against its element rule: strides 0 to 3, counts 0 to 7, and in place.

template <class T>
void expectPair(T re, T im, T wr, T wi, const char* what) {
    EXPECT_TRUE(sameBits(re, wr)) << what << " re";
    EXPECT_TRUE(sameBits(im, wi)) << what << " im";
}

template <class T>
void checkShapes(const Op<T>& op) {
    // A fixed seed keeps the samples the same on every run, so a failure can be reproduced.
    vxtest::Random rng(11);
    const std::vector<T> values = sampleValues<T>(rng, 64);
    const auto value = [&](std::size_t i) { return values[i % values.size()]; };
    // The real entry must not stop in this test, so its input is folded to be non-negative. For
    // Log1p the shift by 0.5 keeps it at or above -0.5, still inside the domain: a sample of -0.2
    // becomes 0.2 - 0.5 = -0.3.
    const auto inDomain = [&](std::size_t i) {
        const T v = std::fabs(value(i));
        return op.domainEdge == T(-1) ? v - T(0.5) : v;  // Log1p also meets [-0.5, 0)
    };
    for (ul count : vxtest::countsPastBlocks()) {
        for (ul sD = 0; sD <= 3; ++sD) {
            for (ul sS = 0; sS <= 3; ++sS) {
                SCOPED_TRACE(::testing::Message() << op.name << " count=" << count << " sD=" << sD << " sS=" << sS);
                // A source stride of 0 reads the same element for each result, so one source
                // element is enough. The expected values below use index 0 in that case for the
                // same reason.
                const ul n = sS == 0 ? 1 : count;
                // Real.
                Guarded<T> src(n, sS), dst(count, sD);
                for (ul i = 0; i < n; ++i) src.set(i, inDomain(i));
                EXPECT_EQ(op.real(dst.data(), src.data(), sD, sS, count), 0u);
                expectWritten(dst, 1, sD, count, [&](ul i, T& r, T&) { r = op.kernel(src.get(sS ? i : 0)); });
                // Split with both imaginary parts.
                Guarded<T> sRe(n, sS), sIm(n, sS), dRe(count, sD), dIm(count, sD);
                for (ul i = 0; i < n; ++i) {
                    sRe.set(i, value(i));
                    // The offset pairs each real part with a different sample as its imaginary
                    // part; the lookup wraps at 64, so element 50 takes sample 3.
                    sIm.set(i, value(i + 17));
                }
                EXPECT_EQ(op.split(dRe.data(), dIm.data(), sRe.data(), sIm.data(), sD, sS, count), 0u);
                const auto complexAt = [&](ul i, T& r, T& m) {
                    op.complex(sRe.get(sS ? i : 0), sIm.get(sS ? i : 0), r, m);
                };
                // The element rule yields both parts at once, while the split shape stores them in
                // separate buffers. Each buffer is therefore checked on its own and the other part
                // is discarded.
                expectWritten(dRe, 1, sD, count, [&](ul i, T& r, T&) { T m; complexAt(i, r, m); });
                expectWritten(dIm, 1, sD, count, [&](ul i, T& r, T&) { T re; complexAt(i, re, r); });
                // Split with real input and complex output.
                if (op.fromReal) {
                    Guarded<T> eRe(count, sD), eIm(count, sD);
                    // Uses the raw signed samples and not the folded ones: with complex output,
                    // values outside the real domain must complete too.
                    EXPECT_EQ(op.split(eRe.data(), eIm.data(), sRe.data(), nullptr, sD, sS, count), 0u);
                    expectWritten(eRe, 1, sD, count, [&](ul i, T& r, T&) { T m; op.fromReal(sRe.get(sS ? i : 0), r, m); });
                    expectWritten(eIm, 1, sD, count, [&](ul i, T& r, T&) { T re; op.fromReal(sRe.get(sS ? i : 0), re, r); });
                }
                if (op.interleaved) {
                    // Each element is a pair here, with index 0 for the real part and 1 for the
                    // imaginary part. The same strides now step over whole pairs.
                    Guarded<T> pSrc(n, sS, 0, 2), pDst(count, sD, 0, 2);
                    for (ul i = 0; i < n; ++i) {
                        pSrc.set(i, value(i), 0);
                        pSrc.set(i, value(i + 17), 1);
                    }
                    op.interleaved(pDst.data(), pSrc.data(), sD, sS, count);
                    expectWritten(pDst, 2, sD, count, complexAt);
                    Guarded<T> rcDst(count, sD, 0, 2);
                    // Called under the test for the interleaved entry alone, so a table row that
                    // supplies that entry must supply the real-to-complex one as well.
                    op.rc(rcDst.data(), sRe.data(), sD, sS, count);
                    expectWritten(rcDst, 2, sD, count, [&](ul i, T& r, T& m) { op.fromReal(sRe.get(sS ? i : 0), r, m); });
                }
            }
        }
    }
}

TEST(SqrtExpLog, EveryShapeFollowsItsElementRuleForEveryStrideAndCount) {
    for (const Op<double>& op : operations<double>()) checkShapes(op);
    for (const Op<float>& op : operations<float>()) checkShapes(op);
}

template <class T>
void checkInPlace(const Op<T>& op) {
    vxtest::Random rng(12);
    const std::vector<T> values = sampleValues<T>(rng, 7);
    // Starts at 1 because with stride 0 all seven elements would share one slot, and source and
    // destination would no longer match element by element.
    for (ul s = 1; s <= 3; ++s) {
        SCOPED_TRACE(::testing::Message() << op.name << " stride=" << s);
        Guarded<T> buf(7, s);
        // Absolute values lie inside every operation's real domain, so the call runs to the end.
        for (ul i = 0; i < 7; ++i) buf.set(i, std::fabs(values[i]));
        op.real(buf.data(), buf.data(), s, s, 7);
        // The expected value is computed from the original samples, because the buffer's inputs
        // have been overwritten by now.
        for (ul i = 0; i < 7; ++i) EXPECT_TRUE(sameBits(buf.get(i), op.kernel(std::fabs(values[i]))));
        Guarded<T> re(7, s), im(7, s);
        for (ul i = 0; i < 7; ++i) {
            re.set(i, values[i]);
            // The reversed order gives the two parts different values except at the middle index
            // 3. Storing a real result before both inputs of that element were read would then
            // corrupt the other part.
            im.set(i, values[6 - i]);
        }
        op.split(re.data(), im.data(), re.data(), im.data(), s, s, 7);
        for (ul i = 0; i < 7; ++i) {
            T wr, wi;
            op.complex(values[i], values[6 - i], wr, wi);
            expectPair(re.get(i), im.get(i), wr, wi, "split in place");
        }
        if (op.interleaved) {
            Guarded<T> pairs(7, s, 0, 2);
            for (ul i = 0; i < 7; ++i) {
                pairs.set(i, values[i], 0);
                pairs.set(i, values[6 - i], 1);
            }
            // Source and destination are the same pairs, so both halves of a pair must be read
            // before either is stored.
            op.interleaved(pairs.data(), pairs.data(), s, s, 7);
            for (ul i = 0; i < 7; ++i) {
                T wr, wi;
                op.complex(values[i], values[6 - i], wr, wi);
                expectPair(pairs.get(i, 0), pairs.get(i, 1), wr, wi, "interleaved in place");
            }
        }
    }
}

TEST(SqrtExpLog, InPlaceCallsGiveTheElementWiseResult) {
    for (const Op<double>& op : operations<double>()) checkInPlace(op);
    for (const Op<float>& op : operations<float>()) checkInPlace(op);
}

// ---------------------------------------------------------------------------------------------------
// The split Log1p runs on the driver that keeps real elements real; the exponential's stated values.

TEST(SqrtExpLog, SplitLog1pAndExpStatedValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double pi = kPi<double>;
    struct Case {
        double re, im, outRe, outIm;
        const char* why;
    };
    // The first two rows differ only in the sign of the zero imaginary part: 1 + -3 = -2 gives ln
    // 2 both times, but +0 leads to pi and -0 to -pi. In the third row the argument is inside the
    // real domain, and the sign of the zero is dropped.
    const Case log1p[] = {
        {-3, 0.0, vxtest::dbl(0x3FE62E42FEFA39EF), pi, "log(1 + -3) = ln 2 + pi i"},
        {-3, -0.0, vxtest::dbl(0x3FE62E42FEFA39EF), -pi, "below the cut: -pi"},
        {-0.5, -0.0, sk::skFdlibm_log1p(-0.5), 0.0, "inside the domain with a zero imaginary part: real, +0"},
        {-1, 0.0, -inf, 0.0, "log1p(-1) = -Inf"},
    };
    for (const Case& c : log1p) {
        double sr = c.re, si = c.im, re = 0, im = 0;
        EXPECT_EQ(vx::Log1p<double>(&re, &im, &sr, &si, 1, 1, 1), 0u);
        expectPair(re, im, c.outRe, c.outIm, c.why);
    }
    // These are cases where multiplying exp(re) by the cosine and sine would give something else:
    // infinity times 0 is NaN in the first row, sin(5) is negative and would give -0 in the
    // second, and sin(-0) would give -0 in the third.
    const Case exp[] = {
        {710, 0.0, inf, 0.0, "real overflow, +0 imaginary part"},
        {-inf, 5, 0.0, 0.0, "exp(-Inf + 5i) = (+0, +0)"},
        {1, -0.0, sk::skFdlibm_exp(1.0), 0.0, "exp(1 - 0i) = (e, +0)"},
    };
    // Each case goes through both the interleaved and the split shape, which must produce the same
    // bits.
    for (const Case& c : exp) {
        double pair[2] = {c.re, c.im}, out[2];
        vx::ComplexInterleavedExp<double>(out, pair, 1, 1, 1);
        expectPair(out[0], out[1], c.outRe, c.outIm, c.why);
        double sr = c.re, si = c.im, re, im;
        vx::Exp<double>(&re, &im, &sr, &si, 1, 1, 1);
        expectPair(re, im, c.outRe, c.outIm, c.why);
    }
    // exp(710) exceeds the largest double, so the real part is infinite while the imaginary part
    // has to stay +0 and not become NaN.
    double x = 710, out[2];
    vx::ComplexInterleavedExpRC<double>(out, &x, 1, 1, 1);
    expectPair(out[0], out[1], inf, 0.0, "ExpRC: (exp x, +0)");
}

}  // namespace

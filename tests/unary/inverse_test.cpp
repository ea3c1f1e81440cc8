// The inverse trigonometric, degree and inverse hyperbolic operations over arrays: the stop-and-repeat
// protocol at every domain edge through guarded buffers, the split repeat against the complex
// kernels, every shape against its element rule for several strides and counts, and stated values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "support/bits.hpp"
#include "support/counts.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "support/table_entries.hpp"
#include "support/unary_entries.hpp"
#include "unary/complex_inverse_internal.hpp"
#include "vxkit/unary/complex_inverse.hpp"
#include "vxkit/unary/inverse.hpp"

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
// Called as (x, y, re, im): the two parts of the argument go in by value, and the two parts of the
// result come back through the references.
template <class T>
using Complex = std::function<void(T, T, T&, T&)>;

// One operation's element rules, built from the kernels: the stop test (empty for the operations
// that never stop), the real value, the complex value of (x, y), and an array whose real request
// stops at element stopAt.
template <class T>
struct Rules {
    const char* name;
    // Must be tested as a bool before it is called where it may be empty, because calling an empty
    // std::function throws.
    std::function<bool(T)> outside;
    std::function<T(T)> value;
    Complex<T> complex;
    // Input for checkProtocol: the elements before index stopAt pass the stop test and the one at
    // stopAt fails it.
    std::vector<T> edges;
    // An index into edges. For an operation that never stops it equals the length of the list, 8
    // for the shared list of free values.
    std::size_t stopAt;
};

// One operation: its entries from the operation table (empty where a shape does not exist) and the
// rules its elements must follow.
template <class T>
struct Op : vxtest::TableEntry<T>, Rules<T> {
    using Rules<T>::name;
};

template <class T>
const T kNaN = std::numeric_limits<T>::quiet_NaN();
template <class T>
const T kInf = std::numeric_limits<T>::infinity();

// (r*180)/pi, each part separately.
template <class T>
T deg(T r) {
    // Goes through the library's own conversion, so that an expected value is rounded in the same
    // steps and can be compared bit for bit.
    return sk::radiansToDegrees(r);
}
template <class T>
Complex<T> inDegrees(Complex<T> k) {
    // The kernel is captured by value because the returned function outlives the parameter k. The
    // same holds for the other wrappers below.
    return [k](T x, T y, T& re, T& im) {
        k(x, y, re, im);
        re = deg(re);
        im = deg(im);
    };
}
// The kernel applied to w = 1/z: (1/x, +0) for a zero y, else the complex reciprocal.
template <class T>
Complex<T> ofReciprocal(Complex<T> k) {
    return [k](T x, T y, T& re, T& im) {
        T wr, wi;
        // The comparison is also true for -0, so both zero signs give an imaginary part of +0: (2,
        // -0) becomes (0.5, +0). The sign of a zero y therefore never selects the side of a branch
        // cut here.
        if (y == T(0)) {
            wr = T(1) / x;
            wi = T(0);
        } else {
            sk::locComplexReciprocal(x, y, wr, wi);
        }
        k(wr, wi, re, im);
    };
}
// f z = -i g(i z), with the real value on the real axis.
template <class T>
Complex<T> rotated(std::function<T(T)> real, Complex<T> g) {
    return [real, g](T x, T y, T& re, T& im) {
        // A y of either zero sign takes the real function and returns +0 as the imaginary part,
        // without calling g.
        if (y == T(0)) {
            re = real(x);
            im = T(0);
            return;
        }
        T a, b;
        // With z = x + iy, i z is -y + ix, hence the arguments (-y, x). If g returns a + ib, then
        // -i(a + ib) = b - ia, which gives the two assignments below. For z = 2i this evaluates
        // g(-2, 0).
        g(-y, x, a, b);
        re = b;
        im = -a;
    };
}

template <class T>
std::vector<Rules<T>> rules() {
    // The two neighbours of 1: the smallest value a limit of |x| <= 1 must reject, and the largest
    // value a limit of |x| >= 1 must reject.
    const T up = std::nextafter(T(1), T(2)), dn = std::nextafter(T(1), T(0));
    const T nan = kNaN<T>, inf = kInf<T>;
    // Any comparison with NaN is false, so NaN counts as inside the domain for both tests and is
    // computed rather than stopped at.
    const auto beyondUnit = [](T x) { return std::fabs(x) > T(1); };
    const auto insideUnit = [](T x) { return std::fabs(x) < T(1); };
    const std::function<T(T)> asinV = [](T x) { return sk::asinKernel(x); };
    const std::function<T(T)> acosV = [](T x) { return sk::acosKernel(x); };
    const std::function<T(T)> atanV = [](T x) { return sk::atanKernel(x); };
    const std::function<T(T)> asinhV = [](T x) { return sk::asinhKernel(x); };
    const std::function<T(T)> acoshV = [](T x) { return sk::acoshKernel(x); };
    const std::function<T(T)> atanhV = [](T x) { return sk::atanhKernel(x); };
    const Complex<T> asinK = &sk::locComplexAsin<T>, acosK = &sk::locComplexAcos<T>;
    const Complex<T> acoshK = &sk::locComplexAcosh<T>, atanhK = &sk::locComplexAtanh<T>;
    // The wrappers compose from the inside out: degOf(recipOf(acosV)) takes 1/x, then acos, then
    // converts to degrees. For x = 2 that is acos(0.5), about 1.047, and then about 60.
    const auto recipOf = [](std::function<T(T)> v) { return [v](T x) { return v(T(1) / x); }; };
    const auto degOf = [](std::function<T(T)> v) { return [v](T x) { return deg(v(x)); }; };
    // The value after the stopping element is valid again. A call that skipped the bad element and
    // carried on would write it, and the untouched-buffer check would notice.
    const std::vector<T> beyondEdges = {T(-1), T(1), nan, T(-0.0), up, T(0.5)};
    // The infinities belong to this domain, since |x| >= 1 holds and their reciprocal is a zero.
    // The stop comes at index 5, at -dn, with the valid value 2 behind it.
    const std::vector<T> insideEdges = {T(1), T(-1), inf, -inf, nan, -dn, T(2)};
    const std::vector<T> free = {T(0), T(-0.0), T(1), T(-3), inf, -inf, nan, T(1e-30)};
    // atan z = -i atanh(i z) and its degree form (the real part (B*180)/pi, the imaginary -((A*180)/pi)).
    const Complex<T> atanRule = rotated<T>(atanV, atanhK);
    // Needs its own rule instead of inDegrees because the conversion is applied to A before the
    // negation.
    const Complex<T> atanDRule = [atanRule](T x, T y, T& re, T& im) {
        if (y == T(0)) {
            re = deg(sk::atanKernel(x));
            im = T(0);
            return;
        }
        atanRule(x, y, re, im);
        re = deg(re);
        // atanRule returned -A, so -im is A again; it is converted to degrees and then negated.
        im = -deg(-im);
    };
    return {
        {"Asin", beyondUnit, asinV, asinK, beyondEdges, 4},
        {"Acos", beyondUnit, acosV, acosK, {T(1), T(-1), T(0), nan, -up, T(2)}, 4},
        {"Atan", {}, atanV, atanRule, free, 8},
        {"Asec", insideUnit, recipOf(acosV), ofReciprocal(acosK),
         insideEdges, 5},
        {"Acsc", insideUnit, recipOf(asinV), ofReciprocal(asinK),
         insideEdges, 5},
        {"Acot", {}, recipOf(atanV),
         &sk::complexAcotKernel<T>, free, 8},
        {"AsinD", beyondUnit, degOf(asinV), inDegrees(asinK),
         beyondEdges, 4},
        {"AcosD", beyondUnit, degOf(acosV), inDegrees(acosK),
         beyondEdges, 4},
        {"AtanD", {}, degOf(atanV),
         atanDRule, free, 8},
        {"AsecD", insideUnit,
         degOf(recipOf(acosV)), inDegrees(ofReciprocal(acosK)), insideEdges, 5},
        {"AcscD", insideUnit,
         degOf(recipOf(asinV)), inDegrees(ofReciprocal(asinK)), insideEdges, 5},
        {"AcotD", {},
         degOf(recipOf(atanV)), &sk::complexAcotDKernel<T>, free, 8},
        {"Asinh", {}, asinhV, rotated<T>(asinhV, asinK), free, 8},
        {"Acosh", [](T x) { return x < T(1); }, acoshV, acoshK,
         {T(1), inf, nan, dn, T(2)}, 3},
        {"Atanh", beyondUnit, atanhV, atanhK, {T(1), T(-1), nan, T(-0.0), -up, T(0)},
         4},
        // A zero of either sign has the reciprocal +Inf: asech(-0) = +Inf, like asech(+0).
        {"Asech", [](T x) { return x < T(0) || x > T(1); },
         [acoshV](T x) { return acoshV(T(1) / (x + T(0))); },
         [acoshK](T x, T y, T& re, T& im) { ofReciprocal(acoshK)(x + T(0), y, re, im); },
         {T(1), T(0.5), T(0), T(-0.0), nan, up, T(0.5)}, 5},
        {"Acsch", {}, recipOf(asinhV),
         &sk::locComplexAcsch<T>, free, 8},
        {"Acoth", insideUnit, recipOf(atanhV), ofReciprocal(atanhK),
         {T(1), T(-1), inf, nan, dn, T(2)}, 4},
    };
}

template <class T>
std::vector<Op<T>> operations() {
    std::vector<Op<T>> ops;
    // The inner braces initialise the table-entry base and r initialises the rules base, in the
    // order of the base list. The name is the only link between the two halves, so it must match
    // the table's spelling.
    for (const Rules<T>& r : rules<T>()) ops.push_back(Op<T>{{vxtest::tableRow(vxtest::inverseTable<T>(), r.name)}, r});
    return ops;
}

TEST(Inverse, EveryTableRowHasItsRules) {
    vxtest::expectRulesForEveryRow(vxtest::inverseTable<double>(), rules<double>());
    for (const Rules<double>& r : rules<double>()) {
        // Both sides must agree because the protocol test selects its operations by outside. A row
        // that can stop but has an empty outside would be left out of that test without any
        // failure.
        EXPECT_EQ(vxtest::tableRow(vxtest::inverseTable<double>(), r.name).domain != nullptr, bool(r.outside))
            << r.name << ": the table and the rules disagree on whether it leaves the real line";
    }
}

template <class T>
::testing::AssertionResult samePair(T re, T im, T wr, T wi) {
    // Compares bit patterns because == would accept -0 for +0 and would reject a NaN compared with
    // an identical NaN.
    if (vxtest::bitsOf(re) == vxtest::bitsOf(wr) && vxtest::bitsOf(im) == vxtest::bitsOf(wi)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << hex(re) << ", " << hex(im) << "), expected (" << hex(wr)
                                         << ", " << hex(wi) << ")";
}

// ---------------------------------------------------------------------------------------------------
// The protocol: a real request stops before the first element outside the domain and writes exactly
// the elements before it; the split entry with a null dstIm is the same request; the repeat with
// complex output gives every element the kernel's value of (x, +0).

template <class T>
void checkProtocol(const Op<T>& op) {
    const std::size_t n = op.edges.size();
    // Stride 1 is the packed layout; stride 3 leaves gaps between elements, which a correct call
    // must not touch.
    for (std::size_t stride : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << op.name << " stride=" << stride);
        Guarded<T> src(n, stride), dst(n, stride), imSrc(n, stride);
        for (std::size_t i = 0; i < n; ++i) {
            src.set(i, op.edges[i]);
            // A nonzero imaginary part that the real-only request has to ignore. If it were read,
            // the results would differ from those of the real entry.
            imSrc.set(i, T(7));
        }
        // Taken after the input is filled and before the first call, so that unchanged() at the
        // end covers all three calls.
        src.snapshot();
        // The return value counts the elements left, including the one that stopped the call. With
        // 6 elements and a stop at index 4 it is 2.
        EXPECT_EQ(op.real(dst.data(), src.data(), stride, stride, n), n - op.stopAt) << "real entry";
        for (std::size_t i = 0; i < op.stopAt; ++i) {
            EXPECT_TRUE(sameBits(dst.get(i), op.value(op.edges[i]))) << "element " << i;
        }
        EXPECT_TRUE(dst.onlyFirstWritten(op.stopAt));

        Guarded<T> dst2(n, stride);
        // A null dstIm turns this into a real-only request even though imaginary input is
        // supplied, so it has to stop at the same element with the same count.
        EXPECT_EQ(op.split(dst2.data(), nullptr, src.data(), imSrc.data(), stride, stride, n), n - op.stopAt)
            << "split entry with a null dstIm";
        for (std::size_t i = 0; i < op.stopAt; ++i) EXPECT_TRUE(sameBits(dst2.get(i), dst.get(i))) << i;
        EXPECT_TRUE(dst2.onlyFirstWritten(op.stopAt));

        Guarded<T> re(n, stride), im(n, stride);
        // With room for imaginary results nothing stops, so the count left is 0 and elements past
        // stopAt are computed as well. The null srcIm stands for imaginary parts of +0.
        EXPECT_EQ(op.split(re.data(), im.data(), src.data(), nullptr, stride, stride, n), 0u) << "the repeat";
        for (std::size_t i = 0; i < n; ++i) {
            T wr, wi;
            op.complex(op.edges[i], T(0), wr, wi);
            EXPECT_TRUE(samePair(re.get(i), im.get(i), wr, wi)) << "element " << i;
            // Calls outside without testing it, so this function may only be given operations that
            // have a stop test.
            if (!op.outside(op.edges[i])) {
                EXPECT_TRUE(samePair(re.get(i), im.get(i), op.value(op.edges[i]), T(0)))
                    << "inside the domain the repeat gives the real value: element " << i;
            }
        }
        // A zero of either sign fails here, which confirms that the chosen edge really needs a
        // complex result.
        EXPECT_NE(im.get(op.stopAt), T(0)) << "the stopped element is complex";
        EXPECT_TRUE(re.onlyFirstWritten(n));
        EXPECT_TRUE(im.onlyFirstWritten(n));
        EXPECT_TRUE(src.unchanged());
    }
}

TEST(Inverse, RealRequestStopsAtTheDomainEdgeAndTheRepeatGivesTheKernelValues) {
    for (const Op<double>& op : operations<double>()) {
        // Operations with an empty stop test have no edge to check and are skipped.
        if (op.outside) checkProtocol(op);
    }
    for (const Op<float>& op : operations<float>()) {
        if (op.outside) checkProtocol(op);
    }
}

// ---------------------------------------------------------------------------------------------------
// Every shape against its element rule, for strides 0 to 2 and counts 0 to 5.

template <class T>
std::vector<T> sampleValues(vxtest::Random& rng, std::size_t n) {
    std::vector<T> v(n);
    // Nine special values: both zeros, both units, both infinities, NaN, and one value on each
    // side of the unit limits.
    const T specials[] = {T(0), T(-0.0), T(1), T(-1), kInf<T>, -kInf<T>, kNaN<T>, T(2), T(-0.5)};
    for (std::size_t i = 0; i < n; ++i) {
        // Magnitudes spread evenly over the binades from about 2^-41 to 2^40, which float can also
        // hold as normal numbers.
        const double mag = std::ldexp(rng.uniform(0.5, 1.0), int(rng.uniform(-40, 40)));
        // Every fourth element is special. With n = 40 these are indices 3, 7, ..., 39, ten slots
        // for nine specials, so each appears and the first appears twice.
        v[i] = i % 4 == 3 ? specials[(i / 4) % 9] : T((rng.bits64() & 1) ? -mag : mag);
    }
    return v;
}

template <class T>
void checkShapes(const Op<T>& op) {
    // The fixed seed gives each operation the same inputs on every run, so a failure can be
    // repeated.
    vxtest::Random rng(46);
    const std::vector<T> values = sampleValues<T>(rng, 40);
    const auto value = [&](std::size_t i) { return values[i % values.size()]; };
    for (ul count : vxtest::countsPastBlocks()) {
        for (ul sD = 0; sD <= 2; ++sD) {
            for (ul sS = 0; sS <= 2; ++sS) {
                SCOPED_TRACE(::testing::Message() << op.name << " count=" << count << " sD=" << sD << " sS=" << sS);
                // With source stride 0 every result reads element 0, so a single element is
                // enough; at() maps the result index to the element that is read.
                const ul n = sS == 0 ? 1 : count;
                const auto at = [&](ul i) { return sS ? i : 0; };
                // Real, inside the domain (the first value that passes the stop test, per element).
                Guarded<T> src(n, sS), dst(count, sD);
                for (ul i = 0; i < n; ++i) {
                    T v = value(i);
                    // Steps of 7 through 40 values reach all of them, because 7 and 40 have no
                    // common factor. The loop ends because the specials include 1, which every
                    // stop test accepts.
                    for (std::size_t k = 1; op.outside && op.outside(v); ++k) v = value(i + 7 * k);
                    src.set(i, v);
                }
                EXPECT_EQ(op.real(dst.data(), src.data(), sD, sS, count), 0u);
                expectWritten(dst, 1, sD, count, [&](ul i, T& r, T&) { r = op.value(src.get(at(i))); });
                // Split with both imaginary parts, and with real input.
                Guarded<T> sRe(n, sS), sIm(n, sS), dRe(count, sD), dIm(count, sD), eRe(count, sD), eIm(count, sD);
                for (ul i = 0; i < n; ++i) {
                    sRe.set(i, value(i + 3));
                    // Every third imaginary part is -0, which exercises the real-axis branches.
                    // Offsets 3 and 11 both land on special values when i is a multiple of 4, so
                    // specials also meet each other: i = 0 gives (0, 1) and i = 4 gives (-0, -1).
                    sIm.set(i, i % 3 == 2 ? T(-0.0) : value(i + 11));
                }
                const auto complexAt = [&](ul i, T& r, T& m) { op.complex(sRe.get(at(i)), sIm.get(at(i)), r, m); };
                // A null srcIm and the real-to-complex entry share this rule: the imaginary part
                // is taken as +0.
                const auto realAt = [&](ul i, T& r, T& m) { op.complex(sRe.get(at(i)), T(0), r, m); };
                EXPECT_EQ(op.split(dRe.data(), dIm.data(), sRe.data(), sIm.data(), sD, sS, count), 0u);
                expectWritten(dRe, 1, sD, count, [&](ul i, T& r, T&) { T m; complexAt(i, r, m); });
                expectWritten(dIm, 1, sD, count, [&](ul i, T& r, T&) { T re; complexAt(i, re, r); });
                EXPECT_EQ(op.split(eRe.data(), eIm.data(), sRe.data(), nullptr, sD, sS, count), 0u);
                expectWritten(eRe, 1, sD, count, [&](ul i, T& r, T&) { T m; realAt(i, r, m); });
                expectWritten(eIm, 1, sD, count, [&](ul i, T& r, T&) { T re; realAt(i, re, r); });
                // Not every table row has interleaved entries, so they are called only where
                // present.
                if (op.interleaved) {
                    Guarded<T> pSrc(n, sS, 0, 2), pDst(count, sD, 0, 2), rcDst(count, sD, 0, 2);
                    for (ul i = 0; i < n; ++i) {
                        // Within a pair, index 0 holds the real part and index 1 the imaginary
                        // part, copied from the split inputs so that the same expected values
                        // apply.
                        pSrc.set(i, sRe.get(i), 0);
                        pSrc.set(i, sIm.get(i), 1);
                    }
                    op.interleaved(pDst.data(), pSrc.data(), sD, sS, count);
                    expectWritten(pDst, 2, sD, count, complexAt);
                    op.rc(rcDst.data(), sRe.data(), sD, sS, count);
                    expectWritten(rcDst, 2, sD, count, realAt);
                }
            }
        }
    }
}

TEST(Inverse, EveryShapeFollowsItsElementRuleForEveryStrideAndCount) {
    for (const Op<double>& op : operations<double>()) checkShapes(op);
    for (const Op<float>& op : operations<float>()) checkShapes(op);
}

TEST(Inverse, InPlaceCallsGiveTheElementWiseResult) {
    for (const Op<double>& op : operations<double>()) {
        SCOPED_TRACE(op.name);
        Guarded<double> re(5, 2), im(5, 2);
        const double xs[] = {0.25, -3, 0.5, 2, -0.0}, ys[] = {1, -0.5, 0.0, 4, 2};
        for (int i = 0; i < 5; ++i) {
            re.set(i, xs[i]);
            im.set(i, ys[i]);
        }
        // Source and destination are the same buffers, so both parts of an element must be read
        // before either result is stored. The expected values come from xs and ys, which the call
        // cannot overwrite.
        op.split(re.data(), im.data(), re.data(), im.data(), 2, 2, 5);
        for (int i = 0; i < 5; ++i) {
            double wr, wi;
            op.complex(xs[i], ys[i], wr, wi);
            EXPECT_TRUE(samePair(re.get(i), im.get(i), wr, wi)) << i;
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Stated values.

TEST(Inverse, StatedValuesOfTheRealEntries) {
    const double nan = kNaN<double>, inf = kInf<double>;
    const double halfPi = vxtest::dbl(0x3FF921FB54442D18), pi = vxtest::dbl(0x400921FB54442D18);
    struct Case {
        const char* name;
        ul (*entry)(double*, double*, ul, ul, ul);
        // May be shorter than src; the remaining elements are those counted by left.
        std::vector<double> src, expected;  // the first expected.size() elements are written
        ul left;
        const char* why;
    };
    // In the first case 1.5 at index 3 stops the call, leaving 1.5 and 0.2, so left is 2. The
    // degree results for 0.5 are the rounded outcome of the formula and not exactly 30 or 60,
    // since the comparison is by bits.
    const Case cases[] = {
        {"Asin", &vx::Asin<double>, {0.5, 1, -1, 1.5, 0.2}, {sk::skFdlibm_asin(0.5), halfPi, -halfPi}, 2,
         "asin(+-1) = +-pi/2; 1.5 stops with two elements left"},
        {"Asin", &vx::Asin<double>, {nan, -0.0}, {vxtest::dbl(0xFFF8000000000000), -0.0}, 0, "NaN does not stop"},
        {"Asec", &vx::Asec<double>, {2, -1, 0.5}, {sk::skFdlibm_acos(0.5), pi}, 1, "asec(-1) = pi; 0.5 stops"},
        {"Asec", &vx::Asec<double>, {inf, -inf}, {halfPi, halfPi}, 0, "asec(+-Inf) = acos(+-0) = pi/2"},
        {"Acosh", &vx::Acosh<double>, {1, 0.999}, {0.0}, 1, "acosh(1) = +0; 0.999 stops"},
        {"Acosh", &vx::Acosh<double>, {inf}, {inf}, 0, "acosh(+Inf) = +Inf"},
        {"Atanh", &vx::Atanh<double>, {1, -1, 1.0000000000000002}, {inf, -inf}, 1, "atanh(+-1) = +-Inf"},
        {"Asech", &vx::Asech<double>, {1, 0.5, 0, -0.5}, {0.0, sk::acoshKernel(2.0), inf}, 1,
         "asech(0) = acosh(+Inf); -0.5 stops"},
        {"Asech", &vx::Asech<double>, {-0.0, 1.0000000000000002}, {inf}, 1, "asech(-0) = +Inf, not a NaN"},
        {"Acoth", &vx::Acoth<double>, {2, -1, 0.5}, {sk::atanhKernel(0.5), -inf}, 1, "acoth(-1) = -Inf"},
        {"AsinD", &vx::AsinD<double>, {1, -1, 0.5}, {90, -90, 30.000000000000004}, 0,
         "(asin 1 * 180)/pi is exactly 90"},
        {"AcosD", &vx::AcosD<double>, {-1, 1, 0.5}, {180, 0.0, 60.00000000000001}, 0, "acosd(-1) = 180"},
    };
    for (const Case& c : cases) {
        // The source is copied because the entries take non-const pointers. The fill value matches
        // no expected result, so an element that was not written is noticed.
        std::vector<double> src = c.src, dst(src.size(), 12345.0);
        EXPECT_EQ(c.entry(dst.data(), src.data(), 1, 1, src.size()), c.left) << c.name << ": " << c.why;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_TRUE(sameBits(dst[i], c.expected[i])) << c.name << " element " << i << ": " << c.why;
        }
    }
}

TEST(Inverse, StatedValuesOfTheComplexEntries) {
    const double halfPi = vxtest::dbl(0x3FF921FB54442D18);
    // This is acosh(2): a hyperbolic sine of sqrt(3) has the cosine sqrt(1 + 3) = 2. It is the
    // size of the imaginary part of asin(2).
    const double a2 = sk::asinhKernel(std::sqrt(3.0));  // 1.3169579
    double re, im, x = 2, zero = 0, two = 2;
    vx::Asin<double>(&re, &im, &x, nullptr, 1, 1, 1);
    EXPECT_TRUE(samePair(re, im, halfPi, -a2)) << "split Asin of 2 with a null srcIm";
    vx::AsinD<double>(&re, &im, &x, nullptr, 1, 1, 1);
    EXPECT_TRUE(samePair(re, im, 90.0, deg(-a2))) << "AsinD: each part in degrees";
    // An independent check of the conversion: 1.3169579 * 180 / pi is about 75.456.
    EXPECT_NEAR(im, -75.456, 1e-3);
    double ar, ai;
    // Multiplying 2i by i gives -2 + 0i, so the expected atan(2i) is built from the atanh kernel
    // at (-2, 0) with its parts swapped and one negated.
    sk::locComplexAtanh(-2.0, 0.0, ar, ai);
    vx::Atan<double>(&re, &im, &zero, &two, 1, 1, 1);
    EXPECT_TRUE(samePair(re, im, ai, -ar)) << "atan(2i) = (B, -A) of atanh(-2, 0)";
    EXPECT_TRUE(sameBits(re, -halfPi));
    double sr, si;
    sk::locComplexAsin(-2.0, 0.0, sr, si);
    vx::Asinh<double>(&re, &im, &zero, &two, 1, 1, 1);
    EXPECT_TRUE(samePair(re, im, si, -sr)) << "asinh(2i) = (B, -A) of asin(-2, 0)";
    // Fixes the side of the branch cut as well: the real part of asin at (-2, 0) is -pi/2, and its
    // negation becomes the imaginary part here.
    EXPECT_TRUE(sameBits(im, halfPi));
    float fr, fi, fx = 1, f0 = 0;
    vx::AcotD<float>(&fr, &fi, &fx, &f0, 1, 1, 1);
    EXPECT_TRUE(samePair(fr, fi, 45.0f, 0.0f)) << "single AcotD of 1";
}

TEST(Inverse, AtanDSplitWithNullDstImWritesRealValuesOnly) {
    // AtanD never stops, so the protocol test skips it; its real-only split request is checked
    // here instead.
    for (ul stride : {1ul, 2ul}) {
        Guarded<double> src(4, stride), srcIm(4, stride), dst(4, stride);
        const double xs[] = {1, -std::numeric_limits<double>::infinity(), 0.5, -0.0};
        for (int i = 0; i < 4; ++i) {
            src.set(i, xs[i]);
            // NaN would spread into any result that used it, so the finite results below show that
            // srcIm was ignored.
            srcIm.set(i, kNaN<double>);
        }
        EXPECT_EQ(vx::AtanD<double>(dst.data(), nullptr, src.data(), srcIm.data(), stride, stride, 4), 0u);
        EXPECT_TRUE(dst.onlyFirstWritten(4));
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(sameBits(dst.get(i), deg(sk::skFdlibm_atan(xs[i])))) << i;
        // Absolute values beside the kernel-derived ones, so an error shared by the entry and the
        // expected formula would still show.
        EXPECT_TRUE(sameBits(dst.get(0), 45.0));
        EXPECT_TRUE(sameBits(dst.get(1), -90.0));
        Guarded<float> fsrc(2, stride), fdst(2, stride);
        fsrc.set(0, 1.0f);
        fsrc.set(1, kInf<float>);
        vx::AtanD<float>(fdst.data(), nullptr, fsrc.data(), nullptr, stride, stride, 2);
        EXPECT_TRUE(sameBits(fdst.get(0), sk::locAtanD(1.0f)));
        EXPECT_TRUE(sameBits(fdst.get(1), 90.0f));
    }
}

}  // namespace

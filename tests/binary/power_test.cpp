// Power: the real entry against the real kernel, the maybe-complex protocol through guarded buffers,
// the broadcast shortcuts, integer powers of complex bases as products, the complex kernel's special
// values, and the same bits on every stride, count and in-place path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "support/bits.hpp"
#include "support/counts.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "vxkit/binary/arith.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/kernels/pow.hpp"

namespace {

using sk_scalar::detail::locComplexPower;
using vxtest::Guarded;
using vxtest::sameBits;

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// The two overloads choose the kernel by operand type. Combo::real relies on this: converting both
// operands to W is what picks the double or the single kernel.
double kernelPow(double x, double y) { return sk_scalar::detail::skFdlibm_pow(x, y); }
float kernelPow(float x, float y) { return sk_scalar::detail::skSingleLibm_pow(x, y); }

template <class T>
T defaultNaN() {
    if constexpr (std::is_same_v<T, double>) {
        return vxtest::dbl(0xFFF8000000000000ull);
    } else {
        return vxtest::flt(0xFFC00000u);
    }
}

// Reference model for one instance of the entries: D is the destination type, A and B are the
// operand types. The tests compare each entry with real() or complex() from here, so the expected
// bits come from the kernels and not from a second formula.
template <class D, class A, class B>
struct Combo {
    typedef D T0;
    typedef A T1;
    typedef B T2;
    // Same-type instances compute in their type, mixed ones in double.
    typedef std::conditional_t<std::is_same_v<A, B>, A, double> W;

    // Both operands are converted to W before the kernel runs, and the result is narrowed to T0
    // once. With float and double operands the power is therefore computed in double and rounded
    // to float at the end.
    static T0 real(T1 a, T2 b) { return T0(kernelPow(W(a), W(b))); }
    static void complex(T1 ar, T1 ai, T2 br, T2 bi, T0& re, T0& im) {
        W r, i;
        locComplexPower<W>(W(ar), W(ai), W(br), W(bi), r, i);
        re = T0(r);
        im = T0(i);
    }
};

// The two mixed combinations put the double on opposite sides, so widening the base and widening
// the exponent are both covered.
typedef ::testing::Types<Combo<double, double, double>, Combo<float, float, float>, Combo<float, float, double>,
                         Combo<float, double, float>>
    AllCombos;

// Carries no state; it exists so that each typed test is instantiated once per Combo.
template <class C>
class PowerEntries : public ::testing::Test {};
TYPED_TEST_SUITE(PowerEntries, AllCombos);

// Operand data: ordinary magnitudes, negative bases, integer and half-integer exponents, specials.
template <class T>
std::vector<T> someValues(vxtest::Random& rng, std::size_t n) {
    const T fixed[] = {T(-8), T(2.5), T(-0.0), T(0.5), T(-2), T(3), T(inf), T(-inf), T(nan), T(0.0), T(-1.5)};
    std::vector<T> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Every third element takes the next entry of the fixed list and the rest are random. The
        // list has 11 entries, so it repeats after 33 elements: v[0] is -8, v[3] is 2.5 and v[33]
        // is -8 again.
        v[i] = (i % 3 == 0) ? fixed[(i / 3) % (sizeof fixed / sizeof fixed[0])] : T(rng.uniform(-4, 4));
    }
    return v;
}

TYPED_TEST(PowerEntries, RealEntryIsTheRealKernel) {
    typedef typename TypeParam::T0 T0;
    typedef typename TypeParam::T1 T1;
    typedef typename TypeParam::T2 T2;
    vxtest::Random rng(41);
    SCOPED_TRACE(vxtest::seedNote());
    const std::size_t n = 4000;
    std::vector<T1> a(n);
    std::vector<T2> b(n);
    for (std::size_t i = 0; i < n; ++i) {
        a[i] = (i % 5 == 0) ? rng.mixed<T1>() : T1(rng.uniform(-30, 30));
        // Odd positions that are not multiples of 7 get whole exponents, so negative bases also
        // meet powers with a real result; even ones get fractional exponents. For instance, i = 9
        // gives a whole number, i = 8 a fraction and i = 7 a mixed value.
        b[i] = (i % 7 == 0) ? rng.mixed<T2>() : (i % 2) ? T2(std::round(rng.uniform(-40, 40))) : T2(rng.uniform(-9, 9));
    }
    std::vector<T0> dst(n);
    // This overload has no imaginary pointers and no return value to check. A negative base with a
    // fractional exponent must simply store what the real kernel gives, with no early stop.
    vx::Power<T0, T1, T2>(dst.data(), a.data(), b.data(), 1, 1, 1, n);
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(sameBits(dst[i], TypeParam::real(a[i], b[i]))) << "pow(" << a[i] << ", " << b[i] << ")";
    }
}

TYPED_TEST(PowerEntries, BroadcastTwoSquaresIncludingNaNAndInf) {
    typedef typename TypeParam::T0 T0;
    typedef typename TypeParam::T1 T1;
    typedef typename TypeParam::T2 T2;
    typedef typename TypeParam::W W;
    // A NaN with a payload keeps it through a * a.
    const T1 payloadNaN = std::is_same_v<T1, double> ? T1(vxtest::dbl(0x7FF8000000000123ull))
                                                     : T1(vxtest::flt(0x7FC00123u));
    T1 a[] = {T1(3), T1(-inf), T1(inf), payloadNaN, T1(-0.0), T1(1e30), T1(1.1)};
    const std::size_t n = sizeof a / sizeof a[0];
    T2 two = 2;
    T0 dst[n], dstRe[n], dstIm[n];
    vx::Power<T0, T1, T2>(dst, a, &two, 1, 1, 0, n);
    // With no imaginary sources the split entry must take the same shortcut, fill dstIm and return
    // 0, meaning that no element is left over.
    EXPECT_EQ((vx::Power<T0, T1, T2>(dstRe, dstIm, a, nullptr, &two, nullptr, 1, 1, 0, n)), 0u);
    for (std::size_t i = 0; i < n; ++i) {
        // The square is formed in W and then narrowed. For 1e30 the float product overflows to Inf
        // at once, while a mixed instance holds 1e60 in double and reaches Inf on narrowing to
        // float.
        const T0 square = T0(W(a[i]) * W(a[i]));
        EXPECT_TRUE(sameBits(dst[i], square)) << "real entry, element " << i;
        EXPECT_TRUE(sameBits(dstRe[i], square)) << "split entry, element " << i;
        EXPECT_TRUE(sameBits(dstIm[i], T0(0))) << "split entry fills +0.0, element " << i;
    }
}

// A real-only split call over data whose k-th element needs a complex result returns count - k,
// writes exactly the first k results, and the caller's repeat with dstIm gives the complex values.
TYPED_TEST(PowerEntries, RealOnlyRequestStopsAtTheFirstComplexElement) {
    typedef typename TypeParam::T0 T0;
    typedef typename TypeParam::T1 T1;
    typedef typename TypeParam::T2 T2;
    const std::size_t n = 7;
    // With n = 7 the stop falls on element 0, 1, 3 or 6: the first, the second, the middle and the
    // last one.
    for (std::size_t k : {std::size_t(0), std::size_t(1), n / 2, n - 1}) {
        // Stride 0 reads b[0] = 0.5 for each element, so the bases other than a[k] have to be
        // positive. Stride 1 lets odd positions use -3 to the power 4, which is negative but still
        // real.
        for (unsigned long strideB : {0ul, 1ul}) {
            SCOPED_TRACE(::testing::Message() << "k = " << k << ", strideB = " << strideB);
            T1 a[n];
            T2 b[n];
            for (std::size_t i = 0; i < n; ++i) {
                // Negative bases elsewhere only meet integer exponents.
                a[i] = (i == k) ? T1(-2) : (strideB == 0 || i % 2 == 0) ? T1(1.5 + i) : T1(-3);
                b[i] = (strideB == 0 || i == k) ? T2(0.5) : T2(i % 2 ? 4 : 0.25);
            }
            Guarded<T0> dst(n);
            // The null dstIm makes this a real-only request. For k = 3 it must return 7 - 3 = 4
            // and leave elements 0 to 2 finished, which is how a caller learns where the real
            // results end.
            EXPECT_EQ((vx::Power<T0, T1, T2>(dst.data(), nullptr, a, nullptr, b, nullptr, 1, 1, strideB, n)),
                      n - k);
            EXPECT_TRUE(dst.onlyFirstWritten(k));
            for (std::size_t i = 0; i < k; ++i) {
                EXPECT_TRUE(sameBits(dst.get(i), TypeParam::real(a[i], b[i * strideB]))) << "element " << i;
            }
            // The repeat starts again at element 0 with fresh buffers, so elements before k are
            // now expected from the complex rule too, with both imaginary parts read as +0.0.
            Guarded<T0> re(n), im(n);
            EXPECT_EQ((vx::Power<T0, T1, T2>(re.data(), im.data(), a, nullptr, b, nullptr, 1, 1, strideB, n)), 0u);
            EXPECT_TRUE(re.onlyFirstWritten(n));
            EXPECT_TRUE(im.onlyFirstWritten(n));
            for (std::size_t i = 0; i < n; ++i) {
                T0 er, ei;
                TypeParam::complex(a[i], T1(0), b[i * strideB], T2(0), er, ei);
                EXPECT_TRUE(sameBits(re.get(i), er)) << "re " << i;
                EXPECT_TRUE(sameBits(im.get(i), ei)) << "im " << i;
            }
        }
    }
}

// One operand pair and whether a real-only request must stop there. The values are held as double
// and converted to T1 and T2 in the loop, so one table serves each combination.
struct DomainCase {
    double a, b;
    bool stops;
    const char* why;
};

TYPED_TEST(PowerEntries, DomainEdgesOfTheRealOnlyRequest) {
    typedef typename TypeParam::T0 T0;
    typedef typename TypeParam::T1 T1;
    typedef typename TypeParam::T2 T2;
    // The smallest subnormal is taken from T1 itself. The one of double would round to -0.0 in a
    // float base, which does not count as below zero, and the case would test nothing.
    const double tinyNegative = -double(std::numeric_limits<T1>::denorm_min());
    const DomainCase cases[] = {
        {-8, 3, false, "negative base, integral exponent: real"},
        {-8, -3, false, "negative base, negative integral exponent: real"},
        {-8, 1.0 / 3, true, "negative base, fractional exponent"},
        {-2, 2.5, true, "negative base, half-integer exponent"},
        {-2, -0.5, true, "negative base, negative fractional exponent"},
        {tinyNegative, 0.5, true, "subnormal negative base"},
        {-0.0, 0.5, false, "-0 is not below zero"},
        {-inf, 0.5, false, "-Inf is excluded"},
        {-2, nan, false, "a NaN exponent never switches"},
        {-2, inf, false, "+Inf exponent is not finite"},
        {-2, -inf, false, "-Inf exponent is not finite"},
        {nan, 0.5, false, "a NaN base never switches"},
        {-2, 1e30, false, "a huge exponent is an integer"},
        {2, 0.5, false, "positive base"},
    };
    for (const DomainCase& c : cases) {
        T1 a = T1(c.a);
        T2 b = T2(c.b);
        Guarded<T0> dst(1);
        // The count is 1, so the returned remainder is 1 when the element stops the call and 0
        // when it was written.
        const unsigned long left = vx::Power<T0, T1, T2>(dst.data(), nullptr, &a, nullptr, &b, nullptr, 1, 1, 1, 1);
        EXPECT_EQ(left, c.stops ? 1u : 0u) << c.why;
        // The predicate is also asked directly, which ties the decision inside the entry to the
        // same domain rule.
        EXPECT_EQ((vx::PowerFtor<T0, T1, T2>().outsideRealDomain(a, b)), c.stops) << c.why;
        if (c.stops) {
            // An element that stops the call must not be written, not even with the real kernel's
            // NaN.
            EXPECT_TRUE(dst.unchanged()) << c.why;
        } else {
            EXPECT_TRUE(sameBits(dst.get(0), TypeParam::real(a, b))) << c.why;
        }
    }
}

// A broadcast integer exponent of a real base stays real; dstIm, when given, is filled with +0.0.
TYPED_TEST(PowerEntries, BroadcastIntegerExponentOfARealBase) {
    typedef typename TypeParam::T0 T0;
    typedef typename TypeParam::T1 T1;
    typedef typename TypeParam::T2 T2;
    T1 a[] = {T1(-8), T1(2), T1(nan), T1(inf), T1(-inf), T1(-0.0), T1(0.3)};
    const std::size_t n = sizeof a / sizeof a[0];
    // 1e20 is above 2^63, about 9.2e18, so it is a whole exponent that does not fit a signed
    // 64-bit integer and must still count as one.
    for (double e : {3.0, -2.0, 0.0, 1e20}) {
        // The imaginary part is -0.0, which compares equal to zero. The exponent must still count
        // as real, just as with a null bIm, although the bits are not those of +0.0.
        T2 eRe = T2(e), eIm = T2(-0.0);
        for (T2* bIm : {static_cast<T2*>(nullptr), &eIm}) {
            SCOPED_TRACE(::testing::Message() << "e = " << e << (bIm ? " with a -0 imaginary part" : ""));
            Guarded<T0> re(n), im(n), realOnly(n);
            EXPECT_EQ((vx::Power<T0, T1, T2>(re.data(), im.data(), a, nullptr, &eRe, bIm, 1, 1, 0, n)), 0u);
            EXPECT_EQ((vx::Power<T0, T1, T2>(realOnly.data(), nullptr, a, nullptr, &eRe, nullptr, 1, 1, 0, n)), 0u);
            for (std::size_t i = 0; i < n; ++i) {
                // The real kernel is the reference even where dstIm is given; for example -8 to
                // the power -2 must be exactly the kernel's 1/64.
                EXPECT_TRUE(sameBits(re.get(i), TypeParam::real(a[i], eRe))) << "element " << i;
                EXPECT_TRUE(sameBits(realOnly.get(i), TypeParam::real(a[i], eRe))) << "element " << i;
                EXPECT_TRUE(sameBits(im.get(i), T0(0))) << "element " << i;
            }
            EXPECT_TRUE(re.onlyFirstWritten(n));
            EXPECT_TRUE(im.onlyFirstWritten(n));
        }
    }
    // -8 ^ 3 through the shortcut.
    T1 m8 = T1(-8);
    T2 three = T2(3);
    // im starts at 1 so that a shortcut that forgets to fill the imaginary part fails the check
    // against +0.0.
    T0 re = 0, im = 1;
    vx::Power<T0, T1, T2>(&re, &im, &m8, nullptr, &three, nullptr, 1, 1, 0, 1);
    EXPECT_TRUE(sameBits(re, T0(-512)));
    EXPECT_TRUE(sameBits(im, T0(0)));
    // A broadcast exponent with a nonzero imaginary part is a complex exponent.
    T2 eIm = T2(1);
    T1 two = T1(2);
    T0 er, ei;
    // Here the exponent is 3 + 1i. The whole real part must not trigger the shortcut, so the
    // expected value comes from the complex kernel with both parts passed in.
    vx::Power<T0, T1, T2>(&re, &im, &two, nullptr, &three, &eIm, 1, 1, 0, 1);
    TypeParam::complex(two, T1(0), three, eIm, er, ei);
    EXPECT_TRUE(sameBits(re, er));
    EXPECT_TRUE(sameBits(im, ei));
}

// A complex base and the two parts of its square, held as double and converted for each
// combination.
struct SquareCase {
    double ar, ai, re, im;
    const char* why;
};

// Broadcast exponent 2 of a complex base: the textbook square, repaired when a part is NaN.
TYPED_TEST(PowerEntries, BroadcastTwoOfAComplexBaseIsTheComplexSquare) {
    typedef typename TypeParam::T0 T0;
    typedef typename TypeParam::T1 T1;
    typedef typename TypeParam::T2 T2;
    // For 1 + 2i the square is 1 - 4 = -3 and 2 + 2 = 4. The Inf rows start from Inf - Inf or 0 *
    // Inf, which are NaN before the repair. 1e200 already becomes Inf when converted to float,
    // while in double its square overflows, so both routes end in the same expected pair.
    const SquareCase cases[] = {
        {3, 0, 9, 0.0, "zero imaginary part: real square, +0"},
        {-3, -0.0, 9, 0.0, "-0 imaginary part: real square, +0"},
        {1, 2, -3, 4, "(1 + 2i)^2"},
        {0, 1, -1, 0.0, "i^2: re 0 - 1, im 0 * 2"},
        {inf, inf, 0.0, inf, "Inf - Inf repaired to +0"},
        {1e200, 1e200, 0.0, inf, "overflowing parts: re repaired to +0"},
        {0, inf, -inf, 0.0, "0 * Inf repaired to +0"},
        {nan, 1, nan, nan, "NaN stays NaN"},
    };
    for (const SquareCase& c : cases) {
        T1 ar = T1(c.ar), ai = T1(c.ai);
        T2 two = T2(2), zero = T2(0);
        T0 re, im;
        EXPECT_EQ((vx::Power<T0, T1, T2>(&re, &im, &ar, &ai, &two, nullptr, 1, 1, 0, 1)), 0u);
        EXPECT_TRUE(sameBits(re, T0(c.re), true)) << c.why << " (re)";
        EXPECT_TRUE(sameBits(im, T0(c.im), true)) << c.why << " (im)";
        // Both outputs are overwritten with 7 so that values left from the first call cannot
        // satisfy the second check, where the zero imaginary exponent is passed explicitly.
        re = im = T0(7);
        EXPECT_EQ((vx::Power<T0, T1, T2>(&re, &im, &ar, &ai, &two, &zero, 1, 1, 0, 1)), 0u);
        EXPECT_TRUE(sameBits(re, T0(c.re), true)) << c.why << " (re, bIm 0)";
        EXPECT_TRUE(sameBits(im, T0(c.im), true)) << c.why << " (im, bIm 0)";
    }
    // A real-only request never reads aIm, so a present one does not make it write an imaginary part.
    T1 a[] = {T1(3), T1(-2)}, ai[] = {T1(1), T1(1)};
    T2 two = T2(2);
    Guarded<T0> dst(2);
    // If the imaginary parts were read, the real parts would be 9 - 1 = 8 and 4 - 1 = 3. Expecting
    // 9 and 4 shows that just the real bases were squared.
    EXPECT_EQ((vx::Power<T0, T1, T2>(dst.data(), nullptr, a, ai, &two, nullptr, 1, 1, 0, 2)), 0u);
    EXPECT_TRUE(sameBits(dst.get(0), T0(9)));
    EXPECT_TRUE(sameBits(dst.get(1), T0(4)));
}

// Reference for an integer power: binary digits of |n| from the lowest, each set digit multiplying
// the running square into the product; the reciprocal through the complex quotient 1 / P.
template <class T>
void product(T ar, T ai, T br, T bi, T& re, T& im) {
    // Two real operands skip the general formula. It would form Inf * 0 for an infinite base,
    // which is NaN, and could leave -0 in the imaginary part, where this branch sets +0.
    if (ai == 0 && bi == 0) {
        re = ar * br;
        im = 0;
        return;
    }
    const T rr = ar * br, ii = ai * bi, ir = ai * br, ri = ar * bi;
    re = rr - ii;
    im = ir + ri;
    // A value that differs from itself is NaN. The helper is reached only then, so ordinary
    // products keep the plain rounding of the four partial products.
    if (re != re || im != im) sk_scalar::detail::internalComplexTimesHelper(ar, ai, br, bi, re, im);
}

template <class T>
void integerPower(T zr, T zi, long long n, T& re, T& im) {
    // The magnitude is formed in unsigned arithmetic, where negating wraps. Negating the most
    // negative long long as a signed value would overflow.
    unsigned long long m = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    T pr = 1, pi = 0, br = zr, bi = zi;
    // Take n = 5, binary 101. The first pass sets the product to z and squares to z^2, the second
    // skips the product and squares to z^4, and the third multiplies z by z^4. The square made
    // after the last digit is not used, so its overflow cannot reach the result.
    for (; m != 0; m >>= 1) {
        if (m & 1) product(br, bi, pr, pi, pr, pi);
        product(br, bi, br, bi, br, bi);
    }
    if (n < 0) {
        // The reciprocal is taken once, of the finished product. Raising 1 / z to |n| would round
        // at other steps and give other bits.
        sk_scalar::detail::locComplexRdivide(T(1), T(0), pr, pi, re, im);
    } else {
        re = pr;
        im = pi;
    }
}

template <class T>
void checkIntegerPowers(std::uint64_t salt) {
    vxtest::Random rng(salt);
    SCOPED_TRACE(vxtest::seedNote());
    std::vector<long long> exps;
    for (long long e = -40; e <= 64; ++e) exps.push_back(e);
    // The larger exponents go past the range of 32 bits and have set digits far apart. 4097 is
    // 2^12 + 1, so eleven squarings pass between its two multiplications.
    for (long long e : {1000ll, -1000ll, 4097ll, (1ll << 31) + 1, -((1ll << 40) + 3)}) exps.push_back(e);
    for (int trial = 0; trial < 300; ++trial) {
        // The first six trials use fixed bases: i, 1 + i, two with an infinite part, zero with a
        // -0 part and a very small one. The others are random.
        T zr, zi;
        if (trial < 6) {
            const T special[][2] = {{0, 1}, {1, 1}, {T(inf), 1}, {-1, T(-inf)}, {0, T(-0.0)}, {T(1e-30), T(-1e-30)}};
            zr = special[trial][0];
            zi = special[trial][1];
        } else {
            // A power of two scales both parts, so the bases lie on both sides of magnitude 1 and
            // large exponents reach overflow as well as underflow.
            const T scale = T(std::ldexp(1.0, int(rng.uniform(-3, 3))));
            zr = T(rng.uniform(-1, 1)) * scale;
            zi = T(rng.uniform(-1, 1)) * scale;
        }
        for (long long exact : exps) {
            // Infinite parts: the quotient 1 / P and the reciprocal differ in the sign of a zero part.
            if (exact < 0 && (std::isinf(zr) || std::isinf(zi))) continue;
            // The exponent is rounded to T first, because that is what the kernel receives. In
            // float, 2^31 + 1 becomes 2^31, and a reference using the unrounded number would
            // include one more factor.
            const long long e = static_cast<long long>(T(exact));
            T re, im, er, ei;
            locComplexPower<T>(zr, zi, T(e), T(0), re, im);
            if (e == 0) {
                er = 1;
                ei = 0;
            } else {
                integerPower(zr, zi, e, er, ei);
            }
            // The comparison is on bits, not within a tolerance, so the kernel has to multiply in
            // an order that rounds like the reference.
            ASSERT_TRUE(sameBits(re, er) && sameBits(im, ei))
                << "(" << vxtest::hex(zr) << ", " << vxtest::hex(zi) << ")^" << e << ": got (" << vxtest::hex(re)
                << ", " << vxtest::hex(im) << "), products give (" << vxtest::hex(er) << ", " << vxtest::hex(ei)
                << ")";
        }
    }
}

TEST(ComplexPower, IntegerExponentsAreRepeatedSquaringProducts) {
    checkIntegerPowers<double>(42);
    checkIntegerPowers<float>(43);
}

struct KernelCase {
    double ar, ai, br, bi, re, im;
    const char* why;
};

template <class T>
void checkKernelCases() {
    // This NaN has its sign bit set. It is narrowed along with the other table values for the
    // float run.
    const double dnan = vxtest::dbl(0xFFF8000000000000ull);
    // Some rows tell methods apart: (-4)^0.5 must have a real part of exactly 0, while an angle of
    // pi / 2 rounded in floating point would leave a tiny cosine behind. (1 + i)^-2 squares to 2i,
    // and 1 / 2i is -0.5i.
    const KernelCase cases[] = {
        {0, 1, 2, 0, -1, 0.0, "i^2 by squaring is exactly -1"},
        {1, 1, -2, 0, 0.0, -0.5, "(1 + i)^-2: square 2i, reciprocal"},
        {0, 0, 1, inf, dnan, dnan, "0 to an infinite imaginary power: default NaN"},
        {3, 4, 0, 0, 1, 0.0, "exponent 0: (1, +0)"},
        {nan, 1, 0, 0, dnan, dnan, "NaN base to the power 0: default NaN"},
        {0, 1, -0.0, 0, 1, 0.0, "exponent -0: (1, +0)"},
        {0, 0, 1, 1, 0.0, 0.0, "0^(1 + i): exp of -Inf real part"},
        {-4, 0, 0.5, 0, 0.0, 2, "sqrt of -4 times 1"},
        {-4, 0, -0.5, 0, 0.0, -0.5, "reciprocal of 2i"},
        {-8, 0, 3, 0, -512, 0.0, "negative real base, integer exponent: real kernel"},
        {-inf, 0, 0.5, 0, inf, 0.0, "-Inf real base stays on the real kernel"},
        {2, 1, 1, 0, 2, 1, "exponent 1: z itself"},
        {inf, 1, -1, 0, 0.0, -0.0, "reciprocal of (Inf, 1): r = 1/Inf is +0, im = -r/d = -0"},
    };
    for (const KernelCase& c : cases) {
        T re, im;
        locComplexPower<T>(T(c.ar), T(c.ai), T(c.br), T(c.bi), re, im);
        EXPECT_TRUE(sameBits(re, T(c.re))) << c.why << " (re)";
        EXPECT_TRUE(sameBits(im, T(c.im))) << c.why << " (im)";
    }
    T re, im;
    // Zero imaginary parts and a positive base must give the bits of the real kernel, even though
    // the power is not exact.
    locComplexPower<T>(T(2), T(0), T(0.5), T(0), re, im);
    EXPECT_TRUE(sameBits(re, kernelPow(T(2), T(0.5)))) << "real operands: the real kernel";
    EXPECT_TRUE(sameBits(im, T(0)));
    // (-2)^2.5 = 4 * sqrt(-2): the square is exact and so is the product with (0, sqrt 2).
    locComplexPower<T>(T(-2), T(0), T(2.5), T(0), re, im);
    EXPECT_TRUE(sameBits(re, T(0)));
    EXPECT_TRUE(sameBits(im, T(4) * std::sqrt(T(2))));
    // (-8)^(1/3) is about 1 + i sqrt 3.
    locComplexPower<T>(T(-8), T(0), T(1) / T(3), T(0), re, im);
    EXPECT_NEAR(double(re), 1.0, 8 * double(std::numeric_limits<T>::epsilon()));
    EXPECT_NEAR(double(im), std::sqrt(3.0), 8 * double(std::numeric_limits<T>::epsilon()));
}

TEST(ComplexPower, StatedSpecialValues) {
    checkKernelCases<double>();
    checkKernelCases<float>();
}

// Above 709 (single 88) exp is applied as two factors: with Tr just above the point where exp
// overflows and Ti about pi/2, the real part stays finite while the imaginary part overflows.
template <class T>
void checkSplitExponential(double tr) {
    const double ln2 = std::log(2.0);
    T re, im;
    // The base is 2, so dividing by ln 2 cancels its logarithm: the exponent times log 2 is again
    // tr + i * pi / 2, up to rounding.
    locComplexPower<T>(T(2), T(0), T(tr / ln2), T(1.5707963267948966 / ln2), re, im);
    // The cosine of the rounded pi / 2 is tiny but not zero. A single exp(tr) would already be Inf
    // and stay Inf after the multiplication, while two finite factors let the cosine bring the
    // product back into range.
    EXPECT_TRUE(std::isfinite(re)) << "re " << vxtest::hex(re);
    EXPECT_NE(re, T(0));
    EXPECT_TRUE(sameBits(im, T(inf))) << "im";
}

TEST(ComplexPower, LargeRealExponentIsAppliedAsTwoFactors) {
    // exp overflows near 709.78 in double and near 88.72 in single, so 710 and 89 are the next
    // whole numbers above.
    checkSplitExponential<double>(710);
    checkSplitExponential<float>(89);
}

// Every stride 0..3 of each operand and the destination, every count 0..7: each entry writes what the
// per-element rule gives, and nothing else. strideDst 0 leaves the last element's result.
template <class C>
struct PathData {
    typedef typename C::T1 T1;
    typedef typename C::T2 T2;
    static constexpr std::size_t kMax = vxtest::kCountPastBlocks * 3 + 1;  // the longest count at stride 3
    T1 ar[kMax], ai[kMax], a[2 * kMax];
    T2 br[kMax], bi[kMax], b[2 * kMax];
    PathData() {
        vxtest::Random rng(44);
        const std::vector<T1> av = someValues<T1>(rng, kMax);
        const std::vector<T2> bv = someValues<T2>(rng, kMax);
        for (std::size_t i = 0; i < kMax; ++i) {
            a[2 * i] = ar[i] = av[i];
            a[2 * i + 1] = ai[i] = T1(rng.uniform(-2, 2));
            b[2 * i] = br[i] = bv[i];
            // Odd elements have a zero imaginary exponent, so complex bases meet real exponents as
            // well as complex ones.
            b[2 * i + 1] = bi[i] = (i % 2) ? T2(0) : T2(rng.uniform(-2, 2));
        }
        // Element 0 of b is what a broadcast exponent reads: keep it off the shortcuts.
        br[0] = b[0] = T2(0.75);
    }
};

TYPED_TEST(PowerEntries, EveryStrideAndCountGivesTheElementRule) {
    typedef typename TypeParam::T0 T0;
    typedef typename TypeParam::T1 T1;
    typedef typename TypeParam::T2 T2;
    const PathData<TypeParam> d;
    for (unsigned long sD = 0; sD <= 3; ++sD)
        for (unsigned long sA = 0; sA <= 3; ++sA)
            for (unsigned long sB = 0; sB <= 3; ++sB)
                for (unsigned long n : vxtest::countsPastBlocks()) {
                    SCOPED_TRACE(::testing::Message() << "strides " << sD << "," << sA << "," << sB << " count " << n);
                    // With destination stride 0 all n results go to one slot, so just one is
                    // expected there, and none for a count of 0.
                    const std::size_t written = (sD == 0 && n > 0) ? 1 : n;
                    const std::size_t last = sD == 0 ? (n ? n - 1 : 0) : 0;
                    // Maps a destination slot to the source element whose result it holds. For
                    // stride 0 and n = 5, slot 0 maps to element 4, the last one stored.
                    auto index = [&](std::size_t j) { return sD == 0 ? last : j; };
                    // For stride 0 the buffer is still laid out with stride 1 and room for n
                    // elements, so a wrong advance of the destination shows up as a write past the
                    // first slot.
                    Guarded<T0> real(n, sD ? sD : 1), re(n, sD ? sD : 1), im(n, sD ? sD : 1);
                    Guarded<T0> inter(n, sD ? sD : 1, 0, 2), rc(n, sD ? sD : 1, 0, 2);
                    // The entries take non-const pointers, so the casts are needed to pass the
                    // const data. Writing through them would be undefined behaviour.
                    T1* ar = const_cast<T1*>(d.ar);
                    T2* br = const_cast<T2*>(d.br);
                    vx::Power<T0, T1, T2>(real.data(), ar, br, sD, sA, sB, n);
                    EXPECT_EQ((vx::Power<T0, T1, T2>(re.data(), im.data(), ar, const_cast<T1*>(d.ai), br,
                                                     const_cast<T2*>(d.bi), sD, sA, sB, n)),
                              0u);
                    vx::ComplexInterleavedPower<T0, T1, T2>(inter.data(), const_cast<T1*>(d.a), const_cast<T2*>(d.b),
                                                            sD, sA, sB, n);
                    vx::ComplexInterleavedPowerRC<T0, T1, T2>(rc.data(), ar, br, sD, sA, sB, n);
                    for (Guarded<T0>* g : {&real, &re, &im, &inter, &rc}) ASSERT_TRUE(g->onlyFirstWritten(written));
                    for (std::size_t j = 0; j < written; ++j) {
                        const std::size_t i = index(j);
                        T0 er, ei;
                        ASSERT_TRUE(sameBits(real.get(j), TypeParam::real(d.ar[i * sA], d.br[i * sB]))) << "real " << i;
                        TypeParam::complex(d.ar[i * sA], d.ai[i * sA], d.br[i * sB], d.bi[i * sB], er, ei);
                        ASSERT_TRUE(sameBits(re.get(j), er) && sameBits(im.get(j), ei)) << "split " << i;
                        ASSERT_TRUE(sameBits(inter.get(j, 0), er) && sameBits(inter.get(j, 1), ei)) << "interleaved " << i;
                        // The real-to-complex entry has no imaginary sources, so the expected pair
                        // is computed anew with both parts zero; the pair above used ai and bi.
                        TypeParam::complex(d.ar[i * sA], T1(0), d.br[i * sB], T2(0), er, ei);
                        ASSERT_TRUE(sameBits(rc.get(j, 0), er) && sameBits(rc.get(j, 1), ei)) << "RC " << i;
                    }
                }
}

// Each combination of present imaginary sources reads the absent ones as +0.0.
TYPED_TEST(PowerEntries, AbsentImaginarySourcesReadAsZero) {
    typedef typename TypeParam::T0 T0;
    typedef typename TypeParam::T1 T1;
    typedef typename TypeParam::T2 T2;
    PathData<TypeParam> d;
    const std::size_t n = 7;
    // Bit 0 supplies the imaginary base and bit 1 the imaginary exponent, so the four masks cover
    // neither, either one and both.
    for (int mask = 0; mask < 4; ++mask) {
        T1* ai = (mask & 1) ? d.ai : nullptr;
        T2* bi = (mask & 2) ? d.bi : nullptr;
        T0 re[n], im[n];
        EXPECT_EQ((vx::Power<T0, T1, T2>(re, im, d.ar, ai, d.br, bi, 1, 1, 1, n)), 0u);
        for (std::size_t i = 0; i < n; ++i) {
            T0 er, ei;
            TypeParam::complex(d.ar[i], ai ? ai[i] : T1(0), d.br[i], bi ? bi[i] : T2(0), er, ei);
            EXPECT_TRUE(sameBits(re[i], er) && sameBits(im[i], ei)) << "mask " << mask << ", element " << i;
        }
    }
}

// In place: the destination is the first operand's buffer with the same stride.
TEST(PowerEntries, InPlaceGivesTheElementwiseResult) {
    vxtest::Random rng(45);
    for (unsigned long s = 1; s <= 3; ++s) {
        for (unsigned long n : vxtest::countsPastBlocks()) {
            SCOPED_TRACE(::testing::Message() << "stride " << s << " count " << n);
            // The interleaved buffer needs two values per element at stride s. The added 1 keeps
            // the vectors non-empty for a count of 0, where br[0] is still assigned below.
            const std::size_t len = 2 * (n * s + 1);
            std::vector<double> ar = someValues<double>(rng, len), ai = someValues<double>(rng, len);
            std::vector<double> br = someValues<double>(rng, len), bi = someValues<double>(rng, len);
            br[0] = 0.75;
            // The calls overwrite these copies. ar and ai stay untouched, because the expected
            // values are computed from them after the calls.
            std::vector<double> realIn = ar, reIn = ar, imIn = ai, inter(len);
            for (std::size_t i = 0; i < len / 2; ++i) {
                inter[2 * i] = ar[i];
                inter[2 * i + 1] = ai[i];
            }
            std::vector<double> bInter(len);
            for (std::size_t i = 0; i < len / 2; ++i) {
                bInter[2 * i] = br[i];
                bInter[2 * i + 1] = bi[i];
            }
            vx::Power<double, double, double>(realIn.data(), realIn.data(), br.data(), s, s, 1, n);
            // reIn and imIn are sources and destinations at once, so both parts of an element must
            // be read before either is written. Storing the real part first would feed it into the
            // imaginary one.
            vx::Power<double, double, double>(reIn.data(), imIn.data(), reIn.data(), imIn.data(), br.data(),
                                              bi.data(), s, s, 1, n);
            vx::ComplexInterleavedPower<double, double, double>(inter.data(), inter.data(), bInter.data(), s, s, 1,
                                                                n);
            for (std::size_t i = 0; i < n; ++i) {
                double er, ei;
                EXPECT_TRUE(sameBits(realIn[i * s], kernelPow(ar[i * s], br[i])));
                locComplexPower<double>(ar[i * s], ai[i * s], br[i], bi[i], er, ei);
                EXPECT_TRUE(sameBits(reIn[i * s], er) && sameBits(imIn[i * s], ei)) << "split " << i;
                EXPECT_TRUE(sameBits(inter[2 * i * s], er) && sameBits(inter[2 * i * s + 1], ei))
                    << "interleaved " << i;
            }
        }
    }
}

TYPED_TEST(PowerEntries, CountZeroTouchesNothing) {
    typedef typename TypeParam::T0 T0;
    typedef typename TypeParam::T1 T1;
    typedef typename TypeParam::T2 T2;
    Guarded<T0> re(1), im(1);
    // Null sources: nothing may be read, not even a broadcast exponent.
    vx::Power<T0, T1, T2>(re.data(), static_cast<T1*>(nullptr), static_cast<T2*>(nullptr), 1, 1, 0, 0);
    // The exponent stride is 0, so the count has to be tested before the exponent is inspected for
    // a shortcut; otherwise a null pointer would be read.
    EXPECT_EQ((vx::Power<T0, T1, T2>(re.data(), im.data(), nullptr, nullptr, nullptr, nullptr, 1, 1, 0, 0)), 0u);
    EXPECT_TRUE(re.unchanged());
    EXPECT_TRUE(im.unchanged());
}

}  // namespace

// Sin, Cos, Tan, SinCos, Sec, Csc, Cot, Sinh, Cosh, Tanh, Sech, Csch and Coth over arrays: every shape
// (real, split with and without an imaginary source, interleaved, real to complex) against the
// kernels and compositions of its element rule, through guarded buffers for every count to 7 and
// strides 0 to 3 and in place; the reciprocal rule's two real paths; the stated special values; and
// the complex sinh and cosh where cosh x alone overflows but the product does not.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "unary/unary_shapes.hpp"
#include "vxkit/kernels/complex/hyperbolic.hpp"
#include "vxkit/kernels/complex/trig.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtest::Guarded;
using vxtest::hex;
using vxtest::sameBits;
using vxtest::ul;
using vxtest::reciprocalRule;
using vxtest::UnaryOp;

// The real functions as the operations define them per precision.
template <class T>
T tanOf(T x) {
    // The rule changes kernel with the precision, so the expected bits come from the function
    // bound to that precision here. The block test further down uses wholeArgumentTan for both
    // precisions instead.
    if constexpr (std::is_same_v<T, double>) {
        return sk::wholeArgumentTan(x);
    } else {
        return sk::locTan<float>(x);
    }
}
template <class T>
T coshOf(T x) {
    // checkHyperbolicProducts also calls this function: whether its result is finite decides if a
    // part is held to the exact product or to the extended precision estimate.
    if constexpr (std::is_same_v<T, double>) {
        return sk::skFdlibm_cosh(x);
    } else {
        return sk::coshKernel(x);
    }
}
template <class T>
T cschOf(T x) {
    // Double has a kernel of its own, while single divides one by sinh. The division rounds a
    // second time, so the two forms may differ in the last bit and one shared rule would not do
    // for a comparison of bits.
    if constexpr (std::is_same_v<T, double>) {
        return sk::locCsch<double>(x);
    } else {
        return T(1) / sk::sinhKernel(x);
    }
}

// These wrappers have the plain T(T) signature, so their addresses can be handed to inv and
// reciprocalRule as function pointers.
template <class T>
T sinOf(T x) { return sk::wholeArgumentSin(x); }
template <class T>
T cosOf(T x) { return sk::wholeArgumentCos(x); }

template <class T>
std::vector<vxtest::UnaryRules<T>> rules() {
    // The returned closure holds the function pointer by value, so it stays valid after rules()
    // returns. Its result is rounded twice, once in the kernel and once in the division, and those
    // are the bits wanted, not the correctly rounded secant or cosecant.
    const auto inv = [](T (*f)(T)) { return [f](T x) { return T(1) / f(x); }; };
    // Each row gives the name, the real rule and the complex rule. Sec, Csc and Cot build their
    // complex rule from a real function and a complex kernel, because a zero imaginary part takes
    // the real path. Sech, Csch and Coth have complex kernels of their own.
    return {
        {"Sin", &sinOf<T>, &sk::locComplexSin<T>},
        {"Cos", &cosOf<T>, &sk::locComplexCos<T>},
        {"Tan", &tanOf<T>, &sk::locComplexTan<T>},
        {"Sec", inv(&cosOf<T>), reciprocalRule<T>(&cosOf<T>, &sk::locComplexCos<T>)},
        {"Csc", inv(&sinOf<T>), reciprocalRule<T>(&sinOf<T>, &sk::locComplexSin<T>)},
        {"Cot", inv(&tanOf<T>), reciprocalRule<T>(&tanOf<T>, &sk::locComplexTan<T>)},
        {"Sinh", [](T x) { return sk::sinhKernel(x); }, &sk::complexSinhKernel<T>},
        {"Cosh", &coshOf<T>, &sk::complexCoshKernel<T>},
        {"Tanh", [](T x) { return sk::tanhKernel(x); }, &sk_scalar::ComplexTanh<T>},
        {"Sech", inv(&coshOf<T>), &sk::locComplexSech<T>},
        {"Csch", &cschOf<T>, &sk::locComplexCsch<T>},
        {"Coth", [](T x) { return T(1) / sk::tanhKernel(x); }, &sk::locComplexCoth<T>},
    };
}

template <class T>
std::vector<UnaryOp<T>> operations() {
    return vxtest::withRules(vxtest::trigHyperbolicTable<T>(), rules<T>());
}

TEST(TrigHyperbolic, EveryShapeFollowsItsElementRuleForEveryStrideAndCount) {
    for (const UnaryOp<double>& op : operations<double>()) vxtest::checkUnaryShapes(op, 43);
    for (const UnaryOp<float>& op : operations<float>()) vxtest::checkUnaryShapes(op, 44);
}

TEST(TrigHyperbolic, InPlaceCallsGiveTheElementWiseResult) {
    for (const UnaryOp<double>& op : operations<double>()) vxtest::checkUnaryInPlace(op, 45);
    for (const UnaryOp<float>& op : operations<float>()) vxtest::checkUnaryInPlace(op, 46);
}

// ---------------------------------------------------------------------------------------------------
// SinCos: two results per element, each with its own stride, from one joint computation.

template <class T>
void checkSinCos() {
    // The seed note is attached to each failure reported in this scope, so that a failing run can
    // be repeated with the same arguments.
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(47);
    const std::vector<T> re = vxtest::argumentParts<T>(rng, 29), im = vxtest::argumentParts<T>(rng, 31);
    // The want callback takes (i, j): the element, and the scalar within it. Width is 1 for real
    // and split results and 2 for interleaved pairs.
    const auto one = [](Guarded<T>& g, ul s, ul count, std::size_t width, auto want) {
        vxtest::expectWritten(g, width, s, count, want);
    };
    // The loops cover 8 * 4 * 4 * 4 = 512 combinations per precision, with five calls in each:
    // real, split with and without an imaginary source, interleaved, and real to complex. A count
    // of 0 is included, where a call has no element to write.
    for (ul count = 0; count <= 7; ++count) {
        for (ul s1 = 0; s1 <= 3; ++s1) {
            for (ul s2 = 0; s2 <= 3; ++s2) {
                for (ul sS = 0; sS <= 3; ++sS) {
                    SCOPED_TRACE(::testing::Message() << "count=" << count << " strideSin=" << s1 << " strideCos=" << s2
                                                      << " strideSrc=" << sS);
                    // With a source stride of 0 one element serves all the results, so the buffer
                    // holds one value even when count is 0 or 7.
                    const ul n = sS == 0 ? 1 : count;
                    // The pairs buffer repeats the values of x and y in interleaved form, so the
                    // split and interleaved calls share one set of expected results.
                    Guarded<T> x(n, sS), y(n, sS), pairs(n, sS, 0, 2);
                    for (ul i = 0; i < n; ++i) {
                        // Adding count and the strides to the index shifts the window into the
                        // pools, so different combinations meet different arguments, and the
                        // remainder wraps at the pool's end. For count 3, s1 2 and i 1 the real
                        // part is re[6 % size].
                        x.set(i, re[(i + count + s1) % re.size()]);
                        y.set(i, im[(i + s2) % im.size()]);
                        pairs.set(i, x.get(i), 0);
                        pairs.set(i, y.get(i), 1);
                    }
                    // Maps a result index to its source element. With sS 0, results 0 to 6 all
                    // read element 0, the only one that exists.
                    const auto at = [&](const Guarded<T>& g, ul i) { return g.get(sS ? i : 0); };
                    // (sin, cos) of element i as (part j of result r).
                    const auto complexPart = [&](ul i, int r, std::size_t j) {
                        // The kernel fills p in the order sine real, sine imaginary, cosine real,
                        // cosine imaginary. The index 2 * r + j selects from it: r 1 and j 0 give
                        // p[2], the real part of the cosine.
                        T p[4];
                        sk::locComplexSinCos(at(x, i), at(y, i), p[0], p[1], p[2], p[3]);
                        return p[2 * r + j];
                    };
                    const auto realPart = [&](ul i, int r, std::size_t j) {
                        // A real source has an imaginary part of +0 in both results. The general
                        // formula for the cosine, -sin x * sinh 0, would give -0 wherever sin x is
                        // positive.
                        if (j == 1) return T(0);
                        // The expected values come from the separate sine and cosine kernels, so
                        // the joint computation is held to the same results as two single calls.
                        return r == 0 ? sk::wholeArgumentSin(at(x, i)) : sk::wholeArgumentCos(at(x, i));
                    };

                    Guarded<T> ds(count, s1), dc(count, s2);
                    vx::SinCos<T>(ds.data(), dc.data(), x.data(), s1, s2, sS, count);
                    one(ds, s1, count, 1, [&](ul i, std::size_t) { return realPart(i, 0, 0); });
                    one(dc, s2, count, 1, [&](ul i, std::size_t) { return realPart(i, 1, 0); });

                    // A null imaginary source selects the real rule: the real parts are the plain
                    // sine and cosine, and both imaginary outputs must still be written, with +0.
                    for (bool withIm : {true, false}) {
                        Guarded<T> sr(count, s1), si(count, s1), cr(count, s2), ci(count, s2);
                        EXPECT_EQ(vx::SinCos<T>(sr.data(), si.data(), cr.data(), ci.data(), x.data(),
                                                withIm ? y.data() : nullptr, s1, s2, sS, count),
                                  0u);
                        const auto want = [&](int r, std::size_t j) {
                            // r and j are captured by value because they are parameters of the
                            // outer lambda and are gone when the inner one runs. The inner scalar
                            // index is ignored, since each split buffer has width 1 and j already
                            // names the part.
                            return [&, r, j](ul i, std::size_t) { return withIm ? complexPart(i, r, j) : realPart(i, r, j); };
                        };
                        one(sr, s1, count, 1, want(0, 0));
                        one(si, s1, count, 1, want(0, 1));
                        one(cr, s2, count, 1, want(1, 0));
                        one(ci, s2, count, 1, want(1, 1));
                    }

                    Guarded<T> ps(count, s1, 0, 2), pc(count, s2, 0, 2);
                    vx::ComplexInterleavedSinCos<T>(ps.data(), pc.data(), pairs.data(), s1, s2, sS, count);
                    one(ps, s1, count, 2, [&](ul i, std::size_t j) { return complexPart(i, 0, j); });
                    one(pc, s2, count, 2, [&](ul i, std::size_t j) { return complexPart(i, 1, j); });

                    Guarded<T> rs(count, s1, 0, 2), rcos(count, s2, 0, 2);
                    // The source here is x, not pairs, so its stride counts single scalars while
                    // the destination strides count pairs.
                    vx::ComplexInterleavedSinCosRC<T>(rs.data(), rcos.data(), x.data(), s1, s2, sS, count);
                    one(rs, s1, count, 2, [&](ul i, std::size_t j) { return realPart(i, 0, j); });
                    one(rcos, s2, count, 2, [&](ul i, std::size_t j) { return realPart(i, 1, j); });
                }
            }
        }
    }
}

TEST(TrigHyperbolic, SinCosWritesBothResultsWithTheirOwnStrides) {
    checkSinCos<double>();
    checkSinCos<float>();
}

TEST(TrigHyperbolic, SinCosInPlaceOverTheSine) {
    // buf is both the source and the sine destination, so each argument must be read for the
    // cosine before its sine is stored over it. The untouched copy in src supplies the arguments
    // for the expected values.
    double buf[6] = {0.5, 2, 100, 1e10, -3, 0.25}, cosines[6];
    const double src[6] = {0.5, 2, 100, 1e10, -3, 0.25};
    vx::SinCos<double>(buf, cosines, buf, 1, 1, 1, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(sameBits(buf[i], sk::skFdlibm_sin(src[i])));
        EXPECT_TRUE(sameBits(cosines[i], sk::skFdlibm_cos(src[i])));
    }
}

// ---------------------------------------------------------------------------------------------------
// Stated values.

struct RealCase {
    // Expected values are kept as double and converted to T when compared. The table holds only
    // zeros, ones, infinities and NaN, which convert exactly, so one table serves both precisions.
    const char* op;
    double x, expected;
    const char* why;
};

template <class T>
void checkRealCases() {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RealCase cases[] = {
        {"Cot", -0.0, -inf, "1/tan(-0) = -Inf"},
        {"Cot", 0.0, inf, "1/tan(+0) = +Inf"},
        {"Csc", 0.0, inf, "1/sin(+0) = +Inf"},
        {"Csc", -0.0, -inf, "1/sin(-0) = -Inf"},
        {"Sec", inf, nan, "the reciprocal of the default NaN"},
        {"Csc", -inf, nan, "the reciprocal of the default NaN"},
        {"Sec", 0.0, 1, "1/cos 0"},
        {"Coth", 0.0, inf, "1/tanh(+0)"},
        {"Coth", -0.0, -inf, "1/tanh(-0)"},
        {"Coth", inf, 1, "1/tanh(+Inf) = 1"},
        {"Csch", -0.0, -inf, "csch(-0) = -Inf"},
        {"Csch", inf, 0.0, "csch(+Inf) = +0"},
        {"Csch", -inf, -0.0, "csch(-Inf) = -0"},
        {"Sech", 0.0, 1, "1/cosh 0"},
        {"Sech", -inf, 0.0, "1/cosh(-Inf) = +0"},
        {"Tanh", -inf, -1, "tanh(-Inf) = -1"},
        {"Sinh", -inf, -inf, "sinh(-Inf) unchanged"},
        {"Cosh", -inf, inf, "cosh(-Inf) = +Inf"},
        {"Sin", -0.0, -0.0, "sin(-0) = -0"},
        {"Tan", -0.0, -0.0, "tan(-0) = -0"},
    };
    const std::vector<UnaryOp<T>> ops = operations<T>();
    for (const RealCase& c : cases) {
        for (const UnaryOp<T>& op : ops) {
            // A case runs only for an operation whose name equals its op string, so the spelling
            // must match the table of operations exactly.
            if (std::string(op.name) != c.op) continue;
            // 42 is not the expected value of any case, so an entry that leaves the destination
            // unwritten is noticed.
            T x = T(c.x), y = T(42);
            op.real(&y, &x, 1, 1, 1);
            // The comparison is on bits because -0.0 == 0.0 holds, and the sign of a zero is what
            // several of these cases are about.
            EXPECT_TRUE(sameBits(y, T(c.expected), true)) << c.op << "(" << hex(x) << "): " << c.why;
        }
    }
    // Infinite arguments of the trigonometric functions give exactly the default NaN.
    for (const char* name : {"Sin", "Cos", "Tan"}) {
        for (const UnaryOp<T>& op : ops) {
            if (std::string(op.name) != name) continue;
            for (T x : {std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity()}) {
                T y = 0;
                op.real(&y, &x, 1, 1, 1);
                // Here the result must have the exact pattern of the default NaN, not just be some
                // NaN.
                EXPECT_TRUE(sameBits(y, sk::bits::defaultNaNOf<T>())) << name << "(" << hex(x) << ")";
            }
        }
    }
}

TEST(TrigHyperbolic, RealStatedValues) {
    checkRealCases<double>();
    checkRealCases<float>();
}

// Full blocks of arguments beyond the medium reduction (single ones are reduced in the lanes), with
// infinities, a NaN and zeros among them: the kernels' bits, and the invalid operation flag exactly
// where a loop of the kernel raises it, which is nowhere here.
template <class T>
void checkLargeArguments() {
    constexpr unsigned long n = 96;
    std::vector<T> x(n), y(n);
    // Magnitudes grow from 300 at i 0 to about 2.35e31 at i 95, which is within the range of
    // float. Every third value is negative: i 3 gives -(1 + 3/97) * 8 * 300, about -2474, and i 4
    // gives about +4998.
    for (unsigned long i = 0; i < n; ++i) x[i] = std::ldexp(T(1) + T(i) / 97, int(i % 100)) * (i % 3 ? 1 : -1) * 300;
    // The special values replace single entries among large arguments, so their neighbours in a
    // block must still get their own correct results.
    x[7] = std::numeric_limits<T>::infinity();
    x[40] = -std::numeric_limits<T>::infinity();
    x[41] = std::numeric_limits<T>::quiet_NaN();
    x[70] = T(0);
    struct Fn {
        const char* name;
        void (*entry)(T*, T*, unsigned long, unsigned long, unsigned long);
        T (*kernel)(T);
    };
    // T in the member types picks the right instance of each entry and kernel. All three kernels
    // are the whole argument ones, for both precisions.
    const Fn fns[] = {{"Sin", vx::Sin<T>, sk::wholeArgumentSin}, {"Cos", vx::Cos<T>, sk::wholeArgumentCos},
                      {"Tan", vx::Tan<T>, sk::wholeArgumentTan}};
    for (const Fn& f : fns) {
        // Exception flags are sticky, so they are cleared before each of the two runs. Otherwise
        // an invalid operation raised by the kernel loop would still be set when the entry's flag
        // is read.
        std::feclearexcept(FE_ALL_EXCEPT);
        for (unsigned long i = 0; i < n; ++i) y[i] = f.kernel(x[i]);
        const int kernelFlag = std::fetestexcept(FE_INVALID);
        std::vector<T> got(n);
        std::feclearexcept(FE_ALL_EXCEPT);
        f.entry(got.data(), x.data(), 1, 1, n);
        EXPECT_EQ(std::fetestexcept(FE_INVALID), kernelFlag) << f.name;
        for (unsigned long i = 0; i < n; ++i) EXPECT_TRUE(sameBits(got[i], y[i])) << f.name << "(" << hex(x[i]) << ")";
    }
}

TEST(TrigHyperbolic, LargeArgumentsInFullBlocks) {
    checkLargeArguments<double>();
    checkLargeArguments<float>();
}

struct ComplexCase {
    const char* op;
    double x, y, re, im;
    const char* why;
};

TEST(TrigHyperbolic, ComplexStatedValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double halfPi = vxtest::dbl(0x3FF921FB54442D18);
    // Expected values are composed from the same kernels, so they can be compared by bits. For a
    // purely imaginary sine, 1/(i * sinh 1) is -i/sinh 1, about -0.851i, which explains the minus
    // sign in the Csc row.
    const double sinh1 = sk::sinhKernel(1.0);
    // The rows with a -0 imaginary part tell the real path from the general product. For Sinh at
    // (1, -0), cosh 1 * sin(-0) would give -0, but the real path writes +0.
    const ComplexCase cases[] = {
        {"Csc", 0, 1, 0.0, -1 / sinh1, "sin(i) = (0, sinh 1): the reciprocal of a zero real part"},
        {"Sec", 1, -0.0, 1 / sk::skFdlibm_cos(1), 0.0, "a -0 imaginary part takes the real path and writes +0"},
        {"Csc", 2, -0.0, 1 / sk::skFdlibm_sin(2), 0.0, "a -0 imaginary part takes the real path"},
        {"Cot", 0, 1, 0.0, -1 / sk::tanhKernel(1.0), "tan(i) = (0, tanh 1)"},
        {"Cot", -0.0, 0.0, -inf, 0.0, "1/tan(-0) with a +0 imaginary part"},
        {"Sec", 0, 1, 1 / sk::skFdlibm_cosh(1.0), 0.0, "cos(i) = (cosh 1, +0): a zero kernel imaginary part"},
        {"Sinh", 1, -0.0, sinh1, 0.0, "a zero imaginary part takes the real path"},
        {"Sinh", 0, halfPi, 0.0, sk::skFdlibm_sin(halfPi), "(0*cos, 1*sin)"},
        {"Cosh", inf, 1, inf, inf, "(Inf*cos 1, Inf*sin 1)"},
        {"Cosh", 1, inf, nan, nan, "sincos of Inf is NaN"},
        {"Cosh", 0, -0.0, 1, 0.0, "cosh 0 with +0"},
        {"Tanh", -inf, 0.0, -1, 0.0, "tanh(-Inf + 0i)"},
        {"Coth", -0.0, 0.0, -inf, 0.0, "coth(-0 + 0i)"},
        {"Sech", 0, 0, 1, 0.0, "sech 0"},
        {"Csch", -0.0, 0.0, -inf, 0.0, "csch(-0 + 0i)"},
    };
    const std::vector<UnaryOp<double>> ops = operations<double>();
    for (const ComplexCase& c : cases) {
        for (const UnaryOp<double>& op : ops) {
            if (std::string(op.name) != c.op) continue;
            // Both outputs start at 42, which no row expects, so a part left unwritten is noticed.
            double x = c.x, y = c.y, re = 42, im = 42;
            op.split(&re, &im, &x, &y, 1, 1, 1);
            EXPECT_TRUE(sameBits(re, c.re, true) && sameBits(im, c.im, true))
                << c.op << "(" << hex(c.x) << ", " << hex(c.y) << ") = (" << hex(re) << ", " << hex(im) << "): " << c.why;
        }
    }
}

TEST(TrigHyperbolic, SinCosRealToComplexWritesFourScalarsPerElement) {
    // Each element fills two floats in s and two in c, so a destination stride of 1 advances by a
    // pair. The -0 argument shows that the sine keeps its sign while the imaginary parts stay +0.
    float src[2] = {1.0f, -0.0f}, s[4], c[4];
    vx::ComplexInterleavedSinCosRC<float>(s, c, src, 1, 1, 1, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(sameBits(s[2 * i], sk::skSingleLibm_sin(src[i])) && sameBits(s[2 * i + 1], 0.0f));
        EXPECT_TRUE(sameBits(c[2 * i], sk::skSingleLibm_cos(src[i])) && sameBits(c[2 * i + 1], 0.0f));
    }
}

// ---------------------------------------------------------------------------------------------------
// Complex sinh and cosh: the products of the real functions wherever those are finite, and the
// true product, not infinity, where cosh x alone overflows but the part is representable.

template <class T>
long double ulpsApart(T got, long double want) {
    // The unit is the spacing of T at want, 2^(exponent - digits + 1): for float and want 1 that
    // is 2^-23. want must be nonzero and finite once converted to T, because ilogb gives no usable
    // exponent otherwise.
    const long double ulp = std::ldexp(1.0L, std::ilogb(static_cast<T>(want)) - std::numeric_limits<T>::digits + 1);
    return std::fabs(static_cast<long double>(got) - want) / ulp;
}

template <class T>
void checkHyperbolicProducts() {
    SCOPED_TRACE(vxtest::seedNote());
    vxtest::Random rng(48);
    // The hyperbolic functions overflow near 89.4 in single and 710.5 in double. These limits
    // reach past that, so roughly 19 and 6.5 percent of the draws take the overflow branch and the
    // rest check plain products.
    const double top = std::is_same_v<T, float> ? 110.0 : 760.0;
    int failures = 0;
    // The limit of ten stops a broken kernel from flooding the log. It is tested once per draw, so
    // the parts of the last draw may take the total slightly above it.
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const T x = T(rng.uniform(-top, top));
        // Every third y is tiny, from 2^-140 up to 1, so that sin y can bring an overflowed cosh x
        // back into range. The other draws cover both signs and all quadrants.
        const T y = i % 3 == 0 ? T(std::ldexp(rng.uniform(0.5, 1), -int(rng.bits64() % 140))) : T(rng.uniform(-4, 4));
        T s, c;
        sk::sincosKernel(y, s, c);
        const T sh = sk::sinhKernel(x), ch = coshOf(x);
        T sinhRe, sinhIm, coshRe, coshIm;
        vx::SinhFtor<T>()(&sinhRe, &sinhIm, x, y);
        vx::CoshFtor<T>()(&coshRe, &coshIm, x, y);
        const T parts[4] = {sinhRe, sinhIm, coshRe, coshIm};
        // Part k is f[k] * g[k]: sinh is (sinh x cos y, cosh x sin y) and cosh is (cosh x cos y,
        // sinh x sin y). The order must match that of parts.
        const T f[4] = {sh, ch, ch, sh}, g[4] = {c, s, c, s};
        for (int k = 0; k < 4; ++k) {
            // While the real factor is finite, the part must equal the rounded product bit for
            // bit. The tolerance below applies only after the factor has overflowed.
            if (std::isfinite(f[k])) {
                if (!sameBits(parts[k], f[k] * g[k])) {
                    ++failures;
                    ADD_FAILURE() << "part " << k << " at (" << hex(x) << ", " << hex(y) << "): " << hex(parts[k])
                                  << " is not the product " << hex(f[k] * g[k]);
                }
                continue;
            }
            // e^|x|/2 * g in extended precision: finite results within a few ulps, overflow to the
            // infinity of the product's sign.
            const long double want = std::copysign(0.5L, static_cast<long double>(f[k])) *
                                     std::exp(std::fabs(static_cast<long double>(x))) * static_cast<long double>(g[k]);
            // Leaving out e^-|x| is harmless at the |x| above 89 that gets here, so sinh and cosh
            // share one magnitude, with the sign taken from f[k]. The estimate needs a long double
            // wider than double, since e^760 is about 1.2e330.
            const bool representable = std::fabs(want) <= static_cast<long double>(std::numeric_limits<T>::max());
            const bool ok = representable ? std::isfinite(parts[k]) && ulpsApart(parts[k], want) <= 4
                                          : sameBits(parts[k], std::copysign(std::numeric_limits<T>::infinity(), T(want)));
            if (!ok) {
                ++failures;
                ADD_FAILURE() << "part " << k << " at (" << hex(x) << ", " << hex(y) << "): " << hex(parts[k])
                              << ", expected about " << static_cast<double>(want);
            }
        }
    }
}

TEST(TrigHyperbolic, ComplexSinhAndCoshAreTheProductsAndStayFiniteWhereRepresentable) {
    checkHyperbolicProducts<double>();
    checkHyperbolicProducts<float>();
}

TEST(TrigHyperbolic, ComplexCoshBeyondTheOverflowOfCoshStatedValues) {
    // cosh(720 + 1e-300 i): the real part overflows, the imaginary part is sinh(720)*1e-300, about 2.46e12.
    double x = 720, y = 1e-300, re, im;
    vx::Cosh<double>(&re, &im, &x, &y, 1, 1, 1);
    EXPECT_TRUE(sameBits(re, std::numeric_limits<double>::infinity()));
    // Dividing by the expected value turns the tolerance into a relative one, about 45 times the
    // double epsilon. An overflowed imaginary part would give an infinite ratio and fail.
    EXPECT_NEAR(im / 2460350465131.908, 1.0, 1e-14) << hex(im);
    // sinh(-715 + (pi/2)i): cos(pi/2 as stored) is 6.1e-17, so the real part is about -1.015e294.
    x = -715;
    // At this y the sine is 1, so nothing scales the overflowed cosh back and the imaginary part
    // stays infinite, while the tiny cosine makes the real part finite. Its minus sign comes from
    // sinh being odd.
    y = vxtest::dbl(0x3FF921FB54442D18);
    vx::Sinh<double>(&re, &im, &x, &y, 1, 1, 1);
    EXPECT_NEAR(re / -1.0150920377019934e294, 1.0, 1e-14) << hex(re);
    EXPECT_TRUE(sameBits(im, std::numeric_limits<double>::infinity())) << "cosh(-715)*sin: +Inf";
    // Single: cosh(95 + 1e-30 i) has the imaginary part sinh(95)*1e-30, about 9.056e10.
    float xf = 95, yf = 1e-30f, ref, imf;
    // sinh(95) is about 9.06e40, beyond the float maximum of 3.4e38, so the finite imaginary part
    // cannot come from multiplying an overflowed sinh. The cosine of 1e-30 rounds to 1, which
    // leaves the real part infinite.
    vx::Cosh<float>(&ref, &imf, &xf, &yf, 1, 1, 1);
    EXPECT_TRUE(sameBits(ref, std::numeric_limits<float>::infinity()));
    // The tolerance is wider than in the double cases because 1e-6 is only about eight float
    // epsilons.
    EXPECT_NEAR(imf / 90561954431.63, 1.0, 1e-6) << hex(imf);
}

}  // namespace

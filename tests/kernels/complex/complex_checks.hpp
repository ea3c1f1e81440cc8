// Checks shared by the complex kernel tests: tables of special values compared bit for bit,
// seeded random arguments across magnitudes, and comparisons for symmetry rules.
#ifndef VXKIT_TESTS_KERNELS_COMPLEX_COMPLEX_CHECKS_HPP
#define VXKIT_TESTS_KERNELS_COMPLEX_COMPLEX_CHECKS_HPP

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "support/bits.hpp"
#include "support/random.hpp"

namespace vxtest {

template <class T>
using ComplexKernel = void (*)(T, T, T&, T&);

// One special value: kernel(x + iy) must give (re, im) bit for bit; an expected NaN part accepts
// any NaN.
template <class T>
struct ComplexCase {
    const char* name;
    ComplexKernel<T> f;
    T x, y, re, im;
    const char* why;
};

template <class T>
void checkComplexCases(const std::vector<ComplexCase<T>>& cases) {
    for (const ComplexCase<T>& c : cases) {
        T re, im;
        c.f(c.x, c.y, re, im);
        const ::testing::AssertionResult okRe = sameBits(re, c.re, true);
        const ::testing::AssertionResult okIm = sameBits(im, c.im, true);
        EXPECT_TRUE(okRe && okIm) << c.name << "(" << hex(c.x) << ", " << hex(c.y) << "): " << c.why
                                  << "\n  re " << okRe.message() << "\n  im " << okIm.message();
    }
}

// A part of a random argument: mostly ordinary values, some tiny, huge, overflowing the
// hyperbolic functions, or beyond the single-step reductions.
template <class T>
T randomPart(Random& r) {
    const double sign = (r.bits64() & 1) ? -1.0 : 1.0;
    switch (r.bits64() % 8) {
        case 0: return static_cast<T>(sign * std::ldexp(r.uniform(1, 2), static_cast<int>(r.bits64() % 120) - 100));
        case 1: return static_cast<T>(sign * r.uniform(0, std::is_same_v<T, float> ? 95.0 : 720.0));
        case 2: return static_cast<T>(sign * r.uniform(0, std::is_same_v<T, float> ? 1e30 : 1e300));
        default: return static_cast<T>(sign * r.uniform(0, 25));
    }
}

// actual against the plain product f*g (negated when asked) of f = cosh v or sinh v and a bounded
// g, bit for bit wherever that product keeps today's bits: everywhere except where f overflowed for
// a finite v, which the guarded product decides (checked against exact values elsewhere).
template <class T>
::testing::AssertionResult samePlainProduct(T actual, T f, T v, T g, bool negate = false) {
    if (std::isinf(f) && std::isfinite(v)) return ::testing::AssertionSuccess();
    const T p = f * g;
    return sameBits(actual, negate ? -p : p, true);
}

// Same bits, except that two zeros match whatever their signs and two NaNs match whatever their
// payloads: for symmetry rules, whose quotients may round a zero to either sign.
template <class T>
::testing::AssertionResult sameUpToZeroSign(T actual, T expected) {
    if (actual == T(0) && expected == T(0)) return ::testing::AssertionSuccess();
    return sameBits(actual, expected, true);
}

// f(conj z) = conj f(z) on random arguments, and f(-z) = -f(z) for an odd f or f(z) for an even
// one. Zeros may differ in sign (a quotient can round a cancelled part to either zero);
// everything else matches bit for bit.
template <class T>
void checkSymmetries(std::uint64_t salt, const char* name, ComplexKernel<T> f, bool odd) {
    SCOPED_TRACE(seedNote());
    Random rng(salt);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const T x = randomPart<T>(rng), y = randomPart<T>(rng);
        T re, im, cr, ci, nr, ni;
        f(x, y, re, im);
        f(x, -y, cr, ci);
        f(-x, -y, nr, ni);
        const T sign = odd ? T(-1) : T(1);
        const bool ok = sameUpToZeroSign(cr, re) && sameUpToZeroSign(ci, -im) && sameUpToZeroSign(nr, sign * re) &&
                        sameUpToZeroSign(ni, sign * im);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << name << "(" << hex(x) << ", " << hex(y) << ") = (" << hex(re) << ", " << hex(im)
                          << "); conjugate arg (" << hex(cr) << ", " << hex(ci) << "); negated arg (" << hex(nr)
                          << ", " << hex(ni) << ")";
        }
    }
}

}  // namespace vxtest

#endif

// Checks shared by the tests of unary operations that never leave the real line (trigonometric,
// hyperbolic and degree functions): every shape against the element rules through guarded buffers,
// for counts past every SIMD block and strides 0 to 3, and in-place calls.
#ifndef VXKIT_TESTS_UNARY_UNARY_SHAPES_HPP
#define VXKIT_TESTS_UNARY_UNARY_SHAPES_HPP

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

#include "kernels/complex/complex_checks.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "support/bits.hpp"
#include "support/counts.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "support/table_entries.hpp"

namespace vxtest {

typedef unsigned long ul;

// One operation: its entries (interleaved and RC empty where the shape does not exist) and the
// element rules they must follow.
template <class T>
struct UnaryOp {
    const char* name;
    std::function<void(T*, T*, ul, ul, ul)> real;
    std::function<ul(T*, T*, T*, T*, ul, ul, ul)> split;
    std::function<void(T*, T*, ul, ul, ul)> interleaved, rc;
    std::function<T(T)> realRule;
    std::function<void(T, T, T&, T&)> complexRule;
};

// The element rules of one operation of the table, by its name.
template <class T>
struct UnaryRules {
    const char* name;
    std::function<T(T)> realRule;
    std::function<void(T, T, T&, T&)> complexRule;
};

// The table's entries of a family joined with its test's rules; every row must have rules.
template <class T>
std::vector<UnaryOp<T>> withRules(const std::vector<TableEntry<T>>& table, const std::vector<UnaryRules<T>>& rules) {
    expectRulesForEveryRow(table, rules);
    std::vector<UnaryOp<T>> ops;
    for (const UnaryRules<T>& r : rules) {
        const TableEntry<T> e = tableRow(table, r.name);
        ops.push_back({r.name, e.real, e.split, e.interleaved, e.rc, r.realRule, r.complexRule});
    }
    return ops;
}

// Parts of arguments: ordinary and extreme magnitudes, and now and then a signed zero, an infinity,
// a NaN or a multiple of 45.
template <class T>
std::vector<T> argumentParts(Random& rng, std::size_t n) {
    typedef std::numeric_limits<T> L;
    std::vector<T> v(n);
    for (T& x : v) {
        switch (rng.bits64() % 11) {
            case 0: x = (rng.bits64() & 1) ? T(0) : -T(0); break;
            case 1: x = (rng.bits64() & 1) ? L::infinity() : -L::infinity(); break;
            case 2: x = L::quiet_NaN(); break;
            case 3: x = T(45 * (static_cast<int>(rng.bits64() % 33) - 16)); break;
            default: x = randomPart<T>(rng);
        }
    }
    return v;
}

// The reciprocal rule of secant-type functions of a complex argument: a zero imaginary part of the
// source takes (1/f(x), +0); otherwise the kernel's value (a, b) gives (1/a, +0) when b is zero,
// else its complex reciprocal.
template <class T>
std::function<void(T, T, T&, T&)> reciprocalRule(T (*f)(T), void (*k)(T, T, T&, T&)) {
    return [f, k](T x, T y, T& re, T& im) {
        if (y == T(0)) {
            re = T(1) / f(x);
            im = T(0);
            return;
        }
        T a, b;
        k(x, y, a, b);
        if (b == T(0)) {
            re = T(1) / a;
            im = T(0);
            return;
        }
        sk_scalar::detail::locComplexReciprocal(a, b, re, im);
    };
}

// dst element i (element 0 for stride 0, which keeps the last result) against want(i, scalar j).
template <class T, class Want>
void expectWritten(const Guarded<T>& dst, std::size_t width, ul sD, ul count, Want want) {
    EXPECT_TRUE(dst.onlyFirstWritten(sD == 0 ? std::min<ul>(count, 1) : count));
    for (ul i = 0; i < count; ++i) {
        if (sD == 0 && i + 1 != count) continue;
        const std::size_t at = sD == 0 ? 0 : i;
        for (std::size_t j = 0; j < width; ++j) EXPECT_TRUE(sameBits(dst.get(at, j), want(i, j))) << "element " << i;
    }
}

template <class T>
void checkUnaryShapes(const UnaryOp<T>& op, std::uint64_t salt) {
    SCOPED_TRACE(seedNote());
    Random rng(salt);
    const std::vector<T> re = argumentParts<T>(rng, 61), im = argumentParts<T>(rng, 53);
    const auto complexAt = [&](T x, T y, std::size_t j) {
        T r, m;
        op.complexRule(x, y, r, m);
        return j == 0 ? r : m;
    };
    const auto realAsComplex = [&](T x, std::size_t j) { return j == 0 ? op.realRule(x) : T(0); };
    for (ul count : countsPastBlocks()) {
        for (ul sD = 0; sD <= 3; ++sD) {
            for (ul sS = 0; sS <= 3; ++sS) {
                SCOPED_TRACE(::testing::Message() << op.name << " count=" << count << " sD=" << sD << " sS=" << sS);
                const ul n = sS == 0 ? 1 : count;
                const std::size_t offset = rng.bits64() % 2 * sizeof(T);  // aligned and not
                Guarded<T> sRe(n, sS, offset), sIm(n, sS), pSrc(n, sS, 0, 2);
                for (ul i = 0; i < n; ++i) {
                    sRe.set(i, re[(i + count) % re.size()]);
                    sIm.set(i, im[(i + 3 * sD) % im.size()]);
                    pSrc.set(i, sRe.get(i), 0);
                    pSrc.set(i, sIm.get(i), 1);
                }
                sRe.snapshot();
                sIm.snapshot();
                pSrc.snapshot();
                const auto xAt = [&](ul i) { return sRe.get(sS ? i : 0); };
                const auto yAt = [&](ul i) { return sIm.get(sS ? i : 0); };

                Guarded<T> dst(count, sD, offset);
                op.real(dst.data(), sRe.data(), sD, sS, count);
                expectWritten(dst, 1, sD, count, [&](ul i, std::size_t) { return op.realRule(xAt(i)); });

                Guarded<T> dRe(count, sD), dIm(count, sD);
                EXPECT_EQ(op.split(dRe.data(), dIm.data(), sRe.data(), sIm.data(), sD, sS, count), 0u);
                expectWritten(dRe, 1, sD, count, [&](ul i, std::size_t) { return complexAt(xAt(i), yAt(i), 0); });
                expectWritten(dIm, 1, sD, count, [&](ul i, std::size_t) { return complexAt(xAt(i), yAt(i), 1); });

                // A null imaginary source is a real argument: the real result and +0.
                Guarded<T> eRe(count, sD), eIm(count, sD);
                EXPECT_EQ(op.split(eRe.data(), eIm.data(), sRe.data(), nullptr, sD, sS, count), 0u);
                expectWritten(eRe, 1, sD, count, [&](ul i, std::size_t) { return realAsComplex(xAt(i), 0); });
                expectWritten(eIm, 1, sD, count, [&](ul i, std::size_t) { return realAsComplex(xAt(i), 1); });

                if (op.interleaved) {
                    Guarded<T> pDst(count, sD, 0, 2);
                    op.interleaved(pDst.data(), pSrc.data(), sD, sS, count);
                    expectWritten(pDst, 2, sD, count, [&](ul i, std::size_t j) { return complexAt(xAt(i), yAt(i), j); });
                }
                if (op.rc) {
                    Guarded<T> rcDst(count, sD, 0, 2);
                    op.rc(rcDst.data(), sRe.data(), sD, sS, count);
                    expectWritten(rcDst, 2, sD, count, [&](ul i, std::size_t j) { return realAsComplex(xAt(i), j); });
                }
                EXPECT_TRUE(sRe.unchanged());
                EXPECT_TRUE(sIm.unchanged());
                EXPECT_TRUE(pSrc.unchanged());
            }
        }
    }
}

// dst == src with equal strides: the element-wise result in every shape.
template <class T>
void checkUnaryInPlace(const UnaryOp<T>& op, std::uint64_t salt) {
    SCOPED_TRACE(seedNote());
    Random rng(salt);
    const std::vector<T> re = argumentParts<T>(rng, 7), im = argumentParts<T>(rng, 7);
    for (ul s = 1; s <= 3; ++s) {
        SCOPED_TRACE(::testing::Message() << op.name << " stride=" << s);
        Guarded<T> buf(7, s), bRe(7, s), bIm(7, s), pairs(7, s, 0, 2);
        for (ul i = 0; i < 7; ++i) {
            buf.set(i, re[i]);
            bRe.set(i, re[i]);
            bIm.set(i, im[i]);
            pairs.set(i, re[i], 0);
            pairs.set(i, im[i], 1);
        }
        op.real(buf.data(), buf.data(), s, s, 7);
        op.split(bRe.data(), bIm.data(), bRe.data(), bIm.data(), s, s, 7);
        if (op.interleaved) op.interleaved(pairs.data(), pairs.data(), s, s, 7);
        for (ul i = 0; i < 7; ++i) {
            T wr, wi;
            op.complexRule(re[i], im[i], wr, wi);
            EXPECT_TRUE(sameBits(buf.get(i), op.realRule(re[i]))) << "real, element " << i;
            EXPECT_TRUE(sameBits(bRe.get(i), wr) && sameBits(bIm.get(i), wi)) << "split, element " << i;
            if (op.interleaved) {
                EXPECT_TRUE(sameBits(pairs.get(i, 0), wr) && sameBits(pairs.get(i, 1), wi)) << "interleaved, element " << i;
            }
        }
    }
}

}  // namespace vxtest

#endif

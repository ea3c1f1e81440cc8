// Runs an integer entry over every pair of two operand lists through its paths (aligned contiguous
// blocks, a misaligned destination that sends every element to the scalar functor, strided operands,
// and each operand broadcast) and compares every result with a reference rule.
#ifndef VXKIT_TESTS_INTEGER_HARNESS_HPP
#define VXKIT_TESTS_INTEGER_HARNESS_HPP

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "integer/reference.hpp"
#include "support/counts.hpp"
#include "support/guarded.hpp"

namespace itest {

template <class D, class A, class B>
using Entry = void (*)(D*, A*, B*, unsigned long, unsigned long, unsigned long, unsigned long);

// Fills guarded buffers, runs the entry with the given strides and offsets, checks canaries.
template <class D, class A, class B>
std::vector<D> runEntry(Entry<D, A, B> entry, const std::vector<A>& a, const std::vector<B>& b, unsigned long sD,
                        unsigned long sA, unsigned long sB, std::size_t offD, std::size_t offA, std::size_t offB) {
    const std::size_t n = a.size() > b.size() ? a.size() : b.size();
    vxtest::Guarded<D> gd(n, sD == 0 ? 1 : sD, offD);
    vxtest::Guarded<A> ga(sA == 0 ? 1 : n, sA == 0 ? 1 : sA, offA);
    vxtest::Guarded<B> gb(sB == 0 ? 1 : n, sB == 0 ? 1 : sB, offB);
    for (std::size_t i = 0; i < (sA == 0 ? 1 : n); ++i) ga.set(i, a[i]);
    for (std::size_t i = 0; i < (sB == 0 ? 1 : n); ++i) gb.set(i, b[i]);
    gd.snapshot();
    ga.snapshot();
    gb.snapshot();
    entry(gd.data(), ga.data(), gb.data(), sD, sA, sB, n);
    EXPECT_TRUE(gd.onlyFirstWritten(n));
    EXPECT_TRUE(ga.unchanged());
    EXPECT_TRUE(gb.unchanged());
    std::vector<D> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = gd.get(i);
    return out;
}

template <class D, class A, class B, class Ref>
void compare(const std::vector<D>& got, const std::vector<A>& a, const std::vector<B>& b, Ref ref,
             const std::string& path) {
    int reported = 0;
    for (std::size_t i = 0; i < got.size() && reported < 5; ++i) {
        const A x = a[a.size() == 1 ? 0 : i];
        const B y = b[b.size() == 1 ? 0 : i];
        const D want = ref(x, y);
        if (got[i] != want) {
            ADD_FAILURE() << path << ": f(" << show(x) << ", " << show(y) << ") = " << show(got[i])
                          << ", expected " << show(want);
            ++reported;
        }
    }
}

// Every pair (as[i], bs[j]) through every path.
template <class D, class A, class B, class Ref>
void checkAllPaths(Entry<D, A, B> entry, const std::vector<A>& as, const std::vector<B>& bs, Ref ref) {
    std::vector<A> a;
    std::vector<B> b;
    for (const A& x : as) {
        for (const B& y : bs) {
            a.push_back(x);
            b.push_back(y);
        }
    }
    compare(runEntry(entry, a, b, 1, 1, 1, 0, 0, 0), a, b, ref, "aligned");
    compare(runEntry(entry, a, b, 1, 1, 1, sizeof(D), 0, 0), a, b, ref, "misaligned destination");
    compare(runEntry(entry, a, b, 2, 3, 1, 0, 0, 0), a, b, ref, "strided");
    // Each value of one operand broadcast against the whole list of the other.
    for (const B& y : bs) {
        const std::vector<B> one{y};
        compare(runEntry(entry, as, one, 1, 1, 0, 0, 0, 0), as, one, ref, "b broadcast");
    }
    for (const A& x : as) {
        const std::vector<A> one{x};
        compare(runEntry(entry, one, bs, 1, 0, 1, 0, 0, 0), one, bs, ref, "a broadcast");
    }
}

// One pair (x, y) as equal elements through the contiguous, misaligned, strided and broadcast paths;
// every element must be `want` (printed in hex on a mismatch).
template <class D, class A, class B>
void checkPairOnPaths(Entry<D, A, B> entry, A x, B y, D want, const char* why) {
    const std::vector<A> a(vxtest::kCountPastBlocks, x);
    const std::vector<B> b(vxtest::kCountPastBlocks, y);
    const struct {
        unsigned long sD, sA, sB;
        std::size_t offD;
        const char* name;
    } paths[] = {{1, 1, 1, 0, "contiguous"}, {1, 1, 1, sizeof(D), "misaligned destination"},
                 {2, 3, 2, 0, "strided"},    {1, 0, 1, 0, "first broadcast"},
                 {1, 1, 0, 0, "second broadcast"}, {3, 0, 0, 0, "both broadcast"}};
    for (const auto& p : paths) {
        for (D got : runEntry(entry, a, b, p.sD, p.sA, p.sB, p.offD, 0, 0)) {
            if (got != want) {
                ADD_FAILURE() << why << " (" << p.name << "): f(" << show(x) << ", " << show(y) << ") = 0x"
                              << std::hex << (unsigned long long)got << ", expected 0x" << (unsigned long long)want;
                break;
            }
        }
    }
}

// checkPairOnPaths of a commutative operation on (a, x) and on (x, a): both give `want`.
template <class T>
void checkMixedPair(Entry<T, T, double> intFirst, Entry<T, double, T> doubleFirst, T a, double x, T want,
                    const char* why) {
    checkPairOnPaths<T, T, double>(intFirst, a, x, want, why);
    checkPairOnPaths<T, double, T>(doubleFirst, x, a, want, why);
}

template <class T>
std::vector<T> everyValue() {
    std::vector<T> v;
    for (int i = int(kLo<T>); i <= int(kHi<T>); ++i) v.push_back(T(i));
    return v;
}

}  // namespace itest

#endif

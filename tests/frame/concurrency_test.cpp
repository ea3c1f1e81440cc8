// Calls on disjoint destinations may run on any number of threads at once: every thread gets the
// bits a single-threaded call gives. Run under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/bits.hpp"
#include "support/random.hpp"
#include "vxkit/vxkit.hpp"

namespace {

// One pass over a mix of operations that share sources but write only their own buffers.
void work(const std::vector<double>& a, const std::vector<double>& b, std::vector<double>& out) {
    const unsigned long n = a.size();
    double* pa = const_cast<double*>(a.data());
    double* pb = const_cast<double*>(b.data());
    std::vector<double> re(n), im(n);
    vx::Plus<double, double, double>(out.data(), pa, pb, 1, 1, 1, n);
    vx::Times<double, double, double>(re.data(), im.data(), pa, pb, pb, pa, 1, 1, 1, n);
    vx::Max<double, double, double>(im.data(), im.data(), out.data(), 1, 1, 1, n);
    vx::Hypot<double, double, double>(out.data(), re.data(), im.data(), 1, 1, 1, n);
    vx::Atan2<double, double, double>(re.data(), out.data(), pa, 1, 1, 1, n);
    vx::Mod<double, double, double>(out.data(), re.data(), pb, 1, 1, 1, n);
    // Integer operations with a double operand, and the one-value functions, on the same data.
    std::vector<short> ia(n), ib(n);
    vx::IntVectorPlus<short>(ia.data(), ia.data(), out.data(), 1, 1, 1, n);
    vx::IntVectorTimes<short>(ib.data(), ia.data(), pa, 1, 1, 1, n);
    vx::IntVectorMax<short>(ia.data(), ia.data(), ib.data(), 1, 1, 1, n);
    for (unsigned long i = 0; i < n; ++i) {
        out[i] = vxDoubleScalarSin(out[i]) + vxDoubleScalarPower(double(ia[i]), 0.5) + vxDoubleScalarLog10(re[i]);
    }
}

TEST(Concurrency, ThreadsOnDisjointDestinationsGetTheSingleThreadedBits) {
    constexpr unsigned long n = 4096;
    constexpr int threads = 8;
    vxtest::Random rng(41);
    std::vector<double> a(n), b(n);
    for (unsigned long i = 0; i < n; ++i) {
        a[i] = rng.mixedDouble();
        b[i] = rng.mixedDouble();
    }
    std::vector<double> expected(n);
    work(a, b, expected);
    std::vector<std::vector<double>> outs(threads, std::vector<double>(n));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back([&, t] { work(a, b, outs[t]); });
    for (std::thread& th : pool) th.join();
    for (int t = 0; t < threads; ++t)
        for (unsigned long i = 0; i < n; ++i) ASSERT_TRUE(vxtest::sameBits(outs[t][i], expected[i])) << t << " " << i;
}

}  // namespace

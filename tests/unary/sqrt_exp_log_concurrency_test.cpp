// Many threads whose first call is a complex square root on the scaled path, in both precisions,
// started together: each gets the bits a later single-threaded call gives. Run under
// ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "support/bits.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace {

template <class T>
struct Results {
    T re[4], im[4];
};

// Overflowing and subnormal moduli: both branches of the scale choice.
template <class T>
void sqrtOfExtremes(Results<T>& out) {
    const T big = std::numeric_limits<T>::max(), tiny = std::numeric_limits<T>::denorm_min();
    T re[4] = {big, -big, -tiny, tiny};
    T im[4] = {big, big, T(0), -tiny};
    vx::Sqrt<T>(out.re, out.im, re, im, 1, 1, 4);
}

TEST(ConcurrencyComplexSqrt, FirstCallsOnTheScaledPathFromManyThreads) {
    constexpr int threads = 16;
    std::vector<Results<double>> d(threads);
    std::vector<Results<float>> f(threads);
    std::atomic<int> ready{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            ready.fetch_add(1);
            while (ready.load() < threads) {
            }
            if (t % 2 == 0) {
                sqrtOfExtremes(d[t]);
                sqrtOfExtremes(f[t]);
            } else {
                sqrtOfExtremes(f[t]);
                sqrtOfExtremes(d[t]);
            }
        });
    }
    for (std::thread& th : pool) th.join();
    Results<double> dWant;
    Results<float> fWant;
    sqrtOfExtremes(dWant);
    sqrtOfExtremes(fWant);
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(vxtest::sameBits(d[t].re[i], dWant.re[i])) << t << " " << i;
            EXPECT_TRUE(vxtest::sameBits(d[t].im[i], dWant.im[i])) << t << " " << i;
            EXPECT_TRUE(vxtest::sameBits(f[t].re[i], fWant.re[i])) << t << " " << i;
            EXPECT_TRUE(vxtest::sameBits(f[t].im[i], fWant.im[i])) << t << " " << i;
        }
    }
    EXPECT_TRUE(std::isfinite(dWant.re[0]) && dWant.re[2] == 0.0 && dWant.im[2] > 0.0);
}

}  // namespace

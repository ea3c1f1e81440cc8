// All 2^32 operand pairs of short and unsigned short through the aligned SIMD path of Times and
// Rdivide, compared with saturated wide-integer products and quotients rounded half away from zero.
// Prints the number of mismatches per operation and exits non-zero if there is any.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "vxkit/integer/times_rdivide.hpp"

namespace {

template <class T>
T saturate(long long v) {
    const long long lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return T(v < lo ? lo : v > hi ? hi : v);
}

template <class T>
T quotient(long long a, long long b) {
    if (b == 0) return a == 0 ? T(0) : a > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    long long q = a / b;
    const long long r = a % b;
    if (2 * (r < 0 ? -r : r) >= (b < 0 ? -b : b)) q += ((a < 0) == (b < 0)) ? 1 : -1;
    return saturate<T>(q);
}

// One value of a against all 65536 values of b.
template <class T>
void row(int a, std::vector<T>& as, std::vector<T>& bs, std::vector<T>& out, std::uint64_t& badTimes,
         std::uint64_t& badDivide) {
    for (int j = 0; j < 65536; ++j) {
        as[j] = T(a);
        bs[j] = T(j);
    }
    vx::IntVectorTimes<T>(out.data(), as.data(), bs.data(), 1, 1, 1, 65536);
    for (int j = 0; j < 65536; ++j) badTimes += out[j] != saturate<T>((long long)as[j] * bs[j]);
    vx::IntVectorRdivide<T>(out.data(), as.data(), bs.data(), 1, 1, 1, 65536);
    for (int j = 0; j < 65536; ++j) badDivide += out[j] != quotient<T>(as[j], bs[j]);
}

template <class T>
void run(const char* name, unsigned threads) {
    std::atomic<int> next{0};
    std::atomic<std::uint64_t> times{0}, divide{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // Vectors hold 16-byte aligned storage, so the driver runs whole blocks.
            std::vector<T> as(65536), bs(65536), out(65536);
            std::uint64_t bt = 0, bd = 0;
            for (int i; (i = next++) < 65536;) row<T>(i, as, bs, out, bt, bd);
            times += bt;
            divide += bd;
        });
    }
    for (auto& t : pool) t.join();
    std::printf("%-15s Times: %llu mismatches, Rdivide: %llu mismatches (of 4294967296 pairs)\n", name,
                (unsigned long long)times, (unsigned long long)divide);
    if (times || divide) std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned threads = argc > 1 ? unsigned(std::atoi(argv[1])) : std::thread::hardware_concurrency();
    run<short>("short", threads ? threads : 1);
    run<unsigned short>("unsigned short", threads ? threads : 1);
    return 0;
}

// Spreading the arguments of one kernel over threads. Each thread owns its reference state and its
// partial outcome; the parts are merged in thread order at the end.
#ifndef VXKIT_TOOLS_ACCURACY_PARALLEL_HPP
#define VXKIT_TOOLS_ACCURACY_PARALLEL_HPP

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace vxacc {

// Runs body(index, outcome, state) for every index in [0, n) in chunks, then folds the per-thread
// outcomes with merge(into, part).
template <class State, class Outcome, class Body, class Merge>
Outcome runParallel(std::uint64_t n, unsigned threads, const Body& body, const Merge& merge) {
    const std::uint64_t chunk = std::max<std::uint64_t>(1, std::min<std::uint64_t>(1u << 16, n / (8ull * threads) + 1));
    std::atomic<std::uint64_t> next{0};
    std::vector<Outcome> parts(threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            State state;
            Outcome& o = parts[t];
            for (;;) {
                const std::uint64_t begin = next.fetch_add(chunk);
                if (begin >= n) break;
                const std::uint64_t end = std::min(n, begin + chunk);
                for (std::uint64_t i = begin; i < end; ++i) body(i, o, state);
            }
        });
    }
    for (auto& th : pool) th.join();
    Outcome all;
    for (const auto& p : parts) merge(all, p);
    return all;
}

}  // namespace vxacc

#endif

// The comparisons behind the rows: a lane form against its scalar kernel over units of generated
// arguments (aligned and odd offsets, separate and in-place buffers), and the array entries against
// an element-by-element loop of the kernel over every tail length, strides and the domain stop.
#ifndef VXKIT_TOOLS_LANE_EQUALITY_CHECKS_HPP
#define VXKIT_TOOLS_LANE_EQUALITY_CHECKS_HPP

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "rows.hpp"

namespace vxlane {

template <class T>
using UBits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;

template <class T>
inline UBits<T> bitsOf(T x) {
    return __builtin_bit_cast(UBits<T>, x);
}
template <class T>
inline T fromBitsOf(UBits<T> u) {
    return __builtin_bit_cast(T, u);
}
template <class T>
inline std::string hex(T x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, sizeof(T) == 8 ? "0x%016" PRIx64 : "0x%08" PRIx64,
                  static_cast<std::uint64_t>(bitsOf(x)));
    return buf;
}

typedef std::mt19937_64 Rng;
constexpr unsigned long kUnit = 4096;  // arguments per unit

// Runs body(unit, counts) for every unit in [0, n) over threads and merges the counts.
template <class Body>
Counts overUnits(std::uint64_t n, unsigned threads, const Body& body) {
    std::atomic<std::uint64_t> next{0};
    std::vector<Counts> parts(threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (;;) {
                const std::uint64_t u = next.fetch_add(1);
                if (u >= n) break;
                body(u, parts[t]);
            }
        });
    }
    for (auto& th : pool) th.join();
    Counts all;
    for (const auto& p : parts) all.merge(p);
    return all;
}

// Neighbourhoods of +-2^16 ulps around each threshold, both signs: the arguments of one unit.
template <class T>
struct Sweeps {
    static constexpr std::int64_t kHalfWidth = 1 << 16;
    static constexpr std::uint64_t kPerPoint = 2 * kHalfWidth + 1;
    std::vector<T> points;  // every threshold and its negation
    explicit Sweeps(const std::vector<T>& thresholds) {
        for (T t : thresholds) {
            points.push_back(t);
            points.push_back(-t);
        }
    }
    std::uint64_t size() const { return points.size() * kPerPoint; }
    T at(std::uint64_t i) const {
        const T t = points[i / kPerPoint];
        const std::int64_t step = static_cast<std::int64_t>(i % kPerPoint) - kHalfWidth;
        return fromBitsOf<T>(static_cast<UBits<T>>(bitsOf(t) + static_cast<UBits<T>>(step)));
    }
};

// Special values of either precision: zeros, infinities, NaNs with payloads and signs, the ends of
// the subnormal and normal ranges, one.
template <class T>
std::vector<T> specialValues() {
    typedef std::numeric_limits<T> L;
    std::vector<T> v = {T(0), L::infinity(), L::quiet_NaN(), L::signaling_NaN(), L::denorm_min(), L::min(),
                        L::max(), T(1), T(2), T(0.5), L::epsilon(), T(3), T(10)};
    v.push_back(fromBitsOf<T>(bitsOf(L::min()) - 1));   // largest subnormal
    v.push_back(fromBitsOf<T>(bitsOf(L::quiet_NaN()) | 0x15));
    v.push_back(fromBitsOf<T>(bitsOf(L::infinity()) + 1));  // signalling, smallest payload
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) v.push_back(-v[i]);
    return v;
}

// Fills buf[0, kUnit) with the arguments of unit u of a unary row.
template <class T>
struct UnaryArgs {
    std::vector<T> thresholds;
    std::vector<std::pair<T, T>> ranges;  // uniform values in each
};

// The lane form against the kernel on one unit: odd units one element off alignment, every second
// pair in place.
template <class T, class Apply, class Kernel>
void checkUnit(const T* args, std::uint64_t u, unsigned long block, Apply apply, Kernel kernel, Counts& c,
               const char* what) {
    alignas(16) T in[kUnit + 4];
    alignas(16) T out[kUnit + 4];
    const unsigned long off = u & 1;
    const bool inPlace = (u >> 1) & 1;
    std::memcpy(in + off, args, kUnit * sizeof(T));
    T* src = in + off;
    T* dst = out + off;
    if (inPlace) {
        std::memcpy(dst, src, kUnit * sizeof(T));
        src = dst;
    }
    for (unsigned long b = 0; b + block <= kUnit; b += block) apply(src + b, dst + b);
    for (unsigned long i = 0; i < kUnit; ++i) {
        const T want = kernel(args[i]);
        ++c.compared;
        if (bitsOf(want) != bitsOf(dst[i])) {
            c.mismatch(std::string(what) + " f(" + hex(args[i]) + ") lanes " + hex(dst[i]) + " kernel " + hex(want));
        }
    }
}

// One entry run: the returned count and every element of the destination buffer (canaries included).
template <class T>
void compareEntry(const char* name, unsigned long n, unsigned long got, unsigned long want, const std::vector<T>& dst,
                  const std::vector<T>& ref, Counts& c) {
    ++c.compared;
    if (got != want) {
        c.mismatch(std::string(name) + " n=" + std::to_string(n) + " returned " + std::to_string(got) + " want " +
                   std::to_string(want));
    }
    for (std::size_t i = 0; i < dst.size(); ++i) {
        if (bitsOf(dst[i]) != bitsOf(ref[i])) {
            c.mismatch(std::string(name) + " n=" + std::to_string(n) + " at " + std::to_string(i) + " got " +
                       hex(dst[i]) + " want " + hex(ref[i]));
            break;
        }
    }
}

template <class T>
struct UnaryEntry {
    const char* name;
    unsigned long (*call)(T* dst, T* src, unsigned long sD, unsigned long sS, unsigned long n);
    bool (*outside)(T);  // null: never stops
};

// Entries over every count up to 3 blocks + 3, offsets 0 and 1, strides (1,1), (1,2), (3,1), (2,0);
// some runs carry one element outside the real domain at a random place.
template <class T, class Kernel>
void checkUnaryEntries(const std::vector<UnaryEntry<T>>& entries, unsigned long block,
                       const std::function<T(Rng&)>& gen, const std::function<T(Rng&)>& outsideGen, Kernel kernel,
                       Counts& c) {
    Rng rng(0x1A9E5);
    const unsigned long strides[][2] = {{1, 1}, {1, 2}, {3, 1}, {2, 0}};
    const T canary = fromBitsOf<T>(static_cast<UBits<T>>(0x7FF4C0FFEE12345ull & std::numeric_limits<UBits<T>>::max()));
    for (const auto& e : entries) {
        for (unsigned long n = 0; n <= 3 * block + 3; ++n) {
            for (const auto& st : strides) {
                for (unsigned long off = 0; off < 2; ++off) {
                    for (int withStop = 0; withStop < (e.outside && n > 0 ? 2 : 1); ++withStop) {
                        const unsigned long sD = st[0], sS = st[1];
                        std::vector<T> src(off + n * std::max(sS, 1ul) + 1), dst(off + n * sD + 4, canary);
                        for (auto& v : src) v = gen(rng);
                        if (withStop) src[off + (rng() % n) * sS] = outsideGen(rng);
                        std::vector<T> ref = dst;
                        unsigned long want = 0;
                        for (unsigned long i = 0; i < n; ++i) {
                            const T x = src[off + i * sS];
                            if (e.outside && e.outside(x)) {
                                want = n - i;
                                break;
                            }
                            ref[off + i * sD] = kernel(x);
                        }
                        const unsigned long got = e.call(dst.data() + off, src.data() + off, sD, sS, n);
                        compareEntry(e.name, n, got, want, dst, ref, c);
                    }
                }
            }
        }
    }
}

// One lane form of a unary kernel. Double: 13000 units of random patterns and 13000 of in-range
// values (over 10^8 arguments), sample 125 of each; single: all 2^32 patterns, sample 250 random
// units. Both: the threshold sweeps and the special values.
template <class T, class Ln>
struct UnaryRow : Row {
    static_assert(kUnit % Ln::kBlock == 0, "a unit must hold whole blocks, or its tail goes unchecked");
    std::string label;
    T (*kernel)(T);
    UnaryArgs<T> args;
    std::vector<UnaryEntry<T>> entryList;
    std::function<T(Rng&)> entryGen, outsideGen;

    std::string name() const override { return label; }

    Counts lanes(Mode mode, unsigned threads) const override {
        constexpr bool kSingle = sizeof(T) == 4;
        const bool full = mode == Mode::Full;
        const std::uint64_t nRandom = kSingle ? (full ? (1ull << 32) / kUnit : 250) : (full ? 13000 : 125);
        const std::uint64_t nRange = kSingle ? (full ? 0 : 125) : (full ? 13000 : 125);
        const Sweeps<T> sw(args.thresholds);
        const std::uint64_t nSweep = (sw.size() + kUnit - 1) / kUnit;
        const std::vector<T> specials = specialValues<T>();
        const std::uint64_t total = nRandom + nRange + nSweep + 1;
        auto apply = [](const T* in, T* out) { Ln::apply(in, out); };
        return overUnits(total, threads, [&](std::uint64_t u, Counts& c) {
            std::vector<T> buf(kUnit);
            Rng rng(0xC0FFEE ^ (u * 0x9E3779B97F4A7C15ull));
            const char* what = "random";
            if (u < nRandom) {
                for (unsigned long i = 0; i < kUnit; ++i) {
                    buf[i] = kSingle && full ? fromBitsOf<T>(static_cast<UBits<T>>(u * kUnit + i))
                                             : fromBitsOf<T>(static_cast<UBits<T>>(rng()));
                }
            } else if (u < nRandom + nRange) {
                what = "range";
                const auto& r = args.ranges[(u - nRandom) % args.ranges.size()];
                std::uniform_real_distribution<double> d(r.first, r.second);
                for (auto& v : buf) v = static_cast<T>(d(rng));
            } else if (u < nRandom + nRange + nSweep) {
                what = "threshold";
                const std::uint64_t base = (u - nRandom - nRange) * kUnit;
                for (unsigned long i = 0; i < kUnit; ++i) buf[i] = sw.at(std::min(base + i, sw.size() - 1));
            } else {
                what = "special";
                for (unsigned long i = 0; i < kUnit; ++i) buf[i] = specials[i % specials.size()];
            }
            checkUnit(buf.data(), u, Ln::kBlock, apply, kernel, c, what);
        });
    }

    Counts entries() const override {
        Counts c;
        checkUnaryEntries<T>(entryList, Ln::kBlock, entryGen, outsideGen, kernel, c);
        return c;
    }
};

// A unary row: the kernel, its thresholds and ranges, and its entries, run over `typical` values
// (now and then any pattern) and, where an entry stops, single elements below `outsideBelow`.
template <class T, class Ln>
UnaryRow<T, Ln>* unaryRow(const char* label, T (*kernel)(T), std::vector<T> thresholds,
                          std::vector<std::pair<T, T>> ranges, std::vector<UnaryEntry<T>> entries,
                          std::pair<double, double> typical, double outsideBelow) {
    auto* r = new UnaryRow<T, Ln>;
    r->label = label;
    r->kernel = kernel;
    r->args.thresholds = std::move(thresholds);
    r->args.ranges = std::move(ranges);
    r->entryList = std::move(entries);
    r->entryGen = [typical](Rng& g) {
        if (g() % 16 == 0) return fromBitsOf<T>(static_cast<UBits<T>>(g()));  // now and then anything
        return static_cast<T>(std::uniform_real_distribution<double>(typical.first, typical.second)(g));
    };
    r->outsideGen = [outsideBelow](Rng& g) {
        return static_cast<T>(outsideBelow - std::uniform_real_distribution<double>(0.01, 10.0)(g));
    };
    return r;
}

// An entry that never leaves the real line, as a UnaryEntry call (it never stops).
template <class T, void (*entry)(T*, T*, unsigned long, unsigned long, unsigned long)>
unsigned long neverStops(T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n) {
    entry(d, s, sD, sS, n);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Binary lane forms (pow): units of argument pairs from generators, each with its count of units in
// the full run and in the sample.
template <class T>
struct PairGen {
    const char* what;
    std::uint64_t fullUnits, sampleUnits;
    std::function<void(Rng&, std::uint64_t unit, T* x, T* y)> fill;
};

template <class T>
struct BinaryEntry {
    const char* name;
    unsigned long (*call)(T* dst, T* a, T* b, unsigned long sD, unsigned long sA, unsigned long sB, unsigned long n);
    bool (*outside)(T, T);
};

template <class T, class Ln>
struct BinaryRow : Row {
    static_assert(kUnit % Ln::kBlock == 0, "a unit must hold whole blocks, or its tail goes unchecked");
    std::string label;
    T (*kernel)(T, T);
    std::vector<PairGen<T>> gens;
    std::vector<BinaryEntry<T>> entryList;
    std::function<void(Rng&, T&, T&)> entryGen;  // typical pairs, now and then outside the real domain

    std::string name() const override { return label; }

    Counts lanes(Mode mode, unsigned threads) const override {
        std::vector<std::uint64_t> starts;
        std::uint64_t total = 0;
        for (const auto& g : gens) {
            starts.push_back(total);
            total += mode == Mode::Full ? g.fullUnits : g.sampleUnits;
        }
        return overUnits(total, threads, [&](std::uint64_t u, Counts& c) {
            std::size_t gi = gens.size() - 1;
            while (starts[gi] > u) --gi;
            const PairGen<T>& g = gens[gi];
            Rng rng(0xBEEF ^ (u * 0x9E3779B97F4A7C15ull));
            alignas(16) T x[kUnit + 4], y[kUnit + 4], out[kUnit + 4];
            g.fill(rng, u - starts[gi], x, y);
            const unsigned long off = u & 1;
            const bool inPlace = (u >> 1) & 1;
            std::vector<T> xs(x, x + kUnit), ys(y, y + kUnit);
            std::memmove(x + off, xs.data(), kUnit * sizeof(T));
            std::memmove(y + off, ys.data(), kUnit * sizeof(T));
            T* dst = inPlace ? x + off : out + off;
            for (unsigned long b = 0; b + Ln::kBlock <= kUnit; b += Ln::kBlock) {
                Ln::apply(x + off + b, y + off + b, dst + b);
            }
            for (unsigned long i = 0; i < kUnit; ++i) {
                const T want = kernel(xs[i], ys[i]);
                ++c.compared;
                if (bitsOf(want) != bitsOf(dst[i])) {
                    c.mismatch(std::string(g.what) + " f(" + hex(xs[i]) + ", " + hex(ys[i]) + ") lanes " + hex(dst[i]) +
                               " kernel " + hex(want));
                }
            }
        });
    }

    // Every count up to 3 blocks + 3, offsets 0 and 1, strides (1,1,1), (1,2,1), (2,1,0), (1,0,1).
    Counts entries() const override {
        Counts c;
        Rng rng(0x5EED);
        const unsigned long strides[][3] = {{1, 1, 1}, {1, 2, 1}, {2, 1, 0}, {1, 0, 1}};
        const T canary = fromBitsOf<T>(static_cast<UBits<T>>(0x7FF4C0FFEE12345ull & std::numeric_limits<UBits<T>>::max()));
        for (const auto& e : entryList) {
            for (unsigned long n = 0; n <= 3 * Ln::kBlock + 3; ++n) {
                for (const auto& st : strides) {
                    for (unsigned long off = 0; off < 2; ++off) {
                        const unsigned long sD = st[0], sA = st[1], sB = st[2];
                        std::vector<T> a(off + n * std::max(sA, 1ul) + 1), b(off + n * std::max(sB, 1ul) + 1);
                        std::vector<T> dst(off + n * sD + 4, canary);
                        for (std::size_t i = 0; i < a.size(); ++i) entryGen(rng, a[i], i < b.size() ? b[i] : a[i]);
                        for (std::size_t i = a.size(); i < b.size(); ++i) b[i] = T(1.5);
                        std::vector<T> ref = dst;
                        unsigned long want = 0;
                        for (unsigned long i = 0; i < n; ++i) {
                            const T x = a[off + i * sA], y = b[off + i * sB];
                            if (e.outside && e.outside(x, y)) {
                                want = n - i;
                                break;
                            }
                            ref[off + i * sD] = kernel(x, y);
                        }
                        const unsigned long got = e.call(dst.data() + off, a.data() + off, b.data() + off, sD, sA, sB, n);
                        compareEntry(e.name, n, got, want, dst, ref, c);
                    }
                }
            }
        }
        return c;
    }
};

}  // namespace vxlane

#endif

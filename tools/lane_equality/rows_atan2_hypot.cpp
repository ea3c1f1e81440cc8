// Rows of the atan2, atan2-in-degrees and hypot lane forms, double and single: random patterns,
// typical and wide pairs, pairs around the ratios and magnitudes where the kernels change branch
// (exponent gaps of 60, the arctangent's ranges and limits, x = +-1; the far-apart ratio, a = 2b,
// the rescaling limits, subnormals), and the real Atan2, Atan2D and Hypot entries that run them.
#include <cmath>
#include <limits>

#include "checks.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/hypot_internal.hpp"
#include "kernels/real/lane_table.hpp"
#include "vxkit/binary/atan2_hypot.hpp"

namespace vxlane {
namespace {

namespace sk = sk_scalar::detail;

constexpr std::int64_t kNear = 1 << 16;  // ulps either side of a point

template <class T>
T ulpsAway(Rng& g, T t) {
    const std::int64_t step = static_cast<std::int64_t>(g() % (2 * kNear + 1)) - kNear;
    return fromBitsOf<T>(static_cast<UBits<T>>(bitsOf(t) + static_cast<UBits<T>>(step)));
}

template <class T>
T withRandomSign(Rng& g, T v) {
    return g() & 1 ? -v : v;
}

// 2^e for e uniform in [lo, hi), as T (subnormal and zero at the bottom of the range).
template <class T>
T magnitudeIn(Rng& g, double lo, double hi) {
    return static_cast<T>(std::exp2(std::uniform_real_distribution<double>(lo, hi)(g)));
}

template <class T>
T pick(Rng& g, const std::vector<T>& v) {
    return v[g() % v.size()];
}

template <class T>
using Pair = std::function<void(Rng&, T&, T&)>;

// A generator filling every element of a unit with pair(rng).
template <class T>
PairGen<T> pairs(const char* what, std::uint64_t fullUnits, std::uint64_t sampleUnits, Pair<T> pair) {
    return {what, fullUnits, sampleUnits, [pair](Rng& g, std::uint64_t, T* x, T* y) {
                for (unsigned long i = 0; i < kUnit; ++i) pair(g, x[i], y[i]);
            }};
}

// The generators both kernels share: any patterns, typical values, magnitudes over the whole range
// with the special values mixed in, and pairs whose ratio y/x (or magnitude of x) lies near given
// points, each perturbed by up to 2^16 ulps.
template <class T>
std::vector<PairGen<T>> commonGens(std::vector<T> ratios, std::vector<T> anchors) {
    constexpr bool kSingle = sizeof(T) == 4;
    const double lo = kSingle ? -150 : -1075, hi = kSingle ? 128 : 1024;
    const std::vector<T> specials = specialValues<T>();
    const std::uint64_t big = 10000, small = 100;
    return {
        pairs<T>("random", big, small, [](Rng& g, T& x, T& y) {
            x = fromBitsOf<T>(static_cast<UBits<T>>(g()));
            y = fromBitsOf<T>(static_cast<UBits<T>>(g()));
        }),
        pairs<T>("typical", big / 2, small, [](Rng& g, T& x, T& y) {
            std::uniform_real_distribution<double> d(-10, 10);
            x = static_cast<T>(d(g));
            y = static_cast<T>(d(g));
        }),
        pairs<T>("wide", big / 2, small, [lo, hi, specials](Rng& g, T& x, T& y) {
            x = withRandomSign(g, magnitudeIn<T>(g, lo, hi));
            y = withRandomSign(g, magnitudeIn<T>(g, lo, hi));
            if (g() % 16 == 0) (g() & 1 ? x : y) = pick(g, specials);
        }),
        pairs<T>("ratio", big / 2, small, [ratios, lo, hi](Rng& g, T& x, T& y) {
            const double e = std::uniform_real_distribution<double>(lo / 2, hi / 2)(g);
            x = withRandomSign(g, ulpsAway(g, static_cast<T>(std::exp2(e))));
            y = withRandomSign(g, ulpsAway(g, static_cast<T>(std::fabs(x) * pick(g, ratios))));
            if (g() & 1) std::swap(x, y);
        }),
        pairs<T>("magnitude", big / 4, small, [ratios, anchors](Rng& g, T& x, T& y) {
            x = withRandomSign(g, ulpsAway(g, pick(g, anchors)));
            const T r = g() & 1 ? pick(g, ratios) : magnitudeIn<T>(g, -80, 80);
            y = withRandomSign(g, ulpsAway(g, static_cast<T>(std::fabs(x) * r)));
            if (g() & 1) std::swap(x, y);
        }),
    };
}

// Powers of two 2^e for each e, and both signs of nothing: ratios are magnitudes.
template <class T>
std::vector<T> powersOfTwo(std::initializer_list<int> es) {
    std::vector<T> v;
    for (int e : es) v.push_back(std::ldexp(T(1), e));
    return v;
}

template <class T>
std::vector<PairGen<T>> atan2Gens() {
    typedef std::numeric_limits<T> Lim;
    // Exponent gaps of 60 either way, the arctangent's range ends and limits, ratio 1.
    std::vector<T> ratios = powersOfTwo<T>({60, 61, 62, -60, -61, -62, 66, 65, -29, -28, 0});
    for (T r : {T(0.4375), T(0.6875), T(1.1875), T(2.4375)}) ratios.push_back(r);
    std::vector<T> anchors = {T(1), Lim::min(), Lim::denorm_min(), Lim::max(), T(0.5), T(2)};
    std::vector<PairGen<T>> v = commonGens<T>(ratios, anchors);
    // x = +-1 exactly: the kernel's atan(y) shortcut.
    v.push_back(pairs<T>("x one", 2500, 50, [](Rng& g, T& x, T& y) {
        constexpr bool kSingle = sizeof(T) == 4;
        x = withRandomSign(g, T(1));
        y = withRandomSign(g, magnitudeIn<T>(g, kSingle ? -150 : -1075, kSingle ? 128 : 1024));
    }));
    return v;
}

template <class T>
std::vector<PairGen<T>> hypotGens() {
    typedef std::numeric_limits<T> Lim;
    typedef typename sk::HypotOf<T>::type H;
    constexpr bool kSingle = sizeof(T) == 4;
    // Around the far-apart ratio, a = 2b (a - b against b), equal magnitudes.
    std::vector<T> ratios = kSingle ? powersOfTwo<T>({-29, -30, -31, -1, 0}) : powersOfTwo<T>({-59, -60, -61, -1, 0});
    ratios.push_back(T(0.75));
    // The rescaling limits, the smallest normal and the subnormals, the largest finite value.
    std::vector<T> anchors = {H::ofWord(H::kLarge), H::ofWord(H::kSmall), Lim::min(), Lim::denorm_min(),
                              std::ldexp(Lim::min(), -10), Lim::max(), T(1)};
    return commonGens<T>(ratios, anchors);
}

template <class T>
T atan2Degrees(T y, T x) {
    return sk::radiansToDegrees(sk::atan2Kernel(y, x));
}

template <class T, void (*entry)(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long)>
BinaryEntry<T> realEntry(const char* name) {
    return {name, [](T* d, T* a, T* b, unsigned long sD, unsigned long sA, unsigned long sB, unsigned long n) {
                entry(d, a, b, sD, sA, sB, n);
                return 0ul;
            }, nullptr};
}

template <class T, class Ln>
BinaryRow<T, Ln>* row(const char* label, T (*kernel)(T, T), std::vector<PairGen<T>> gens, BinaryEntry<T> entry) {
    auto* r = new BinaryRow<T, Ln>;
    r->label = label;
    r->kernel = kernel;
    r->gens = std::move(gens);
    r->entryList = {entry};
    r->entryGen = [](Rng& g, T& x, T& y) {
        std::uniform_real_distribution<double> d(-10, 10);
        x = static_cast<T>(d(g));
        y = static_cast<T>(d(g));
        if (g() % 32 == 0) x = fromBitsOf<T>(static_cast<UBits<T>>(g()));  // now and then anything
    };
    return r;
}

template <class T>
void registerRows(const char* atan2Label, const char* atan2dLabel, const char* hypotLabel) {
    RegisterRow(row<T, sk::atan2Lanes<T>>(atan2Label, [](T y, T x) { return sk::atan2Kernel(y, x); }, atan2Gens<T>(),
                                          realEntry<T, vx::Atan2<T, T, T>>("vx::Atan2")));
    RegisterRow(row<T, sk::atan2dLanes<T>>(atan2dLabel, atan2Degrees<T>, atan2Gens<T>(),
                                           realEntry<T, vx::Atan2D<T, T, T>>("vx::Atan2D")));
    RegisterRow(row<T, sk::hypotLanes<T>>(hypotLabel, [](T x, T y) { return sk::hypotKernel(x, y); }, hypotGens<T>(),
                                          realEntry<T, vx::Hypot<T, T, T>>("vx::Hypot")));
}

const bool registered = (registerRows<double>("atan2 double", "atan2d double", "hypot double"),
                         registerRows<float>("atan2 single", "atan2d single", "hypot single"), true);

}  // namespace
}  // namespace vxlane

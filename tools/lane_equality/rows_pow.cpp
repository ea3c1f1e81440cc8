// Rows of the power lane forms, double and single: random pairs, typical and wide bases and
// exponents, sweeps around the base and exponent thresholds of the kernel and around the overflow,
// underflow and subnormal limits of y*log2(x), and the real Power entries that run them.
#include <cmath>

#include "checks.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/pow_lanes.hpp"
#include "vxkit/binary/power.hpp"

namespace vxlane {
namespace {

namespace sk = sk_scalar::detail;

// Half-width of a sweep in steps of one bit pattern: offsets run from -65536 to +65536.
constexpr std::int64_t kSweep = 1 << 16;
// Rounded up so that the 131073 offsets, the threshold itself included, fit in whole units. With a
// kUnit of 4096, for instance, 32 units would hold only 131072 of them, so the result is 33.
constexpr std::uint64_t kSweepUnits = (2 * kSweep + 1 + kUnit - 1) / kUnit;  // one threshold

// Steps through neighbouring values by adding to the bit pattern. For a positive finite t a step
// of 1 is the next larger value; for a negative t it moves away from zero. The steps do not cross
// zero: one step down from +0 wraps to the pattern of all ones, a NaN.
template <class T>
T ulpsFrom(T t, std::int64_t step) {
    return fromBitsOf<T>(static_cast<UBits<T>>(bitsOf(t) + static_cast<UBits<T>>(step)));
}

template <class T>
T uniformIn(Rng& g, double lo, double hi) {
    return static_cast<T>(std::uniform_real_distribution<double>(lo, hi)(g));
}
// Here lo and hi are exponents of two, which makes each power-of-two interval between them equally
// likely instead of favouring the largest values.
template <class T>
T logUniform(Rng& g, double lo, double hi) {
    return static_cast<T>(std::exp2(std::uniform_real_distribution<double>(lo, hi)(g)));
}

// Sweeps of +-2^16 ulps around each point of `points` in one argument, the other from `other`.
template <class T>
PairGen<T> sweepGen(const char* what, std::vector<T> points, bool sweepY, std::function<T(Rng&)> other) {
    // Each point owns kSweepUnits consecutive units. The total is given for both counts, so a
    // sweep is not shortened the way the random generators are.
    const std::uint64_t units = points.size() * kSweepUnits;
    // The captures are copies because the generator outlives this call and its parameters.
    return {what, units, units, [points, sweepY, other](Rng& g, std::uint64_t unit, T* x, T* y) {
                const T t = points[unit / kSweepUnits];
                // First offset of the unit within its sweep. The product is made signed before the
                // subtraction, since unit 0 has to start at -65536.
                const std::int64_t base = static_cast<std::int64_t>(unit % kSweepUnits * kUnit) - kSweep;
                for (unsigned long i = 0; i < kUnit; ++i) {
                    // The last unit reaches past the sweep, so its surplus elements stay at +65536
                    // and differ only in the other argument.
                    const T s = ulpsFrom(t, std::min<std::int64_t>(base + static_cast<std::int64_t>(i), kSweep));
                    (sweepY ? y[i] : x[i]) = s;
                    (sweepY ? x[i] : y[i]) = other(g);
                }
            }};
}

// y*log2(x) within +-2^16 ulps of y of each limit, x random in (1.1, 4) or its reciprocal.
template <class T>
PairGen<T> limitGen(std::vector<double> limits) {
    // Doubled because each limit is approached once with bases above 1 and once with their
    // reciprocals.
    const std::uint64_t units = limits.size() * kSweepUnits * 2;
    return {"z limit", units, units, [limits](Rng& g, std::uint64_t unit, T* x, T* y) {
                const double lim = limits[unit / (kSweepUnits * 2)];
                const bool below = (unit / kSweepUnits) & 1;
                for (unsigned long i = 0; i < kUnit; ++i) {
                    T xv = uniformIn<T>(g, 1.1, 4.0);
                    if (below) xv = T(1) / xv;
                    // Solved from the base as already rounded to T, so that y belongs to the exact
                    // x stored. For a limit of 128, x = 2 gives y = 128 and x = 0.5 gives y =
                    // -128. Bases of at least 1.1 keep the logarithm away from zero and y below
                    // about 7820 in magnitude.
                    const T yv = static_cast<T>(lim / std::log2(static_cast<double>(xv)));
                    x[i] = xv;
                    y[i] = ulpsFrom(yv, static_cast<std::int64_t>(g() % (2 * kSweep + 1)) - kSweep);
                }
            }};
}

template <class T>
std::vector<PairGen<T>> powGens(bool single) {
    // The first count is the long run and the second the short one; the sweeps below ignore both.
    const std::uint64_t big = 13000, small = 125;
    auto typicalY = [](Rng& g) { return uniformIn<T>(g, -10, 10); };
    auto typicalX = [](Rng& g) { return uniformIn<T>(g, 0, 10); };
    std::vector<PairGen<T>> v = {
        {"random", big, small, [](Rng& g, std::uint64_t, T* x, T* y) {
             for (unsigned long i = 0; i < kUnit; ++i) {
                 // Raw bit patterns also bring in NaNs, infinities, subnormals and negative bases.
                 x[i] = fromBitsOf<T>(static_cast<UBits<T>>(g()));
                 y[i] = fromBitsOf<T>(static_cast<UBits<T>>(g()));
             }
         }},
        {"typical", big / 2, small, [](Rng& g, std::uint64_t, T* x, T* y) {
             for (unsigned long i = 0; i < kUnit; ++i) {
                 x[i] = uniformIn<T>(g, 0, 10);
                 y[i] = uniformIn<T>(g, -10, 10);
             }
         }},
        {"wide", big / 2, small, [single](Rng& g, std::uint64_t, T* x, T* y) {
             for (unsigned long i = 0; i < kUnit; ++i) {
                 // The exponents stay within the normal range of T, yet with y up to 2 the result
                 // can leave it: 2^600 to the power 1.9 is 2^1140, too large for a double.
                 x[i] = logUniform<T>(g, single ? -126 : -1022, single ? 127 : 1023);
                 y[i] = uniformIn<T>(g, -2, 2);
                 if (g() % 4 == 0) x[i] = -x[i];  // negative bases, some with integer exponents
                 // Gives integers from -40 to 40, odd and even. It is drawn independently of the
                 // sign flip, so about one pair in 32 has both a negative base and an integer
                 // exponent, where the power is still real.
                 if (g() % 8 == 0) y[i] = std::round(y[i] * 20);
             }
         }},
    };
    if constexpr (sizeof(T) == 4) {
        v.push_back(sweepGen<T>("x threshold", {fromBitsOf<T>(0x00800000u), 1.0f, fromBitsOf<T>(0x3F7FFFEFu),
                                               fromBitsOf<T>(0x3F800009u), fromBitsOf<T>(0x3F800000u | 0x1CC472u),
                                               fromBitsOf<T>(0x3F800000u | 0x5DB3D7u), fromBitsOf<T>(0x7F800000u)},
                                false, typicalY));
        // Below 0.0 the sweep yields NaN exponents, not small negative ones, because the pattern
        // wraps.
        v.push_back(sweepGen<T>("y threshold", {fromBitsOf<T>(0x4D000000u), 2.0f, 1.0f, 0.5f, 0.0f, -1.0f},
                                true, typicalX));
        v.push_back(limitGen<T>({128.0, -150.0, -126.0, -149.0}));
    } else {
        v.push_back(sweepGen<T>("x threshold", {fromBitsOf<T>(0x0010000000000000ull), 1.0,
                                               fromBitsOf<T>(0x3FEFFFFF00000000ull), fromBitsOf<T>(0x3FF0000100000000ull),
                                               fromBitsOf<T>(0x3FF3988F00000000ull), fromBitsOf<T>(0x3FFBB67A00000000ull),
                                               fromBitsOf<T>(0x7FF0000000000000ull)},
                                false, typicalY));
        v.push_back(sweepGen<T>("y threshold", {fromBitsOf<T>(0x41E0000000000000ull), fromBitsOf<T>(0x43F0000000000000ull),
                                               2.0, 1.0, 0.5, 0.0, -1.0},
                                true, typicalX));
        v.push_back(limitGen<T>({1024.0, -1075.0, -1022.0, -1074.0}));
    }
    return v;
}

// The row is allocated here and handed to RegisterRow as a plain pointer; nothing in this function
// frees it.
template <class T>
BinaryRow<T, sk::powLanes<T>>* powRow(const char* label) {
    auto* r = new BinaryRow<T, sk::powLanes<T>>;
    r->label = label;
    r->kernel = [](T x, T y) { return sk::powKernel(x, y); };
    r->gens = powGens<T>(sizeof(T) == 4);
    r->entryList = {
        {"vx::Power", [](T* d, T* a, T* b, unsigned long sD, unsigned long sA, unsigned long sB, unsigned long n) {
             vx::Power(d, a, b, sD, sA, sB, n);
             return 0ul;
         }, nullptr},
        {"vx::Power split", [](T* d, T* a, T* b, unsigned long sD, unsigned long sA, unsigned long sB, unsigned long n) {
             // Null imaginary planes mark real operands. The value Power returns is passed on, and
             // the predicate beside it names the pairs that leave the real domain.
             return vx::Power(d, static_cast<T*>(nullptr), a, static_cast<T*>(nullptr), b, static_cast<T*>(nullptr), sD,
                              sA, sB, n);
         }, [](T x, T y) { return vx::PowerFtor<T, T, T>().outsideRealDomain(x, y); }}};
    r->entryGen = [](Rng& g, T& x, T& y) {
        x = uniformIn<T>(g, 0, 10);
        y = uniformIn<T>(g, -10, 10);
        if (g() % 64 == 0) x = -x;  // leaves the real line for a non-integer y
    };
    return r;
}

// The rows register themselves during static initialization, so no function has to call them by
// name.
const RegisterRow registered[] = {RegisterRow(powRow<double>("pow double")), RegisterRow(powRow<float>("pow single"))};

}  // namespace
}  // namespace vxlane

// Argument generation. Every argument is a pure function of (kernel key, index), so a run is
// reproducible at any thread count and a quick run tests a prefix of the full run's arguments.
#ifndef VXKIT_TOOLS_ACCURACY_SAMPLING_HPP
#define VXKIT_TOOLS_ACCURACY_SAMPLING_HPP

#include <cmath>
#include <cstdint>
#include <vector>

#include "ulp.hpp"

namespace vxacc {

inline std::uint64_t mix64(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline std::uint64_t keyOf(const char* name, bool single) {
    std::uint64_t h = single ? 0x51A61Eull : 0xD0B1Eull;
    for (const char* p = name; *p; ++p) h = mix64(h ^ static_cast<unsigned char>(*p));
    return h;
}

// A short random stream for the arguments of one index.
class Stream {
public:
    Stream(std::uint64_t key, std::uint64_t index) : state_(mix64(key ^ mix64(index))) {}
    std::uint64_t bits() { return mix64(state_ += 0x632BE59BD9B4E019ull); }
    double unit() { return static_cast<double>(bits() >> 11) * 0x1p-53; }  // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool coin() { return (bits() >> 63) != 0; }
    double sign() { return coin() ? -1.0 : 1.0; }
    // Magnitude spread evenly over the binades of [lo, hi], lo > 0.
    double logUniform(double lo, double hi) {
        const double v = std::exp2(uniform(std::log2(lo), std::log2(hi)));
        return v < lo ? lo : (v > hi ? hi : v);
    }
    // Any finite value of the format, uniform over bit patterns.
    double finite(const Format& f) {
        for (;;) {
            const double v = f.precision == 53 ? __builtin_bit_cast(double, bits())
                                               : static_cast<double>(__builtin_bit_cast(float, static_cast<std::uint32_t>(bits())));
            if (std::isfinite(v)) return v;
        }
    }

    // Both arguments of a pair from one distribution.
    void finitePair(const Format& f, double& a, double& b) {
        a = finite(f);
        b = finite(f);
    }
    void uniformPair(double lo, double hi, double& a, double& b) {
        a = uniform(lo, hi);
        b = uniform(lo, hi);
    }

private:
    std::uint64_t state_;
};

// One distribution of a single argument.
struct Sampler {
    enum Kind { Uniform, LogUniform, SignedLogUniform, Finite, PositiveFinite } kind;
    double lo = 0, hi = 0;

    double draw(Stream& s, const Format& f) const {
        switch (kind) {
            case Uniform: return s.uniform(lo, hi);
            case LogUniform: return s.logUniform(lo, hi);
            case SignedLogUniform: return s.sign() * s.logUniform(lo, hi);
            case Finite: return s.finite(f);
            case PositiveFinite: return std::fabs(s.finite(f));
        }
        return 0;
    }
};
inline Sampler uniform(double lo, double hi) { return {Sampler::Uniform, lo, hi}; }
inline Sampler logUniform(double lo, double hi) { return {Sampler::LogUniform, lo, hi}; }
inline Sampler signedLogUniform(double lo, double hi) { return {Sampler::SignedLogUniform, lo, hi}; }
inline Sampler anyFinite() { return {Sampler::Finite}; }
inline Sampler positiveFinite() { return {Sampler::PositiveFinite}; }

// The double with this upper word and a zero lower word: how branch thresholds are written.
inline double highWordValue(std::uint32_t hw) { return __builtin_bit_cast(double, static_cast<std::uint64_t>(hw) << 32); }

// Each threshold, its negation, and the doubles within `reach` ulps of both.
inline std::vector<double> aroundThresholds(const std::vector<double>& points, int reach = 8) {
    std::vector<double> out;
    for (double t : points) {
        for (double base : {t, -t}) {
            double up = base, down = base;
            out.push_back(base);
            for (int i = 0; i < reach; ++i) {
                up = std::nextafter(up, INFINITY);
                down = std::nextafter(down, -INFINITY);
                out.push_back(up);
                out.push_back(down);
            }
        }
    }
    return out;
}

}  // namespace vxacc

#endif

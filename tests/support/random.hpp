// Seeded random data. The seed is fixed unless VXKIT_TEST_SEED is set; tests print it on failure
// through SCOPED_TRACE(vxtest::seedNote()).
#ifndef VXKIT_TESTS_SUPPORT_RANDOM_HPP
#define VXKIT_TESTS_SUPPORT_RANDOM_HPP

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace vxtest {

inline std::uint64_t testSeed() {
    const char* s = std::getenv("VXKIT_TEST_SEED");
    return s ? std::strtoull(s, nullptr, 0) : 0x5EED2026ull;
}
inline std::string seedNote() { return "VXKIT_TEST_SEED=" + std::to_string(testSeed()); }

class Random {
public:
    explicit Random(std::uint64_t salt = 0) : gen_(testSeed() ^ (salt * 0x9E3779B97F4A7C15ull)) {}
    std::uint64_t bits64() { return gen_(); }
    std::uint32_t bits32() { return static_cast<std::uint32_t>(gen_() >> 32); }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
    // Any double or float bit pattern: NaNs, infinities, subnormals and zeros included.
    double anyDouble() { return __builtin_bit_cast(double, bits64()); }
    float anyFloat() { return __builtin_bit_cast(float, bits32()); }
    // A mix: mostly ordinary magnitudes, sometimes special values.
    double mixedDouble();
    float mixedFloat() { return static_cast<float>(mixedDouble()); }
    template <class T>
    T mixed();

private:
    std::mt19937_64 gen_;
};

inline double Random::mixedDouble() {
    switch (gen_() % 16) {
        case 0: return anyDouble();
        case 1: return 0.0 * ((gen_() & 1) ? 1 : -1);
        case 2: return (gen_() & 1) ? __builtin_inf() : -__builtin_inf();
        case 3: return __builtin_nan("");
        default: return uniform(-1e3, 1e3);
    }
}
template <>
inline double Random::mixed<double>() { return mixedDouble(); }
template <>
inline float Random::mixed<float>() { return mixedFloat(); }

}  // namespace vxtest

#endif

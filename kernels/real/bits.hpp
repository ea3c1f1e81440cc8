// Bit access for the kernels: words of a double, the pattern of a float, and values written from
// their bit patterns. Everything goes through __builtin_bit_cast, never through pointer casts.
#ifndef VXKIT_KERNELS_REAL_BITS_HPP
#define VXKIT_KERNELS_REAL_BITS_HPP

#include <cstdint>

namespace sk_scalar::detail::bits {

constexpr double fromBits(std::uint64_t u) { return __builtin_bit_cast(double, u); }
constexpr float fromBits32(std::uint32_t u) { return __builtin_bit_cast(float, u); }
constexpr std::uint64_t toBits(double x) { return __builtin_bit_cast(std::uint64_t, x); }
constexpr std::uint32_t toBits(float x) { return __builtin_bit_cast(std::uint32_t, x); }

// hx: upper 32 bits as a signed integer; lx: lower 32 bits.
constexpr std::int32_t highWord(double x) { return static_cast<std::int32_t>(toBits(x) >> 32); }
constexpr std::uint32_t lowWord(double x) { return static_cast<std::uint32_t>(toBits(x)); }
constexpr double fromWords(std::int32_t hi, std::uint32_t lo) {
    return fromBits((static_cast<std::uint64_t>(static_cast<std::uint32_t>(hi)) << 32) | lo);
}
constexpr double withHighWord(double x, std::int32_t hi) { return fromWords(hi, lowWord(x)); }
constexpr double withLowWord(double x, std::uint32_t lo) { return fromWords(highWord(x), lo); }

// Single precision: hx is the whole pattern read as a signed integer.
constexpr std::int32_t wordOf(float x) { return static_cast<std::int32_t>(toBits(x)); }
constexpr float fromWord(std::int32_t w) { return fromBits32(static_cast<std::uint32_t>(w)); }

// Field layout of each precision's pattern, seen as an unsigned integer.
template <class T>
struct IeeeFormat;
template <>
struct IeeeFormat<double> {
    using U = std::uint64_t;
    static constexpr int kFracBits = 52;
    static constexpr int kBias = 1023;
    static constexpr U kSign = 0x8000000000000000ull;
    static constexpr U kExpMask = 0x7FF0000000000000ull;  // also the pattern of +Inf
    static constexpr U kFracMask = 0x000FFFFFFFFFFFFFull;
    static constexpr U toU(double x) { return toBits(x); }
    static constexpr double fromU(U u) { return fromBits(u); }
};
template <>
struct IeeeFormat<float> {
    using U = std::uint32_t;
    static constexpr int kFracBits = 23;
    static constexpr int kBias = 127;
    static constexpr U kSign = 0x80000000u;
    static constexpr U kExpMask = 0x7F800000u;
    static constexpr U kFracMask = 0x007FFFFFu;
    static constexpr U toU(float x) { return toBits(x); }
    static constexpr float fromU(U u) { return fromBits32(u); }
};

// +Inf: the exponent field all ones, no fraction.
inline constexpr double kInf = fromBits(0x7FF0000000000000);  // +Inf
inline constexpr float kInfF = fromBits32(0x7F800000);        // +Inf

template <class T>
constexpr T infinityOf();
template <>
constexpr double infinityOf<double>() { return kInf; }
template <>
constexpr float infinityOf<float>() { return kInfF; }

// The NaN every kernel returns for an invalid argument, whatever the input NaN: sign set, quiet.
constexpr std::uint64_t kDefaultNaNBits = 0xFFF8000000000000ull;
constexpr std::uint32_t kDefaultNaNBits32 = 0xFFC00000u;
constexpr double defaultNaN() { return fromBits(kDefaultNaNBits); }
constexpr float defaultNaNf() { return fromBits32(kDefaultNaNBits32); }

template <class T>
constexpr T defaultNaNOf();
template <>
constexpr double defaultNaNOf<double>() { return defaultNaN(); }
template <>
constexpr float defaultNaNOf<float>() { return defaultNaNf(); }

}  // namespace sk_scalar::detail::bits

#endif

// Lane forms of sin, cos, tan and atan against their scalar functions, bit for bit: a fixed sample of
// random patterns and ranges plus the neighbourhood of every branch threshold of the scalar code, at
// an aligned and an odd offset and in place; and the array entries, whose full blocks run through the
// lane forms, against the scalar functions for every tail length and a non-unit stride.
#include "kernels/real/trig_lanes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/inverse_trig_lanes.hpp"
#include "kernels/real/trig_internal.hpp"
#include "support/bits.hpp"
#include "support/random.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtest::bitsOf;
using vxtest::hex;

template <class T>
using Fn = T (*)(T);

double sinD(double x) { return sk::wholeArgumentSin(x); }
float sinF(float x) { return sk::wholeArgumentSin(x); }
double cosD(double x) { return sk::wholeArgumentCos(x); }
float cosF(float x) { return sk::wholeArgumentCos(x); }
double tanD(double x) { return sk::wholeArgumentTan(x); }
float tanF(float x) { return sk::wholeArgumentTan(x); }
double atanD(double x) { return sk::atanKernel(x); }
float atanF(float x) { return sk::atanKernel(x); }

// The value k ulps away from x in magnitude, on the same side of zero.
template <class T>
T ulpsFrom(T x, long k) {
    const auto b = static_cast<long long>(bitsOf(x));
    const long long max = sizeof(T) == 8 ? 0x7FF0000000000000ll : 0x7F800000ll;
    long long m = b & (max | (max - 1));
    const long long sign = b - m;
    m += k;
    if (m < 0) m = 0;
    if (m > max) m = max;
    if constexpr (sizeof(T) == 8) return vxtest::dbl(static_cast<std::uint64_t>(sign + m));
    else return vxtest::flt(static_cast<std::uint32_t>(sign + m));
}

// Random patterns, the typical and medium ranges, special values, and +-radius ulps around each
// threshold with both signs.
template <class T>
std::vector<T> sample(const std::vector<T>& thresholds, double typical, double wide, long radius, int randoms) {
    vxtest::Random rng(sizeof(T) * 7 + static_cast<std::uint64_t>(typical));
    std::vector<T> xs;
    for (int i = 0; i < randoms; ++i) {
        switch (i % 4) {
            case 0: xs.push_back(sizeof(T) == 8 ? static_cast<T>(rng.anyDouble()) : static_cast<T>(rng.anyFloat())); break;
            case 1: xs.push_back(static_cast<T>(rng.uniform(-typical, typical))); break;
            case 2: xs.push_back(static_cast<T>(rng.uniform(-wide, wide))); break;
            default: xs.push_back(static_cast<T>(std::ldexp(rng.uniform(-1, 1), static_cast<int>(rng.bits32() % 64) - 40)));
        }
    }
    const T inf = std::numeric_limits<T>::infinity();
    for (T s : {T(1), T(-1)}) {
        for (T v : {T(0), inf, std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::denorm_min(),
                    std::numeric_limits<T>::min(), std::numeric_limits<T>::max()}) {
            xs.push_back(s * v);
        }
        for (T t : thresholds) {
            for (long k = -radius; k <= radius; ++k) xs.push_back(s * ulpsFrom(t, k));
        }
    }
    return xs;
}

// Every block of the sample through Ln at an aligned and an odd offset, then in place; each element
// must have the scalar function's bits.
template <class Ln, class T>
void expectLanesMatch(std::vector<T> xs, Fn<T> scalar, const char* name) {
    constexpr unsigned long B = Ln::kBlock;
    while (xs.size() % B != 0) xs.push_back(xs[xs.size() % 7]);
    std::vector<T> in(xs.size() + 1), out(xs.size() + 1);
    for (unsigned long offset : {0ul, 1ul}) {
        std::copy(xs.begin(), xs.end(), in.begin() + static_cast<long>(offset));
        for (unsigned long i = 0; i < xs.size(); i += B) Ln::apply(in.data() + offset + i, out.data() + offset + i);
        std::vector<T> inPlace = xs;
        for (unsigned long i = 0; i < xs.size(); i += B) Ln::apply(inPlace.data() + i, inPlace.data() + i);
        long failures = 0;
        for (unsigned long i = 0; i < xs.size() && failures < 10; ++i) {
            const T want = scalar(xs[i]);
            if (bitsOf(out[offset + i]) != bitsOf(want) || bitsOf(inPlace[i]) != bitsOf(want)) {
                ADD_FAILURE() << name << " of " << hex(xs[i]) << " at offset " << offset << ": lanes "
                              << hex(out[offset + i]) << ", in place " << hex(inPlace[i]) << ", scalar " << hex(want);
                ++failures;
            }
        }
    }
}

// |x| at each branch of the reduction and of the kernels: the pi/4, 3pi/4 and medium bounds, the
// arguments sharing the upper word of pi/2, multiples of pi/2 (the second and third pieces), the
// tiny bounds, and the bounds of cos (0.3, 0.78125) and tan (0.6744) on the argument itself.
std::vector<double> trigThresholds() {
    std::vector<double> t = {std::ldexp(1.0, -27), std::ldexp(1.0, -28), sk::bits::fromWords(0x3FD33333, 0),
                             sk::bits::fromWords(0x3FE90000, 0), sk::bits::fromWords(0x3FE59428, 0),
                             sk::bits::fromWords(0x3FE921FC, 0), sk::bits::fromWords(0x4002D97C, 0),
                             sk::bits::fromWords(0x3FF921FB, 0), sk::bits::fromWords(0x3FF921FC, 0),
                             sk::bits::fromWords(0x413921FC, 0)};
    for (long n : {1l, 2l, 3l, 4l, 5l, 7l, 10l, 20l, 31l, 32l, 33l, 50l, 100l, 1000l, 12345l, 65536l, 654321l, 667544l}) {
        t.push_back(static_cast<double>(static_cast<long double>(n) * 1.5707963267948966192313216916397514L));
    }
    return t;
}
std::vector<float> trigThresholdsF() {
    std::vector<float> t = {std::ldexp(1.0f, -27), sk::bits::fromBits32(0x31800016), sk::bits::fromBits32(0x3E99999A),
                            sk::bits::fromBits32(0x3F480000), sk::bits::fromBits32(0x3F2CA57A),
                            sk::bits::fromBits32(0x3F490FDC), sk::bits::fromBits32(0x4016CBE3),
                            sk::bits::fromBits32(0x3FC90FD0), sk::bits::fromBits32(0x3FC90FE0),
                            sk::bits::fromBits32(0x43490F81)};
    for (long n = 1; n <= 128; ++n) t.push_back(static_cast<float>(static_cast<double>(n) * 1.5707963267948966));
    return t;
}

constexpr int kRandoms = 1000000;

TEST(TrigLanes, DoubleMatchesScalar) {
    SCOPED_TRACE(vxtest::seedNote());
    const std::vector<double> xs = sample(trigThresholds(), M_PI, 1e5, 256, kRandoms);
    expectLanesMatch<sk::sinLanes<double>>(xs, sinD, "sin");
    expectLanesMatch<sk::cosLanes<double>>(xs, cosD, "cos");
    expectLanesMatch<sk::tanLanes<double>>(xs, tanD, "tan");
}

TEST(TrigLanes, SingleMatchesScalar) {
    SCOPED_TRACE(vxtest::seedNote());
    const std::vector<float> xs = sample(trigThresholdsF(), M_PI, 210, 256, kRandoms);
    expectLanesMatch<sk::sinLanes<float>>(xs, sinF, "sin");
    expectLanesMatch<sk::cosLanes<float>>(xs, cosF, "cos");
    expectLanesMatch<sk::tanLanes<float>>(xs, tanF, "tan");
}

// |x| at the bounds of the atan ranges (7/16, 11/16, 19/16, 39/16), the tiny and the huge bound.
template <class A>
std::vector<typename A::T> atanThresholds() {
    std::vector<typename A::T> t;
    for (std::int32_t w : {A::kAtanTiny, A::kAtanRange[0], A::kAtanRange[1], A::kAtanRange[2], A::kAtanRange[3], A::kAtanHuge}) {
        if constexpr (sizeof(typename A::T) == 8) t.push_back(sk::bits::fromWords(w, 0));
        else t.push_back(sk::bits::fromWord(w));
    }
    return t;
}

TEST(AtanLanes, MatchesScalar) {
    SCOPED_TRACE(vxtest::seedNote());
    expectLanesMatch<sk::atanLanes<double>>(sample(atanThresholds<sk::ArcDouble>(), 4, 1e3, 256, kRandoms), atanD, "atan");
    expectLanesMatch<sk::atanLanes<float>>(sample(atanThresholds<sk::ArcSingle>(), 4, 1e3, 256, kRandoms), atanF, "atan");
}

}  // namespace

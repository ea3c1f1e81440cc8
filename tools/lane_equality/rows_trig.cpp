// Rows of the sine, cosine and tangent lane forms, double and single: the bounds of the reduction
// (pi/4, 3pi/4, the medium bound), the arguments next to pi/2, multiples of pi/2 (where the second
// and third pieces of pi/2 come in), the tiny bounds, and the bounds of the cos and tan kernels on an
// argument that needs no reduction; and the array entries that run them.
#include <cmath>

#include "checks.hpp"
#include "kernels/real/trig_internal.hpp"
#include "kernels/real/trig_lanes.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace vxlane {
namespace {

namespace sk = sk_scalar::detail;

double hw(std::uint32_t w) { return __builtin_bit_cast(double, static_cast<std::uint64_t>(w) << 32); }
float bitsF(std::uint32_t u) { return __builtin_bit_cast(float, u); }

template <class T>
using VoidEntry = void (*)(T*, T*, unsigned long, unsigned long, unsigned long);

// A row whose entry returns nothing (no element leaves the real domain).
template <class T, class Ln, VoidEntry<T> Entry>
UnaryRow<T, Ln>* row(const char* label, T (*kernel)(T), std::vector<T> thresholds, std::vector<std::pair<T, T>> ranges,
                     const char* entryName, double typical) {
    auto* r = new UnaryRow<T, Ln>;
    r->label = label;
    r->kernel = kernel;
    r->args.thresholds = std::move(thresholds);
    r->args.ranges = std::move(ranges);
    r->entryList = {{entryName, [](T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n) {
                         Entry(d, s, sD, sS, n);
                         return 0ul;
                     }, nullptr}};
    r->entryGen = [typical](Rng& g) {
        if (g() % 16 == 0) return fromBitsOf<T>(static_cast<UBits<T>>(g()));  // now and then anything
        return static_cast<T>(std::uniform_real_distribution<double>(-typical, typical)(g));
    };
    r->outsideGen = [](Rng&) { return T(0); };
    return r;
}

constexpr long double kPio2 = 1.5707963267948966192313216916397514L;

std::vector<double> thresholdsD() {
    std::vector<double> t = {hw(0x3E400000), hw(0x3E300000), hw(0x3FD33333), hw(0x3FE90000), hw(0x3FE59428),
                             hw(0x3FE921FC), hw(0x4002D97C), hw(0x3FF921FB), hw(0x3FF921FC), hw(0x413921FC)};
    for (long n : {1l, 2l, 3l, 4l, 5l, 7l, 10l, 20l, 31l, 32l, 33l, 50l, 100l, 1000l, 12345l, 65536l, 654321l, 667544l}) {
        t.push_back(static_cast<double>(n * kPio2));
    }
    return t;
}
std::vector<float> thresholdsF() {
    std::vector<float> t = {bitsF(0x32000000), bitsF(0x31800016), bitsF(0x3E99999A), bitsF(0x3F480000),
                            bitsF(0x3F2CA57A), bitsF(0x3F490FDC), bitsF(0x4016CBE3), bitsF(0x3FC90FD0),
                            bitsF(0x3FC90FE0), bitsF(0x43490F81)};
    for (long n = 1; n <= 128; ++n) t.push_back(static_cast<float>(n * kPio2));
    return t;
}

double sinD(double x) { return sk::wholeArgumentSin(x); }
float sinF(float x) { return sk::wholeArgumentSin(x); }
double cosD(double x) { return sk::wholeArgumentCos(x); }
float cosF(float x) { return sk::wholeArgumentCos(x); }
double tanD(double x) { return sk::wholeArgumentTan(x); }
float tanF(float x) { return sk::wholeArgumentTan(x); }

const std::vector<std::pair<double, double>> kRangesD = {{-M_PI, M_PI}, {-1e5, 1e5}, {-1.6e6, 1.6e6}, {-10.0, 10.0}};
const std::vector<std::pair<float, float>> kRangesF = {{-M_PI, M_PI}, {-205.0f, 205.0f}};

const RegisterRow registered[] = {
    RegisterRow(row<double, sk::sinLanes<double>, vx::Sin<double>>("sin double", sinD, thresholdsD(), kRangesD, "vx::Sin", 1e3)),
    RegisterRow(row<float, sk::sinLanes<float>, vx::Sin<float>>("sin single", sinF, thresholdsF(), kRangesF, "vx::Sin", 300)),
    RegisterRow(row<double, sk::cosLanes<double>, vx::Cos<double>>("cos double", cosD, thresholdsD(), kRangesD, "vx::Cos", 1e3)),
    RegisterRow(row<float, sk::cosLanes<float>, vx::Cos<float>>("cos single", cosF, thresholdsF(), kRangesF, "vx::Cos", 300)),
    RegisterRow(row<double, sk::tanLanes<double>, vx::Tan<double>>("tan double", tanD, thresholdsD(), kRangesD, "vx::Tan", 1e3)),
    RegisterRow(row<float, sk::tanLanes<float>, vx::Tan<float>>("tan single", tanF, thresholdsF(), kRangesF, "vx::Tan", 300)),
};

}  // namespace
}  // namespace vxlane

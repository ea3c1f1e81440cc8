// Rows of the exponential and logarithm lane forms: exp, expm1, log, log1p and log10, double and
// single, with the arguments where their kernels branch and the array entries that run them.
#include "checks.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_lanes.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace vxlane {
namespace {

namespace sk = sk_scalar::detail;

// A double from its high word, low word 0; a float from its pattern.
double hw(std::uint32_t w) { return __builtin_bit_cast(double, static_cast<std::uint64_t>(w) << 32); }
// Needed where the low word matters: hw(0x40862E42) is about 709.7822, while the full pattern
// 0x40862E42FEFA39EF is about 709.7827, and the exp and expm1 rows test around both.
double bitsD(std::uint64_t u) { return __builtin_bit_cast(double, u); }
float bitsF(std::uint32_t u) { return __builtin_bit_cast(float, u); }
// Half-integer multiples of this mark where the nearest integer to x / ln 2 changes. For example,
// 2.5 * kLn2 is about 1.7329, and crossing it moves that integer from 2 to 3.
constexpr double kLn2 = 0.6931471805599453;

// Exp and Expm1 give real results for every argument: their entries never stop.
template <class T>
std::vector<UnaryEntry<T>> expEntries() {
    // The null takes the place of the stop predicate that the log entries below supply.
    return {{"vx::Exp", neverStops<T, vx::Exp<T>>, nullptr}};
}
template <class T>
std::vector<UnaryEntry<T>> expm1Entries() {
    return {{"vx::Expm1", neverStops<T, vx::Expm1<T>>, nullptr}};
}
// The limit is the lowest argument that still runs, since the test is a strict less-than. With
// limit 0, both zeros pass, because -0.0 < 0 is false, and NaN passes too. The plain and split
// forms carry the same predicate, so a change to one must be made in the other.
#define VXKIT_LOG_ENTRIES(fn, Name, limit)                                                                       \
    template <class T>                                                                                           \
    std::vector<UnaryEntry<T>> fn() {                                                                            \
        return {{"vx::" #Name, [](T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n) {             \
                     return vx::Name(d, s, sD, sS, n);                                                           \
                 }, [](T x) { return x < T(limit); }},                                                            \
                {"vx::" #Name " split", [](T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n) {    \
                     return vx::Name(d, static_cast<T*>(nullptr), s, static_cast<T*>(nullptr), sD, sS, n);       \
                 }, [](T x) { return x < T(limit); }}};                                                           \
    }
// log1p works on 1 + x, so its domain starts at -1 instead of 0. The log1p rows give the same -1
// again as the last argument of unaryRow.
VXKIT_LOG_ENTRIES(logEntries, Log, 0)
VXKIT_LOG_ENTRIES(log10Entries, Log10, 0)
VXKIT_LOG_ENTRIES(log1pEntries, Log1p, -1)
#undef VXKIT_LOG_ENTRIES

// The sqrt(2) mantissa boundary of log, the half-square boundaries, and powers of two (|f| tiny).
std::vector<double> logThresholdsD() {
    // 0x3FF6A09C and 0x3FE6A09C share a mantissa one exponent apart, about 1.41421 and 0.70711, so
    // the boundary is tried in two binades. 0x3FF6147A and 0x3FF6B851 are about 1.38 and 1.42. The
    // first two entries are the smallest normal double and infinity.
    return {hw(0x00100000), hw(0x7FF00000), hw(0x3FF6A09C), hw(0x3FF6147A), hw(0x3FF6B851), 1.0, 2.0, 0.5, 0x1p-1000,
            0x1p1000, hw(0x3FE6A09C)};
}
std::vector<float> logThresholdsF() {
    // 0x800000 - 0x4AFB0D is 0x3504F3, the smallest mantissa field that carries into bit 23 when
    // 0x4AFB0D is added. Combined with the exponent bits it gives 0x3FB504F3, about 1.41421, and
    // 0x3F3504F3, half of that. The far powers of two stop at 2^-120 and 2^120 because 2^-1000 and
    // 2^1000 do not fit a float.
    return {bitsF(0x00800000), bitsF(0x7F800000), 1.0f, 2.0f, 0.5f, 0x1p-120f, 0x1p120f,
            bitsF(0x3F800000 | (0x800000 - 0x4AFB0D)), bitsF(0x3F000000 | (0x800000 - 0x4AFB0D))};
}

// The widest exp ranges keep results finite and normal: [-708, 709] for double, [-87, 88] for
// single. The edges beyond are left to the thresholds, such as -1021.5 * kLn2, about -708.05,
// where the result nears the smallest normal 2^-1022. The log1p thresholds are placed by 1 + x:
// hw(0x3FF6A09E) - 1.0 puts the sum near sqrt(2), twice that word less 1 puts it near 2 sqrt(2),
// and 3 and 7 give exactly 4 and 8. Labels are matched as substrings, so --only log also runs
// log1p and log10, and --only exp also runs expm1; "log double" picks a single row.
const RegisterRow registered[] = {
    RegisterRow(unaryRow<double, sk::expLanes<double>>(
        "exp double", [](double x) { return sk::expKernel(x); },
        {hw(0x40862E42), bitsD(0x40862E42FEFA39EF), bitsD(0x40874910D52D3051), hw(0x3FD62E42), hw(0x3FF0A2B2),
         hw(0x3E300000), -1021.5 * kLn2, hw(0x7FF00000), 2.5 * kLn2},
        {{-708.0, 709.0}, {-1.0, 1.0}, {-20.0, 20.0}}, expEntries<double>(), {-50.0, 50.0}, 0)),
    RegisterRow(unaryRow<float, sk::expLanes<float>>(
        "exp single", [](float x) { return sk::expKernel(x); },
        {bitsF(0x42B17218), bitsF(0x42B17217), bitsF(0x42CE8ED0), bitsF(0x3EB17218), bitsF(0x3F851591),
         bitsF(0x31800015), float(-125.5 * kLn2), bitsF(0x7F800000), float(2.5 * kLn2)},
        {{-87.0f, 88.0f}, {-1.0f, 1.0f}}, expEntries<float>(), {-20.0, 20.0}, 0)),
    RegisterRow(unaryRow<double, sk::expm1Lanes<double>>(
        "expm1 double", [](double x) { return sk::expm1Kernel(x); },
        {hw(0x4043687A), bitsD(0x40862E42FEFA39EF), hw(0x40862E42), hw(0x3FD62E42), hw(0x3FF0A2B2), hw(0x3C900000),
         19.5 * kLn2, 20.5 * kLn2, 2.5 * kLn2, 55.5 * kLn2, hw(0x7FF00000), 0.25},
        {{-40.0, 40.0}, {-1.0, 1.0}, {-0.3, 0.3}}, expm1Entries<double>(), {-40.0, 40.0}, 0)),
    RegisterRow(unaryRow<float, sk::expm1Lanes<float>>(
        "expm1 single", [](float x) { return sk::expm1Kernel(x); },
        {bitsF(0x4195B844), bitsF(0x42B17218), bitsF(0x42B17217), bitsF(0x3EB17218), bitsF(0x3F851591),
         float(22.5 * kLn2), float(23.5 * kLn2), float(2.5 * kLn2), bitsF(0x7F800000), 0.25f, bitsF(1)},
        {{-20.0f, 20.0f}, {-1.0f, 1.0f}}, expm1Entries<float>(), {-20.0, 20.0}, 0)),
    RegisterRow(unaryRow<double, sk::logLanes<double>>("log double", [](double x) { return sk::logKernel(x); },
                                                  logThresholdsD(), {{0.0, 2.0}, {0.5, 1.5}, {0.0, 1e6}, {0.0, 1e300}},
                                                  logEntries<double>(), {0.0, 100.0}, 0)),
    RegisterRow(unaryRow<float, sk::logLanes<float>>("log single", [](float x) { return sk::logKernel(x); },
                                                logThresholdsF(), {{0.0f, 2.0f}, {0.0f, 1e6f}}, logEntries<float>(),
                                                {0.0, 100.0}, 0)),
    RegisterRow(unaryRow<double, sk::log1pLanes<double>>(
        "log1p double", [](double x) { return sk::log1pKernel(x); },
        {hw(0x3FDA827A), 1.0, hw(0x3E200000), hw(0x3C900000), hw(0x3FD2BEC3), hw(0x7FF00000), hw(0x43400000),
         hw(0x3FF6A09E) - 1.0, 2.0 * hw(0x3FF6A09E) - 1.0, 3.0, 7.0, 0.5},
        {{-0.99, 1.0}, {-0.3, 0.42}, {-1.0, 1e6}, {0.0, 1e300}}, log1pEntries<double>(), {-0.9, 100.0}, -1)),
    RegisterRow(unaryRow<float, sk::log1pLanes<float>>(
        "log1p single", [](float x) { return sk::log1pKernel(x); },
        {bitsF(0x3ED413CF), 1.0f, bitsF(0x31000000), bitsF(0x24800000), bitsF(0x3E95F618), bitsF(0x7F800000),
         bitsF(0x4C000000), bitsF(0x3FB504F6) - 1.0f, 2.0f * bitsF(0x3FB504F6) - 1.0f, 3.0f, 7.0f, 0.5f},
        {{-0.99f, 1.0f}, {-1.0f, 1e6f}}, log1pEntries<float>(), {-0.9, 100.0}, -1)),
    RegisterRow(unaryRow<double, sk::log10Lanes<double>>("log10 double", [](double x) { return sk::log10Kernel(x); },
                                                    logThresholdsD(), {{0.0, 2.0}, {0.0, 1e6}, {0.0, 1e300}},
                                                    log10Entries<double>(), {0.0, 100.0}, 0)),
    RegisterRow(unaryRow<float, sk::log10Lanes<float>>("log10 single", [](float x) { return sk::log10Kernel(x); },
                                                  logThresholdsF(), {{0.0f, 2.0f}, {0.0f, 1e6f}},
                                                  log10Entries<float>(), {0.0, 100.0}, 0)),
};

}  // namespace
}  // namespace vxlane

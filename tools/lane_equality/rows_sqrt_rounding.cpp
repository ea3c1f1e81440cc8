// Rows of the sqrt and rounding lane forms, double and single: the thresholds where their steps
// change (zero, 2^31 where the double truncation splits off its high word, the precision's last
// place of a fraction, halves), the ranges of typical and large values, and the real entries.
#include "checks.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/lane_table.hpp"
#include "kernels/real/rounding.hpp"
#include "vxkit/unary/sign_rounding.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace vxlane {
namespace {

namespace sk = sk_scalar::detail;

// Both entries pass on the value Sqrt returns and share one predicate. The comparison is false for
// -0 and for NaN, so neither counts as leaving the real domain.
template <class T>
std::vector<UnaryEntry<T>> sqrtEntries() {
    return {{"vx::Sqrt", [](T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n) {
                 return vx::Sqrt(d, s, sD, sS, n);
             }, [](T x) { return x < T(0); }},
            {"vx::Sqrt split", [](T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n) {
                 return vx::Sqrt(d, static_cast<T*>(nullptr), s, static_cast<T*>(nullptr), sD, sS, n);
             }, [](T x) { return x < T(0); }}};
}

template <class T>
std::vector<T> sqrtThresholds() {
    // For a floating type, min() is the smallest positive normal number, not the most negative
    // value.
    typedef std::numeric_limits<T> Lim;
    return {T(0), T(1), T(4), Lim::min(), Lim::max(), Lim::infinity()};
}

// Integers and halves around 1, 2^31, and the last places that still hold a fraction.
std::vector<double> roundingThresholdsD() {
    // Doubles are 0.5 apart from 2^51 and 1 apart from 2^52, so 2^52 - 0.5 is the largest one with
    // a fraction. The halves tell the tie rules apart: 2.5 goes to 3 away from zero but to 2 under
    // ties-to-even.
    return {0.5, 1.0, 1.5, 2.5, 0x1p31, 0x1p31 - 0.5, 0x1p31 + 0.5, 0x1p32, 0x1p51, 0x1p51 + 0.5, 0x1p52,
            0x1p52 - 0.5, 0x1p53, 0x1p-1074, 0x1p-1022};
}
std::vector<float> roundingThresholdsF() {
    // The same limits for float lie at 2^22 and 2^23. There are no halves beside 2^31, where
    // neighbouring floats are at least 128 apart.
    return {0.5f, 1.0f, 1.5f, 2.5f, 0x1p22f, 0x1p22f + 0.5f, 0x1p23f, 0x1p23f - 0.5f, 0x1p24f, 0x1p31f, 0x1p-149f,
            0x1p-126f};
}
std::vector<std::pair<double, double>> roundingRangesD() {
    // The widening ranges go from values rich in fractions, past the 2^31 split, to magnitudes
    // that are whole numbers already.
    return {{-4.0, 4.0}, {-1e6, 1e6}, {-0x1p33, 0x1p33}, {-0x1p53, 0x1p53}};
}
std::vector<std::pair<float, float>> roundingRangesF() { return {{-4.0f, 4.0f}, {-0x1p24f, 0x1p24f}}; }

// Expands to two row registrations without a trailing comma, so a use stands as an element of the
// list below. For ceil and Ceil it pastes ceilLanes, ceilKernel and vx::Ceil and labels the rows
// "ceil double" and "ceil single". The predicate is null because rounding a real number leaves a
// real number.
#define VXKIT_ROUNDING_ROWS(name, Name)                                                                       \
    RegisterRow(unaryRow<double, sk::name##Lanes<double>>(                                                        \
        #name " double", [](double x) { return sk::name##Kernel(x); }, roundingThresholdsD(), roundingRangesD(), \
        {{"vx::" #Name, neverStops<double, vx::Name<double>>, nullptr}}, {-1e3, 1e3}, 0)),                              \
    RegisterRow(unaryRow<float, sk::name##Lanes<float>>(                                                          \
        #name " single", [](float x) { return sk::name##Kernel(x); }, roundingThresholdsF(), roundingRangesF(), \
        {{"vx::" #Name, neverStops<float, vx::Name<float>>, nullptr}}, {-1e3, 1e3}, 0))

// The square root ranges start at zero, inside the real domain. The single row stops at 1e30
// because 1e300 does not fit a float.
const RegisterRow registered[] = {
    RegisterRow(unaryRow<double, sk::sqrtLanes<double>>("sqrt double", [](double x) { return sk::sqrtKernel(x); },
                                                   sqrtThresholds<double>(), {{0.0, 4.0}, {0.0, 1e300}},
                                                   sqrtEntries<double>(), {0.0, 100.0}, 0)),
    RegisterRow(unaryRow<float, sk::sqrtLanes<float>>("sqrt single", [](float x) { return sk::sqrtKernel(x); },
                                                 sqrtThresholds<float>(), {{0.0f, 4.0f}, {0.0f, 1e30f}},
                                                 sqrtEntries<float>(), {0.0, 100.0}, 0)),
    VXKIT_ROUNDING_ROWS(ceil, Ceil),
    VXKIT_ROUNDING_ROWS(floor, Floor),
    VXKIT_ROUNDING_ROWS(fix, Fix),
    VXKIT_ROUNDING_ROWS(round, Round),
};
#undef VXKIT_ROUNDING_ROWS

}  // namespace
}  // namespace vxlane

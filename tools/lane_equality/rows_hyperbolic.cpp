// Rows of the hyperbolic lane forms: sinh, cosh and tanh, double and single, with the words where
// their kernels branch, where the exp and expm1 steps screen or change reduction (halved for tanh's
// 2|x|), and the real array entries that run them.
#include "checks.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/hyperbolic_lanes.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace vxlane {
namespace {

namespace sk = sk_scalar::detail;

// The words where the kernels and their exp and expm1 steps branch (double high words, single
// patterns), each value with its half for tanh's expm1 of 2|x|.
template <class T>
std::vector<T> thresholds(std::initializer_list<std::uint32_t> words) {
    std::vector<T> t;
    for (std::uint32_t w : words) {
        if constexpr (sizeof(T) == 8) {
            t.push_back(fromBitsOf<double>(static_cast<std::uint64_t>(w) << 32));
        } else {
            t.push_back(fromBitsOf<float>(w));
        }
    }
    t.push_back(T(22));
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n; ++i) t.push_back(t[i] * T(0.5));
    return t;
}

std::vector<double> thresholdsD() {
    std::vector<double> t = thresholds<double>({0x3FD62E42, 0x3C800000, 0x3E300000, 0x3FF00000, 0x4035FFFF,
                                                0x40862E41, 0x40862E42, 0x4043687A, 0x3C900000, 0x3FF0A2B2,
                                                0x7FF00000});
    t.push_back(fromBitsOf<double>(0x408633CE8FB9F87Dull));  // cosh's overflow limit
    return t;
}
std::vector<float> thresholdsF() {
    return thresholds<float>({0x3EB17216, 0x0DA24260, 0x31800016, 0x24000080, 0x3F800000, 0x41AFFFFF, 0x42B17217,
                              0x42B17218, 0x42B2D4FC, 0x4195B844, 0x3EB17218, 0x3F851591, 0x7F800000});
}

template <class T, void (*entry)(T*, T*, unsigned long, unsigned long, unsigned long)>
std::vector<UnaryEntry<T>> entryOf(const char* name) {
    return {{name, neverStops<T, entry>, nullptr}};
}

template <class T, class Ln>
RegisterRow row(const char* label, T (*kernel)(T), std::vector<T> thresholds, std::vector<UnaryEntry<T>> entries) {
    return RegisterRow(unaryRow<T, Ln>(label, kernel, std::move(thresholds),
                                       {{T(-1), T(1)}, {T(-25), T(25)}, {T(-720), T(720)}, {T(-0.4), T(0.4)}},
                                       std::move(entries), {-30.0, 30.0}, 0));
}

const RegisterRow registered[] = {
    row<double, sk::sinhLanes<double>>("sinh double", [](double x) { return sk::sinhKernel(x); }, thresholdsD(),
                                       entryOf<double, vx::Sinh<double>>("vx::Sinh")),
    row<float, sk::sinhLanes<float>>("sinh single", [](float x) { return sk::sinhKernel(x); }, thresholdsF(),
                                     entryOf<float, vx::Sinh<float>>("vx::Sinh")),
    row<double, sk::coshLanes<double>>("cosh double", [](double x) { return sk::coshKernel(x); }, thresholdsD(),
                                       entryOf<double, vx::Cosh<double>>("vx::Cosh")),
    row<float, sk::coshLanes<float>>("cosh single", [](float x) { return sk::coshKernel(x); }, thresholdsF(),
                                     entryOf<float, vx::Cosh<float>>("vx::Cosh")),
    row<double, sk::tanhLanes<double>>("tanh double", [](double x) { return sk::tanhKernel(x); }, thresholdsD(),
                                       entryOf<double, vx::Tanh<double>>("vx::Tanh")),
    row<float, sk::tanhLanes<float>>("tanh single", [](float x) { return sk::tanhKernel(x); }, thresholdsF(),
                                     entryOf<float, vx::Tanh<float>>("vx::Tanh")),
};

}  // namespace
}  // namespace vxlane

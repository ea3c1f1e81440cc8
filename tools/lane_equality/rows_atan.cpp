// Rows of the arctangent lane form, double and single: the tiny and huge bounds and the bounds of
// the four reduction ranges; and the real array entry vx::Atan.
#include "checks.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/inverse_trig_lanes.hpp"
#include "vxkit/unary/inverse.hpp"

namespace vxlane {
namespace {

namespace sk = sk_scalar::detail;

template <class A>
std::vector<typename A::T> thresholds() {
    typedef typename A::T T;
    std::vector<T> t;
    for (std::int32_t w : {A::kAtanTiny, A::kAtanRange[0], A::kAtanRange[1], A::kAtanRange[2], A::kAtanRange[3], A::kAtanHuge}) {
        if constexpr (sizeof(T) == 8) {
            t.push_back(__builtin_bit_cast(double, static_cast<std::uint64_t>(w) << 32));
        } else {
            t.push_back(__builtin_bit_cast(float, w));
        }
    }
    return t;
}

template <class A>
UnaryRow<typename A::T, sk::atanLanes<typename A::T>>* row(const char* label) {
    typedef typename A::T T;
    auto* r = new UnaryRow<T, sk::atanLanes<T>>;
    r->label = label;
    r->kernel = [](T x) { return sk::atanKernel(x); };
    r->args.thresholds = thresholds<A>();
    r->args.ranges = {{T(-4), T(4)}, {T(-1e3), T(1e3)}, {T(-1), T(1)}};
    r->entryList = {{"vx::Atan", [](T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n) {
                         vx::Atan(d, s, sD, sS, n);
                         return 0ul;
                     }, nullptr}};
    r->entryGen = [](Rng& g) {
        if (g() % 16 == 0) return fromBitsOf<T>(static_cast<UBits<T>>(g()));  // now and then anything
        return static_cast<T>(std::uniform_real_distribution<double>(-10, 10)(g));
    };
    r->outsideGen = [](Rng&) { return T(0); };
    return r;
}

const RegisterRow registered[] = {
    RegisterRow(row<sk::ArcDouble>("atan double")),
    RegisterRow(row<sk::ArcSingle>("atan single")),
};

}  // namespace
}  // namespace vxlane

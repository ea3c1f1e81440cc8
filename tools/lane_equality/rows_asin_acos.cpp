// Rows of the asin and acos lane forms, double and single: the tiny bounds, 0.5, 0.975 and 1 where
// the scalar kernels change formula; and the real and split entries vx::Asin and vx::Acos, whose
// real-only runs stop before the first |x| > 1.
#include "checks.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/lane_table.hpp"
#include "vxkit/unary/inverse.hpp"

namespace vxlane {
namespace {

namespace sk = sk_scalar::detail;

// NaN compares false on both sides and so counts as inside, as do 1 and -1 themselves. Only a
// value strictly beyond either end marks a stop.
template <class T>
bool outsideUnit(T x) {
    return x > T(1) || x < T(-1);
}

// Each expansion yields two entries that run the same real data: the plain call, and the split
// call with null imaginary pointers. The nulls are cast to T* so that both calls carry typed
// pointers. The lambdas pass on the entry's own return value, where a void entry would need a
// made-up 0.
#define VXKIT_ARC_ENTRIES(Name)                                                                         \
    template <class T>                                                                                  \
    std::vector<UnaryEntry<T>> Name##Entries() {                                                        \
        return {{"vx::" #Name, [](T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n) {    \
                     return vx::Name(d, s, sD, sS, n);                                                  \
                 }, outsideUnit<T>},                                                                    \
                {"vx::" #Name " split", [](T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n) { \
                     return vx::Name(d, static_cast<T*>(nullptr), s, static_cast<T*>(nullptr), sD, sS, n); \
                 }, outsideUnit<T>}};                                                                   \
    }
VXKIT_ARC_ENTRIES(Asin)
VXKIT_ARC_ENTRIES(Acos)
#undef VXKIT_ARC_ENTRIES

// Typical arguments fill [-1, 1] (now and then any pattern); a stop is 1 < |x| <= 11.
template <class A, class Ln>
UnaryRow<typename A::T, Ln>* row(const char* label, typename A::T (*kernel)(typename A::T),
                                 std::vector<UnaryEntry<typename A::T>> entries) {
    typedef typename A::T T;
    std::vector<T> bounds;
    for (std::int32_t w : {A::kAsinTiny, A::kAcosTinyMax, A::kHalfHighWord, A::kAsinNearOne, A::kOneHighWord}) {
        bounds.push_back(A::ofWord(w));
    }
    // A uniform draw from [-1, 1] puts only 1.5% of its points in [0.97, 1], so that stretch
    // around the 0.975 formula change gets its own range.
    auto* r = unaryRow<T, Ln>(label, kernel, bounds, {{T(-1), T(1)}, {T(-0.5), T(0.5)}, {T(0.97), T(1)}},
                              std::move(entries), {-1.0, 1.0}, 0);
    // The smallest offset is 2^-20 so that the cast to float stays above 1: floats there are 2^-23
    // apart, and an offset below 2^-24 would round back to 1, which is no stop.
    r->outsideGen = [](Rng& g) {
        const double m = 1.0 + std::uniform_real_distribution<double>(0x1p-20, 10.0)(g);
        return static_cast<T>(g() & 1 ? m : -m);
    };
    // The caller gets a bare owning pointer; RegisterRow moves it into the unique_ptr list
    // returned by rows().
    return r;
}

// These constructors run during static initialization, before main walks the list. The captureless
// lambdas convert to the plain function pointer row() takes.
const RegisterRow registered[] = {
    RegisterRow(row<sk::ArcDouble, sk::asinLanes<double>>("asin double", [](double x) { return sk::asinKernel(x); },
                                                          AsinEntries<double>())),
    RegisterRow(row<sk::ArcSingle, sk::asinLanes<float>>("asin single", [](float x) { return sk::asinKernel(x); },
                                                         AsinEntries<float>())),
    RegisterRow(row<sk::ArcDouble, sk::acosLanes<double>>("acos double", [](double x) { return sk::acosKernel(x); },
                                                          AcosEntries<double>())),
    RegisterRow(row<sk::ArcSingle, sk::acosLanes<float>>("acos single", [](float x) { return sk::acosKernel(x); },
                                                         AcosEntries<float>())),
};

}  // namespace
}  // namespace vxlane

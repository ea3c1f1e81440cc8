// Classification of every element type: a mask out, complex values by their parts.
#include "registry.hpp"
#include "vxkit/unary/classification.hpp"

namespace vxpy {

namespace {

// The output is bool whatever T is. For bool and integer elements the answer is constant: isfinite
// is True, isinf and isnan are False.
template <class T>
void addClassified(Registry& r) {
    r.loop<Unary<bool, T, &vx::IsFinite<T>>>("isfinite");
    r.loop<Unary<bool, T, &vx::IsInf<T>>>("isinf");
    r.loop<Unary<bool, T, &vx::IsNaN<T>>>("isnan");
}

// The parts are tested together, so one value can be in two classes: (Inf, NaN) is True for both
// isinf and isnan, and False for isfinite.
template <class T>
void addComplexClassified(Registry& r) {
    r.loop<Unary<bool, Pair<T>, &vx::ComplexInterleavedIsFinite<T>>>("isfinite");
    r.loop<Unary<bool, Pair<T>, &vx::ComplexInterleavedIsInf<T>>>("isinf");
    r.loop<Unary<bool, Pair<T>, &vx::ComplexInterleavedIsNaN<T>>>("isnan");
}

}  // namespace

void addClassification(Registry& r) {
    r.ufunc("isfinite", 1, "isfinite(x): True where x is neither infinite nor NaN (both parts of a complex x).");
    r.ufunc("isinf", 1, "isinf(x): True where x (either part of a complex x) is infinite.");
    r.ufunc("isnan", 1, "isnan(x): True where x (either part of a complex x) is NaN.");
    addClassified<bool>(r);
    addClassified<signed char>(r);
    addClassified<unsigned char>(r);
    addClassified<short>(r);
    addClassified<unsigned short>(r);
    addClassified<int>(r);
    addClassified<unsigned int>(r);
    // No instance for long is needed: Registry::loop lets the 64-bit integer loops serve numpy's
    // long and unsigned long too.
    addClassified<long long>(r);
    addClassified<unsigned long long>(r);
    addClassified<float>(r);
    addClassified<double>(r);
    addComplexClassified<float>(r);
    addComplexClassified<double>(r);
}

}  // namespace vxpy

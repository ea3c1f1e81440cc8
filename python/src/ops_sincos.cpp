// SinCos: two outputs from one joint computation, real and interleaved complex.
#include "registry.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace vxpy {

namespace {

template <class T>
void addPrecision(Registry& r) {
    r.loop<TwoResults<T, T, T, &vx::SinCos<T>>>("sincos");
    r.loop<TwoResults<Pair<T>, Pair<T>, Pair<T>, &vx::ComplexInterleavedSinCos<T>>>("sincos");
}

}  // namespace

void addSinCos(Registry& r) {
    r.ufunc("sincos", 1, "sincos(x) -> (sin(x), cos(x)) from one joint computation.", 2);
    addPrecision<float>(r);
    addPrecision<double>(r);
}

}  // namespace vxpy

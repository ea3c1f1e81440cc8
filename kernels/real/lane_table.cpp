// The baseline lane forms, the scalar kernels of every target's rare lanes, the one choice of table,
// and the lane forms' apply() through it.
#include "kernels/real/lane_table.hpp"

#include "kernels/real/by_precision.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/lane_forms_of.hpp"
#include "kernels/real/trig_internal.hpp"
#include "targets/target.hpp"

namespace sk_scalar::detail {

namespace laneScalar {
// Each pair forwards one function to its scalar kernel, with overload resolution choosing the
// precision. The lane forms send their rare lanes here and have to agree with these results bit
// for bit, so a pair must keep naming the kernel its lane steps reproduce.
double sqrt(double x) { return sqrtKernel(x); }
float sqrt(float x) { return sqrtKernel(x); }
double asin(double x) { return asinKernel(x); }
float asin(float x) { return asinKernel(x); }
double acos(double x) { return acosKernel(x); }
float acos(float x) { return acosKernel(x); }
double exp(double x) { return expKernel(x); }
float exp(float x) { return expKernel(x); }
double expm1(double x) { return expm1Kernel(x); }
float expm1(float x) { return expm1Kernel(x); }
double log(double x) { return logKernel(x); }
float log(float x) { return logKernel(x); }
double log1p(double x) { return log1pKernel(x); }
float log1p(float x) { return log1pKernel(x); }
double log10(double x) { return log10Kernel(x); }
float log10(float x) { return log10Kernel(x); }
// sin, cos and tan go to the wholeArgument functions, where the other entries call a kernel named
// after themselves.
double sin(double x) { return wholeArgumentSin(x); }
float sin(float x) { return wholeArgumentSin(x); }
double cos(double x) { return wholeArgumentCos(x); }
float cos(float x) { return wholeArgumentCos(x); }
double tan(double x) { return wholeArgumentTan(x); }
float tan(float x) { return wholeArgumentTan(x); }
double atan(double x) { return atanKernel(x); }
float atan(float x) { return atanKernel(x); }
double sinh(double x) { return sinhKernel(x); }
float sinh(float x) { return sinhKernel(x); }
double cosh(double x) { return coshKernel(x); }
float cosh(float x) { return coshKernel(x); }
double tanh(double x) { return tanhKernel(x); }
float tanh(float x) { return tanhKernel(x); }
double pow(double x, double y) { return powKernel(x, y); }
float pow(float x, float y) { return powKernel(x, y); }
double atan2(double y, double x) { return atan2Kernel(y, x); }
float atan2(float y, float x) { return atan2Kernel(y, x); }
// The degrees come from the already rounded radian result, so the value is rounded again in the
// conversion; a lane form has to convert in the same order to match.
double atan2d(double y, double x) { return radiansToDegrees(atan2Kernel(y, x)); }
float atan2d(float y, float x) { return radiansToDegrees(atan2Kernel(y, x)); }
double hypot(double x, double y) { return hypotKernel(x, y); }
float hypot(float x, float y) { return hypotKernel(x, y); }
}  // namespace laneScalar

namespace {

const LaneTable& chooseLaneTable() {
    using vx::targets::Target;
    switch (vx::targets::activeTarget()) {
        case Target::avx2: return vx::targets::avx2::laneTable();
        case Target::avx512: return vx::targets::avx512::laneTable();
        // Any target without a case of its own runs the baseline table.
        default: break;
    }
    // Built on the first pass through here, so a process that runs a wide target never fills it.
    // It must be static because the caller keeps a reference to it.
    static const LaneTable sse2 = laneTableOf<vx::targets::Sse2>();
    return sse2;
}

}  // namespace

const LaneTable& activeLaneTable() {
    // The reference is bound once, on the first call, and concurrent first calls wait for it. A
    // later change of the active target would not be seen. Being local, it is also ready for a
    // call made during another unit's static initialisation.
    static const LaneTable& active = chooseLaneTable();
    return active;
}

#define VXKIT_LANE_APPLY(name)                                  \
    template <class T>                                          \
    void name##Lanes<T>::apply(const T* in, T* out) {           \
        activeLaneTable().of<T>().name(in, out);                \
    }                                                           \
    template struct name##Lanes<double>;                        \
    template struct name##Lanes<float>;
// The name must match both a Lanes struct and a LaneBlocks member. The pointer is called
// unchecked, so every target's table has to fill it.
VXKIT_LANE_APPLY(exp)
VXKIT_LANE_APPLY(expm1)
VXKIT_LANE_APPLY(log)
VXKIT_LANE_APPLY(log1p)
VXKIT_LANE_APPLY(log10)
VXKIT_LANE_APPLY(sin)
VXKIT_LANE_APPLY(cos)
VXKIT_LANE_APPLY(tan)
VXKIT_LANE_APPLY(atan)
VXKIT_LANE_APPLY(sinh)
VXKIT_LANE_APPLY(cosh)
VXKIT_LANE_APPLY(tanh)
VXKIT_LANE_APPLY(sqrt)
VXKIT_LANE_APPLY(ceil)
VXKIT_LANE_APPLY(floor)
VXKIT_LANE_APPLY(fix)
VXKIT_LANE_APPLY(round)
VXKIT_LANE_APPLY(asin)
VXKIT_LANE_APPLY(acos)
#undef VXKIT_LANE_APPLY

#define VXKIT_LANE_APPLY_BINARY(name)                           \
    template <class T>                                          \
    void name##Lanes<T>::apply(const T* a, const T* b, T* out) { \
        activeLaneTable().of<T>().name(a, b, out);              \
    }                                                           \
    template struct name##Lanes<double>;                        \
    template struct name##Lanes<float>;
VXKIT_LANE_APPLY_BINARY(pow)
VXKIT_LANE_APPLY_BINARY(atan2)
VXKIT_LANE_APPLY_BINARY(atan2d)
VXKIT_LANE_APPLY_BINARY(hypot)
#undef VXKIT_LANE_APPLY_BINARY

}  // namespace sk_scalar::detail

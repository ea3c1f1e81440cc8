// One-value functions that are exact on the bit pattern: Abs, the four roundings, Sign, Max and
// Min, classification and Frexp. A zero rounding result keeps the sign of x; NaN, Inf and values
// with no fraction bits come back unchanged, a NaN with its payload.
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/rounding.hpp"
#include "vxkit/scalar.h"

namespace {

namespace bits = sk_scalar::detail::bits;
namespace sk = sk_scalar::detail;

template <class T>
struct Fields : bits::IeeeFormat<T> {
    using typename bits::IeeeFormat<T>::U;
    static constexpr U kExp = bits::IeeeFormat<T>::kExpMask;  // also the pattern of +Inf
    static U of(T x) { return bits::IeeeFormat<T>::toU(x); }
};

// a unless b is the larger (smaller) number: a NaN operand loses to a number and ties give a.
template <class T>
T maxOf(T a, T b) {
    if (a >= b || b != b) return a;
    return b;
}
template <class T>
T minOf(T a, T b) {
    if (a <= b || b != b) return a;
    return b;
}

template <class T>
bool isFinite(T x) { return (Fields<T>::of(x) & Fields<T>::kExp) != Fields<T>::kExp; }
template <class T>
bool isInf(T x) { return (Fields<T>::of(x) & ~Fields<T>::kSign) == Fields<T>::kExp; }
template <class T>
bool isNaN(T x) { return (Fields<T>::of(x) & ~Fields<T>::kSign) > Fields<T>::kExp; }

}  // namespace

double vxDoubleScalarAbs(double x) { return sk::absKernel(x); }
float vxSingleScalarAbs(float x) { return sk::absKernel(x); }

double vxDoubleScalarCeil(double x) { return sk::ceilKernel(x); }
float vxSingleScalarCeil(float x) { return sk::ceilKernel(x); }
double vxDoubleScalarFloor(double x) { return sk::floorKernel(x); }
float vxSingleScalarFloor(float x) { return sk::floorKernel(x); }
double vxDoubleScalarRound(double x) { return sk::roundKernel(x); }
float vxSingleScalarRound(float x) { return sk::roundKernel(x); }
double vxDoubleScalarFix(double x) { return sk::fixKernel(x); }
float vxSingleScalarFix(float x) { return sk::fixKernel(x); }

double vxDoubleScalarSign(double x) { return sk::signKernel(x); }
float vxSingleScalarSign(float x) { return sk::signKernel(x); }

double vxDoubleScalarMax(double a, double b) { return maxOf(a, b); }
float vxSingleScalarMax(float a, float b) { return maxOf(a, b); }
double vxDoubleScalarMin(double a, double b) { return minOf(a, b); }
float vxSingleScalarMin(float a, float b) { return minOf(a, b); }

bool vxDoubleScalarIsFinite(double x) { return isFinite(x); }
bool vxSingleScalarIsFinite(float x) { return isFinite(x); }
bool vxDoubleScalarIsInf(double x) { return isInf(x); }
bool vxSingleScalarIsInf(float x) { return isInf(x); }
bool vxDoubleScalarIsNaN(double x) { return isNaN(x); }
bool vxSingleScalarIsNaN(float x) { return isNaN(x); }

double vxDoubleScalarFrexp(double x, int* e) { return sk::frexpKernel(x, e); }
float vxSingleScalarFrexp(float x, int* e) { return sk::frexpKernel(x, e); }

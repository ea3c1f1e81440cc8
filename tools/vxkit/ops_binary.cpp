// min, max, mod, rem, atan2, atan2d and hypot in double and single. min and max take complex
// operands through their split entries; hypot of complex operands is the hypot of their magnitudes,
// a real value.
#include <vxkit/binary/atan2_hypot.hpp>
#include <vxkit/binary/min_max.hpp>
#include <vxkit/binary/mod_rem.hpp>

#include "evaluate_array.hpp"
#include "operation.hpp"

namespace vxcli {

namespace {

template <class T>
Outcome evaluateHypot(const Call& call, std::vector<Value>& results) {
    Operand<T> a(call, 0), b(call, 1);
    if (!a.complex && !b.complex) return evaluateRealBinary<T, T, T, &vx::Hypot<T, T, T>>(call, results);
    std::vector<T> r(call.count);
    vx::Hypot<T, T, T>(r.data(), a.real(), a.imag(), b.real(), b.imag(), 1, a.stride, b.stride, call.count);
    appendReal(r, results);
    return {};
}

template <class T>
constexpr EvaluateArray min = &evaluateBinary<T, &vx::Min<T, T, T>, &vx::Min<T, T, T>>;
template <class T>
constexpr EvaluateArray max = &evaluateBinary<T, &vx::Max<T, T, T>, &vx::Max<T, T, T>>;
template <class T>
constexpr EvaluateArray mod = &evaluateRealBinary<T, T, T, &vx::Mod<T, T, T>>;
template <class T>
constexpr EvaluateArray rem = &evaluateRealBinary<T, T, T, &vx::Rem<T, T, T>>;
template <class T>
constexpr EvaluateArray atan2 = &evaluateRealBinary<T, T, T, &vx::Atan2<T, T, T>>;
template <class T>
constexpr EvaluateArray atan2d = &evaluateRealBinary<T, T, T, &vx::Atan2D<T, T, T>>;

const char minSummary[] = "smaller of a and b; a NaN loses to a number; complex by magnitude, then angle";
const char maxSummary[] = "larger of a and b; a NaN loses to a number; complex by magnitude, then angle";
const char modSummary[] = "a - floor(a/b)*b, the sign of b; +0 when a/b is an integer up to rounding";
const char remSummary[] = "a - fix(a/b)*b, the sign of a; +0 when a/b is an integer up to rounding";
const char atan2Summary[] = "angle of the point (b, a) in radians, in [-pi, pi]";
const char atan2dSummary[] = "angle of the point (b, a) in degrees, in [-180, 180]";
const char hypotSummary[] = "sqrt(a^2 + b^2) without overflow; of complex operands, of their magnitudes";

const Registrar rows{{
    {"min", 2, Type::Double, true, minSummary, min<double>},
    {"min", 2, Type::Single, true, minSummary, min<float>},
    {"max", 2, Type::Double, true, maxSummary, max<double>},
    {"max", 2, Type::Single, true, maxSummary, max<float>},
    {"mod", 2, Type::Double, false, modSummary, mod<double>},
    {"mod", 2, Type::Single, false, modSummary, mod<float>},
    {"rem", 2, Type::Double, false, remSummary, rem<double>},
    {"rem", 2, Type::Single, false, remSummary, rem<float>},
    {"atan2", 2, Type::Double, false, atan2Summary, atan2<double>},
    {"atan2", 2, Type::Single, false, atan2Summary, atan2<float>},
    {"atan2d", 2, Type::Double, false, atan2dSummary, atan2d<double>},
    {"atan2d", 2, Type::Single, false, atan2dSummary, atan2d<float>},
    {"hypot", 2, Type::Double, true, hypotSummary, &evaluateHypot<double>},
    {"hypot", 2, Type::Single, true, hypotSummary, &evaluateHypot<float>},
}};

}  // namespace

}  // namespace vxcli

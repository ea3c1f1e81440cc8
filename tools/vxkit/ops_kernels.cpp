// Real kernels that have no one-value function of their own, called directly: e^x - 1, ln(1 + x),
// 1/sinh x, the remainders without the reset rule, sine and cosine of degrees (exact at multiples of
// 45), and the single degree arctangent and arccotangent. A kernel whose name is an array
// operation's is kernel-<name>. The other kernels are reached through the scalar-function rows
// (ops_scalar.cpp).
#include <vxkit/kernels/degree.hpp>
#include <vxkit/kernels/exp_log.hpp>
#include <vxkit/kernels/inverse_trig.hpp>
#include <vxkit/kernels/remainder.hpp>

#include "operation.hpp"

namespace vxcli {

namespace {

using namespace sk_scalar::detail;

template <class T, T (*f)(T)>
void unary(const Value* x, std::vector<Value>& results) {
    results.push_back(Value::of(f(x[0].real<T>())));
}

template <class T, T (*f)(T, T)>
void binary(const Value* x, std::vector<Value>& results) {
    results.push_back(Value::of(f(x[0].real<T>(), x[1].real<T>())));
}

const Registrar rows{{
    {"kernel-expm1", 1, Type::Double, false, "e^x - 1", &unary<double, &skFdlibm_expm1>},
    {"kernel-expm1", 1, Type::Single, false, "e^x - 1", &unary<float, &skSingleLibm_expm1>},
    {"kernel-log1p", 1, Type::Double, false, "ln(1 + x)", &unary<double, &skFdlibm_log1p>},
    {"kernel-log1p", 1, Type::Single, false, "ln(1 + x)", &unary<float, &skSingleLibm_log1p>},
    {"kernel-csch", 1, Type::Double, false, "1 / sinh x", &unary<double, &locCsch<double>>},
    {"fmod", 2, Type::Double, false, "truncated remainder, no reset to zero (kernel)",
     &binary<double, &skFdlibm_fmod>},
    {"fmod", 2, Type::Single, false, "truncated remainder, no reset to zero (kernel)",
     &binary<float, &skSingleLibm_fmod>},
    {"floormod", 2, Type::Double, false, "floored remainder, no reset to zero (kernel)",
     &binary<double, &skFdlibm_mod>},
    {"floormod", 2, Type::Single, false, "floored remainder, no reset to zero (kernel)",
     &binary<float, &skSingleLibm_mod>},
    {"kernel-sind", 1, Type::Double, false, "sine of degrees, exact at multiples of 45",
     &unary<double, &skFdlibm_sind>},
    {"kernel-sind", 1, Type::Single, false, "sine of degrees, exact at multiples of 45",
     &unary<float, &skSingleLibm_sind>},
    {"kernel-cosd", 1, Type::Double, false, "cosine of degrees, exact at multiples of 45",
     &unary<double, &skFdlibm_cosd>},
    {"kernel-cosd", 1, Type::Single, false, "cosine of degrees, exact at multiples of 45",
     &unary<float, &skSingleLibm_cosd>},
    {"kernel-atand", 1, Type::Single, false, "arctangent in degrees (single kernel)",
     &unary<float, &locAtanD<float>>},
    {"kernel-acot", 1, Type::Single, false, "arctangent of 1/x (single kernel)", &unary<float, &locAcot<float>>},
}};

}  // namespace

}  // namespace vxcli

// sqrt, exp, expm1, log, log2, log10 and log1p in double and single through the array entries. Real
// operands go to the real entry; where sqrt or a logarithm stops at an element outside the real
// domain, the call is repeated through the split entry and the results are complex. Complex operands
// go to the split entry.
#include <vxkit/unary/sqrt_exp_log.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

template <class T>
constexpr EvaluateArray sqrt = &evaluateUnary<T, unsigned long, &vx::Sqrt<T>, &vx::Sqrt<T>>;
template <class T>
constexpr EvaluateArray exp = &evaluateUnary<T, void, &vx::Exp<T>, &vx::Exp<T>>;
template <class T>
constexpr EvaluateArray expm1 = &evaluateUnary<T, void, &vx::Expm1<T>, &vx::Expm1<T>>;
template <class T>
constexpr EvaluateArray log = &evaluateUnary<T, unsigned long, &vx::Log<T>, &vx::Log<T>>;
template <class T>
constexpr EvaluateArray log2 = &evaluateUnary<T, unsigned long, &vx::Log2<T>, &vx::Log2<T>>;
template <class T>
constexpr EvaluateArray log10 = &evaluateUnary<T, unsigned long, &vx::Log10<T>, &vx::Log10<T>>;
template <class T>
constexpr EvaluateArray log1p = &evaluateUnary<T, unsigned long, &vx::Log1p<T>, &vx::Log1p<T>>;

const char sqrtSummary[] = "square root; x < 0 continues in complex (sqrt(-4) = 0+2i)";
const char expSummary[] = "e^x; complex: e^re * (cos im + i sin im)";
const char expm1Summary[] = "e^x - 1, accurate near 0";
const char logSummary[] = "natural logarithm; x < 0 continues in complex (log(-1) = 0+pi*i)";
const char log2Summary[] = "base-2 logarithm, exact at powers of two; x < 0 continues in complex";
const char log10Summary[] = "base-10 logarithm; x < 0 continues in complex";
const char log1pSummary[] = "ln(1 + x), accurate near 0; x < -1 continues in complex";

const Registrar rows{{
    {"sqrt", 1, Type::Double, true, sqrtSummary, sqrt<double>},
    {"sqrt", 1, Type::Single, true, sqrtSummary, sqrt<float>},
    {"exp", 1, Type::Double, true, expSummary, exp<double>},
    {"exp", 1, Type::Single, true, expSummary, exp<float>},
    {"expm1", 1, Type::Double, true, expm1Summary, expm1<double>},
    {"expm1", 1, Type::Single, true, expm1Summary, expm1<float>},
    {"log", 1, Type::Double, true, logSummary, log<double>},
    {"log", 1, Type::Single, true, logSummary, log<float>},
    {"log2", 1, Type::Double, true, log2Summary, log2<double>},
    {"log2", 1, Type::Single, true, log2Summary, log2<float>},
    {"log10", 1, Type::Double, true, log10Summary, log10<double>},
    {"log10", 1, Type::Single, true, log10Summary, log10<float>},
    {"log1p", 1, Type::Double, true, log1pSummary, log1p<double>},
    {"log1p", 1, Type::Single, true, log1pSummary, log1p<float>},
}};

}  // namespace

}  // namespace vxcli

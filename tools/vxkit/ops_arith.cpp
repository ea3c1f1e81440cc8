// plus, minus, times, rdivide in double and single. Real operands go through the real entry; if
// either operand is complex, the split-complex entry runs, with a real operand's imaginary buffer null.
#include <vxkit/binary/arith.hpp>

#include "evaluate_array.hpp"
#include "operation.hpp"

namespace vxcli {

namespace {

template <class T>
constexpr EvaluateArray plus = &evaluateBinary<T, &vx::Plus<T, T, T>, &vx::Plus<T, T, T>>;
template <class T>
constexpr EvaluateArray minus = &evaluateBinary<T, &vx::Minus<T, T, T>, &vx::Minus<T, T, T>>;
template <class T>
constexpr EvaluateArray times = &evaluateBinary<T, &vx::Times<T, T, T>, &vx::Times<T, T, T>>;
template <class T>
constexpr EvaluateArray rdivide = &evaluateBinary<T, &vx::Rdivide<T, T, T>, &vx::Rdivide<T, T, T>>;

const Registrar rows{{
    {"plus", 2, Type::Double, true, "a + b", plus<double>},
    {"plus", 2, Type::Single, true, "a + b", plus<float>},
    {"minus", 2, Type::Double, true, "a - b", minus<double>},
    {"minus", 2, Type::Single, true, "a - b", minus<float>},
    {"times", 2, Type::Double, true, "a * b; complex products repair NaN parts from infinities", times<double>},
    {"times", 2, Type::Single, true, "a * b; complex products repair NaN parts from infinities", times<float>},
    {"rdivide", 2, Type::Double, true, "a / b; complex quotients scale by the larger divisor part", rdivide<double>},
    {"rdivide", 2, Type::Single, true, "a / b; complex quotients scale by the larger divisor part", rdivide<float>},
}};

}  // namespace

}  // namespace vxcli

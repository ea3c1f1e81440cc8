// power in double and single through the split entry. Real operands make the real-only request (a
// null imaginary destination); where a negative base meets a finite non-integer exponent it stops,
// and the call is repeated with an imaginary destination, so the results are complex. Complex
// operands take the complex power at once.
#include <vxkit/binary/power.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

template <class T>
constexpr EvaluateArray power = &evaluateMaybeComplexBinary<T, &vx::Power<T, T, T>>;

const char powerSummary[] = "a^b; a < 0 with a finite non-integer b continues in complex";

const Registrar rows{{
    {"power", 2, Type::Double, true, powerSummary, power<double>},
    {"power", 2, Type::Single, true, powerSummary, power<float>},
}};

}  // namespace

}  // namespace vxcli

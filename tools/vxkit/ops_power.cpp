// power in double and single through the split entry. Real operands make the real-only request (a
// null imaginary destination); where a negative base meets a finite non-integer exponent it stops,
// and the call is repeated with an imaginary destination, so the results are complex. Complex
// operands take the complex power at once. With --interleaved: the interleaved entry, or the RC entry
// for real operands.
#include <vxkit/binary/power.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

template <class T>
constexpr EvaluateArray power = &evaluateMaybeComplexBinary<T, &vx::Power<T, T, T>>;

const char powerSummary[] = "a^b; a < 0 with a finite non-integer b continues in complex";

template <class T>
constexpr EvaluateArray interleavedPower =
    &evaluateInterleavedBinary<T, &vx::ComplexInterleavedPower<T, T, T>, &vx::ComplexInterleavedPowerRC<T, T, T>>;

const Registrar rows{{
    {"power", 2, Type::Double, true, powerSummary, {power<double>, interleavedPower<double>}},
    {"power", 2, Type::Single, true, powerSummary, {power<float>, interleavedPower<float>}},
}};

}  // namespace

}  // namespace vxcli

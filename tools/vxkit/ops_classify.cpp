// isfinite, isinf and isnan. The result is a logical printed as the byte the library writes: 1 for
// true, 0 for false. Floating-point types take complex operands (split entry); for integer types the
// answer is a constant and the library does not read the operand.
#include <vxkit/unary/classification.hpp>

#include <memory>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

// The two signatures differ by one source pointer. The constants below write the same name twice,
// as in &vx::IsInf<T>, and the parameter types of classify decide which overload each use means.
template <class T>
using RealTest = void (*)(bool*, T*, unsigned long, unsigned long, unsigned long);
template <class T>
using SplitTest = void (*)(bool*, T*, T*, unsigned long, unsigned long, unsigned long);

template <class T, RealTest<T> real, SplitTest<T> split>
Outcome classify(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    // The entries write through a bool*, which std::vector<bool> cannot supply because it has no
    // contiguous bool storage.
    const std::unique_ptr<bool[]> r(new bool[call.count]);
    // The 1 is the destination stride, so the results lie side by side for the loop below; the
    // source advances by the operand's own stride.
    if (x.complex) {
        split(r.get(), x.real(), x.imag(), 1, x.stride, call.count);
    } else {
        real(r.get(), x.real(), 1, x.stride, call.count);
    }
    // The explicit unsigned char stores true as 1 and false as 0; deduction would pick bool.
    for (unsigned long i = 0; i < call.count; ++i) results.push_back(Value::of<unsigned char>(r[i]));
    return {};
}

template <class T>
constexpr EvaluateArray isFinite = &classify<T, &vx::IsFinite<T>, &vx::IsFinite<T>>;
template <class T>
constexpr EvaluateArray isInf = &classify<T, &vx::IsInf<T>, &vx::IsInf<T>>;
template <class T>
constexpr EvaluateArray isNaN = &classify<T, &vx::IsNaN<T>, &vx::IsNaN<T>>;

const char floatFiniteSummary[] = "1 if neither part is infinite or NaN, else 0";
const char floatInfSummary[] = "1 if a part is infinite, else 0";
const char floatNanSummary[] = "1 if a part is NaN, else 0";
const char integerFiniteSummary[] = "1: an integer is finite";
const char integerInfSummary[] = "0: an integer is never infinite";
const char integerNanSummary[] = "0: an integer is never NaN";

// The prefix is pasted as a token, so float yields floatInfSummary; the summary arrays must keep
// that naming pattern. There is no trailing comma, so the caller separates the invocations.
#define CLASSIFY_ROWS(T, type, complexOperands, prefix)                                  \
    {"isfinite", 1, Type::type, complexOperands, prefix##FiniteSummary, isFinite<T>},     \
        {"isinf", 1, Type::type, complexOperands, prefix##InfSummary, isInf<T>},          \
        {"isnan", 1, Type::type, complexOperands, prefix##NanSummary, isNaN<T>}

// Ten types times three tests give 30 rows. Integer types still need a split overload to compile,
// because classify takes both entries as template arguments.
const Registrar rows{{
    CLASSIFY_ROWS(double, Double, true, float),
    CLASSIFY_ROWS(float, Single, true, float),
    CLASSIFY_ROWS(signed char, Int8, false, integer),
    CLASSIFY_ROWS(unsigned char, Uint8, false, integer),
    CLASSIFY_ROWS(short, Int16, false, integer),
    CLASSIFY_ROWS(unsigned short, Uint16, false, integer),
    CLASSIFY_ROWS(int, Int32, false, integer),
    CLASSIFY_ROWS(unsigned int, Uint32, false, integer),
    CLASSIFY_ROWS(long long, Int64, false, integer),
    CLASSIFY_ROWS(unsigned long long, Uint64, false, integer),
}};

#undef CLASSIFY_ROWS

}  // namespace

}  // namespace vxcli

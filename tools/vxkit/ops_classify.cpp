// isfinite, isinf and isnan. The result is a logical printed as the byte the library writes: 1 for
// true, 0 for false. Floating-point types take complex operands (split entry); for integer types the
// answer is a constant and the library does not read the operand.
#include <vxkit/unary/classification.hpp>

#include "operation.hpp"

namespace vxcli {

namespace {

template <class T>
using RealTest = void (*)(bool*, T*, unsigned long, unsigned long, unsigned long);
template <class T>
using SplitTest = void (*)(bool*, T*, T*, unsigned long, unsigned long, unsigned long);

template <class T, RealTest<T> real, SplitTest<T> split>
void classify(const Value* x, std::vector<Value>& results) {
    T re = x[0].real<T>(), im = x[0].imag<T>();
    bool r;
    if (x[0].complex) {
        split(&r, &re, &im, 1, 1, 1);
    } else {
        real(&r, &re, 1, 1, 1);
    }
    results.push_back(Value::of<unsigned char>(r));
}

template <class T>
constexpr Evaluate isFinite = &classify<T, &vx::IsFinite<T>, &vx::IsFinite<T>>;
template <class T>
constexpr Evaluate isInf = &classify<T, &vx::IsInf<T>, &vx::IsInf<T>>;
template <class T>
constexpr Evaluate isNaN = &classify<T, &vx::IsNaN<T>, &vx::IsNaN<T>>;

const char finiteSummary[] = "1 if neither part is infinite or NaN, else 0";
const char infSummary[] = "1 if a part is infinite, else 0";
const char nanSummary[] = "1 if a part is NaN, else 0";

#define CLASSIFY_ROWS(T, type, complexOperands)                                   \
    {"isfinite", 1, Type::type, complexOperands, finiteSummary, isFinite<T>},     \
        {"isinf", 1, Type::type, complexOperands, infSummary, isInf<T>},          \
        {"isnan", 1, Type::type, complexOperands, nanSummary, isNaN<T>}

const Registrar rows{{
    CLASSIFY_ROWS(double, Double, true),
    CLASSIFY_ROWS(float, Single, true),
    CLASSIFY_ROWS(signed char, Int8, false),
    CLASSIFY_ROWS(unsigned char, Uint8, false),
    CLASSIFY_ROWS(short, Int16, false),
    CLASSIFY_ROWS(unsigned short, Uint16, false),
    CLASSIFY_ROWS(int, Int32, false),
    CLASSIFY_ROWS(unsigned int, Uint32, false),
    CLASSIFY_ROWS(long long, Int64, false),
    CLASSIFY_ROWS(unsigned long long, Uint64, false),
}};

#undef CLASSIFY_ROWS

}  // namespace

}  // namespace vxcli

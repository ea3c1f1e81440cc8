// The integer operations at every integer --type. "plus" and its kin take two integers; the forms
// with a trailing "d" take an integer and a double ("plusd 100 100.5"), those with a leading "d" a
// double and an integer ("dplus 2.5 1"). Unary: abs, sign, uminus, bitcmp.
#include <vxkit/integer/bitwise.hpp>
#include <vxkit/integer/min_max_sign.hpp>
#include <vxkit/integer/plus_minus.hpp>
#include <vxkit/integer/power.hpp>
#include <vxkit/integer/rem_mod.hpp>
#include <vxkit/integer/times_rdivide.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

// T is the result type, A and B are the operand types. The type of the parameter f picks the
// matching form of an entry: with A = T and B = double, &vx::IntVectorPlus<T> resolves to the one
// taking an integer and a double.
template <class T, class A, class B, RealBinaryEntry<T, A, B> f>
constexpr EvaluateArray binary = &evaluateRealBinary<T, A, B, f>;
template <class T, RealUnaryEntry<T> f>
constexpr EvaluateArray unary = &evaluateRealUnary<T, f>;

// Operand types in written order for the mixed rows, which would otherwise name just the integer
// type. The order must agree with the A and B given to binary, or the values would be read as the
// wrong type.
template <Type t>
constexpr Type intDouble[2] = {t, Type::Double};
template <Type t>
constexpr Type doubleInt[2] = {Type::Double, t};

// Adjacent string literals join, so "plus" produces "plus", "plusd" and "dplus"; name and summary
// must therefore be literals, not variables. All three rows are filed under the integer type, even
// where an operand is a double. The expansion ends with a comma, so invocations follow one another
// without a separator.
#define VXKIT_CLI_WITH_DOUBLE(name, Entry, T, summary)                                                        \
    {name, 2, TypeOf<T>::value, false, summary, binary<T, T, T, &vx::Entry<T>>},                             \
        {name "d", 2, TypeOf<T>::value, false, summary "; b a double",                                        \
         binary<T, T, double, &vx::Entry<T>>, intDouble<TypeOf<T>::value>},                                  \
        {"d" name, 2, TypeOf<T>::value, false, summary "; a a double", binary<T, double, T, &vx::Entry<T>>,  \
         doubleInt<TypeOf<T>::value>},

// Nine operations with three forms each and seven with a single form make 34 rows per type. The
// bitwise and unary operations have no form with a double.
#define VXKIT_CLI_INTEGER_ROWS(T)                                                                             \
    VXKIT_CLI_WITH_DOUBLE("plus", IntVectorPlus, T, "a + b, saturated")                                       \
    VXKIT_CLI_WITH_DOUBLE("minus", IntVectorMinus, T, "a - b, saturated")                                     \
    VXKIT_CLI_WITH_DOUBLE("times", IntVectorTimes, T, "a * b, saturated")                                     \
    VXKIT_CLI_WITH_DOUBLE("rdivide", IntVectorRdivide, T, "a / b, halves away from zero; b = 0 saturates")    \
    VXKIT_CLI_WITH_DOUBLE("rem", IntVectorRem, T, "remainder with the sign of a; 0 for b = 0")                \
    VXKIT_CLI_WITH_DOUBLE("mod", IntVectorMod, T, "modulus with the sign of b; a for b = 0")                  \
    VXKIT_CLI_WITH_DOUBLE("power", IntVectorPower, T, "a ^ b, saturated; b a non-negative integer")           \
    VXKIT_CLI_WITH_DOUBLE("min", IntVectorMin, T, "smaller of a and b")                                       \
    VXKIT_CLI_WITH_DOUBLE("max", IntVectorMax, T, "larger of a and b")                                        \
    {"bitand", 2, TypeOf<T>::value, false, "a & b", binary<T, T, T, &vx::IntVectorBitand<T>>},               \
        {"bitor", 2, TypeOf<T>::value, false, "a | b", binary<T, T, T, &vx::IntVectorBitor<T>>},             \
        {"bitxor", 2, TypeOf<T>::value, false, "a ^ b bitwise", binary<T, T, T, &vx::IntVectorBitxor<T>>},   \
        {"abs", 1, TypeOf<T>::value, false, "|a|, saturated", unary<T, &vx::IntVectorAbs<T>>},               \
        {"sign", 1, TypeOf<T>::value, false, "-1, 0 or 1", unary<T, &vx::IntVectorSign<T>>},                 \
        {"uminus", 1, TypeOf<T>::value, false, "-a, saturated (0 for unsigned)", unary<T, &vx::IntVectorUminus<T>>}, \
        {"bitcmp", 1, TypeOf<T>::value, false, "~a", unary<T, &vx::IntVectorBitcmp<T>>},

// Eight types give 272 rows, and a name such as "plus" occurs once per type, told apart by the
// type field. Each expansion brings its own trailing comma, so adding one between these lines
// would not compile. signed char is spelled out because plain char is a distinct type in C++.
const Registrar rows{{
    VXKIT_CLI_INTEGER_ROWS(signed char)
    VXKIT_CLI_INTEGER_ROWS(unsigned char)
    VXKIT_CLI_INTEGER_ROWS(short)
    VXKIT_CLI_INTEGER_ROWS(unsigned short)
    VXKIT_CLI_INTEGER_ROWS(int)
    VXKIT_CLI_INTEGER_ROWS(unsigned int)
    VXKIT_CLI_INTEGER_ROWS(long long)
    VXKIT_CLI_INTEGER_ROWS(unsigned long long)
}};

}  // namespace

}  // namespace vxcli

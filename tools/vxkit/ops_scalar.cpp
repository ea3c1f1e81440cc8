// The real one-value functions in double and single, through their C entry points: one call per
// operand group, named scalar-<name> (scalar-sqrt -4 is the default NaN where sqrt -4 continues in
// complex). frexp prints the mantissa, then the exponent (int32); sincos the sine, then the cosine.
// min, max, mod, rem, atan2, hypot and the classifications are the array operations' rows
// (ops_binary.cpp, ops_classify.cpp), which give the scalar functions' bits on real operands.
#include <vxkit/scalar.h>

#include "operation.hpp"

namespace vxcli {

namespace {

template <class T, T (*f)(T)>
void unary(const Value* x, std::vector<Value>& results) {
    results.push_back(Value::of(f(x[0].real<T>())));
}

template <class T, T (*f)(T, T)>
void binary(const Value* x, std::vector<Value>& results) {
    results.push_back(Value::of(f(x[0].real<T>(), x[1].real<T>())));
}

template <class T, T (*f)(T, int*)>
void mantissaExponent(const Value* x, std::vector<Value>& results) {
    int e = 0;
    const T m = f(x[0].real<T>(), &e);
    results.push_back(Value::of(m));
    results.push_back(Value::of(e));
}

template <class T, void (*f)(T, T*, T*)>
void sineCosine(const Value* x, std::vector<Value>& results) {
    T s, c;
    f(x[0].real<T>(), &s, &c);
    results.push_back(Value::of(s));
    results.push_back(Value::of(c));
}

// One row per precision, named scalar-<name>.
#define ROWS(name, arity, evaluator, Name, summary)                                          \
    {name, arity, Type::Double, false, summary, &evaluator<double, &vxDoubleScalar##Name>}, \
        {name, arity, Type::Single, false, summary, &evaluator<float, &vxSingleScalar##Name>}
#define SCALAR_ROWS(name, arity, evaluator, Name, summary) ROWS("scalar-" name, arity, evaluator, Name, summary)

const Registrar rows{{
    SCALAR_ROWS("abs", 1, unary, Abs, "|x|: the sign bit cleared, NaN too"),
    SCALAR_ROWS("ceil", 1, unary, Ceil, "round toward +inf; a zero result keeps the sign of x"),
    SCALAR_ROWS("floor", 1, unary, Floor, "round toward -inf; floor(-0) = -0"),
    SCALAR_ROWS("round", 1, unary, Round, "round to nearest, halves away from zero"),
    SCALAR_ROWS("fix", 1, unary, Fix, "round toward zero; a zero result keeps the sign of x"),
    SCALAR_ROWS("sign", 1, unary, Sign, "-1, 1, or x + 0 for zeros and NaN"),
    SCALAR_ROWS("sqrt", 1, unary, Sqrt, "square root; negative x gives the default NaN"),
    SCALAR_ROWS("exp", 1, unary, Exp, "e^x"),
    SCALAR_ROWS("log", 1, unary, Log, "natural logarithm; negative x gives the default NaN"),
    SCALAR_ROWS("log10", 1, unary, Log10, "base-10 logarithm; negative x gives the default NaN"),
    SCALAR_ROWS("cosh", 1, unary, Cosh, "hyperbolic cosine"),
    SCALAR_ROWS("sinh", 1, unary, Sinh, "hyperbolic sine"),
    SCALAR_ROWS("tanh", 1, unary, Tanh, "hyperbolic tangent"),
    SCALAR_ROWS("sin", 1, unary, Sin, "sine of radians"),
    SCALAR_ROWS("cos", 1, unary, Cos, "cosine of radians"),
    SCALAR_ROWS("sincos", 1, sineCosine, SinCos, "sin x, then cos x"),
    SCALAR_ROWS("tan", 1, unary, Tan, "tangent of radians"),
    SCALAR_ROWS("asin", 1, unary, Asin, "arcsine; |x| > 1 gives the default NaN"),
    SCALAR_ROWS("acos", 1, unary, Acos, "arccosine; |x| > 1 gives the default NaN"),
    SCALAR_ROWS("atan", 1, unary, Atan, "arctangent"),
    SCALAR_ROWS("asinh", 1, unary, Asinh, "inverse hyperbolic sine"),
    SCALAR_ROWS("acosh", 1, unary, Acosh, "inverse hyperbolic cosine; x < 1 gives the default NaN"),
    SCALAR_ROWS("atanh", 1, unary, Atanh, "inverse hyperbolic tangent; |x| > 1 gives the default NaN"),
    SCALAR_ROWS("power", 2, binary, Power, "x^y; a negative x with a fractional y gives the default NaN"),
    SCALAR_ROWS("frexp", 1, mantissaExponent, Frexp, "m, then e, with x = m * 2^e and 0.5 <= |m| < 1"),
}};

#undef SCALAR_ROWS
#undef ROWS

}  // namespace

}  // namespace vxcli

// The one-value functions in double and single, through their C entry points: one call per operand
// group, named scalar-<name> (scalar-sqrt -4 is the default NaN where sqrt -4 continues in complex).
// Where the library has a complex one-value function of the name, a complex operand calls it
// instead (scalar-sqrt -4+0i is 0+2i); a real operand beside a complex one passes a +0 imaginary
// part. frexp prints the mantissa, then the exponent (int32); sincos the sine, then the cosine; the
// classifications 1 or 0.
#include <vxkit/complex_scalar.h>
#include <vxkit/scalar.h>

#include "operation.hpp"

namespace vxcli {

namespace {

// One complex operand among the first n is enough to send the whole call to the complex function;
// with n = 0 the answer is false.
bool anyComplex(const Value* x, unsigned n) {
    for (unsigned i = 0; i < n; ++i) {
        if (x[i].complex) return true;
    }
    return false;
}

// The function is a template argument, so each row gets its own instantiation with the plain
// evaluator signature. Value::of deduces T from the return type, which keeps a single result
// single.
template <class T, T (*f)(T)>
void unary(const Value* x, std::vector<Value>& results) {
    results.push_back(Value::of(f(x[0].real<T>())));
}

// f serves a real operand, g a complex one. g returns nothing and delivers its two parts through
// the pointers.
template <class T, T (*f)(T), void (*g)(T, T, T*, T*)>
void unaryOrComplex(const Value* x, std::vector<Value>& results) {
    // The choice rests on the complex flag, not on the imaginary value: 4+0i goes to g and gives a
    // complex result, while 4 goes to f and gives a real one.
    if (!x[0].complex) return unary<T, f>(x, results);
    T re, im;
    g(x[0].real<T>(), x[0].imag<T>(), &re, &im);
    results.push_back(Value::of(re, im));
}

// abs: a real result either way.
template <class T, T (*f)(T), T (*g)(T, T)>
void magnitude(const Value* x, std::vector<Value>& results) {
    // g returns one T here, unlike the g of unaryOrComplex, so 3+4i yields the single real value
    // 5.
    if (!x[0].complex) return unary<T, f>(x, results);
    results.push_back(Value::of(g(x[0].real<T>(), x[0].imag<T>())));
}

// Reads x[0] and x[1], so a row that uses it must have arity 2. The order is passed on unchanged,
// which matters for atan2, where y comes first.
template <class T, T (*f)(T, T)>
void binary(const Value* x, std::vector<Value>& results) {
    results.push_back(Value::of(f(x[0].real<T>(), x[1].real<T>())));
}

template <class T, T (*f)(T, T), void (*g)(T, T, T, T, T*, T*)>
void binaryOrComplex(const Value* x, std::vector<Value>& results) {
    // A single complex operand rules out f. For 2 and 1+1i, g receives 2, 0, 1, 1: both parts of
    // the first operand, then both of the second.
    if (!anyComplex(x, 2)) return binary<T, f>(x, results);
    T re, im;
    g(x[0].real<T>(), x[0].imag<T>(), x[1].real<T>(), x[1].imag<T>(), &re, &im);
    results.push_back(Value::of(re, im));
}

// hypot: a real result either way.
template <class T, T (*f)(T, T), T (*g)(T, T, T, T)>
void norm(const Value* x, std::vector<Value>& results) {
    // With 3+4i and 12, g gets 3, 4, 12, 0 and the result is the real number 13.
    if (!anyComplex(x, 2)) return binary<T, f>(x, results);
    results.push_back(Value::of(g(x[0].real<T>(), x[0].imag<T>(), x[1].real<T>(), x[1].imag<T>())));
}

// Appends two results of different types for one operand: the mantissa as T, then the exponent as
// int. For 8 they are 0.5 and 4, since 8 = 0.5 * 2^4.
template <class T, T (*f)(T, int*)>
void mantissaExponent(const Value* x, std::vector<Value>& results) {
    int e = 0;
    const T m = f(x[0].real<T>(), &e);
    results.push_back(Value::of(m));
    results.push_back(Value::of(e));
}

// Both branches append two results, sine before cosine, so the number of results does not depend
// on the operand; the complex branch makes each of them complex.
template <class T, void (*f)(T, T*, T*), void (*g)(T, T, T*, T*, T*, T*)>
void sineCosine(const Value* x, std::vector<Value>& results) {
    if (!x[0].complex) {
        T s, c;
        f(x[0].real<T>(), &s, &c);
        results.push_back(Value::of(s));
        results.push_back(Value::of(c));
        return;
    }
    // g fills both parts of the sine before those of the cosine. All four pointers have the same
    // type, so a swapped pair would compile and silently mix up the results.
    T sr, si, cr, ci;
    g(x[0].real<T>(), x[0].imag<T>(), &sr, &si, &cr, &ci);
    results.push_back(Value::of(sr, si));
    results.push_back(Value::of(cr, ci));
}

template <class T, bool (*f)(T), bool (*g)(T, T)>
void classify(const Value* x, std::vector<Value>& results) {
    // The conditional calls just one of the two functions. The bool is stored as unsigned char,
    // giving the number 1 or 0.
    const bool r = x[0].complex ? g(x[0].real<T>(), x[0].imag<T>()) : f(x[0].real<T>());
    results.push_back(Value::of<unsigned char>(r));
}

// One row per precision, named scalar-<name>; the COMPLEX rows take complex operands to
// vx<Precision>ComplexScalar<Name>.
#define ROWS(name, arity, evaluator, Name, summary)                                                   \
    {"scalar-" name, arity, Type::Double, false, summary, &evaluator<double, &vxDoubleScalar##Name>}, \
        {"scalar-" name, arity, Type::Single, false, summary, &evaluator<float, &vxSingleScalar##Name>}
// Name is pasted into four function names: Sqrt gives vxDoubleScalarSqrt,
// vxDoubleComplexScalarSqrt and their single counterparts, all of which must be declared. The
// evaluator has to take a real and a complex function, so unary or binary would not compile here.
// The flag is true in these rows and false in those of ROWS.
#define COMPLEX_ROWS(name, arity, evaluator, Name, summary)                                  \
    {"scalar-" name, arity, Type::Double, true, summary,                                      \
     &evaluator<double, &vxDoubleScalar##Name, &vxDoubleComplexScalar##Name>},                \
        {"scalar-" name, arity, Type::Single, true, summary,                                  \
         &evaluator<float, &vxSingleScalar##Name, &vxSingleComplexScalar##Name>}

// The arity must match what the evaluator reads: 2 for binary, binaryOrComplex and norm, 1 for the
// others. An operation moves from ROWS to COMPLEX_ROWS by changing its evaluator as well, for
// example unary to unaryOrComplex, and needs a complex function in both precisions. The summaries
// of sqrt, log and the inverse functions describe NaN results for real operands; a complex operand
// takes the other function.
const Registrar rows{{
    COMPLEX_ROWS("abs", 1, magnitude, Abs, "|x|: the sign bit cleared, NaN too; of a complex x its magnitude"),
    ROWS("ceil", 1, unary, Ceil, "round toward +inf; a zero result keeps the sign of x"),
    ROWS("floor", 1, unary, Floor, "round toward -inf; floor(-0) = -0"),
    ROWS("round", 1, unary, Round, "round to nearest, halves away from zero"),
    ROWS("fix", 1, unary, Fix, "round toward zero; a zero result keeps the sign of x"),
    COMPLEX_ROWS("sign", 1, unaryOrComplex, Sign, "-1, 1, or x + 0 for zeros and NaN; z/|z|"),
    COMPLEX_ROWS("sqrt", 1, unaryOrComplex, Sqrt, "square root; negative x gives the default NaN"),
    COMPLEX_ROWS("exp", 1, unaryOrComplex, Exp, "e^x"),
    COMPLEX_ROWS("log", 1, unaryOrComplex, Log, "natural logarithm; negative x gives the default NaN"),
    ROWS("log10", 1, unary, Log10, "base-10 logarithm; negative x gives the default NaN"),
    COMPLEX_ROWS("cosh", 1, unaryOrComplex, Cosh, "hyperbolic cosine"),
    COMPLEX_ROWS("sinh", 1, unaryOrComplex, Sinh, "hyperbolic sine"),
    COMPLEX_ROWS("tanh", 1, unaryOrComplex, Tanh, "hyperbolic tangent"),
    COMPLEX_ROWS("sin", 1, unaryOrComplex, Sin, "sine of radians"),
    COMPLEX_ROWS("cos", 1, unaryOrComplex, Cos, "cosine of radians"),
    COMPLEX_ROWS("sincos", 1, sineCosine, SinCos, "sin x, then cos x"),
    COMPLEX_ROWS("tan", 1, unaryOrComplex, Tan, "tangent of radians"),
    COMPLEX_ROWS("asin", 1, unaryOrComplex, Asin, "arcsine; |x| > 1 gives the default NaN"),
    COMPLEX_ROWS("acos", 1, unaryOrComplex, Acos, "arccosine; |x| > 1 gives the default NaN"),
    COMPLEX_ROWS("atan", 1, unaryOrComplex, Atan, "arctangent"),
    COMPLEX_ROWS("asinh", 1, unaryOrComplex, Asinh, "inverse hyperbolic sine"),
    COMPLEX_ROWS("acosh", 1, unaryOrComplex, Acosh, "inverse hyperbolic cosine; x < 1 gives the default NaN"),
    ROWS("atanh", 1, unary, Atanh, "inverse hyperbolic tangent; |x| > 1 gives the default NaN"),
    COMPLEX_ROWS("power", 2, binaryOrComplex, Power, "x^y; a negative x with a fractional y gives the default NaN"),
    ROWS("frexp", 1, mantissaExponent, Frexp, "m, then e, with x = m * 2^e and 0.5 <= |m| < 1"),
    ROWS("atan2", 2, binary, Atan2, "atan2(y, x), y written first: the angle of the point (x, y)"),
    COMPLEX_ROWS("hypot", 2, norm, Hypot, "sqrt(x^2 + y^2) without overflow; of complex operands, of their moduli"),
    ROWS("mod", 2, binary, Mod, "x - floor(x/y)*y; mod(x, 0) = x; +0 when x/y is an integer up to rounding"),
    ROWS("rem", 2, binary, Rem, "x - fix(x/y)*y; +0 when x/y is an integer up to rounding"),
    ROWS("min", 2, binary, Min, "smaller of x and y; a NaN loses to a number"),
    ROWS("max", 2, binary, Max, "larger of x and y; a NaN loses to a number"),
    COMPLEX_ROWS("isfinite", 1, classify, IsFinite, "1 if neither part is infinite or NaN, else 0"),
    COMPLEX_ROWS("isinf", 1, classify, IsInf, "1 if a part is infinite, else 0"),
    COMPLEX_ROWS("isnan", 1, classify, IsNaN, "1 if a part is NaN, else 0"),
}};

#undef COMPLEX_ROWS
#undef ROWS

}  // namespace

}  // namespace vxcli

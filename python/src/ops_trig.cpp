// Trigonometric and hyperbolic functions in radians and in degrees. None leaves the real line; complex
// data runs the interleaved entry where the library has one and the split entry otherwise. Sincos has
// two outputs.
#include "registry.hpp"
#include "vxkit/unary/degree.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace vxpy {

namespace {

// Both macros read T from the function template around them, so they work only where a type
// parameter has that name. Each expands to two complete statements, which is why the uses carry no
// semicolon and could not form the body of an if without braces.
#define VXPY_INTERLEAVED(r, name, Op, InterleavedOp) \
    r.loop<Unary<T, T, &vx::Op<T>>>(name);            \
    r.loop<Unary<Pair<T>, Pair<T>, &vx::InterleavedOp<T>>>(name);
// Shape is the name of a class template, SplitUnary or SplitUnaryConst. The same vx::Op<T> serves
// both loops, the parameter type of each choosing the real or the split overload.
#define VXPY_SPLIT(r, name, Op, Shape)        \
    r.loop<Unary<T, T, &vx::Op<T>>>(name);    \
    r.loop<Shape<T, &vx::Op<T>>>(name);

// Adds the radian loops of one precision: the six basic functions have an interleaved complex
// entry, their six reciprocals only a split one.
template <class T>
void addRadians(Registry& r) {
    VXPY_INTERLEAVED(r, "sin", Sin, ComplexInterleavedSin)
    VXPY_INTERLEAVED(r, "cos", Cos, ComplexInterleavedCos)
    VXPY_INTERLEAVED(r, "tan", Tan, ComplexInterleavedTan)
    VXPY_INTERLEAVED(r, "sinh", Sinh, ComplexInterleavedSinh)
    VXPY_INTERLEAVED(r, "cosh", Cosh, ComplexInterleavedCosh)
    VXPY_INTERLEAVED(r, "tanh", Tanh, ComplexInterleavedTanh)
    VXPY_SPLIT(r, "sec", Sec, SplitUnary)
    VXPY_SPLIT(r, "csc", Csc, SplitUnary)
    VXPY_SPLIT(r, "cot", Cot, SplitUnary)
    VXPY_SPLIT(r, "sech", Sech, SplitUnary)
    VXPY_SPLIT(r, "csch", Csch, SplitUnary)
    VXPY_SPLIT(r, "coth", Coth, SplitUnary)
    r.loop<TwoResults<T, T, T, &vx::SinCos<T>>>("sincos");
    // Types are listed outputs first, sine then cosine, then the input; both outputs are complex
    // here.
    r.loop<TwoResults<Pair<T>, Pair<T>, Pair<T>, &vx::ComplexInterleavedSinCos<T>>>("sincos");
}

// Every degree function goes through SplitUnaryConst, since these split entries take a const
// source.
template <class T>
void addDegrees(Registry& r) {
    VXPY_SPLIT(r, "sind", SinD, SplitUnaryConst)
    VXPY_SPLIT(r, "cosd", CosD, SplitUnaryConst)
    VXPY_SPLIT(r, "tand", TanD, SplitUnaryConst)
    VXPY_SPLIT(r, "cscd", CscD, SplitUnaryConst)
    VXPY_SPLIT(r, "secd", SecD, SplitUnaryConst)
    VXPY_SPLIT(r, "cotd", CotD, SplitUnaryConst)
}

#undef VXPY_INTERLEAVED
#undef VXPY_SPLIT

}  // namespace

// Declares the radian ufuncs and then adds their loops for both precisions. Names must match those
// in addRadians, and sincos states two outputs to fit its TwoResults loops.
void addTrigHyperbolic(Registry& r) {
    r.ufunc("sin", 1, "sin(x): the sine of x radians; Inf gives NaN.");
    r.ufunc("cos", 1, "cos(x): the cosine of x radians; Inf gives NaN.");
    r.ufunc("tan", 1, "tan(x): the tangent of x radians; Inf gives NaN.");
    r.ufunc("sincos", 1, "sincos(x) -> (sin(x), cos(x)) from one joint computation.", 2);
    r.ufunc("sec", 1, "sec(x): 1 / cos(x), one division.");
    r.ufunc("csc", 1, "csc(x): 1 / sin(x), one division; csc(+-0) is +-Inf.");
    r.ufunc("cot", 1, "cot(x): 1 / tan(x), one division; cot(+-0) is +-Inf.");
    r.ufunc("sinh", 1, "sinh(x): the hyperbolic sine.");
    r.ufunc("cosh", 1, "cosh(x): the hyperbolic cosine.");
    r.ufunc("tanh", 1, "tanh(x): the hyperbolic tangent.");
    // Unlike csch and coth, this has no pole on the real line, because cosh(x) is at least 1.
    r.ufunc("sech", 1, "sech(x): 1 / cosh(x).");
    r.ufunc("csch", 1, "csch(x): 1 / sinh(x); csch(+-0) is +-Inf.");
    r.ufunc("coth", 1, "coth(x): 1 / tanh(x); coth(+-0) is +-Inf.");
    addRadians<float>(r);
    addRadians<double>(r);
}

void addDegree(Registry& r) {
    // Converting to radians first would miss these exact values: pi is rounded in double
    // precision, so sin(pi) comes out near 1.2e-16 instead of 0.
    r.ufunc("sind", 1, "sind(x): the sine of x degrees, exact at multiples of 45: sind(180) = +0, sind(-180) = -0.");
    r.ufunc("cosd", 1, "cosd(x): the cosine of x degrees, exact at multiples of 45: cosd(90) = +0.");
    // The signs agree with sind / cosd: at 180 that is +0 / -1 = -0, and at 90 it is 1 / +0 =
    // +Inf.
    r.ufunc("tand", 1, "tand(x): the tangent of x degrees: tand(45) = 1, tand(+-90) = +-Inf, tand(180) = -0.");
    r.ufunc("cscd", 1, "cscd(x): 1 / sind(x): cscd(180) = +Inf.");
    r.ufunc("secd", 1, "secd(x): 1 / cosd(x).");
    // The sign of a zero tangent carries over: tand(180) = -0 makes cotd(180) = -Inf.
    r.ufunc("cotd", 1, "cotd(x): 1 / tand(x): cotd(90) = +0, cotd(+-0) = +-Inf.");
    addDegrees<float>(r);
    addDegrees<double>(r);
}

}  // namespace vxpy

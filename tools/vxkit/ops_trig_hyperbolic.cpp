// sin, cos, tan, sincos, sec, csc, cot, sinh, cosh, tanh, sech, csch and coth of radians in double
// and single through the array entries: real operands through the real entry, complex ones through
// the split entry. No element leaves the real line. sincos prints the sine, then the cosine, of each
// element. With --interleaved, sin, cos, tan, sinh, cosh, tanh and sincos run the interleaved
// entries (real operands the RC entries).
#include <vxkit/unary/trig_hyperbolic.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

template <class T, RealUnaryEntry<T> real, SplitUnaryEntry<T> split>
constexpr EvaluateArray unary = &evaluateUnary<T, void, real, split>;

// Both destinations with unit stride; the results alternate sine and cosine.
template <class T>
Outcome sineCosine(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    std::vector<T> sinRe(call.count), sinIm(call.count), cosRe(call.count), cosIm(call.count);
    const bool complex = x.complex || call.complexRequest;
    if (complex) {
        vx::SinCos<T>(sinRe.data(), sinIm.data(), cosRe.data(), cosIm.data(), x.real(), x.imag(), 1, 1, x.stride,
                      call.count);
    } else {
        vx::SinCos<T>(sinRe.data(), cosRe.data(), x.real(), 1, 1, x.stride, call.count);
    }
    for (unsigned long i = 0; i < call.count; ++i) {
        results.push_back(complex ? Value::of(sinRe[i], sinIm[i]) : Value::of(sinRe[i]));
        results.push_back(complex ? Value::of(cosRe[i], cosIm[i]) : Value::of(cosRe[i]));
    }
    return {};
}

// The interleaved entries, or the RC entry for a real operand; pairs alternate sine and cosine.
template <class T>
Outcome interleavedSineCosine(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    std::vector<T> sin(2 * call.count), cos(2 * call.count);
    if (x.complex) {
        std::vector<T> src = interleave(x);
        vx::ComplexInterleavedSinCos<T>(sin.data(), cos.data(), src.data(), 1, 1, x.stride, call.count);
    } else {
        vx::ComplexInterleavedSinCosRC<T>(sin.data(), cos.data(), x.real(), 1, 1, x.stride, call.count);
    }
    for (unsigned long i = 0; i < call.count; ++i) {
        results.push_back(Value::of(sin[2 * i], sin[2 * i + 1]));
        results.push_back(Value::of(cos[2 * i], cos[2 * i + 1]));
    }
    return {};
}

#define TRIG_ROWS(name, Entry, summary)                                                        \
    {name, 1, Type::Double, true, summary, unary<double, &vx::Entry<double>, &vx::Entry<double>>}, \
        {name, 1, Type::Single, true, summary, unary<float, &vx::Entry<float>, &vx::Entry<float>>}
// Also ComplexInterleaved<Entry> and its RC entry.
#define INTERLEAVED_ROW(name, Entry, T, type, summary)                                                  \
    {name, 1, Type::type, true, summary,                                                                 \
     {unary<T, &vx::Entry<T>, &vx::Entry<T>>,                                                            \
      &evaluateInterleavedOrRCUnary<T, &vx::ComplexInterleaved##Entry<T>, &vx::ComplexInterleaved##Entry##RC<T>>}}
#define INTERLEAVED_ROWS(name, Entry, summary) \
    INTERLEAVED_ROW(name, Entry, double, Double, summary), INTERLEAVED_ROW(name, Entry, float, Single, summary)

const char sincosSummary[] = "sin x, then cos x, from one joint computation";

const Registrar rows{{
    INTERLEAVED_ROWS("sin", Sin, "sine of radians"),
    INTERLEAVED_ROWS("cos", Cos, "cosine of radians"),
    INTERLEAVED_ROWS("tan", Tan, "tangent of radians"),
    TRIG_ROWS("sec", Sec, "1 / cos x"),
    TRIG_ROWS("csc", Csc, "1 / sin x; csc(+-0) = +-inf"),
    TRIG_ROWS("cot", Cot, "1 / tan x; cot(+-0) = +-inf"),
    INTERLEAVED_ROWS("sinh", Sinh, "hyperbolic sine; complex parts finite where representable"),
    INTERLEAVED_ROWS("cosh", Cosh, "hyperbolic cosine; complex parts finite where representable"),
    INTERLEAVED_ROWS("tanh", Tanh, "hyperbolic tangent"),
    TRIG_ROWS("sech", Sech, "1 / cosh x"),
    TRIG_ROWS("csch", Csch, "1 / sinh x; csch(+-0) = +-inf"),
    TRIG_ROWS("coth", Coth, "1 / tanh x; coth(+-0) = +-inf"),
    {"sincos", 1, Type::Double, true, sincosSummary, {&sineCosine<double>, &interleavedSineCosine<double>}},
    {"sincos", 1, Type::Single, true, sincosSummary, {&sineCosine<float>, &interleavedSineCosine<float>}},
}};

#undef INTERLEAVED_ROWS
#undef INTERLEAVED_ROW
#undef TRIG_ROWS

}  // namespace

}  // namespace vxcli

// sincos of radians in double and single through the array entries: real operands through the real
// entry, complex ones through the split entry; it prints the sine, then the cosine, of each element.
// With --interleaved it runs the interleaved entries (real operands the RC entry).
#include <vxkit/unary/trig_hyperbolic.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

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


const char sincosSummary[] = "sin x, then cos x, from one joint computation";

const Registrar rows{{
    {"sincos", 1, Type::Double, true, sincosSummary, {&sineCosine<double>, &interleavedSineCosine<double>}},
    {"sincos", 1, Type::Single, true, sincosSummary, {&sineCosine<float>, &interleavedSineCosine<float>}},
}};


}  // namespace

}  // namespace vxcli

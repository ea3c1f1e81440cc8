// Evaluators that run one group of two operands through a library entry with count 1 and unit
// strides. A complex operand goes to a split entry; a real operand beside it has a null imaginary
// buffer, so the library sees an absent imaginary part rather than +0.
#ifndef VXKIT_TOOL_EVALUATE_BINARY_HPP
#define VXKIT_TOOL_EVALUATE_BINARY_HPP

#include <vector>

#include "number.hpp"

namespace vxcli {

template <class T>
using RealBinaryEntry = void (*)(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long);
template <class T>
using SplitBinaryEntry = unsigned long (*)(T*, T*, T*, T*, T*, T*, unsigned long, unsigned long, unsigned long,
                                           unsigned long);

// The imaginary buffer of an operand: its part when written as complex, else null.
template <class T>
T* imaginaryBuffer(const Value& x, T& part) {
    part = x.imag<T>();
    return x.complex ? &part : nullptr;
}

template <class T, RealBinaryEntry<T> real>
void evaluateRealBinary(const Value* x, std::vector<Value>& results) {
    T a = x[0].real<T>(), b = x[1].real<T>();
    T r;
    real(&r, &a, &b, 1, 1, 1, 1);
    results.push_back(Value::of(r));
}

// The real entry when both operands are real, else the split entry.
template <class T, RealBinaryEntry<T> real, SplitBinaryEntry<T> split>
void evaluateBinary(const Value* x, std::vector<Value>& results) {
    if (!x[0].complex && !x[1].complex) return evaluateRealBinary<T, real>(x, results);
    T ar = x[0].real<T>(), br = x[1].real<T>(), ai, bi;
    T re, im;
    split(&re, &im, &ar, imaginaryBuffer(x[0], ai), &br, imaginaryBuffer(x[1], bi), 1, 1, 1, 1);
    results.push_back(Value::of(re, im));
}

}  // namespace vxcli

#endif

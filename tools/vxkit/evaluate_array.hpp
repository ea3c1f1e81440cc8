// Array evaluators: they run a Call through one library array entry and append one result per
// element. The destination has unit stride; each operand keeps its buffer and stride. A complex
// operand goes to a split entry; a real operand beside it has a null imaginary buffer, so the
// library sees an absent imaginary part rather than +0.
//
// A row for a new operation picks the template of its entry shape:
//   real binary           evaluateRealBinary<T0, T1, T2, &vx::Entry<...>>
//   real or split binary  evaluateBinary<T, &vx::Entry<T, T, T>, &vx::Entry<T, T, T>>
//   real unary            evaluateRealUnary<T, &vx::Entry<T>>
//   real or split unary   evaluateUnary<T, R, &vx::Entry<T>, &vx::Entry<T>>, R the real entry's
//                         result: void, or unsigned long for the maybe-complex protocol
#ifndef VXKIT_TOOL_EVALUATE_ARRAY_HPP
#define VXKIT_TOOL_EVALUATE_ARRAY_HPP

#include <type_traits>
#include <vector>

#include "number.hpp"
#include "operation.hpp"

namespace vxcli {

template <class T0, class T1, class T2>
using RealBinaryEntry = void (*)(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long);
template <class T>
using SplitBinaryEntry = unsigned long (*)(T*, T*, T*, T*, T*, T*, unsigned long, unsigned long, unsigned long,
                                           unsigned long);
template <class T, class R = void>
using RealUnaryEntry = R (*)(T*, T*, unsigned long, unsigned long, unsigned long);
template <class T>
using SplitUnaryEntry = unsigned long (*)(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);

// Operand j of a call as typed real and imaginary buffers.
template <class T>
struct Operand {
    std::vector<T> re, im;
    unsigned long stride;
    bool complex = false;

    Operand(const Call& call, unsigned j) : stride(call.strides[j]) {
        for (const Value& v : call.operands[j]) {
            re.push_back(v.real<T>());
            im.push_back(v.imag<T>());
            complex = complex || v.complex;
        }
    }
    T* real() { return re.data(); }
    T* imag() { return complex ? im.data() : nullptr; }
};

template <class T>
void appendReal(const std::vector<T>& re, std::vector<Value>& results) {
    for (T x : re) results.push_back(Value::of(x));
}

template <class T>
void appendComplex(const std::vector<T>& re, const std::vector<T>& im, std::vector<Value>& results) {
    for (std::size_t i = 0; i < re.size(); ++i) results.push_back(Value::of(re[i], im[i]));
}

template <class T0, class T1, class T2, RealBinaryEntry<T0, T1, T2> real>
void evaluateRealBinary(const Call& call, std::vector<Value>& results) {
    Operand<T1> a(call, 0);
    Operand<T2> b(call, 1);
    std::vector<T0> r(call.count);
    real(r.data(), a.real(), b.real(), 1ul, a.stride, b.stride, call.count);
    appendReal(r, results);
}

// The real entry when both operands are real, else the split entry.
template <class T, RealBinaryEntry<T, T, T> real, SplitBinaryEntry<T> split>
void evaluateBinary(const Call& call, std::vector<Value>& results) {
    Operand<T> a(call, 0), b(call, 1);
    if (!a.complex && !b.complex) return evaluateRealBinary<T, T, T, real>(call, results);
    std::vector<T> re(call.count), im(call.count);
    split(re.data(), im.data(), a.real(), a.imag(), b.real(), b.imag(), 1ul, a.stride, b.stride, call.count);
    appendComplex(re, im, results);
}

template <class T, RealUnaryEntry<T> real>
void evaluateRealUnary(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    std::vector<T> r(call.count);
    real(r.data(), x.real(), 1ul, x.stride, call.count);
    appendReal(r, results);
}

// A real operand goes to the real entry. When that entry returns a nonzero remaining count (an
// element needs a complex result), the call is repeated through the split entry with an imaginary
// destination and a null imaginary source, as the maybe-complex protocol asks of a caller; the
// results are then complex. A complex operand goes to the split entry.
template <class T, class R, RealUnaryEntry<T, R> real, SplitUnaryEntry<T> split>
void evaluateUnary(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    std::vector<T> re(call.count), im(call.count);
    if (!x.complex) {
        if constexpr (std::is_void_v<R>) {
            real(re.data(), x.real(), 1ul, x.stride, call.count);
            return appendReal(re, results);
        } else {
            if (real(re.data(), x.real(), 1ul, x.stride, call.count) == 0) return appendReal(re, results);
        }
    }
    split(re.data(), im.data(), x.real(), x.imag(), 1ul, x.stride, call.count);
    appendComplex(re, im, results);
}

}  // namespace vxcli

#endif

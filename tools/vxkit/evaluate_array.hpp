// Array evaluators: they run a Call through one library array entry and append one result per
// element. The destination has unit stride; each operand keeps its buffer and stride. A complex
// operand goes to a split entry; a real operand beside it has a null imaginary buffer, so the
// library sees an absent imaginary part rather than +0.
//
// A row for a new operation picks the template of its entry shape (the VXKIT_CLI_UNARY_ROWS macro
// at the end writes a unary operation's rows in both precisions):
//   real binary           evaluateRealBinary<T0, T1, T2, &vx::Entry<...>>
//   real or split binary  evaluateBinary<T, &vx::Entry<T, T, T>, &vx::Entry<T, T, T>>
//   maybe-complex binary  evaluateMaybeComplexBinary<T, &vx::Entry<T, T, T>>, the split entry, whose
//                         null imaginary destination is the real-only request
//   interleaved binary    evaluateInterleavedBinary<T, &vx::ComplexInterleavedEntry<T, T, T>,
//                         &vx::ComplexInterleavedEntryRC<T, T, T>>
//   real unary            evaluateRealUnary<T, &vx::Entry<T>>
//   real or split unary   evaluateUnary<T, R, &vx::Entry<T>, &vx::Entry<T>>, R the real entry's
//                         result: void, or unsigned long for the maybe-complex protocol; a split
//                         entry with const sources as &constSources<T, &vx::Entry<T>>
//   interleaved unary     evaluateInterleavedOrRCUnary<T, &vx::ComplexInterleavedEntry<T>,
//                         &vx::ComplexInterleavedEntryRC<T>>, or without an RC entry
//                         evaluateInterleavedUnary<T, &vx::ComplexInterleavedEntry<T>>
// The interleaved evaluators run complex operands through the interleaved entry and real ones
// through the RC entry (an operation without one reads them as complex with +0 imaginary parts).
#ifndef VXKIT_TOOL_EVALUATE_ARRAY_HPP
#define VXKIT_TOOL_EVALUATE_ARRAY_HPP

#include <cstring>
#include <string>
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

template <class T>
using ConstSplitUnaryEntry = unsigned long (*)(T*, T*, const T*, const T*, unsigned long, unsigned long,
                                               unsigned long);

// A split unary entry that takes its sources as const, in the shape of SplitUnaryEntry.
template <class T, ConstSplitUnaryEntry<T> split>
unsigned long constSources(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                           unsigned long count) {
    return split(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count);
}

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

// An operand as one buffer of (re, im) pairs at its stride; a real value has a +0 imaginary part.
template <class T>
std::vector<T> interleave(const Operand<T>& x) {
    std::vector<T> pairs;
    for (std::size_t i = 0; i < x.re.size(); ++i) {
        pairs.push_back(x.re[i]);
        pairs.push_back(x.complex ? x.im[i] : T(0));
    }
    return pairs;
}

template <class T>
void appendPairs(const std::vector<T>& pairs, std::vector<Value>& results) {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) results.push_back(Value::of(pairs[i], pairs[i + 1]));
}

template <class T>
void appendReal(const std::vector<T>& re, std::vector<Value>& results) {
    for (T x : re) results.push_back(Value::of(x));
}

template <class T>
void appendComplex(const std::vector<T>& re, const std::vector<T>& im, std::vector<Value>& results) {
    for (std::size_t i = 0; i < re.size(); ++i) results.push_back(Value::of(re[i], im[i]));
}

template <class T0, class T1, class T2, RealBinaryEntry<T0, T1, T2> real>
Outcome evaluateRealBinary(const Call& call, std::vector<Value>& results) {
    Operand<T1> a(call, 0);
    Operand<T2> b(call, 1);
    std::vector<T0> r(call.count);
    real(r.data(), a.real(), b.real(), 1ul, a.stride, b.stride, call.count);
    appendReal(r, results);
    return {};
}

// The real entry when both operands are real, else the split entry.
template <class T, RealBinaryEntry<T, T, T> real, SplitBinaryEntry<T> split>
Outcome evaluateBinary(const Call& call, std::vector<Value>& results) {
    Operand<T> a(call, 0), b(call, 1);
    if (!a.complex && !b.complex) return evaluateRealBinary<T, T, T, real>(call, results);
    std::vector<T> re(call.count), im(call.count);
    split(re.data(), im.data(), a.real(), a.imag(), b.real(), b.imag(), 1ul, a.stride, b.stride, call.count);
    appendComplex(re, im, results);
    return {};
}

template <class T, RealBinaryEntry<T, T, T> interleaved, RealBinaryEntry<T, T, T> rc>
Outcome evaluateInterleavedBinary(const Call& call, std::vector<Value>& results) {
    Operand<T> a(call, 0), b(call, 1);
    std::vector<T> dst(2 * call.count);
    if (!a.complex && !b.complex) {
        rc(dst.data(), a.real(), b.real(), 1ul, a.stride, b.stride, call.count);
    } else {
        std::vector<T> pa = interleave(a), pb = interleave(b);
        interleaved(dst.data(), pa.data(), pb.data(), 1ul, a.stride, b.stride, call.count);
    }
    appendPairs(dst, results);
    return {};
}

// Complex operands, and real ones as x+0i, through the interleaved entry.
template <class T, RealUnaryEntry<T> interleaved>
Outcome evaluateInterleavedUnary(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    std::vector<T> src = interleave(x), dst(2 * call.count);
    interleaved(dst.data(), src.data(), 1ul, x.stride, call.count);
    appendPairs(dst, results);
    return {};
}

// Complex operands through the interleaved entry, real ones through the RC entry.
template <class T, RealUnaryEntry<T> interleaved, RealUnaryEntry<T> rc>
Outcome evaluateInterleavedOrRCUnary(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    if (x.complex) return evaluateInterleavedUnary<T, interleaved>(call, results);
    std::vector<T> dst(2 * call.count);
    rc(dst.data(), x.real(), 1ul, x.stride, call.count);
    appendPairs(dst, results);
    return {};
}

template <class T, RealUnaryEntry<T> real>
Outcome evaluateRealUnary(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    std::vector<T> r(call.count);
    real(r.data(), x.real(), 1ul, x.stride, call.count);
    appendReal(r, results);
    return {};
}

// The caller's side of the maybe-complex protocol. The destination of the real-only call starts
// with all-ones bits, which a stopped call must leave in place from its stop on; finished() takes
// the count the real-only call returned and appends its results if it did not stop; after the split
// call, complexResults() appends the complex results and reports where the real-only call stopped,
// what it wrote before, and whether it kept to the protocol.
template <class T>
class MaybeComplexCall {
public:
    explicit MaybeComplexCall(unsigned long count) : re_(count, allOnes()), im_(count) {}
    T* re() { return re_.data(); }
    T* im() { return im_.data(); }

    bool finished(unsigned long remaining, std::vector<Value>& results) {
        if (remaining == 0) {
            appendReal(re_, results);
            return true;
        }
        outcome_.remaining = remaining;
        const unsigned long count = re_.size();
        if (remaining > count) {
            outcome_.faults.push_back("the real-only call returned the remaining count " + std::to_string(remaining) +
                                      ", more than " + std::to_string(count));
            return false;
        }
        const unsigned long stop = count - remaining;
        for (unsigned long i = 0; i < count; ++i) {
            const Value v = Value::of(re_[i]);
            if (i < stop) {
                outcome_.realResults.push_back(v);
            } else if (v.re != Value::bitsOf(allOnes())) {
                outcome_.faults.push_back("the real-only call stopped at element " + std::to_string(stop) +
                                          " but wrote element " + std::to_string(i));
            }
        }
        return false;
    }

    Outcome complexResults(std::vector<Value>& results) {
        appendComplex(re_, im_, results);
        return outcome_;
    }

private:
    static T allOnes() {
        T x;
        std::memset(&x, 0xff, sizeof x);
        return x;
    }

    std::vector<T> re_, im_;
    Outcome outcome_;
};

// Real operands go to the real-only request: the split entry with a null imaginary destination.
// When it stops, the call is repeated with an imaginary destination, as the maybe-complex protocol
// asks of a caller. Complex operands, or a call's complex request, go to the split entry at once.
template <class T, SplitBinaryEntry<T> split>
Outcome evaluateMaybeComplexBinary(const Call& call, std::vector<Value>& results) {
    Operand<T> a(call, 0), b(call, 1);
    MaybeComplexCall<T> c(call.count);
    if (!a.complex && !b.complex && !call.complexRequest) {
        const unsigned long remaining =
            split(c.re(), nullptr, a.real(), nullptr, b.real(), nullptr, 1ul, a.stride, b.stride, call.count);
        if (c.finished(remaining, results)) return {};
    }
    split(c.re(), c.im(), a.real(), a.imag(), b.real(), b.imag(), 1ul, a.stride, b.stride, call.count);
    return c.complexResults(results);
}

// A real operand goes to the real entry. Under the maybe-complex protocol (R unsigned long) a
// nonzero remaining count means an element needs a complex result: the call is repeated through the
// split entry with an imaginary destination and a null imaginary source, as the protocol asks of a
// caller, and the results are complex. A complex operand goes to the split entry, and so does a real
// one when the call asks for the complex request.
template <class T, class R, RealUnaryEntry<T, R> real, SplitUnaryEntry<T> split>
Outcome evaluateUnary(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    if constexpr (std::is_void_v<R>) {
        if (!x.complex && !call.complexRequest) return evaluateRealUnary<T, real>(call, results);
    }
    MaybeComplexCall<T> c(call.count);
    if constexpr (!std::is_void_v<R>) {
        if (!x.complex && !call.complexRequest &&
            c.finished(real(c.re(), x.real(), 1ul, x.stride, call.count), results)) {
            return {};
        }
    }
    split(c.re(), c.im(), x.real(), x.imag(), 1ul, x.stride, call.count);
    return c.complexResults(results);
}

}  // namespace vxcli

// The rows of a unary operation in double and single, through vx::Entry's real and split entries; R
// is the real entry's result (void, or unsigned long for the maybe-complex protocol). The operations
// of the library's operation table get their rows from it (ops_table.cpp) instead.
#define VXKIT_CLI_UNARY_ROW(name, Entry, R, T, type, summary) \
    {name, 1, Type::type, true, summary, &evaluateUnary<T, R, &vx::Entry<T>, &vx::Entry<T>>}
#define VXKIT_CLI_UNARY_ROWS(name, Entry, R, summary)               \
    VXKIT_CLI_UNARY_ROW(name, Entry, R, double, Double, summary), \
        VXKIT_CLI_UNARY_ROW(name, Entry, R, float, Single, summary)

#endif

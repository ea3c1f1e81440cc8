// abs, uminus, uplus, conj, sign, ceil, floor, fix, round, pow2 and frexp in double and single
// through the array entries: real operands through the real entry, complex ones through the split
// entry. abs of a complex operand is its magnitude, a real value; conj has only a split entry, so a
// real operand gives a complex result. frexp prints the mantissa, then the exponent (int32). With
// --interleaved, abs, conj, sign and the roundings run the interleaved entries (a real operand as
// x+0i, conj's through its RC entry).
#include <vxkit/unary/sign_rounding.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

template <class T, RealUnaryEntry<T> real, SplitUnaryEntry<T> split>
constexpr EvaluateArray unary = &evaluateUnary<T, void, real, split>;

template <class T>
Outcome magnitude(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    if (!x.complex && !call.complexRequest) return evaluateRealUnary<T, &vx::Abs<T>>(call, results);
    std::vector<T> r(call.count);
    vx::Abs<T>(r.data(), x.real(), x.imag(), 1, x.stride, call.count);
    appendReal(r, results);
    return {};
}

// The interleaved entry, which writes a real destination; a real operand as x+0i.
template <class T>
Outcome interleavedMagnitude(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    std::vector<T> src = interleave(x), r(call.count);
    vx::ComplexInterleavedAbs<T>(r.data(), src.data(), 1, x.stride, call.count);
    appendReal(r, results);
    return {};
}

template <class T>
Outcome conjugate(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    std::vector<T> re(call.count), im(call.count);
    vx::Conj<T>(re.data(), im.data(), x.real(), x.imag(), 1, x.stride, call.count);
    appendComplex(re, im, results);
    return {};
}

template <class T>
Outcome mantissaExponent(const Call& call, std::vector<Value>& results) {
    Operand<T> x(call, 0);
    std::vector<T> m(call.count);
    std::vector<int> e(call.count);
    vx::Frexp<T>(m.data(), e.data(), x.real(), 1, 1, x.stride, call.count);
    for (unsigned long i = 0; i < call.count; ++i) {
        results.push_back(Value::of(m[i]));
        results.push_back(Value::of(e[i]));
    }
    return {};
}

// Also ComplexInterleaved<Entry>, which has no RC entry.
#define INTERLEAVED_ROW(name, Entry, T, type, summary) \
    {name, 1, Type::type, true, summary,                \
     {unary<T, &vx::Entry<T>, &vx::Entry<T>>, &evaluateInterleavedUnary<T, &vx::ComplexInterleaved##Entry<T>>}}
#define INTERLEAVED_ROWS(name, Entry, summary) \
    INTERLEAVED_ROW(name, Entry, double, Double, summary), INTERLEAVED_ROW(name, Entry, float, Single, summary)

const char absSummary[] = "|x|: the sign bit cleared, NaN too; of a complex x its magnitude";
const char conjSummary[] = "re - i im, the imaginary part as 0 - im; a real x gives x+0i";
const char frexpSummary[] = "m, then e, with x = m * 2^e and 0.5 <= |m| < 1; 0, inf and NaN give x, 0";

const Registrar rows{{
    {"abs", 1, Type::Double, true, absSummary, {&magnitude<double>, &interleavedMagnitude<double>}},
    {"abs", 1, Type::Single, true, absSummary, {&magnitude<float>, &interleavedMagnitude<float>}},
    VXKIT_CLI_UNARY_ROWS("uminus", Uminus, void, "-x: the sign bit flipped, of both parts, NaN too"),
    VXKIT_CLI_UNARY_ROWS("uplus", Uplus, void, "x unchanged"),
    {"conj", 1, Type::Double, true, conjSummary,
     {&conjugate<double>, &evaluateInterleavedOrRCUnary<double, &vx::ComplexInterleavedConj<double>,
                                                        &vx::ComplexInterleavedConjRC<double>>}},
    {"conj", 1, Type::Single, true, conjSummary,
     {&conjugate<float>, &evaluateInterleavedOrRCUnary<float, &vx::ComplexInterleavedConj<float>,
                                                       &vx::ComplexInterleavedConjRC<float>>}},
    INTERLEAVED_ROWS("sign", Sign, "-1, 1, or x + 0 for zeros and NaN (all-ones bits in SIMD blocks); z/|z|"),
    INTERLEAVED_ROWS("ceil", Ceil, "round toward +inf; a zero result keeps the sign of x"),
    INTERLEAVED_ROWS("floor", Floor, "round toward -inf; floor(-0) = -0"),
    INTERLEAVED_ROWS("fix", Fix, "round toward zero; a zero result keeps the sign of x"),
    INTERLEAVED_ROWS("round", Round, "round to nearest, halves away from zero"),
    VXKIT_CLI_UNARY_ROWS("pow2", Pow2, void, "2^x; complex 2^z"),
    {"frexp", 1, Type::Double, false, frexpSummary, &mantissaExponent<double>},
    {"frexp", 1, Type::Single, false, frexpSummary, &mantissaExponent<float>},
}};

#undef INTERLEAVED_ROWS
#undef INTERLEAVED_ROW

}  // namespace

}  // namespace vxcli

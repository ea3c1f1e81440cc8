// The binary floating-point operations of the library's operation table in double and single:
// plus, minus, times, rdivide, min, max, power, atan2, atan2d, hypot, mod and rem. Operations with a
// split entry take complex operands through it; power's real call continues in complex where an
// element leaves the real line, and with --interleaved it runs the interleaved entries (real
// operands the RC entry); hypot of complex operands is the hypot of their magnitudes, a real value.
#include <vxkit/binary/arith.hpp>
#include <vxkit/binary/atan2_hypot.hpp>
#include <vxkit/binary/min_max.hpp>
#include <vxkit/binary/mod_rem.hpp>
#include <vxkit/binary/power.hpp>

#include "evaluate_array.hpp"
#include "frame/operation_table.hpp"
#include "operation.hpp"

namespace vxcli {

namespace {

// Complex operands in, a real result out.
template <class T, void (*Real)(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long),
          void (*Split)(T*, T*, T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long)>
Outcome evaluateToReal(const Call& call, std::vector<Value>& results) {
    Operand<T> a(call, 0), b(call, 1);
    if (!a.complex && !b.complex) return evaluateRealBinary<T, T, T, Real>(call, results);
    std::vector<T> r(call.count);
    Split(r.data(), a.real(), a.imag(), b.real(), b.imag(), 1, a.stride, b.stride, call.count);
    appendReal(r, results);
    return {};
}

#define VXCLI_COMPLEX_split true
#define VXCLI_COMPLEX_maybe true
#define VXCLI_COMPLEX_toReal true
#define VXCLI_COMPLEX_none false

#define VXCLI_ARRAY_none(Name, T) &evaluateRealBinary<T, T, T, &vx::Name<T, T, T>>
#define VXCLI_ARRAY_split(Name, T) &evaluateBinary<T, &vx::Name<T, T, T>, &vx::Name<T, T, T>>
#define VXCLI_ARRAY_maybe(Name, T) &evaluateMaybeComplexBinary<T, &vx::Name<T, T, T>>
#define VXCLI_ARRAY_toReal(Name, T) &evaluateToReal<T, &vx::Name<T, T, T>, &vx::Name<T, T, T>>

// The interleaved evaluator runs the interleaved entry, or the RC entry for real operands.
#define VXCLI_EVALUATE(Name, T, split, inter, rc) VXCLI_EVALUATE_##inter##_##rc(Name, T, split)
#define VXCLI_EVALUATE_none_none(Name, T, split) VXCLI_ARRAY_##split(Name, T)
#define VXCLI_EVALUATE_none_rc VXCLI_EVALUATE_none_none
#define VXCLI_EVALUATE_inter_none VXCLI_EVALUATE_none_none
#define VXCLI_EVALUATE_toReal_rc VXCLI_EVALUATE_none_none
#define VXCLI_EVALUATE_inter_rc(Name, T, split)                                                         \
    {VXCLI_ARRAY_##split(Name, T), &evaluateInterleavedBinary<T, &vx::ComplexInterleaved##Name<T, T, T>, \
                                                              &vx::ComplexInterleaved##Name##RC<T, T, T>>}

#define VXCLI_ROW(Name, T, type, split, inter, rc, domain, what)                                       \
    {commandName(#Name), 2, Type::type, VXCLI_COMPLEX_##split, tableSummary(what, domain),                   \
     VXCLI_EVALUATE(Name, T, split, inter, rc)}
#define VXCLI_ROWS(Name, split, inter, rc, domain, what)            \
    VXCLI_ROW(Name, double, Double, split, inter, rc, domain, what), \
        VXCLI_ROW(Name, float, Single, split, inter, rc, domain, what),

const Registrar rows{{VXKIT_BINARY_OPERATIONS(VXCLI_ROWS)}};

}  // namespace

}  // namespace vxcli

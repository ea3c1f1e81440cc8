// sqrt, exp, expm1, log, log2, log10 and log1p in double and single through the array entries. Real
// operands go to the real entry; where sqrt or a logarithm stops at an element outside the real
// domain, the call is repeated through the split entry and the results are complex. Complex operands
// go to the split entry; with --interleaved, sqrt, exp, log and log10 run the interleaved entries
// (real operands the RC entries).
#include <vxkit/unary/sqrt_exp_log.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

// Rows in double and single, R the real entry's result (unsigned long: maybe-complex); the
// INTERLEAVED ones also run ComplexInterleaved<Entry> and its RC entry.
#define ROWS(name, Entry, R, summary)                                                                      \
    {name, 1, Type::Double, true, summary, &evaluateUnary<double, R, &vx::Entry<double>, &vx::Entry<double>>}, \
        {name, 1, Type::Single, true, summary, &evaluateUnary<float, R, &vx::Entry<float>, &vx::Entry<float>>}
#define INTERLEAVED_ROW(name, Entry, R, T, type, summary)                                               \
    {name, 1, Type::type, true, summary,                                                                 \
     {&evaluateUnary<T, R, &vx::Entry<T>, &vx::Entry<T>>,                                                \
      &evaluateInterleavedOrRCUnary<T, &vx::ComplexInterleaved##Entry<T>, &vx::ComplexInterleaved##Entry##RC<T>>}}
#define INTERLEAVED_ROWS(name, Entry, R, summary) \
    INTERLEAVED_ROW(name, Entry, R, double, Double, summary), INTERLEAVED_ROW(name, Entry, R, float, Single, summary)

const Registrar rows{{
    INTERLEAVED_ROWS("sqrt", Sqrt, unsigned long, "square root; x < 0 continues in complex (sqrt(-4) = 0+2i)"),
    INTERLEAVED_ROWS("exp", Exp, void, "e^x; complex: e^re * (cos im + i sin im)"),
    ROWS("expm1", Expm1, void, "e^x - 1, accurate near 0"),
    INTERLEAVED_ROWS("log", Log, unsigned long, "natural logarithm; x < 0 continues in complex (log(-1) = 0+pi*i)"),
    ROWS("log2", Log2, unsigned long, "base-2 logarithm, exact at powers of two; x < 0 continues in complex"),
    INTERLEAVED_ROWS("log10", Log10, unsigned long, "base-10 logarithm; x < 0 continues in complex"),
    ROWS("log1p", Log1p, unsigned long, "ln(1 + x), accurate near 0; x < -1 continues in complex"),
}};

#undef INTERLEAVED_ROWS
#undef INTERLEAVED_ROW
#undef ROWS

}  // namespace

}  // namespace vxcli

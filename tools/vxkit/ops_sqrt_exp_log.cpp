// sqrt, exp, expm1, log, log2, log10 and log1p in double and single through the array entries. Real
// operands go to the real entry; where sqrt or a logarithm stops at an element outside the real
// domain, the call is repeated through the split entry and the results are complex. Complex operands
// go to the split entry; with --interleaved, sqrt, exp, log and log10 run the interleaved entries
// (real operands the RC entries).
#include <vxkit/unary/sqrt_exp_log.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {


const Registrar rows{{
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("sqrt", Sqrt, unsigned long,
        "square root; x < 0 continues in complex (sqrt(-4) = 0+2i)"),
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("exp", Exp, void, "e^x; complex: e^re * (cos im + i sin im)"),
    VXKIT_CLI_UNARY_ROWS("expm1", Expm1, void, "e^x - 1, accurate near 0"),
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("log", Log, unsigned long,
        "natural logarithm; x < 0 continues in complex (log(-1) = 0+pi*i)"),
    VXKIT_CLI_UNARY_ROWS("log2", Log2, unsigned long,
        "base-2 logarithm, exact at powers of two; x < 0 continues in complex"),
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("log10", Log10, unsigned long, "base-10 logarithm; x < 0 continues in complex"),
    VXKIT_CLI_UNARY_ROWS("log1p", Log1p, unsigned long, "ln(1 + x), accurate near 0; x < -1 continues in complex"),
}};


}  // namespace

}  // namespace vxcli

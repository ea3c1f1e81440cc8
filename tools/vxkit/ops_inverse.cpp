// The inverse trigonometric functions in radians and degrees and the inverse hyperbolic functions
// in double and single through the array entries. Real operands go to the real entry; where one of
// the maybe-complex ones stops at an element outside its real domain, the call is repeated through
// the split entry and the results are complex. Complex operands go to the split entry. With
// --interleaved, asin, acos, atan, asinh, acosh and atanh run the interleaved entries (real operands
// the RC entries).
#include <vxkit/unary/inverse.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {


const Registrar rows{{
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("asin", Asin, unsigned long, "arcsine; |x| > 1 continues in complex"),
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("acos", Acos, unsigned long,
        "arccosine, real part in [0, pi]; |x| > 1 continues in complex"),
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("atan", Atan, void, "arctangent"),
    VXKIT_CLI_UNARY_ROWS("asec", Asec, unsigned long, "arcsecant, of w = 1/x; |x| < 1 continues in complex"),
    VXKIT_CLI_UNARY_ROWS("acsc", Acsc, unsigned long, "arccosecant, of w = 1/x; |x| < 1 continues in complex"),
    VXKIT_CLI_UNARY_ROWS("acot", Acot, void, "arccotangent, of w = 1/x"),
    VXKIT_CLI_UNARY_ROWS("asind", AsinD, unsigned long, "arcsine in degrees; |x| > 1 continues in complex"),
    VXKIT_CLI_UNARY_ROWS("acosd", AcosD, unsigned long, "arccosine in degrees; |x| > 1 continues in complex"),
    VXKIT_CLI_CONST_UNARY_ROWS("atand", AtanD, void, "arctangent in degrees"),
    VXKIT_CLI_CONST_UNARY_ROWS("asecd", AsecD, unsigned long, "arcsecant in degrees; |x| < 1 continues in complex"),
    VXKIT_CLI_CONST_UNARY_ROWS("acscd", AcscD, unsigned long, "arccosecant in degrees; |x| < 1 continues in complex"),
    VXKIT_CLI_CONST_UNARY_ROWS("acotd", AcotD, void, "arccotangent in degrees"),
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("asinh", Asinh, void, "inverse hyperbolic sine"),
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("acosh", Acosh, unsigned long,
        "inverse hyperbolic cosine; x < 1 continues in complex"),
    VXKIT_CLI_INTERLEAVED_UNARY_ROWS("atanh", Atanh, unsigned long,
        "inverse hyperbolic tangent; |x| > 1 continues in complex"),
    VXKIT_CLI_UNARY_ROWS("asech", Asech, unsigned long,
        "inverse hyperbolic secant; x < 0 or x > 1 continues in complex"),
    VXKIT_CLI_UNARY_ROWS("acsch", Acsch, void, "inverse hyperbolic cosecant, of w = 1/x"),
    VXKIT_CLI_UNARY_ROWS("acoth", Acoth, unsigned long, "inverse hyperbolic cotangent; |x| < 1 continues in complex"),
}};


}  // namespace

}  // namespace vxcli

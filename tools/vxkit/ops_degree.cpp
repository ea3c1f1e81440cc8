// sind, cosd, tand, cscd, secd and cotd of degrees in double and single through the array entries:
// real operands through the real entry, complex ones through the split entry. Exact at every
// multiple of 45 degrees.
#include <vxkit/unary/degree.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {


const Registrar rows{{
    VXKIT_CLI_CONST_UNARY_ROWS("sind", SinD, void, "sine of degrees, exact at multiples of 45; sind(-180) = -0"),
    VXKIT_CLI_CONST_UNARY_ROWS("cosd", CosD, void, "cosine of degrees, exact at multiples of 45; cosd(90) = +0"),
    VXKIT_CLI_CONST_UNARY_ROWS("tand", TanD, void,
        "tangent of degrees; tand(45) = 1, tand(+-90) = +-inf, tand(180) = -0"),
    VXKIT_CLI_CONST_UNARY_ROWS("cscd", CscD, void, "1 / sind x; cscd(180) = +inf"),
    VXKIT_CLI_CONST_UNARY_ROWS("secd", SecD, void, "1 / cosd x; secd(90) = +inf"),
    VXKIT_CLI_CONST_UNARY_ROWS("cotd", CotD, void, "1 / tand x; cotd(90) = +0"),
}};


}  // namespace

}  // namespace vxcli

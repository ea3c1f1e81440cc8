// sind, cosd, tand, cscd, secd and cotd of degrees in double and single through the array entries:
// real operands through the real entry, complex ones through the split entry. Exact at every
// multiple of 45 degrees.
#include <vxkit/unary/degree.hpp>

#include "evaluate_array.hpp"

namespace vxcli {

namespace {

template <class T, RealUnaryEntry<T> real, ConstSplitUnaryEntry<T> split>
constexpr EvaluateArray degree = &evaluateUnary<T, void, real, &constSources<T, split>>;

#define DEGREE_ROWS(name, Entry, summary)                                                          \
    {name, 1, Type::Double, true, summary, degree<double, &vx::Entry<double>, &vx::Entry<double>>}, \
        {name, 1, Type::Single, true, summary, degree<float, &vx::Entry<float>, &vx::Entry<float>>}

const Registrar rows{{
    DEGREE_ROWS("sind", SinD, "sine of degrees, exact at multiples of 45; sind(-180) = -0"),
    DEGREE_ROWS("cosd", CosD, "cosine of degrees, exact at multiples of 45; cosd(90) = +0"),
    DEGREE_ROWS("tand", TanD, "tangent of degrees; tand(45) = 1, tand(+-90) = +-inf, tand(180) = -0"),
    DEGREE_ROWS("cscd", CscD, "1 / sind x; cscd(180) = +inf"),
    DEGREE_ROWS("secd", SecD, "1 / cosd x; secd(90) = +inf"),
    DEGREE_ROWS("cotd", CotD, "1 / tand x; cotd(90) = +0"),
}};

#undef DEGREE_ROWS

}  // namespace

}  // namespace vxcli

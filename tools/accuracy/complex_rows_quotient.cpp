// The complex quotient.
#include "complex.hpp"
#include "vxkit/binary/arith.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// Dividend and divisor each from the wide samplers: every magnitude ratio, divisors on the axes and
// near the units, any bit pattern.
void quotientPairs(Stream& s, const Format& f, double* a) {
    static const std::vector<ComplexSampler> samplers = wideSamplers();
    samplers[s.bits() % samplers.size()].draw(s, f, a[0], a[1]);
    samplers[s.bits() % samplers.size()].draw(s, f, a[2], a[3]);
}

std::vector<ComplexRow> makeRows() {
    return {
        complexBinaryRow("cdiv", sk::locComplexRdivide<double>, mpc_div, quotientPairs, nullptr, {2.47, 8.57e12, 1160}),
        complexBinaryRow("cdiv", sk::locComplexRdivide<float>, mpc_div, quotientPairs, nullptr, {2.36, 1.59e7, 1161}),
    };
}

const RegisterComplexRows registered(ComplexFamily::Quotient, makeRows);

}  // namespace
}  // namespace vxacc

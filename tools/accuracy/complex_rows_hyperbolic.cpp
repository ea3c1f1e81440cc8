// Complex tanh, coth, sech and csch. The rows join the table once the kernels' header is in the
// tree.
#if __has_include("vxkit/kernels/complex/hyperbolic.hpp")
#include "complex.hpp"
#include "complex_refs.hpp"
#include "vxkit/kernels/complex/hyperbolic.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

std::vector<ComplexSampler> hyperbolicSamplers() {
    return {box(-4, 4, -4, 4),   box(-720, 720, -100, 100), binades(-1100, 10, -1100, 1024),
            nearUnits(-4),       axes(),                    binades(-30, 30, -30, 30),
            unitCircle(-8),      anyBits()};
}

std::vector<ComplexRow> makeRows() {
    const ComplexRowSpec tanh{"ctanh", refTanh, hyperbolicSamplers(), nullptr, infiniteImagPart};
    const ComplexRowSpec coth{"ccoth", refCoth, hyperbolicSamplers(), nullptr, infiniteImagPart};
    const ComplexRowSpec sech{"csech", refSech, hyperbolicSamplers(), nullptr, infiniteImagPart};
    const ComplexRowSpec csch{"ccsch", refCsch, hyperbolicSamplers(), nullptr, infiniteImagPart};
    std::vector<ComplexRow> rows;
    addRows(rows, tanh, sk_scalar::ComplexTanh<double>, kUnmeasured, sk_scalar::ComplexTanh<float>, kUnmeasured);
    addRows(rows, coth, sk::locComplexCoth<double>, kUnmeasured, sk::locComplexCoth<float>, kUnmeasured);
    addRows(rows, sech, sk::locComplexSech<double>, kUnmeasured, sk::locComplexSech<float>, kUnmeasured);
    addRows(rows, csch, sk::locComplexCsch<double>, kUnmeasured, sk::locComplexCsch<float>, kUnmeasured);
    return rows;
}

const RegisterComplexRows registered(ComplexFamily::Hyperbolic, makeRows);

}  // namespace
}  // namespace vxacc
#endif

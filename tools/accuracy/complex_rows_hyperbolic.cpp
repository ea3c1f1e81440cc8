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
    // The real part is the hyperbolic argument, so ±720 runs past about 710.5, where cosh
    // overflows a double; the imaginary part is an angle and goes up to huge magnitudes.
    return {box(-4, 4, -4, 4),   box(-720, 720, -100, 100), binades(-1100, 10, -1100, 1024),
            nearUnits(-4),       axes(),                    binades(-30, 30, -30, 30),
            unitCircle(-8),      anyBits()};
}

std::vector<ComplexRow> makeRows() {
    auto setup = [](const char* name, MpcUnary ref) {
        // The angle is the imaginary part here, so the rule looks at that part, where the degree
        // rows look at the real one.
        return ComplexRowSetup{name, ref, hyperbolicSamplers(), nullptr, infiniteImagPart};
    };
    std::vector<ComplexRow> rows;
    addRows(rows, setup("ctanh", refTanh), sk_scalar::ComplexTanh<double>, {3.68, 3.68, 0}, sk_scalar::ComplexTanh<float>, {3.27, 3.27, 0});
    // At z = 0 the coth and csch references give an infinity with a +0 imaginary part, through the
    // real-axis branch of refQuotient.
    addRows(rows, setup("ccoth", refCoth), sk::locComplexCoth<double>, {4.68, 15955.84, 0}, sk::locComplexCoth<float>, {4.64, 559.19, 0});
    addRows(rows, setup("csech", refSech), sk::locComplexSech<double>, {3.85, 1.11e15, 0}, sk::locComplexSech<float>, {3.62, 2.09e6, 0});
    addRows(rows, setup("ccsch", refCsch), sk::locComplexCsch<double>, {3.59, 1.13e15, 0}, sk::locComplexCsch<float>, {3.65, 2.10e6, 0});
    return rows;
}

// Constructed during static initialization; it receives makeRows itself, not the finished rows.
const RegisterComplexRows registered(ComplexFamily::Hyperbolic, makeRows);

}  // namespace
}  // namespace vxacc
#endif

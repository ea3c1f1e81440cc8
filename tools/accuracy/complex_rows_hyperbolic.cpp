// Complex tanh, coth, sech and csch. The rows join the table once the kernels' header is in the
// tree.
#if __has_include("vxkit/kernels/complex/hyperbolic.hpp")
#include <cmath>

#include "complex.hpp"
#include "vxkit/kernels/complex/hyperbolic.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

using MpfrUnaryFn = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// 1/f(z), f computed with guard bits; on the real axis the real function (so poles give ±Inf).
int reciprocalOf(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd, MpcUnary f, MpfrUnaryFn onRealAxis) {
    if (mpfr_zero_p(mpc_imagref(z))) {
        mpfr_set_zero(mpc_imagref(out), 1);
        return onRealAxis(mpc_realref(out), mpc_realref(z), MPC_RND_RE(rnd));
    }
    mpc_t v;
    mpc_init2(v, mpfr_get_prec(mpc_realref(out)) + 32);
    f(v, z, MPC_RNDNN);
    const int r = mpc_ui_div(out, 1, v, rnd);
    mpc_clear(v);
    return r;
}

int refCoth(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return reciprocalOf(out, z, rnd, mpc_tanh, mpfr_coth); }
int refSech(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return reciprocalOf(out, z, rnd, mpc_cosh, mpfr_sech); }
int refCsch(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) { return reciprocalOf(out, z, rnd, mpc_sinh, mpfr_csch); }

// The trigonometric samplers with the parts exchanged: real parts past the overflow of cosh,
// imaginary parts near the zeros of sin and cos.
std::vector<ComplexSampler> hyperbolicSamplers() {
    return {box(-4, 4, -4, 4),   box(-720, 720, -100, 100), binades(-1100, 10, -1100, 1024),
            nearUnits(-4),       axes(),                    binades(-30, 30, -30, 30),
            unitCircle(-8),      anyBits()};
}

std::vector<ComplexRow> makeRows() {
    const ComplexRowSpec tanh{"ctanh", mpc_tanh, hyperbolicSamplers(), nullptr, infiniteImagPart};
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

// Complex sine, cosine, both at once, tangent and the complex reciprocal. The rows join the table
// once the kernels' header is in the tree.
#if __has_include("vxkit/kernels/complex/trig.hpp")
#include <cmath>

#include "complex.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "vxkit/kernels/complex/trig.hpp"

namespace vxacc {
namespace {

namespace sk = sk_scalar::detail;

// Each output of the joint kernel as a row of its own.
template <class T>
void sinOfSinCos(T x, T y, T& re, T& im) {
    T cr, ci;
    sk::locComplexSinCos(x, y, re, im, cr, ci);
}
template <class T>
void cosOfSinCos(T x, T y, T& re, T& im) {
    T sr, si;
    sk::locComplexSinCos(x, y, sr, si, re, im);
}

// 1/z; on the real axis the real reciprocal (so ±0 gives ±Inf).
int refReciprocal(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd) {
    if (mpfr_zero_p(mpc_imagref(z))) {
        mpfr_set_zero(mpc_imagref(out), 1);
        return mpfr_ui_div(mpc_realref(out), 1, mpc_realref(z), MPC_RND_RE(rnd));
    }
    return mpc_ui_div(out, 1, z, rnd);
}

// sin, cos and tan of an infinite real part are the default NaN.
bool infiniteRe(const double* a) { return std::isinf(a[0]); }

// Angles near the zeros of sin and cos, imaginary parts up to and past the overflow of cosh.
std::vector<ComplexSampler> trigSamplers() {
    return {box(-4, 4, -4, 4),   box(-100, 100, -720, 720),      binades(-1100, 1024, -1100, 10),
            nearUnits(-4),       nearMultiples(M_PI / 2, -1100, 3), axes(),
            binades(-30, 30, -30, 30), anyBits()};
}

std::vector<ComplexRow> makeRows() {
    const ComplexRowSpec sin{"csin", mpc_sin, trigSamplers(), nullptr, infiniteRe};
    const ComplexRowSpec cos{"ccos", mpc_cos, trigSamplers(), nullptr, infiniteRe};
    const ComplexRowSpec sinCosSin{"csincos.sin", mpc_sin, trigSamplers(), nullptr, infiniteRe};
    const ComplexRowSpec sinCosCos{"csincos.cos", mpc_cos, trigSamplers(), nullptr, infiniteRe};
    const ComplexRowSpec tan{"ctan", mpc_tan, trigSamplers(), nullptr, infiniteRe};
    const ComplexRowSpec reciprocal{"crecip", refReciprocal, wideSamplers()};
    return {
        complexRow(sin, sk::locComplexSin<double>, kUnmeasured),
        complexRow(cos, sk::locComplexCos<double>, kUnmeasured),
        complexRow(sinCosSin, sinOfSinCos<double>, kUnmeasured),
        complexRow(sinCosCos, cosOfSinCos<double>, kUnmeasured),
        complexRow(tan, sk::locComplexTan<double>, kUnmeasured),
        complexRow(reciprocal, sk::locComplexReciprocal<double>, kUnmeasured),
        complexRow(sin, sk::locComplexSin<float>, kUnmeasured),
        complexRow(cos, sk::locComplexCos<float>, kUnmeasured),
        complexRow(sinCosSin, sinOfSinCos<float>, kUnmeasured),
        complexRow(sinCosCos, cosOfSinCos<float>, kUnmeasured),
        complexRow(tan, sk::locComplexTan<float>, kUnmeasured),
        complexRow(reciprocal, sk::locComplexReciprocal<float>, kUnmeasured),
    };
}

const RegisterComplexRows registered(ComplexFamily::Trig, makeRows);

}  // namespace
}  // namespace vxacc
#endif

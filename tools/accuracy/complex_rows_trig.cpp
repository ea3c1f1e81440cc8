// Complex sine, cosine, both at once, tangent and the complex reciprocal. The rows join the table
// once the kernels' header is in the tree.
#if __has_include("vxkit/kernels/complex/trig.hpp")
#include <cmath>

#include "complex.hpp"
#include "complex_refs.hpp"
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

// Angles near the zeros of sin and cos, imaginary parts up to and past the overflow of cosh.
std::vector<ComplexSampler> trigSamplers() {
    return {box(-4, 4, -4, 4),   box(-100, 100, -720, 720),      binades(-1100, 1024, -1100, 10),
            nearUnits(-4),       nearMultiples(M_PI / 2, -1100, 3), axes(),
            binades(-30, 30, -30, 30), anyBits()};
}

std::vector<ComplexRow> makeRows() {
    auto setup = [](const char* name, MpcUnary ref) {
        return ComplexRowSetup{name, ref, trigSamplers(), nullptr, infiniteRealPart};
    };
    const ComplexRowSetup reciprocal{"crecip", refReciprocal, wideSamplers()};
    std::vector<ComplexRow> rows;
    addRows(rows, setup("csin", mpc_sin), sk::locComplexSin<double>, {2.1, 4.33e15, 192}, sk::locComplexSin<float>, {2.21, 8.36e6, 640});
    addRows(rows, setup("ccos", mpc_cos), sk::locComplexCos<double>, {2.25, 4.49e15, 200}, sk::locComplexCos<float>, {2.91, 8.38e6, 664});
    addRows(rows, setup("csincos.sin", mpc_sin), sinOfSinCos<double>, {2.16, 4.47e15, 177}, sinOfSinCos<float>, {2.29, 8.39e6, 656});
    addRows(rows, setup("csincos.cos", mpc_cos), cosOfSinCos<double>, {2.13, 4.49e15, 178}, cosOfSinCos<float>, {2.91, 8.34e6, 665});
    addRows(rows, setup("ctan", refTan), sk::locComplexTan<double>, {3.41, 3.41, 0}, sk::locComplexTan<float>, {4.4, 4.4, 0});
    addRows(rows, reciprocal, sk::locComplexReciprocal<double>, {1.62, 17628.72, 2}, sk::locComplexReciprocal<float>, {1.54, 2.03e6, 2});
    return rows;
}

const RegisterComplexRows registered(ComplexFamily::Trig, makeRows);

}  // namespace
}  // namespace vxacc
#endif

// Exact references of the complex tangent-type and reciprocal-type functions, written from the sine
// and cosine of one part and the hyperbolic sine and cosine of the other. The quotients are arranged
// so that no step cancels, and the limits past MPFR's exponent range are taken directly (MPC's own
// tan and tanh take unbounded time where a part is far below that range).
#ifndef VXKIT_TOOLS_ACCURACY_COMPLEX_REFS_HPP
#define VXKIT_TOOLS_ACCURACY_COMPLEX_REFS_HPP

#include <mpc.h>

namespace vxacc {

// s = sin a, c = cos a, sh = sinh b, ch = cosh b at a working precision, with scratch.
struct TrigParts {
    mpfr_t s, c, sh, ch, den, num;
    explicit TrigParts(mpfr_prec_t p);
    ~TrigParts();
    TrigParts(const TrigParts&) = delete;
    TrigParts& operator=(const TrigParts&) = delete;

    // sh and ch of b.
    void setHyperbolic(mpfr_srcptr b);
    // s, c of a radians and sh, ch of b.
    void setRadians(mpfr_srcptr a, mpfr_srcptr b);
};

enum class TrigQuotient {
    Tan,   // tan(a + ib)
    Cot,   // cot(a + ib)
    Tanh,  // tanh(b + ia)
    Coth,  // coth(b + ia)
    Sech,  // sech(b + ia)
    Csch,  // csch(b + ia)
};

// The function from the parts, into out (rounded there); den and num are overwritten.
void trigQuotient(TrigQuotient fn, TrigParts& t, mpc_ptr out);

// tan, tanh, coth, sech and csch of z: on the real axis the real function (poles give ±Inf),
// otherwise trigQuotient; the signatures of MPC's own functions.
int refTan(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd);
int refTanh(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd);
int refCoth(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd);
int refSech(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd);
int refCsch(mpc_ptr out, mpc_srcptr z, mpc_rnd_t rnd);

}  // namespace vxacc

#endif

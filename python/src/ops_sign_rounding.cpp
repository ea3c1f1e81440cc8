// Sign, magnitude and rounding: real data through the real entries, complex data through the
// interleaved entry where the library has one and the split entry otherwise. Frexp has two outputs.
#include "registry.hpp"
#include "vxkit/unary/sign_rounding.hpp"

namespace vxpy {

namespace {

// Adds one precision's loops; a name that appears twice gets a real and a complex signature, and
// the operand type decides which one numpy runs.
template <class T>
void addPrecision(Registry& r) {
    r.loop<Unary<T, T, &vx::Abs<T>>>("abs");
    // The output type is T, not Pair<T>: the magnitude of 3 + 4i is the real number 5.
    r.loop<Unary<T, Pair<T>, &vx::ComplexInterleavedAbs<T>>>("abs");
    r.loop<Unary<T, T, &vx::Uminus<T>>>("uminus");
    r.loop<SplitUnary<T, &vx::Uminus<T>>>("uminus");
    r.loop<Unary<T, T, &vx::Uplus<T>>>("uplus");
    r.loop<SplitUnary<T, &vx::Uplus<T>>>("uplus");
    // Real input still produces complex output, so the result type of conj does not depend on
    // whether x was real.
    r.loop<Unary<Pair<T>, T, &vx::ComplexInterleavedConjRC<T>>>("conj");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedConj<T>>>("conj");
    r.loop<Unary<T, T, &vx::Sign<T>>>("sign");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedSign<T>>>("sign");
    r.loop<Unary<T, T, &vx::Ceil<T>>>("ceil");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedCeil<T>>>("ceil");
    r.loop<Unary<T, T, &vx::Floor<T>>>("floor");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedFloor<T>>>("floor");
    r.loop<Unary<T, T, &vx::Fix<T>>>("fix");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedFix<T>>>("fix");
    r.loop<Unary<T, T, &vx::Round<T>>>("round");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedRound<T>>>("round");
    r.loop<Unary<T, T, &vx::Pow2<T>>>("pow2");
    r.loop<SplitUnary<T, &vx::Pow2<T>>>("pow2");
    // The outputs are the mantissa as T, then the exponent as int: 8 gives 0.5 and 4, since 0.5 *
    // 2**4 = 8. There is no complex loop.
    r.loop<TwoResults<T, int, T, &vx::Frexp<T>>>("frexp");
}

}  // namespace

void addSignRounding(Registry& r) {
    // The text speaks of floating data only, because Registry::ufunc appends the text of a second
    // declaration of the same name; it has to stay true beside what another family adds for its
    // own types.
    r.ufunc("abs", 1, "On floating data |x| by clearing the sign bit; a complex x gives the real hypot(re, im).");
    r.ufunc("uminus", 1, "On floating data -x by flipping the sign bit (of both parts of a complex x).");
    r.ufunc("uplus", 1, "uplus(x): x unchanged.");
    // Subtracting from zero differs from flipping the sign only at zero: 0 - 0 is +0, where a flip
    // would give -0.
    r.ufunc("conj", 1, "conj(x): (re, 0 - im), so a zero imaginary part becomes +0; real x gives the complex (x, +0).");
    // For a complex x, 3 + 4i gives 0.6 + 0.8i, and -5 + 0i gives (-1, +0).
    r.ufunc("sign", 1, "On floating data -1 below zero, 1 above, +0 for either zero; a NaN stays a NaN (the "
                       "all-ones pattern where the library runs it in a SIMD block). A complex x gives x/|x|, "
                       "and the real sign of re with +0 when im is zero.");
    r.ufunc("ceil", 1, "ceil(x): rounded toward +Inf; a zero result keeps the sign of x (each part of a complex x).");
    r.ufunc("floor", 1, "floor(x): rounded toward -Inf; a zero result keeps the sign of x (each part of a complex x).");
    r.ufunc("fix", 1, "fix(x): rounded toward zero; a zero result keeps the sign of x (each part of a complex x).");
    // Halves move outward, so 2.5 gives 3 and -2.5 gives -3, unlike numpy's own round, which takes
    // halves to the even neighbour.
    r.ufunc("round", 1, "round(x): the nearest integer, halves away from zero; a zero result keeps the sign of x "
                        "(each part of a complex x).");
    r.ufunc("pow2", 1, "pow2(x): 2 to the power x.");
    // The trailing 2 is the number of outputs and has to agree with the TwoResults loop; left out,
    // it would default to 1.
    r.ufunc("frexp", 1, "frexp(x) -> (mantissa, exponent): x = mantissa * 2**exponent with 0.5 <= |mantissa| < 1; "
                        "zeros, Inf and NaN give (x, 0).", 2);
    addPrecision<float>(r);
    addPrecision<double>(r);
}

}  // namespace vxpy

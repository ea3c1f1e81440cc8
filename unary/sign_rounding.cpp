// Abs, Uminus, Uplus, Conj, Sign, Ceil, Floor, Fix, Round, Frexp and Pow2 over arrays. The sign
// operations run 16-byte blocks on aligned unit-stride or broadcast data, where Sign turns a NaN into
// the all-ones pattern; rounding works on the bit pattern, so every input rounds exactly.
#include <type_traits>

#include "frame/fp_environment.hpp"
#include "frame/loops.hpp"
#include "frame/unary_drivers.hpp"
#include "frame/vectors.hpp"
#include "kernels/complex/complex_sign.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/lane_table.hpp"
#include "kernels/real/rounding.hpp"
#include "unary/sign_vector.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/unary/sign_rounding.hpp"

namespace vx {

namespace sk = sk_scalar::detail;

namespace {

// The vector functors (and Uplus, a copy at any type) are in sign_vector.hpp, which the AVX2 unit
// compiles too.
using detail::ConjImagSSE2Ftor;
using detail::FloatSignSSE2Ftor;
using detail::UplusFtor;

// (re, 0 - im): the subtraction makes a zero imaginary part +0 and keeps a NaN.
struct ConjFtor {
    // 0 - (+0) and 0 - (-0) are both +0 when rounding to nearest, while a plain negation would
    // turn +0 into -0. The split Conj passes this functor together with ConjImagSSE2Ftor, so the
    // two must keep the same zero rule or a result would depend on whether its element fell in a
    // block.
    template <class T>
    void operator()(T* re, T* im, T xr, T xi) const {
        *re = xr;
        *im = T(0) - xi;
    }
    // A real input stands for (x, +0), and 0 - (+0) is +0, so the constant written here agrees
    // with the complex call above without a subtraction.
    template <class T>
    void realToComplex(T* re, T* im, T x) const {
        *re = x;
        *im = T(0);
    }
};

// The floating-point Sign (the integer one is SignFtor).
struct FloatSignFtor {
    template <class T>
    T operator()(T x) const {
        return sk::signKernel(x);
    }
    // The argument list picks the overload: one value for real data, two output pointers and two
    // parts for complex data. One functor type can therefore serve the real, split and interleaved
    // Sign entries.
    template <class T>
    void operator()(T* re, T* im, T xr, T xi) const {
        sk::complexSignKernel(xr, xi, *re, *im);
    }
};

// One rounding function on a real value, or on each part of a complex one.
template <class K>
struct PartwiseFtor {
    // K is built afresh for each call, so a rounding type given here must be default-constructible
    // and cannot carry state from one element to the next.
    template <class T>
    T operator()(T x) const {
        return K()(x);
    }
    // The parts are rounded independently: with FloorOf, (1.5, -0.5) becomes (1, -1). Both inputs
    // arrive by value, so writing *re first cannot disturb xi even when the outputs overwrite the
    // source element.
    template <class T>
    void operator()(T* re, T* im, T xr, T xi) const {
        *re = K()(xr);
        *im = K()(xi);
    }
};
// This and the next three types wrap a kernel function template in a class, because PartwiseFtor
// and RealRoundingFtor take their rounding as a type argument. The call itself is a template, so
// one wrapper serves both precisions.
struct CeilOf {
    template <class T>
    T operator()(T x) const {
        return sk::ceilKernel(x);
    }
};
struct FloorOf {
    template <class T>
    T operator()(T x) const {
        return sk::floorKernel(x);
    }
};
struct FixOf {
    template <class T>
    T operator()(T x) const {
        return sk::fixKernel(x);
    }
};
struct RoundOf {
    template <class T>
    T operator()(T x) const {
        return sk::roundKernel(x);
    }
};
using CeilFtor = PartwiseFtor<CeilOf>;
using FloorFtor = PartwiseFtor<FloorOf>;
using FixFtor = PartwiseFtor<FixOf>;
using RoundFtor = PartwiseFtor<RoundOf>;

// The element of the real entries: one rounding function on T, full blocks through its lane form Ln.
template <class K, template <class> class Ln, class T>
struct RealRoundingFtor {
    // The entries hand unaryLoop a functor object and no separate lane argument, so the lane form
    // travels as a nested type. K and Ln are chosen independently at each entry and must name the
    // same rounding, or full blocks and single elements would round differently.
    typedef Ln<T> Lanes;
    T operator()(T x) const { return K()(x); }
};

// One kernel call yields both results: the mantissa is returned and the exponent is written
// through the pointer. The exponent is an int whatever the precision of T.
struct FrexpFtor {
    template <class T>
    void operator()(T* mantissa, int* exponent, T x) const {
        *mantissa = sk::frexpKernel(x, exponent);
    }
};

// 2^x by the power kernel; 2^z by the complex power with base (2, +0).
struct Pow2Ftor {
    // The base is converted to T first, so a single-precision call stays in single precision and
    // does not promote to double.
    template <class T>
    T operator()(T x) const {
        return sk::powKernel(T(2), x);
    }
    // Here both result parts depend on both input parts, since 2^(a + bi) has modulus 2^a and
    // angle b ln 2. The power cannot be split into two real calls as the rounding functors are.
    template <class T>
    void operator()(T* re, T* im, T xr, T xi) const {
        sk::locComplexPower(T(2), T(0), xr, xi, *re, *im);
    }
};

// The 16-byte vector that carries elements of T. The instances at the end of the file pair double
// with f64x2 (two lanes) and float with f32x4 (four lanes).
template <class T>
using VectorOf = typename frame::VectorOf<T>::type;

// The sign loop; single Abs and Uminus through their exported driver instances.
template <class T, class VF, class SF>
inline void signEntry(T* dst, T* src, unsigned long sD, unsigned long sS, unsigned long count, VF vf, SF sf) {
    // The test looks at the scalar functor, so it is true for Abs<float> and Uminus<float> alone.
    // Uplus<float> arrives with UplusFtor and Sign<float> with FloatSignFtor, and both take the
    // other branch, as does double throughout.
    constexpr bool exported = std::is_same_v<T, float> && (std::is_same_v<SF, AbsFtor<float>> ||
                                                            std::is_same_v<SF, UminusFtor<float>>);
    // The condition depends on the template arguments, so the branch not taken is never
    // instantiated. With an ordinary if, the single-precision driver would also be instantiated
    // for double.
    if constexpr (exported) {
        // The types deduced from this call must match the explicit instances of the driver near
        // the end of the file. A change to the functors passed by Abs or Uminus has to be made
        // there too.
        unaryVectorSSE2OpFloat(dst, src, sD, sS, count, vf, sf);
    } else {
        frame::unarySimdLoop(dst, src, sD, sS, count, vf, sf);
    }
}

}  // namespace

// The functor's call is defined here and not in its class, so other units can link only to the
// precisions that VXKIT_SIGN_FTORS instantiates below.
template <class T>
T AbsFtor<T>::operator()(T x) const {
    return sk::absKernel(x);
}
// The two-argument form is the modulus of a complex value, (3, 4) giving 5. The split and
// interleaved Abs entries use it, while the real entry uses the one-argument form.
template <class T>
T AbsFtor<T>::operator()(T re, T im) const {
    return sk::hypotKernel(re, im);
}
// Only the sign bit changes, so +0 becomes -0. This differs on purpose from ConjFtor, where a zero
// imaginary part comes out as +0.
template <class T>
T UminusFtor<T>::operator()(T x) const {
    return sk::negateKernel(x);
}
template <class T>
void UminusFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    *re = sk::negateKernel(xr);
    *im = sk::negateKernel(xi);
}
// Real entries. Abs, Uminus and Uplus (real and split) change or copy the sign bit alone, with no
// floating-point instruction: they need no environment.
template <class T>
void Abs(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    // The vector functor is for the 16-byte blocks and the scalar one for elements handled singly.
    // Both are always passed, because the data's alignment and strides are known only at run time.
    signEntry(dst, src, strideDst, strideSrc, count, AbsSSE2Ftor<VectorOf<T>>(), AbsFtor<T>());
}
template <class T>
void Uminus(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    signEntry(dst, src, strideDst, strideSrc, count, UminusSSE2Ftor<VectorOf<T>>(), UminusFtor<T>());
}
template <class T>
void Uplus(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    // UplusFtor is a plain copy that accepts a vector as readily as a scalar, so the same type
    // fills both roles. Copying leaves -0 and NaN bit patterns as they were.
    signEntry(dst, src, strideDst, strideSrc, count, UplusFtor(), UplusFtor());
}
template <class T>
void Sign(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    // FloatSignSSE2Ftor is one type for both precisions, unlike AbsSSE2Ftor, which is a template
    // over the vector type; hence no VectorOf here.
    signEntry(dst, src, strideDst, strideSrc, count, FloatSignSSE2Ftor(), FloatSignFtor());
}
template <class T>
void Ceil(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    // CeilFtor has no Lanes type, so the real rounding entries use RealRoundingFtor and leave the
    // partwise functors to complex data.
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, RealRoundingFtor<CeilOf, sk::ceilLanes, T>());
}
template <class T>
void Floor(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, RealRoundingFtor<FloorOf, sk::floorLanes, T>());
}
template <class T>
void Fix(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, RealRoundingFtor<FixOf, sk::fixLanes, T>());
}
template <class T>
void Round(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, RealRoundingFtor<RoundOf, sk::roundLanes, T>());
}
template <class T>
void Pow2(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    // Pow2Ftor names no Lanes type, so unaryLoop must accept functors both with and without one.
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, Pow2Ftor());
}
template <class T>
void Frexp(T* dstMant, int* dstExp, T* src, unsigned long strideMant, unsigned long strideExp,
           unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    // The mantissas and exponents go to separate arrays of different element types, which is why
    // each destination has its own stride.
    frame::unaryTwoResultLoop(dstMant, dstExp, src, strideMant, strideExp, strideSrc, count, FrexpFtor());
}

template <class T>
void Abs(T* dst, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    // Unlike the real Abs, which only clears a sign bit, a modulus is computed with rounding
    // arithmetic, so this overload needs the environment.
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unarySplitToRealLoop(dst, srcRe, srcIm, strideDst, strideSrc, count, AbsFtor<T>());
}

// Split entries.
template <class T>
unsigned long Uminus(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                     unsigned long count) {
    // The two vector functors serve the real and imaginary arrays in that order, and the scalar
    // functor takes both parts of one element together.
    frame::unarySplitSimdLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count,
                              UminusSSE2Ftor<VectorOf<T>>(), UminusSSE2Ftor<VectorOf<T>>(), UminusFtor<T>());
    // The split entries that return a value always return 0; the result carries no count or
    // status.
    return 0;
}
template <class T>
unsigned long Uplus(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    frame::unarySplitSimdLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, UplusFtor(), UplusFtor(),
                              UplusFtor());
    return 0;
}
template <class T>
unsigned long Conj(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    // The rounding mode decides the sign of a zero here: 0 - 0 is +0 when rounding to nearest but
    // -0 when rounding toward negative infinity.
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    // The real array is merely copied, so it gets UplusFtor, and only the imaginary array goes
    // through the subtraction. Swapping the two functors would conjugate the wrong part.
    frame::unarySplitSimdLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, UplusFtor(),
                              ConjImagSSE2Ftor(), ConjFtor());
    return 0;
}
template <class T>
unsigned long Sign(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    // The sign of a complex value is z/|z|, which takes (3, 4) to (0.6, 0.8). Each part needs the
    // other, so there is no pair of per-array vector functors as in Uminus.
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, FloatSignFtor());
    return 0;
}
template <class T>
unsigned long Ceil(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CeilFtor());
    return 0;
}
template <class T>
unsigned long Floor(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, FloorFtor());
    return 0;
}
template <class T>
unsigned long Fix(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                  unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, FixFtor());
    return 0;
}
template <class T>
unsigned long Round(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, RoundFtor());
    return 0;
}
template <class T>
unsigned long Pow2(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, Pow2Ftor());
    return 0;
}

// Interleaved entries.
template <class T>
void ComplexInterleavedAbs(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    // The source holds (re, im) pairs and the destination plain reals, so a result takes half the
    // space of its source element.
    frame::unaryComplexToRealLoop(dst, src, strideDst, strideSrc, count, AbsFtor<T>());
}
template <class T>
void ComplexInterleavedConj(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, ConjFtor());
}
template <class T>
void ComplexInterleavedConjRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    // The source is real and the destination interleaved complex, so 5 becomes (5, +0). The
    // adapter wraps ConjFtor, whose realToComplex member supplies that rule.
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputAsComplex<ConjFtor>());
}
template <class T>
void ComplexInterleavedSign(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, FloatSignFtor());
}
template <class T>
void ComplexInterleavedCeil(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, CeilFtor());
}
template <class T>
void ComplexInterleavedFloor(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, FloorFtor());
}
template <class T>
void ComplexInterleavedFix(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, FixFtor());
}
template <class T>
void ComplexInterleavedRound(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, RoundFtor());
}

}  // namespace vx

namespace sk_scalar::detail {

// These four one-value kernels call the same functors as the array entries, so a change to a
// partwise functor reaches both. The functors sit in an unnamed namespace of vx, which makes them
// reachable only within this unit.
template <class T>
void locComplexRound(T re, T im, T& outRe, T& outIm) {
    vx::RoundFtor()(&outRe, &outIm, re, im);
}
template <class T>
void locComplexFix(T re, T im, T& outRe, T& outIm) {
    vx::FixFtor()(&outRe, &outIm, re, im);
}
template <class T>
void locComplexFloor(T re, T im, T& outRe, T& outIm) {
    vx::FloorFtor()(&outRe, &outIm, re, im);
}
template <class T>
void locComplexCeil(T re, T im, T& outRe, T& outIm) {
    vx::CeilFtor()(&outRe, &outIm, re, im);
}

// Exported instances: the complex rounding kernels, one precision each.
template VXKIT_API void locComplexRound<double>(double, double, double&, double&);
// Fix is instantiated for float, the other three for double. A caller in another unit that needs
// the other precision requires its own instance line here.
template VXKIT_API void locComplexFix<float>(float, float, float&, float&);
template VXKIT_API void locComplexFloor<double>(double, double, double&, double&);
template VXKIT_API void locComplexCeil<double>(double, double, double&, double&);

}  // namespace sk_scalar::detail

namespace vx {

// Exported instances: the functors, the single Abs and Uminus drivers, and the entries.
#define VXKIT_SIGN_FTORS(T, V)                                  \
    template T AbsFtor<T>::operator()(T) const;                 \
    template T AbsFtor<T>::operator()(T, T) const;              \
    template T UminusFtor<T>::operator()(T) const;              \
    template void UminusFtor<T>::operator()(T*, T*, T, T) const; \
    template V AbsSSE2Ftor<V>::operator()(V) const;             \
    template V UminusSSE2Ftor<V>::operator()(V) const;
// The second argument must be the vector type that VectorOf yields for the first, since the real
// entries name their vector functors through that alias.
VXKIT_SIGN_FTORS(double, f64x2)
VXKIT_SIGN_FTORS(float, f32x4)
#undef VXKIT_SIGN_FTORS

template void unaryVectorSSE2OpFloat<float, AbsSSE2Ftor<f32x4>, AbsFtor<float>>(
    float*, float*, unsigned long, unsigned long, unsigned long, AbsSSE2Ftor<f32x4>, AbsFtor<float>);
template void unaryVectorSSE2OpFloat<float, UminusSSE2Ftor<f32x4>, UminusFtor<float>>(
    float*, float*, unsigned long, unsigned long, unsigned long, UminusSSE2Ftor<f32x4>, UminusFtor<float>);

// Abs appears twice, and several other names do too, because the real and split entries are
// overloads; the parameter list tells the instances apart. An entry template added to this file
// needs a line here before other units can link to it.
#define VXKIT_SIGN_ROUNDING(T)                                                                              \
    template void Abs<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template void Uminus<T>(T*, T*, unsigned long, unsigned long, unsigned long);                           \
    template void Uplus<T>(T*, T*, unsigned long, unsigned long, unsigned long);                            \
    template void Sign<T>(T*, T*, unsigned long, unsigned long, unsigned long);                             \
    template void Ceil<T>(T*, T*, unsigned long, unsigned long, unsigned long);                             \
    template void Floor<T>(T*, T*, unsigned long, unsigned long, unsigned long);                            \
    template void Fix<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template void Round<T>(T*, T*, unsigned long, unsigned long, unsigned long);                            \
    template void Pow2<T>(T*, T*, unsigned long, unsigned long, unsigned long);                             \
    template void Frexp<T>(T*, int*, T*, unsigned long, unsigned long, unsigned long, unsigned long);       \
    template void Abs<T>(T*, T*, T*, unsigned long, unsigned long, unsigned long);                          \
    template unsigned long Uminus<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);          \
    template unsigned long Uplus<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);           \
    template unsigned long Conj<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);            \
    template unsigned long Sign<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);            \
    template unsigned long Ceil<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);            \
    template unsigned long Floor<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);           \
    template unsigned long Fix<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Round<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);           \
    template unsigned long Pow2<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedAbs<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedConj<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedConjRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);         \
    template void ComplexInterleavedSign<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedCeil<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedFloor<T>(T*, T*, unsigned long, unsigned long, unsigned long);          \
    template void ComplexInterleavedFix<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedRound<T>(T*, T*, unsigned long, unsigned long, unsigned long);
VXKIT_SIGN_ROUNDING(double)
VXKIT_SIGN_ROUNDING(float)
#undef VXKIT_SIGN_ROUNDING

}  // namespace vx

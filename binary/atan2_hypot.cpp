// Element-wise atan2(a, b), its degree form and hypot. Degrees are (angle * 180) / pi, two separately
// rounded operations. The magnitude of a complex operand always goes through the hypotenuse kernel,
// also when its imaginary part is absent.
#include "binary/work_type.hpp"
#include "frame/binary_drivers.hpp"
#include "frame/fp_environment.hpp"
#include "frame/operation_table.hpp"
#include "kernels/real/bits.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/lane_table.hpp"
#include "vxkit/binary/atan2_hypot.hpp"

namespace vx {

using detail::Work;
using sk_scalar::detail::atan2Kernel;
using sk_scalar::detail::hypotKernel;

namespace {

// The primary value is zero and Atan2D divides by it, so a working type other than double or float
// needs its own specialisation.
template <class W>
constexpr W kPi = W();
template <>
constexpr double kPi<double> = sk_scalar::detail::bits::fromBits(0x400921FB54442D18ull);  // 3.141592653589793
// The nearest float lies slightly above pi, the nearest double slightly below. Dividing by the
// constant of the working precision is what takes pi, as rounded in that precision, back to
// exactly 180.
template <>
constexpr float kPi<float> = sk_scalar::detail::bits::fromBits32(0x40490FDBu);  // 3.1415927f

}  // namespace

// Same-type real elements run full blocks through the kernels' lane forms.
namespace detail {
// Matches only when the three element types agree; Atan2Ftor<float, float, double> keeps the
// primary LanesOf. A specialisation must be declared before anything instantiates LanesOf for the
// same functor, hence its place above the entries.
template <class T>
struct LanesOf<Atan2Ftor<T, T, T>> {
    typedef sk_scalar::detail::atan2Lanes<T> type;
};
// The lane form yields degrees by itself, so a change to the scaling in Atan2DFtor has to be
// matched there, or full blocks and leftover elements would disagree.
template <class T>
struct LanesOf<Atan2DFtor<T, T, T>> {
    typedef sk_scalar::detail::atan2dLanes<T> type;
};
template <class T>
struct LanesOf<HypotFtor<T, T, T>> {
    typedef sk_scalar::detail::hypotLanes<T> type;
};
}  // namespace detail

// a is the ordinate and b the abscissa: a = 1, b = 0 gives pi / 2, the reverse order 0.
template <class T0, class T1, class T2>
T0 Atan2Ftor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    return T0(atan2Kernel(W(a), W(b)));
}

template <class T0, class T1, class T2>
T0 Atan2DFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    const W angle = atan2Kernel(W(a), W(b));
    // Kept apart from the division: a single factor 180 / pi would carry its own rounding and
    // could change the last bit. An angle equal to kPi<double> becomes 565.4866776461628 here and
    // 180 after the division.
    const W scaled = angle * W(180);
    return T0(scaled / kPi<W>);
}

// A mixed instance works in double, so the narrowing to T0 can overflow where the kernel did not:
// 3e38 and 3e38 give about 4.24e38, which becomes infinity as a float.
template <class T0, class T1, class T2>
T0 HypotFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    return T0(hypotKernel(W(a), W(b)));
}

// The magnitude of the two magnitudes. For 3 + 4i and 5 + 12i, ma is 5, mb is 13 and the result
// sqrt(194), about 13.93.
template <class T0, class T1, class T2>
T0 HypotFtor<T0, T1, T2>::operator()(T1 ar, T1 ai, T2 br, T2 bi) const {
    typedef Work<T0, T1, T2> W;
    // ma and mb stay in W, so a mixed instance does not round them to float before the last step.
    // With a zero imaginary part the kernel gives |ar|, which drops the sign.
    const W ma = hypotKernel(W(ar), W(ai));
    const W mb = hypotKernel(W(br), W(bi));
    return T0(hypotKernel(ma, mb));
}

// Only the scalar functor is passed. The block form for equal types is found through LanesOf, not
// handed over as a second functor as in arith.cpp.
template <class T0, class T1, class T2>
void Atan2(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
           unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    binaryVectorOp(dst, a, b, strideDst, strideA, strideB, count, Atan2Ftor<T0, T1, T2>());
}

template <class T0, class T1, class T2>
void Atan2D(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
            unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    binaryVectorOp(dst, a, b, strideDst, strideA, strideB, count, Atan2DFtor<T0, T1, T2>());
}

template <class T0, class T1, class T2>
void Hypot(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
           unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    binaryVectorOp(dst, a, b, strideDst, strideA, strideB, count, HypotFtor<T0, T1, T2>());
}

// The operands are split but the result is real, so there is one destination pointer.
template <class T0, class T1, class T2>
void Hypot(T0* dst, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst, unsigned long strideA,
           unsigned long strideB, unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    binaryVectorOp(dst, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count, HypotFtor<T0, T1, T2>());
}

// Real operands, complex destination: the RealResultAsComplex wrapper adapts the functor's single
// value to a complex element, so Atan2Ftor needs no complex form.
template <class T0, class T1, class T2>
void ComplexInterleavedAtan2RC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                               unsigned long strideB, unsigned long count)
                               noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::realToComplexLoop(dst, a, b, strideDst, strideA, strideB, count,
                             frame::RealResultAsComplex<Atan2Ftor<T0, T1, T2>>());
}

template <class T0, class T1, class T2>
void ComplexInterleavedHypotRC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                               unsigned long strideB, unsigned long count)
                               noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::realToComplexLoop(dst, a, b, strideDst, strideA, strideB, count,
                             frame::RealResultAsComplex<HypotFtor<T0, T1, T2>>());
}

// The opposite shape to the RC entries: interleaved operands and a real result. Each operand
// element brings two parts, which is what HypotFtor's four-argument operator takes.
template <class T0, class T1, class T2>
void ComplexInterleavedHypot(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count)
                             noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::interleavedToRealLoop(dst, a, b, strideDst, strideA, strideB, count, HypotFtor<T0, T1, T2>());
}

// Exported instances.
#define VXKIT_REAL_ENTRY(Name, T0, T1, T2) \
    template void Name<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long);
// Same-type triples are exported too, because the entries above call binaryVectorOp for them as
// well; arith.cpp sends those to the SSE2 driver.
#define VXKIT_DRIVER(Ftor, T0, T1, T2)                                                                         \
    template void binaryVectorOp(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long,    \
                                 Ftor<T0, T1, T2>);
// The six entries listed through VXKIT_REAL_ENTRY share one signature, whether their elements are
// real or interleaved. Split Hypot has five data pointers and is spelled out.
#define VXKIT_ATAN2_HYPOT(T0, T1, T2)                                                                          \
    template struct Atan2Ftor<T0, T1, T2>;                                                                     \
    template struct Atan2DFtor<T0, T1, T2>;                                                                    \
    template struct HypotFtor<T0, T1, T2>;                                                                     \
    VXKIT_REAL_ENTRY(Atan2, T0, T1, T2)                                                                        \
    VXKIT_REAL_ENTRY(Atan2D, T0, T1, T2)                                                                       \
    VXKIT_REAL_ENTRY(Hypot, T0, T1, T2)                                                                        \
    VXKIT_REAL_ENTRY(ComplexInterleavedAtan2RC, T0, T1, T2)                                                    \
    VXKIT_REAL_ENTRY(ComplexInterleavedHypotRC, T0, T1, T2)                                                    \
    VXKIT_REAL_ENTRY(ComplexInterleavedHypot, T0, T1, T2)                                                      \
    VXKIT_DRIVER(Atan2Ftor, T0, T1, T2)                                                                        \
    VXKIT_DRIVER(Atan2DFtor, T0, T1, T2)                                                                       \
    VXKIT_DRIVER(HypotFtor, T0, T1, T2)                                                                        \
    template void Hypot<T0, T1, T2>(T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long, unsigned long,      \
                                    unsigned long);                                                            \
    template void binaryVectorOp(T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long, unsigned long,         \
                                 unsigned long, HypotFtor<T0, T1, T2>);

// Has to follow both the functor definitions and the LanesOf specialisations, since the driver
// instances are made here.
VXKIT_BINARY_TYPES(VXKIT_ATAN2_HYPOT)

}  // namespace vx

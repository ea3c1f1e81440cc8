// Element-wise a + b, a - b, a * b, a / b. Same-type real data and same-type split Plus/Minus run on
// the SIMD driver; a split Plus with one imaginary source copies that part inside blocks (a -0.0
// stays -0.0) but adds +0.0 in the scalar loop. Complex Times and Rdivide are in complex_arith.cpp.

#include "binary/arith_vector.hpp"
#include "binary/simd_entry.hpp"
#include "binary/work_type.hpp"
#include "frame/binary_drivers.hpp"
#include "frame/fp_environment.hpp"
#include "frame/operation_table.hpp"
#include "vxkit/binary/arith.hpp"

namespace vx {

using detail::Work;

// Both operands are widened to W before the addition and the sum is narrowed to T0 once. With
// float a = 1, double b = 2^-24 + 2^-50 and a float result, the double sum lies just above halfway
// between 1 and 1 + 2^-23 and rounds up; narrowing b first would lose the 2^-50 and give 1.
template <class T0, class T1, class T2>
T0 PlusFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    return T0(W(a) + W(b));
}

// The real rule on each part separately. Inputs arrive by value, so writing *re cannot change what
// *im is computed from, even if an output element is also an input element.
template <class T0, class T1, class T2>
void PlusFtor<T0, T1, T2>::operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const {
    typedef Work<T0, T1, T2> W;
    *re = T0(W(ar) + W(br));
    *im = T0(W(ai) + W(bi));
}

// Close operands show why b is not narrowed first: float 16777216 minus double 16777217 is -1 in
// W, whereas b as a float would be 16777216 and the result 0.
template <class T0, class T1, class T2>
T0 MinusFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    return T0(W(a) - W(b));
}

template <class T0, class T1, class T2>
void MinusFtor<T0, T1, T2>::operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const {
    typedef Work<T0, T1, T2> W;
    *re = T0(W(ar) - W(br));
    *im = T0(W(ai) - W(bi));
}

// W carries range as well as precision: float 1e30 times double 1e-50 is 1e-20, which a float can
// hold, although 1e-50 alone would become 0 as a float.
template <class T0, class T1, class T2>
T0 TimesFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    return T0(W(a) * W(b));
}

// a is the dividend. A zero divisor is not tested for: IEEE division gives an infinity for a
// nonzero number a and NaN for 0 / 0.
template <class T0, class T1, class T2>
T0 RdivideFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    return T0(W(a) / W(b));
}

// The vector functors are in arith_vector.hpp, which the AVX2 unit compiles too.

namespace {

using detail::sameType;
using detail::VectorType;

// Common body of split Plus and Minus. The functors come as templates because the vector one is
// built over VectorType<T0> and the scalar one over the three element types. The driver's return
// value goes back to the caller unchanged.
template <template <class> class VF, template <class, class, class> class SF, class T0, class T1, class T2>
inline unsigned long splitEntry(T0* dRe, T0* dIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long sD,
                                unsigned long sA, unsigned long sB, unsigned long count) {
    // Decided at compile time, so the vector functor is named only where all three types agree:
    // its operator takes and returns a single vector type V, which has no room for float lanes
    // beside double ones.
    if constexpr (sameType<T0, T1, T2>) {
        // The scalar functor goes along for the elements done in the scalar loop. Both must follow
        // the same rule, or a result would depend on where its element falls in the array.
        return binaryVectorSSE2OpFloat(dRe, dIm, aRe, aIm, bRe, bIm, sD, sA, sB, count, VF<VectorType<T0>>(),
                                       SF<T0, T1, T2>());
    } else {
        return binaryVectorOp(dRe, dIm, aRe, aIm, bRe, bIm, sD, sA, sB, count, SF<T0, T1, T2>());
    }
}

}  // namespace

template <class T0, class T1, class T2>
void Plus(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
          unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    // Stands ahead of the driver call in each entry, so that it is in effect while the loop runs;
    // rounding depends on the floating-point environment of the thread.
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    // MixedRealLoop::Frame selects the loop for mixed element types. Min and Max pass Driver
    // instead and export mixed real binaryVectorOp instances, which the exports below do not
    // include for these four operations.
    detail::simdRealEntry<PlusSSE2Ftor, PlusFtor, detail::MixedRealLoop::Frame>(dst, a, b, strideDst, strideA,
                                                                                strideB, count);
}

template <class T0, class T1, class T2>
void Minus(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
           unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    detail::simdRealEntry<MinusSSE2Ftor, MinusFtor, detail::MixedRealLoop::Frame>(dst, a, b, strideDst, strideA,
                                                                                strideB, count);
}

template <class T0, class T1, class T2>
void Times(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
           unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    detail::simdRealEntry<TimesSSE2Ftor, TimesFtor, detail::MixedRealLoop::Frame>(dst, a, b, strideDst, strideA,
                                                                                strideB, count);
}

template <class T0, class T1, class T2>
void Rdivide(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
             unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    detail::simdRealEntry<RdivideSSE2Ftor, RdivideFtor, detail::MixedRealLoop::Frame>(dst, a, b, strideDst, strideA,
                                                                                strideB, count);
}

// Adding +0.0 changes no number except -0.0, since -0.0 + 0.0 is +0.0. The sign of a zero
// imaginary part can therefore differ between an element in a block and one in the scalar loop,
// and a bitwise comparison of results has to allow for that.
template <class T0, class T1, class T2>
unsigned long Plus(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                   unsigned long strideA, unsigned long strideB, unsigned long count)
                   noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return splitEntry<PlusSSE2Ftor, PlusFtor>(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count);
}

template <class T0, class T1, class T2>
unsigned long Minus(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                    unsigned long strideA, unsigned long strideB, unsigned long count)
                    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return splitEntry<MinusSSE2Ftor, MinusFtor>(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB,
                                                count);
}

// Exported instances.
#define VXKIT_ARITH_FTORS(T0, T1, T2)       \
    template struct PlusFtor<T0, T1, T2>;   \
    template struct MinusFtor<T0, T1, T2>;  \
    template struct TimesFtor<T0, T1, T2>;  \
    template struct RdivideFtor<T0, T1, T2>;

// The entry templates are defined in this source file, so other units link to the instances listed
// here. Times and Rdivide appear only in their real form; their split overloads are instantiated
// in complex_arith.cpp.
#define VXKIT_ARITH_ENTRIES(T0, T1, T2)                                                                        \
    template void Plus<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long);    \
    template void Minus<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long);   \
    template void Times<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long);   \
    template void Rdivide<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long); \
    template unsigned long Plus<T0, T1, T2>(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,         \
                                            unsigned long, unsigned long);                                     \
    template unsigned long Minus<T0, T1, T2>(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,        \
                                             unsigned long, unsigned long);

// Only the call operators of the vector functors are exported, not their one-sided helpers.
#define VXKIT_ARITH_SIMD(T, V)                                                                                  \
    template V PlusSSE2Ftor<V>::operator()(V, V) const;                                                                            \
    template V MinusSSE2Ftor<V>::operator()(V, V) const;                                                                           \
    template V TimesSSE2Ftor<V>::operator()(V, V) const;                                                                           \
    template V RdivideSSE2Ftor<V>::operator()(V, V) const;                                                                         \
    template void binaryVectorSSE2OpFloat(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long, \
                                          PlusSSE2Ftor<V>, PlusFtor<T, T, T>);                                  \
    template void binaryVectorSSE2OpFloat(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long, \
                                          MinusSSE2Ftor<V>, MinusFtor<T, T, T>);                                \
    template void binaryVectorSSE2OpFloat(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long, \
                                          TimesSSE2Ftor<V>, TimesFtor<T, T, T>);                                \
    template void binaryVectorSSE2OpFloat(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long, \
                                          RdivideSSE2Ftor<V>, RdivideFtor<T, T, T>);                            \
    template unsigned long binaryVectorSSE2OpFloat(T*, T*, T*, T*, T*, T*, unsigned long, unsigned long,        \
                                                   unsigned long, unsigned long, PlusSSE2Ftor<V>,               \
                                                   PlusFtor<T, T, T>);                                          \
    template unsigned long binaryVectorSSE2OpFloat(T*, T*, T*, T*, T*, T*, unsigned long, unsigned long,        \
                                                   unsigned long, unsigned long, MinusSSE2Ftor<V>,              \
                                                   MinusFtor<T, T, T>);

// Meant for mixed triples: a same-type call in splitEntry takes the SSE2 driver, whose split
// instances VXKIT_ARITH_SIMD exports.
#define VXKIT_ARITH_MIXED_SPLIT(T0, T1, T2)                                                                   \
    template unsigned long binaryVectorOp(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,          \
                                          unsigned long, unsigned long, PlusFtor<T0, T1, T2>);                \
    template unsigned long binaryVectorOp(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,          \
                                          unsigned long, unsigned long, MinusFtor<T0, T1, T2>);

// Explicit instantiation of a struct covers only the members defined by that point, so this has to
// stay below the call operators. The complex operators of TimesFtor and RdivideFtor are not
// defined in this file and are instantiated one by one in complex_arith.cpp.
VXKIT_BINARY_TYPES(VXKIT_ARITH_FTORS)

VXKIT_BINARY_TYPES(VXKIT_ARITH_ENTRIES)

VXKIT_ARITH_SIMD(double, f64x2)
VXKIT_ARITH_SIMD(float, f32x4)

VXKIT_ARITH_MIXED_SPLIT(float, float, double)
VXKIT_ARITH_MIXED_SPLIT(float, double, float)

}  // namespace vx

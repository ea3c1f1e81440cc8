// Element-wise floored modulus and truncated remainder. Double and mixed instances compute the kernel
// and the reset check for every element and store +0.0 where the check says the quotient is an integer
// up to rounding; (float, float, float) uses the single kernels with their own reset test.
#include <type_traits>

#include "binary/work_type.hpp"
#include "frame/binary_drivers.hpp"
#include "frame/fp_environment.hpp"
#include "frame/operation_table.hpp"
#include "vxkit/binary/mod_rem.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace vx {

using detail::Work;

namespace {

// IsMod is a template argument, so the kernel is picked at compile time. Work looks at T1 and T2
// alone: two float operands take the single branch, double or mixed operands the double one.
template <bool IsMod, class T0, class T1, class T2>
inline T0 modRem(T1 a, T2 b) {
    if constexpr (std::is_same_v<Work<T0, T1, T2>, float>) {
        return IsMod ? sk_scalar::Mod<float>(a, b) : sk_scalar::Rem<float>(a, b);
    } else {
        const double x = a, y = b;
        // The check reads the operands, not the remainder, because a quotient that rounds to an
        // integer can leave a remainder far from zero: in double, 0.3 is slightly less than 3 *
        // 0.1, so the exact truncated remainder is about 0.1, not 0.
        const bool reset = sk_scalar::detail::CheckResetTheComputedResultToZeroForRemMod<double>(x, y);
        // The two kernels differ where the operands have opposite signs: for -7 and 3 the floored
        // modulus is -7 + 3 * 3 = 2, the truncated remainder -7 + 2 * 3 = -1.
        const double r = IsMod ? sk_scalar::detail::skFdlibm_mod(x, y) : sk_scalar::detail::skFdlibm_fmod(x, y);
        // The reset discards r together with its sign, so the zero is positive for negative
        // operands too. Conversion to T0 comes last, after the work in double.
        return T0(reset ? 0.0 : r);
    }
}

}  // namespace

// Mod calls this rule directly and ComplexInterleavedModRC through an adapter, so both take their
// remainder from the same code.
template <class T0, class T1, class T2>
T0 ModFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    return modRem<true, T0, T1, T2>(a, b);
}

template <class T0, class T1, class T2>
T0 RemFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    return modRem<false, T0, T1, T2>(a, b);
}

// Strides count elements, not bytes. binaryVectorOp hands the call straight to frame::binaryLoop,
// with no alignment test of its own.
template <class T0, class T1, class T2>
void Mod(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
         unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    binaryVectorOp(dst, a, b, strideDst, strideA, strideB, count, ModFtor<T0, T1, T2>());
}

template <class T0, class T1, class T2>
void Rem(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
         unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    binaryVectorOp(dst, a, b, strideDst, strideA, strideB, count, RemFtor<T0, T1, T2>());
}

// Both operands stay real arrays; RealResultAsComplex fits the real functor to the complex
// destination, so no complex modulus is involved.
template <class T0, class T1, class T2>
void ComplexInterleavedModRC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count)
                             noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::realToComplexLoop(dst, a, b, strideDst, strideA, strideB, count,
                             frame::RealResultAsComplex<ModFtor<T0, T1, T2>>());
}

template <class T0, class T1, class T2>
void ComplexInterleavedRemRC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count)
                             noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::realToComplexLoop(dst, a, b, strideDst, strideA, strideB, count,
                             frame::RealResultAsComplex<RemFtor<T0, T1, T2>>());
}

// Exported instances.
#define VXKIT_MOD_REM(T0, T1, T2)                                                                                \
    template struct ModFtor<T0, T1, T2>;                                                                         \
    template struct RemFtor<T0, T1, T2>;                                                                         \
    template void Mod<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long);     \
    template void Rem<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long);     \
    template void ComplexInterleavedModRC<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, \
                                                      unsigned long);                                            \
    template void ComplexInterleavedRemRC<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, \
                                                      unsigned long);                                            \
    template void binaryVectorOp(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long,       \
                                 ModFtor<T0, T1, T2>);                                                           \
    template void binaryVectorOp(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long,       \
                                 RemFtor<T0, T1, T2>);

// Explicit instantiation needs the template bodies, so this line must stay below the definitions.
// Instantiating binaryVectorOp as well lets other units link against the driver for these
// functors.
VXKIT_BINARY_TYPES(VXKIT_MOD_REM)

}  // namespace vx

// Bitwise a & b, a | b, a ^ b and ~a for every integer type, all on the SIMD drivers. Nothing is
// checked; a caller whose bit-complement request is out of range calls vxBitcmpError
// (scalar_api/integer_scalar.cpp), which throws bitcmpRangeError.
#include "integer/bitwise.hpp"

#include "integer/instances.hpp"

namespace vx {

// Defaulted out of line, so the destructor's code is emitted here and not in each file that
// includes the class.
bitcmpRangeError::~bitcmpRangeError() = default;

// Both functors must give the same bits, since count and alignment decide which one handles an
// element. With int, count 10, unit strides and aligned pointers, elements 0 to 7 go in blocks of
// four and 8 and 9 through the scalar functor.
template <class T>
void IntVectorBitand(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                     unsigned long count) {
    binaryVectorSSE2Op(dst, a, b, strideDst, strideA, strideB, count, IntBitandSSE2Ftor<T>(), IntBitandFtor<T>());
}

// With unit strides whose pointers never reach a 16-byte boundary at the same index, the driver's
// peel loop runs to count and the scalar functor does all the work.
template <class T>
void IntVectorBitor(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                    unsigned long count) {
    binaryVectorSSE2Op(dst, a, b, strideDst, strideA, strideB, count, IntBitorSSE2Ftor<T>(), IntBitorFtor<T>());
}

template <class T>
void IntVectorBitxor(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                     unsigned long count) {
    binaryVectorSSE2Op(dst, a, b, strideDst, strideA, strideB, count, IntBitxorSSE2Ftor<T>(), IntBitxorFtor<T>());
}

// With strideSrc 0 and at least one whole block, the driver complements *src once and writes that
// vector repeatedly.
template <class T>
void IntVectorBitcmp(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    unaryVectorSSE2Op(dst, src, strideDst, strideSrc, count, IntBitcmpSSE2Ftor<T>(), IntBitcmpFtor<T>());
}

// The entry bodies are defined only in this file, so other files link against these instances; a
// new operation needs both an entry line and a driver line.
#define VXKIT_BITWISE_INSTANCES(T)                                              \
    VXKIT_INT_SAME_TYPE_INSTANCE(IntVectorBitand, T)                            \
    VXKIT_INT_SAME_TYPE_INSTANCE(IntVectorBitor, T)                             \
    VXKIT_INT_SAME_TYPE_INSTANCE(IntVectorBitxor, T)                            \
    VXKIT_INT_UNARY_INSTANCE(IntVectorBitcmp, T)                                \
    VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntBitandSSE2Ftor<T>, IntBitandFtor<T>) \
    VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntBitorSSE2Ftor<T>, IntBitorFtor<T>)   \
    VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntBitxorSSE2Ftor<T>, IntBitxorFtor<T>) \
    VXKIT_INT_UNARY_DRIVER_INSTANCE(T, IntBitcmpSSE2Ftor<T>, IntBitcmpFtor<T>)
VXKIT_INT_ALL_TYPES(VXKIT_BITWISE_INSTANCES)

}  // namespace vx

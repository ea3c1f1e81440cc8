// Bitwise And, Or, Xor and the bit complement over the eight integer types, and the exception the
// caller raises for an out-of-range bit-complement request.
#ifndef VXKIT_INTEGER_BITWISE_HPP
#define VXKIT_INTEGER_BITWISE_HPP

#include <exception>

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

namespace vx {

template <class T>
VXKIT_API void IntVectorBitand(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                               unsigned long count);

template <class T>
VXKIT_API void IntVectorBitor(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                              unsigned long count);

template <class T>
VXKIT_API void IntVectorBitxor(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                               unsigned long count);

template <class T>
VXKIT_API void IntVectorBitcmp(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);

}  // namespace vx

namespace vx {

// Thrown by vxBitcmpError; carries nothing beyond std::exception.
class VXKIT_API bitcmpRangeError : public std::exception {
public:
    ~bitcmpRangeError() override;
};

template <class T>
struct VXKIT_API IntBitandFtor {
    T operator()(T a, T b) const;
};
template <class T>
struct VXKIT_API IntBitandSSE2Ftor {
    typedef typename IntVectorOf<T>::type V;
    V operator()(V a, V b) const;
};
template <class T>
struct VXKIT_API IntBitorFtor {
    T operator()(T a, T b) const;
};
template <class T>
struct VXKIT_API IntBitorSSE2Ftor {
    typedef typename IntVectorOf<T>::type V;
    V operator()(V a, V b) const;
};
template <class T>
struct VXKIT_API IntBitxorFtor {
    T operator()(T a, T b) const;
};
template <class T>
struct VXKIT_API IntBitxorSSE2Ftor {
    typedef typename IntVectorOf<T>::type V;
    V operator()(V a, V b) const;
};

template <class T>
struct VXKIT_API IntBitcmpFtor {
    T operator()(T x) const;
};

template <class T>
struct VXKIT_API IntBitcmpSSE2Ftor {
    typedef typename IntVectorOf<T>::type V;
    V operator()(V x) const;
};

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_INT_BINARY, void, IntVectorBitand, IntVectorBitor, IntVectorBitxor)
VX_CONST_SOURCES(VX_CONST_UNARY, void, IntVectorBitcmp)

}  // namespace vx

#endif

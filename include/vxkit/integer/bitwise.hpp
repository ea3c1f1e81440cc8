// Bitwise And, Or, Xor and the bit complement over the eight integer types, and the exception the
// caller raises for an out-of-range bit-complement request.
#ifndef VXKIT_INTEGER_BITWISE_HPP
#define VXKIT_INTEGER_BITWISE_HPP

#include <exception>

#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

VXKIT_INT_SAME_TYPE_ENTRY(IntVectorBitand)
VXKIT_INT_SAME_TYPE_ENTRY(IntVectorBitor)
VXKIT_INT_SAME_TYPE_ENTRY(IntVectorBitxor)
VXKIT_INT_UNARY_ENTRY(IntVectorBitcmp)

namespace vx {

// Thrown by vxBitcmpError; carries nothing beyond std::exception.
class VXKIT_API bitcmpRangeError : public std::exception {
public:
    ~bitcmpRangeError() override;
};

#define VXKIT_INT_BITWISE_FTORS(Name)                              \
    template <class T>                                             \
    struct VXKIT_API Name##Ftor {                                  \
        T operator()(T a, T b) const;                              \
    };                                                             \
    template <class T>                                             \
    struct VXKIT_API Name##SSE2Ftor {                              \
        typedef typename IntVectorOf<T>::type V;                   \
        V operator()(V a, V b) const;                              \
    };

VXKIT_INT_BITWISE_FTORS(IntBitand)
VXKIT_INT_BITWISE_FTORS(IntBitor)
VXKIT_INT_BITWISE_FTORS(IntBitxor)
#undef VXKIT_INT_BITWISE_FTORS

template <class T>
struct VXKIT_API IntBitcmpFtor {
    T operator()(T x) const;
};

template <class T>
struct VXKIT_API IntBitcmpSSE2Ftor {
    typedef typename IntVectorOf<T>::type V;
    V operator()(V x) const;
};

}  // namespace vx

#endif

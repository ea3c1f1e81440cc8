// Saturating integer a * b and rounded a / b. Narrow types with a double: one double operation and
// the rounding conversion; 64-bit types with a double: exact. An integral broadcast double that is not
// -0.0 (whose quotients differ) runs the same-type operation.
#include "integer/instances.hpp"
#include "integer/times_rdivide.hpp"

namespace vx {

using namespace integer;

template <class T>
void IntVectorTimes(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                    unsigned long count) {
    sameType<(sizeof(T) <= 2)>(dst, a, b, strideDst, strideA, strideB, count, IntTimesSSE2Ftor(),
                               IntTimesFtor<T>());
}

template <class T>
void IntVectorRdivide(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA,
                      unsigned long strideB, unsigned long count) {
    sameType<integer::kDivisionLanes<T>>(dst, a, b, strideDst, strideA, strideB, count,
                                         IntRdivideSSE2Ftor(), RdivideFtorOf<T>());
}

VXKIT_INT_COMMON_DOUBLE_ENTRIES(IntVectorTimes, IntTimesFtor<T>)
VXKIT_INT_COMMON_DOUBLE_ENTRIES(IntVectorRdivide, RdivideFtorOf<T>)

#define VXKIT_TIMES_RDIVIDE_INSTANCES(T)          \
    VXKIT_INT_BINARY_INSTANCES(IntVectorTimes, T) \
    VXKIT_INT_BINARY_INSTANCES(IntVectorRdivide, T)
VXKIT_INT_ALL_TYPES(VXKIT_TIMES_RDIVIDE_INSTANCES)

#define VXKIT_TIMES_DRIVER(T) VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntTimesSSE2Ftor, IntTimesFtor<T>)
#define VXKIT_RDIVIDE_DRIVER(T) VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntRdivideSSE2Ftor, RdivideFtorOf<T>)
VXKIT_TIMES_DRIVER(signed char)
VXKIT_TIMES_DRIVER(unsigned char)
VXKIT_TIMES_DRIVER(short)
VXKIT_TIMES_DRIVER(unsigned short)
VXKIT_RDIVIDE_DRIVER(signed char)
VXKIT_RDIVIDE_DRIVER(unsigned char)
VXKIT_RDIVIDE_DRIVER(short)
VXKIT_RDIVIDE_DRIVER(unsigned short)
VXKIT_RDIVIDE_DRIVER(int)

}  // namespace vx

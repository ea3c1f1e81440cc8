// Explicit instantiation of the exported integer entries and driver instances, one macro per shape.
#ifndef VXKIT_INTEGER_INSTANCES_HPP
#define VXKIT_INTEGER_INSTANCES_HPP

#include "vxkit/export.h"

#define VXKIT_INT_SAME_TYPE_INSTANCE(Name, T) \
    template VXKIT_API void Name<T>(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long);

#define VXKIT_INT_BINARY_INSTANCES(Name, T)                                                               \
    VXKIT_INT_SAME_TYPE_INSTANCE(Name, T)                                                                 \
    template VXKIT_API void Name<T>(T*, T*, double*, unsigned long, unsigned long, unsigned long, unsigned long); \
    template VXKIT_API void Name<T>(T*, double*, T*, unsigned long, unsigned long, unsigned long, unsigned long);

#define VXKIT_INT_UNARY_INSTANCE(Name, T) \
    template VXKIT_API void Name<T>(T*, T*, unsigned long, unsigned long, unsigned long);

#define VXKIT_INT_BINARY_DRIVER_INSTANCE(T, VF, SF)                                                      \
    template VXKIT_API void binaryVectorSSE2Op<T, T, VF, SF>(T*, T*, T*, unsigned long, unsigned long,    \
                                                             unsigned long, unsigned long, VF, SF);

#define VXKIT_INT_UNARY_DRIVER_INSTANCE(T, VF, SF) \
    template VXKIT_API void unaryVectorSSE2Op<T, T, VF, SF>(T*, T*, unsigned long, unsigned long, unsigned long, VF, SF);

// X(T) for the narrow types, the 64-bit types, and all eight.
#define VXKIT_INT_NARROW_TYPES(X) \
    X(signed char) X(unsigned char) X(short) X(unsigned short) X(int) X(unsigned int)
#define VXKIT_INT_WIDE_TYPES(X) X(long long) X(unsigned long long)
#define VXKIT_INT_ALL_TYPES(X) VXKIT_INT_NARROW_TYPES(X) VXKIT_INT_WIDE_TYPES(X)

#endif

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

// X(T, args...) for each type of a list: the 8- and 16-bit types; those and int (the types whose
// division runs in lanes); the narrow types; the signed narrow types; all eight.
#define VXKIT_INT_EACH_8_16(X, ...) \
    X(signed char, __VA_ARGS__) X(unsigned char, __VA_ARGS__) X(short, __VA_ARGS__) X(unsigned short, __VA_ARGS__)
#define VXKIT_INT_EACH_DIVISION_LANES(X, ...) VXKIT_INT_EACH_8_16(X, __VA_ARGS__) X(int, __VA_ARGS__)
#define VXKIT_INT_EACH_NARROW(X, ...) VXKIT_INT_EACH_DIVISION_LANES(X, __VA_ARGS__) X(unsigned int, __VA_ARGS__)
#define VXKIT_INT_EACH_SIGNED_NARROW(X, ...) X(signed char, __VA_ARGS__) X(short, __VA_ARGS__) X(int, __VA_ARGS__)
#define VXKIT_INT_EACH(X, ...) \
    VXKIT_INT_EACH_NARROW(X, __VA_ARGS__) X(long long, __VA_ARGS__) X(unsigned long long, __VA_ARGS__)

// X(T) for the narrow types, the 64-bit types, and all eight.
#define VXKIT_INT_APPLY_TO_TYPE(T, X) X(T)
#define VXKIT_INT_NARROW_TYPES(X) VXKIT_INT_EACH_NARROW(VXKIT_INT_APPLY_TO_TYPE, X)
#define VXKIT_INT_WIDE_TYPES(X) X(long long) X(unsigned long long)
#define VXKIT_INT_ALL_TYPES(X) VXKIT_INT_NARROW_TYPES(X) VXKIT_INT_WIDE_TYPES(X)

// The three entries of binary operation Name for all eight types, and the driver instances of the
// functors VF and SF<T> for each type of the list Each (one of the VXKIT_INT_EACH lists).
#define VXKIT_INT_BINARY_INSTANCES_OF(T, Name) VXKIT_INT_BINARY_INSTANCES(Name, T)
#define VXKIT_INT_BINARY_ENTRIES(Name) VXKIT_INT_EACH(VXKIT_INT_BINARY_INSTANCES_OF, Name)
#define VXKIT_INT_BINARY_DRIVER_OF(T, VF, SF) VXKIT_INT_BINARY_DRIVER_INSTANCE(T, VF, SF<T>)
#define VXKIT_INT_BINARY_DRIVERS(Each, VF, SF) Each(VXKIT_INT_BINARY_DRIVER_OF, VF, SF)
#define VXKIT_INT_UNARY_DRIVER_OF(T, VF, SF) VXKIT_INT_UNARY_DRIVER_INSTANCE(T, VF, SF<T>)
#define VXKIT_INT_UNARY_DRIVERS(Each, VF, SF) Each(VXKIT_INT_UNARY_DRIVER_OF, VF, SF)

#endif

// The one-value functions vxDoubleScalar<Name> and vxSingleScalar<Name> of a kernel pair, each its
// precision's kernel computed in the default floating-point environment.
#ifndef VXKIT_SCALAR_API_ONE_VALUE_HPP
#define VXKIT_SCALAR_API_ONE_VALUE_HPP

#include "frame/fp_environment.hpp"

// Each expansion defines a double and a float function that set up the environment before the
// kernel runs, so the kernel's arithmetic happens under it. The definitions are not inline, so a
// given Name may be expanded in only one source file of a program.
#define VXKIT_ONE_VALUE_UNARY(Name, doubleKernel, singleKernel) \
    double vxDoubleScalar##Name(double x) {                     \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                           \
        return doubleKernel(x);                                 \
    }                                                           \
    float vxSingleScalar##Name(float x) {                       \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                           \
        return singleKernel(x);                                 \
    }
// The kernel is pasted as text in front of the call, so a functor temporary works as well as a
// function name: MaxDouble() becomes MaxDouble()(a, b).
#define VXKIT_ONE_VALUE_BINARY(Name, doubleKernel, singleKernel) \
    double vxDoubleScalar##Name(double a, double b) {            \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                            \
        return doubleKernel(a, b);                               \
    }                                                            \
    float vxSingleScalar##Name(float a, float b) {               \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                            \
        return singleKernel(a, b);                               \
    }

#endif

// The real kernels by precision, for the binary operations.
#ifndef VXKIT_BINARY_REAL_KERNELS_HPP
#define VXKIT_BINARY_REAL_KERNELS_HPP

#include "kernels/real/by_precision.hpp"

#endif

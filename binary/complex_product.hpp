// The complex product, for the binary operations.
#ifndef VXKIT_BINARY_COMPLEX_PRODUCT_HPP
#define VXKIT_BINARY_COMPLEX_PRODUCT_HPP

#include "kernels/complex/complex_product.hpp"

#endif

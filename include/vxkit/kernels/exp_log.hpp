// Declarations are added with the kernels of this family.
#ifndef VXKIT_KERNELS_EXP_LOG_HPP
#define VXKIT_KERNELS_EXP_LOG_HPP

#include "vxkit/export.h"

#endif

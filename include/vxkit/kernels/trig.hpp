// Declarations are added with the kernels of this family.
#ifndef VXKIT_KERNELS_TRIG_HPP
#define VXKIT_KERNELS_TRIG_HPP

#include "vxkit/export.h"

#endif

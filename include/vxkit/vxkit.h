/* C interface of libvxkit: the functions exported under plain names. Compiles as C and C++. */
#ifndef VXKIT_VXKIT_H
#define VXKIT_VXKIT_H

#include "vxkit/export.h"
#include "vxkit/version.h"
#include "vxkit/complex_scalar.h"
#include "vxkit/integer_scalar.h"
#include "vxkit/scalar.h"

#endif

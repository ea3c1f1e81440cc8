/* C interface of libvxkit: the functions exported under plain names. Compiles as C and C++. */
#ifndef VXKIT_VXKIT_H
#define VXKIT_VXKIT_H

#include "vxkit/export.h"
#include "vxkit/version.h"

#endif

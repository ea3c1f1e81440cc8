// libvxkit: everything the library exports.
#ifndef VXKIT_VXKIT_HPP
#define VXKIT_VXKIT_HPP

#include "vxkit/vxkit.h"
#include "vxkit/frame.hpp"
#include "vxkit/binary/arith.hpp"

#endif

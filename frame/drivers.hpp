// Every driver family of vxkit/frame.hpp, for the files that use several; an operation that needs
// one family includes that family's header.
#ifndef VXKIT_FRAME_DRIVERS_HPP
#define VXKIT_FRAME_DRIVERS_HPP

#include "frame/binary_drivers.hpp"
#include "frame/maybe_complex_drivers.hpp"
#include "frame/predicate_loop.hpp"
#include "frame/unary_drivers.hpp"

#endif

// libvxkit: everything the library exports.
#ifndef VXKIT_VXKIT_HPP
#define VXKIT_VXKIT_HPP

#include "vxkit/vxkit.h"
#include "vxkit/frame.hpp"
#include "vxkit/binary/arith.hpp"
#include "vxkit/binary/atan2_hypot.hpp"
#include "vxkit/binary/min_max.hpp"
#include "vxkit/binary/mod_rem.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/unary/classification.hpp"
#include "vxkit/unary/sign_rounding.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"
#include "vxkit/unary/degree.hpp"
#include "vxkit/integer/drivers.hpp"
#include "vxkit/integer/arith.hpp"
#include "vxkit/integer/rem_mod.hpp"
#include "vxkit/integer/power.hpp"
#include "vxkit/integer/min_max_sign.hpp"
#include "vxkit/integer/bitwise.hpp"
#include "vxkit/kernels/complex/hyperbolic.hpp"
#include "vxkit/kernels/complex/trig.hpp"
#include "vxkit/kernels/degree.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/kernels/reduction.hpp"
#include "vxkit/kernels/remainder.hpp"
#include "vxkit/kernels/trig.hpp"

#endif

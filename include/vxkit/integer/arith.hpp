// Integer Plus, Minus, Times and Rdivide: the declarations are in plus_minus.hpp and
// times_rdivide.hpp, named like their sources; this header includes both for older includes.
#ifndef VXKIT_INTEGER_ARITH_HPP
#define VXKIT_INTEGER_ARITH_HPP

#include "vxkit/integer/exact64.hpp"
#include "vxkit/integer/plus_minus.hpp"
#include "vxkit/integer/times_rdivide.hpp"

#endif

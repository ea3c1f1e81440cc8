// Special double values the complex tables are written in: infinity, the NaNs, and pi and its
// fractions rounded to double (from their bit patterns).
#ifndef VXKIT_TESTS_SUPPORT_SPECIAL_VALUES_HPP
#define VXKIT_TESTS_SUPPORT_SPECIAL_VALUES_HPP

#include <limits>

#include "support/bits.hpp"

namespace vxtest::special {

inline const double inf = std::numeric_limits<double>::infinity();
inline const double nan = std::numeric_limits<double>::quiet_NaN();  // +NaN, quiet
inline const double dnan = dbl(0xFFF8000000000000);                  // the default NaN
inline const double pi = dbl(0x400921FB54442D18);
inline const double halfPi = dbl(0x3FF921FB54442D18);
inline const double quarterPi = dbl(0x3FE921FB54442D18);

}  // namespace vxtest::special

#endif

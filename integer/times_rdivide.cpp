// Saturating integer a * b and rounded a / b. Narrow types with a double: one double operation and
// the rounding conversion; 64-bit types with a double: exact. An integral broadcast double that is not
// -0.0 (whose quotients differ) runs the same-type operation.
#include "integer/instances.hpp"
#include "integer/times_rdivide.hpp"

namespace vx {

using namespace integer;

VXKIT_INT_COMMON_OPERATION(IntVectorTimes, (sizeof(T) <= 2), IntTimesSSE2Ftor, IntTimesFtor, VXKIT_INT_EACH_8_16)
VXKIT_INT_COMMON_OPERATION(IntVectorRdivide, kDivisionLanes<T>, IntRdivideSSE2Ftor, RdivideFtorOf,
                           VXKIT_INT_EACH_DIVISION_LANES)

}  // namespace vx

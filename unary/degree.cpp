// SinD, CosD, TanD, CotD, CscD and SecD over arrays. The real values come from the degree kernels,
// which are exact at multiples of 45 degrees; CotD, CscD and SecD divide 1 by them. Complex angles
// go through the complex degree kernels, CscD and SecD through the complex reciprocal of the complex
// sine and cosine unless the source's imaginary part is zero.
#include "vxkit/unary/degree.hpp"

#include "frame/entries.hpp"
#include "frame/operation_table.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/degree_internal.hpp"
#include "vxkit/kernels/complex/trig.hpp"

namespace vx {

namespace sk = sk_scalar::detail;

VXKIT_DEGREE_OPERATIONS(VXKIT_UNARY_ENTRIES)

// Exported instances: the functors, the drivers of the maybe-complex entries, and the entries.
VXKIT_DEGREE_OPERATIONS(VXKIT_UNARY_INSTANCES)

}  // namespace vx

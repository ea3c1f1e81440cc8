// Sqrt, Exp, Expm1, Log, Log2, Log10 and Log1p over arrays. Sqrt and the logarithms stop a real-only
// request before the first element below their real domain (x < 0; x < -1 for Log1p; -0 and NaN never
// stop) and give that element its complex value when the caller asks for complex output.
#include "frame/entries.hpp"
#include "frame/operation_table.hpp"
#include "kernels/complex/complex_exp.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_lanes.hpp"
#include "kernels/real/lane_table.hpp"
#include "unary/complex_log1p.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace vx {

namespace sk = sk_scalar::detail;

VXKIT_SQRT_EXP_LOG_OPERATIONS(VXKIT_UNARY_ENTRIES)

// Exported instances: the functors, the drivers of the maybe-complex entries, and the entries.
VXKIT_SQRT_EXP_LOG_OPERATIONS(VXKIT_UNARY_INSTANCES)

}  // namespace vx

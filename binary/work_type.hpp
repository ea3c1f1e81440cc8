// The precision an element of a binary floating-point operation is computed in: the element type for
// same-type instances, double for the mixed single/double ones (single operands widen exactly).
#ifndef VXKIT_BINARY_WORK_TYPE_HPP
#define VXKIT_BINARY_WORK_TYPE_HPP

#include <type_traits>

namespace vx::detail {

template <class T0, class T1, class T2>
using Work = std::conditional_t<std::is_same_v<T1, T2>, T1, double>;

}  // namespace vx::detail

#endif

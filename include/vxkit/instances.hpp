// The type combinations the library provides, checked where each operation is declared. A call of
// a combination it does not provide (vx::Plus<float, double, double>, say) fails to compile with a
// message that names the ones it does, instead of failing to link. The check is the operand of the
// declaration's noexcept: it is false for every provided combination, so the entries stay
// potentially throwing as before, and it changes no exported symbol's name.
#ifndef VXKIT_INSTANCES_HPP
#define VXKIT_INSTANCES_HPP

#include <type_traits>

namespace vx::detail {

template <class T0, class T1, class T2>
constexpr bool kBinaryFloatTypes =
    (std::is_same_v<T0, double> && std::is_same_v<T1, double> && std::is_same_v<T2, double>) ||
    (std::is_same_v<T0, float> && std::is_same_v<T1, float> && std::is_same_v<T2, float>) ||
    (std::is_same_v<T0, float> && std::is_same_v<T1, float> && std::is_same_v<T2, double>) ||
    (std::is_same_v<T0, float> && std::is_same_v<T1, double> && std::is_same_v<T2, float>);

// Binary floating-point operations: (T0, T1, T2) = destination, first and second source types.
template <class T0, class T1, class T2>
constexpr bool requireBinaryFloatTypes() {
    static_assert(kBinaryFloatTypes<T0, T1, T2>,
                  "binary floating-point operations exist for <T0, T1, T2> = <double, double, double>, "
                  "<float, float, float>, <float, float, double> and <float, double, float>");
    return false;
}

}  // namespace vx::detail

#endif

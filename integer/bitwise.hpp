// Functors of the bitwise operations: one 128-bit instruction for every lane width.
#ifndef VXKIT_INTEGER_BITWISE_IMPL_HPP
#define VXKIT_INTEGER_BITWISE_IMPL_HPP

#include "integer/drivers.hpp"
#include "integer/lane_ops.hpp"
#include "vxkit/integer/bitwise.hpp"

namespace vx {

template <class T>
inline T IntBitandFtor<T>::operator()(T a, T b) const {
    return T(a & b);
}
template <class T>
inline T IntBitorFtor<T>::operator()(T a, T b) const {
    return T(a | b);
}
template <class T>
inline T IntBitxorFtor<T>::operator()(T a, T b) const {
    return T(a ^ b);
}
template <class T>
inline T IntBitcmpFtor<T>::operator()(T x) const {
    return T(~x);
}

template <class T>
inline typename IntBitandSSE2Ftor<T>::V IntBitandSSE2Ftor<T>::operator()(V a, V b) const {
    return integer::typed<V>(_mm_and_si128(integer::raw(a), integer::raw(b)));
}
template <class T>
inline typename IntBitorSSE2Ftor<T>::V IntBitorSSE2Ftor<T>::operator()(V a, V b) const {
    return integer::typed<V>(_mm_or_si128(integer::raw(a), integer::raw(b)));
}
template <class T>
inline typename IntBitxorSSE2Ftor<T>::V IntBitxorSSE2Ftor<T>::operator()(V a, V b) const {
    return integer::typed<V>(_mm_xor_si128(integer::raw(a), integer::raw(b)));
}
template <class T>
inline typename IntBitcmpSSE2Ftor<T>::V IntBitcmpSSE2Ftor<T>::operator()(V x) const {
    return integer::typed<V>(_mm_xor_si128(integer::raw(x), integer::lanes::ones()));
}

}  // namespace vx

#endif

// Integer Power over the eight integer types, alone or with a double operand. Results saturate; an
// exponent must be a non-negative integer: a negative, fractional or NaN one throws scalarPowerError.
#ifndef VXKIT_INTEGER_POWER_HPP
#define VXKIT_INTEGER_POWER_HPP

#include <exception>

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/integer/drivers.hpp"

namespace vx {

template <class T>
VXKIT_API void IntVectorPower(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                              unsigned long count);
template <class T>
VXKIT_API void IntVectorPower(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                              unsigned long strideB, unsigned long count);
template <class T>
VXKIT_API void IntVectorPower(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                              unsigned long strideB, unsigned long count);

}  // namespace vx

namespace vx {

// Thrown for an invalid integer exponent; carries nothing beyond std::exception.
class VXKIT_API scalarPowerError : public std::exception {
public:
    ~scalarPowerError() override;
};

// Throws a default-constructed scalarPowerError.
[[noreturn]] VXKIT_API void IntScalarPowerErrorMsg();

// Checks the exponent of every element and throws on an invalid one.
template <class T>
struct VXKIT_API IntPowerFtor {
    T operator()(T a, T b) const;
    T operator()(T a, double x) const;
    T operator()(double x, T b) const;
};

// The power by a double for unsigned 64-bit integers, with the check.
template <>
VXKIT_API unsigned long long IntPowerFtor<unsigned long long>::operator()(unsigned long long a, double x) const;

// No check: only for exponents known to be valid.
template <class T>
struct VXKIT_API IntPowerNoCheckFtor {
    T operator()(T a, T b) const;
};

// Lane-wise saturating power by square-and-multiply in 16-bit lanes (8- and 16-bit types).
struct VXKIT_API IntPowerSSE2NoCheckFtor {
    i8x16 operator()(i8x16 a, i8x16 b) const;
    u8x16 operator()(u8x16 a, u8x16 b) const;
    i16x8 operator()(i16x8 a, i16x8 b) const;
    u16x8 operator()(u16x8 a, u16x8 b) const;
};

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_INT_BINARY, void, IntVectorPower)
VX_CONST_SOURCES(VX_CONST_INT_DOUBLE, void, IntVectorPower)

}  // namespace vx

#endif

// Integer a^b. Exponents are checked in index order: the first invalid one throws scalarPowerError
// with the earlier results written and the rest untouched; a rejected broadcast exponent throws
// before anything is written.
#include "integer/instances.hpp"
#include "integer/power.hpp"

namespace vx {

using namespace integer;

scalarPowerError::~scalarPowerError() = default;

void IntScalarPowerErrorMsg() { throw scalarPowerError(); }

template <>
unsigned long long IntPowerFtor<unsigned long long>::operator()(unsigned long long a, double x) const {
    checkExponent(x);
    if (x < kTwo64) return powerUnsigned64(a, u64(x));
    if (a == 0) return 0;
    if (a == 1) return isFinite(x) ? 1 : 0;  // 1^Inf is NaN in double
    return kMax<u64>;
}

namespace {

// The unchecked same-type carrier of each type.
template <class T>
void powerUnchecked(T* dst, T* a, T* b, unsigned long sD, unsigned long sA, unsigned long sB, unsigned long count) {
    sameType<(sizeof(T) <= 2)>(dst, a, b, sD, sA, sB, count, IntPowerSSE2NoCheckFtor(), IntPowerNoCheckFtor<T>());
}

}  // namespace

template <class T>
void IntVectorPower(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                    unsigned long count) {
    if (count == 0) return;
    if constexpr (kSigned<T>) {
        if (strideB == 0) {
            checkExponent(*b);
            powerUnchecked(dst, a, b, strideDst, strideA, strideB, count);
        } else {
            entryLoop(dst, a, b, strideDst, strideA, strideB, count, IntPowerFtor<T>());
        }
    } else {
        powerUnchecked(dst, a, b, strideDst, strideA, strideB, count);
    }
}

template <class T>
void IntVectorPower(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                    unsigned long strideB, unsigned long count) {
    if (count == 0) return;
    T k;
    if (strideB == 0 && asInteger(*b, k)) {
        checkExponent(k);
        powerUnchecked(dst, a, &k, strideDst, strideA, 0, count);
        return;
    }
    entryLoop(dst, a, b, strideDst, strideA, strideB, count, IntPowerFtor<T>());
}

template <class T>
void IntVectorPower(T* dst, double* a, T* b, unsigned long strideDst, unsigned long strideA,
                    unsigned long strideB, unsigned long count) {
    if (count == 0) return;
    T k;
    if (strideA == 0 && asInteger(*a, k)) {
        IntVectorPower<T>(dst, &k, b, strideDst, 0, strideB, count);
        return;
    }
    entryLoop(dst, a, b, strideDst, strideA, strideB, count, IntPowerFtor<T>());
}

#define VXKIT_POWER_INSTANCES(T) VXKIT_INT_BINARY_INSTANCES(IntVectorPower, T)
VXKIT_INT_ALL_TYPES(VXKIT_POWER_INSTANCES)

#define VXKIT_POWER_DRIVER(T) VXKIT_INT_BINARY_DRIVER_INSTANCE(T, IntPowerSSE2NoCheckFtor, IntPowerNoCheckFtor<T>)
VXKIT_POWER_DRIVER(signed char)
VXKIT_POWER_DRIVER(unsigned char)
VXKIT_POWER_DRIVER(short)
VXKIT_POWER_DRIVER(unsigned short)

}  // namespace vx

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
    if (std::isless(x, kTwo64)) return powerUnsigned64(a, toU64(x));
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
    VXKIT_INTEGER_FP_ENVIRONMENT;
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

// A broadcast integral exponent is checked once, then the unchecked carrier runs.
template <class T>
void IntVectorPower(T* dst, T* a, double* b, unsigned long strideDst, unsigned long strideA,
                    unsigned long strideB, unsigned long count) {
    VXKIT_INTEGER_FP_ENVIRONMENT;
    const auto checkedOnce = [](T* d, T* x, T* k, auto... s) {
        checkExponent(*k);
        powerUnchecked(d, x, k, s...);
    };
    entryDouble(dst, a, b, strideDst, strideA, strideB, count, checkedOnce, IntPowerFtor<T>());
}

VXKIT_INT_COMMON_DOUBLE_ENTRY(IntVectorPower, IntPowerFtor<T>, double, T)

VXKIT_INT_BINARY_ENTRIES(IntVectorPower)
VXKIT_INT_BINARY_DRIVERS(VXKIT_INT_EACH_8_16, IntPowerSSE2NoCheckFtor, IntPowerNoCheckFtor)

}  // namespace vx

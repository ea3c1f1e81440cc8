// The one-value integer functions: the same rules as the array operations.
#include <gtest/gtest.h>

#include "integer/operands.hpp"
#include "vxkit/integer/min_max_sign.hpp"
#include "vxkit/integer/rem_mod.hpp"
#include "vxkit/integer_scalar.h"

namespace {

using namespace itest;

TEST(IntScalar, EdgeCases) {
    // Results saturate: 128 does not fit signed 8 bits, so the magnitude of -128 is 127.
    EXPECT_EQ(vxIntScalarAbs_sint8(-128), 127);
    EXPECT_EQ(vxIntScalarAbs_sint32(-2147483647 - 1), 2147483647);
    // mod takes the sign of the divisor: the remainder of -7 by 3 is -1, and adding 3 gives 2. rem
    // keeps the -1, as checked below.
    EXPECT_EQ(vxIntScalarMod_sint16(-7, 3), 2);
    EXPECT_EQ(vxIntScalarMod_sint16(7, -3), -2);
    // A zero divisor is an ordinary input with a defined result: mod returns the dividend, rem
    // returns 0.
    EXPECT_EQ(vxIntScalarMod_uint8(200, 0), 200);
    EXPECT_EQ(vxIntScalarMod_sint32(5, -1), 0);
    EXPECT_EQ(vxIntScalarRem_sint8(-128, -1), 0);
    EXPECT_EQ(vxIntScalarRem_sint8(-7, 3), -1);
    EXPECT_EQ(vxIntScalarRem_uint32(9, 0), 0u);
    EXPECT_EQ(vxIntScalarSign_uint16(0), 0);
    EXPECT_EQ(vxIntScalarSign_sint32(-5), -1);
    EXPECT_EQ(vxIntScalarMax_uint16(3, 65535), 65535);
    EXPECT_EQ(vxIntScalarMin_sint16(-3, 2), -3);
}

// Each scalar function equals its array operation on every pair of operands.
template <class T>
void agreesWithArrays(T (*abs)(T), T (*sign)(T), T (*mx)(T, T), T (*mn)(T, T), T (*rem)(T, T), T (*mod)(T, T)) {
    const std::vector<T> v = integerOperands<T>(40);
    for (T a : v) {
        T r;
        vx::IntVectorAbs<T>(&r, &a, 1, 1, 1);
        // ASSERT leaves the function at the first mismatch, so one broken rule does not print a
        // line for every remaining pair.
        ASSERT_EQ(abs(a), r);
        vx::IntVectorSign<T>(&r, &a, 1, 1, 1);
        ASSERT_EQ(sign(a), r);
        for (T b : v) {
            vx::IntVectorMax<T>(&r, &a, &b, 1, 1, 1, 1);
            ASSERT_EQ(mx(a, b), r);
            vx::IntVectorMin<T>(&r, &a, &b, 1, 1, 1, 1);
            ASSERT_EQ(mn(a, b), r);
            vx::IntVectorRem<T>(&r, &a, &b, 1, 1, 1, 1);
            ASSERT_EQ(rem(a, b), r) << show(a) << " rem " << show(b);
            vx::IntVectorMod<T>(&r, &a, &b, 1, 1, 1, 1);
            ASSERT_EQ(mod(a, b), r) << show(a) << " mod " << show(b);
        }
    }
}

// The suffix is pasted into the six function names and the test name. T has to be the exact
// parameter type of those functions, since function pointers do not convert between integer types.
#define VXKIT_SCALAR_AGREES(suffix, T)                                                              \
    TEST(IntScalar, AgreesWithArrays_##suffix) {                                                    \
        agreesWithArrays<T>(&vxIntScalarAbs_##suffix, &vxIntScalarSign_##suffix, &vxIntScalarMax_##suffix, \
                            &vxIntScalarMin_##suffix, &vxIntScalarRem_##suffix, &vxIntScalarMod_##suffix); \
    }
VXKIT_SCALAR_AGREES(sint8, signed char)
VXKIT_SCALAR_AGREES(uint8, unsigned char)
VXKIT_SCALAR_AGREES(sint16, short)
VXKIT_SCALAR_AGREES(uint16, unsigned short)
VXKIT_SCALAR_AGREES(sint32, int)
VXKIT_SCALAR_AGREES(uint32, unsigned int)

}  // namespace

// Bitwise operations on every path, and the bit-complement range error.
#include <gtest/gtest.h>

#include "integer/operands.hpp"
#include "vxkit/integer/bitwise.hpp"
#include "vxkit/integer_scalar.h"

namespace {

using namespace itest;

// An empty fixture that only carries the element type; each TYPED_TEST below runs once for each
// type in AllIntegers.
template <class T>
class IntBitwise : public ::testing::Test {};
TYPED_TEST_SUITE(IntBitwise, AllIntegers);

TYPED_TEST(IntBitwise, AndOrXor) {
    typedef TypeParam T;
    const std::vector<T> v = integerOperands<T>(60);
    // The operators promote narrow types to int, so each reference lambda casts its result back to
    // T.
    checkAllPaths<T, T, T>(&vx::IntVectorBitand<T>, v, v, [](T a, T b) { return T(a & b); });
    checkAllPaths<T, T, T>(&vx::IntVectorBitor<T>, v, v, [](T a, T b) { return T(a | b); });
    checkAllPaths<T, T, T>(&vx::IntVectorBitxor<T>, v, v, [](T a, T b) { return T(a ^ b); });
}

TYPED_TEST(IntBitwise, Bitcmp) {
    typedef TypeParam T;
    const std::vector<T> v = integerOperands<T>();
    for (unsigned long sS : {1ul, 0ul, 2ul}) {
        const std::size_t n = v.size();
        // A broadcast source is allocated as one element with stride 1, while the driver is still
        // told stride 0. Reading a second element would therefore leave the buffer's data.
        vxtest::Guarded<T> dst(n), src(sS == 0 ? 1 : n, sS == 0 ? 1 : sS);
        for (std::size_t i = 0; i < (sS == 0 ? 1 : n); ++i) src.set(i, v[i]);
        vx::IntVectorBitcmp<T>(dst.data(), src.data(), 1, sS, n);
        // The cast matters for narrow types: ~0 is the int -1, which becomes 255 as an unsigned
        // char.
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(dst.get(i), T(~v[sS == 0 ? 0 : i]));
    }
}

TEST(IntBitwise, EdgeCases) {
    unsigned char u = 0, ur;
    vx::IntVectorBitcmp<unsigned char>(&ur, &u, 1, 1, 1);
    EXPECT_EQ(ur, 255);
    signed char s[2] = {0, 127}, sr[2];
    vx::IntVectorBitcmp<signed char>(sr, s, 1, 1, 2);
    EXPECT_EQ(sr[0], -1);
    EXPECT_EQ(sr[1], -128);
    // Written as a subtraction because 9223372036854775808 does not fit in a long long literal.
    long long m = -9223372036854775807ll - 1, mr;
    vx::IntVectorBitcmp<long long>(&mr, &m, 1, 1, 1);
    EXPECT_EQ(mr, 9223372036854775807ll);
    // Three aligned unsigned 64-bit elements: one vector step and one scalar tail element.
    vxtest::Guarded<unsigned long long> a(3), ones(1), out(3);
    for (int i = 0; i < 3; ++i) a.set(i, 0x0123456789ABCDEFull * (i + 1));
    // ANDing with all ones returns the other operand, so the expected output is a itself.
    ones.set(0, ~0ull);
    out.snapshot();
    vx::IntVectorBitand<unsigned long long>(out.data(), a.data(), ones.data(), 1, 1, 0, 3);
    EXPECT_TRUE(out.onlyFirstWritten(3));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out.get(i), a.get(i));
    // The output still holds the nonzero AND results, so the zeros checked next must come from
    // this call.
    vx::IntVectorBitxor<unsigned long long>(out.data(), a.data(), a.data(), 1, 1, 1, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out.get(i), 0u);
}

TEST(IntBitwise, BitcmpErrorThrows) {
    // The first check needs this type to be thrown; the second shows that it can also be caught as
    // std::exception.
    EXPECT_THROW(vxBitcmpError(), vx::bitcmpRangeError);
    EXPECT_THROW(vxBitcmpError(), std::exception);
}

}  // namespace

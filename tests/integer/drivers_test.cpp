// The integer SIMD drivers: for every alignment of contiguous buffers, every stride pattern and
// broadcast, and every count up to a peel, two blocks and the longest tail, the results equal the
// scalar functor's, and nothing outside the destination elements is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "integer/bitwise.hpp"
#include "integer/harness.hpp"
#include "integer/min_max_sign.hpp"
#include "integer/plus_minus.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"

namespace {

using namespace itest;

// Carries the element type only; the block width and the functors are worked out from it inside
// the tests.
template <class T>
class IntDrivers : public ::testing::Test {};
TYPED_TEST_SUITE(IntDrivers, AllIntegers);

// Runs one call on fresh random operands and checks it against SF element by element. Offsets are
// in bytes, strides in elements. Its ASSERTs leave only this function, so callers must test
// HasFatalFailure themselves.
template <class T, class VF, class SF>
void binaryCase(unsigned long count, unsigned long sD, unsigned long sA, unsigned long sB, std::size_t offD,
                std::size_t offA, std::size_t offB, vxtest::Random& rng) {
    // A stride of 0 allocates a full buffer at stride 1, but the driver is still passed 0. The
    // random elements after the first then give a wrong result if a broadcast source is stepped
    // through.
    vxtest::Guarded<T> d(count, sD == 0 ? 1 : sD, offD), a(count, sA == 0 ? 1 : sA, offA),
        b(count, sB == 0 ? 1 : sB, offB);
    for (unsigned long i = 0; i < count; ++i) {
        a.set(i, T(rng.bits64()));
        b.set(i, T(rng.bits64()));
    }
    d.snapshot();
    a.snapshot();
    b.snapshot();
    vx::binaryVectorSSE2Op(d.data(), a.data(), b.data(), sD, sA, sB, count, VF(), SF());
    ASSERT_TRUE(d.onlyFirstWritten(sD == 0 ? (count ? 1 : 0) : count));
    ASSERT_TRUE(a.unchanged());
    ASSERT_TRUE(b.unchanged());
    if (sD == 0) {
        if (count) {
            // With destination stride 0 each result lands on the same element and the last one
            // stays. For count 5 and strides 0, 1, 0 that is SF(a[4], b[0]).
            ASSERT_EQ(d.get(0), SF()(a.get(sA ? count - 1 : 0), b.get(sB ? count - 1 : 0)));
        }
        return;
    }
    for (unsigned long i = 0; i < count; ++i) {
        ASSERT_EQ(d.get(i), SF()(a.get(sA ? i : 0), b.get(sB ? i : 0)))
            << "i " << i << " count " << count << " strides " << sD << sA << sB << " offsets " << offD << ","
            << offA << "," << offB;
    }
}

template <class T, class VF, class SF>
void allBinaryPaths() {
    vxtest::Random rng(sizeof(T));
    // Elements in a 16-byte block, from 16 for one-byte types down to 2 for 64-bit ones.
    constexpr unsigned long L = 16 / sizeof(T);
    // Every element-aligned offset of the three contiguous buffers.
    for (std::size_t offD = 0; offD < 16; offD += sizeof(T)) {
        for (std::size_t offA = 0; offA < 16; offA += sizeof(T)) {
            for (std::size_t offB = 0; offB < 16; offB += sizeof(T)) {
                // A peel and a tail of at most L - 1 elements each plus two blocks make 4L - 2,
                // which this range includes. For short that is 7 + 16 + 7 = 30, below 32.
                for (unsigned long n = 0; n < 4 * L; ++n) {
                    binaryCase<T, VF, SF>(n, 1, 1, 1, offD, offA, offB, rng);
                    if (::testing::Test::HasFatalFailure()) return;
                }
            }
        }
    }
    // Every stride pattern from broadcast to 3, aligned and shifted by one element.
    for (unsigned long sD = 0; sD <= 3; ++sD) {
        for (unsigned long sA = 0; sA <= 3; ++sA) {
            for (unsigned long sB = 0; sB <= 3; ++sB) {
                for (std::size_t off : {std::size_t(0), sizeof(T)}) {
                    for (unsigned long n = 0; n < 4 * L; ++n) {
                        // The a operand stays aligned while the destination and b shift together.
                        binaryCase<T, VF, SF>(n, sD, sA, sB, off, 0, off, rng);
                        if (::testing::Test::HasFatalFailure()) return;
                    }
                }
            }
        }
    }
}

TYPED_TEST(IntDrivers, BinaryPaths) {
    typedef TypeParam T;
    SCOPED_TRACE(vxtest::seedNote());
    allBinaryPaths<T, vx::IntBitxorSSE2Ftor<T>, vx::IntBitxorFtor<T>>();
    // The vector plus is exercised only for types of up to 4 bytes; if constexpr keeps it from
    // being instantiated for the 64-bit ones.
    if constexpr (sizeof(T) <= 4) allBinaryPaths<T, vx::IntPlusSSE2Ftor, vx::IntPlusFtor<T>>();
}

TYPED_TEST(IntDrivers, UnaryPaths) {
    typedef TypeParam T;
    constexpr unsigned long L = 16 / sizeof(T);
    vxtest::Random rng(3 + sizeof(T));
    // The first four shapes pair aligned and shifted buffers at unit stride: both aligned, both
    // shifted alike, then only one of them shifted. The others cover a broadcast source, strides
    // above 1 and a destination stride of 0.
    const struct {
        unsigned long sD, sS;
        std::size_t offD, offS;
    } shapes[] = {{1, 1, 0, 0}, {1, 1, sizeof(T), sizeof(T)}, {1, 1, 0, sizeof(T)}, {1, 1, sizeof(T), 0},
                  {1, 0, 0, 0}, {2, 1, 0, 0},  {1, 3, 0, 0}, {0, 1, 0, 0}, {2, 0, 0, sizeof(T)}};
    for (const auto& s : shapes) {
        for (unsigned long n = 0; n < 4 * L; ++n) {
            vxtest::Guarded<T> d(n, s.sD == 0 ? 1 : s.sD, s.offD), src(n, s.sS == 0 ? 1 : s.sS, s.offS);
            for (unsigned long i = 0; i < n; ++i) src.set(i, T(rng.bits64()));
            d.snapshot();
            vx::unaryVectorSSE2Op(d.data(), src.data(), s.sD, s.sS, n, vx::IntBitcmpSSE2Ftor<T>(),
                                  vx::IntBitcmpFtor<T>());
            ASSERT_TRUE(d.onlyFirstWritten(s.sD == 0 ? (n ? 1 : 0) : n));
            // With destination stride 0 only the last result survives, so the loop starts at n - 1
            // and makes a single comparison.
            const unsigned long last = s.sD == 0 && n ? n - 1 : 0;
            for (unsigned long i = s.sD == 0 ? last : 0; i < n; ++i) {
                ASSERT_EQ(d.get(s.sD == 0 ? 0 : i), T(~src.get(s.sS ? i : 0))) << "n " << n << " i " << i;
            }
        }
    }
}

// In place with equal strides: every element reads its operands before its result is written.
TEST(IntDrivers, InPlace) {
    for (unsigned long stride : {1ul, 2ul}) {
        // The buffers are rebuilt for each stride because the call overwrites a.
        std::vector<short> a(64), b(64), expected(64);
        for (int i = 0; i < 64; ++i) {
            a[i] = short(1000 * i - 30000);
            b[i] = short(777 * i);
            // Worked out before the call, while a still holds its operands.
            expected[i] = vx::IntPlusFtor<short>()(a[i], b[i]);
        }
        // Starting at element 1 shifts the buffers by 2 bytes. The count keeps the last index
        // inside the 64 elements: stride 2 gives 31 elements, ending at index 61.
        vx::IntVectorPlus<short>(a.data() + 1, a.data() + 1, b.data() + 1, stride, stride, stride, 63 / stride);
        for (unsigned long i = 0; i < 63 / stride; ++i) EXPECT_EQ(a[1 + i * stride], expected[1 + i * stride]);
    }
}

}  // namespace

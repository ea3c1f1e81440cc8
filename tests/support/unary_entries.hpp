// Shapes of the unary array entries as callables, and the check that a destination holds exactly the
// expected elements, for the tests of the unary operation families.
#ifndef VXKIT_TESTS_SUPPORT_UNARY_ENTRIES_HPP
#define VXKIT_TESTS_SUPPORT_UNARY_ENTRIES_HPP

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>

#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "support/table_entries.hpp"  // the entry shapes

namespace vxtest {

// count results of `width` scalars each written with destination stride sD: with stride 0 only the
// last remains in element 0. want(i, w0, w1) gives the expected scalars of result i.
template <class T, class Want>
void expectWritten(const Guarded<T>& dst, std::size_t width, ul sD, ul count, Want want) {
    EXPECT_TRUE(dst.onlyFirstWritten(sD == 0 ? std::min<ul>(count, 1) : count));
    for (ul i = 0; i < count; ++i) {
        const std::size_t at = sD == 0 ? 0 : i;
        if (sD == 0 && i + 1 != count) continue;
        T w[2];
        want(i, w[0], w[1]);
        for (std::size_t j = 0; j < width; ++j) EXPECT_TRUE(sameBits(dst.get(at, j), w[j])) << "element " << i;
    }
}

}  // namespace vxtest

#endif

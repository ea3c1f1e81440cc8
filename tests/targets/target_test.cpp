// The choice of target: VXKIT_ISA names a target at most as wide as the machine's best; anything
// else gives the best.
#include <gtest/gtest.h>

#include <cstdio>

#include "targets/target.hpp"

namespace {

using vx::targets::requestedTarget;
using vx::targets::Target;

// The best target is an argument here, not read from the machine, so each row expects the same
// result wherever the test runs.
TEST(Target, RequestNamesALowerTargetOrFallsBackToTheBest) {
    struct Case {
        const char* value;
        Target best, expected;
        const char* why;
    };
    const Case cases[] = {
        {nullptr, Target::avx2, Target::avx2, "unset: the best"},
        {"", Target::avx512, Target::avx512, "empty: the best"},
        {"sse2", Target::avx512, Target::sse2, "a lower target is forced"},
        {"avx2", Target::avx512, Target::avx2, "a lower target is forced"},
        {"avx512", Target::avx512, Target::avx512, "the best itself"},
        {"avx512", Target::avx2, Target::avx2, "unsupported: falls back, never faults"},
        {"avx2", Target::sse2, Target::sse2, "unsupported: falls back"},
        {"AVX2", Target::avx512, Target::avx512, "names are lower case"},
        {"neon", Target::avx2, Target::avx2, "unknown: the best"},
    };
    for (const Case& c : cases) {
        // The unset row holds a null pointer, which is printed as a word because it has no
        // characters to show.
        EXPECT_EQ(requestedTarget(c.value, c.best), c.expected) << (c.value ? c.value : "(null)") << ": " << c.why;
    }
}

TEST(Target, TheActiveTargetIsSupportedAndFixed) {
    const Target active = vx::targets::activeTarget();
    // Comparing as integers means something only while the enumerators of Target are numbered from
    // narrowest to widest, so a new target has to keep that order.
    EXPECT_LE(static_cast<int>(active), static_cast<int>(vx::targets::bestSupportedTarget()));
    // A second call has to repeat the first answer.
    EXPECT_EQ(vx::targets::activeTarget(), active);
    // The test passes on whichever target was chosen, so this line is what ties a log to one.
    std::printf("active target: %s (best supported: %s)\n", vx::targets::targetName(active),
                vx::targets::targetName(vx::targets::bestSupportedTarget()));
}

}  // namespace

// The rounding conversion of a double to an integer type and the exact rounding helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "integer/model.hpp"
#include "support/bits.hpp"

namespace {

using namespace vx::integer;

// The order of steps decides the results: cap at the maximum, add the half, truncate, saturate.
// For signed char 127.5 is capped to 127, becomes 127.5 again and truncates to 127, while unsigned
// char gets 128.
TEST(IntModel, RoundingConversion) {
    struct Case {
        double v;
        long long s8, u8, s32;
        unsigned long long u32;
        const char* why;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {2.5, 3, 3, 3, 3, "halves round away from zero"},
        {-2.5, -3, 0, -3, 0, "negative halves too; unsigned negatives are 0"},
        {0.49999999999999994, 1, 1, 1, 1, "the half is added in double and rounds up"},
        {127.5, 127, 128, 128, 128, "min(v, MAX) before the half"},
        {-128.5, -128, 0, -129, 0, ""},
        {nan, 0, 0, 0, 0, "NaN gives 0"},
        {-1.0, -1, 0, -1, 0, ""},
        {-0.0, 0, 0, 0, 0, ""},
        {INFINITY, 127, 255, 2147483647, 4294967295ull, "+Inf saturates"},
        {-INFINITY, -128, 0, -2147483647 - 1, 0, ""},
        {4294967295.5, 127, 255, 2147483647, 4294967295ull, "truncated on 64 bits"},
        {-2147483648.5, -128, 0, -2147483647 - 1, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fromDouble<signed char>(c.v), c.s8) << c.v << " " << c.why;
        EXPECT_EQ(fromDouble<unsigned char>(c.v), c.u8) << c.v << " " << c.why;
        EXPECT_EQ(fromDouble<int>(c.v), c.s32) << c.v << " " << c.why;
        EXPECT_EQ(fromDouble<unsigned int>(c.v), c.u32) << c.v << " " << c.why;
    }
}

// Unlike the conversion above, these helpers work on the exact value, so 0.49999999999999994
// rounds to 0 and is no tie. From 2^52 up doubles have no fraction, so 2^53 + 2 comes back
// unchanged.
TEST(IntModel, ExactRoundingHelpers) {
    struct Case {
        double x, round, floor;
        bool tie;
    };
    const Case cases[] = {
        {2.5, 3, 2, true},         {-2.5, -3, -3, true},       {0.5, 1, 0, true},
        {-0.5, -1, -1, true},      {0.49999999999999994, 0, 0, false},
        {-0.3, -0.0, -1, false},   {0x1p51 + 0.5, 0x1p51 + 1, 0x1p51, true},
        {0x1p53 + 2, 0x1p53 + 2, 0x1p53 + 2, false}, {1.75, 2, 1, false},
        {-1.25, -1, -2, false},    {-0.0, -0.0, -0.0, false},
    };
    for (const Case& c : cases) {
        // The comparison is by bits because the sign of a zero counts: -0.3 must round to -0.0,
        // and an ordinary == would accept +0.0 as well.
        EXPECT_BITS(roundHalfAway(c.x), c.round);
        EXPECT_BITS(floorExact(c.x), c.floor);
        EXPECT_EQ(isTie(c.x), c.tie) << c.x;
    }
}

}  // namespace

// Mod and Rem over arrays: which kernel each instance uses, the +0.0 of a reset, broadcast divisors and
// the real-to-complex entries.
#include <gtest/gtest.h>

#include <cmath>

#include "support/bits.hpp"
#include "support/guarded.hpp"
#include "support/random.hpp"
#include "vxkit/binary/mod_rem.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace {

using namespace sk_scalar::detail;
using vxtest::sameBits;

// Gives the reference value for the double and mixed instances. The reset check comes first and
// returns a plain 0.0, so the sign of a is lost there; past it, a floored or a truncated kernel
// runs.
double expectedDouble(bool isMod, double a, double b) {
    if (CheckResetTheComputedResultToZeroForRemMod<double>(a, b)) return 0.0;
    return isMod ? skFdlibm_mod(a, b) : skFdlibm_fmod(a, b);
}

TEST(ModRemArrays, EveryInstanceFollowsItsRule) {
    vxtest::Random rng(31);
    SCOPED_TRACE(vxtest::seedNote());
    constexpr unsigned long n = 512;
    double da[n], db[n], d[n];
    float fa[n], fb[n], f[n], fm[n];
    for (unsigned long i = 0; i < n; ++i) {
        const bool exact = i % 4 == 0;  // exact multiples exercise the reset
        db[i] = rng.uniform(-10, 10);
        // The multiplier is a whole number, but the product is rounded, so a / b may miss an
        // integer by a last bit. That is the situation the reset has to catch.
        da[i] = exact ? db[i] * std::floor(rng.uniform(-50, 50)) : rng.mixedDouble();
        fb[i] = float(db[i]);
        fa[i] = exact ? fb[i] * 3.0f : rng.mixedFloat();
    }
    // Both passes write into the same d, f and fm, so the comparison has to stay inside this loop.
    for (int isMod = 0; isMod < 2; ++isMod) {
        if (isMod) {
            vx::Mod<double, double, double>(d, da, db, 1, 1, 1, n);
            vx::Mod<float, float, float>(f, fa, fb, 1, 1, 1, n);
            vx::Mod<float, float, double>(fm, fa, db, 1, 1, 1, n);
        } else {
            vx::Rem<double, double, double>(d, da, db, 1, 1, 1, n);
            vx::Rem<float, float, float>(f, fa, fb, 1, 1, 1, n);
            vx::Rem<float, float, double>(fm, fa, db, 1, 1, 1, n);
        }
        for (unsigned long i = 0; i < n; ++i) {
            ASSERT_TRUE(sameBits(d[i], expectedDouble(isMod, da[i], db[i]))) << i;
            const float single = isMod ? sk_scalar::Mod<float>(fa[i], fb[i]) : sk_scalar::Rem<float>(fa[i], fb[i]);
            ASSERT_TRUE(sameBits(f[i], single)) << i;
            // The mixed instance works on fa widened to double and narrows once at the end.
            // Computing in float would already round db and give other bits.
            ASSERT_TRUE(sameBits(fm[i], float(expectedDouble(isMod, fa[i], db[i])))) << i;
        }
    }
}

TEST(ModRemArrays, NamedCases) {
    float a = 5.5f, out;
    double b = 2, nb = -2;
    vx::Mod<float, float, double>(&out, &a, &b, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(out, 1.5f));
    // 5.5 / -2 is -2.75, floored to -3, and 5.5 - 6 = -0.5. Truncation gives -2 and 5.5 - 4 = 1.5,
    // as the Rem call below expects.
    vx::Mod<float, float, double>(&out, &a, &nb, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(out, -0.5f)) << "floored: the sign of the divisor";
    vx::Rem<float, float, double>(&out, &a, &nb, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(out, 1.5f)) << "truncated: the sign of the dividend";
    // A reset stores +0.0, also for a negative dividend; an integer divisor disables it.
    double x = -0.3, y = 0.1, r;
    // In binary, 3 * 0.1 lies slightly above 0.3, so a bare fmod would return about -0.1 here
    // instead of zero.
    vx::Rem<double, double, double>(&r, &x, &y, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(r, 0.0));
    vx::Mod<double, double, double>(&r, &x, &y, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(r, 0.0));
    float fx = -0.3f, fr;
    vx::Mod<float, float, double>(&fr, &fx, &y, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(fr, float(expectedDouble(true, fx, y))));
    double z = -6, three = 3;
    vx::Rem<double, double, double>(&r, &z, &three, 1, 1, 1, 1);
    EXPECT_TRUE(sameBits(r, -0.0)) << "integer divisor: fmod's -0";
}

TEST(ModRemArrays, BroadcastDivisorAndRealToComplex) {
    double a[3] = {7, -7, 8}, b[1] = {3};
    vxtest::Guarded<double> d(3, 1, 0, 2);
    // Divisor stride 0 rereads b[0] for each element, so the real parts are 1, -1 and 2.
    vx::ComplexInterleavedRemRC<double, double, double>(d.data(), a, b, 1, 1, 0, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sameBits(d.get(i, 0), expectedDouble(false, a[i], 3))) << i;
        EXPECT_TRUE(sameBits(d.get(i, 1), 0.0)) << i;
    }
    EXPECT_TRUE(d.onlyFirstWritten(3));
    vxtest::Guarded<float> f(3, 2, 0, 2);
    float fa[3] = {7, -7, 8}, fb[1] = {3};
    vx::ComplexInterleavedModRC<float, float, float>(f.data(), fa, fb, 2, 1, 0, 3);
    // Floored, -7 mod 3 is -7 + 9 = 2, where Rem would give -1.
    EXPECT_TRUE(sameBits(f.get(1, 0), sk_scalar::Mod<float>(-7, 3)));
    EXPECT_TRUE(sameBits(f.get(1, 1), 0.0f));
    EXPECT_TRUE(f.onlyFirstWritten(3));
}

}  // namespace

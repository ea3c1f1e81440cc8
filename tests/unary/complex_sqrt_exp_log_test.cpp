// Complex square root, logarithms, e^z - 1, e^z and log(1 + z) of one value: the special values and
// branch-cut rules bit for bit in both precisions, and the overflow- and underflow-avoiding paths
// against high-precision references to within a few units in the last place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "kernels/complex/complex_exp.hpp"
#include "support/bits.hpp"
#include "support/special_values.hpp"
#include "unary/complex_log1p.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace {

namespace sk = sk_scalar::detail;
using vxtest::dbl;
using vxtest::hex;
using vxtest::sameBits;
using vxtest::special::dnan, vxtest::special::halfPi, vxtest::special::inf, vxtest::special::nan;
using vxtest::special::pi, vxtest::special::quarterPi;

const double dmax = std::numeric_limits<double>::max();
// The quotients pi/ln 2 and pi/ln 10 are spelled as bit patterns because dividing two already
// rounded constants may differ from them in the last bit, and the tables compare bits.
const double piOverLn2 = dbl(0x40122123045B5DEC);
const double piOverLn10 = dbl(0x3FF5D47C4CB2FBA0);
const double ln2 = dbl(0x3FE62E42FEFA39EF);
const double ln10 = dbl(0x40026BB1BBB55516);

// Both results come back through references. One plain function type per precision lets a single
// table driver run any of the functions under test.
typedef void (*Kernel)(double, double, double&, double&);
typedef void (*KernelF)(float, float, float&, float&);

// One row serves both precisions, so it fits only where narrowing the expected double gives the
// right single result. Where it does not, as with angles in base 10, a separate table is needed.
struct Case {
    double re, im, outRe, outIm;
    const char* why;
};

// The table holds values exact in both precisions; single results are the same values narrowed
// (the default NaN narrows to the single default NaN).
void expectTable(Kernel kd, KernelF kf, const char* name, const Case* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const Case& c = cases[i];
        // Left uninitialised on purpose of the call: the kernel has to write both parts on every
        // path, including the NaN and infinity cases.
        double re, im;
        kd(c.re, c.im, re, im);
        // Bits are compared instead of using ==, which would accept -0 for +0 and reject a NaN
        // that is expected. EXPECT rather than ASSERT lets the remaining rows run after a
        // mismatch.
        EXPECT_TRUE(sameBits(re, c.outRe)) << name << "(" << hex(c.re) << ", " << hex(c.im) << ") re: " << c.why;
        EXPECT_TRUE(sameBits(im, c.outIm)) << name << "(" << hex(c.re) << ", " << hex(c.im) << ") im: " << c.why;
        float fr, fi;
        kf(float(c.re), float(c.im), fr, fi);
        EXPECT_TRUE(sameBits(fr, float(c.outRe))) << name << " single re: " << c.why;
        EXPECT_TRUE(sameBits(fi, float(c.outIm))) << name << " single im: " << c.why;
    }
}
// Deduces the row count from the array, so adding a row to a table needs no other change.
template <std::size_t N>
void expectTable(Kernel kd, KernelF kf, const char* name, const Case (&cases)[N]) {
    expectTable(kd, kf, name, cases, N);
}

// Distance in units in the last place between two finite values of one sign (or equal values).
template <class T>
std::uint64_t ulps(T a, T b) {
    // Turns the sign-and-magnitude bits into an ordered integer, so neighbouring values differ by
    // 1. Both zeros map to 0 and the smallest subnormals to 1 and -1, which means this distance
    // cannot tell +0 from -0; use sameBits for that.
    const auto key = [](T x) {
        const std::uint64_t u = vxtest::bitsOf(x);
        const std::uint64_t top = std::uint64_t(1) << (8 * sizeof(T) - 1);
        const std::int64_t magnitude = std::int64_t(u & (top - 1));
        return (u & top) ? -magnitude : magnitude;
    };
    // For one sign the difference of the keys fits in 64 bits. Two huge doubles of opposite sign
    // could exceed the signed range, hence the precondition.
    const std::int64_t d = key(a) - key(b);
    return std::uint64_t(d < 0 ? -d : d);
}

struct Approx {
    double re, im;
    std::uint64_t reRef, imRef;  // correctly rounded reference parts (double bits)
    std::uint64_t tolerance;     // ulps
    const char* why;
};

// Judges the two parts separately, since one can overflow while the other stays finite: exp(710 +
// i) has a finite real part and an infinite imaginary one.
void expectClose(Kernel k, const char* name, const Approx& c) {
    double re, im;
    k(c.re, c.im, re, im);
    const double wr = dbl(c.reRef), wi = dbl(c.imRef);
    // An infinite reference is matched by bits because infinity lies just one step above the
    // largest finite value, so a tolerance of 1 or more would accept that value too. The selection
    // below looks at a single part, the real one first, and the rows in use have at most one
    // infinite part.
    if (std::isinf(wr) || std::isinf(wi)) {
        EXPECT_TRUE(sameBits(std::isinf(wr) ? re : im, std::isinf(wr) ? wr : wi)) << name << ": " << c.why;
    }
    if (!std::isinf(wr)) {
        EXPECT_LE(ulps(re, wr), c.tolerance) << name << " re " << hex(re) << ": " << c.why;
    }
    if (!std::isinf(wi)) {
        EXPECT_LE(ulps(im, wi), c.tolerance) << name << " im " << hex(im) << ": " << c.why;
    }
}

// These wrappers fix one precision each, giving functions whose addresses match Kernel and
// KernelF.
void sqrtD(double x, double y, double& r, double& i) { sk::locComplexSqrt(x, y, r, i); }
void sqrtF(float x, float y, float& r, float& i) { sk::locComplexSqrt(x, y, r, i); }
void logD(double x, double y, double& r, double& i) { sk::locComplexLog(x, y, r, i); }
void logF(float x, float y, float& r, float& i) { sk::locComplexLog(x, y, r, i); }
void log2D(double x, double y, double& r, double& i) { sk::locComplexLog2(x, y, r, i); }
void log2F(float x, float y, float& r, float& i) { sk::locComplexLog2(x, y, r, i); }
void log10D(double x, double y, double& r, double& i) { sk::locComplexLog10(x, y, r, i); }
void log10F(float x, float y, float& r, float& i) { sk::locComplexLog10(x, y, r, i); }
void expm1D(double x, double y, double& r, double& i) { sk::locComplexExpm1(x, y, r, i); }
void expm1F(float x, float y, float& r, float& i) { sk::locComplexExpm1(x, y, r, i); }
void expD(double x, double y, double& r, double& i) { sk::complexExpKernel(x, y, r, i); }
void expF(float x, float y, float& r, float& i) { sk::complexExpKernel(x, y, r, i); }
void log1pD(double x, double y, double& r, double& i) { sk::complexLog1pKernel(x, y, r, i); }
void log1pF(float x, float y, float& r, float& i) { sk::complexLog1pKernel(x, y, r, i); }

TEST(ComplexSqrt, SpecialValuesAndBranchCut) {
    // std::sqrt for complex values cannot serve as the reference here. For -4 - 0i the C rule
    // gives (+0, -2), while this table expects (-0, 2), and for 4 - 0i it expects +0 where C keeps
    // -0.
    const Case cases[] = {
        {4, 0.0, 2, 0.0, "non-negative real axis: the real root, +0"},
        {4, -0.0, 2, 0.0, "finite x >= 0 with a -0 imaginary part still gives +0"},
        {-0.0, 0.0, 0.0, 0.0, "sqrt(-0 + 0i) = +0 + 0i"},
        {-0.0, -0.0, 0.0, 0.0, "sqrt(-0 - 0i) = +0 + 0i"},
        {-4, 0.0, 0.0, 2, "negative real axis from above: (+0, 2)"},
        {-4, -0.0, -0.0, 2, "negative real axis from below: (-0, 2), imaginary part positive"},
        {0, 2, 1, 1, "imaginary axis"},
        {0, -2, 1, -1, "imaginary axis below"},
        {-3, 4, 1, 2, "second quadrant"},
        {-3, -4, 1, -2, "third quadrant"},
        {3, -4, 2, -1, "fourth quadrant"},
        {inf, 0.0, inf, 0.0, "+Inf + 0i"},
        {inf, -0.0, inf, -0.0, "+Inf - 0i keeps the sign of y (conjugate symmetry)"},
        {inf, 1, inf, 0.0, "+Inf + yi = +Inf + 0i"},
        {inf, -1, inf, -0.0, "+Inf - yi = +Inf - 0i"},
        {-inf, 1, 0.0, inf, "-Inf + yi = +0 + Inf i"},
        {-inf, -1, 0.0, -inf, "-Inf - yi = +0 - Inf i"},
        {-inf, 0.0, 0.0, inf, "-Inf + 0i = +0 + Inf i"},
        {-inf, -0.0, -0.0, inf, "-Inf - 0i = -0 + Inf i"},
        {1, inf, inf, inf, "x + Inf i = +Inf + Inf i"},
        {-1, -inf, inf, -inf, "x - Inf i = +Inf - Inf i"},
        {0.0, inf, inf, inf, "zero real part, infinite imaginary part"},
        {-inf, inf, inf, inf, "both infinite"},
        {inf, -inf, inf, -inf, "both infinite, below"},
        {nan, 0.0, dnan, 0.0, "NaN real part, zero imaginary part: (default NaN, +0)"},
        {nan, -0.0, dnan, 0.0, "NaN real part, -0 imaginary part: (default NaN, +0)"},
        {1, nan, dnan, dnan, "NaN imaginary part: both default NaN"},
        {nan, inf, dnan, dnan, "a NaN part wins over an infinite one"},
        {-nan, 1, dnan, dnan, "any NaN gives the default NaN"},
    };
    expectTable(sqrtD, sqrtF, "sqrt", cases);
}

TEST(ComplexSqrt, ExtremeModuliTakeTheScaledPath) {
    double re, im;
    // dbl takes a bit pattern, so dbl(1) is the smallest subnormal and not 1.0. Its root is
    // 2^-537, whose biased exponent 1023 - 537 = 486 = 0x1E6 gives the expected bits.
    sk::locComplexSqrt(-dbl(1), 0.0, re, im);  // -2^-1074: the modulus is subnormal
    EXPECT_TRUE(sameBits(re, 0.0));
    EXPECT_TRUE(sameBits(im, dbl(0x1E60000000000000))) << "2^-537 exactly";
    float fr, fi;
    sk::locComplexSqrt(-vxtest::flt(1), 0.0f, fr, fi);  // -2^-149
    EXPECT_TRUE(sameBits(fr, 0.0f));
    // The exponent -149 is odd, so the root is sqrt(2) * 2^-75 and has no exact single value. It
    // is computed in double and then narrowed.
    EXPECT_TRUE(sameBits(fi, float(std::sqrt(std::ldexp(1.0, -149))))) << "sqrt(2^-149), rounded once";

    // For dmax + dmax i the modulus is dmax * sqrt(2), which overflows although both parts of the
    // root are only near 1e154. For 2^-1074 i each part is sqrt(2^-1075) = sqrt(2) * 2^-538, a
    // normal number.
    const Approx cases[] = {
        {1e308, 1e308, 0x5FEA38D1F21AA181, 0x5FD5B9150EA5FA22, 2, "large modulus, ordinary path"},
        {dmax, dmax, 0x5FF19435CAFFA9F8, 0x5FDD203138F6C828, 2, "overflowing modulus, scaled by 1/8"},
        {-dmax, -dmax, 0x5FDD203138F6C828, 0xDFF19435CAFFA9F8, 2, "overflowing modulus, third quadrant"},
        {0.0, dbl(1), 0x1E56A09E667F3BCD, 0x1E56A09E667F3BCD, 1, "subnormal modulus, scaled by 2^51"},
        {dbl(1), dbl(1), 0x1E619435CAFFA9F9, 0x1E4D203138F6C828, 2, "smallest parts: both results non-zero"},
    };
    for (const Approx& c : cases) expectClose(sqrtD, "sqrt", c);

    const float fmax = std::numeric_limits<float>::max();
    sk::locComplexSqrt(fmax, fmax, fr, fi);
    EXPECT_TRUE(std::isfinite(fr) && std::isfinite(fi)) << hex(fr) << " " << hex(fi);
    // The factor is 2^(1/4) * cos(pi/8) = 1.18921 * 0.92388: the root of the modulus fmax *
    // sqrt(2), turned by half of the angle pi/4. The product is about 2.03e19.
    EXPECT_LE(ulps(fr, float(std::sqrt(double(fmax)) * 1.0986841134678099)), 2u) << hex(fr);
    // In single precision the modulus 1.414 * 2^-149 rounds back to 2^-149. Without scaling,
    // modulus minus real part would be 0 and the imaginary part would vanish, so the check is that
    // both parts stay positive.
    sk::locComplexSqrt(vxtest::flt(1), vxtest::flt(1), fr, fi);
    EXPECT_GT(fr, 0.0f);
    EXPECT_GT(fi, 0.0f);
}

TEST(ComplexLog, SpecialValuesAndBranchCut) {
    // The rows with a -0 real part differ from atan2, which returns pi or -pi there. The last row
    // differs from the standard hypot, which returns +Inf when either argument is infinite, even
    // beside a NaN.
    const Case cases[] = {
        {1, 0.0, 0.0, 0.0, "log(1) = 0"},
        {-1, 0.0, 0.0, pi, "negative real axis from above: +pi"},
        {-1, -0.0, 0.0, -pi, "negative real axis from below: -pi"},
        {-2, 0.0, ln2, pi, "log(-2) = ln 2 + pi i"},
        {0.0, 0.0, -inf, 0.0, "log(0) = -Inf"},
        {-0.0, 0.0, -inf, 0.0, "-0 is not below zero: +0 imaginary part"},
        {-0.0, -0.0, -inf, 0.0, "-0 - 0i: +0 imaginary part"},
        {0.0, 1, 0.0, halfPi, "positive imaginary axis"},
        {0.0, -1, 0.0, -halfPi, "negative imaginary axis"},
        {inf, 0.0, inf, 0.0, "+Inf"},
        {-inf, 0.0, inf, pi, "-Inf from above"},
        {-inf, -0.0, inf, -pi, "-Inf from below"},
        {inf, inf, inf, quarterPi, "both infinite"},
        {nan, 0.0, nan, 0.0, "NaN on the real axis: (NaN, +0)"},
        {1, nan, nan, nan, "NaN imaginary part"},
        {nan, inf, nan, nan, "hypot(NaN, Inf) is NaN here, so is the logarithm"},
    };
    expectTable(logD, logF, "log", cases);
    // The expected real part is ln(dmax) + ln(2)/2 = 709.783 + 0.347 = 710.129, well inside the
    // range even though the modulus itself is not.
    const Approx approx[] = {
        {dmax, dmax, 0x40863108C75A1936, 0x3FE921FB54442D18, 1, "overflowing modulus through the halves"},
    };
    for (const Approx& c : approx) expectClose(logD, "log", c);
    double re, im;
    sk::locComplexLog(dbl(1), dbl(1), re, im);
    // The true modulus is 1.414 * 2^-1074, but the nearest representable value is 2^-1074. The
    // expected logarithm is therefore about -744.44, not the mathematical -744.09.
    EXPECT_TRUE(sameBits(re, sk::skFdlibm_log(dbl(1)))) << "a subnormal modulus rounds (here to 2^-1074)";
    EXPECT_TRUE(sameBits(im, quarterPi));
    float fr, fi;
    const float fmax = std::numeric_limits<float>::max();
    sk::locComplexLog(fmax, fmax, fr, fi);
    EXPECT_LE(ulps(fr, float(88.722839052068 + 0.346573590279973)), 1u) << hex(fr);
}

TEST(ComplexLog2And10, SpecialValuesAndBranchCut) {
    // Angles have two sources: the negative real axis expects the stored quotient, the imaginary
    // axis an angle divided by ln 2. The two can differ in the last bit, so do not swap them
    // between rows.
    const Case log2Cases[] = {
        {8, 0.0, 3, 0.0, "power of two: exact"},
        {-8, 0.0, 3, piOverLn2, "negative real axis: the stored pi/ln 2"},
        {-8, -0.0, 3, -piOverLn2, "negative real axis from below"},
        {0.0, -0.0, -inf, 0.0, "zero"},
        {-inf, 0.0, inf, piOverLn2, "-Inf"},
        {0.0, 4, 2, halfPi / ln2, "imaginary axis: exact modulus, angle / ln 2"},
        {nan, 0.0, nan, 0.0, "NaN on the real axis"},
    };
    expectTable(log2D, log2F, "log2", log2Cases);
    const Case log10Cases[] = {
        {100, 0.0, 2, 0.0, "power of ten"},
        {-0.0, 0.0, -inf, 0.0, "zero"},
        {-nan, 0.0, nan, 0.0, "a NaN with the sign bit set loses it through |x|"},
    };
    expectTable(log10D, log10F, "log10", log10Cases);
    // Angles in base 10: the stored pi/ln 10 of each precision, and atan2 over the stored ln 10.
    const float piOverLn10F = vxtest::flt(0x3FAEA3E3), ln10F = vxtest::flt(0x40135D8E);
    const float quarterPiF = vxtest::flt(0x3F490FDB);
    // Case cannot hold these rows: narrowing piOverLn10 gives 0x3FAEA3E2, one unit below the
    // single constant 0x3FAEA3E3. Each row therefore carries its own single result.
    struct AngleCase {
        double re, im, outIm;
        float outImF;
        const char* why;
    };
    const AngleCase angles[] = {
        {-100, 0.0, piOverLn10, piOverLn10F, "negative real axis: the stored pi/ln 10"},
        {-1, -0.0, -piOverLn10, -piOverLn10F, "negative real axis from below"},
        {inf, -inf, -quarterPi / ln10, -quarterPiF / ln10F, "both infinite: atan2 / ln 10"},
    };
    for (const AngleCase& c : angles) {
        double dr, di;
        sk::locComplexLog10(c.re, c.im, dr, di);
        EXPECT_TRUE(sameBits(di, c.outIm)) << c.why;
        float fr, fi;
        sk::locComplexLog10(float(c.re), float(c.im), fr, fi);
        EXPECT_TRUE(sameBits(fi, c.outImF)) << c.why;
    }

    double re, im;
    sk::locComplexLog2(dbl(1), 0.0, re, im);
    EXPECT_TRUE(sameBits(re, -1074.0)) << "smallest subnormal";
    sk::locComplexLog2(dmax, dmax, re, im);
    EXPECT_TRUE(std::isfinite(re));
    // log2(dmax * sqrt(2)) is 1024.5 to double precision. Halving both parts first gives 1023.5,
    // and adding 1 restores the factor of two.
    EXPECT_LE(ulps(re, dbl(0x4090020000000000)), 1u) << hex(re) << ": log2 of the halves' modulus, plus 1";
    EXPECT_TRUE(sameBits(im, quarterPi / ln2)) << "(pi/4)/ln 2";
    sk::locComplexLog10(dmax, dmax, re, im);
    EXPECT_LE(ulps(re, dbl(0x4073467BD3098DEE)), 1u) << hex(re);
    EXPECT_TRUE(sameBits(im, quarterPi / ln10));
}

TEST(ComplexExp, SpecialValuesAndOverflow) {
    // Several rows rule out a plain product of e^x with the sine and cosine: Inf * 0 at 710 + 0i
    // and 0 * NaN at -Inf + Inf i would both give NaN.
    const Case cases[] = {
        {0.0, 0.0, 1, 0.0, "exp(0) = 1"},
        {710, 0.0, inf, 0.0, "real overflow with a zero imaginary part"},
        {-inf, 5, 0.0, 0.0, "-Inf real part: (+0, +0)"},
        {-inf, inf, 0.0, 0.0, "-Inf real part, infinite imaginary part: (+0, +0)"},
        {-inf, nan, dnan, dnan, "-Inf real part, NaN imaginary part: the NaN sine and cosine stay"},
        {1, nan, dnan, dnan, "NaN imaginary part"},
    };
    expectTable(expD, expF, "exp", cases);
    double re, im;
    sk::complexExpKernel(1.0, -0.0, re, im);
    EXPECT_TRUE(sameBits(re, sk::skFdlibm_exp(1.0)));
    EXPECT_TRUE(sameBits(im, 0.0)) << "a -0 imaginary part gives +0";
    // e^710 is about 2.23e308, above the double limit of 1.80e308. Times cos 1 = 0.5403 it is
    // 1.21e308 and fits; times sin 1 = 0.8415 it is 1.88e308 and overflows.
    expectClose(expD, "exp", {710, 1, 0x7FE57C636CF4F5F8, 0x7FF0000000000000, 2,
                              "e^710 overflows but its product with cos 1 does not"});
    float fr, fi;
    sk::complexExpKernel(89.0f, 1.0f, fr, fi);
    EXPECT_TRUE(std::isfinite(fr)) << hex(fr) << ": single e^89 applied as e^44.5 twice";
    // The reference is formed in double, where e^89 = 4.49e38 fits, and narrowed afterwards to
    // about 2.43e38. The imaginary part, about 3.78e38, exceeds the single range and is not
    // compared.
    EXPECT_LE(ulps(fr, float(std::exp(89.0) * std::cos(1.0))), 4u) << hex(fr);
}

TEST(ComplexExpm1, RealAxisRefinementAndOverflow) {
    const Case cases[] = {
        {0.0, 0.0, 0.0, 0.0, "expm1(0) = 0"},
        {-inf, 1, -1, 0.0, "-Inf real part: (-1, +0)"},
        {-inf, nan, dnan, dnan, "-Inf real part, NaN imaginary part: the sine's default NaN"},
        {inf, 0.0, inf, 0.0, "+Inf on the real axis"},
    };
    expectTable(expm1D, expm1F, "expm1", cases);
    double re, im;
    // Forming e^x and then subtracting 1 would keep only about six digits at 1e-10, so the real
    // axis has to match the real expm1 bit for bit.
    sk::locComplexExpm1(1e-10, 0.0, re, im);
    EXPECT_TRUE(sameBits(re, sk::skFdlibm_expm1(1e-10)));
    EXPECT_TRUE(sameBits(im, 0.0));
    sk::locComplexExpm1(1.0, -0.0, re, im);
    EXPECT_TRUE(sameBits(re, sk::skFdlibm_expm1(1.0)));
    EXPECT_TRUE(sameBits(im, 0.0));
    // In the second row Re(e^z - 1) is about x + (x^2 - y^2)/2 = -1e-8 - 5e-9 = -1.5e-8, the small
    // remainder of terms near 1. In the third, cos 1.47 = 0.1006 brings e^710 down to 2.25e307,
    // while the sine, near 1, leaves the imaginary part overflowing.
    const Approx approx[] = {
        {1e-10, 1e-10, 0x3DDB7CDFD9D7BDBB, 0x3DDB7CDFD9E38C0C, 2, "tiny argument: refined by w*z/log(1 + w)"},
        {-1e-8, 1e-4, 0xBE501B2B27C406E1, 0x3F1A36E2E5FAB668, 4, "cancellation in Re w repaired"},
        {710, 1.47, 0x7FC0018FFF059BDF, 0x7FF0000000000000, 4, "exp(355) applied twice: finite real part"},
    };
    for (const Approx& c : approx) expectClose(expm1D, "expm1", c);
    float fr, fi;
    sk::locComplexExpm1(1e-5f, 1e-5f, fr, fi);
    EXPECT_LE(ulps(fr, 1.0000000e-5f), 2u) << hex(fr) << ": e^z - 1 = z + z^2/2, Re z^2 = 0";
    // The second-order term z^2/2 is 1e-10 i here, which lifts the imaginary part from 1e-5 to
    // 1.00001e-5.
    EXPECT_LE(ulps(fi, 1.00001e-5f), 2u) << hex(fi);
}

TEST(ComplexLog1p, RealAxisCorrectionAndNearMinusOne) {
    const Case cases[] = {
        {-3, 0.0, ln2, pi, "log(1 + -3) = ln 2 + pi i"},
        {-3, -0.0, ln2, -pi, "below the cut"},
        {-1, 0.0, -inf, 0.0, "log1p(-1) = -Inf"},
        {-2, 0.0, 0.0, pi, "log(-1) = pi i"},
        {nan, 0.0, nan, 0.0, "NaN on the real axis: (NaN, +0)"},
    };
    expectTable(log1pD, log1pF, "log1p", cases);
    // At -0.5 + 0.001i, |1+z|^2 - 1 = 0.250001 - 1 = -0.749999, and half of its log1p is
    // -0.693145. At -1 + 1e-10 i the square 1e-20 is lost beside 1, and log1p(-1) would be -Inf
    // instead of ln(1e-10) = -23.026.
    const Approx approx[] = {
        {-0.5, 1e-3, 0xBFE62E3ECD3CDE7E, 0x3F60624C6470E59E, 2, "real part from 0.5*log1p(|1+z|^2 - 1)"},
        {-1, 1e-10, 0xC037069E2AA2AA5B, 0x3FF921FB54442D18, 1,
         "|1 + z| tiny: |1+z|^2 - 1 rounds to -1, the modulus' logarithm stays (finite, not -Inf)"},
    };
    for (const Approx& c : approx) expectClose(log1pD, "log1p", c);
    float fr, fi;
    // The same loss in single precision: 1e-10 - 1 rounds to -1, yet the result must be ln(1e-5),
    // about -11.513.
    sk::complexLog1pKernel(-1.0f, 1e-5f, fr, fi);
    EXPECT_LE(ulps(fr, float(std::log(1e-5f))), 2u) << hex(fr);
}

}  // namespace

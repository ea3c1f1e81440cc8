// Pinned results of the single-precision kernels. No external oracle gives these bits; they were checked
// against an independent implementation of the same algorithms (every float for the one-argument
// kernels, tens of millions of pairs for the two-argument ones), and are pinned here so that a change in
// a constant or in the order of operations shows up even where the error stays within an ulp bound.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/bits.hpp"
#include "vxkit/vxkit.hpp"

namespace {

using namespace sk_scalar::detail;
using vxtest::flt;

// One row of the one-argument table: a kernel and four argument/result pairs. The name is used
// only in failure messages and plays no part in choosing the function.
struct Unary {
    const char* name;
    // A plain pointer type, so a kernel must take and return float exactly; a double version would
    // not compile here.
    float (*f)(float);
    // Values are held as bit patterns, which spell NaN and the last bit exactly. A row with fewer
    // than four pairs still compiles: the missing ones become zero and check that f(+0) is +0,
    // which holds for sin but not for cos.
    std::uint32_t cases[4][2];  // argument, result
};
struct Binary {
    const char* name;
    float (*f)(float, float);
    // The columns follow the order of the call, not the mathematical names: for atan2 the first is
    // the numerator, so -3, 5 gives atan(-3/5), about -0.5404.
    std::uint32_t cases[4][3];  // x, y, result
};

TEST(SinglePinned, OneArgumentKernels) {
    // Each row uses the same arguments: about 1.23457, -0.2, 20.6 and 0.01. Those outside a domain
    // expect 0xFFC00000, a quiet NaN with the sign bit set, as for log of -0.2 or acosh of 0.01.
    // At 20.6 exp and expm1 share the bits 0x4E52C4D8, and sinh and cosh are exactly half of that,
    // one exponent step lower. sind and cosd take degrees: sind of 20.6 is about 0.352, while sin
    // of it is about 0.984.
    const Unary rows[] = {
{"exp", &skSingleLibm_exp, {{0x3F9E0651u, 0x405BF60Cu}, {0xBE4CCCCDu, 0x3F519857u}, {0x41A4CCCDu, 0x4E52C4D8u}, {0x3C23D70Au, 0x3F814953u}}},
        {"expm1", &skSingleLibm_expm1, {{0x3F9E0651u, 0x401BF60Cu}, {0xBE4CCCCDu, 0xBE399EA5u}, {0x41A4CCCDu, 0x4E52C4D8u}, {0x3C23D70Au, 0x3C24A974u}}},
        {"log", &skSingleLibm_log, {{0x3F9E0651u, 0x3E57C739u}, {0xBE4CCCCDu, 0xFFC00000u}, {0x41A4CCCDu, 0x40419E5Eu}, {0x3C23D70Au, 0xC0935D8Eu}}},
        {"log1p", &skSingleLibm_log1p, {{0x3F9E0651u, 0x3F4DD614u}, {0xBE4CCCCDu, 0xBE647FBFu}, {0x41A4CCCDu, 0x4044A702u}, {0x3C23D70Au, 0x3C2306B6u}}},
        {"log10", &vxSingleScalarLog10, {{0x3F9E0651u, 0x3DBB6C2Eu}, {0xBE4CCCCDu, 0xFFC00000u}, {0x41A4CCCDu, 0x3FA82CCDu}, {0x3C23D70Au, 0xC0000000u}}},
        {"cosh", &vxSingleScalarCosh, {{0x3F9E0651u, 0x3FEE9525u}, {0xBE4CCCCDu, 0x3F82918Cu}, {0x41A4CCCDu, 0x4DD2C4D8u}, {0x3C23D70Au, 0x3F8001A3u}}},
        {"sinh", &vxSingleScalarSinh, {{0x3F9E0651u, 0x3FC956F3u}, {0xBE4CCCCDu, 0xBE4E2B07u}, {0x41A4CCCDu, 0x4DD2C4D8u}, {0x3C23D70Au, 0x3C23D7BCu}}},
        {"tanh", &vxSingleScalarTanh, {{0x3F9E0651u, 0x3F5809C6u}, {0xBE4CCCCDu, 0xBE4A1CC2u}, {0x41A4CCCDu, 0x3F800000u}, {0x3C23D70Au, 0x3C23D5A4u}}},
        {"asinh", &vxSingleScalarAsinh, {{0x3F9E0651u, 0x3F84DA70u}, {0xBE4CCCCDu, 0xBE4B756Bu}, {0x41A4CCCDu, 0x406E0489u}, {0x3C23D70Au, 0x3C23D657u}}},
        {"acosh", &vxSingleScalarAcosh, {{0x3F9E0651u, 0x3F2C15C2u}, {0xBE4CCCCDu, 0xFFC00000u}, {0x41A4CCCDu, 0x406DF13Cu}, {0x3C23D70Au, 0xFFC00000u}}},
        {"atanh", &vxSingleScalarAtanh, {{0x3F9E0651u, 0xFFC00000u}, {0xBE4CCCCDu, 0xBE4F991Fu}, {0x41A4CCCDu, 0xFFC00000u}, {0x3C23D70Au, 0x3C23D870u}}},
        {"asin", &skSingleLibm_asin, {{0x3F9E0651u, 0xFFC00000u}, {0xBE4CCCCDu, 0xBE4E30C6u}, {0x41A4CCCDu, 0xFFC00000u}, {0x3C23D70Au, 0x3C23D7BDu}}},
        {"acos", &skSingleLibm_acos, {{0x3F9E0651u, 0xFFC00000u}, {0xBE4CCCCDu, 0x3FE2D5F3u}, {0x41A4CCCDu, 0xFFC00000u}, {0x3C23D70Au, 0x3FC7C82Bu}}},
        {"atan", &vxSingleScalarAtan, {{0x3F9E0651u, 0x3F63D638u}, {0xBE4CCCCDu, 0xBE4A2210u}, {0x41A4CCCDu, 0x3FC2DA6Cu}, {0x3C23D70Au, 0x3C23D5A4u}}},
        {"sin", &skSingleLibm_sin, {{0x3F9E0651u, 0x3F71AA5Bu}, {0xBE4CCCCDu, 0xBE4B6FF9u}, {0x41A4CCCDu, 0x3F7BE14Eu}, {0x3C23D70Au, 0x3C23D657u}}},
        {"cos", &skSingleLibm_cos, {{0x3F9E0651u, 0x3EA8EC7Bu}, {0xBE4CCCCDu, 0x3F7AE5A5u}, {0x41A4CCCDu, 0xBE36F8C7u}, {0x3C23D70Au, 0x3F7FFCB9u}}},
        {"tan", &vxSingleScalarTan, {{0x3F9E0651u, 0x40371E83u}, {0xBE4CCCCDu, 0xBE4F9338u}, {0x41A4CCCDu, 0xC0B034A2u}, {0x3C23D70Au, 0x3C23D870u}}},
        {"sind", &skSingleLibm_sind, {{0x3F9E0651u, 0x3CB08069u}, {0xBE4CCCCDu, 0xBB64C36Bu}, {0x41A4CCCDu, 0x3EB42497u}, {0x3C23D70Au, 0x393702D4u}}},
        {"cosd", &skSingleLibm_cosd, {{0x3F9E0651u, 0x3F7FF0C9u}, {0xBE4CCCCDu, 0x3F7FFF9Au}, {0x41A4CCCDu, 0x3F6FA199u}, {0x3C23D70Au, 0x3F800000u}}},
    };
    // The rows share one assertion, so its source line cannot tell which failed; the message adds
    // the kernel and the argument.
    for (const Unary& r : rows)
        for (const auto& c : r.cases) EXPECT_BITS(r.f(flt(c[0])), flt(c[1])) << r.name << " of " << vxtest::hex(flt(c[0]));
}

TEST(SinglePinned, TwoArgumentKernels) {
    // The pairs are (1.23457, pi), (20.6, -0.2), (-3, 5) and (0.01, the float just above 0.5).
    // pow(-3, 5) is exactly -243. fmod(20.6, -0.2) is not zero because neither decimal is exact:
    // in units of 2^-26 the operands are 1382442624 and 13421773, and 103 times the latter leaves
    // 5, which is 0x33A00000.
    const Binary rows[] = {
        {"pow", &skSingleLibm_pow, {{0x3F9E0651u, 0x40490FDBu, 0x3FF82628u}, {0x41A4CCCDu, 0xBE4CCCCDu, 0x3F0BC973u}, {0xC0400000u, 0x40A00000u, 0xC3730000u}, {0x3C23D70Au, 0x3F000001u, 0x3DCCCCC9u}}},
        {"atan2", &skSingleLibm_atan2, {{0x3F9E0651u, 0x40490FDBu, 0x3EBFB60Du}, {0x41A4CCCDu, 0xBE4CCCCDu, 0x3FCA4DFDu}, {0xC0400000u, 0x40A00000u, 0xBF0A58EFu}, {0x3C23D70Au, 0x3F000001u, 0x3CA3D172u}}},
        {"hypot", &skSingleLibm_hypot, {{0x3F9E0651u, 0x40490FDBu, 0x4058079Du}, {0x41A4CCCDu, 0xBE4CCCCDu, 0x41A4CECAu}, {0xC0400000u, 0x40A00000u, 0x40BA9728u}, {0x3C23D70Au, 0x3F000001u, 0x3F00068Eu}}},
        {"fmod", &skSingleLibm_fmod, {{0x3F9E0651u, 0x40490FDBu, 0x3F9E0651u}, {0x41A4CCCDu, 0xBE4CCCCDu, 0x33A00000u}, {0xC0400000u, 0x40A00000u, 0xC0400000u}, {0x3C23D70Au, 0x3F000001u, 0x3C23D70Au}}},
    };
    // Both arguments go into the message, since one value alone does not identify a pair.
    for (const Binary& r : rows)
        for (const auto& c : r.cases)
            EXPECT_BITS(r.f(flt(c[0]), flt(c[1])), flt(c[2])) << r.name << " of " << vxtest::hex(flt(c[0])) << ", "
                                                              << vxtest::hex(flt(c[1]));
}

}  // namespace

// The exception flags of real arithmetic, Min/Max, Mod/Rem, sign and rounding and classification: a
// table of special operands with the flags each raises, through the one-value functions and every
// array shape and layout; a quiet NaN raises nothing; and every caller environment gives the default
// environment's bits.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "binary/flag_sweeps.hpp"
#include "vxkit/binary/arith.hpp"
#include "vxkit/binary/min_max.hpp"
#include "vxkit/binary/mod_rem.hpp"
#include "vxkit/scalar.h"
#include "vxkit/unary/classification.hpp"
#include "vxkit/unary/sign_rounding.hpp"

namespace {

using namespace vxtest::sweeps;
using vxtest::kDiv;
using vxtest::kInv;
using vxtest::kOvf;
using vxtest::kUnf;

// Gathers the library's entries into one list of named calls and pairs it with tables of operands
// and the exception flags they raise. The add functions append to the vector that calls hands
// them; each Call holds an op name and the function to run. A FlagRow names its op with the same
// strings, so a spelling has to agree on both sides. The first three tests build a fresh list and
// pass it to a shared sweep, two of them with a table or sampled operands. The last test stands
// apart and calls Rem directly.
template <class T0, class T1, class T2>
void addBinaryInstances(std::vector<Call>& c) {
    // The three types are those of the destination, the first source and the second source. They
    // are spelled out because vx::Plus and others also have a split overload: once the types are
    // fixed, the parameter type of binary or split picks the form that is meant.
    c.push_back(binary<T0, T1, T2>("Plus", &vx::Plus<T0, T1, T2>));
    c.push_back(binary<T0, T1, T2>("Minus", &vx::Minus<T0, T1, T2>));
    c.push_back(binary<T0, T1, T2>("Times", &vx::Times<T0, T1, T2>));
    c.push_back(binary<T0, T1, T2>("Rdivide", &vx::Rdivide<T0, T1, T2>));
    c.push_back(binary<T0, T1, T2>("Min", &vx::Min<T0, T1, T2>));
    c.push_back(binary<T0, T1, T2>("Max", &vx::Max<T0, T1, T2>));
    c.push_back(binary<T0, T1, T2>("Mod", &vx::Mod<T0, T1, T2>));
    c.push_back(binary<T0, T1, T2>("Rem", &vx::Rem<T0, T1, T2>));
    // The real-to-complex forms go in under the plain names Mod and Rem, so the real rows serve
    // them too and need no second copy.
    c.push_back(realToComplex<T0, T1, T2>("Mod", &vx::ComplexInterleavedModRC<T0, T1, T2>));
    c.push_back(realToComplex<T0, T1, T2>("Rem", &vx::ComplexInterleavedRemRC<T0, T1, T2>));
    // Plus and Minus work on the real and imaginary parts separately, so the flags of the real
    // rows also hold for their split forms. A complex product or quotient mixes the parts, and the
    // real rows would not describe it. Each function is registered once for either value of bImag,
    // under one op name.
    for (bool bImag : {true, false}) {
        c.push_back(split<T0, T1, T2>("Plus", &vx::Plus<T0, T1, T2>, bImag));
        c.push_back(split<T0, T1, T2>("Minus", &vx::Minus<T0, T1, T2>, bImag));
    }
    // Complex Min and Max order by magnitude: the ops of the rows are the real ones only.
    c.push_back(split<T0, T1, T2>("Complex Min", &vx::Min<T0, T1, T2>));
    c.push_back(split<T0, T1, T2>("Complex Max", &vx::Max<T0, T1, T2>));
}

// Sign of a complex value and 2^z for complex z are the complex kernels' (their tests check those
// kernels' flags); they take the environment sweep here.
template <class T>
void addUnaryInstances(std::vector<Call>& c, bool withComplexKernels) {
    // The two numbers are the values per element in the destination and in the source: 1, 1 for
    // real to real, 2, 1 for ComplexInterleavedConjRC, which makes pairs from reals, and 1, 2 for
    // ComplexInterleavedAbs, which makes one real from each pair.
    c.push_back(unary<1, 1, T, T>("Abs", &vx::Abs<T>));
    c.push_back(unary<1, 1, T, T>("Uminus", &vx::Uminus<T>));
    c.push_back(unary<1, 1, T, T>("Uplus", &vx::Uplus<T>));
    c.push_back(unary<1, 1, T, T>("Sign", &vx::Sign<T>));
    c.push_back(unary<1, 1, T, T>("Ceil", &vx::Ceil<T>));
    c.push_back(unary<1, 1, T, T>("Floor", &vx::Floor<T>));
    c.push_back(unary<1, 1, T, T>("Fix", &vx::Fix<T>));
    c.push_back(unary<1, 1, T, T>("Round", &vx::Round<T>));
    c.push_back(unary<1, 1, T, T>("Pow2", &vx::Pow2<T>));
    // Frexp is assembled by hand because it fills two destinations of different types, T for the
    // fractions and int for the exponents. The second operand vector goes unnamed because the
    // function has a single source.
    c.push_back({std::string("Frexp") + typeList<T>(), "Frexp", true,
                 {std::begin(kUnaryLayouts), std::end(kUnaryLayouts)},
                 [](const std::vector<double>& a, const std::vector<double>&, Layout l) {
                     const Strides s = stridesOf(l);
                     // The source and the fractions both start at the layout's offset; the
                     // exponents start at 0 in every layout.
                     Strided<T> x = source<T>(a, s.a, s.offset), m(a.size(), s.d, s.offset);
                     Strided<int> e(a.size(), s.d, 0);
                     vx::Frexp<T>(m.data(), e.data(), x.data(), s.d, s.d, s.a, a.size());
                     // Both destinations end up in one byte string, fractions first, so a
                     // comparison of results also catches a difference that is in the exponents
                     // alone.
                     Bytes out = m.bytes(), exponents = e.bytes();
                     out.insert(out.end(), exponents.begin(), exponents.end());
                     return out;
                 }});
    c.push_back(splitToReal<T, T>("Complex Abs", &vx::Abs<T>));
    c.push_back(splitUnary<T, T>("Uminus", &vx::Uminus<T>));
    c.push_back(splitUnary<T, T>("Uplus", &vx::Uplus<T>));
    c.push_back(splitUnary<T, T>("Conj", &vx::Conj<T>));
    c.push_back(splitUnary<T, T>("Ceil", &vx::Ceil<T>));
    c.push_back(splitUnary<T, T>("Floor", &vx::Floor<T>));
    c.push_back(splitUnary<T, T>("Fix", &vx::Fix<T>));
    c.push_back(splitUnary<T, T>("Round", &vx::Round<T>));
    c.push_back(unary<2, 2, T, T>("Conj", &vx::ComplexInterleavedConj<T>));
    c.push_back(unary<2, 1, T, T>("Conj", &vx::ComplexInterleavedConjRC<T>));
    c.push_back(unary<2, 2, T, T>("Ceil", &vx::ComplexInterleavedCeil<T>));
    c.push_back(unary<2, 2, T, T>("Floor", &vx::ComplexInterleavedFloor<T>));
    c.push_back(unary<2, 2, T, T>("Fix", &vx::ComplexInterleavedFix<T>));
    c.push_back(unary<2, 2, T, T>("Round", &vx::ComplexInterleavedRound<T>));
    c.push_back(unary<1, 2, T, T>("Complex Abs", &vx::ComplexInterleavedAbs<T>));
    // IsFinite, IsInf and IsNaN each name a real and a split overload, and the element types are
    // left out of unary<1, 1> and splitToReal below. The casts settle which overload is meant: one
    // source pointer for Classify, two for ClassifySplit.
    typedef void (*Classify)(bool*, T*, ul, ul, ul);
    typedef void (*ClassifySplit)(bool*, T*, T*, ul, ul, ul);
    c.push_back(unary<1, 1>("IsFinite", static_cast<Classify>(&vx::IsFinite<T>)));
    c.push_back(unary<1, 1>("IsInf", static_cast<Classify>(&vx::IsInf<T>)));
    c.push_back(unary<1, 1>("IsNaN", static_cast<Classify>(&vx::IsNaN<T>)));
    c.push_back(splitToReal("IsFinite", static_cast<ClassifySplit>(&vx::IsFinite<T>)));
    c.push_back(splitToReal("IsInf", static_cast<ClassifySplit>(&vx::IsInf<T>)));
    c.push_back(splitToReal("IsNaN", static_cast<ClassifySplit>(&vx::IsNaN<T>)));
    c.push_back(unary<1, 2, bool, T>("IsFinite", &vx::ComplexInterleavedIsFinite<T>));
    c.push_back(unary<1, 2, bool, T>("IsInf", &vx::ComplexInterleavedIsInf<T>));
    c.push_back(unary<1, 2, bool, T>("IsNaN", &vx::ComplexInterleavedIsNaN<T>));
    if (withComplexKernels) {
        c.push_back(splitUnary<T, T>("Complex Sign", &vx::Sign<T>));
        c.push_back(unary<2, 2, T, T>("Complex Sign", &vx::ComplexInterleavedSign<T>));
        c.push_back(splitUnary<T, T>("Complex Pow2", &vx::Pow2<T>));
    }
}

void addScalars(std::vector<Call>& c) {
// One use appends two calls under one op: Abs gives vxDoubleScalarAbs and vxSingleScalarAbs, both
// with the op "Abs". The expansion is two complete statements, which is why the uses carry no
// semicolon and why it must not stand as the body of an if without braces.
#define VXKIT_SCALAR_PAIR(Op)                                                   \
    c.push_back(scalar(#Op, "vxDoubleScalar" #Op, &vxDoubleScalar##Op));         \
    c.push_back(scalar(#Op, "vxSingleScalar" #Op, &vxSingleScalar##Op));
    VXKIT_SCALAR_PAIR(Abs)
    VXKIT_SCALAR_PAIR(Ceil)
    VXKIT_SCALAR_PAIR(Floor)
    VXKIT_SCALAR_PAIR(Round)
    VXKIT_SCALAR_PAIR(Fix)
    VXKIT_SCALAR_PAIR(Sign)
    VXKIT_SCALAR_PAIR(Max)
    VXKIT_SCALAR_PAIR(Min)
    VXKIT_SCALAR_PAIR(IsFinite)
    VXKIT_SCALAR_PAIR(IsInf)
    VXKIT_SCALAR_PAIR(IsNaN)
#undef VXKIT_SCALAR_PAIR
}

// Besides all double and all float, the list holds the two mixed forms, each with a float
// destination and one double source.
std::vector<Call> calls(bool withComplexKernels) {
    std::vector<Call> c;
    addBinaryInstances<double, double, double>(c);
    addBinaryInstances<float, float, float>(c);
    addBinaryInstances<float, float, double>(c);
    addBinaryInstances<float, double, float>(c);
    addUnaryInstances<double>(c, withComplexKernels);
    addUnaryInstances<float>(c, withComplexKernels);
    addScalars(c);
    return c;
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// The extremes of double stand for those of each instance's own type.
constexpr double big = std::numeric_limits<double>::max();
// For a floating type min() is the smallest positive normal value, here 2^-1022, not the most
// negative one. So tiny * tiny underflows, while tiny * 0.5 is 2^-1023, a subnormal held exactly.
constexpr double tiny = std::numeric_limits<double>::min();
constexpr double dmin = std::numeric_limits<double>::denorm_min();

// A row is the op, two operands, the expected flags and a bool that is true in this table just
// where big, tiny or dmin is an operand. Neighbouring rows mark the borders between flags: 1 / 0
// raises divide-by-zero, 0 / 0 raises invalid, and Inf / 0 raises nothing because its infinity is
// exact. Mod and Rem part at a zero divisor: Mod of 1 by 0 raises nothing, Rem of 1 by 0 raises
// invalid.
std::vector<FlagRow> binaryRows() {
    return {
        {"Plus", inf, -inf, kInv, false},   {"Plus", nan, inf, 0, false},       {"Plus", inf, 1, 0, false},
        {"Plus", -0.0, 0.0, 0, false},      {"Plus", big, big, kOvf, true},     {"Minus", inf, inf, kInv, false},
        {"Minus", -inf, inf, 0, false},     {"Minus", nan, nan, 0, false},      {"Minus", big, -big, kOvf, true},
        {"Times", 0.0, inf, kInv, false},   {"Times", -inf, 0.0, kInv, false},  {"Times", inf, inf, 0, false},
        {"Times", nan, 0.0, 0, false},      {"Times", big, 2, kOvf, true},      {"Times", tiny, tiny, kUnf, true},
        {"Times", tiny, 0.5, 0, true},  // an exact subnormal result
        {"Rdivide", 1, 0.0, kDiv, false},   {"Rdivide", -1, -0.0, kDiv, false}, {"Rdivide", 0.0, 0.0, kInv, false},
        {"Rdivide", inf, inf, kInv, false}, {"Rdivide", inf, 0.0, 0, false},    {"Rdivide", nan, 0.0, 0, false},
        {"Rdivide", 1, inf, 0, false},      {"Rdivide", big, 0.5, kOvf, true},  {"Rdivide", tiny, 3, kUnf, true},
        // Min and Max skip a NaN and compare quietly.
        {"Min", nan, 1, 0, false},          {"Min", 1, nan, 0, false},          {"Min", nan, nan, 0, false},
        {"Min", -inf, inf, 0, false},       {"Max", nan, 1, 0, false},          {"Max", 1, nan, 0, false},
        {"Max", -0.0, 0.0, 0, false},       {"Max", inf, nan, 0, false},
        // Mod by zero is the dividend; an infinite operand gives the default NaN.
        {"Mod", 1, 0.0, 0, false},          {"Mod", inf, 0.0, 0, false},        {"Mod", inf, 2, kInv, false},
        {"Mod", 2, -inf, kInv, false},      {"Mod", nan, 2, 0, false},          {"Mod", 5, nan, 0, false},
        {"Mod", big, tiny, 0, true},        {"Rem", 1, 0.0, kInv, false},       {"Rem", 0.0, 0.0, kInv, false},
        {"Rem", inf, 2, kInv, false},       {"Rem", 2, inf, kInv, false},       {"Rem", nan, 0.0, 0, false},
        {"Rem", 2, nan, 0, false},          {"Rem", big, tiny, 0, true},        {"Rem", tiny, big, 0, true},
        {"Rem", 1, 1 + std::numeric_limits<double>::epsilon(), 0, false},
        // Complex Min and Max copy an operand: their magnitudes' overflow and underflow are dropped.
        {"Complex Max", big, -big, 0, true},  {"Complex Min", big, -big, 0, true},
        {"Complex Max", dmin, -dmin, 0, true}, {"Complex Min", dmin, -dmin, 0, true},
        {"Complex Max", nan, 1, 0, false},    {"Complex Min", inf, nan, 0, false},
    };
}

// Sign, magnitude, rounding and classification are exact and raise nothing for any operand.
std::vector<FlagRow> unaryRows() {
    std::vector<FlagRow> rows;
    // 3e9 lies above the largest 32-bit int, 2147483647, so a rounding that converted through such
    // an int would raise invalid. The values 2.5 and dmin have a fraction to drop, and that too
    // must leave no flag from the table.
    const double operands[] = {0.0, -0.0, inf, -inf, nan, dmin, 2.5, -2.5, 3e9, -big, big};
    for (const char* op : {"Abs", "Uminus", "Uplus", "Conj", "Sign", "Ceil", "Floor", "Fix", "Round", "Frexp",
                           "IsFinite", "IsInf", "IsNaN", "Complex Abs"}) {
        // The second operand is 0.0 in these rows, so Complex Abs sees one nonzero part at most
        // and its magnitude is exact.
        for (double x : operands) rows.push_back({op, x, 0.0, 0, false});
    }
    // With two equal parts the magnitude is the part times sqrt(2). For big that passes the
    // largest finite value; for dmin it falls between dmin and 2 * dmin, so the subnormal result
    // is inexact and underflows.
    rows.push_back({"Complex Abs", big, big, kOvf, true});
    rows.push_back({"Complex Abs", dmin, dmin, kUnf, true});
    // 2^x overflows and underflows as the power does; NaN and infinities are exact.
    for (auto [x, flags] : {std::pair{2000.0, kOvf}, {-2000.0, kUnf}, {nan, 0}, {inf, 0}, {-inf, 0}, {0.5, 0}}) {
        // The exponents 2000 and -2000 are out of range for float and double alike: double stops
        // below 2^1024 and its smallest subnormal is 2^-1074.
        rows.push_back({"Pow2", x, 0.0, flags, false});
    }
    return rows;
}

TEST(ArithFlags, TheTableRaisesWhatItLists) {
    expectFlagTable(calls(false), binaryRows());
    expectFlagTable(calls(false), unaryRows());
}

TEST(ArithFlags, AQuietNaNRaisesNothing) { expectQuietNaNRaisesNothing(calls(false)); }

TEST(ArithFlags, EveryCallerEnvironmentGivesTheDefaultBits) {
    std::vector<double> a, b;
    // Two widest blocks and three more elements give work to full blocks and to the leftover
    // elements whatever the target's width.
    sampleOperands(2 * vxtest::kWidestBlock + 3, a, b);
    expectDefaultBitsInEveryEnvironment(calls(true), a, b);
}

// The reset rule's quotient 1 / (1 + 2^-52) is within eps of 1 only in the default rounding.
TEST(ArithFlags, RemOfOneByItsSuccessorInEveryEnvironment) {
    // r starts at -1 so that a call that wrote nothing would fail. The remainder is 1 itself: 1 is
    // smaller than the divisor, so the quotient truncates to 0 and nothing is subtracted.
    double a = 1.0, b = 1.0 + std::numeric_limits<double>::epsilon(), r = -1;
    for (const vxtest::CallerEnvironment& e : vxtest::kCallerEnvironments) {
        ASSERT_TRUE(vxtest::inEnvironment(e, [&] { vx::Rem<double, double, double>(&r, &a, &b, 1, 1, 1, 1); }));
        EXPECT_EQ(r, 1.0) << e.name;
    }
}

}  // namespace

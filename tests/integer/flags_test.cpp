// The integer operations raise no floating-point flag, whatever their operands (NaN, infinite and huge
// doubles, zero divisors, ties): a table of such operands through every entry, shape and layout and
// the one-value functions; and every caller environment gives the default environment's bits, with
// the caller's control register as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "binary/flag_sweeps.hpp"
#include "vxkit/integer/bitwise.hpp"
#include "vxkit/integer/min_max_sign.hpp"
#include "vxkit/integer/plus_minus.hpp"
#include "vxkit/integer/power.hpp"
#include "vxkit/integer/rem_mod.hpp"
#include "vxkit/integer/times_rdivide.hpp"
#include "vxkit/integer_scalar.h"

namespace {

using namespace vxtest::sweeps;

template <class T, class A, class B>
using Entry = void (*)(T*, A*, B*, ul, ul, ul, ul);

// The same-type entry and the two with-double ones of an operation.
template <class T>
void addOperation(std::vector<Call>& c, const char* op, Entry<T, T, T> same, Entry<T, T, double> withB,
                  Entry<T, double, T> withA) {
    c.push_back(binary(op, same));
    c.push_back(binary(op, withB));
    c.push_back(binary(op, withA));
}

// Power's exponents made non-negative integers where finite, so that most calls run to the end; a
// NaN or infinite one may still throw, and the flags are checked all the same.
Call withValidExponents(Call call) {
    const auto run = call.run;
    call.run = [run](const std::vector<double>& a, const std::vector<double>& b, Layout l) {
        std::vector<double> e = b;
        for (double& v : e) {
            if (std::isfinite(v)) v = std::fmod(std::floor(std::fabs(v)), 6.0);
        }
        try {
            return run(a, e, l);
        } catch (const vx::scalarPowerError&) {
            return Bytes{1};
        }
    };
    return call;
}

template <class T>
void addType(std::vector<Call>& c) {
    addOperation<T>(c, "Plus", &vx::IntVectorPlus<T>, &vx::IntVectorPlus<T>, &vx::IntVectorPlus<T>);
    addOperation<T>(c, "Minus", &vx::IntVectorMinus<T>, &vx::IntVectorMinus<T>, &vx::IntVectorMinus<T>);
    addOperation<T>(c, "Times", &vx::IntVectorTimes<T>, &vx::IntVectorTimes<T>, &vx::IntVectorTimes<T>);
    addOperation<T>(c, "Rdivide", &vx::IntVectorRdivide<T>, &vx::IntVectorRdivide<T>, &vx::IntVectorRdivide<T>);
    addOperation<T>(c, "Rem", &vx::IntVectorRem<T>, &vx::IntVectorRem<T>, &vx::IntVectorRem<T>);
    addOperation<T>(c, "Mod", &vx::IntVectorMod<T>, &vx::IntVectorMod<T>, &vx::IntVectorMod<T>);
    addOperation<T>(c, "Min", &vx::IntVectorMin<T>, &vx::IntVectorMin<T>, &vx::IntVectorMin<T>);
    addOperation<T>(c, "Max", &vx::IntVectorMax<T>, &vx::IntVectorMax<T>, &vx::IntVectorMax<T>);
    std::vector<Call> power;
    addOperation<T>(power, "Power", &vx::IntVectorPower<T>, &vx::IntVectorPower<T>, &vx::IntVectorPower<T>);
    for (const Call& p : power) c.push_back(withValidExponents(p));
    c.push_back(binary<T, T, T>("Bitand", &vx::IntVectorBitand<T>));
    c.push_back(binary<T, T, T>("Bitor", &vx::IntVectorBitor<T>));
    c.push_back(binary<T, T, T>("Bitxor", &vx::IntVectorBitxor<T>));
    c.push_back(unary<1, 1, T, T>("Abs", &vx::IntVectorAbs<T>));
    c.push_back(unary<1, 1, T, T>("Sign", &vx::IntVectorSign<T>));
    c.push_back(unary<1, 1, T, T>("Uminus", &vx::IntVectorUminus<T>));
    c.push_back(unary<1, 1, T, T>("Bitcmp", &vx::IntVectorBitcmp<T>));
}

void addScalars(std::vector<Call>& c) {
#define VXKIT_INT_SCALARS(suffix)                                                   \
    c.push_back(scalar("Abs", "vxIntScalarAbs_" #suffix, &vxIntScalarAbs_##suffix));  \
    c.push_back(scalar("Sign", "vxIntScalarSign_" #suffix, &vxIntScalarSign_##suffix)); \
    c.push_back(scalar("Max", "vxIntScalarMax_" #suffix, &vxIntScalarMax_##suffix));  \
    c.push_back(scalar("Min", "vxIntScalarMin_" #suffix, &vxIntScalarMin_##suffix));  \
    c.push_back(scalar("Rem", "vxIntScalarRem_" #suffix, &vxIntScalarRem_##suffix));  \
    c.push_back(scalar("Mod", "vxIntScalarMod_" #suffix, &vxIntScalarMod_##suffix));
    VXKIT_INT_SCALARS(sint8)
    VXKIT_INT_SCALARS(uint8)
    VXKIT_INT_SCALARS(sint16)
    VXKIT_INT_SCALARS(uint16)
    VXKIT_INT_SCALARS(sint32)
    VXKIT_INT_SCALARS(uint32)
#undef VXKIT_INT_SCALARS
}

std::vector<Call> calls() {
    std::vector<Call> c;
    addType<signed char>(c);
    addType<unsigned char>(c);
    addType<short>(c);
    addType<unsigned short>(c);
    addType<int>(c);
    addType<unsigned int>(c);
    addType<long long>(c);
    addType<unsigned long long>(c);
    addScalars(c);
    return c;
}

// Operands of every kind for every operation, none raising anything: NaN, infinities, huge and tiny
// doubles, zero divisors (0/0 too), signed zeros, ties, and values past the 64-bit range.
std::vector<FlagRow> rows() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double operands[][2] = {{nan, 1},    {1, nan},      {inf, 0},     {0, inf},     {-inf, 3},
                                  {5, 0},      {0, 0},        {-5, -0.0},   {1e300, -1e300}, {2.5, -0.5},
                                  {1e-310, 3}, {-0.0, 7},     {3, 1e-310},  {1e19, 2},    {-1e19, 1e19},
                                  {255.5, inf}, {-128.5, nan}, {4e9, 0.5}, {-1e19, -1}};
    std::vector<FlagRow> r;
    for (const char* op : {"Plus", "Minus", "Times", "Rdivide", "Rem", "Mod", "Min", "Max", "Power", "Bitand",
                           "Bitor", "Bitxor", "Abs", "Sign", "Uminus", "Bitcmp"}) {
        for (const auto& ab : operands) r.push_back({op, ab[0], ab[1], 0, false});
    }
    return r;
}

TEST(IntegerFlags, NoOperandRaisesAnything) { expectFlagTable(calls(), rows()); }

TEST(IntegerFlags, AQuietNaNRaisesNothing) { expectQuietNaNRaisesNothing(calls()); }

TEST(IntegerFlags, EveryCallerEnvironmentGivesTheDefaultBits) {
    std::vector<double> a, b;
    sampleOperands(2 * vxtest::kWidestBlock + 3, a, b);
    expectDefaultBitsInEveryEnvironment(calls(), a, b);
}

}  // namespace

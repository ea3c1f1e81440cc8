// Integer operations over the eight integer types: the arithmetic ones on one type, and in the
// saturating namespace also with a double operand on either side (the integer type is the
// result's); the bitwise ones on one type, and the unary ones.
#include <string>

#include "registry.hpp"
#include "vxkit/integer/bitwise.hpp"
#include "vxkit/integer/min_max_sign.hpp"
#include "vxkit/integer/plus_minus.hpp"
#include "vxkit/integer/power.hpp"
#include "vxkit/integer/rem_mod.hpp"
#include "vxkit/integer/times_rdivide.hpp"

namespace vxpy {

namespace {

// The same-type loop at the top level (the quotient's is numpy's true division, elsewhere); in the
// saturating namespace the same-type loop and the loops with a double operand on either side.
#define VXPY_WITH_DOUBLE(r, name, Entry)                                   \
    if (std::string(name) != "rdivide") r.loop<Binary<T, T, T, &Entry<T>>>(name); \
    r.loop<Binary<T, T, T, &Entry<T>>>("saturating." name);                \
    r.loop<Binary<T, T, double, &Entry<T>>>("saturating." name);           \
    r.loop<Binary<T, double, T, &Entry<T>>>("saturating." name);

template <class T>
void addType(Registry& r) {
    VXPY_WITH_DOUBLE(r, "plus", vx::IntVectorPlus)
    VXPY_WITH_DOUBLE(r, "minus", vx::IntVectorMinus)
    VXPY_WITH_DOUBLE(r, "times", vx::IntVectorTimes)
    VXPY_WITH_DOUBLE(r, "rdivide", vx::IntVectorRdivide)
    VXPY_WITH_DOUBLE(r, "rem", vx::IntVectorRem)
    VXPY_WITH_DOUBLE(r, "mod", vx::IntVectorMod)
    VXPY_WITH_DOUBLE(r, "power", vx::IntVectorPower)
    VXPY_WITH_DOUBLE(r, "min", vx::IntVectorMin)
    VXPY_WITH_DOUBLE(r, "max", vx::IntVectorMax)
    r.loop<Binary<T, T, T, &vx::IntVectorBitand<T>>>("bitand");
    r.loop<Binary<T, T, T, &vx::IntVectorBitor<T>>>("bitor");
    r.loop<Binary<T, T, T, &vx::IntVectorBitxor<T>>>("bitxor");
    r.loop<Unary<T, T, &vx::IntVectorAbs<T>>>("abs");
    r.loop<Unary<T, T, &vx::IntVectorSign<T>>>("sign");
    r.loop<Unary<T, T, &vx::IntVectorUminus<T>>>("uminus");
    r.loop<Unary<T, T, &vx::IntVectorBitcmp<T>>>("bitcmp");
}

#undef VXPY_WITH_DOUBLE

}  // namespace

void addIntegerOperations(Registry& r) {
    const char* rules = "Integers saturate at the limits of their type; results taken in double round halves "
                        "away from zero, NaN giving 0.";
    const char* power = "Integer powers saturate; a negative, fractional or NaN exponent raises "
                        "vxkit.IntegerPowerError.";
    for (const char* name : {"plus", "minus", "times", "rem", "mod", "min", "max"}) r.ufunc(name, 2, rules);
    r.ufunc("power", 2, power);
    const char* saturating = "An integer type with a double operand (or a Python float) gives the integer "
                             "type; integer quotients are integers, halves away from zero.";
    for (const char* name : {"saturating.plus", "saturating.minus", "saturating.times", "saturating.rdivide",
                             "saturating.rem", "saturating.mod", "saturating.min", "saturating.max"}) {
        r.ufunc(name, 2, rules);
        r.ufunc(name, 2, saturating);
    }
    r.ufunc("saturating.power", 2, power);
    r.ufunc("saturating.power", 2, saturating);
    r.ufunc("bitand", 2, "bitand(a, b): a & b on one integer type.");
    r.ufunc("bitor", 2, "bitor(a, b): a | b on one integer type.");
    r.ufunc("bitxor", 2, "bitxor(a, b): a ^ b on one integer type.");
    r.ufunc("abs", 1, "abs(x): |x|; the most negative integer gives the largest.");
    r.ufunc("sign", 1, "sign(x): -1, 0 or 1.");
    r.ufunc("uminus", 1, "uminus(x): -x; the most negative integer gives the largest, unsigned types 0.");
    r.ufunc("bitcmp", 1, "bitcmp(x): ~x, every bit of the element complemented.");
    addType<signed char>(r);
    addType<unsigned char>(r);
    addType<short>(r);
    addType<unsigned short>(r);
    addType<int>(r);
    addType<unsigned int>(r);
    addType<long long>(r);
    addType<unsigned long long>(r);
}

}  // namespace vxpy

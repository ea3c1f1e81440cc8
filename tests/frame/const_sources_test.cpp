// The const-source overloads of the public headers: a call with const sources compiles without a
// cast, links against the library's own instances (a wrongly deduced T1 = const double would not
// link) and writes what the call with the same pointers as T* writes.
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <vector>

#include "vxkit/vxkit.hpp"

namespace {

// Runs each library entry twice over identical input, once through const pointers and once through
// the same pointers as T*, and compares the outputs byte by byte. A tag type passed to the case's
// lambda makes that choice at compile time, so src returns a different pointer type per run while
// the data stays the same. Destinations start zeroed, so elements that an entry leaves unwritten
// compare equal too.
constexpr unsigned long kN = 9;

template <class T>
std::vector<T> ramp(T first, T step) {
    std::vector<T> v(kN);
    // The element type has to hold first + step * i: the signed char ramp from -100 with step 23
    // ends at -100 + 23 * 8 = 84.
    for (unsigned long i = 0; i < kN; ++i) v[i] = first + step * static_cast<T>(i);
    return v;
}

// A destination of kN elements (std::vector<bool> has no data()).
template <class D>
struct Out {
    D v[kN] = {};
    D* data() { return v; }
};

// Runs call(sources as const) and call(sources as T*) into fresh destinations of D; they match.
template <class D, class Call>
void expectSameAsMutable(const char* what, unsigned long outputs, Call call) {
    std::vector<Out<D>> viaConst(outputs), viaMutable(outputs);
    call(viaConst, std::true_type());
    call(viaMutable, std::false_type());
    // memcmp tells -0.0 from 0.0 and accepts equal NaN bits, where a floating-point comparison
    // would do the opposite.
    for (unsigned long k = 0; k < outputs; ++k)
        EXPECT_EQ(0, std::memcmp(viaConst[k].data(), viaMutable[k].data(), kN * sizeof(D))) << what << " output " << k;
}

// The source pointer as the call of the case wants it: const T* or the same pointer as T*.
template <class T, bool C>
auto src(const std::vector<T>& v, std::integral_constant<bool, C>) {
    // The untaken return is discarded, so the deduced type is const T* for true_type and T* for
    // false_type; an ordinary if would give two conflicting return types.
    if constexpr (C) {
        return v.data();
    } else {
        // The vector itself is const, so this pointer may only go to a parameter that is not
        // written through.
        return const_cast<T*>(v.data());
    }
}

TEST(ConstSources, RealEntriesTakeConstSources) {
    const std::vector<double> x = ramp(-2.0, 0.5), y = ramp(0.25, 0.75), down = ramp(2.0, -0.5);
    const std::vector<float> xf = ramp(-1.0f, 0.25f);
    expectSameAsMutable<double>("Sin", 1, [&](auto& d, auto c) { vx::Sin(d[0].data(), src(x, c), 1, 1, kN); });
    expectSameAsMutable<double>("Sqrt (stops at -0.5)", 1, [&](auto& d, auto c) {
        // down holds 2, 1.5, 1, 0.5, 0, then -0.5 at index 5, so the call returns the 9 - 5 = 4
        // elements it did not process.
        EXPECT_EQ(kN - 5, vx::Sqrt(d[0].data(), src(down, c), 1, 1, kN));
    });
    expectSameAsMutable<double>("Plus, both const", 1, [&](auto& d, auto c) {
        vx::Plus(d[0].data(), src(x, c), src(y, c), 1, 1, 1, kN);
    });
    expectSameAsMutable<double>("Atan2, first const", 1, [&](auto& d, auto c) {
        vx::Atan2(d[0].data(), src(x, c), const_cast<double*>(y.data()), 1, 1, 1, kN);
    });
    expectSameAsMutable<double>("Max, second const", 1, [&](auto& d, auto c) {
        vx::Max(d[0].data(), const_cast<double*>(x.data()), src(y, c), 1, 1, 1, kN);
    });
    expectSameAsMutable<float>("Times<float, double, float>", 1, [&](auto& d, auto c) {
        vx::Times<float, double, float>(d[0].data(), src(x, c), src(xf, c), 1, 1, 1, kN);
    });
    expectSameAsMutable<bool>("IsNaN", 1, [&](auto& d, auto c) { vx::IsNaN(d[0].data(), src(x, c), 1, 1, kN); });
    expectSameAsMutable<double>("SinCos", 2, [&](auto& d, auto c) {
        vx::SinCos(d[0].data(), d[1].data(), src(x, c), 1, 1, 1, kN);
    });
    std::vector<int> exponents(kN), exponentsMutable(kN);
    expectSameAsMutable<double>("Frexp", 1, [&](auto& d, auto c) {
        // The integer output is not of type D, so it goes to a vector picked by the tag and is
        // compared after both runs.
        vx::Frexp(d[0].data(), decltype(c)::value ? exponents.data() : exponentsMutable.data(), src(y, c), 1, 1, 1, kN);
    });
    EXPECT_EQ(exponents, exponentsMutable);
}

TEST(ConstSources, ComplexEntriesTakeConstSources) {
    const std::vector<double> re = ramp(-2.0, 0.5), im = ramp(1.0, -0.25), pairs = ramp(-1.0, 0.125);
    expectSameAsMutable<double>("split Exp, no imaginary source", 2, [&](auto& d, auto c) {
        // nullptr carries no element type to deduce from, so the precision is spelled out.
        vx::Exp<double>(d[0].data(), d[1].data(), src(re, c), nullptr, 1, 1, kN);
    });
    // At index 4 both ramps reach 0, so the logarithm of complex zero is among the compared
    // elements.
    expectSameAsMutable<double>("split Log", 2, [&](auto& d, auto c) {
        vx::Log(d[0].data(), d[1].data(), src(re, c), src(im, c), 1, 1, kN);
    });
    expectSameAsMutable<double>("split Times, first const", 2, [&](auto& d, auto c) {
        vx::Times(d[0].data(), d[1].data(), src(re, c), src(im, c), const_cast<double*>(im.data()),
                  const_cast<double*>(re.data()), 1, 1, 1, kN);
    });
    expectSameAsMutable<double>("Hypot of complex operands", 1, [&](auto& d, auto c) {
        vx::Hypot(d[0].data(), src(re, c), src(im, c), src(im, c), src(re, c), 1, 1, 1, kN);
    });
    expectSameAsMutable<double>("split Abs", 1, [&](auto& d, auto c) {
        vx::Abs(d[0].data(), src(re, c), src(im, c), 1, 1, kN);
    });
    expectSameAsMutable<double>("split SinCos", 4, [&](auto& d, auto c) {
        vx::SinCos(d[0].data(), d[1].data(), d[2].data(), d[3].data(), src(re, c), src(im, c), 1, 1, 1, kN);
    });
    expectSameAsMutable<bool>("split IsInf", 1, [&](auto& d, auto c) {
        vx::IsInf(d[0].data(), src(re, c), src(im, c), 1, 1, kN);
    });
    expectSameAsMutable<double>("interleaved Sqrt", 1, [&](auto& d, auto c) {
        // The count is in pairs: 9 / 2 = 4 pairs use eight of the nine scalars, and the ninth
        // stays zero in both runs.
        vx::ComplexInterleavedSqrt(d[0].data(), src(pairs, c), 1, 1, kN / 2);
    });
}

TEST(ConstSources, IntegerEntriesTakeConstSources) {
    const std::vector<signed char> a = ramp<signed char>(-100, 23), b = ramp<signed char>(90, -7);
    const std::vector<double> x = ramp(-3.5, 1.25);
    expectSameAsMutable<signed char>("IntVectorPlus", 1, [&](auto& d, auto c) {
        vx::IntVectorPlus(d[0].data(), src(a, c), src(b, c), 1, 1, 1, kN);
    });
    expectSameAsMutable<signed char>("IntVectorTimes with double", 1, [&](auto& d, auto c) {
        // The double operand stands second and then first, so the const overloads for both operand
        // orders have to compile and link.
        vx::IntVectorTimes(d[0].data(), src(a, c), src(x, c), 1, 1, 1, kN);
        vx::IntVectorTimes(d[0].data(), src(x, c), src(a, c), 1, 1, 1, kN);
    });
    expectSameAsMutable<signed char>("IntVectorAbs", 1, [&](auto& d, auto c) {
        vx::IntVectorAbs(d[0].data(), src(a, c), 1, 1, kN);
    });
}

}  // namespace

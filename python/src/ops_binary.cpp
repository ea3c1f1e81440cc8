// Binary floating-point operations: real data in the four instances (single, single with a double
// operand either side, double), complex data through the interleaved entry where the library has one
// and through the split entry otherwise.
#include "promote.hpp"
#include "registry.hpp"
#include "vxkit/binary/arith.hpp"
#include "vxkit/binary/atan2_hypot.hpp"
#include "vxkit/binary/min_max.hpp"
#include "vxkit/binary/mod_rem.hpp"
#include "vxkit/binary/power.hpp"

namespace vxpy {

namespace {

template <class T>
using Real = T;
template <class T>
using Complex = Pair<T>;

}  // namespace

// The four instances of an entry, as ufunc loops with destination storage D and source storage S.
#define VXPY_FOUR(r, name, Shape, D, S, Entry)                                                \
    r.loop<Shape<D<float>, S<float>, S<float>, &Entry<float, float, float>>>(name);            \
    r.loop<Shape<D<float>, S<float>, S<double>, &Entry<float, float, double>>>(name);          \
    r.loop<Shape<D<float>, S<double>, S<float>, &Entry<float, double, float>>>(name);          \
    r.loop<Shape<D<double>, S<double>, S<double>, &Entry<double, double, double>>>(name);

template <class T0, class T1, class T2, SplitBinaryEntry<T0, T1, T2> E>
using Split = SplitBinary<T0, T1, T2, E>;

void addFloatBinary(Registry& r) {
    r.ufunc("plus", 2, "plus(a, b): a + b element by element.");
    r.ufunc("minus", 2, "minus(a, b): a - b element by element.");
    r.ufunc("times", 2, "times(a, b): a * b element by element; complex products repair NaN parts.");
    r.ufunc("rdivide", 2, "rdivide(a, b): a / b element by element; complex quotients are scaled.");
    r.ufunc("min", 2, "min(a, b): the smaller operand; a NaN loses to a number, complex values order by "
                      "magnitude, then by the library's tie-breaks.");
    r.ufunc("max", 2, "max(a, b): the larger operand; a NaN loses to a number, complex values order by "
                      "magnitude, then by the library's tie-breaks.");
    r.ufunc("power", 2, "power(a, b): a raised to b. A negative base with a fractional exponent gives "
                        "the default NaN on real data; vxkit.promote.power gives its complex value.");
    r.ufunc("atan2", 2, "atan2(a, b): the angle of the point (b, a) in radians.");
    r.ufunc("atan2d", 2, "atan2d(a, b): the angle of the point (b, a) in degrees.");
    r.ufunc("hypot", 2, "hypot(a, b): sqrt(|a|^2 + |b|^2) without overflow; complex operands give a "
                        "real result.");
    r.ufunc("mod", 2, "mod(a, b): floored remainder (the sign of b); mod(a, 0) is a; +0.0 when a/b is "
                      "an integer to within rounding.");
    r.ufunc("rem", 2, "rem(a, b): truncated remainder (the sign of a); +0.0 when a/b is an integer to "
                      "within rounding.");

    VXPY_FOUR(r, "plus", Binary, Real, Real, vx::Plus)
    VXPY_FOUR(r, "plus", Split, Real, Real, vx::Plus)
    VXPY_FOUR(r, "minus", Binary, Real, Real, vx::Minus)
    VXPY_FOUR(r, "minus", Split, Real, Real, vx::Minus)
    VXPY_FOUR(r, "times", Binary, Real, Real, vx::Times)
    VXPY_FOUR(r, "times", Binary, Complex, Complex, vx::ComplexInterleavedTimes)
    VXPY_FOUR(r, "rdivide", Binary, Real, Real, vx::Rdivide)
    VXPY_FOUR(r, "rdivide", Binary, Complex, Complex, vx::ComplexInterleavedRdivide)
    VXPY_FOUR(r, "min", Binary, Real, Real, vx::Min)
    VXPY_FOUR(r, "min", Split, Real, Real, vx::Min)
    VXPY_FOUR(r, "max", Binary, Real, Real, vx::Max)
    VXPY_FOUR(r, "max", Split, Real, Real, vx::Max)
    VXPY_FOUR(r, "power", Binary, Real, Real, vx::Power)
    VXPY_FOUR(r, "power", Binary, Complex, Complex, vx::ComplexInterleavedPower)
    VXPY_FOUR(r, "atan2", Binary, Real, Real, vx::Atan2)
    VXPY_FOUR(r, "atan2d", Binary, Real, Real, vx::Atan2D)
    VXPY_FOUR(r, "hypot", Binary, Real, Real, vx::Hypot)
    VXPY_FOUR(r, "hypot", Binary, Real, Complex, vx::ComplexInterleavedHypot)
    VXPY_FOUR(r, "mod", Binary, Real, Real, vx::Mod)
    VXPY_FOUR(r, "rem", Binary, Real, Real, vx::Rem)

    r.promote("power", {NPY_FLOAT, NPY_FLOAT, NPY_FLOAT},
              py::cpp_function(&promoteBinary<float, float, float, &vx::Power<float, float, float>>));
    r.promote("power", {NPY_FLOAT, NPY_DOUBLE, NPY_FLOAT},
              py::cpp_function(&promoteBinary<float, float, double, &vx::Power<float, float, double>>));
    r.promote("power", {NPY_DOUBLE, NPY_FLOAT, NPY_FLOAT},
              py::cpp_function(&promoteBinary<float, double, float, &vx::Power<float, double, float>>));
    r.promote("power", {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE},
              py::cpp_function(&promoteBinary<double, double, double, &vx::Power<double, double, double>>));
}

#undef VXPY_FOUR

}  // namespace vxpy

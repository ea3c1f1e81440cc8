// The binary floating-point operations of the library's operation table: real data in the four
// instances (single, single with a double operand either side, double), complex data through the
// interleaved entry where the library has one and through the split entry otherwise.
#include <string>

#include "frame/operation_table.hpp"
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

// The four instances of an entry, as ufunc loops with destination storage D and source storage S:
// the one-type ones at the top level, all four in the mixed namespace.
#define VXPY_FOUR(r, name, Shape, D, S, Entry)                                                          \
    {                                                                                                    \
        const std::string mixed = std::string("mixed.") + name;                                          \
        for (const char* space : {name, mixed.c_str()}) {                                                \
            r.loop<Shape<D<float>, S<float>, S<float>, &Entry<float, float, float>>>(space);             \
            r.loop<Shape<D<double>, S<double>, S<double>, &Entry<double, double, double>>>(space);       \
        }                                                                                                \
        r.loop<Shape<D<float>, S<float>, S<double>, &Entry<float, float, double>>>(mixed.c_str());       \
        r.loop<Shape<D<float>, S<double>, S<float>, &Entry<float, double, float>>>(mixed.c_str());       \
    }

template <class T0, class T1, class T2, SplitBinaryEntry<T0, T1, T2> E>
using Split = SplitBinary<T0, T1, T2, E>;

// The loops of a table row by its shapes; the promote functions of an operation whose split entry
// runs the maybe-complex protocol.
#define VXPY_SPLIT_none(name, Name)
#define VXPY_SPLIT_split(name, Name) VXPY_FOUR(r, name, Split, Real, Real, vx::Name)
#define VXPY_SPLIT_toReal VXPY_SPLIT_none
#define VXPY_SPLIT_maybe(name, Name)                                                                          \
    r.promote(name, {NPY_FLOAT, NPY_FLOAT, NPY_FLOAT},                                                        \
              py::cpp_function(&promoteBinary<float, float, float, &vx::Name<float, float, float>>));          \
    r.promote(name, {NPY_FLOAT, NPY_DOUBLE, NPY_FLOAT},                                                       \
              py::cpp_function(&promoteBinary<float, float, double, &vx::Name<float, float, double>>));        \
    r.promote(name, {NPY_DOUBLE, NPY_FLOAT, NPY_FLOAT},                                                       \
              py::cpp_function(&promoteBinary<float, double, float, &vx::Name<float, double, float>>));        \
    r.promote(name, {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE},                                                     \
              py::cpp_function(&promoteBinary<double, double, double, &vx::Name<double, double, double>>));
#define VXPY_INTER_none(name, Name)
#define VXPY_INTER_inter(name, Name) VXPY_FOUR(r, name, Binary, Complex, Complex, vx::ComplexInterleaved##Name)
#define VXPY_INTER_toReal(name, Name) VXPY_FOUR(r, name, Binary, Real, Complex, vx::ComplexInterleaved##Name)

void declare(Registry& r, const std::string& name, const char* domain, const char* what) {
    std::string doc = name + "(a, b): " + what;
    if (domain != nullptr) {
        doc += "; real " + std::string(domain) + " gives the default NaN (vxkit.promote." + name +
               " gives its complex value)";
    }
    r.ufunc(name.c_str(), 2, (doc + ".").c_str());
    r.ufunc(("mixed." + name).c_str(), 2, (doc + ".").c_str());
    r.ufunc(("mixed." + name).c_str(), 2,
            "A float32 operand with a float64 one gives float32: computed in double, rounded once.");
}

#define VXPY_BINARY(Name, split, inter, rc, domain, what)              \
    {                                                                  \
        const std::string lower = ufuncName(#Name);                    \
        const char* name = lower.c_str();                              \
        declare(r, lower, domain, what);                               \
        VXPY_FOUR(r, name, Binary, Real, Real, vx::Name)               \
        VXPY_SPLIT_##split(name, Name) VXPY_INTER_##inter(name, Name)  \
    }

void addFloatBinary(Registry& r) {
    VXKIT_BINARY_OPERATIONS(VXPY_BINARY)
}

#undef VXPY_FOUR

}  // namespace vxpy

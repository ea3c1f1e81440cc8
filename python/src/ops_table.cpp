// The unary operations of the library's operation table (square root, exponentials and logarithms,
// trigonometric and hyperbolic functions in radians and degrees, inverse functions): one ufunc a
// row, named by the lower-case operation name. Real data keeps real output: where a maybe-complex
// one leaves the real line an element gets the kernel's value (the default NaN), and the promote
// namespace gives the complex result instead. Complex data runs the interleaved entry where the
// library has one and the split entry otherwise.
#include <cfenv>
#include <string>

#include "frame/operation_table.hpp"
#include "promote.hpp"
#include "registry.hpp"
#include "vxkit/unary/degree.hpp"
#include "vxkit/unary/inverse.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace vxpy {

namespace {

// The value F gives an element outside the real domain, with the invalid flag C's function raises
// there (numpy reports it as its "invalid value" warning): the real entry stops before the element.
template <class T, class F>
struct Invalid {
    T operator()(T x) const {
        std::feraiseexcept(FE_INVALID);
        return F()(x);
    }
};

// The value a real element outside the domain gets: the functor's real call where it has one.
#define VXPY_KERNEL_VALUE_maybeComplex(Name) Invalid<T, vx::Name##Ftor<T>>
#define VXPY_KERNEL_VALUE_flagged(Name) Invalid<T, DefaultNaN<T>>

#define VXPY_SOURCE_maybe T
#define VXPY_SOURCE_maybeTemp T
#define VXPY_SOURCE_maybeLocalConst const T

#define VXPY_REAL_loop(Name, split, ftor) r.loop<Unary<T, T, &vx::Name<T>>>(name.c_str());
#define VXPY_REAL_MAYBE(Name, split, ftor)                                                                     \
    addMaybeComplex<T, VXPY_SOURCE_##split, &vx::Name<T>, &vx::Name<T>, VXPY_KERNEL_VALUE_##ftor(Name)>(r, \
                                                                                                  name.c_str());
#define VXPY_REAL_maybe VXPY_REAL_MAYBE
#define VXPY_REAL_maybeTemp VXPY_REAL_MAYBE
#define VXPY_REAL_maybeLocal VXPY_REAL_MAYBE

#define VXPY_SPLIT_LOOP_loop SplitUnary
#define VXPY_SPLIT_LOOP_maybe SplitUnary
#define VXPY_SPLIT_LOOP_maybeTemp SplitUnary
#define VXPY_SPLIT_LOOP_loopConst SplitUnaryConst
#define VXPY_SPLIT_LOOP_maybeLocalConst SplitUnaryConst
#define VXPY_SPLIT_LOOP_customConst SplitUnaryConst

#define VXPY_COMPLEX_inter(Name, split) \
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleaved##Name<T>>>(name.c_str());
#define VXPY_COMPLEX_none(Name, split) r.loop<VXPY_SPLIT_LOOP_##split<T, &vx::Name<T>>>(name.c_str());

#define VXPY_LOOPS(Name, real, split, inter, rc, ftor, lanes, domain, rule, what) \
    {                                                                        \
        const std::string name = ufuncName(#Name);                           \
        VXPY_REAL_##real(Name, split, ftor) VXPY_COMPLEX_##inter(Name, split) \
    }

template <class T>
void addPrecision(Registry& r) {
    VXKIT_UNARY_OPERATIONS(VXPY_LOOPS)
}

void declare(Registry& r, const char* op, const char* domain, const char* what) {
    const std::string name = ufuncName(op);
    std::string doc = name + "(x): " + what;
    if (domain != nullptr) {
        doc += "; real x where " + std::string(domain) + " gives the default NaN (vxkit.promote." + name +
               " gives the complex value)";
    }
    r.ufunc(name.c_str(), 1, (doc + ".").c_str());
}

#define VXPY_DECLARE(Name, real, split, inter, rc, ftor, lanes, domain, rule, what) declare(r, #Name, domain, what);

}  // namespace

void addOperationTable(Registry& r) {
    VXKIT_UNARY_OPERATIONS(VXPY_DECLARE)
    addPrecision<float>(r);
    addPrecision<double>(r);
}

}  // namespace vxpy

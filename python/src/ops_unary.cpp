// Square root, exponentials and logarithms, and classification. Real data keeps real output: an
// element outside the real domain gets the kernel's value (the default NaN), and the promote
// namespace gives the complex result instead. Complex data runs the interleaved entry where the
// library has one and the split entry otherwise.
#include "promote.hpp"
#include "registry.hpp"
#include "vxkit/unary/classification.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace vxpy {

namespace {

template <class T, MaybeComplexEntry<T> Real, SplitUnaryEntry<T> Split, class F>
void addMaybeComplex(Registry& r, const char* name) {
    r.loop<RealOrKernelValue<T, Real, F>>(name);
    r.promote(name, {typeNum<T>(), typeNum<T>()}, py::cpp_function(&promoteUnary<T, Real, Split>));
}

template <class T>
void addPrecision(Registry& r) {
    addMaybeComplex<T, &vx::Sqrt<T>, &vx::Sqrt<T>, vx::SqrtFtor<T>>(r, "sqrt");
    addMaybeComplex<T, &vx::Log<T>, &vx::Log<T>, vx::LogFtor<T>>(r, "log");
    addMaybeComplex<T, &vx::Log2<T>, &vx::Log2<T>, vx::Log2Ftor<T>>(r, "log2");
    addMaybeComplex<T, &vx::Log10<T>, &vx::Log10<T>, vx::Log10Ftor<T>>(r, "log10");
    addMaybeComplex<T, &vx::Log1p<T>, &vx::Log1p<T>, vx::Log1pFtor<T>>(r, "log1p");
    r.loop<Unary<T, T, &vx::Exp<T>>>("exp");
    r.loop<Unary<T, T, &vx::Expm1<T>>>("expm1");

    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedSqrt<T>>>("sqrt");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedLog<T>>>("log");
    r.loop<SplitUnary<T, &vx::Log2<T>>>("log2");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedLog10<T>>>("log10");
    r.loop<SplitUnary<T, &vx::Log1p<T>>>("log1p");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedExp<T>>>("exp");
    r.loop<SplitUnary<T, &vx::Expm1<T>>>("expm1");
}

template <class T>
void addClassified(Registry& r) {
    r.loop<Unary<bool, T, &vx::IsFinite<T>>>("isfinite");
    r.loop<Unary<bool, T, &vx::IsInf<T>>>("isinf");
    r.loop<Unary<bool, T, &vx::IsNaN<T>>>("isnan");
}

template <class T>
void addComplexClassified(Registry& r) {
    r.loop<Unary<bool, Pair<T>, &vx::ComplexInterleavedIsFinite<T>>>("isfinite");
    r.loop<Unary<bool, Pair<T>, &vx::ComplexInterleavedIsInf<T>>>("isinf");
    r.loop<Unary<bool, Pair<T>, &vx::ComplexInterleavedIsNaN<T>>>("isnan");
}

}  // namespace

void addSqrtExpLog(Registry& r) {
    r.ufunc("sqrt", 1, "sqrt(x): the square root; real x < 0 gives the default NaN "
                       "(vxkit.promote.sqrt gives the complex root).");
    r.ufunc("exp", 1, "exp(x): e to the power x.");
    r.ufunc("expm1", 1, "expm1(x): e^x - 1, accurate near 0.");
    r.ufunc("log", 1, "log(x): the natural logarithm; real x < 0 gives the default NaN "
                      "(vxkit.promote.log gives the complex value).");
    r.ufunc("log2", 1, "log2(x): the base-2 logarithm; real x < 0 gives the default NaN "
                       "(vxkit.promote.log2 gives the complex value).");
    r.ufunc("log10", 1, "log10(x): the base-10 logarithm; real x < 0 gives the default NaN "
                        "(vxkit.promote.log10 gives the complex value).");
    r.ufunc("log1p", 1, "log1p(x): log(1 + x), accurate near 0; real x < -1 gives the default NaN "
                        "(vxkit.promote.log1p gives the complex value).");
    addPrecision<float>(r);
    addPrecision<double>(r);
}

void addClassification(Registry& r) {
    r.ufunc("isfinite", 1, "isfinite(x): True where x is neither infinite nor NaN (both parts of a complex x).");
    r.ufunc("isinf", 1, "isinf(x): True where x (either part of a complex x) is infinite.");
    r.ufunc("isnan", 1, "isnan(x): True where x (either part of a complex x) is NaN.");
    addClassified<bool>(r);
    addClassified<signed char>(r);
    addClassified<unsigned char>(r);
    addClassified<short>(r);
    addClassified<unsigned short>(r);
    addClassified<int>(r);
    addClassified<unsigned int>(r);
    addClassified<long long>(r);
    addClassified<unsigned long long>(r);
    addClassified<float>(r);
    addClassified<double>(r);
    addComplexClassified<float>(r);
    addComplexClassified<double>(r);
}

}  // namespace vxpy

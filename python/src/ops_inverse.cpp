// Inverse trigonometric functions in radians and degrees and inverse hyperbolic functions. Twelve of
// them leave the real line for part of it: on real data an element outside the real domain gets the
// default NaN, and the promote namespace gives the complex result instead. Complex data runs the
// interleaved entry where the library has one and the split entry otherwise.
#include "promote.hpp"
#include "registry.hpp"
#include "vxkit/unary/inverse.hpp"

namespace vxpy {

namespace {

// Adds the real and the complex loops of one precision. The name string is the only link between a
// loop here and its declaration in addInverse, so both have to be spelled alike. None of the names
// has a namespace dot, so a float loop also brings its float16 loop where Halved applies.
template <class T>
void addPrecision(Registry& r) {
    using F = DefaultNaN<T>;
    // The entry is named twice because the address of an overloaded function takes its meaning
    // from the template parameter it fills: once the real entry, which can stop with a remaining
    // count, and once the split entry, which writes separate real and imaginary parts. F supplies
    // the value of an element outside the domain.
    addMaybeComplex<T, T, &vx::Asin<T>, &vx::Asin<T>, F>(r, "asin");
    addMaybeComplex<T, T, &vx::Acos<T>, &vx::Acos<T>, F>(r, "acos");
    addMaybeComplex<T, T, &vx::Asec<T>, &vx::Asec<T>, F>(r, "asec");
    addMaybeComplex<T, T, &vx::Acsc<T>, &vx::Acsc<T>, F>(r, "acsc");
    addMaybeComplex<T, T, &vx::AsinD<T>, &vx::AsinD<T>, F>(r, "asind");
    addMaybeComplex<T, T, &vx::AcosD<T>, &vx::AcosD<T>, F>(r, "acosd");
    // The source type has to be const T here: a pointer to a function taking const T* does not
    // convert to one taking T*, so it must match the entry exactly.
    addMaybeComplex<T, const T, &vx::AsecD<T>, &vx::AsecD<T>, F>(r, "asecd");
    addMaybeComplex<T, const T, &vx::AcscD<T>, &vx::AcscD<T>, F>(r, "acscd");
    addMaybeComplex<T, T, &vx::Acosh<T>, &vx::Acosh<T>, F>(r, "acosh");
    addMaybeComplex<T, T, &vx::Atanh<T>, &vx::Atanh<T>, F>(r, "atanh");
    addMaybeComplex<T, T, &vx::Asech<T>, &vx::Asech<T>, F>(r, "asech");
    addMaybeComplex<T, T, &vx::Acoth<T>, &vx::Acoth<T>, F>(r, "acoth");
    // These six stay real for every real x, so a plain loop is enough and no domain value is
    // needed: acot(+0) is atan(+Inf), a quarter turn.
    r.loop<Unary<T, T, &vx::Atan<T>>>("atan");
    r.loop<Unary<T, T, &vx::Acot<T>>>("acot");
    r.loop<Unary<T, T, &vx::AtanD<T>>>("atand");
    r.loop<Unary<T, T, &vx::AcotD<T>>>("acotd");
    r.loop<Unary<T, T, &vx::Asinh<T>>>("asinh");
    r.loop<Unary<T, T, &vx::Acsch<T>>>("acsch");

    // Pair<T> gives each name a second, complex signature beside its real one. Six functions have
    // an interleaved entry; the other twelve go through the split loops below.
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedAsin<T>>>("asin");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedAcos<T>>>("acos");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedAtan<T>>>("atan");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedAsinh<T>>>("asinh");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedAcosh<T>>>("acosh");
    r.loop<Unary<Pair<T>, Pair<T>, &vx::ComplexInterleavedAtanh<T>>>("atanh");
    r.loop<SplitUnary<T, &vx::Asec<T>>>("asec");
    r.loop<SplitUnary<T, &vx::Acsc<T>>>("acsc");
    r.loop<SplitUnary<T, &vx::Acot<T>>>("acot");
    r.loop<SplitUnary<T, &vx::AsinD<T>>>("asind");
    r.loop<SplitUnary<T, &vx::AcosD<T>>>("acosd");
    // The Const shape follows the entry's const source, as with asecd above; asind and acosd are
    // the degree functions that take the plain shape.
    r.loop<SplitUnaryConst<T, &vx::AtanD<T>>>("atand");
    r.loop<SplitUnaryConst<T, &vx::AsecD<T>>>("asecd");
    r.loop<SplitUnaryConst<T, &vx::AcscD<T>>>("acscd");
    r.loop<SplitUnaryConst<T, &vx::AcotD<T>>>("acotd");
    r.loop<SplitUnary<T, &vx::Asech<T>>>("asech");
    r.loop<SplitUnary<T, &vx::Acsch<T>>>("acsch");
    r.loop<SplitUnary<T, &vx::Acoth<T>>>("acoth");
}

// Declares a ufunc whose real input leaves the real line outside domain.
void declareMaybeComplex(Registry& r, const char* name, const char* what, const char* domain) {
    // The domain text must read on from "real x": "with |x| > 1" yields "real x with |x| > 1 gives
    // the default NaN".
    std::string doc = std::string(name) + "(x): " + what + "; real x " + domain +
                      " gives the default NaN (vxkit.promote." + name + " gives the complex value).";
    r.ufunc(name, 1, doc.c_str());
}

}  // namespace

void addInverse(Registry& r) {
    declareMaybeComplex(r, "asin", "the arcsine in radians", "with |x| > 1");
    declareMaybeComplex(r, "acos", "the arccosine in radians", "with |x| > 1");
    r.ufunc("atan", 1, "atan(x): the arctangent in radians.");
    // The bound is that of acos turned over by the reciprocal: x = 0.5 asks for acos(2), which is
    // not real, while x = 2 asks for acos(0.5), which is.
    declareMaybeComplex(r, "asec", "the arcsecant acos(1/x) in radians", "with |x| < 1");
    declareMaybeComplex(r, "acsc", "the arccosecant asin(1/x) in radians", "with |x| < 1");
    r.ufunc("acot", 1, "acot(x): the arccotangent atan(1/x) in radians.");
    declareMaybeComplex(r, "asind", "the arcsine in degrees", "with |x| > 1");
    declareMaybeComplex(r, "acosd", "the arccosine in degrees", "with |x| > 1");
    r.ufunc("atand", 1, "atand(x): the arctangent in degrees.");
    declareMaybeComplex(r, "asecd", "the arcsecant in degrees", "with |x| < 1");
    declareMaybeComplex(r, "acscd", "the arccosecant in degrees", "with |x| < 1");
    r.ufunc("acotd", 1, "acotd(x): the arccotangent in degrees.");
    r.ufunc("asinh", 1, "asinh(x): the inverse hyperbolic sine.");
    declareMaybeComplex(r, "acosh", "the inverse hyperbolic cosine", "< 1");
    declareMaybeComplex(r, "atanh", "the inverse hyperbolic tangent", "with |x| > 1");
    // Both sides fail because acosh needs 1/x >= 1: x = 2 gives 0.5 and x = -1 gives -1, so only 0
    // to 1 stays real.
    declareMaybeComplex(r, "asech", "the inverse hyperbolic secant acosh(1/x)", "< 0 or > 1");
    r.ufunc("acsch", 1, "acsch(x): the inverse hyperbolic cosecant asinh(1/x).");
    declareMaybeComplex(r, "acoth", "the inverse hyperbolic cotangent atanh(1/x)", "with |x| < 1");
    addPrecision<float>(r);
    addPrecision<double>(r);
}

}  // namespace vxpy

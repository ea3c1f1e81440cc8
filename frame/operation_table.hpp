// The catalogue of the floating-point array operations. Each unary family list is expanded by its
// operation file (frame/entries.hpp turns a row into the entry definitions and the explicit
// instantiations of both precisions), by the vxkit evaluator, by the Python binding and by the
// table-driven tests, so a unary operation is added by one row here plus its element rule (its
// `NameFtor<T>`) in its family's file, and its rows in abi/vxkit.symbols. The binary list names the
// entry shapes the evaluator and the binding register; the binary operation files instantiate their
// entries over VXKIT_BINARY_TYPES.
//
// X(Name, real, split, interleaved, rc, ftor, lanes, domain, rule, what)
//   real         the real entry `Name(T* dst, T* src, sD, sS, count)`:
//                  loop        never leaves the real line; returns void
//                  maybe       maybe-complex through the exported unaryVectorMaybeComplexOp instance
//                  maybeTemp   maybe-complex through unaryVectorMaybeComplexOpTEMP
//                  maybeLocal  maybe-complex through the frame's inline driver (no exported instance)
//   split        the split entry `Name(dRe, dIm, sRe, sIm, sD, sS, count)`, always unsigned long:
//                  loop, maybe, maybeTemp as above (loop returns 0); loopConst, maybeLocalConst and
//                  custom Const take const sources; custom/customConst are written in the family
//                  file (the table still instantiates them)
//   interleaved  inter: `ComplexInterleavedName` over (re, im) pairs; none
//   rc           `ComplexInterleavedNameRC`, real source to pairs: realResult gives (f(x), +0),
//                  asComplex the functor's realToComplex, zeroImag the complex call at (x, +0); none
//   ftor         the functor's exported members: plain (real and complex calls), maybeComplex
//                  (plus realToComplex), flagged (the one flagged complex call), internal (none)
//   lanes        the lane form that runs full blocks of the real entry (`sk::expLanes`), or noLanes
//   domain       where a real argument leaves the real line ("x < 0"), or nullptr
//   rule         the functor's element rule: kernels(R, C), the real kernel R and the complex kernel C
//                  (realToComplex: C at (x, +0)); realOnLine(R, C), the same with realToComplex
//                  (R(x), +0); inverseOf(R, C), 1/R(x) and C; reciprocalOf(Base, R, C), 1/R(x) and
//                  the reciprocal of C unless the imaginary part is zero; custom, written in the
//                  family's file
//   what         a few words on the result, for the evaluator's and the binding's help
#ifndef VXKIT_FRAME_OPERATION_TABLE_HPP
#define VXKIT_FRAME_OPERATION_TABLE_HPP

// clang-format off
#define VXKIT_SQRT_EXP_LOG_OPERATIONS(X)                                                           \
    X(Sqrt,  maybe,     maybe,     inter, asComplex, maybeComplex, sk::sqrtLanes,  "x < 0",        \
      kernels(sk::sqrtKernel, sk::locComplexSqrt), "square root")                                  \
    X(Exp,   loop,      loop,      inter, asComplex, maybeComplex, sk::expLanes,   nullptr,        \
      realOnLine(sk::expKernel, sk::complexExpKernel), "e^x; complex: e^re * (cos im + i sin im)") \
    X(Expm1, loop,      loop,      none,  none,      plain,        sk::expm1Lanes, nullptr,        \
      kernels(sk::expm1Kernel, sk::locComplexExpm1), "e^x - 1, accurate near 0")                   \
    X(Log,   maybe,     maybe,     inter, asComplex, maybeComplex, sk::logLanes,   "x < 0",        \
      kernels(sk::logKernel, sk::locComplexLog), "natural logarithm")                              \
    X(Log2,  maybe,     maybe,     none,  none,      maybeComplex, noLanes,        "x < 0",        \
      kernels(sk::log2Kernel, sk::locComplexLog2), "base-2 logarithm, exact at powers of two")     \
    X(Log10, maybe,     maybe,     inter, asComplex, maybeComplex, sk::log10Lanes, "x < 0",        \
      kernels(sk::log10Kernel, sk::locComplexLog10), "base-10 logarithm")                          \
    X(Log1p, maybeTemp, maybeTemp, none,  none,      maybeComplex, sk::log1pLanes, "x < -1",       \
      kernels(sk::log1pKernel, sk::complexLog1pKernel), "ln(1 + x), accurate near 0")

#define VXKIT_TRIG_HYPERBOLIC_OPERATIONS(X)                                                                          \
    X(Sin,  loop, loop, inter, realResult, plain, sk::sinLanes, nullptr,                                             \
      kernels(sk::wholeArgumentSin, sk::locComplexSin), "sine of radians")                                           \
    X(Cos,  loop, loop, inter, realResult, plain, sk::cosLanes, nullptr,                                             \
      kernels(sk::wholeArgumentCos, sk::locComplexCos), "cosine of radians")                                         \
    X(Tan,  loop, loop, inter, realResult, plain, sk::tanLanes, nullptr,                                             \
      kernels(sk::wholeArgumentTan, sk::locComplexTan), "tangent of radians")                                        \
    X(Sec,  loop, loop, none,  none,       plain, noLanes,      nullptr,                                             \
      reciprocalOf(Cos, sk::wholeArgumentCos, sk::locComplexCos), "1 / cos x")                                       \
    X(Csc,  loop, loop, none,  none,       plain, noLanes,      nullptr,                                             \
      reciprocalOf(Sin, sk::wholeArgumentSin, sk::locComplexSin), "1 / sin x; csc(+-0) = +-inf")                     \
    X(Cot,  loop, loop, none,  none,       plain, noLanes,      nullptr,                                             \
      reciprocalOf(Tan, sk::wholeArgumentTan, sk::locComplexTan), "1 / tan x; cot(+-0) = +-inf")                     \
    X(Sinh, loop, loop, inter, realResult, plain, sk::sinhLanes, nullptr,                                             \
      kernels(sk::sinhKernel, sk::complexSinhKernel), "hyperbolic sine; complex parts finite where representable")   \
    X(Cosh, loop, loop, inter, realResult, plain, sk::coshLanes, nullptr,                                             \
      kernels(sk::coshKernel, sk::complexCoshKernel), "hyperbolic cosine; complex parts finite where representable") \
    X(Tanh, loop, loop, inter, realResult, plain, sk::tanhLanes, nullptr,                                             \
      kernels(sk::tanhKernel, sk_scalar::ComplexTanh), "hyperbolic tangent")                                         \
    X(Sech, loop, loop, none,  none,       plain, noLanes,      nullptr,                                             \
      inverseOf(sk::coshKernel, sk::locComplexSech), "1 / cosh x")                                                   \
    X(Csch, loop, loop, none,  none,       plain, noLanes,      nullptr,                                             \
      kernels(sk::cschKernel, sk::locComplexCsch), "1 / sinh x; csch(+-0) = +-inf")                                  \
    X(Coth, loop, loop, none,  none,       plain, noLanes,      nullptr,                                             \
      inverseOf(sk::tanhKernel, sk::locComplexCoth), "1 / tanh x; coth(+-0) = +-inf")

#define VXKIT_DEGREE_OPERATIONS(X)                                                                                         \
    X(SinD, loop, loopConst, none, none, plain, noLanes, nullptr,                                                          \
      kernels(sk::sindKernel, sk::locComplexSinD), "sine of degrees, exact at multiples of 45; sind(-180) = -0")           \
    X(CosD, loop, loopConst, none, none, plain, noLanes, nullptr,                                                          \
      kernels(sk::cosdKernel, sk::locComplexCosD), "cosine of degrees, exact at multiples of 45; cosd(90) = +0")           \
    X(TanD, loop, loopConst, none, none, plain, noLanes, nullptr,                                                          \
      kernels(sk::tandKernel, sk::locComplexTanD), "tangent of degrees; tand(45) = 1, tand(+-90) = +-inf, tand(180) = -0") \
    X(CscD, loop, loopConst, none, none, plain, noLanes, nullptr,                                                          \
      reciprocalOf(SinD, sk::sindKernel, sk::locComplexSinD), "1 / sind x; cscd(180) = +inf")                              \
    X(SecD, loop, loopConst, none, none, plain, noLanes, nullptr,                                                          \
      reciprocalOf(CosD, sk::cosdKernel, sk::locComplexCosD), "1 / cosd x; secd(90) = +inf")                               \
    X(CotD, loop, loopConst, none, none, plain, noLanes, nullptr,                                                          \
      inverseOf(sk::tandKernel, sk::locComplexCotD), "1 / tand x; cotd(90) = +0")

#define VXKIT_INVERSE_OPERATIONS(X)                                                                   \
    X(Asin,  maybe,      maybe,           inter, zeroImag, flagged,  sk::asinLanes, "|x| > 1",        \
      custom, "arcsine")                                                                              \
    X(Acos,  maybe,      maybe,           inter, zeroImag, flagged,  sk::acosLanes, "|x| > 1",        \
      custom, "arccosine, real part in [0, pi]")                                                      \
    X(Atan,  loop,       loop,            inter, zeroImag, internal, sk::atanLanes, nullptr,          \
      custom, "arctangent")                                                                           \
    X(Asec,  maybe,      maybe,           none,  none,     flagged,  noLanes,       "|x| < 1",        \
      custom, "arcsecant, of w = 1/x")                                                                \
    X(Acsc,  maybe,      maybe,           none,  none,     flagged,  noLanes,       "|x| < 1",        \
      custom, "arccosecant, of w = 1/x")                                                              \
    X(Acot,  loop,       loop,            none,  none,     internal, noLanes,       nullptr,          \
      custom, "arccotangent, of w = 1/x")                                                             \
    X(AsinD, maybe,      maybe,           none,  none,     flagged,  noLanes,       "|x| > 1",        \
      custom, "arcsine in degrees")                                                                   \
    X(AcosD, maybe,      maybe,           none,  none,     flagged,  noLanes,       "|x| > 1",        \
      custom, "arccosine in degrees")                                                                 \
    X(AtanD, loop,       customConst,     none,  none,     internal, noLanes,       nullptr,          \
      custom, "arctangent in degrees")                                                                \
    X(AsecD, maybeLocal, maybeLocalConst, none,  none,     flagged,  noLanes,       "|x| < 1",        \
      custom, "arcsecant in degrees")                                                                 \
    X(AcscD, maybeLocal, maybeLocalConst, none,  none,     flagged,  noLanes,       "|x| < 1",        \
      custom, "arccosecant in degrees")                                                               \
    X(AcotD, loop,       loopConst,       none,  none,     internal, noLanes,       nullptr,          \
      custom, "arccotangent in degrees")                                                              \
    X(Asinh, loop,       loop,            inter, zeroImag, internal, noLanes,       nullptr,          \
      custom, "inverse hyperbolic sine")                                                              \
    X(Acosh, maybe,      maybe,           inter, zeroImag, flagged,  noLanes,       "x < 1",          \
      custom, "inverse hyperbolic cosine")                                                            \
    X(Atanh, maybe,      maybe,           inter, zeroImag, flagged,  noLanes,       "|x| > 1",        \
      custom, "inverse hyperbolic tangent")                                                           \
    X(Asech, maybe,      maybe,           none,  none,     flagged,  noLanes,       "x < 0 or x > 1", \
      custom, "inverse hyperbolic secant")                                                            \
    X(Acsch, loop,       loop,            none,  none,     internal, noLanes,       nullptr,          \
      custom, "inverse hyperbolic cosecant, of w = 1/x")                                              \
    X(Acoth, maybe,      maybe,           none,  none,     flagged,  noLanes,       "|x| < 1",        \
      custom, "inverse hyperbolic cotangent")
// clang-format on

// Every generated unary operation, family by family.
#define VXKIT_UNARY_OPERATIONS(X)       \
    VXKIT_SQRT_EXP_LOG_OPERATIONS(X)    \
    VXKIT_TRIG_HYPERBOLIC_OPERATIONS(X) \
    VXKIT_DEGREE_OPERATIONS(X)          \
    VXKIT_INVERSE_OPERATIONS(X)

// The binary floating-point operations: the real entry `Name<T0, T1, T2>(dst, a, b, ...)` of every
// row in each type combination of VXKIT_BINARY_TYPES, and
// Y(Name, split, interleaved, rc, domain, what)
//   split        split: `Name(dRe, dIm, aRe, aIm, bRe, bIm, ...)` returning unsigned long; maybe: the
//                  same shape under the maybe-complex protocol (a null dIm is the real-only request);
//                  toReal: complex operands, real result `Name(dst, aRe, aIm, bRe, bIm, ...)`; none
//   interleaved  inter: `ComplexInterleavedName` over pairs; toReal: pairs in, reals out; none
//   rc           rc: `ComplexInterleavedNameRC`, real operands to pairs; none
//   domain, what as for the unary rows
// clang-format off
#define VXKIT_BINARY_OPERATIONS(Y)                                                                                \
    Y(Plus,    split,  none,   none, nullptr, "a + b")                                                            \
    Y(Minus,   split,  none,   none, nullptr, "a - b")                                                            \
    Y(Times,   split,  inter,  none, nullptr, "a * b; complex products repair NaN parts from infinities")         \
    Y(Rdivide, split,  inter,  none, nullptr, "a / b; complex quotients scale by the larger divisor part")        \
    Y(Min,     split,  none,   none, nullptr,                                                                     \
      "smaller of a and b; a NaN loses to a number; complex by magnitude, then angle")                            \
    Y(Max,     split,  none,   none, nullptr,                                                                     \
      "larger of a and b; a NaN loses to a number; complex by magnitude, then angle")                             \
    Y(Power,   maybe,  inter,  rc,   "a < 0 with a finite non-integer b", "a^b")                                  \
    Y(Atan2,   none,   none,   rc,   nullptr, "angle of the point (b, a) in radians, in [-pi, pi]")               \
    Y(Atan2D,  none,   none,   none, nullptr, "angle of the point (b, a) in degrees, in [-180, 180]")             \
    Y(Hypot,   toReal, toReal, rc,   nullptr, "sqrt(a^2 + b^2) without overflow; of complex operands, of their magnitudes") \
    Y(Mod,     none,   none,   rc,   nullptr, "a - floor(a/b)*b, the sign of b; +0 when a/b is an integer up to rounding") \
    Y(Rem,     none,   none,   rc,   nullptr, "a - fix(a/b)*b, the sign of a; +0 when a/b is an integer up to rounding")
// clang-format on

// The type combinations (destination, first source, second source) of every binary operation: the
// mixed ones widen the single operand exactly, compute in double and round once.
#define VXKIT_BINARY_TYPES(X) \
    X(double, double, double) \
    X(float, float, float)    \
    X(float, float, double)   \
    X(float, double, float)

#endif

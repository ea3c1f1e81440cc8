// The entry points of a row of frame/operation_table.hpp, generated with the functor's element rule
// (where the row's rule is not custom): an operation file defines its custom functors, then writes
//   VXKIT_FAMILY_OPERATIONS(VXKIT_UNARY_ENTRIES)       // the entry definitions
//   VXKIT_FAMILY_OPERATIONS(VXKIT_UNARY_INSTANCES)     // the exported instances, double and float
// inside namespace vx. Each shape is one driver call with the operation's functor `NameFtor<T>`.
#ifndef VXKIT_FRAME_ENTRIES_HPP
#define VXKIT_FRAME_ENTRIES_HPP

#include "frame/fp_environment.hpp"
#include "frame/loops.hpp"
#include "frame/maybe_complex_drivers.hpp"

namespace vx {

namespace detail {

// The lane form of a table row: noLanes declares none.
template <class T>
struct noLanes {};
// VXKIT_UNARY_ENTRIES derives LanesOf<NameFtor<T>> from this for each row, so a lane type L
// reaches the functor as the inherited member type.
template <class L>
struct LaneForm {
    typedef L type;
};
// Deliberately empty: a row with noLanes still gets its LanesOf specialization, but one without a
// member type, so a lookup of the lane form finds none.
template <class T>
struct LaneForm<noLanes<T>> {};

}  // namespace detail

namespace frame {

// One driver call per entry kind of the table.
struct loopEntry {
    // Returns nothing, unlike the onReal of the maybe kinds; VXKIT_REAL_RESULT_loop gives the
    // generated entry the matching void result.
    template <class T, class F>
    static void onReal(T* d, const T* s, unsigned long sD, unsigned long sS, unsigned long n, F f) {
        unaryLoop(d, s, sD, sS, n, f);
    }
    // The source type S is deduced apart from T, so the same function accepts T* and const T*
    // sources. That is what lets loopConstEntry be a plain alias.
    template <class T, class S, class F>
    static unsigned long onSplit(T* dRe, T* dIm, S* sRe, S* sIm, unsigned long sD, unsigned long sS, unsigned long n,
                               F f) {
        unarySplitLoop(dRe, dIm, sRe, sIm, sD, sS, n, f);
        // The split entries return unsigned long for each kind, so the loop kind supplies a
        // constant 0 here.
        return 0;
    }
};
// The macros build the struct name by pasting kind##Entry, so each kind used in a split column
// needs a type of that name. Constness is settled in the entry's signature, not here.
typedef loopEntry loopConstEntry;

struct maybeEntry {
    template <class T, class F>
    static unsigned long onReal(T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n, F f) {
        // A null imaginary pointer marks a side as real only. The casts are needed because T
        // cannot be deduced from a bare nullptr.
        return unaryVectorMaybeComplexOp(d, static_cast<T*>(nullptr), s, static_cast<T*>(nullptr), sD, sS, n, f);
    }
    template <class T, class F>
    static unsigned long onSplit(T* dRe, T* dIm, T* sRe, T* sIm, unsigned long sD, unsigned long sS, unsigned long n,
                               F f) {
        return unaryVectorMaybeComplexOp(dRe, dIm, sRe, sIm, sD, sS, n, f);
    }
};

// Differs from maybeEntry in the driver alone. It is a kind of its own because the driver is also
// exported by name, in VXKIT_DRIVER_INSTANCE_maybeTemp.
struct maybeTempEntry {
    template <class T, class F>
    static unsigned long onReal(T* d, T* s, unsigned long sD, unsigned long sS, unsigned long n, F f) {
        return unaryVectorMaybeComplexOpTEMP(d, static_cast<T*>(nullptr), s, static_cast<T*>(nullptr), sD, sS, n,
                                             f);
    }
    template <class T, class F>
    static unsigned long onSplit(T* dRe, T* dIm, T* sRe, T* sIm, unsigned long sD, unsigned long sS, unsigned long n,
                               F f) {
        return unaryVectorMaybeComplexOpTEMP(dRe, dIm, sRe, sIm, sD, sS, n, f);
    }
};

// Takes const sources and runs unaryMaybeComplex, for which VXKIT_DRIVER_INSTANCE_maybeLocal
// exports nothing. Entries with non-const sources can use it too, since T* converts to const T*.
struct maybeLocalEntry {
    template <class T, class F>
    static unsigned long onReal(T* d, const T* s, unsigned long sD, unsigned long sS, unsigned long n, F f) {
        // The null source is cast to const T* so that it has the same type as s.
        return unaryMaybeComplex(d, static_cast<T*>(nullptr), s, static_cast<const T*>(nullptr), sD, sS, n, f);
    }
    template <class T, class F>
    static unsigned long onSplit(T* dRe, T* dIm, const T* sRe, const T* sIm, unsigned long sD, unsigned long sS,
                               unsigned long n, F f) {
        return unaryMaybeComplex(dRe, dIm, sRe, sIm, sD, sS, n, f);
    }
};
typedef maybeLocalEntry maybeLocalConstEntry;

// The RC adapters by the table's names.
template <class F>
using realResultRC = RealResultAsComplex<F>;
template <class F>
using asComplexRC = RealInputAsComplex<F>;
// VXKIT_RC_DEFINE pastes kind##RC to reach these aliases. A further kind needs an alias here, a
// VXKIT_RC_DEFINE_ line and a VXKIT_RC_INSTANCE_ line.
template <class F>
using zeroImagRC = RealInputWithZeroImag<F>;

}  // namespace frame

}  // namespace vx

// clang-format off
#define VXKIT_ENTRY_PARAMS unsigned long strideDst, unsigned long strideSrc, unsigned long count

// The real entry is written as "return onReal(...)" for each kind; with void this is still valid,
// since a void function may return a void expression.
#define VXKIT_REAL_RESULT_loop void
#define VXKIT_REAL_RESULT_maybe unsigned long
#define VXKIT_REAL_RESULT_maybeTemp unsigned long
#define VXKIT_REAL_RESULT_maybeLocal unsigned long

// Element type of the split sources by kind. The definition and the explicit instance both take it
// from here, because an instance whose constness differed would match no template.
#define VXKIT_SPLIT_SOURCE_loop(T) T
#define VXKIT_SPLIT_SOURCE_maybe(T) T
#define VXKIT_SPLIT_SOURCE_maybeTemp(T) T
// The custom kinds generate no definition, yet they need a source type: their instance is still
// written by VXKIT_UNARY_INSTANCES_OF.
#define VXKIT_SPLIT_SOURCE_custom(T) T
#define VXKIT_SPLIT_SOURCE_loopConst(T) const T
#define VXKIT_SPLIT_SOURCE_maybeLocalConst(T) const T
#define VXKIT_SPLIT_SOURCE_customConst(T) const T

#define VXKIT_SPLIT_DEFINE_loop(Name, kind) VXKIT_SPLIT_DEFINE(Name, kind)
#define VXKIT_SPLIT_DEFINE_maybe(Name, kind) VXKIT_SPLIT_DEFINE(Name, kind)
#define VXKIT_SPLIT_DEFINE_maybeTemp(Name, kind) VXKIT_SPLIT_DEFINE(Name, kind)
#define VXKIT_SPLIT_DEFINE_loopConst(Name, kind) VXKIT_SPLIT_DEFINE(Name, kind)
#define VXKIT_SPLIT_DEFINE_maybeLocalConst(Name, kind) VXKIT_SPLIT_DEFINE(Name, kind)
// Expands to nothing, so the operation file must define the split Name itself, with the signature
// the instance expects and ahead of VXKIT_UNARY_INSTANCES.
#define VXKIT_SPLIT_DEFINE_custom(Name, kind)
#define VXKIT_SPLIT_DEFINE_customConst(Name, kind)
// With kind loopConst, for example, the sources become const T* and the call goes to
// frame::loopConstEntry::onSplit, where S is deduced as const T.
#define VXKIT_SPLIT_DEFINE(Name, kind)                                                                        \
    template <class T>                                                                                         \
    unsigned long Name(T* dstRe, T* dstIm, VXKIT_SPLIT_SOURCE_##kind(T)* srcRe, VXKIT_SPLIT_SOURCE_##kind(T)* srcIm, \
                       VXKIT_ENTRY_PARAMS) {                                                                   \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                                                                                 \
        return frame::kind##Entry::onSplit(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, Name##Ftor<T>()); \
    }

#define VXKIT_INTER_DEFINE_none(Name)
#define VXKIT_INTER_DEFINE_inter(Name)                                                             \
    template <class T>                                                                             \
    void ComplexInterleaved##Name(T* dst, T* src, VXKIT_ENTRY_PARAMS) {                            \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                                                              \
        frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, Name##Ftor<T>());       \
    }

#define VXKIT_RC_DEFINE_none(Name)
#define VXKIT_RC_DEFINE_realResult(Name) VXKIT_RC_DEFINE(Name, realResult)
#define VXKIT_RC_DEFINE_asComplex(Name) VXKIT_RC_DEFINE(Name, asComplex)
#define VXKIT_RC_DEFINE_zeroImag(Name) VXKIT_RC_DEFINE(Name, zeroImag)
// The source is a real array and the destination complex. Kind asComplex, for instance, yields
// frame::asComplexRC<NameFtor<T>>, and the adapter decides how the functor is applied to a real
// element.
#define VXKIT_RC_DEFINE(Name, kind)                                                                          \
    template <class T>                                                                                         \
    void ComplexInterleaved##Name##RC(T* dst, T* src, VXKIT_ENTRY_PARAMS) {                                    \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                                                                           \
        frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::kind##RC<Name##Ftor<T>>()); \
    }

// The functor's element rule of a row: the rule column's kind selects the definitions.
#define VXKIT_RULE_kernels(R, C) kernels, R, C, none
#define VXKIT_RULE_realOnLine(R, C) realOnLine, R, C, none
#define VXKIT_RULE_inverseOf(R, C) inverseOf, R, C, none
// Each rule form expands to the same four items, kind, R, C and Base, with none as filler, so one
// macro can take them apart. Base is written first in the table but moves to the end here.
#define VXKIT_RULE_reciprocalOf(Base, R, C) reciprocalOf, R, C, Base
// Has no parameter list because the table writes custom without parentheses.
#define VXKIT_RULE_custom custom, none, none, none
// Pasting touches just the first token of the rule: kernels(A, B) becomes VXKIT_RULE_kernels(A,
// B), which then expands to kernels, A, B, none.
#define VXKIT_FTOR_RULE(Name, ftor, rule) VXKIT_FTOR_RULE_EXPANDED(Name, ftor, VXKIT_RULE_##rule)
// This extra step is required. The rule arrives as one argument and is expanded to four items on
// the way in; the rescan then sees their commas and passes VXKIT_FTOR_RULE_OF separate arguments.
// Calling that macro directly would leave it short of arguments.
#define VXKIT_FTOR_RULE_EXPANDED(Name, ftor, ...) VXKIT_FTOR_RULE_OF(Name, ftor, __VA_ARGS__)
#define VXKIT_FTOR_RULE_OF(Name, ftor, kind, R, C, Base) VXKIT_FTOR_DEFINE_##kind(Name, ftor, R, C, Base)

#define VXKIT_FTOR_REAL(Name, body)            \
    template <class T>                         \
    T Name##Ftor<T>::operator()(T x) const {   \
        return body;                           \
    }
// The body may hold several statements, since semicolons do not split macro arguments, but a comma
// outside parentheses would.
#define VXKIT_FTOR_COMPLEX(Name, body)                                 \
    template <class T>                                                 \
    void Name##Ftor<T>::operator()(T* re, T* im, T xr, T xi) const {   \
        body;                                                          \
    }
// A plain functor has no realToComplex, so the body is dropped. There is no such macro for
// internal or flagged, so rows of those types cannot use the kernels or realOnLine rule.
#define VXKIT_FTOR_TO_COMPLEX_plain(Name, body)
#define VXKIT_FTOR_TO_COMPLEX_maybeComplex(Name, body)                \
    template <class T>                                                \
    void Name##Ftor<T>::realToComplex(T* re, T* im, T x) const {      \
        body;                                                         \
    }

#define VXKIT_FTOR_DEFINE_custom(Name, ftor, R, C, Base)
// realToComplex runs the complex kernel with a positive zero imaginary part, so a real input may
// give a complex result. With a square-root pair, -4 would give 2i there, where the real kernel
// has no real answer.
#define VXKIT_FTOR_DEFINE_kernels(Name, ftor, R, C, Base) \
    VXKIT_FTOR_REAL(Name, R(x))                           \
    VXKIT_FTOR_COMPLEX(Name, C(xr, xi, *re, *im))         \
    VXKIT_FTOR_TO_COMPLEX_##ftor(Name, C(x, T(0), *re, *im))
// For functions that stay real on the real line: realToComplex uses the real kernel and stores a
// zero imaginary part. The complex overload still calls C, even when xi is 0.
#define VXKIT_FTOR_DEFINE_realOnLine(Name, ftor, R, C, Base) \
    VXKIT_FTOR_REAL(Name, R(x))                              \
    VXKIT_FTOR_COMPLEX(Name, C(xr, xi, *re, *im))            \
    VXKIT_FTOR_TO_COMPLEX_##ftor(Name, *re = R(x); *im = T(0))
// R is the kernel of the divisor, so R(x) = 4 gives 0.25, whereas C already delivers the finished
// complex result. No realToComplex is generated, so a maybeComplex row with this rule has to
// define it separately.
#define VXKIT_FTOR_DEFINE_inverseOf(Name, ftor, R, C, Base) \
    VXKIT_FTOR_REAL(Name, T(1) / R(x))                      \
    VXKIT_FTOR_COMPLEX(Name, C(xr, xi, *re, *im))
// Base names another operation, whose functor BaseFtor<T> must be declared. C is passed on as
// C<T>, so it has to be a template here and not an ordinary function. As with inverseOf,
// realToComplex is not generated.
#define VXKIT_FTOR_DEFINE_reciprocalOf(Name, ftor, R, C, Base) \
    VXKIT_FTOR_REAL(Name, T(1) / R(x))                         \
    VXKIT_FTOR_COMPLEX(Name, sk::reciprocalOfKernel(xr, xi, Base##Ftor<T>(), C<T>, *re, *im))

// LanesOf is specialized first, because a specialization must be declared before a use that would
// instantiate the general template. The detail namespace opened here must be vx::detail, hence the
// expansion inside vx.
#define VXKIT_UNARY_ENTRIES(Name, real, split, inter, rc, ftor, lanes, domain, rule, what)                            \
    namespace detail {                                                                                         \
    template <class T>                                                                                         \
    struct LanesOf<Name##Ftor<T>> : LaneForm<lanes<T>> {};                                                    \
    }                                                                                                          \
    VXKIT_FTOR_RULE(Name, ftor, rule)                                                                          \
    template <class T>                                                                                         \
    VXKIT_REAL_RESULT_##real Name(T* dst, T* src, VXKIT_ENTRY_PARAMS) {                                        \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                                                                            \
        return frame::real##Entry::onReal(dst, src, strideDst, strideSrc, count, Name##Ftor<T>());               \
    }                                                                                                          \
    VXKIT_SPLIT_DEFINE_##split(Name, split)                                                                    \
    VXKIT_INTER_DEFINE_##inter(Name)                                                                           \
    VXKIT_RC_DEFINE_##rc(Name)

// The exported instances of one row in one precision.
#define VXKIT_FTOR_INSTANCES_internal(F, T)
// A flagged functor returns int from its complex overload and has no real overload instantiated.
// The generated rules define that overload as void, so such a row needs the custom rule.
#define VXKIT_FTOR_INSTANCES_flagged(F, T) template int F<T>::operator()(T*, T*, T, T) const;
#define VXKIT_FTOR_INSTANCES_plain(F, T)   \
    template T F<T>::operator()(T) const; \
    template void F<T>::operator()(T*, T*, T, T) const;
// Adds realToComplex to the plain set, so the row's rule or the operation file must have defined
// it.
#define VXKIT_FTOR_INSTANCES_maybeComplex(F, T) \
    VXKIT_FTOR_INSTANCES_plain(F, T)            \
    template void F<T>::realToComplex(T*, T*, T) const;

#define VXKIT_DRIVER_INSTANCE_loop(F, T)
#define VXKIT_DRIVER_INSTANCE_maybeLocal(F, T)
// Exports the driver for this functor along with the entry, so callers can link to it by its own
// name. The loop and maybeLocal kinds leave this empty.
#define VXKIT_DRIVER_INSTANCE_maybe(F, T) \
    template unsigned long unaryVectorMaybeComplexOp<T, F<T>>(T*, T*, T*, T*, VXKIT_ENTRY_PARAMS, F<T>);
#define VXKIT_DRIVER_INSTANCE_maybeTemp(F, T) \
    template unsigned long unaryVectorMaybeComplexOpTEMP<T, F<T>>(T*, T*, T*, T*, VXKIT_ENTRY_PARAMS, F<T>);

#define VXKIT_INTER_INSTANCE_none(Name, T)
#define VXKIT_INTER_INSTANCE_inter(Name, T) template void ComplexInterleaved##Name<T>(T*, T*, VXKIT_ENTRY_PARAMS);
#define VXKIT_RC_INSTANCE_none(Name, T)
// The three kinds share one instance form, because the adapter appears in the body of the entry
// and not in its signature.
#define VXKIT_RC_INSTANCE_realResult(Name, T) VXKIT_RC_INSTANCE(Name, T)
#define VXKIT_RC_INSTANCE_asComplex(Name, T) VXKIT_RC_INSTANCE(Name, T)
#define VXKIT_RC_INSTANCE_zeroImag(Name, T) VXKIT_RC_INSTANCE(Name, T)
#define VXKIT_RC_INSTANCE(Name, T) template void ComplexInterleaved##Name##RC<T>(T*, T*, VXKIT_ENTRY_PARAMS);

// Two pointers select the real overload of Name and four the split one. The split instance is
// written for each row, custom ones included, while the inter and rc columns can switch theirs off
// with none.
#define VXKIT_UNARY_INSTANCES_OF(T, Name, real, split, inter, rc, ftor)                                         \
    VXKIT_FTOR_INSTANCES_##ftor(Name##Ftor, T)                                                                 \
    VXKIT_DRIVER_INSTANCE_##real(Name##Ftor, T)                                                                \
    template VXKIT_REAL_RESULT_##real Name<T>(T*, T*, VXKIT_ENTRY_PARAMS);                                     \
    template unsigned long Name<T>(T*, T*, VXKIT_SPLIT_SOURCE_##split(T)*, VXKIT_SPLIT_SOURCE_##split(T)*,           \
                                   VXKIT_ENTRY_PARAMS);                                                        \
    VXKIT_INTER_INSTANCE_##inter(Name, T)                                                                      \
    VXKIT_RC_INSTANCE_##rc(Name, T)

// Must be expanded after VXKIT_UNARY_ENTRIES and the custom definitions, since explicit
// instantiation needs the bodies.
#define VXKIT_UNARY_INSTANCES(Name, real, split, inter, rc, ftor, lanes, domain, rule, what) \
    VXKIT_UNARY_INSTANCES_OF(double, Name, real, split, inter, rc, ftor)               \
    VXKIT_UNARY_INSTANCES_OF(float, Name, real, split, inter, rc, ftor)
// clang-format on

#endif

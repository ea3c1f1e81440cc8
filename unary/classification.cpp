// IsFinite, IsInf, IsNaN. Floating-point data is classified by integer tests of its bit pattern on
// both paths, so no status flag is raised, not even by a signalling NaN, and the floating-point
// environment plays no part. A complex value is infinite when either part is and NaN when either
// part is. Bool and integer sources are never read.
#include <type_traits>

#include "frame/predicate_loop.hpp"
#include "unary/classification.hpp"
#include "vxkit/unary/classification.hpp"

namespace vx {

namespace {

// Exact type match, so just double and float take the bit tests; every other T, bool included,
// gets the constant answer.
template <class T>
constexpr bool isFloating = std::is_same_v<T, double> || std::is_same_v<T, float>;

// F is named by the caller and T deduced from src, so one body serves the three predicates for
// real data.
template <class F, class T>
inline void realEntry(bool* dst, T* src, unsigned long sD, unsigned long sS, unsigned long count) {
    // The choice has to be made at compile time: the discarded branch is not instantiated, so the
    // functor's IeeeFormat tests are never compiled for bool or integer T.
    if constexpr (isFloating<T>) {
        frame::predicateLoop(dst, src, sD, sS, count, F());
    } else {
        // Neither src nor sS is used here; with int data IsFinite stores true in each element and
        // IsInf and IsNaN store false.
        frame::fillLoop(dst, sD, count, F::kConstant);
    }
}

// Both parts share the one source stride sS, so re and im must be laid out alike.
template <class F, class T>
inline void splitEntry(bool* dst, T* re, T* im, unsigned long sD, unsigned long sS, unsigned long count) {
    if constexpr (isFloating<T>) {
        // The functor's two-argument form joins the parts, with && for IsFinite and || for the
        // other two: (1, Inf) is not finite, is infinite and is not NaN.
        frame::unarySplitToRealLoop(dst, re, im, sD, sS, count, F());
    } else {
        frame::fillLoop(dst, sD, count, F::kConstant);
    }
}

}  // namespace

// In single, the largest finite pattern 0x7F7FFFFF lies below the exponent mask 0x7F800000 and
// gives true; Inf equals the mask and gives false.
template <class T>
void IsFinite(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    realEntry<IsFiniteFtor>(dst, src, strideDst, strideSrc, count);
}
// The sign bit is cleared before the comparison, so -Inf (0xFF800000 in single) becomes 0x7F800000
// and matches like +Inf.
template <class T>
void IsInf(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    realEntry<IsInfFtor>(dst, src, strideDst, strideSrc, count);
}
// A NaN has a nonzero fraction under a full exponent, so its magnitude, such as 0x7FC00000 in
// single, exceeds the mask whatever its sign.
template <class T>
void IsNaN(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    realEntry<IsNaNFtor>(dst, src, strideDst, strideSrc, count);
}

// The second source pointer alone tells this overload from the real one.
template <class T>
void IsFinite(bool* dst, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    splitEntry<IsFiniteFtor>(dst, srcRe, srcIm, strideDst, strideSrc, count);
}
template <class T>
void IsInf(bool* dst, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    splitEntry<IsInfFtor>(dst, srcRe, srcIm, strideDst, strideSrc, count);
}
template <class T>
void IsNaN(bool* dst, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    splitEntry<IsNaNFtor>(dst, srcRe, srcIm, strideDst, strideSrc, count);
}

// Unlike the real and split entries, the interleaved ones have no constant branch, so T must be a
// type the bit tests accept.
template <class T>
void ComplexInterleavedIsFinite(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                unsigned long count) {
    frame::unaryComplexToRealLoop(dst, src, strideDst, strideSrc, count, IsFiniteFtor());
}
template <class T>
void ComplexInterleavedIsInf(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    frame::unaryComplexToRealLoop(dst, src, strideDst, strideSrc, count, IsInfFtor());
}
template <class T>
void ComplexInterleavedIsNaN(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    frame::unaryComplexToRealLoop(dst, src, strideDst, strideSrc, count, IsNaNFtor());
}

// Exported instances.
#define VXKIT_CLASSIFY(T)                                                                              \
    template void IsFinite<T>(bool*, T*, unsigned long, unsigned long, unsigned long);                 \
    template void IsInf<T>(bool*, T*, unsigned long, unsigned long, unsigned long);                    \
    template void IsNaN<T>(bool*, T*, unsigned long, unsigned long, unsigned long);                    \
    template void IsFinite<T>(bool*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template void IsInf<T>(bool*, T*, T*, unsigned long, unsigned long, unsigned long);                \
    template void IsNaN<T>(bool*, T*, T*, unsigned long, unsigned long, unsigned long);

// Kept apart from VXKIT_CLASSIFY because an integer T here would instantiate the bit tests.
#define VXKIT_CLASSIFY_INTERLEAVED(T)                                                                   \
    template void ComplexInterleavedIsFinite<T>(bool*, T*, unsigned long, unsigned long, unsigned long); \
    template void ComplexInterleavedIsInf<T>(bool*, T*, unsigned long, unsigned long, unsigned long);    \
    template void ComplexInterleavedIsNaN<T>(bool*, T*, unsigned long, unsigned long, unsigned long);

// The template bodies live in this source file, so a type left out of this list compiles for a
// caller but fails to link.
VXKIT_CLASSIFY(bool)
VXKIT_CLASSIFY(double)
VXKIT_CLASSIFY(float)
VXKIT_CLASSIFY(signed char)
VXKIT_CLASSIFY(unsigned char)
VXKIT_CLASSIFY(short)
VXKIT_CLASSIFY(unsigned short)
VXKIT_CLASSIFY(int)
VXKIT_CLASSIFY(unsigned int)
VXKIT_CLASSIFY(long long)
VXKIT_CLASSIFY(unsigned long long)
VXKIT_CLASSIFY_INTERLEAVED(double)
VXKIT_CLASSIFY_INTERLEAVED(float)

}  // namespace vx

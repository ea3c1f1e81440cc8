// IsFinite, IsInf, IsNaN: one bool per element, decided by integer tests of the bit pattern, so no
// floating-point status flag is raised. Instances for bool, double, float and the eight integer types;
// for bool and integer data the answer is a constant and the source is never read.
#ifndef VXKIT_UNARY_CLASSIFICATION_HPP
#define VXKIT_UNARY_CLASSIFICATION_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"

namespace vx {

template <class T>
VXKIT_API void IsFinite(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void IsInf(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void IsNaN(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);

// Split complex: srcRe and srcIm share strideSrc; both are required for double and float.
template <class T>
VXKIT_API void IsFinite(bool* dst, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                        unsigned long count);
template <class T>
VXKIT_API void IsInf(bool* dst, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                     unsigned long count);
template <class T>
VXKIT_API void IsNaN(bool* dst, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                     unsigned long count);

// Interleaved complex (double, float): strideSrc counts pairs, strideDst bools.
template <class T>
VXKIT_API void ComplexInterleavedIsFinite(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                          unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedIsInf(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedIsNaN(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_PREDICATE, void, IsFinite, IsInf, IsNaN, ComplexInterleavedIsFinite,
                 ComplexInterleavedIsInf, ComplexInterleavedIsNaN)
VX_CONST_SOURCES(VX_CONST_SPLIT_PREDICATE, void, IsFinite, IsInf, IsNaN)

}  // namespace vx

#endif

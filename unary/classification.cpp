// IsFinite, IsInf, IsNaN. Floating-point data is classified by its bit pattern (NaN by self-inequality),
// so signalling NaNs need no exception. A complex value is infinite when either part is and NaN when
// either part is: (Inf, NaN) is both, and not finite. Bool and integer sources are never read.
#include <cstdint>
#include <type_traits>

#include "frame/drivers.hpp"
#include "vxkit/unary/classification.hpp"

namespace vx {

namespace {

inline bool finiteBits(double x) { return ((__builtin_bit_cast(std::uint64_t, x) >> 52) & 0x7FF) != 0x7FF; }
inline bool finiteBits(float x) { return ((__builtin_bit_cast(std::uint32_t, x) >> 23) & 0xFF) != 0xFF; }
// The pattern with its sign shifted out is the infinity's.
inline bool infiniteBits(double x) { return (__builtin_bit_cast(std::uint64_t, x) << 1) == 0xFFE0000000000000ull; }
inline bool infiniteBits(float x) { return (__builtin_bit_cast(std::uint32_t, x) << 1) == 0xFF000000u; }

// Lane masks with the same answers as the bit tests: finite is |x| < Inf (a NaN is unordered), infinite
// is |x| = Inf, NaN is unordered with itself. Only comparisons; no status flag is read.
inline f64x2 magnitude(f64x2 x) { return _mm_andnot_pd(_mm_set1_pd(-0.0), x); }
inline f32x4 magnitude(f32x4 x) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), x); }
inline f64x2 finiteMask(f64x2 x) { return _mm_cmplt_pd(magnitude(x), _mm_set1_pd(__builtin_inf())); }
inline f32x4 finiteMask(f32x4 x) { return _mm_cmplt_ps(magnitude(x), _mm_set1_ps(__builtin_inff())); }
inline f64x2 infiniteMask(f64x2 x) { return _mm_cmpeq_pd(magnitude(x), _mm_set1_pd(__builtin_inf())); }
inline f32x4 infiniteMask(f32x4 x) { return _mm_cmpeq_ps(magnitude(x), _mm_set1_ps(__builtin_inff())); }
inline f64x2 nanMask(f64x2 x) { return _mm_cmpunord_pd(x, x); }
inline f32x4 nanMask(f32x4 x) { return _mm_cmpunord_ps(x, x); }

struct IsFiniteFtor {
    template <class T>
    bool operator()(T x) const { return finiteBits(x); }
    template <class T>
    bool operator()(T re, T im) const { return finiteBits(re) && finiteBits(im); }
    template <class V>
    V mask(V x) const { return finiteMask(x); }
    static constexpr bool kConstant = true;  // the answer for bool and integer data
};
struct IsInfFtor {
    template <class T>
    bool operator()(T x) const { return infiniteBits(x); }
    template <class T>
    bool operator()(T re, T im) const { return infiniteBits(re) || infiniteBits(im); }
    template <class V>
    V mask(V x) const { return infiniteMask(x); }
    static constexpr bool kConstant = false;
};
struct IsNaNFtor {
    template <class T>
    bool operator()(T x) const { return x != x; }
    // The imaginary part is read only when the real part is not a NaN.
    template <class T>
    bool operator()(T re, T im) const { return re != re || im != im; }
    template <class V>
    V mask(V x) const { return nanMask(x); }
    static constexpr bool kConstant = false;
};

template <class T>
constexpr bool isFloating = std::is_same_v<T, double> || std::is_same_v<T, float>;

template <class F, class T>
inline void realEntry(bool* dst, T* src, unsigned long sD, unsigned long sS, unsigned long count) {
    if constexpr (isFloating<T>) {
        frame::predicateLoop(dst, src, sD, sS, count, F());
    } else {
        frame::fillLoop(dst, sD, count, F::kConstant);
    }
}

template <class F, class T>
inline void splitEntry(bool* dst, T* re, T* im, unsigned long sD, unsigned long sS, unsigned long count) {
    if constexpr (isFloating<T>) {
        frame::unarySplitToRealLoop(dst, re, im, sD, sS, count, F());
    } else {
        frame::fillLoop(dst, sD, count, F::kConstant);
    }
}

}  // namespace

template <class T>
void IsFinite(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    realEntry<IsFiniteFtor>(dst, src, strideDst, strideSrc, count);
}
template <class T>
void IsInf(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    realEntry<IsInfFtor>(dst, src, strideDst, strideSrc, count);
}
template <class T>
void IsNaN(bool* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    realEntry<IsNaNFtor>(dst, src, strideDst, strideSrc, count);
}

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

#define VXKIT_CLASSIFY_INTERLEAVED(T)                                                                   \
    template void ComplexInterleavedIsFinite<T>(bool*, T*, unsigned long, unsigned long, unsigned long); \
    template void ComplexInterleavedIsInf<T>(bool*, T*, unsigned long, unsigned long, unsigned long);    \
    template void ComplexInterleavedIsNaN<T>(bool*, T*, unsigned long, unsigned long, unsigned long);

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

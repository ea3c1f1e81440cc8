// The AVX-512F intrinsics of the AVX-512 layer (lane_registers_avx512.hpp, vectors_avx512.hpp,
// lane_ops_avx512.hpp), and the one switch between the hardware and an emulation of them: built with
// VXKIT_EMULATED_AVX512 (and -mavx2, in a test build only), every _mm512_ name comes from SIMDe's
// portable implementation, so the same layer and units run, and are proven, on a machine without
// AVX-512. SIMDe 0.7.4 lacks a few of the F operations the layer uses; the emulation defines those
// from their AVX2 halves, masked lanes first set to zero so that they raise nothing.
#ifndef VXKIT_TARGETS_AVX512_INTRINSICS_HPP
#define VXKIT_TARGETS_AVX512_INTRINSICS_HPP

#if defined(VXKIT_EMULATED_AVX512)

#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/avx512.h>

namespace vx::targets::avx512::emulated {

inline __m256i low(__m512i a) { return _mm512_castsi512_si256(a); }
inline __m256i high(__m512i a) { return _mm512_extracti64x4_epi64(a, 1); }
inline __m512i join(__m256i lo, __m256i hi) { return _mm512_inserti64x4(_mm512_castsi256_si512(lo), hi, 1); }

inline __m512i srai_epi32(__m512i a, int n) { return join(_mm256_srai_epi32(low(a), n), _mm256_srai_epi32(high(a), n)); }

inline __m512d cvtepi32_pd(__m256i a) {
    const __m256d lo = _mm256_cvtepi32_pd(_mm256_castsi256_si128(a));
    const __m256d hi = _mm256_cvtepi32_pd(_mm256_extracti128_si256(a, 1));
    return _mm512_insertf64x4(_mm512_castpd256_pd512(lo), hi, 1);
}
inline __m512 cvtepi32_ps(__m512i a) {
    return _mm512_castsi512_ps(
        join(_mm256_castps_si256(_mm256_cvtepi32_ps(low(a))), _mm256_castps_si256(_mm256_cvtepi32_ps(high(a)))));
}

inline __m256i mask_cvttpd_epi32(__m256i src, __mmask8 k, __m512d a) {
    const __m512d z = _mm512_maskz_mov_pd(k, a);
    const __m128i lo = _mm256_cvttpd_epi32(_mm512_castpd512_pd256(z));
    const __m128i hi = _mm256_cvttpd_epi32(_mm512_extractf64x4_pd(z, 1));
    const __m512i r = _mm512_castsi256_si512(_mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1));
    return low(_mm512_mask_mov_epi32(_mm512_castsi256_si512(src), k, r));
}
inline __m512i mask_cvttps_epi32(__m512i src, __mmask16 k, __m512 a) {
    const __m512i z = _mm512_castps_si512(_mm512_maskz_mov_ps(k, a));
    const __m512i r = join(_mm256_cvttps_epi32(_mm256_castsi256_ps(low(z))), _mm256_cvttps_epi32(_mm256_castsi256_ps(high(z))));
    return _mm512_mask_mov_epi32(src, k, r);
}

}  // namespace vx::targets::avx512::emulated

#ifndef _mm512_srai_epi32
#define _mm512_srai_epi32(a, n) ::vx::targets::avx512::emulated::srai_epi32(a, n)
#endif
#ifndef _mm512_cvtepi32_pd
#define _mm512_cvtepi32_pd(a) ::vx::targets::avx512::emulated::cvtepi32_pd(a)
#endif
#ifndef _mm512_cvtepi32_ps
#define _mm512_cvtepi32_ps(a) ::vx::targets::avx512::emulated::cvtepi32_ps(a)
#endif
#ifndef _mm512_mask_cvttpd_epi32
#define _mm512_mask_cvttpd_epi32(src, k, a) ::vx::targets::avx512::emulated::mask_cvttpd_epi32(src, k, a)
#endif
#ifndef _mm512_mask_cvttps_epi32
#define _mm512_mask_cvttps_epi32(src, k, a) ::vx::targets::avx512::emulated::mask_cvttps_epi32(src, k, a)
#endif

#else

// GCC 12 warns where it inlines an intrinsic that starts from an undefined register (_mm512_undefined_*
// initialise a variable from itself): the pragma holds for the header's own lines. Each AVX-512 layer
// header includes this first, so this is the unit's first inclusion of the header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop

#endif

#endif

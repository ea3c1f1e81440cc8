// Quiet ordered compares in SSE2 registers. SSE2's cmplt/cmple signal invalid on a NaN operand, so a
// lane pair with a NaN is compared as (+0, +0) and the mask cleared there: the masks are those of the
// ordered compares, and a quiet NaN raises nothing.
#ifndef VXKIT_FRAME_QUIET_COMPARES_HPP
#define VXKIT_FRAME_QUIET_COMPARES_HPP

#include <emmintrin.h>

namespace vx::sse2 {

#define VXKIT_QUIET_COMPARES(V, S)                                               \
    inline V quietLess(V a, V b) {                                              \
        const V ord = _mm_cmpord_##S(a, b);                                     \
        return _mm_cmplt_##S(_mm_and_##S(a, ord), _mm_and_##S(b, ord));         \
    }                                                                           \
    inline V quietLessEqual(V a, V b) {                                         \
        const V ord = _mm_cmpord_##S(a, b);                                     \
        return _mm_and_##S(ord, _mm_cmple_##S(_mm_and_##S(a, ord), _mm_and_##S(b, ord))); \
    }
VXKIT_QUIET_COMPARES(__m128d, pd)
VXKIT_QUIET_COMPARES(__m128, ps)
#undef VXKIT_QUIET_COMPARES

}  // namespace vx::sse2

#endif

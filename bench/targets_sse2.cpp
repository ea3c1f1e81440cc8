// The 128-bit peers of targets_bench.cpp: glibc's libmvec SSE forms (x86-64 vector ABI, ISA 'b'),
// SLEEF's u10 SSE2 forms and the bare division. Baseline flags.
#include <emmintrin.h>

#include "targets_peers.hpp"

#ifdef VXKIT_BENCH_SLEEF
#include <sleef.h>
#endif

#define VXKIT_VD __m128d
#define VXKIT_VF __m128
#define VXKIT_MVEC_D(f) _ZGVbN2v_##f
#define VXKIT_MVEC_F(name) _ZGVbN4v_##name##f
#define VXKIT_MVEC2_D(f) _ZGVbN2vv_##f
#define VXKIT_MVEC2_F(name) _ZGVbN4vv_##name##f
#define VXKIT_SLEEF_D(f) Sleef_##f##d2_u10sse2
#define VXKIT_SLEEF_F(f) Sleef_##f##f4_u10sse2
#define VXKIT_SLEEF05_D(f) Sleef_##f##d2_u05sse2
#define VXKIT_SLEEF05_F(f) Sleef_##f##f4_u05sse2
#define VXKIT_PEERS sse2Peers
#define VXKIT_DIVIDE sse2Divide
#include "targets_peers.inc"

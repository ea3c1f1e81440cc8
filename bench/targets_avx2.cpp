// The 256-bit peers of targets_bench.cpp: glibc's libmvec AVX2 forms (x86-64 vector ABI, ISA 'd'),
// SLEEF's u10 AVX2 forms and the bare division. The only file built with -mavx2 -mno-fma.
#include <immintrin.h>

#include "targets_peers.hpp"

#ifdef VXKIT_BENCH_SLEEF
#include <sleef.h>
#endif

#define VXKIT_VD __m256d
#define VXKIT_VF __m256
#define VXKIT_MVEC_D(f) _ZGVdN4v_##f
#define VXKIT_MVEC_F(name) _ZGVdN8v_##name##f
#define VXKIT_MVEC2_D(f) _ZGVdN4vv_##f
#define VXKIT_MVEC2_F(name) _ZGVdN8vv_##name##f
#define VXKIT_SLEEF_D(f) Sleef_##f##d4_u10avx2
#define VXKIT_SLEEF_F(f) Sleef_##f##f8_u10avx2
#define VXKIT_SLEEF05_D(f) Sleef_##f##d4_u05avx2
#define VXKIT_SLEEF05_F(f) Sleef_##f##f8_u05avx2
#define VXKIT_PEERS avx2Peers
#define VXKIT_DIVIDE avx2Divide
#include "targets_peers.inc"

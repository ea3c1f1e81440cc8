// The 512-bit peers of targets_bench.cpp: glibc's libmvec AVX-512 forms (x86-64 vector ABI, ISA 'e'),
// SLEEF's u10 AVX-512F forms and the bare division. The only file built with -mavx512f -mno-fma.
#include <immintrin.h>

#include "targets_peers.hpp"

#ifdef VXKIT_BENCH_SLEEF
#include <sleef.h>
#endif

#define VXKIT_VD __m512d
#define VXKIT_VF __m512
#define VXKIT_MVEC_D(f) _ZGVeN8v_##f
#define VXKIT_MVEC_F(name) _ZGVeN16v_##name##f
#define VXKIT_MVEC2_D(f) _ZGVeN8vv_##f
#define VXKIT_MVEC2_F(name) _ZGVeN16vv_##name##f
#define VXKIT_SLEEF_D(f) Sleef_##f##d8_u10avx512f
#define VXKIT_SLEEF_F(f) Sleef_##f##f16_u10avx512f
#define VXKIT_SLEEF05_D(f) Sleef_##f##d8_u05avx512f
#define VXKIT_SLEEF05_F(f) Sleef_##f##f16_u05avx512f
#define VXKIT_PEERS avx512Peers
#define VXKIT_DIVIDE avx512Divide
#include "targets_peers.inc"

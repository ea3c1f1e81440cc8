// The lane forms in AVX2 registers: the baseline's steps over Lanes<T, Avx2>. Built with -mavx2
// -mno-fma.
#include "kernels/real/lane_registers_avx2.hpp"

#define VXKIT_WIDE_TARGET avx2
#define VXKIT_WIDE_TAG Avx2
#include "targets/wide/lanes.inc"

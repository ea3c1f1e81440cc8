// The lane forms in AVX-512 registers: the baseline's steps over Lanes<T, Avx512>. Built with
// -mavx512f -mno-fma.
#include "kernels/real/lane_registers_avx512.hpp"

#define VXKIT_WIDE_TARGET avx512
#define VXKIT_WIDE_TAG Avx512
#include "targets/wide/lanes.inc"

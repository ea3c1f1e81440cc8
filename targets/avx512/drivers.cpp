// The blocks of the floating-point SIMD drivers in AVX-512 registers: four 16-byte blocks in one
// 512-bit vector, and each block left over in the low quarter of one. Built with -mavx512f -mno-fma.
#include "frame/vectors_avx512.hpp"

#define VXKIT_WIDE_TARGET avx512
#include "targets/wide/drivers.inc"

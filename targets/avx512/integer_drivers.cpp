// The blocks of the integer SIMD drivers in AVX-512 registers: four 16-byte blocks in one 512-bit
// vector, and each block left over in the low quarter of one; the arithmetic of 8- and 16-bit lanes,
// which AVX-512F lacks, in the AVX2 unit. Built with -mavx512f -mno-fma.
#include "integer/lane_ops_avx512.hpp"

#define VXKIT_WIDE_TARGET avx512
#include "targets/wide/integer_drivers.inc"

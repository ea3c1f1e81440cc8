// The classification blocks in AVX-512 registers: 16 elements in 512-bit vectors. Built with
// -mavx512f -mno-fma.
#include "frame/vectors_avx512.hpp"

#define VXKIT_WIDE_TARGET avx512
#include "targets/wide/classification.inc"

// The classification blocks in AVX2 registers: 16 elements in 256-bit vectors. Built with -mavx2
// -mno-fma.
#include "frame/vectors_avx2.hpp"

#define VXKIT_WIDE_TARGET avx2
#include "targets/wide/classification.inc"

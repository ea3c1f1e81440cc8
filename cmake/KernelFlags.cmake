# Flags every library translation unit is built with. The bits of the results depend on them:
# SSE2/SSE3 only, no contraction into multiply-add, no value-changing optimisation.
# They come after CMAKE_CXX_FLAGS_<CONFIG> on the command line, so they win in every build type
# (-O2 in Debug too): a Debug, sanitizer or RelWithDebInfo build then compiles the same code paths as
# Release, and the golden and SIMD-path tests check what ships.
function(vxkit_kernel_flags target)
  target_compile_options(${target} PRIVATE
    -O2 -msse2 -msse3 -mno-ssse3 -mno-sse4 -mno-avx -mno-fma
    -ffp-contract=off -fno-fast-math -fno-math-errno -ftrapping-math
    -falign-loops=32  # steady block-loop throughput from build to build; changes no result
    -fvisibility=hidden -fvisibility-inlines-hidden
    -Wall -Wextra)
endfunction()

# A wide target's units: the kernel flags with that target's registers instead of SSE2/SSE3 alone,
# and still no fused multiply-add (clang drops AVX-512F with -mno-fma, so there the contraction flag
# and the disassembly check keep multiply-adds out).
function(vxkit_wide_flags target isa)
  if(isa STREQUAL "avx2")
    set(isa_flags -mavx2 -mno-fma)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(isa_flags -mavx512f -mno-fma)
  else()
    set(isa_flags -mavx512f)
  endif()
  target_compile_options(${target} PRIVATE
    -O2 ${isa_flags}
    -ffp-contract=off -fno-fast-math -fno-math-errno -ftrapping-math
    -falign-loops=32
    -fvisibility=hidden -fvisibility-inlines-hidden
    -Wall -Wextra)
endfunction()

# Test, tool and benchmark code: same floating-point discipline, no visibility games.
function(vxkit_client_flags target)
  target_compile_options(${target} PRIVATE
    -msse2 -msse3 -ffp-contract=off -Wall -Wextra)
endfunction()

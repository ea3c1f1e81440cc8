// The types that name the instruction-set targets of the lane code. Every function a wide unit
// compiles lives in its target's namespace or is instantiated over its tag, so no wide code shares a
// name (and a linker's choice) with baseline code.
#ifndef VXKIT_TARGETS_TAGS_HPP
#define VXKIT_TARGETS_TAGS_HPP

namespace vx::targets {
struct Sse2 {};
}  // namespace vx::targets

namespace vx::targets::avx2 {
struct Avx2 {};
}  // namespace vx::targets::avx2

namespace vx::targets::avx512 {
struct Avx512 {};
}  // namespace vx::targets::avx512

#endif

// The instruction-set targets of the lane code and the one choice among them. The baseline (SSE2 with
// SSE3) runs on every x86-64 machine; the wider targets run only where the CPU has them and the OS
// saves their registers. The choice is made once, on first use, and never changes: the best target
// the machine supports, or a lower one named by VXKIT_ISA (sse2, avx2, avx512). A request the
// machine cannot run falls back to the best it can.
#ifndef VXKIT_TARGETS_TARGET_HPP
#define VXKIT_TARGETS_TARGET_HPP

namespace vx::targets {

enum class Target { sse2 = 0, avx2 = 1, avx512 = 2 };

// The target every entry of this process runs.
Target activeTarget();

// What the machine supports: the best target whose instructions the CPU has and whose registers
// the OS saves.
Target bestSupportedTarget();

// The target a VXKIT_ISA value asks for on a machine whose best target is best: the named one if it
// is not above best, otherwise best; a null, empty or unknown value gives best.
Target requestedTarget(const char* value, Target best);

const char* targetName(Target t);

}  // namespace vx::targets

#endif

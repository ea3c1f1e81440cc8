// The one-time choice of target: cpuid for the instructions, XGETBV for the register state the OS
// saves, then VXKIT_ISA. Baseline code; the function-local static makes the first use thread-safe.
#include "targets/target.hpp"

#include <cpuid.h>

#include <cstdlib>
#include <cstring>

namespace vx::targets {

namespace {

unsigned long long enabledRegisterState() {
    unsigned int lo, hi;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
    return (static_cast<unsigned long long>(hi) << 32) | lo;
}

Target probe() {
    unsigned int a, b, c, d;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return Target::sse2;
    const bool osxsave = (c & bit_OSXSAVE) != 0, avx = (c & bit_AVX) != 0;
    if (!osxsave || !avx) return Target::sse2;
    const unsigned long long xcr0 = enabledRegisterState();
    const bool ymmSaved = (xcr0 & 0x6) == 0x6;          // SSE and AVX state
    const bool zmmSaved = (xcr0 & 0xE6) == 0xE6;        // plus opmask and both ZMM halves
    if (!ymmSaved || !__get_cpuid_count(7, 0, &a, &b, &c, &d)) return Target::sse2;
    const bool avx2 = (b & bit_AVX2) != 0, avx512f = (b & bit_AVX512F) != 0;
#if defined(VXKIT_EMULATED_AVX512)
    // The test build whose AVX-512 units run emulated in AVX2 registers.
    (void)avx512f, (void)zmmSaved;
    if (avx2) return Target::avx512;
#else
    if (avx512f && avx2 && zmmSaved) return Target::avx512;
#endif
    return avx2 ? Target::avx2 : Target::sse2;
}

}  // namespace

Target bestSupportedTarget() {
    static const Target best = probe();
    return best;
}

Target requestedTarget(const char* value, Target best) {
    if (value == nullptr) return best;
    Target asked;
    if (std::strcmp(value, "sse2") == 0) {
        asked = Target::sse2;
    } else if (std::strcmp(value, "avx2") == 0) {
        asked = Target::avx2;
    } else if (std::strcmp(value, "avx512") == 0) {
        asked = Target::avx512;
    } else {
        return best;
    }
    return static_cast<int>(asked) <= static_cast<int>(best) ? asked : best;
}

Target activeTarget() {
    static const Target active = requestedTarget(std::getenv("VXKIT_ISA"), bestSupportedTarget());
    return active;
}

const char* targetName(Target t) {
    switch (t) {
        case Target::avx2: return "avx2";
        case Target::avx512: return "avx512";
        default: return "sse2";
    }
}

}  // namespace vx::targets

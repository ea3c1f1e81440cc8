// The floating-point environment in the tests: which exception flags a call raises, the caller
// environments every call must compute the same bits in (the four rounding modes, flush-to-zero and
// denormals-are-zero), and the check that a call leaves the caller's control bits as they were.
#ifndef VXKIT_TESTS_SUPPORT_FP_ENVIRONMENT_HPP
#define VXKIT_TESTS_SUPPORT_FP_ENVIRONMENT_HPP

#include <xmmintrin.h>

#include <cfenv>
#include <string>

namespace vxtest {

// The flags the tables speak of; inexact is left unspecified.
constexpr int kInv = FE_INVALID, kDiv = FE_DIVBYZERO, kOvf = FE_OVERFLOW, kUnf = FE_UNDERFLOW;
constexpr int kCheckedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

inline std::string flagNames(int flags) {
    std::string s;
    const auto add = [&](int f, const char* name) {
        if (flags & f) s += s.empty() ? name : std::string("|") + name;
    };
    add(FE_INVALID, "invalid");
    add(FE_DIVBYZERO, "divide-by-zero");
    add(FE_OVERFLOW, "overflow");
    add(FE_UNDERFLOW, "underflow");
    return s.empty() ? "none" : s;
}

// The checked flags f raises, from a clear status; the caller's status is put back afterwards.
template <class F>
int raisedBy(F&& f) {
    std::fexcept_t saved;
    std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    f();
    const int raised = std::fetestexcept(kCheckedFlags);
    std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
    return raised;
}

// A caller environment: a rounding mode, and the MXCSR flush-to-zero (bit 15) and
// denormals-are-zero (bit 6) bits.
struct CallerEnvironment {
    const char* name;
    int rounding;
    unsigned mxcsrBits;
};
constexpr unsigned kFtzDaz = 0x8040;
inline const CallerEnvironment kCallerEnvironments[] = {
    {"default", FE_TONEAREST, 0},          {"upward", FE_UPWARD, 0},
    {"downward", FE_DOWNWARD, 0},          {"toward zero", FE_TOWARDZERO, 0},
    {"FTZ+DAZ", FE_TONEAREST, kFtzDaz},    {"downward FTZ+DAZ", FE_DOWNWARD, kFtzDaz},
};

// Runs f in environment e and restores the default environment afterwards. Returns false (and f is
// not run) if the rounding mode cannot be set.
template <class F>
bool inEnvironment(const CallerEnvironment& e, F&& f) {
    if (std::fesetround(e.rounding) != 0) return false;
    _mm_setcsr(_mm_getcsr() | e.mxcsrBits);
    f();
    _mm_setcsr(_mm_getcsr() & ~kFtzDaz);
    std::fesetround(FE_TONEAREST);
    return true;
}

// The MXCSR control bits (masks, rounding, FTZ, DAZ) without the exception flags.
inline unsigned mxcsrControl() { return _mm_getcsr() & ~0x3fu; }

}  // namespace vxtest

#endif

// The floating-point environment of a call. Every array entry and one-value function computes in the
// default environment, whatever the caller's: round to nearest, no flush-to-zero, no
// denormals-are-zero. DefaultFpEnvironment tells the modes once per call; only where they differ from
// the default does it set them for the call, and on return it puts the caller's control bits back,
// keeping every exception flag (the caller's and those the call raised). The exception masks are the
// caller's throughout.
//
// The raise* functions set the exception flags that C's Annex F gives a special case whose result the
// kernel returns as a constant (the default NaN, an infinity, a tiny value). They set the status bits
// directly, so they cost nothing where they are not reached and do not depend on the compiler keeping
// an operation whose result is unused.
#ifndef VXKIT_FRAME_FP_ENVIRONMENT_HPP
#define VXKIT_FRAME_FP_ENVIRONMENT_HPP

#include <xmmintrin.h>

namespace vx::fp {

// MXCSR: exception flags in bits 0-5 (invalid, denormal, divide-by-zero, overflow, underflow,
// inexact), denormals-are-zero in bit 6, masks in bits 7-12, rounding in bits 13-14, flush-to-zero in
// bit 15.
constexpr unsigned kInvalid = 0x01, kDivideByZero = 0x04, kOverflow = 0x08, kUnderflow = 0x10,
                   kInexact = 0x20;
constexpr unsigned kFlags = 0x3f;
constexpr unsigned kModeBits = 0x0040u | 0x6000u | 0x8000u;  // DAZ, rounding, FTZ; 0 is the default

// True in the default environment. Reading MXCSR costs more than a one-element call (it waits for
// the floating-point operations in flight), so the modes are read off three additions instead, which
// cost nothing measurable. Rounding to nearest is the one mode that gives 1 for 1 + 2^-60 and 1 + 2^-52
// for 1 + 1.5 * 2^-53; the sum of two subnormals is 0 with flush-to-zero or denormals-are-zero and
// exact otherwise. The additions raise at most inexact (and the denormal-operand bit, which C does not
// see), except that under flush-to-zero alone the last also raises underflow.
inline bool inDefaultModes() {
    double one = 1.0, below = 0x1p-60, above = 0x1.8p-53, subnormal = 0x1p-1060;
    asm("" : "+x"(one), "+x"(below), "+x"(above), "+x"(subnormal));
    double low = one + below, high = one + above, tiny = subnormal + subnormal;
    asm("" : "+x"(low), "+x"(high), "+x"(tiny));
    return __builtin_expect((low == 1.0) & (high == 1.0 + 0x1p-52) & (tiny != 0.0), 1);
}

class DefaultFpEnvironment {
public:
    DefaultFpEnvironment() : caller_(0), set_(!inDefaultModes()) {
        if (set_) {
            caller_ = _mm_getcsr();
            _mm_setcsr(caller_ & ~kModeBits);
        }
    }
    ~DefaultFpEnvironment() {
        if (set_) _mm_setcsr((_mm_getcsr() & kFlags) | (caller_ & ~kFlags));
    }
    DefaultFpEnvironment(const DefaultFpEnvironment&) = delete;
    DefaultFpEnvironment& operator=(const DefaultFpEnvironment&) = delete;

private:
    unsigned caller_;
    bool set_;
};

inline void raise(unsigned flags) { _mm_setcsr(_mm_getcsr() | (flags & kFlags)); }
inline void raiseInvalid() { raise(kInvalid); }
inline void raiseDivideByZero() { raise(kDivideByZero); }
inline void raiseOverflow() { raise(kOverflow | kInexact); }
inline void raiseUnderflow() { raise(kUnderflow | kInexact); }

}  // namespace vx::fp

// The first statement of every array entry and one-value function.
#define VXKIT_DEFAULT_FP_ENVIRONMENT const ::vx::fp::DefaultFpEnvironment vxkitFpEnvironment_

#endif

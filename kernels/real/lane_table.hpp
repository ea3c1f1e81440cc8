// The lane forms of every target as one table of block functions, and the table the process runs.
// Each target's unit fills its table from the same steps (lane_forms_of.hpp) over its own registers;
// the lane forms' apply() calls the active table, chosen once (targets/target.hpp). The rare lanes of
// every target go to the scalar kernels below, compiled only in a baseline unit, so no target has a
// copy of a scalar kernel of its own.
#ifndef VXKIT_KERNELS_REAL_LANE_TABLE_HPP
#define VXKIT_KERNELS_REAL_LANE_TABLE_HPP

#include <cmath>

#include "kernels/real/lane_registers.hpp"

namespace sk_scalar::detail {

// The registers of L in one pack of a lane form of Regs registers: Regs, or as many as hold the same
// elements where L's registers are wider than kLaneBlockWidth (the AVX-512 target runs half as many,
// of twice the width), so that every target's packs cover a block exactly.
template <class L, int Regs>
inline constexpr int kPackRegs =
    L::W > kLaneBlockWidth<typename L::T> ? int(Regs * kLaneBlockWidth<typename L::T> / L::W) : Regs;

// Lane forms of sqrt and of the roundings to an integer (steps in sqrt_rounding_lane_steps.hpp):
// apply(in, out) gives out[i] = kernel(in[i]) for i < kBlock, bit for bit, in and out contiguous
// (they may be the same buffer). sqrt is sqrtKernel; ceil, floor, fix and round are ceilKernel,
// floorKernel, fixKernel and roundKernel, exact in every lane.
#define VXKIT_EXACT_LANES(name, regs)                                \
    template <class T>                                               \
    struct name {                                                    \
        typedef T Value;                                             \
        static constexpr int kRegs = regs;                           \
        static constexpr unsigned long kBlock = kRegs * kLaneBlockWidth<T>; \
        static void apply(const T* in, T* out);                      \
    };
VXKIT_EXACT_LANES(sqrtLanes, 4)
VXKIT_EXACT_LANES(ceilLanes, 4)
VXKIT_EXACT_LANES(floorLanes, 4)
VXKIT_EXACT_LANES(fixLanes, 4)
VXKIT_EXACT_LANES(roundLanes, 4)
#undef VXKIT_EXACT_LANES

// Lane forms of asin and acos (asin_acos_lane_steps.hpp), exact in every lane as above. outside(x) is
// where the kernel leaves the real line, |x| > 1: a real-only request stops before it, so the
// maybe-complex driver tests a block with it before running the block through apply.
#define VXKIT_ARC_LANES(name)                                               \
    template <class T>                                                      \
    struct name {                                                           \
        typedef T Value;                                                    \
        static constexpr int kRegs = 4;                                     \
        static constexpr unsigned long kBlock = kRegs * kLaneBlockWidth<T>; \
        static bool outside(T x) { return std::isgreater(std::fabs(x), T(1)); } \
        static void apply(const T* in, T* out);                             \
    };
VXKIT_ARC_LANES(asinLanes)
VXKIT_ARC_LANES(acosLanes)
#undef VXKIT_ARC_LANES

// Lane forms of atan2(a, b), of its degrees (atan2 * 180) / pi, and of hypot(a, b)
// (atan2_hypot_lane_steps.hpp): apply(a, b, out) gives out[i] = kernel(a[i], b[i]) for i < kBlock,
// bit for bit, from contiguous buffers (out may be a or b).
#define VXKIT_BINARY_LANES(name)                                            \
    template <class T>                                                      \
    struct name {                                                           \
        typedef T Value;                                                    \
        static constexpr int kRegs = 4;                                     \
        static constexpr unsigned long kBlock = kRegs * kLaneBlockWidth<T>; \
        static void apply(const T* a, const T* b, T* out);                  \
    };
VXKIT_BINARY_LANES(atan2Lanes)
VXKIT_BINARY_LANES(atan2dLanes)
VXKIT_BINARY_LANES(hypotLanes)
#undef VXKIT_BINARY_LANES

// The scalar kernels the lane forms fall back to, out of line in lane_table.cpp.
namespace laneScalar {
double sqrt(double x);
float sqrt(float x);
double asin(double x);
float asin(float x);
double acos(double x);
float acos(float x);
double exp(double x);
float exp(float x);
double expm1(double x);
float expm1(float x);
double log(double x);
float log(float x);
double log1p(double x);
float log1p(float x);
double log10(double x);
float log10(float x);
double sin(double x);
float sin(float x);
double cos(double x);
float cos(float x);
double tan(double x);
float tan(float x);
double atan(double x);
float atan(float x);
double sinh(double x);
float sinh(float x);
double cosh(double x);
float cosh(float x);
double tanh(double x);
float tanh(float x);
double pow(double x, double y);
float pow(float x, float y);
double atan2(double y, double x);
float atan2(float y, float x);
double atan2d(double y, double x);
float atan2d(float y, float x);
double hypot(double x, double y);
float hypot(float x, float y);
}  // namespace laneScalar

// One block of each lane form in one precision.
template <class T>
struct LaneBlocks {
    typedef void (*Unary)(const T*, T*);
    Unary exp, expm1, log, log1p, log10, sin, cos, tan, atan;
    Unary sinh, cosh, tanh;
    Unary sqrt, ceil, floor, fix, round;
    Unary asin, acos;
    typedef void (*Binary)(const T*, const T*, T*);
    Binary pow, atan2, atan2d, hypot;
};

struct LaneTable {
    LaneBlocks<double> d;
    LaneBlocks<float> f;
    template <class T>
    const LaneBlocks<T>& of() const {
        if constexpr (sizeof(T) == 8) {
            return d;
        } else {
            return f;
        }
    }
};

// The table of the active target (the widest one built into the library at or below it).
const LaneTable& activeLaneTable();

}  // namespace sk_scalar::detail

// The tables of the wide targets, built in targets/<target>/lanes.cpp.
namespace vx::targets::avx2 {
const sk_scalar::detail::LaneTable& laneTable();
}  // namespace vx::targets::avx2
namespace vx::targets::avx512 {
const sk_scalar::detail::LaneTable& laneTable();
}  // namespace vx::targets::avx512

#endif

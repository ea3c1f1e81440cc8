// The lane forms of every target as one table of block functions, and the table the process runs.
// Each target's unit fills its table from the same steps (lane_forms_of.hpp) over its own registers;
// the lane forms' apply() calls the active table, chosen once (targets/target.hpp). The rare lanes of
// every target go to the scalar kernels below, compiled only in a baseline unit, so no target has a
// copy of a scalar kernel of its own.
#ifndef VXKIT_KERNELS_REAL_LANE_TABLE_HPP
#define VXKIT_KERNELS_REAL_LANE_TABLE_HPP

namespace sk_scalar::detail {

// The scalar kernels the lane forms fall back to, out of line in lane_table.cpp.
namespace laneScalar {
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
double pow(double x, double y);
float pow(float x, float y);
}  // namespace laneScalar

// One block of each lane form in one precision.
template <class T>
struct LaneBlocks {
    typedef void (*Unary)(const T*, T*);
    Unary exp, expm1, log, log1p, log10, sin, cos, tan, atan;
    void (*pow)(const T*, const T*, T*);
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

namespace vx::targets::avx2 {
const sk_scalar::detail::LaneTable& laneTable();
}  // namespace vx::targets::avx2

#endif

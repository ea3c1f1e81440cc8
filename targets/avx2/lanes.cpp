// The lane forms in AVX2 registers: the baseline's steps over Lanes<T, Avx2>. Built with -mavx2
// -mno-fma; runs only where the process chose a target with AVX2.
#include "kernels/real/lane_registers_avx2.hpp"
#include "kernels/real/lane_forms_of.hpp"

namespace vx::targets::avx2 {

const sk_scalar::detail::LaneTable& laneTable() {
    static const sk_scalar::detail::LaneTable table = sk_scalar::detail::laneTableOf<Avx2>();
    return table;
}

}  // namespace vx::targets::avx2

// The registry of kernel rows.
//
// References: MPFR at kRefPrecision bits, with the library's own rules where they differ from the
// usual ones (atan2 of two zeros is +0; mod(x, 0) is x and its quotient is floored). Single
// one-argument kernels are also compared with the C library's double function of the widened
// argument, which is what makes the exhaustive runs affordable.
// Bounds are the largest error of a full run rounded up to the next 0.01 ulp.
#include "registry.hpp"
#include "rows.hpp"

namespace vxacc {
namespace {

Registry<Family, Row>& registry() {
    static Registry<Family, Row> r;
    return r;
}

}  // namespace

RegisterRows::RegisterRows(Family family, std::vector<Row> (*make)()) {
    for (Row& r : make()) registry().entries.push_back({family, std::move(r)});
}

const std::vector<Row>& kernelRows() {
    static const std::vector<Row> rows = registry().sorted();
    return rows;
}

}  // namespace vxacc

// The registry of kernel rows.
//
// References: MPFR at kRefPrecision bits, with the library's own rules where they differ from the
// usual ones (atan2 of two zeros is +0; mod(x, 0) is x and its quotient is floored). Single
// one-argument kernels are also compared with the C library's double function of the widened
// argument, which is what makes the exhaustive runs affordable.
// Bounds are the largest error of a full run rounded up to the next 0.01 ulp.
#include <algorithm>

#include "rows.hpp"

namespace vxacc {
namespace {

struct Entry {
    Family family;
    Row row;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

RegisterRows::RegisterRows(Family family, std::vector<Row> (*make)()) {
    for (Row& r : make()) registry().push_back({family, std::move(r)});
}

const std::vector<Row>& kernelRows() {
    static const std::vector<Row> rows = [] {
        std::vector<Entry> entries = registry();
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.row.single() != b.row.single()) return !a.row.single();
            return a.family < b.family;
        });
        std::vector<Row> out;
        for (Entry& e : entries) out.push_back(std::move(e.row));
        return out;
    }();
    return rows;
}

}  // namespace vxacc

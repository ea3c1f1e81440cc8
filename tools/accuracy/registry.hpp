// Rows registered by the rows files of each kernel family, handed out in table order.
#ifndef VXKIT_TOOLS_ACCURACY_REGISTRY_HPP
#define VXKIT_TOOLS_ACCURACY_REGISTRY_HPP

#include <algorithm>
#include <string>
#include <vector>

namespace vxacc {

template <class Family, class RowType>
struct Registry {
    struct Entry {
        Family family;
        RowType row;
    };
    std::vector<Entry> entries;

    // Double before single, families in order, registration order within a family.
    std::vector<RowType> sorted() const {
        std::vector<Entry> e = entries;
        std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) {
            if (a.row.single() != b.row.single()) return !a.row.single();
            return a.family < b.family;
        });
        std::vector<RowType> out;
        for (Entry& x : e) out.push_back(std::move(x.row));
        return out;
    }
};

// The rows a run asks for: those of the given precision (any when empty) among the named ones (all
// when none are named).
template <class RowType>
std::vector<const RowType*> selectedRows(const std::vector<RowType>& all, const std::vector<std::string>& names,
                                         const std::string& precision) {
    std::vector<const RowType*> out;
    for (const RowType& r : all) {
        if (!precision.empty() && precision != (r.single() ? "single" : "double")) continue;
        if (!names.empty() && std::find(names.begin(), names.end(), r.name) == names.end()) continue;
        out.push_back(&r);
    }
    return out;
}

}  // namespace vxacc

#endif

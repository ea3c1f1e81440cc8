// Rows registered by the rows files of each kernel family, handed out in table order.
#ifndef VXKIT_TOOLS_ACCURACY_REGISTRY_HPP
#define VXKIT_TOOLS_ACCURACY_REGISTRY_HPP

#include <algorithm>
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

}  // namespace vxacc

#endif

// Rows of the lane-equality tool: one per lane form and precision, registered by the rows_<family>.cpp
// files. A row compares the lane form with its scalar kernel over generated arguments and runs the
// array entries built on it against an element-by-element loop of the kernel.
#ifndef VXKIT_TOOLS_LANE_EQUALITY_ROWS_HPP
#define VXKIT_TOOLS_LANE_EQUALITY_ROWS_HPP

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vxlane {

enum class Mode { Sample, Full };

struct Counts {
    std::uint64_t compared = 0;
    std::uint64_t mismatches = 0;
    std::vector<std::string> firstMismatches;  // a few, in hex
    void mismatch(const std::string& what) {
        ++mismatches;
        if (firstMismatches.size() < 8) firstMismatches.push_back(what);
    }
    void merge(const Counts& o) {
        compared += o.compared;
        mismatches += o.mismatches;
        for (const auto& s : o.firstMismatches) {
            if (firstMismatches.size() < 8) firstMismatches.push_back(s);
        }
    }
};

struct Row {
    virtual ~Row() = default;
    virtual std::string name() const = 0;
    // The lane form over generated arguments; then the entries.
    virtual Counts lanes(Mode mode, unsigned threads) const = 0;
    virtual Counts entries() const = 0;
};

std::vector<std::unique_ptr<Row>>& rows();

struct RegisterRow {
    explicit RegisterRow(Row* r) { rows().emplace_back(r); }
};

}  // namespace vxlane

#endif

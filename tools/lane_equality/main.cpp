// vxkit_lane_equality [--sample] [--only NAME] [--threads N]
// Compares every registered lane form with its scalar kernel bit for bit and runs the array entries
// built on it; prints the count compared and the mismatches per row. Exit status 1 on any mismatch.
// Full run (the default): over 10^8 arguments per double row, all 2^32 per single unary row.
// --sample: 10^6 arguments per row plus every threshold neighbourhood (the CTest).
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "rows.hpp"

namespace vxlane {
std::vector<std::unique_ptr<Row>>& rows() {
    static std::vector<std::unique_ptr<Row>> r;
    return r;
}
}  // namespace vxlane

int main(int argc, char** argv) {
    using namespace vxlane;
    Mode mode = Mode::Full;
    std::string only;
    unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--sample")) {
            mode = Mode::Sample;
        } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
            only = argv[++i];
        } else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc) {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else {
            std::fprintf(stderr, "usage: %s [--sample] [--only NAME] [--threads N]\n", argv[0]);
            return 2;
        }
    }
    std::uint64_t bad = 0;
    std::printf("%-22s %16s %11s %10s %11s %7s\n", "row", "lane compared", "mismatches", "entry runs", "mismatches",
                "seconds");
    for (const auto& r : rows()) {
        if (!only.empty() && r->name().find(only) == std::string::npos) continue;
        const auto t0 = std::chrono::steady_clock::now();
        const Counts l = r->lanes(mode, threads);
        const Counts e = r->entries();
        const double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%-22s %16" PRIu64 " %11" PRIu64 " %10" PRIu64 " %11" PRIu64 " %7.1f\n", r->name().c_str(),
                    l.compared, l.mismatches, e.compared, e.mismatches, sec);
        for (const auto& m : l.firstMismatches) std::printf("  %s\n", m.c_str());
        for (const auto& m : e.firstMismatches) std::printf("  %s\n", m.c_str());
        std::fflush(stdout);
        bad += l.mismatches + e.mismatches;
    }
    std::printf("%s\n", bad == 0 ? "all lane forms match their kernels" : "MISMATCHES FOUND");
    return bad == 0 ? 0 : 1;
}

// vxkit_accuracy: the largest error, in ulps, of each real scalar kernel against a correctly rounded
// reference. Single one-argument kernels are run over every float; double kernels and two-argument
// kernels over a large reproducible random set plus their branch thresholds.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "complex_table.hpp"
#include "measure.hpp"

namespace {

using vxacc::Outcome;
using vxacc::Row;

// A reference that disagrees with MPFR by more than this would blur the reported errors.
constexpr double kMaxRefGap = 1e-6;

void usage(std::FILE* to) {
    std::fputs(
        "usage: vxkit_accuracy [--quick] [--check] [--kernel NAME[,NAME...]] [--precision double|single]\n"
        "                      [--threads N] [--count N] [--list]\n"
        "  --quick      a sample: every 4099th float pattern and 20000 random arguments per kernel\n"
        "  --check      exit 1 when a kernel exceeds its recorded bound\n"
        "  --kernel     only these kernels (both precisions unless --precision is given)\n"
        "  --count      random arguments per double or two-argument kernel (default 10000000, quick 20000)\n"
        "  --list       print the kernel names and bounds\n",
        to);
}

std::string withCommas(std::uint64_t v) {
    std::string s = std::to_string(v);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ",");
    return s;
}

std::string number(double v, bool single) {
    char buf[96];
    if (single) {
        std::snprintf(buf, sizeof buf, "%a (%.9g)", static_cast<double>(static_cast<float>(v)), v);
    } else {
        std::snprintf(buf, sizeof buf, "%a (%.17g)", v, v);
    }
    return buf;
}

std::string argumentText(const Row& row, const Outcome& o) {
    if (!o.tested) return "-";
    if (o.maxErr == 0) return "exact on every input";
    if (!row.binary()) return "x = " + number(o.a, row.single());
    const std::string names = row.argNames;  // "a, b"
    const std::size_t comma = names.find(',');
    return names.substr(0, comma) + " = " + number(o.a, row.single()) + ", " + names.substr(comma + 2) + " = " +
           number(o.b, row.single());
}

std::string errorText(const Outcome& o, int digits = 3) {
    if (!o.tested) return "-";
    if (std::isinf(o.maxErr)) return "wrong special value";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, o.maxErr);
    return buf;
}

bool selected(const Row& row, const std::vector<std::string>& names, const std::string& precision) {
    if (!precision.empty() && precision != (row.single() ? "single" : "double")) return false;
    if (names.empty()) return true;
    for (const auto& n : names)
        if (n == row.name) return true;
    return false;
}

std::vector<std::string> splitList(const char* s) {
    std::vector<std::string> out;
    std::string cur;
    for (const char* p = s;; ++p) {
        if (*p == ',' || *p == '\0') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            if (*p == '\0') break;
        } else {
            cur += *p;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    vxacc::Plan plan;
    plan.threads = std::max(1u, std::thread::hardware_concurrency());
    bool check = false, list = false;
    std::vector<std::string> names;
    std::string precision;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(a, "--quick")) {
            plan.quick = true;
        } else if (!std::strcmp(a, "--check")) {
            check = true;
        } else if (!std::strcmp(a, "--list")) {
            list = true;
        } else if (!std::strcmp(a, "--kernel") && hasValue) {
            for (auto& n : splitList(argv[++i])) names.push_back(n);
        } else if (!std::strcmp(a, "--precision") && hasValue) {
            precision = argv[++i];
        } else if (!std::strcmp(a, "--threads") && hasValue) {
            plan.threads = static_cast<unsigned>(std::max(1l, std::strtol(argv[++i], nullptr, 10)));
        } else if (!std::strcmp(a, "--count") && hasValue) {
            plan.count = std::strtoull(argv[++i], nullptr, 10);
        } else if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            usage(stdout);
            return 0;
        } else {
            usage(stderr);
            return 2;
        }
    }
    if (!precision.empty() && precision != "double" && precision != "single") {
        usage(stderr);
        return 2;
    }

    std::vector<const Row*> rows;
    for (const Row& r : vxacc::kernelRows())
        if (selected(r, names, precision)) rows.push_back(&r);
    for (const auto& n : names) {
        bool known = vxacc::isComplexKernel(n);
        for (const Row& r : vxacc::kernelRows()) known = known || n == r.name;
        if (!known) {
            std::fprintf(stderr, "vxkit_accuracy: no kernel named '%s' (see --list)\n", n.c_str());
            return 2;
        }
    }
    if (list) {
        for (const Row* r : rows) std::printf("%-6s %s  bound %.2f ulp\n", r->name, r->single() ? "single" : "double", r->bound);
        vxacc::listComplexRows(names, precision);
        return 0;
    }

    if (!rows.empty()) {
        std::printf("| Kernel | Precision | Inputs tested | Max error (ulp) | At argument |\n");
        std::printf("|---|---|---|---|---|\n");
    }
    int failures = 0;
    double refGap = 0;
    std::uint64_t refChecked = 0;
    for (const Row* r : rows) {
        const Outcome o = vxacc::measure(*r, plan);
        const char* prec = r->single() ? "single" : "double";
        const std::string tested = withCommas(o.tested) + (o.exhaustive ? " (all)" : r->exhaustive() ? " (sample)" : " (random)");
        std::printf("| %s | %s | %s | %s | %s |\n", r->name, prec, tested.c_str(), errorText(o).c_str(),
                    argumentText(*r, o).c_str());
        std::fflush(stdout);
        refGap = std::fmax(refGap, o.refGap);
        refChecked += o.refChecked;
        std::fprintf(stderr, "%-6s %s  %s ulp over %s inputs (%s skipped) in %.1f s\n", r->name, prec,
                     errorText(o, 6).c_str(), withCommas(o.tested).c_str(), withCommas(o.skipped).c_str(), o.seconds);
        if (check) {
            const char* why = nullptr;
            if (r->bound < 0) {
                why = "no bound recorded";
            } else if (!o.tested) {
                why = "nothing tested";
            } else if (!(o.maxErr <= r->bound)) {
                why = "above its bound";
            } else if (!(o.refGap <= kMaxRefGap)) {
                why = "double reference disagrees with MPFR";
            }
            if (why) {
                ++failures;
                std::fprintf(stderr, "FAIL %s %s: %s (error %s, bound %.2f)\n", r->name, prec, why, errorText(o).c_str(),
                             r->bound);
            }
        }
    }
    if (refChecked) {
        std::printf("\nDouble reference of the single one-argument kernels against MPFR: largest disagreement %.3g ulp "
                    "over %s sampled inputs.\n",
                    refGap, withCommas(refChecked).c_str());
    }
    failures += vxacc::runComplexRows(plan, check, names, precision);
    mpfr_free_cache();
    if (check) {
        std::fprintf(stderr, "%zu kernels checked, %d failed\n", rows.size(), failures);
        return failures ? 1 : 0;
    }
    return 0;
}

// vxkit_accuracy: the largest error, in ulps, of each real scalar kernel against a correctly rounded
// reference. Single one-argument kernels are run over every float; double kernels and two-argument
// kernels over a large reproducible random set plus their branch thresholds.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "complex_table.hpp"
#include "measure.hpp"
#include "registry.hpp"

namespace {

using vxacc::Outcome;
using vxacc::Row;

// A reference that disagrees with MPFR by more than this would blur the reported errors.
constexpr double kMaxRefGap = 1e-6;

// The numbers in this text are copies: the stride and the default counts live in measure.cpp, the
// upper limits in the calls of wholeNumber below. Change them together.
void usage(std::FILE* to) {
    std::fputs(
        "usage: vxkit_accuracy [--quick] [--check] [--kernel NAME[,NAME...]] [--precision double|single]\n"
        "                      [--threads N] [--count N] [--list] [--help]\n"
        "  --quick      a sample: every 4099th float pattern and 20000 random arguments per kernel\n"
        "  --check      exit 1 when a kernel exceeds its recorded bound\n"
        "  --kernel     only these kernels (both precisions unless --precision is given)\n"
        "  --precision  only the kernels of this precision: double or single\n"
        "  --threads    worker threads, 1 to 1024 (default: the number of processors)\n"
        "  --count      random arguments per double or two-argument kernel, 1 to 10^12\n"
        "               (default 10000000, quick 20000)\n"
        "  --list       print the kernel names and bounds\n"
        "  --help       print this text\n",
        to);
}

// A command-line mistake: one line on stderr, exit status 2.
struct UsageError {
    // The text without the program's name, which main puts in front when it catches the error.
    std::string message;
};

// A whole number from 1 to limit for the option named.
std::uint64_t wholeNumber(const std::string& option, const char* text, std::uint64_t limit) {
    // Accepts digits only, so signs, blanks and trailing letters are refused, while leading zeros
    // are harmless: 007 gives 7.
    std::uint64_t v = 0;
    bool ok = *text != '\0';
    for (const char* p = text; ok && *p; ++p) {
        // Asks whether v * 10 + digit stays within the limit before computing it, so v cannot
        // wrap. With limit 1024 and v = 102, a 4 passes since 1020 / 10 is 102, but a 5 fails
        // since 1019 / 10 is 101. The limit must be at least 9, or the subtraction itself would
        // wrap.
        ok = *p >= '0' && *p <= '9' && v <= (limit - std::uint64_t(*p - '0')) / 10;
        if (ok) v = v * 10 + std::uint64_t(*p - '0');
    }
    // Zero is refused here as well; as a count it would silently mean the mode's default.
    if (!ok || v == 0) {
        throw UsageError{option + " takes a whole number from 1 to " + std::to_string(limit) + ", not '" + text + "'"};
    }
    return v;
}

// Works from the right end, so earlier insertions do not shift later positions: 20000 becomes
// 20,000, and 999 is left alone because the index starts at 0.
std::string withCommas(std::uint64_t v) {
    std::string s = std::to_string(v);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ",");
    return s;
}

// Hexadecimal for the exact value, then enough decimal digits to read it back unchanged: 9 for a
// float, 17 for a double.
std::string number(double v, bool single) {
    char buf[96];
    if (single) {
        std::snprintf(buf, sizeof buf, "%a (%.9g)", static_cast<double>(static_cast<float>(v)), v);
    } else {
        std::snprintf(buf, sizeof buf, "%a (%.17g)", v, v);
    }
    return buf;
}

// The arguments in the outcome mean something only after a test with a nonzero error, so the two
// other cases are answered first.
std::string argumentText(const Row& row, const Outcome& o) {
    if (!o.tested) return "-";
    if (o.maxErr == 0) return "exact on every input";
    if (!row.binary()) return "x = " + number(o.a, row.single());
    const std::string names = row.argNames;  // "a, b"
    const std::size_t comma = names.find(',');
    // Skips the comma and the one blank after it, so a two-argument row must write its names as in
    // "y, x": the comma at 1 gives y before it and x from 3.
    return names.substr(0, comma) + " = " + number(o.a, row.single()) + ", " + names.substr(comma + 2) + " = " +
           number(o.b, row.single());
}

// An infinite error stands for a wrong special value, not for a distance in ulps, and is put into
// words.
std::string errorText(const Outcome& o, int digits = 3) {
    if (!o.tested) return "-";
    if (std::isinf(o.maxErr)) return "wrong special value";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, o.maxErr);
    return buf;
}

// Empty pieces are dropped, so "sin,,cos" gives two names and "," gives none.
std::vector<std::string> splitList(const char* s) {
    std::vector<std::string> out;
    std::string cur;
    // The loop has no end condition because the closing null must go through the same branch as a
    // comma; otherwise the last name would be lost.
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
    // hardware_concurrency() may return 0 when the number is unknown, and runParallel divides by
    // the thread count.
    plan.threads = std::max(1u, std::thread::hardware_concurrency());
    bool check = false, list = false;
    std::vector<std::string> names;
    std::string precision;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            // The value of an option that takes one: the next argument.
            const auto value = [&]() -> const char* {
                // Each call moves i past the value, so an option must ask for it just once.
                if (i + 1 == argc) throw UsageError{a + " needs a value (see --help)"};
                return argv[++i];
            };
            if (a == "--quick") {
                plan.quick = true;
            } else if (a == "--check") {
                check = true;
            } else if (a == "--list") {
                list = true;
            } else if (a == "--kernel") {
                const char* v = value();
                const std::vector<std::string> given = splitList(v);
                // An empty list has to be an error, since no names at all means every kernel.
                if (given.empty()) throw UsageError{"--kernel takes kernel names, not '" + std::string(v) + "'"};
                // Repeated --kernel options add up, whereas a second --precision replaces the
                // first.
                names.insert(names.end(), given.begin(), given.end());
            } else if (a == "--precision") {
                precision = value();
                // This also refuses an empty value, which selectedRows would take as both
                // precisions.
                if (precision != "double" && precision != "single") {
                    throw UsageError{"--precision takes double or single, not '" + precision + "'"};
                }
            } else if (a == "--threads") {
                plan.threads = static_cast<unsigned>(wholeNumber(a, value(), 1024));
            } else if (a == "--count") {
                // Takes precedence over the default of --quick, but has no effect on the single
                // one-argument kernels, whose inputs are enumerated.
                plan.count = wholeNumber(a, value(), 1000000000000ull);
            } else if (a == "--help" || a == "-h") {
                // Acts as soon as it is reached: a mistake before it is still reported, while
                // anything after it is not read.
                usage(stdout);
                return 0;
            } else {
                throw UsageError{"unknown option '" + a + "' (see --help)"};
            }
        }
    } catch (const UsageError& e) {
        std::fprintf(stderr, "vxkit_accuracy: %s\n", e.message.c_str());
        return 2;
    }

    const std::vector<const Row*> rows = vxacc::selectedRows(vxacc::kernelRows(), names, precision);
    // Names are looked up in the full tables, not in the selected rows, so a kernel that merely
    // lacks the wanted precision is not called unknown. This runs before --list, which therefore
    // rejects a wrong name too.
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

    // With only complex kernels selected there are no rows here, and the heading would stand over
    // nothing.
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
        // Rows without a double reference leave their gap at 0 and so do not disturb the maximum.
        refGap = std::fmax(refGap, o.refGap);
        refChecked += o.refChecked;
        std::fprintf(stderr, "%-6s %s  %s ulp over %s inputs (%s skipped) in %.1f s\n", r->name, prec,
                     errorText(o, 6).c_str(), withCommas(o.tested).c_str(), withCommas(o.skipped).c_str(), o.seconds);
        if (check) {
            const char* why = nullptr;
            // The order matters: an untested row has the error -1, which would pass the comparison
            // with the bound. The negated comparisons make a NaN fail as well.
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
    // Comes after the last measurement, because MPFR would build its cached constants again on
    // further use.
    mpfr_free_cache();
    if (check) {
        std::fprintf(stderr, "%zu kernels checked, %d failed\n", rows.size(), failures);
        // Failures give 1, so a script can tell them from the 2 of a usage error. Without --check
        // the status is 0 however large the errors are.
        return failures ? 1 : 0;
    }
    return 0;
}

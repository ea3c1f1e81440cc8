// The complex kernel tables: errors and bounds per row, then where the largest errors and the first
// NaN or infinity disagreement were found.
#include "complex_table.hpp"

#include <cmath>
#include <cstdio>

#include "complex.hpp"
#include "registry.hpp"

namespace vxacc {
namespace {

// Commas go in from the right, so the positions still to come stay valid: 1234567 becomes 1234,567
// and then 1,234,567. The index is signed because it starts below zero for numbers of one or two
// digits, and stopping above 0 keeps 123456 free of a leading comma.
std::string grouped(std::uint64_t v) {
    std::string s = std::to_string(v);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ",");
    return s;
}

std::string errorText(const Worst& w, int digits = 3) {
    if (w.err < 0) return "-";
    char buf[48];
    if (w.err < 1e5) {
        std::snprintf(buf, sizeof buf, "%.*f", digits, w.err);
    } else {
        std::snprintf(buf, sizeof buf, "%.*g", digits, w.err);
    }
    return buf;
}

// A negative bound stands for one not yet recorded; runComplexRows fails such a row under --check.
std::string boundText(double b) {
    if (b < 0) return "-";
    char buf[48];
    std::snprintf(buf, sizeof buf, b < 1e5 ? "%.2f" : "%.3g", b);
    return buf;
}

// The hexadecimal form is exact; in decimal, 9 significant digits are enough to read a float back
// unchanged and 17 a double.
std::string pair(double re, double im, bool single) {
    char buf[160];
    if (single) {
        std::snprintf(buf, sizeof buf, "(%a, %a) = (%.9g, %.9g)", re, im, re, im);
    } else {
        std::snprintf(buf, sizeof buf, "(%a, %a) = (%.17g, %.17g)", re, im, re, im);
    }
    return buf;
}

// Reads two values for a one-argument row and four for a two-argument one: the real and imaginary
// part of z, then those of w.
std::string argumentsText(const ComplexRow& row, const double* a) {
    std::string s = "z = " + pair(a[0], a[1], row.single());
    if (row.binary()) s += ", w = " + pair(a[2], a[3], row.single());
    return s;
}

std::string whereText(const ComplexRow& row, const Worst& w) {
    if (w.err < 0) return "-";
    if (w.err == 0) return "exact on every input";
    return argumentsText(row, w.args);
}

// The detail holds the kernel's two parts and then the reference's; it is read only when a
// disagreement was counted.
std::string mismatchText(const ComplexRow& row, const ComplexOutcome& o) {
    if (!o.mismatches) return "none";
    char buf[96];
    std::snprintf(buf, sizeof buf, ": kernel (%g, %g), reference (%g, %g)", o.mismatchDetail[0], o.mismatchDetail[1],
                  o.mismatchDetail[2], o.mismatchDetail[3]);
    return argumentsText(row, o.mismatch.args) + buf;
}

// The list and the run both select through here, so they agree on rows and order. The pointers
// lead into the table that complexRows() returns and are good only as long as it lives.
std::vector<const ComplexRow*> selection(const std::vector<std::string>& names, const std::string& precision) {
    return selectedRows(complexRows(), names, precision);
}

const char* precisionOf(const ComplexRow& r) { return r.single() ? "single" : "double"; }

// The disagreements by kind, on stderr: how many, the parts of kernel and reference, an example.
void printKinds(const ComplexRow& row, const ComplexOutcome& o) {
    static const char* const names[4] = {"finite", "0", "Inf", "NaN"};
    // The index packs four classes of two bits each: kernel real part on top, kernel imaginary
    // part, reference real part, reference imaginary part. For example 200 splits into 3, 0, 2, 0:
    // kernel (NaN, finite), reference (Inf, finite). The top field is not masked, so there must
    // not be more than 256 kinds.
    for (unsigned k = 0; k < o.kinds.size(); ++k) {
        if (!o.kinds[k]) continue;
        std::fprintf(stderr, "  %8s x kernel (%s, %s), reference (%s, %s), first at %s\n", grouped(o.kinds[k]).c_str(),
                     names[k >> 6], names[(k >> 4) & 3], names[(k >> 2) & 3], names[k & 3],
                     argumentsText(row, o.kindExample[k].args).c_str());
    }
}

}  // namespace

// Searches the rows of both precisions, so a name stays known even when --precision leaves none of
// its rows.
bool isComplexKernel(const std::string& name) {
    for (const ComplexRow& r : complexRows())
        if (name == r.name) return true;
    return false;
}

void listComplexRows(const std::vector<std::string>& names, const std::string& precision) {
    for (const ComplexRow* r : selection(names, precision)) {
        std::printf("%-11s %s  bounds %s, %s ulp of |w|, %d NaN/Inf disagreements\n", r->name, precisionOf(*r),
                    boundText(r->moderateBound).c_str(), boundText(r->bound).c_str(), r->specialMismatches);
    }
}

int runComplexRows(const Plan& plan, bool check, const std::vector<std::string>& names, const std::string& precision) {
    const std::vector<const ComplexRow*> rows = selection(names, precision);
    // Leaves before the headings, so a run without complex rows prints no empty tables.
    if (rows.empty()) return 0;
    std::vector<ComplexOutcome> outcomes;
    std::printf("\nComplex kernels\n\n");
    std::printf("| Kernel | Precision | Inputs tested | Re (ulp) | Im (ulp) | Parts, moderate z (ulp of \\|w\\|) | "
                "Parts (ulp of \\|w\\|) | \\|w\\| (ulp) | Bounds (moderate, all) | NaN/Inf disagreements |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    int failures = 0;
    for (const ComplexRow* r : rows) {
        const ComplexOutcome o = measureComplex(*r, plan);
        // Kept for the second table, where outcomes[i] must belong to rows[i].
        outcomes.push_back(o);
        std::string disagreements = grouped(o.mismatches) + " (" + grouped(o.specials) + " special)";
        if (o.byRule) disagreements += ", " + grouped(o.byRule) + " default NaN by rule";
        const std::string bounds = boundText(r->moderateBound) + ", " + boundText(r->bound);
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", r->name, precisionOf(*r),
                    grouped(o.tested).c_str(), errorText(o.re).c_str(), errorText(o.im).c_str(),
                    errorText(o.moderate).c_str(), errorText(o.parts).c_str(), errorText(o.modulus).c_str(),
                    bounds.c_str(), disagreements.c_str());
        // Shows the finished row at once, even when stdout is a file or a pipe, before the next
        // measurement starts.
        std::fflush(stdout);
        std::fprintf(stderr,
                     "%-11s %s  parts %s (moderate z %s) ulp of |w| over %s inputs (%s skipped), %s NaN/Inf "
                     "disagreements in %.1f s\n",
                     r->name, precisionOf(*r), errorText(o.parts, 6).c_str(), errorText(o.moderate, 6).c_str(),
                     grouped(o.tested).c_str(), grouped(o.skipped).c_str(), grouped(o.mismatches).c_str(), o.seconds);
        printKinds(*r, o);
        if (check) {
            const char* why = nullptr;
            // This test has to come first: a recorded count of -1, cast to unsigned in the last
            // test, would let any number of disagreements pass.
            if (r->bound < 0 || r->moderateBound < 0 || r->specialMismatches < 0) {
                why = "no bound recorded";
            } else if (!o.tested) {
                why = "nothing tested";
            } else if (!(o.parts.err <= r->bound) || !(o.moderate.err <= r->moderateBound)) {
                // The negated comparisons also refuse a NaN error. An error equal to the bound
                // passes: with 3.41 recorded, 3.41 is accepted and 3.415 is not.
                why = "above its bound";
            } else if (o.mismatches > static_cast<std::uint64_t>(r->specialMismatches)) {
                // As many as recorded still pass: with 2 recorded, the third disagreement fails
                // the row.
                why = "more NaN/Inf disagreements than recorded";
            }
            if (why) {
                // A row counts once, under the first reason that applies; main adds the total to
                // its own failures.
                ++failures;
                std::fprintf(stderr, "FAIL %s %s: %s (errors %s, %s, bounds %s, %s; disagreements %s, recorded %d)\n",
                             r->name, precisionOf(*r), why, errorText(o.moderate).c_str(), errorText(o.parts).c_str(),
                             boundText(r->moderateBound).c_str(), boundText(r->bound).c_str(),
                             grouped(o.mismatches).c_str(), r->specialMismatches);
            }
        }
    }
    std::printf("\n| Kernel | Precision | Largest part error relative to \\|w\\| at (moderate z) | (all z) | "
                "Largest Re error at | Largest Im error at | First NaN/Inf disagreement |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ComplexRow& r = *rows[i];
        const ComplexOutcome& o = outcomes[i];
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", r.name, precisionOf(r), whereText(r, o.moderate).c_str(),
                    whereText(r, o.parts).c_str(),
                    whereText(r, o.re).c_str(), whereText(r, o.im).c_str(), mismatchText(r, o).c_str());
    }
    if (check) std::fprintf(stderr, "%zu complex kernels checked, %d failed\n", rows.size(), failures);
    return failures;
}

}  // namespace vxacc

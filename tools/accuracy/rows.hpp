// Building blocks of the kernel rows. Each rows_<family>.cpp registers the rows of one kernel family;
// kernelRows() returns them all, double before single, families in a fixed order.
#ifndef VXKIT_TOOLS_ACCURACY_ROWS_HPP
#define VXKIT_TOOLS_ACCURACY_ROWS_HPP

#include <utility>
#include <vector>

#include "measure.hpp"

namespace vxacc {

// Families in table order.
enum class Family { ExpLog, InverseTrig, Pow, Hypot, Remainder, Trig, Degree };

struct RegisterRows {
    RegisterRows(Family family, std::vector<Row> (*make)());
};

inline double hw(std::uint32_t w) { return highWordValue(w); }

// A row with its name and accepted error; the builders below add the kernel, reference and arguments.
inline Row namedRow(const char* name, double bound) {
    Row r;
    r.name = name;
    r.bound = bound;
    return r;
}

inline Row unaryDouble(const char* name, double (*fn)(double), MpfrUnary ref, std::vector<Sampler> samplers,
                       std::vector<double> thresholds, double bound) {
    Row r = namedRow(name, bound);
    r.unaryD = fn;
    r.ref1 = ref;
    r.samplers = std::move(samplers);
    r.thresholds = std::move(thresholds);
    return r;
}

inline Row unarySingle(const char* name, float (*fn)(float), MpfrUnary ref, double (*refDouble)(double), double bound) {
    Row r = namedRow(name, bound);
    r.unaryF = fn;
    r.ref1 = ref;
    r.refDouble = refDouble;
    return r;
}

// The double and the single row of a two-argument kernel: one reference, argument pairs and NaN rule.
inline std::vector<Row> binaryRows(const char* name, double (*fnD)(double, double), double boundD,
                                   float (*fnF)(float, float), double boundF, MpfrBinary ref, const char* args,
                                   PairGenerator g, NaNRule nanRule) {
    std::vector<Row> rows = {namedRow(name, boundD), namedRow(name, boundF)};
    rows[0].binaryD = fnD;
    rows[1].binaryF = fnF;
    for (Row& r : rows) {
        r.ref2 = ref;
        r.argNames = args;
        r.pairs = g;
        r.deliberateNaN = nanRule;
    }
    return rows;
}

// rows followed by more.
inline std::vector<Row> joined(std::vector<Row> rows, std::vector<Row> more) {
    for (Row& r : more) rows.push_back(std::move(r));
    return rows;
}

}  // namespace vxacc

#endif

// Building blocks of the kernel rows. Each rows_<family>.cpp registers the rows of one kernel family;
// kernelRows() returns them all, double before single, families in a fixed order.
#ifndef VXKIT_TOOLS_ACCURACY_ROWS_HPP
#define VXKIT_TOOLS_ACCURACY_ROWS_HPP

#include <vector>

#include "measure.hpp"

namespace vxacc {

// Families in table order.
enum class Family { ExpLog, InverseTrig, Pow, Hypot, Remainder, Trig, Degree };

struct RegisterRows {
    RegisterRows(Family family, std::vector<Row> (*make)());
};

inline double hw(std::uint32_t w) { return highWordValue(w); }

inline Row unaryDouble(const char* name, double (*fn)(double), MpfrUnary ref, std::vector<Sampler> samplers,
                       std::vector<double> thresholds, double bound) {
    Row r;
    r.name = name;
    r.unaryD = fn;
    r.ref1 = ref;
    r.samplers = std::move(samplers);
    r.thresholds = std::move(thresholds);
    r.bound = bound;
    return r;
}

inline Row unarySingle(const char* name, float (*fn)(float), MpfrUnary ref, double (*refDouble)(double), double bound) {
    Row r;
    r.name = name;
    r.unaryF = fn;
    r.ref1 = ref;
    r.refDouble = refDouble;
    r.bound = bound;
    return r;
}

inline Row binary(const char* name, double (*fnD)(double, double), float (*fnF)(float, float), MpfrBinary ref,
                  const char* args, PairGenerator g, NaNRule nanRule, double bound) {
    Row r;
    r.name = name;
    r.binaryD = fnD;
    r.binaryF = fnF;
    r.ref2 = ref;
    r.argNames = args;
    r.pairs = g;
    r.deliberateNaN = nanRule;
    r.bound = bound;
    return r;
}
inline Row binaryDouble(const char* name, double (*fn)(double, double), MpfrBinary ref, const char* args,
                        PairGenerator g, NaNRule nanRule, double bound) {
    return binary(name, fn, nullptr, ref, args, g, nanRule, bound);
}
inline Row binarySingle(const char* name, float (*fn)(float, float), MpfrBinary ref, const char* args,
                        PairGenerator g, NaNRule nanRule, double bound) {
    return binary(name, nullptr, fn, ref, args, g, nanRule, bound);
}

}  // namespace vxacc

#endif

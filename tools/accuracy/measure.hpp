// Kernel rows and the runners that measure them.
#ifndef VXKIT_TOOLS_ACCURACY_MEASURE_HPP
#define VXKIT_TOOLS_ACCURACY_MEASURE_HPP

#include <cstdint>
#include <string>
#include <vector>

#include <mpfr.h>

#include "sampling.hpp"

namespace vxacc {

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
// Fills a and b with one argument pair of the format (values are rounded to it afterwards).
using PairGenerator = void (*)(Stream&, const Format&, double& a, double& b);
// True when a NaN result is the kernel's rule for these arguments although the reference is a number.
using NaNRule = bool (*)(double a, double b);

// One kernel in one precision. Exactly one of the four function pointers is set.
struct Row {
    const char* name = "";
    double (*unaryD)(double) = nullptr;
    float (*unaryF)(float) = nullptr;
    double (*binaryD)(double, double) = nullptr;
    float (*binaryF)(float, float) = nullptr;
    MpfrUnary ref1 = nullptr;
    MpfrBinary ref2 = nullptr;
    double (*refDouble)(double) = nullptr;  // double reference of a single unary kernel
    const char* argNames = "x";
    NaNRule deliberateNaN = nullptr;
    std::vector<Sampler> samplers;    // unary double: drawn in turn
    PairGenerator pairs = nullptr;    // binary
    std::vector<double> thresholds;   // extra arguments (unary double), tested in both modes
    double bound = -1;                // largest accepted error in ulps; negative: not yet measured

    bool single() const { return unaryF || binaryF; }
    bool binary() const { return binaryD || binaryF; }
    bool exhaustive() const { return unaryF != nullptr; }
};

const std::vector<Row>& kernelRows();

struct Outcome {
    std::uint64_t tested = 0;
    std::uint64_t skipped = 0;
    double maxErr = -1;     // -1 when nothing was tested
    double a = 0, b = 0;    // arguments of maxErr
    std::uint64_t at = 0;   // their index, for a deterministic choice among equal errors
    // Single unary kernels: largest disagreement, in ulps, between the double reference and MPFR on
    // a sample of the inputs, and the sample size.
    double refGap = 0;
    std::uint64_t refChecked = 0;
    bool exhaustive = false;
    double seconds = 0;
};

struct Plan {
    bool quick = false;
    unsigned threads = 1;
    std::uint64_t count = 0;  // random arguments per kernel (0: the mode's default)
};

Outcome measure(const Row& row, const Plan& plan);

}  // namespace vxacc

#endif

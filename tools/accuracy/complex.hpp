// Complex kernel rows: one kernel of one precision against MPC. Each complex_rows_<family>.cpp
// registers the rows of one kernel family; the runner reports, per row, the largest error of each
// part (in ulps of that part and in ulps of the exact modulus) and of the modulus, and counts the
// special arguments where kernel and reference disagree on NaN or infinity.
#ifndef VXKIT_TOOLS_ACCURACY_COMPLEX_HPP
#define VXKIT_TOOLS_ACCURACY_COMPLEX_HPP

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <mpc.h>

#include "complex_table.hpp"
#include "measure.hpp"

namespace vxacc {

template <class T>
using ComplexUnary = void (*)(T re, T im, T& outRe, T& outIm);
template <class T>
using ComplexBinary = void (*)(T ar, T ai, T br, T bi, T& outRe, T& outIm);
using MpcUnary = int (*)(mpc_ptr, mpc_srcptr, mpc_rnd_t);
using MpcBinary = int (*)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t);

// f(w) for w a copy of z at its precision that `adjust(w, z)` has set, for references that read a
// signed zero or a point on a branch cut differently from MPC.
template <class Adjust, class F>
int onAdjustedCopy(mpc_srcptr z, Adjust adjust, F f) {
    mpc_t w;
    mpc_init2(w, mpfr_get_prec(mpc_realref(z)));
    adjust(w, z);
    const int r = f(w);
    mpc_clear(w);
    return r;
}

// Arguments of one input: args[0] + i·args[1], and args[2] + i·args[3] for two-argument kernels.
using ArgRule = bool (*)(const double* args);
using ComplexGenerator = void (*)(Stream&, const Format&, double* args);

// One distribution of a complex argument. Magnitudes are given as log2 bounds and clamped to the
// format (from its smallest subnormal to just below its overflow).
struct ComplexSampler {
    enum Kind {
        Box,             // re uniform in [a, b], im uniform in [c, d]
        Binades,         // each part of either sign, magnitude 2^[a, b] (re) and 2^[c, d] (im)
        Bits,            // each part any finite bit pattern
        NearUnits,       // 1, -1, i or -i moved by up to 2^a in each part (sometimes not at all)
        NegativeAxis,    // re < 0 of any magnitude, im = ±0 or a tiny value of either sign
        Axes,            // one part ±0, the other of any sign and magnitude
        UnitCircle,      // |z| within 2^a of 1, any angle
        NearMultiples,   // re = k·a + a tiny offset, |k| <= 8; im of either sign, magnitude 2^[c, d]
    } kind;
    double a = 0, b = 0, c = 0, d = 0;

    void draw(Stream& s, const Format& f, double& re, double& im) const;
};
inline ComplexSampler box(double reLo, double reHi, double imLo, double imHi) {
    return {ComplexSampler::Box, reLo, reHi, imLo, imHi};
}
inline ComplexSampler binades(double reLo, double reHi, double imLo, double imHi) {
    return {ComplexSampler::Binades, reLo, reHi, imLo, imHi};
}
inline ComplexSampler anyBits() { return {ComplexSampler::Bits}; }
inline ComplexSampler nearUnits(double spread) { return {ComplexSampler::NearUnits, spread}; }
inline ComplexSampler negativeAxis() { return {ComplexSampler::NegativeAxis}; }
inline ComplexSampler axes() { return {ComplexSampler::Axes}; }
inline ComplexSampler unitCircle(double spread) { return {ComplexSampler::UnitCircle, spread}; }
inline ComplexSampler nearMultiples(double step, double imLo, double imHi) {
    return {ComplexSampler::NearMultiples, step, 0, imLo, imHi};
}

// The samplers most kernels share: every magnitude, the branch points, the negative real axis from
// both sides, the axes, the unit circle and any bit pattern.
std::vector<ComplexSampler> wideSamplers();

// Families in table order.
enum class ComplexFamily { SqrtExpLog, Power, Quotient, Trig, Degree, Hyperbolic, Inverse };

// One kernel in one precision. Exactly one of the four kernel pointers is set.
struct ComplexRow {
    const char* name = "";
    ComplexUnary<double> unaryD = nullptr;
    ComplexUnary<float> unaryF = nullptr;
    ComplexBinary<double> binaryD = nullptr;
    ComplexBinary<float> binaryF = nullptr;
    MpcUnary ref1 = nullptr;
    MpcBinary ref2 = nullptr;
    std::vector<ComplexSampler> samplers;  // one-argument kernels: drawn in turn
    ComplexGenerator generator = nullptr;  // two-argument kernels
    ArgRule domain = nullptr;      // false: outside the kernel's domain, not tested
    // True: a NaN part is the kernel's rule although the reference has a value (always so for an
    // argument with a NaN part).
    ArgRule defaultNaN = nullptr;
    double bound = -1;             // largest accepted part error in ulps of the modulus; negative: not yet measured
    double moderateBound = -1;     // the same over moderate arguments
    int specialMismatches = -1;    // special-value disagreements accepted; negative: not yet measured

    bool single() const { return unaryF || binaryF; }
    bool binary() const { return binaryD || binaryF; }
    int arity() const { return binary() ? 2 : 1; }
};

struct RegisterComplexRows {
    RegisterComplexRows(ComplexFamily family, std::vector<ComplexRow> (*make)());
};

// Rows of a kernel in both precisions: the same samplers, reference and rules.
struct ComplexRowSetup {
    const char* name;
    MpcUnary ref;
    std::vector<ComplexSampler> samplers;
    ArgRule domain = nullptr;
    ArgRule defaultNaN = nullptr;
};
// What --check accepts: the largest part error in ulps of |w| over moderate and over all arguments,
// and the number of NaN/Inf disagreements.
struct ComplexBounds {
    double moderate, all;
    int disagreements;
};
ComplexRow complexRow(const ComplexRowSetup& setup, ComplexUnary<double> fn, ComplexBounds bounds);
ComplexRow complexRow(const ComplexRowSetup& setup, ComplexUnary<float> fn, ComplexBounds bounds);
ComplexRow complexBinaryRow(const char* name, ComplexBinary<double> fn, MpcBinary ref, ComplexGenerator g,
                            ArgRule defaultNaN, ComplexBounds bounds);
ComplexRow complexBinaryRow(const char* name, ComplexBinary<float> fn, MpcBinary ref, ComplexGenerator g,
                            ArgRule defaultNaN, ComplexBounds bounds);
// The double and the single row of a kernel, appended to rows.
void addRows(std::vector<ComplexRow>& rows, const ComplexRowSetup& setup, ComplexUnary<double> fnD, ComplexBounds boundsD,
             ComplexUnary<float> fnF, ComplexBounds boundsF);

// Default NaN rules shared by several kernels: sin, cos and tan of an infinite real (imaginary)
// part are the default NaN.
bool infiniteRealPart(const double* a);
bool infiniteImagPart(const double* a);

// Not yet measured: --check fails.
inline constexpr ComplexBounds kUnmeasured{-1, -1, -1};

const std::vector<ComplexRow>& complexRows();

// The largest error of one measure and where it was found.
struct Worst {
    double err = -1;  // -1: nothing measured
    std::uint64_t at = 0;
    double args[4] = {0, 0, 0, 0};

    void offer(double e, std::uint64_t index, const double* a);
    void merge(const Worst& other);
};

struct ComplexOutcome {
    std::uint64_t tested = 0;     // inputs with at least one numeric part compared
    std::uint64_t skipped = 0;    // outside the domain, or NaN in both parts of kernel and reference
    std::uint64_t specials = 0;   // special arguments run (part of tested and skipped)
    std::uint64_t mismatches = 0; // NaN or infinity where the reference disagrees
    std::uint64_t byRule = 0;     // the kernel's default NaN by rule: not counted as a mismatch
    Worst re, im;                 // ulps of the exact part
    Worst parts;                  // either part, in ulps of the exact modulus
    Worst moderate;               // the same over moderate arguments (parts zero or 2^[-30, 30], |w| within 2^±(maxExp/2))
    Worst modulus;                // ulps of the exact modulus
    Worst mismatch;               // the first mismatching argument
    double mismatchDetail[4] = {0, 0, 0, 0};  // there: the kernel's parts, then the reference's
    // Disagreements by kind: each part of kernel and reference classed as NaN, infinite, zero or
    // finite (two bits each, kernel re, kernel im, reference re, reference im), with the first example.
    std::array<std::uint64_t, 256> kinds{};
    std::array<Worst, 256> kindExample{};
    double seconds = 0;

    void merge(const ComplexOutcome& other);
};

ComplexOutcome measureComplex(const ComplexRow& row, const Plan& plan);

}  // namespace vxacc

#endif

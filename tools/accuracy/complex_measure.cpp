/*
 * Measures one complex kernel against MPC and gathers the worst errors and the disagreements on
 * NaN and infinity. measureComplex gives each index an argument, first the grid of special values
 * and then random draws, and measureOne evaluates kernel and reference, judges each part and
 * records ulp errors in a ComplexOutcome. Partial outcomes from the parallel run are merged, with
 * ties settled by the lowest index so that the split of the work does not show. Rows reach the
 * measurement through a registry filled by RegisterComplexRows objects, and registration has to be
 * over before complexRows is first called, since that call caches the sorted list.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#include "complex.hpp"
#include "parallel.hpp"
#include "registry.hpp"

namespace vxacc {
namespace {

// Random draws per row when the plan gives no count of its own; the special arguments come on top.
constexpr std::uint64_t kFullCount = 1000000;
constexpr std::uint64_t kQuickCount = 2000;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Per-thread MPC and MPFR variables, with the widest exponent range so that no reference over- or
// underflows.
struct MpcState {
    // z and w are the arguments, exact is the reference's result; measureOne overwrites them for
    // each input, so nothing carries over between inputs.
    mpc_t z, w, exact;
    mpfr_t absExact, absResult, part, scratch;
    MpcState() {
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
        mpc_init2(z, kRefPrecision);
        mpc_init2(w, kRefPrecision);
        mpc_init2(exact, kRefPrecision);
        // The variadic MPFR calls find the end of their list by a null pointer, and the cast gives
        // that terminator the type they read.
        mpfr_inits2(kRefPrecision, absExact, part, static_cast<mpfr_ptr>(nullptr));
        // The square of a part held at kRefPrecision needs up to twice as many bits, so both
        // squares of the modulus are exact here and only their sum and the root can round.
        mpfr_inits2(2 * kRefPrecision + 64, absResult, scratch, static_cast<mpfr_ptr>(nullptr));
    }
    ~MpcState() {
        mpc_clear(z);
        mpc_clear(w);
        mpc_clear(exact);
        mpfr_clears(absExact, absResult, part, scratch, static_cast<mpfr_ptr>(nullptr));
        // MPFR keeps constants such as pi in a cache per thread; the local flag frees only the
        // cache of the thread that runs this destructor.
        mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
    }
    // A copy would share the limbs of the variables and clear them a second time.
    MpcState(const MpcState&) = delete;
    MpcState& operator=(const MpcState&) = delete;
};

// Uniform in the exponent, so each binade within the bounds is equally likely. Both bounds are
// clamped, so one wide range serves both precisions: in single, 2^[-1100, 1024] shrinks to 2^-149
// up to just under 2^128. The 2^-20 taken off the top lowers the limit by about 6.6e-7 of its
// value, more than half an ulp of a float, so rounding to single cannot reach infinity.
double magnitude(Stream& s, const Format& f, double lo, double hi) {
    // Clamp to the format: from the smallest subnormal to the top binade (inclusive, below overflow).
    const double top = f.maxExp - 0x1p-20;
    lo = std::clamp(lo, double(f.minUlpExp), top);
    hi = std::clamp(hi, double(f.minUlpExp), top);
    return std::exp2(s.uniform(lo, hi));
}

double signedMagnitude(Stream& s, const Format& f, double lo, double hi) { return s.sign() * magnitude(s, f, lo, hi); }

// The special values of a part: zeros, the smallest subnormal, ±1, the largest finite value,
// infinities and NaN.
std::vector<double> specialParts(const Format& f, bool fewer) {
    // Both precisions store their values as doubles, which hold the smallest subnormal and the
    // largest value of single exactly.
    const double tiny = std::ldexp(1.0, f.minUlpExp);
    const double big = f.precision == 53 ? std::numeric_limits<double>::max() : std::numeric_limits<float>::max();
    // Two-argument kernels take the fourth power of this count: 9 values give 6561 arguments,
    // where the full list of 11 would give 14641. One-argument kernels need only 11 * 11 = 121.
    if (fewer) return {0.0, -0.0, 1.0, -1.0, 0.5, big, kInf, -kInf, kNaN};
    return {0.0, -0.0, tiny, -tiny, 1.0, -1.0, big, -big, kInf, -kInf, kNaN};
}

// Every combination of special parts: a grid of z for one-argument kernels, of (z, w) for two.
std::vector<std::array<double, 4>> specialArguments(const ComplexRow& row) {
    const Format& f = row.single() ? kSingle : kDouble;
    const std::vector<double> v = specialParts(f, row.binary());
    std::vector<std::array<double, 4>> out;
    const std::size_t n = v.size();
    const std::size_t total = row.binary() ? n * n * n * n : n * n;
    for (std::size_t k = 0; k < total; ++k) {
        std::array<double, 4> a{};
        std::size_t r = k;
        // The digits of k in base n pick the parts, lowest digit first. With n = 11, k = 13 gives
        // digits 2 and 1, hence z = (tiny, -0.0). Parts beyond the kernel's arity stay zero.
        for (int p = 0; p < 2 * row.arity(); ++p, r /= n) a[p] = v[r % n];
        out.push_back(a);
    }
    return out;
}

// Kernel result in double (single results widen exactly).
void evaluate(const ComplexRow& row, const double* a, double* out) {
    if (row.unaryD) {
        row.unaryD(a[0], a[1], out[0], out[1]);
    } else if (row.binaryD) {
        row.binaryD(a[0], a[1], a[2], a[3], out[0], out[1]);
    } else {
        float re = 0, im = 0;
        // Exact for the arguments measureComplex passes, which are already single values, so
        // kernel and reference see the same number.
        const float x = static_cast<float>(a[0]), y = static_cast<float>(a[1]);
        if (row.unaryF) {
            row.unaryF(x, y, re, im);
        } else {
            row.binaryF(x, y, static_cast<float>(a[2]), static_cast<float>(a[3]), re, im);
        }
        out[0] = re;
        out[1] = im;
    }
}

// Two-bit class of a part: 0 finite nonzero, 1 zero, 2 infinite (or rounding to infinity), 3 NaN.
unsigned partClass(double r) { return std::isnan(r) ? 3 : std::isinf(r) ? 2 : r == 0 ? 1 : 0; }
// The same classes for a reference part. A finite exact value too large for the format counts as
// infinite, since infinity is what a correctly rounded kernel would return.
unsigned partClass(const Format& f, mpfr_srcptr e, mpfr_ptr scratch) {
    return mpfr_nan_p(e) ? 3 : roundsToInfinity(f, e, scratch) ? 2 : mpfr_zero_p(e) ? 1 : 0;
}

// Every argument part zero or of magnitude 2^[-30, 30], and the exact modulus within 2^±(maxExp/2):
// neither the arguments nor the results come near the ends of the range, so no intermediate
// result of a kernel over- or underflows.
bool moderate(const Format& f, const double* a, int n, mpfr_srcptr absExact) {
    for (int i = 0; i < n; ++i) {
        const double m = std::fabs(a[i]);
        // Written as a negated range test so that a NaN part, for which both comparisons are
        // false, is rejected along with infinities.
        if (m != 0 && !(m >= 0x1p-30 && m <= 0x1p30)) return false;
    }
    // Only regular numbers have an exponent to read. An exact modulus of zero is moderate; NaN and
    // infinity are not.
    if (!mpfr_regular_p(absExact)) return mpfr_zero_p(absExact) != 0;
    const mpfr_exp_t e = mpfr_get_exp(absExact);
    return e >= -f.maxExp / 2 && e <= f.maxExp / 2;
}

// NaN parts propagate: a NaN result part for an argument with a NaN part is the kernels' rule, also
// where the reference follows the conventions that give some of them a value.
bool anyNaN(const double* a, int n) {
    for (int i = 0; i < n; ++i)
        if (std::isnan(a[i])) return true;
    return false;
}

// Compare leads to an ulp measurement, BothNaN is agreement with nothing to measure, and Mismatch
// is either counted or excused by a NaN rule in measureOne.
enum class PartVerdict { Compare, BothNaN, Mismatch };

// Kernel part against exact part: NaN against a number, an infinity where the exact value is finite
// and below the top binade (or a finite value below the top binade where the exact value rounds to
// an infinity), or an infinity of the wrong sign, is a mismatch; within the top binade an overflow
// is measured in ulps.
PartVerdict judgePart(const Format& f, double r, mpfr_srcptr e, mpfr_ptr scratch) {
    const bool rNaN = std::isnan(r), eNaN = mpfr_nan_p(e) != 0;
    if (rNaN && eNaN) return PartVerdict::BothNaN;
    if (rNaN || eNaN) return PartVerdict::Mismatch;
    const bool eInf = roundsToInfinity(f, e, scratch);
    // mpfr_get_exp is defined for regular numbers only, hence the guard. MPFR mantissas lie in
    // [1/2, 1), so a value in the top binade has exponent maxExp, while ilogb below gives maxExp -
    // 1 for the same value.
    const bool eTop = mpfr_inf_p(e) || (mpfr_regular_p(e) && mpfr_get_exp(e) >= f.maxExp);
    const bool rTop = std::isinf(r) || std::ilogb(r) >= f.maxExp - 1;
    // In double, infinity for an exact 2^1000 is a mismatch, but for an exact 1.5 * 2^1023 it goes
    // on to be measured in ulps.
    if (std::isinf(r) && !eTop) return PartVerdict::Mismatch;
    if (eInf && !rTop) return PartVerdict::Mismatch;
    if (std::isinf(r) && eInf && (std::signbit(r) != 0) != (mpfr_signbit(e) != 0)) return PartVerdict::Mismatch;
    return PartVerdict::Compare;
}

// Each argument ends in exactly one of skipped, mismatches, byRule or tested. The scratch
// variables in m are reused from step to step, so a value kept in m.scratch does not survive the
// next helper call that takes it.
void measureOne(const ComplexRow& row, const double* a, std::uint64_t index, bool special, ComplexOutcome& o,
                MpcState& m) {
    const Format& f = row.single() ? kSingle : kDouble;
    // Tested before the kernel or the reference runs; a special argument rejected here is not
    // counted in specials either.
    if (row.domain && !row.domain(a)) {
        ++o.skipped;
        return;
    }
    double r[2];
    evaluate(row, a, r);
    mpc_set_d_d(m.z, a[0], a[1], MPC_RNDNN);
    if (row.binary()) {
        mpc_set_d_d(m.w, a[2], a[3], MPC_RNDNN);
        row.ref2(m.exact, m.z, m.w, MPC_RNDNN);
    } else {
        row.ref1(m.exact, m.z, MPC_RNDNN);
    }
    mpfr_ptr e[2] = {mpc_realref(m.exact), mpc_imagref(m.exact)};
    PartVerdict v[2];
    bool mismatch = false, byRule = false;
    for (int p = 0; p < 2; ++p) {
        v[p] = judgePart(f, r[p], e[p], m.scratch);
        if (v[p] != PartVerdict::Mismatch) continue;
        // Only a NaN from the kernel can be excused. A number where the reference has NaN stays a
        // mismatch, even for an argument with a NaN part.
        if (std::isnan(r[p]) && (anyNaN(a, 2 * row.arity()) || (row.defaultNaN && row.defaultNaN(a)))) {
            byRule = true;
        } else {
            mismatch = true;
        }
    }
    if (special) ++o.specials;
    // A real mismatch in one part outweighs a NaN by rule in the other. Either way no error is
    // measured, not even for a part that could be compared.
    if (mismatch || byRule) {
        if (mismatch) {
            ++o.mismatches;
            // The detail holds the kernel's parts and the reference's.
            const double detail[4] = {r[0], r[1], mpfr_get_d(e[0], MPFR_RNDN), mpfr_get_d(e[1], MPFR_RNDN)};
            // Four two-bit classes make an index below 256. Kernel (NaN, zero) against reference
            // (infinite, finite) gives 3 * 64 + 1 * 16 + 2 * 4 + 0 = 216.
            const unsigned kind = partClass(r[0]) << 6 | partClass(r[1]) << 4 | partClass(f, e[0], m.scratch) << 2 |
                                  partClass(f, e[1], m.scratch);
            ++o.kinds[kind];
            // The constant error of 1 makes all offers tie, so the example kept is the one with
            // the lowest index.
            o.kindExample[kind].offer(1, index, a);
            if (o.mismatch.err < 0 || index < o.mismatch.at) {
                o.mismatch.err = 1;
                o.mismatch.at = index;
                std::copy(a, a + 4, o.mismatch.args);
                std::copy(detail, detail + 4, o.mismatchDetail);
            }
        } else {
            ++o.byRule;
        }
        return;
    }
    // If only one part is NaN on both sides, the argument still counts as tested and the other
    // part is compared.
    if (v[0] == PartVerdict::BothNaN && v[1] == PartVerdict::BothNaN) {
        ++o.skipped;
        return;
    }
    ++o.tested;
    // Errors relative to the modulus need both parts and a finite exact modulus.
    const bool modulus = v[0] == PartVerdict::Compare && v[1] == PartVerdict::Compare && mpfr_number_p(e[0]) &&
                         mpfr_number_p(e[1]);
    if (modulus) mpc_abs(m.absExact, m.exact, MPFR_RNDN);
    // absExact is set only when modulus holds; otherwise it is left from an earlier argument, and
    // the short circuit keeps it from being read.
    const bool isModerate = modulus && moderate(f, a, 2 * row.arity(), m.absExact);
    Worst* perPart[2] = {&o.re, &o.im};
    for (int p = 0; p < 2; ++p) {
        if (v[p] != PartVerdict::Compare) continue;
        mpfr_set_d(m.part, r[p], MPFR_RNDN);
        // The unit is the ulp of the part itself, so a part much smaller than the other can show a
        // large error here and a tiny one relative to the modulus below.
        perPart[p]->offer(ulpErrorIn(f, e[p], m.part, e[p], m.scratch), index, a);
        if (modulus) {
            const double err = ulpErrorIn(f, e[p], m.part, m.absExact, m.scratch);
            o.parts.offer(err, index, a);
            if (isModerate) o.moderate.offer(err, index, a);
        }
    }
    if (modulus) {
        // Reached when the exact part is finite but in the top binade or above, where judgePart
        // lets an infinity through.
        if (std::isinf(r[0]) || std::isinf(r[1])) {
            mpfr_set_inf(m.absResult, 1);
        } else {
            mpfr_set_d(m.part, r[0], MPFR_RNDN);
            // The square of a large double, say 1e300, would overflow in double arithmetic; the
            // exponent range set in MpcState holds it.
            mpfr_sqr(m.absResult, m.part, MPFR_RNDN);
            mpfr_set_d(m.part, r[1], MPFR_RNDN);
            mpfr_sqr(m.scratch, m.part, MPFR_RNDN);
            mpfr_add(m.absResult, m.absResult, m.scratch, MPFR_RNDN);
            mpfr_sqrt(m.absResult, m.absResult, MPFR_RNDN);
        }
        o.modulus.offer(ulpErrorIn(f, m.absExact, m.absResult, m.absExact, m.scratch), index, a);
    }
}

// A function-local static is built on first use, so registering objects in other translation units
// can run in whatever order static initialization takes.
Registry<ComplexFamily, ComplexRow>& registry() {
    static Registry<ComplexFamily, ComplexRow> r;
    return r;
}

}  // namespace

// Fills both parts in double; for single rows the caller rounds them afterwards.
void ComplexSampler::draw(Stream& s, const Format& f, double& re, double& im) const {
    switch (kind) {
        case Box:
            re = s.uniform(a, b);
            im = s.uniform(c, d);
            return;
        case Binades:
            re = signedMagnitude(s, f, a, b);
            im = signedMagnitude(s, f, c, d);
            return;
        case Bits:
            re = s.finite(f);
            im = s.finite(f);
            return;
        case NearUnits: {
            // 0 to 3 choose 1, -1, i and -i; the part not chosen starts as +0.
            const std::uint64_t which = s.bits() % 4;
            re = which == 0 ? 1.0 : which == 1 ? -1.0 : 0.0;
            im = which == 2 ? 1.0 : which == 3 ? -1.0 : 0.0;
            // Each part moves, stays, or (when it is zero) takes either sign of zero.
            for (double* part : {&re, &im}) {
                switch (s.bits() % 4) {
                    case 0: break;
                    case 1: *part = *part == 0 ? -0.0 : *part; break;
                    // Two cases in four move the part by 2^[-60, a]. On a part of ±1 the smallest
                    // moves are lost to rounding, but on a zero part they survive as tiny values
                    // beside the branch point.
                    default: *part += signedMagnitude(s, f, -60, a); break;
                }
            }
            return;
        }
        case NegativeAxis: {
            re = -magnitude(s, f, f.minUlpExp, f.maxExp);
            const std::uint64_t side = s.bits() % 4;
            // A quarter of the draws take each sign of zero and half a tiny value, so both sides
            // of a cut along the axis are reached, on it and next to it.
            im = side == 0 ? 0.0 : side == 1 ? -0.0 : signedMagnitude(s, f, f.minUlpExp, -30);
            return;
        }
        case Axes: {
            const double zero = s.coin() ? 0.0 : -0.0;
            const double other = signedMagnitude(s, f, f.minUlpExp, f.maxExp);
            if (s.coin()) {
                re = zero;
                im = other;
            } else {
                re = other;
                im = zero;
            }
            return;
        }
        case UnitCircle: {
            const double t = s.uniform(-M_PI, M_PI);
            // Even with r = 1 the rounded cosine and sine leave |z| slightly off 1, where a
            // logarithm of the modulus cancels most.
            const double r = s.coin() ? 1.0 : 1.0 + signedMagnitude(s, f, -60, a);
            re = r * std::cos(t);
            im = r * std::sin(t);
            return;
        }
        case NearMultiples: {
            // The upper bound is 9 so that 8 gets a full unit interval like the other integers:
            // 8.4 gives 8 and -7.3 gives -8.
            const double k = std::floor(s.uniform(-8, 9));
            // The offset scales with the step: for a = 90 it stays within 90/256, about 0.35.
            re = k * a + (s.coin() ? 0.0 : signedMagnitude(s, f, -60, -8) * a);
            im = signedMagnitude(s, f, c, d);
            return;
        }
    }
}

std::vector<ComplexSampler> wideSamplers() {
    // measureComplex takes the samplers in turn by index, so each of the eight gets about an
    // eighth of the draws, and reordering them changes which arguments a given index yields.
    return {box(-4, 4, -4, 4), binades(-1100, 1024, -1100, 1024), binades(-30, 30, -30, 30), nearUnits(-4),
            negativeAxis(), axes(), unitCircle(-8), anyBits()};
}

// An equal error is taken only from a lower index, which makes the result independent of the order
// of offers. The initial -1 lets an error of 0 be recorded, and a NaN error fails both comparisons
// and is ignored.
void Worst::offer(double e, std::uint64_t index, const double* a) {
    if (e > err || (e == err && index < at)) {
        err = e;
        at = index;
        std::copy(a, a + 4, args);
    }
}

void Worst::merge(const Worst& other) {
    if (other.err < 0) return;
    if (other.err > err || (other.err == err && other.at < at)) *this = other;
}

// Leaves seconds alone; measureComplex sets it once for the whole run.
void ComplexOutcome::merge(const ComplexOutcome& other) {
    tested += other.tested;
    skipped += other.skipped;
    specials += other.specials;
    byRule += other.byRule;
    // Has to come before the counts are added, because !mismatches asks whether this side had a
    // mismatch of its own. The detail travels with its argument, which Worst::merge would not do.
    if (other.mismatches && (!mismatches || other.mismatch.at < mismatch.at)) {
        mismatch = other.mismatch;
        std::copy(other.mismatchDetail, other.mismatchDetail + 4, mismatchDetail);
    }
    mismatches += other.mismatches;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        kinds[k] += other.kinds[k];
        kindExample[k].merge(other.kindExample[k]);
    }
    re.merge(other.re);
    im.merge(other.im);
    parts.merge(other.parts);
    moderate.merge(other.moderate);
    modulus.merge(other.modulus);
}

RegisterComplexRows::RegisterComplexRows(ComplexFamily family, std::vector<ComplexRow> (*make)()) {
    // The vector returned by make() lives until the loop ends, so its rows can be moved out.
    for (ComplexRow& r : make()) registry().entries.push_back({family, std::move(r)});
}

const std::vector<ComplexRow>& complexRows() {
    // Sorted once, on the first call; rows registered later would not appear.
    static const std::vector<ComplexRow> rows = registry().sorted();
    return rows;
}

namespace {

void setBounds(ComplexRow& r, ComplexBounds b) {
    r.moderateBound = b.moderate;
    r.bound = b.all;
    r.specialMismatches = b.disagreements;
}

// Leaves all kernel pointers null. The caller sets one, and single() and arity() take precision
// and argument count from that choice.
ComplexRow fromSetup(const ComplexRowSetup& setup, ComplexBounds bounds) {
    ComplexRow r;
    r.name = setup.name;
    r.ref1 = setup.ref;
    r.samplers = setup.samplers;
    r.domain = setup.domain;
    r.defaultNaN = setup.defaultNaN;
    setBounds(r, bounds);
    return r;
}

ComplexRow binaryRow(const char* name, MpcBinary ref, ComplexGenerator g, ArgRule defaultNaN, ComplexBounds bounds) {
    ComplexRow r;
    r.name = name;
    r.ref2 = ref;
    r.generator = g;
    r.defaultNaN = defaultNaN;
    setBounds(r, bounds);
    return r;
}

}  // namespace

ComplexRow complexRow(const ComplexRowSetup& setup, ComplexUnary<double> fn, ComplexBounds bounds) {
    ComplexRow r = fromSetup(setup, bounds);
    r.unaryD = fn;
    return r;
}
ComplexRow complexRow(const ComplexRowSetup& setup, ComplexUnary<float> fn, ComplexBounds bounds) {
    ComplexRow r = fromSetup(setup, bounds);
    r.unaryF = fn;
    return r;
}
ComplexRow complexBinaryRow(const char* name, ComplexBinary<double> fn, MpcBinary ref, ComplexGenerator g,
                            ArgRule defaultNaN, ComplexBounds bounds) {
    ComplexRow r = binaryRow(name, ref, g, defaultNaN, bounds);
    r.binaryD = fn;
    return r;
}
ComplexRow complexBinaryRow(const char* name, ComplexBinary<float> fn, MpcBinary ref, ComplexGenerator g,
                            ArgRule defaultNaN, ComplexBounds bounds) {
    ComplexRow r = binaryRow(name, ref, g, defaultNaN, bounds);
    r.binaryF = fn;
    return r;
}

void addRows(std::vector<ComplexRow>& rows, const ComplexRowSetup& setup, ComplexUnary<double> fnD, ComplexBounds boundsD,
             ComplexUnary<float> fnF, ComplexBounds boundsF) {
    // The type of the kernel pointer selects the overload, and with it the precision of the row.
    rows.push_back(complexRow(setup, fnD, boundsD));
    rows.push_back(complexRow(setup, fnF, boundsF));
}

// Looks at the first argument only, also for a two-argument kernel.
bool infiniteRealPart(const double* a) { return std::isinf(a[0]); }
bool infiniteImagPart(const double* a) { return std::isinf(a[1]); }

ComplexOutcome measureComplex(const ComplexRow& row, const Plan& plan) {
    const auto start = std::chrono::steady_clock::now();
    // An explicit count wins over quick. A quick run of a one-argument kernel thus measures 121 +
    // 2000 arguments.
    const std::uint64_t count = plan.count ? plan.count : (plan.quick ? kQuickCount : kFullCount);
    const std::vector<std::array<double, 4>> specials = specialArguments(row);
    const Format& f = row.single() ? kSingle : kDouble;
    const std::uint64_t key = keyOf(row.name, row.single()) ^ 0xC0A1E5ull;
    // Indices below specials.size() are the grid, the rest random draws. The argument depends on
    // the row and i alone, so an index reported in a Worst leads back to its argument whatever the
    // number of threads.
    auto body = [&](std::uint64_t i, ComplexOutcome& o, MpcState& m) {
        double a[4] = {0, 0, 0, 0};
        const bool special = i < specials.size();
        if (special) {
            std::copy(specials[i].begin(), specials[i].end(), a);
        } else {
            Stream s(key, i);
            if (row.generator) {
                row.generator(s, f, a);
            } else {
                // i continues from the grid: after 121 specials and with eight samplers the first
                // draw uses sampler 121 % 8 = 1.
                row.samplers[i % row.samplers.size()].draw(s, f, a[0], a[1]);
            }
            // Must precede the reference's evaluation; otherwise the rounding of the argument, as
            // of 0.1 to single, would count as an error of the kernel.
            if (row.single())
                for (double& v : a) v = static_cast<float>(v);
        }
        measureOne(row, a, i, special, o, m);
    };
    ComplexOutcome o = runParallel<MpcState, ComplexOutcome>(
        specials.size() + count, plan.threads, body, [](ComplexOutcome& into, const ComplexOutcome& part) { into.merge(part); });
    o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return o;
}

}  // namespace vxacc

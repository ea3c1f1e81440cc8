/*
 * Runs one kernel row over its inputs and reduces the results to the largest error and where it
 * occurred. measure picks one of three runners by the kind of row; each maps an index to an
 * argument, calls the kernel and has the result judged against the reference. The indices are
 * shared out among threads, each with its own MPFR variables and partial outcome, so the workers
 * need no locks. Because an argument depends on its index alone and ties go to the lower index,
 * the reported maximum is the same for every thread count.
 */
#include "measure.hpp"

#include <chrono>
#include <cmath>

#include "parallel.hpp"

namespace vxacc {
namespace {

// One index for each 32-bit pattern, including infinities, both zeros and the NaNs that are
// skipped later.
constexpr std::uint64_t kAllFloats = 1ull << 32;
constexpr std::uint64_t kQuickStride = 4099;  // odd, so i * stride visits distinct patterns
constexpr std::uint64_t kRefSamples = 1ull << 16;
constexpr std::uint64_t kFullCount = 10000000;
constexpr std::uint64_t kQuickCount = 20000;

// Per-thread MPFR variables, with the widest exponent range so that no reference over- or underflows.
struct Mpfr {
    mpfr_t x, y, out, scratch;
    Mpfr() {
        // A thread-safe MPFR keeps the exponent range per thread, so it is set here, in the thread
        // that will compute, and not once in main.
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
        mpfr_inits2(kRefPrecision, x, y, out, static_cast<mpfr_ptr>(nullptr));
        mpfr_init2(scratch, 2 * kRefPrecision + 64);
    }
    ~Mpfr() {
        mpfr_clears(x, y, out, scratch, static_cast<mpfr_ptr>(nullptr));
        // Frees only this thread's caches, since other workers may still be computing.
        mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
    }
    // A copy would clear the same MPFR variables a second time.
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;

    double unary(const Row& row, const Format& f, double a, double result) {
        mpfr_set_d(x, a, MPFR_RNDN);
        row.ref1(out, x, MPFR_RNDN);
        // The rule is optional, hence the null test; one-argument rows pass 0 as its second
        // argument. A negative verdict makes record count the input as skipped.
        return judge(f, out, result, row.deliberateNaN && row.deliberateNaN(a, 0), scratch);
    }
    double binary(const Row& row, const Format& f, double a, double b, double result) {
        mpfr_set_d(x, a, MPFR_RNDN);
        mpfr_set_d(y, b, MPFR_RNDN);
        row.ref2(out, x, y, MPFR_RNDN);
        return judge(f, out, result, row.deliberateNaN && row.deliberateNaN(a, b), scratch);
    }
};

// Larger error wins; among equal errors the lowest index, so the reported argument does not
// depend on the thread count.
void record(Outcome& o, double err, std::uint64_t index, double a, double b) {
    if (err < 0) {
        ++o.skipped;
        return;
    }
    ++o.tested;
    // The maximum starts at -1, so the first judged input is taken even when its error is 0.
    if (err > o.maxErr || (err == o.maxErr && index < o.at)) {
        o.maxErr = err;
        o.at = index;
        o.a = a;
        o.b = b;
    }
}

void merge(Outcome& into, const Outcome& part) {
    into.tested += part.tested;
    into.skipped += part.skipped;
    into.refChecked += part.refChecked;
    into.refGap = std::fmax(into.refGap, part.refGap);
    // Threads take chunks in no fixed order, so equal maxima are settled by index again here. The
    // flag for a full run and the time are not merged; they are set after the threads have
    // finished.
    if (part.tested && (part.maxErr > into.maxErr || (part.maxErr == into.maxErr && part.at < into.at))) {
        into.maxErr = part.maxErr;
        into.at = part.at;
        into.a = part.a;
        into.b = part.b;
    }
}

template <class Body>
Outcome runParallel(std::uint64_t n, unsigned threads, const Body& body) {
    return vxacc::runParallel<Mpfr, Outcome>(n, threads, body, merge);
}

// Every float (or, quickly, every kQuickStride-th pattern) against the double reference, with MPFR
// on a sample to bound the reference's own error, and MPFR again for the worst argument found.
Outcome exhaustiveSingle(const Row& row, const Plan& plan) {
    const std::uint64_t stride = plan.quick ? kQuickStride : 1;
    const std::uint64_t n = kAllFloats / stride;
    // A full run checks every 65536th index with MPFR; a quick one has 1047808 indices and checks
    // every 15th.
    const std::uint64_t sampleEvery = std::max<std::uint64_t>(1, n / kRefSamples);
    Outcome o = runParallel(n, plan.threads, [&](std::uint64_t i, Outcome& out, Mpfr& m) {
        const float x = __builtin_bit_cast(float, static_cast<std::uint32_t>(i * stride));
        if (std::isnan(x)) {
            ++out.skipped;
            return;
        }
        const float r = row.unaryF(x);
        const double err = judgeFromDouble(row.refDouble(x), r, false);
        record(out, err, i, x, 0);
        if (i % sampleEvery == 0 && err >= 0) {
            const double exact = m.unary(row, kSingle, x, r);
            // Two infinities would subtract to NaN, which fmax ignores, so they are compared
            // instead: equal ones agree, and an infinity on one side only gives an infinite gap
            // that --check refuses.
            const double gap = (std::isinf(exact) || std::isinf(err)) ? (exact == err ? 0.0 : INFINITY)
                                                                       : std::fabs(exact - err);
            out.refGap = std::fmax(out.refGap, gap);
            ++out.refChecked;
        }
    });
    // With nothing tested the error must stay -1, and the argument would be a mere default.
    if (o.tested) {
        Mpfr m;
        o.maxErr = m.unary(row, kSingle, o.a, row.unaryF(static_cast<float>(o.a)));
    }
    o.exhaustive = !plan.quick;
    return o;
}

Outcome randomDouble(const Row& row, const Plan& plan, std::uint64_t count) {
    const std::vector<double> extra = aroundThresholds(row.thresholds);
    const std::uint64_t key = keyOf(row.name, false);
    return runParallel(extra.size() + count, plan.threads, [&](std::uint64_t i, Outcome& out, Mpfr& m) {
        double a;
        // The thresholds take the first indices and come on top of the count: with 12 of them and
        // a count of 20000 there are 20012 indices, and 12 is the first random one.
        if (i < extra.size()) {
            a = extra[i];
        } else {
            // Seeding by index, not by thread, gives the same argument whichever worker draws it.
            Stream s(key, i);
            a = row.samplers[i % row.samplers.size()].draw(s, kDouble);
        }
        if (std::isnan(a)) {
            ++out.skipped;
            return;
        }
        record(out, m.unary(row, kDouble, a, row.unaryD(a)), i, a, 0);
    });
}

Outcome randomPairs(const Row& row, const Plan& plan, std::uint64_t count) {
    const bool single = row.single();
    const Format& f = single ? kSingle : kDouble;
    const std::uint64_t key = keyOf(row.name, single);
    return runParallel(count, plan.threads, [&](std::uint64_t i, Outcome& out, Mpfr& m) {
        Stream s(key, i);
        double a, b;
        row.pairs(s, f, a, b);
        double r;
        if (single) {
            // Rounded before use so that kernel and reference see the same argument; the double
            // 0.1, for instance, is not the float 0.1.
            a = static_cast<float>(a);
            b = static_cast<float>(b);
            r = row.binaryF(static_cast<float>(a), static_cast<float>(b));
        } else {
            r = row.binaryD(a, b);
        }
        if (std::isnan(a) || std::isnan(b)) {
            ++out.skipped;
            return;
        }
        record(out, m.binary(row, f, a, b, r), i, a, b);
    });
}

}  // namespace

Outcome measure(const Row& row, const Plan& plan) {
    const auto start = std::chrono::steady_clock::now();
    // A count of 0 means that none was given, and the mode decides.
    const std::uint64_t count = plan.count ? plan.count : (plan.quick ? kQuickCount : kFullCount);
    Outcome o;
    if (row.exhaustive()) {
        o = exhaustiveSingle(row, plan);
    } else if (row.binary()) {
        o = randomPairs(row, plan, count);
    } else {
        o = randomDouble(row, plan, count);
    }
    o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return o;
}

}  // namespace vxacc

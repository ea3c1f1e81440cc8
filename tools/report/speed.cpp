// report_speed: ns per element of libvxkit's array entries (the target VXKIT_ISA selects) and, with
// --peers, of glibc's loop, libmvec's and SLEEF's vector forms (the loops of bench/targets_*.cpp),
// over array lengths 10^2 to 10^7. One JSON object per line: {"impl", "fn", "precision", "n", "ns"}.
//
//   report_speed [--peers] [--elements N] [--passes N] [--max-n N]
//
// Each pass calls every implementation in turn on the same arguments, enough calls to cover about N
// elements (default 4*10^6); the figure is the best pass. Lengths go up to --max-n (default 10^7).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "targets/target.hpp"
#include "targets_peers.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"
#include "vxkit/unary/trig_hyperbolic.hpp"

namespace {

using vxtargets::Fn;
using vxtargets::Loop;

// Each of these adapters gives a vxkit entry the one signature that runCase times: destination,
// two sources, count. The unary ones ignore the second source. The const_cast is needed because
// the entries take non-const sources, and each stride is 1, so all the arrays are read and written
// densely.
template <class T>
void vxExp(T* d, const T* a, const T*, std::size_t n) { vx::Exp(d, const_cast<T*>(a), 1, 1, n); }
template <class T>
void vxLog(T* d, const T* a, const T*, std::size_t n) { vx::Log(d, const_cast<T*>(a), 1, 1, n); }
template <class T>
void vxSin(T* d, const T* a, const T*, std::size_t n) { vx::Sin(d, const_cast<T*>(a), 1, 1, n); }
template <class T>
void vxPower(T* d, const T* a, const T* b, std::size_t n) { vx::Power(d, const_cast<T*>(a), const_cast<T*>(b), 1, 1, 1, n); }

// The scalar function is a template argument rather than a run-time pointer, so each instantiation
// is its own loop with a fixed call target and has the same signature as the vxkit adapters.
template <class T, T (*F)(T)>
void loop1(T* d, const T* a, const T*, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) d[i] = F(a[i]);
}
template <class T, T (*F)(T, T)>
void loop2(T* d, const T* a, const T* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) d[i] = F(a[i], b[i]);
}
// The std functions are overloaded. These wrappers give each one a single plain signature that can
// be a template argument, and T selects the float or the double overload.
template <class T> T gExp(T x) { return std::exp(x); }
template <class T> T gLog(T x) { return std::log(x); }
template <class T> T gSin(T x) { return std::sin(x); }
template <class T> T gPow(T x, T y) { return std::pow(x, y); }

// One function: name, peer row, argument ranges (b only for Power), entry and glibc loop.
template <class T>
struct Case {
    const char* name;
    Fn fn;
    double lo, hi, blo, bhi;
    Loop<T> entry, glibc;
};

// Power draws its base from 0 to 10 because a negative base with a fractional exponent has no real
// result. Sin covers one full period.
template <class T>
std::vector<Case<T>> cases() {
    return {
        {"Exp", Fn::Exp, -10, 10, 0, 0, vxExp<T>, loop1<T, gExp<T>>},
        {"Log", Fn::Log, 0, 100, 0, 0, vxLog<T>, loop1<T, gLog<T>>},
        {"Sin", Fn::Sin, -M_PI, M_PI, 0, 0, vxSin<T>, loop1<T, gSin<T>>},
        {"Power", Fn::Power, 0, 10, -10, 10, vxPower<T>, loop2<T, gPow<T>>},
    };
}

template <class T>
void fill(std::vector<T>& v, double lo, double hi, unsigned seed) {
    // The generator starts afresh from a fixed seed, so every implementation and every run sees
    // the same arguments, and a shorter array holds the first elements of a longer one.
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(lo, hi);
    for (T& x : v) x = static_cast<T>(u(g));
}

template <class T>
void runCase(const Case<T>& c, const char* precision, bool peers, double elements, int passes, double maxN) {
    const std::string target = vx::targets::targetName(vx::targets::activeTarget());
    // The position in impls is also the index into best below, so the list must be complete before
    // the timing starts.
    std::vector<std::pair<std::string, Loop<T>>> impls = {{"vxkit_" + target, c.entry}};
    if (peers) {
        impls.push_back({"glibc", c.glibc});
        // T() carries no value that matters here: its type picks the overload for the precision.
        const auto sse = vxtargets::sse2Peers(c.fn, T());
        impls.push_back({"mvec_sse2", sse.mvec});
        if (sse.sleef) impls.push_back({"sleef_sse2", sse.sleef});
        // The AVX2 forms must not run on a processor without these instructions, where they would
        // stop the program with an illegal instruction.
        if (__builtin_cpu_supports("avx2")) {
            const auto avx = vxtargets::avx2Peers(c.fn, T());
            impls.push_back({"mvec_avx2", avx.mvec});
            if (avx.sleef) impls.push_back({"sleef_avx2", avx.sleef});
        }
    }
    for (std::size_t n = 100; static_cast<double>(n) <= maxN; n *= 10) {
        std::vector<T> a(n), b(n), d(n);
        fill(a, c.lo, c.hi, 7);
        fill(b, c.blo, c.bhi, 8);
        // With the default 4e6 elements, n = 100 gives 40000 calls. At n = 10^7 the quotient 0.4
        // truncates to 0, and the maximum makes it one call.
        const std::size_t calls = std::max<std::size_t>(1, static_cast<std::size_t>(elements / static_cast<double>(n)));
        std::vector<double> best(impls.size(), INFINITY);
        for (int p = 0; p < passes; ++p) {
            // Implementations alternate inside a pass, so a slow spell of the machine falls on all
            // of them rather than on one.
            for (std::size_t k = 0; k < impls.size(); ++k) {
                const auto t0 = std::chrono::steady_clock::now();
                for (std::size_t r = 0; r < calls; ++r) {
                    impls[k].second(d.data(), a.data(), b.data(), n);
                    // The empty asm makes the compiler assume that the destination is read and
                    // memory changed, so it cannot drop or merge the repeated calls.
                    __asm__ volatile("" : : "r"(d.data()) : "memory");
                }
                const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
                // Dividing by calls * n, the elements really processed, keeps the figure right
                // where calls was rounded.
                best[k] = std::min(best[k], ns / static_cast<double>(calls * n));
            }
        }
        for (std::size_t k = 0; k < impls.size(); ++k) {
            std::printf("{\"impl\": \"%s\", \"fn\": \"%s\", \"precision\": \"%s\", \"n\": %zu, \"ns\": %.4f}\n",
                        impls[k].first.c_str(), c.name, precision, n, best[k]);
        }
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool peers = false;
    double elements = 4e6;
    int passes = 5;
    double maxN = 1e7;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--peers") {
            peers = true;
        } else if (a == "--elements" && i + 1 < argc) {
            elements = std::atof(argv[++i]);
        } else if (a == "--passes" && i + 1 < argc) {
            passes = std::atoi(argv[++i]);
        } else if (a == "--max-n" && i + 1 < argc) {
            maxN = std::atof(argv[++i]);
        } else {
            std::fputs("usage: report_speed [--peers] [--elements N] [--passes N] [--max-n N]\n", stderr);
            return 2;
        }
    }
    // atof and atoi return 0 for text that is no number, which is refused here, and the negated
    // comparisons refuse NaN too. Below 100 no length would be run, as the first one is 100.
    if (!(elements >= 1) || passes < 1 || !(maxN >= 100)) {
        std::fputs("report_speed: --elements and --passes take positive numbers, --max-n 100 or more\n", stderr);
        return 2;
    }
    for (const auto& c : cases<double>()) runCase(c, "double", peers, elements, passes, maxN);
    for (const auto& c : cases<float>()) runCase(c, "single", peers, elements, passes, maxN);
    return 0;
}

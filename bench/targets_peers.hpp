// The array loops of targets_bench.cpp: one signature for every implementation, b ignored by unary
// ones. The 128-bit peers live in targets_sse2.cpp, the 256-bit ones in targets_avx2.cpp, the only
// file built with -mavx2, the 512-bit ones in targets_avx512.cpp, the only one built with -mavx512f:
// call those only where the CPU has AVX2 or AVX-512F. A null loop is a peer this build lacks.
#ifndef VXKIT_BENCH_TARGETS_PEERS_HPP
#define VXKIT_BENCH_TARGETS_PEERS_HPP

#include <cstddef>
#include <cstring>

namespace vxtargets {

template <class T>
using Loop = void (*)(T* d, const T* a, const T* b, std::size_t n);

// The vector forms of one function in one precision, by register width.
template <class T>
struct WidePeers {
    Loop<T> mvec;   // glibc's libmvec
    Loop<T> sleef;  // SLEEF's u10 form, null without SLEEF
};

// Loops over a vector function F of V registers (w lanes of T; F may return const V, as SLEEF's
// declarations do). A short tail goes through one
// register padded with ones, an argument every function here takes.
template <class V, class T, auto F>
void unaryLoop(T* d, const T* a, const T*, std::size_t n) {
    constexpr std::size_t w = sizeof(V) / sizeof(T);
    std::size_t i = 0;
    V x;
    for (; i + w <= n; i += w) {
        std::memcpy(&x, a + i, sizeof x);
        x = F(x);
        std::memcpy(d + i, &x, sizeof x);
    }
    if (i == n) return;
    T pad[w];
    for (std::size_t k = 0; k < w; ++k) pad[k] = i + k < n ? a[i + k] : T(1);
    std::memcpy(&x, pad, sizeof x);
    x = F(x);
    std::memcpy(pad, &x, sizeof x);
    std::memcpy(d + i, pad, (n - i) * sizeof(T));
}

template <class V, class T, auto F>
void binaryLoop(T* d, const T* a, const T* b, std::size_t n) {
    constexpr std::size_t w = sizeof(V) / sizeof(T);
    std::size_t i = 0;
    V x, y;
    for (; i + w <= n; i += w) {
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        x = F(x, y);
        std::memcpy(d + i, &x, sizeof x);
    }
    if (i == n) return;
    T pa[w], pb[w];
    for (std::size_t k = 0; k < w; ++k) {
        pa[k] = i + k < n ? a[i + k] : T(1);
        pb[k] = i + k < n ? b[i + k] : T(1);
    }
    std::memcpy(&x, pa, sizeof x);
    std::memcpy(&y, pb, sizeof y);
    x = F(x, y);
    std::memcpy(pa, &x, sizeof x);
    std::memcpy(d + i, pa, (n - i) * sizeof(T));
}

template <class V>
V reciprocal(V x) {
    return 1 / x;
}

// Functions, in the order of the rows.
enum Fn { Exp, Expm1, Log, Log1p, Log10, Sin, Cos, Tan, Atan, Power, Atan2, Hypot, FnCount };

WidePeers<double> sse2Peers(Fn f, double);
WidePeers<float> sse2Peers(Fn f, float);
WidePeers<double> avx2Peers(Fn f, double);
WidePeers<float> avx2Peers(Fn f, float);
WidePeers<double> avx512Peers(Fn f, double);
WidePeers<float> avx512Peers(Fn f, float);

// d[i] = 1 / a[i] in 128-, 256- or 512-bit registers: the division alone, in the registers the lane
// forms of that target use.
void sse2Divide(double* d, const double* a, const double* b, std::size_t n);
void sse2Divide(float* d, const float* a, const float* b, std::size_t n);
void avx2Divide(double* d, const double* a, const double* b, std::size_t n);
void avx2Divide(float* d, const float* a, const float* b, std::size_t n);
void avx512Divide(double* d, const double* a, const double* b, std::size_t n);
void avx512Divide(float* d, const float* a, const float* b, std::size_t n);

}  // namespace vxtargets

#endif

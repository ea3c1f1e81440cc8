// The stride adapter of every inner loop (see loops.hpp).
#include "loops.hpp"

#include "reduce.hpp"
#include "threads.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vxpy {

namespace {

// Bytes of one stack buffer; a chunk holds as many elements as the widest buffered operand allows.
constexpr std::size_t kBufferBytes = 4096;

// The widest element any loop stores (a double complex pair).
constexpr std::size_t kMaxElementBytes = 16;

bool passesDirectly(const char* p, npy_intp step, const Layout& l) {
    return step >= 0 && static_cast<std::size_t>(step) % l.size == 0 &&
           reinterpret_cast<std::uintptr_t>(p) % l.align == 0;
}

// First and one-past-last byte an operand touches over count elements.
void extent(const char* p, npy_intp step, npy_intp count, std::size_t size, const char*& lo, const char*& hi) {
    npy_intp span = step * (count - 1);
    lo = p + std::min<npy_intp>(span, 0);
    hi = p + std::max<npy_intp>(span, 0) + size;
}

// True when an output shares memory with an input that is not the same elements in the same order.
template <std::size_t N, std::size_t NOUT>
bool outputOverlapsInput(char** args, npy_intp count, const npy_intp* steps, const Layout* layout) {
    for (std::size_t out = N - NOUT; out < N; ++out) {
        const char *outLo, *outHi;
        extent(args[out], steps[out], count, layout[out].size, outLo, outHi);
        for (std::size_t k = 0; k < N - NOUT; ++k) {
            if (args[k] == args[out] && steps[k] == steps[out] && layout[k].size == layout[out].size) continue;
            const char *lo, *hi;
            extent(args[k], steps[k], count, layout[k].size, lo, hi);
            if (lo < outHi && outLo < hi) return true;
        }
    }
    return false;
}

// One element per call: the inputs of element i are read after element i - 1 is stored.
template <std::size_t N, std::size_t NOUT>
void elementByElement(char** args, npy_intp count, const npy_intp* steps, const Layout* layout, Kernel kernel) {
    alignas(16) unsigned char cell[N][kMaxElementBytes];
    char* ptr[N];
    const ulong stride[N] = {};
    for (std::size_t k = 0; k < N; ++k) ptr[k] = reinterpret_cast<char*>(cell[k]);
    for (npy_intp i = 0; i < count; ++i) {
        for (std::size_t k = 0; k < N - NOUT; ++k) std::memcpy(cell[k], args[k] + i * steps[k], layout[k].size);
        kernel(ptr, stride, 1);
        for (std::size_t k = N - NOUT; k < N; ++k) std::memcpy(args[k] + i * steps[k], cell[k], layout[k].size);
    }
}

// Operands that pass directly keep their memory; the others go through a stack buffer per chunk.
template <std::size_t N, std::size_t NOUT>
void chunked(char** args, npy_intp count, const npy_intp* steps, const Layout* layout, const bool* direct,
             Kernel kernel) {
    alignas(16) unsigned char buffer[N][kBufferBytes];
    npy_intp chunk = count;
    for (std::size_t k = 0; k < N; ++k)
        if (!direct[k]) chunk = std::min<npy_intp>(chunk, kBufferBytes / layout[k].size);
    const std::size_t nin = N - NOUT;
    for (npy_intp first = 0; first < count; first += chunk) {
        npy_intp m = std::min(chunk, count - first);
        char* ptr[N];
        ulong stride[N];
        for (std::size_t k = 0; k < N; ++k) {
            char* at = args[k] + first * steps[k];
            if (direct[k]) {
                ptr[k] = at;
                stride[k] = static_cast<ulong>(steps[k]) / layout[k].size;
                continue;
            }
            ptr[k] = reinterpret_cast<char*>(buffer[k]);
            stride[k] = 1;
            if (k >= nin) continue;
            if (steps[k] == 0) {
                std::memcpy(buffer[k], at, layout[k].size);
                stride[k] = 0;
                continue;
            }
            for (npy_intp j = 0; j < m; ++j)
                std::memcpy(buffer[k] + j * layout[k].size, at + j * steps[k], layout[k].size);
        }
        kernel(ptr, stride, static_cast<ulong>(m));
        for (std::size_t k = nin; k < N; ++k) {
            if (direct[k]) continue;
            char* at = args[k] + first * steps[k];
            for (npy_intp j = 0; j < m; ++j)
                std::memcpy(at + j * steps[k], buffer[k] + j * layout[k].size, layout[k].size);
        }
    }
}

// One piece of a loop whose outputs neither broadcast nor overlap its inputs.
template <std::size_t N, std::size_t NOUT>
void runPiece(char** args, npy_intp count, const npy_intp* steps, const Layout* layout, Kernel kernel) {
    bool direct[N];
    bool all = true;
    ulong stride[N];
    for (std::size_t k = 0; k < N; ++k) {
        direct[k] = passesDirectly(args[k], steps[k], layout[k]);
        all = all && direct[k];
        if (direct[k]) stride[k] = static_cast<ulong>(steps[k]) / layout[k].size;
    }
    if (all) return kernel(args, stride, static_cast<ulong>(count));
    chunked<N, NOUT>(args, count, steps, layout, direct, kernel);
}

}  // namespace

template <std::size_t N, std::size_t NOUT>
void runLoop(char** args, npy_intp count, const npy_intp* steps, const Layout* layout, Kernel kernel,
             bool reorderable) {
    if (count <= 0) return;
    if (N == 3 && NOUT == 1 && reorderable && isReduce(args, count, steps, layout))
        return reduceBlocked(args, count, steps, layout[0], kernel);
    bool outputBroadcast = false;
    for (std::size_t k = N - NOUT; k < N; ++k) outputBroadcast = outputBroadcast || steps[k] == 0;
    if ((count > 1 && outputBroadcast) || outputOverlapsInput<N, NOUT>(args, count, steps, layout))
        return elementByElement<N, NOUT>(args, count, steps, layout, kernel);
    auto piece = [&](npy_intp first, npy_intp m) {
        char* at[N];
        for (std::size_t k = 0; k < N; ++k) at[k] = args[k] + first * steps[k];
        runPiece<N, NOUT>(at, m, steps, layout, kernel);
    };
    parallelFor(count, kGrain, piece);
}

template void runLoop<2, 1>(char**, npy_intp, const npy_intp*, const Layout*, Kernel, bool);
template void runLoop<3, 1>(char**, npy_intp, const npy_intp*, const Layout*, Kernel, bool);
template void runLoop<3, 2>(char**, npy_intp, const npy_intp*, const Layout*, Kernel, bool);

}  // namespace vxpy

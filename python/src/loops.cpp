// The stride adapter of every inner loop (see loops.hpp).
#include "loops.hpp"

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

// True when the output shares memory with an input that is not the same elements in the same order.
template <std::size_t N>
bool outputOverlapsInput(char** args, npy_intp count, const npy_intp* steps, const Layout* layout) {
    const std::size_t out = N - 1;
    const char *outLo, *outHi;
    extent(args[out], steps[out], count, layout[out].size, outLo, outHi);
    for (std::size_t k = 0; k < out; ++k) {
        if (args[k] == args[out] && steps[k] == steps[out] && layout[k].size == layout[out].size) continue;
        const char *lo, *hi;
        extent(args[k], steps[k], count, layout[k].size, lo, hi);
        if (lo < outHi && outLo < hi) return true;
    }
    return false;
}

// One element per call: the inputs of element i are read after element i - 1 is stored.
template <std::size_t N>
void elementByElement(char** args, npy_intp count, const npy_intp* steps, const Layout* layout, Kernel kernel) {
    alignas(16) unsigned char cell[N][kMaxElementBytes];
    char* ptr[N];
    const ulong stride[N] = {};
    for (std::size_t k = 0; k < N; ++k) ptr[k] = reinterpret_cast<char*>(cell[k]);
    for (npy_intp i = 0; i < count; ++i) {
        for (std::size_t k = 0; k + 1 < N; ++k) std::memcpy(cell[k], args[k] + i * steps[k], layout[k].size);
        kernel(ptr, stride, 1);
        std::memcpy(args[N - 1] + i * steps[N - 1], cell[N - 1], layout[N - 1].size);
    }
}

// Operands that pass directly keep their memory; the others go through a stack buffer per chunk.
template <std::size_t N>
void chunked(char** args, npy_intp count, const npy_intp* steps, const Layout* layout, const bool* direct,
             Kernel kernel) {
    alignas(16) unsigned char buffer[N][kBufferBytes];
    npy_intp chunk = count;
    for (std::size_t k = 0; k < N; ++k)
        if (!direct[k]) chunk = std::min<npy_intp>(chunk, kBufferBytes / layout[k].size);
    const std::size_t out = N - 1;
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
            if (k == out) continue;
            if (steps[k] == 0) {
                std::memcpy(buffer[k], at, layout[k].size);
                stride[k] = 0;
                continue;
            }
            for (npy_intp j = 0; j < m; ++j)
                std::memcpy(buffer[k] + j * layout[k].size, at + j * steps[k], layout[k].size);
        }
        kernel(ptr, stride, static_cast<ulong>(m));
        if (!direct[out]) {
            char* at = args[out] + first * steps[out];
            for (npy_intp j = 0; j < m; ++j)
                std::memcpy(at + j * steps[out], buffer[out] + j * layout[out].size, layout[out].size);
        }
    }
}

}  // namespace

template <std::size_t N>
void runLoop(char** args, npy_intp count, const npy_intp* steps, const Layout* layout, Kernel kernel) {
    if (count <= 0) return;
    const std::size_t out = N - 1;
    if ((count > 1 && steps[out] == 0) || outputOverlapsInput<N>(args, count, steps, layout))
        return elementByElement<N>(args, count, steps, layout, kernel);
    bool direct[N];
    bool all = true;
    ulong stride[N];
    for (std::size_t k = 0; k < N; ++k) {
        direct[k] = passesDirectly(args[k], steps[k], layout[k]);
        all = all && direct[k];
        if (direct[k]) stride[k] = static_cast<ulong>(steps[k]) / layout[k].size;
    }
    if (all) return kernel(args, stride, static_cast<ulong>(count));
    chunked<N>(args, count, steps, layout, direct, kernel);
}

template void runLoop<2>(char**, npy_intp, const npy_intp*, const Layout*, Kernel);
template void runLoop<3>(char**, npy_intp, const npy_intp*, const Layout*, Kernel);

}  // namespace vxpy

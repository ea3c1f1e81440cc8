// The blocked reduce (see reduce.hpp).
#include "reduce.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "threads.hpp"

namespace vxpy {

namespace {

// With 4096 elements and 256 lanes, a full super-block is one copy and 15 kernel calls, with no
// short last step.
static_assert(kSuperBlock % kGrain == 0 && kSuperBlock % kLanes == 0, "super-blocks are whole pieces of the pool");

// The widest element (a double complex pair).
constexpr std::size_t kMaxBytes = 16;

// acc[0:n] = op(acc[0:n], b[0:n]); acc contiguous, b with element stride strideB.
void combine(Kernel kernel, char* acc, char* b, ulong strideB, npy_intp n) {
    // The accumulator is both first input and output, so the kernel works in place with the
    // running value as left operand. Strides count elements, not bytes.
    char* ptr[3] = {acc, b, acc};
    const ulong stride[3] = {1, strideB, 1};
    kernel(ptr, stride, static_cast<ulong>(n));
}

// Folds acc[0:w] into acc[0] by the halving tree.
void fold(Kernel kernel, char* acc, npy_intp w, std::size_t size) {
    // With w = 5, h is 3: lanes 0 and 1 take 3 and 4 while lane 2 waits; then lane 0 takes 2, then
    // 1. As w - h never exceeds h, the two halves do not overlap.
    while (w > 1) {
        const npy_intp h = (w + 1) / 2;
        combine(kernel, acc, acc + h * size, 1, w - h);
        w = h;
    }
}

// What the super-blocks of one reduce share, read-only, so several threads can use it at once. x
// is the start of the whole run and step is in bytes, possibly negative.
struct Run {
    char* x;
    npy_intp step;
    std::size_t size;
    Kernel kernel;
    bool direct;  // x passes to the entry as it is
};

// The value of the super-block [first, first + n) into value.
void superBlock(const Run& r, npy_intp first, npy_intp n, char* value) {
    // Both arrays are local to the call, so concurrent super-blocks do not touch each other's
    // lanes.
    alignas(16) unsigned char acc[kLanes * kMaxBytes];
    alignas(16) unsigned char buffer[kLanes * kMaxBytes];
    // Elements [j, j + m) of the super-block as an entry operand: in place, or copied contiguous.
    auto block = [&](npy_intp j, npy_intp m, ulong& stride) -> char* {
        char* at = r.x + (first + j) * r.step;
        if (r.direct) {
            // Bytes become elements: step 16 with size 8 is stride 2. The division is exact
            // because direct requires a positive multiple of size.
            stride = static_cast<ulong>(r.step) / r.size;
            return at;
        }
        // Copying byte by byte element copes with a misaligned, negative or uneven step; m is at
        // most kLanes, so the buffer holds it.
        for (npy_intp i = 0; i < m; ++i) std::memcpy(buffer + i * r.size, at + i * r.step, r.size);
        stride = 1;
        return reinterpret_cast<char*>(buffer);
    };
    const npy_intp lanes = std::min(n, kLanes);
    char* a = reinterpret_cast<char*>(acc);
    if (r.step == static_cast<npy_intp>(r.size)) {
        std::memcpy(a, r.x + first * r.step, lanes * r.size);
    } else {
        for (npy_intp i = 0; i < lanes; ++i) std::memcpy(a + i * r.size, r.x + (first + i) * r.step, r.size);
    }
    // For n = 600 the steps take 256 and then 88 elements; the last one updates lanes 0 to 87 and
    // the others keep their value. With n <= 256 the loop does not run and only the fold is left.
    for (npy_intp j = lanes; j < n; j += kLanes) {
        const npy_intp m = std::min(kLanes, n - j);
        ulong stride;
        char* b = block(j, m, stride);
        combine(r.kernel, a, b, stride, m);
    }
    fold(r.kernel, a, lanes, r.size);
    std::memcpy(value, a, r.size);
}

}  // namespace

Identity identityOf(const std::string& ufunc) {
    if (ufunc == "plus") return Identity::Zero;
    if (ufunc == "times") return Identity::One;
    if (ufunc == "max" || ufunc == "min") return Identity::ReorderableNone;
    return Identity::None;
}

bool blockedReduce(const std::string& ufunc, const std::vector<int>& types) {
    const Identity identity = identityOf(ufunc);
    if (identity == Identity::None || types.size() != 3) return false;
    // The result is fed back as an input, so all three types have to be the same.
    if (types[1] != types[0] || types[2] != types[0]) return false;
    const int t = types[0];
    const bool floating = t == NPY_FLOAT || t == NPY_DOUBLE || t == NPY_CFLOAT || t == NPY_CDOUBLE;
    return floating || identity == Identity::ReorderableNone;
}

// Only the address of marker matters: it is non-null and the same on each call, so a loop can be
// recognized by comparing pointers.
void* reorderableLoop() {
    static char marker;
    return &marker;
}

// The size limit protects the fixed arrays of superBlock and reduceBlocked, which have kMaxBytes
// per element.
bool isReduce(char** args, npy_intp count, const npy_intp* steps, const Layout* layout) {
    return count >= 1 && args[0] == args[2] && steps[0] == 0 && steps[2] == 0 && steps[1] != 0 &&
           layout[0].size == layout[1].size && layout[1].size == layout[2].size && layout[0].size <= kMaxBytes;
}

void reduceBlocked(char** args, npy_intp count, const npy_intp* steps, const Layout& layout, Kernel kernel) {
    const std::size_t size = layout.size;
    const bool direct = steps[1] > 0 && static_cast<std::size_t>(steps[1]) % size == 0 &&
                        reinterpret_cast<std::uintptr_t>(args[1]) % layout.align == 0;
    const Run r{args[1], steps[1], size, kernel, direct};
    // Rounds up: 10000 elements make 3 super-blocks, of 4096, 4096 and 1808.
    const npy_intp blocks = (count + kSuperBlock - 1) / kSuperBlock;
    // Up to four values, or 16384 elements, stay on the stack; longer runs use the vector.
    alignas(16) unsigned char few[4 * kMaxBytes];
    std::vector<unsigned char> many(blocks > 4 ? static_cast<std::size_t>(blocks) * size : 0);
    unsigned char* values = blocks > 4 ? many.data() : few;
    // first has to be a multiple of kSuperBlock, since b / kSuperBlock picks the slot. Each
    // super-block writes its own slot, so the pieces need no lock.
    auto piece = [&](npy_intp first, npy_intp m) {
        for (npy_intp b = first; b < first + m; b += kSuperBlock)
            superBlock(r, b, std::min(kSuperBlock, first + m - b),
                       reinterpret_cast<char*>(values) + b / kSuperBlock * size);
    };
    parallelFor(count, kSuperBlock, piece);
    alignas(16) unsigned char out[kMaxBytes], value[kMaxBytes];
    std::memcpy(out, args[0], size);
    // This part runs serially after all slots are filled, in index order and starting from the old
    // out, so the result does not depend on which thread finished first.
    for (npy_intp b = 0; b < blocks; ++b) {
        std::memcpy(value, values + b * size, size);
        combine(kernel, reinterpret_cast<char*>(out), reinterpret_cast<char*>(value), 0, 1);
    }
    std::memcpy(args[0], out, size);
}

}  // namespace vxpy

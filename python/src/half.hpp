// float16 loops: numpy's half-precision data through the single-precision loop of the same ufunc.
// Each half operand is widened exactly to single, the single loop runs, and each half result is
// rounded back to nearest even, raising overflow and underflow as numpy's own half loops do. A result
// may therefore differ from the correctly rounded half value by the second rounding.
#ifndef VXKIT_PYTHON_HALF_HPP
#define VXKIT_PYTHON_HALF_HPP

#include <algorithm>
#include <cstdint>
#include <utility>

#include "loops.hpp"

namespace vxpy {

float halfToFloat(std::uint16_t h);
std::uint16_t floatToHalf(float f);  // raises FE_OVERFLOW, FE_UNDERFLOW as numpy's conversion does

template <class K, class Index = std::make_index_sequence<K::arity>>
struct Halved;

template <class K, std::size_t... I>
struct Halved<K, std::index_sequence<I...>> {
    static constexpr bool isSingle(std::size_t k) { return K::types[k] == NPY_FLOAT; }
    // A loop whose operands are single, bool and int32 only (not complex, not double), one of them single.
    static constexpr bool applies =
        ((K::types[I] == NPY_FLOAT || K::types[I] == NPY_BOOL || K::types[I] == NPY_INT) && ...) &&
        (isSingle(I) || ...);

    static constexpr std::size_t arity = K::arity, nout = K::nout;
    static constexpr Layout layout[arity] = {(isSingle(I) ? layoutOf<Half>() : K::layout[I])...};
    static constexpr int types[arity] = {(isSingle(I) ? int(NPY_HALF) : K::types[I])...};

    static void call(char* const* p, const ulong* s, ulong n) {
        constexpr ulong kChunk = 256;
        constexpr std::size_t nin = arity - nout;
        float buffer[arity][kChunk];
        char* ptr[arity];
        ulong stride[arity];
        for (ulong first = 0; first < n; first += kChunk) {
            const ulong m = std::min(kChunk, n - first);
            for (std::size_t k = 0; k < arity; ++k) {
                if (!isSingle(k)) {
                    ptr[k] = p[k] + first * s[k] * K::layout[k].size;
                    stride[k] = s[k];
                    continue;
                }
                ptr[k] = reinterpret_cast<char*>(buffer[k]);
                stride[k] = k < nin && s[k] == 0 ? 0 : 1;
                if (k >= nin) continue;
                const Half* h = as<Half>(p[k]) + first * s[k];
                for (ulong j = 0; j < (stride[k] == 0 ? 1 : m); ++j) buffer[k][j] = halfToFloat(h[j * s[k]].bits);
            }
            K::call(ptr, stride, m);
            for (std::size_t k = nin; k < arity; ++k) {
                if (!isSingle(k)) continue;
                Half* h = as<Half>(p[k]) + first * s[k];
                for (ulong j = 0; j < m; ++j) h[j * s[k]].bits = floatToHalf(buffer[k][j]);
            }
        }
    }
};

}  // namespace vxpy

#endif

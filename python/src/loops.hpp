// numpy inner loops over the library's array entries. numpy hands a loop one pointer and one byte step
// per operand (inputs first, then the outputs) and a count; runLoop turns that into entry calls:
//   - every step a non-negative multiple of the element size on an aligned pointer: one call with the
//     steps as element strides (a step of 0 is a broadcast);
//   - otherwise the operands that do not fit are copied through fixed stack buffers, a chunk at a time;
//   - an output with step 0, or an output that overlaps an input without being that input element for
//     element (numpy's reduce and accumulate), one element per call, in index order; but the reduce
//     of a reorderable loop runs in the blocked order of reduce.hpp.
// Every element gets the entry's element rule in all three, so the bits do not depend on the path
// (but for the entries whose SIMD blocks give other bits than their scalar elements: Sign of a NaN).
// The first two run in pieces on the binding's threads (threads.hpp), the pieces cut where the
// one call's 16-byte blocks and stack buffers would be cut too; the third runs in the calling thread.
// numpy calls these loops without the GIL (they need no Python object); raising the Python exception
// of a library exception takes it again.
#ifndef VXKIT_PYTHON_LOOPS_HPP
#define VXKIT_PYTHON_LOOPS_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "numpy_types.hpp"

namespace vxpy {

using ulong = unsigned long;

// numpy's complex element: an interleaved (re, im) pair.
template <class T>
struct Pair {
    T re, im;
};

template <class S>
struct ScalarOf {
    typedef S type;
};
template <class T>
struct ScalarOf<Pair<T>> {
    typedef T type;
};
template <class S>
using Scalar = typename ScalarOf<S>::type;

struct Layout {
    std::size_t size, align;
};
template <class S>
constexpr Layout layoutOf() {
    return {sizeof(S), alignof(S)};
}

// A kernel runs one entry over element pointers and element strides, operands in numpy's order.
using Kernel = void (*)(char* const* ptr, const ulong* stride, ulong count);

template <std::size_t N, std::size_t NOUT>
void runLoop(char** args, npy_intp count, const npy_intp* steps, const Layout* layout, Kernel kernel,
             bool reorderable);

// Sets the Python exception for the library exception being handled (called inside a catch block).
void raiseFromLibraryException();

// The function numpy calls for loop K (a shape below bound to one entry); data is non-null for a loop
// whose reduce may be reordered (see reduce.hpp).
template <class K>
void ufuncLoop(char** args, const npy_intp* dims, const npy_intp* steps, void* data) {
    try {
        runLoop<K::arity, K::nout>(args, dims[0], steps, K::layout, &K::call, data != nullptr);
    } catch (...) {
        raiseFromLibraryException();
    }
}

template <class S>
S* as(char* p) {
    return reinterpret_cast<S*>(p);
}

// Binary entry (dst, a, b, strides, count): real, integer, integer with double, and interleaved data.
template <class S0, class S1, class S2>
using BinaryEntry = void (*)(Scalar<S0>*, Scalar<S1>*, Scalar<S2>*, ulong, ulong, ulong, ulong);

template <class S0, class S1, class S2, BinaryEntry<S0, S1, S2> E>
struct Binary {
    static constexpr std::size_t arity = 3, nout = 1;
    static constexpr Layout layout[3] = {layoutOf<S1>(), layoutOf<S2>(), layoutOf<S0>()};
    static constexpr int types[3] = {typeNum<S1>(), typeNum<S2>(), typeNum<S0>()};
    static void call(char* const* p, const ulong* s, ulong n) {
        E(as<Scalar<S0>>(p[2]), as<Scalar<S1>>(p[0]), as<Scalar<S2>>(p[1]), s[2], s[0], s[1], n);
    }
};

// Complex binary data through a split entry: the parts of a pair are the real and imaginary buffers,
// two scalars apart in strides.
template <class T0, class T1, class T2>
using SplitBinaryEntry = ulong (*)(T0*, T0*, T1*, T1*, T2*, T2*, ulong, ulong, ulong, ulong);

template <class T0, class T1, class T2, SplitBinaryEntry<T0, T1, T2> E>
struct SplitBinary {
    static constexpr std::size_t arity = 3, nout = 1;
    static constexpr Layout layout[3] = {layoutOf<Pair<T1>>(), layoutOf<Pair<T2>>(), layoutOf<Pair<T0>>()};
    static constexpr int types[3] = {typeNum<Pair<T1>>(), typeNum<Pair<T2>>(), typeNum<Pair<T0>>()};
    static void call(char* const* p, const ulong* s, ulong n) {
        T0* d = as<T0>(p[2]);
        T1* a = as<T1>(p[0]);
        T2* b = as<T2>(p[1]);
        E(d, d + 1, a, a + 1, b, b + 1, 2 * s[2], 2 * s[0], 2 * s[1], n);
    }
};

// Unary entry (dst, src, strides, count).
template <class S0, class S1>
using UnaryEntry = void (*)(Scalar<S0>*, Scalar<S1>*, ulong, ulong, ulong);

template <class S0, class S1, UnaryEntry<S0, S1> E>
struct Unary {
    static constexpr std::size_t arity = 2, nout = 1;
    static constexpr Layout layout[2] = {layoutOf<S1>(), layoutOf<S0>()};
    static constexpr int types[2] = {typeNum<S1>(), typeNum<S0>()};
    static void call(char* const* p, const ulong* s, ulong n) {
        E(as<Scalar<S0>>(p[1]), as<Scalar<S1>>(p[0]), s[1], s[0], n);
    }
};

// Split unary entry; Src is T or const T (the entries differ in the constness of their sources).
template <class T, class Src = T>
using SplitUnaryEntry = ulong (*)(T*, T*, Src*, Src*, ulong, ulong, ulong);

template <class T, class Src, SplitUnaryEntry<T, Src> E>
struct SplitUnaryOf {
    static constexpr std::size_t arity = 2, nout = 1;
    static constexpr Layout layout[2] = {layoutOf<Pair<T>>(), layoutOf<Pair<T>>()};
    static constexpr int types[2] = {typeNum<Pair<T>>(), typeNum<Pair<T>>()};
    static void call(char* const* p, const ulong* s, ulong n) {
        T* d = as<T>(p[1]);
        T* x = as<T>(p[0]);
        E(d, d + 1, x, x + 1, 2 * s[1], 2 * s[0], n);
    }
};

template <class T, SplitUnaryEntry<T> E>
using SplitUnary = SplitUnaryOf<T, T, E>;
template <class T, SplitUnaryEntry<T, const T> E>
using SplitUnaryConst = SplitUnaryOf<T, const T, E>;

// One source, two destinations (dst1, dst2, src, stride1, stride2, strideSrc, count): sine and cosine,
// mantissa and exponent.
template <class S1, class S2, class S0>
using TwoResultEntry = void (*)(Scalar<S1>*, Scalar<S2>*, Scalar<S0>*, ulong, ulong, ulong, ulong);

template <class S1, class S2, class S0, TwoResultEntry<S1, S2, S0> E>
struct TwoResults {
    static constexpr std::size_t arity = 3, nout = 2;
    static constexpr Layout layout[3] = {layoutOf<S0>(), layoutOf<S1>(), layoutOf<S2>()};
    static constexpr int types[3] = {typeNum<S0>(), typeNum<S1>(), typeNum<S2>()};
    static void call(char* const* p, const ulong* s, ulong n) {
        E(as<Scalar<S1>>(p[1]), as<Scalar<S2>>(p[2]), as<Scalar<S0>>(p[0]), s[1], s[2], s[0], n);
    }
};

// Real input of an operation that may leave the real line, real output: the real entry runs until it
// stops; the element it stopped at gets the element functor's real value (the kernel's, the default
// NaN below the domain) and the entry resumes after it.
template <class T>
using MaybeComplexEntry = ulong (*)(T*, T*, ulong, ulong, ulong);

template <class T, MaybeComplexEntry<T> E, class F>
struct RealOrKernelValue {
    static constexpr std::size_t arity = 2, nout = 1;
    static constexpr Layout layout[2] = {layoutOf<T>(), layoutOf<T>()};
    static constexpr int types[2] = {typeNum<T>(), typeNum<T>()};
    static void call(char* const* p, const ulong* s, ulong n) {
        T* d = as<T>(p[1]);
        T* x = as<T>(p[0]);
        for (ulong done = 0; done < n;) {
            ulong left = E(d + done * s[1], x + done * s[0], s[1], s[0], n - done);
            if (left == 0) break;
            ulong stop = n - left;
            d[stop * s[1]] = F()(x[stop * s[0]]);
            done = stop + 1;
        }
    }
};

// The value of a real element outside the real domain where the library has no real kernel for it:
// the default NaN, the quiet NaN with the sign bit set, as the one-value functions return.
template <class T>
struct DefaultNaN {
    T operator()(T) const {
        using Bits = typename std::conditional<sizeof(T) == 8, std::uint64_t, std::uint32_t>::type;
        const Bits pattern = sizeof(T) == 8 ? Bits(0xFFF8000000000000u) : Bits(0xFFC00000u);
        T value;
        std::memcpy(&value, &pattern, sizeof value);
        return value;
    }
};

}  // namespace vxpy

#endif

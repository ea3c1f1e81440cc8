// The promote namespace's calls: the maybe-complex protocol over whole contiguous arrays. The real call
// runs first; when it stops with a remaining count, the output becomes complex, the elements already
// done keep their real values with +0.0 imaginary parts, and the split entry with an imaginary
// destination and no imaginary source writes the rest.
#ifndef VXKIT_PYTHON_PROMOTE_HPP
#define VXKIT_PYTHON_PROMOTE_HPP

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <complex>
#include <vector>

#include "loops.hpp"

namespace vxpy {

namespace py = pybind11;

template <class T>
using Contiguous = py::array_t<T, py::array::c_style | py::array::forcecast>;

inline std::vector<py::ssize_t> shapeOf(const py::array& x) {
    return std::vector<py::ssize_t>(x.shape(), x.shape() + x.ndim());
}

// The first done elements of real, widened into the complex output.
template <class T>
py::array_t<std::complex<T>> widen(const py::array_t<T>& real, ulong done) {
    py::array_t<std::complex<T>> out(shapeOf(real));
    T* c = reinterpret_cast<T*>(out.mutable_data());
    const T* r = real.data();
    for (ulong i = 0; i < done; ++i) {
        c[2 * i] = r[i];
        c[2 * i + 1] = T(0);
    }
    return out;
}

template <class T, MaybeComplexEntry<T> Real, SplitUnaryEntry<T> Split>
py::object promoteUnary(Contiguous<T> x) {
    const ulong n = static_cast<ulong>(x.size());
    T* src = const_cast<T*>(x.data());
    py::array_t<T> real(shapeOf(x));
    ulong left;
    {
        py::gil_scoped_release unlocked;
        left = Real(real.mutable_data(), src, 1, 1, n);
    }
    if (left == 0) return std::move(real);
    const ulong done = n - left;
    py::array_t<std::complex<T>> out = widen(real, done);
    T* c = reinterpret_cast<T*>(out.mutable_data()) + 2 * done;
    {
        py::gil_scoped_release unlocked;
        Split(c, c + 1, src + done, nullptr, 2, 1, left);
    }
    return std::move(out);
}

// a and b have one shape (the caller broadcasts them).
template <class T0, class T1, class T2, SplitBinaryEntry<T0, T1, T2> Split>
py::object promoteBinary(Contiguous<T1> a, Contiguous<T2> b) {
    const ulong n = static_cast<ulong>(a.size());
    T1* pa = const_cast<T1*>(a.data());
    T2* pb = const_cast<T2*>(b.data());
    py::array_t<T0> real(shapeOf(a));
    ulong left;
    {
        py::gil_scoped_release unlocked;
        left = Split(real.mutable_data(), nullptr, pa, nullptr, pb, nullptr, 1, 1, 1, n);
    }
    if (left == 0) return std::move(real);
    const ulong done = n - left;
    py::array_t<std::complex<T0>> out = widen(real, done);
    T0* c = reinterpret_cast<T0*>(out.mutable_data()) + 2 * done;
    {
        py::gil_scoped_release unlocked;
        Split(c, c + 1, pa + done, nullptr, pb + done, nullptr, 2, 1, 1, left);
    }
    return std::move(out);
}

}  // namespace vxpy

#endif

// numpy's type numbers for the element types the loops store, and numpy's loop signature.
#ifndef VXKIT_PYTHON_NUMPY_TYPES_HPP
#define VXKIT_PYTHON_NUMPY_TYPES_HPP

#include <Python.h>

// Must come before the first numpy header, which reads it to hide the deprecated API.
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/ndarraytypes.h>

namespace vxpy {

// A declaration is enough here, since Pair<float> serves just as a template argument.
template <class T>
struct Pair;

// numpy's float16 element, as its bits.
struct Half {
    // A separate struct is needed because plain unsigned short already maps to NPY_USHORT.
    unsigned short bits;
};

// The primary template has no definition, so an element type without a row below fails to compile.
// Type long has none; Registry::add supplies NPY_LONG by aliasing.
template <class S>
struct TypeNum;
#define VXPY_TYPE_NUM(S, num)                              \
    template <>                                            \
    struct TypeNum<S> {                                    \
        static constexpr int value = num;                  \
    };
VXPY_TYPE_NUM(bool, NPY_BOOL)
VXPY_TYPE_NUM(signed char, NPY_BYTE)
VXPY_TYPE_NUM(unsigned char, NPY_UBYTE)
VXPY_TYPE_NUM(short, NPY_SHORT)
VXPY_TYPE_NUM(unsigned short, NPY_USHORT)
VXPY_TYPE_NUM(int, NPY_INT)
VXPY_TYPE_NUM(unsigned int, NPY_UINT)
VXPY_TYPE_NUM(long long, NPY_LONGLONG)
VXPY_TYPE_NUM(unsigned long long, NPY_ULONGLONG)
VXPY_TYPE_NUM(Half, NPY_HALF)
VXPY_TYPE_NUM(float, NPY_FLOAT)
VXPY_TYPE_NUM(double, NPY_DOUBLE)
VXPY_TYPE_NUM(Pair<float>, NPY_CFLOAT)
VXPY_TYPE_NUM(Pair<double>, NPY_CDOUBLE)
#undef VXPY_TYPE_NUM

template <class S>
constexpr int typeNum() {
    // For example typeNum<Half>() is NPY_HALF, usable in constexpr type lists.
    return TypeNum<S>::value;
}

// numpy's inner-loop signature (PyUFuncGenericFunction).
using UfuncLoop = void (*)(char** args, const npy_intp* dims, const npy_intp* steps, void* data);

}  // namespace vxpy

#endif

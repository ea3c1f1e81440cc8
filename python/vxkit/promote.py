"""Operations whose real input may leave the real line, with complex output where it does.

``vxkit.promote.sqrt(np.array([4.0, -4.0]))`` gives ``[2+0j, 0+2j]``, and
``vxkit.promote.sqrt(np.array([4.0, 9.0]))`` gives the real ``[2.0, 3.0]``: the real call runs first
and, when it stops at an element that needs a complex result, the rest goes through the library's
complex entry and the output is complex (complex64 for single, complex128 for double). Elements
before the stop keep their real values with +0.0 imaginary parts. Operand types resolve as for the
ufunc of the same name; complex and integer operands simply get that ufunc's result.

``out=`` takes an array of the result's shape: a complex one takes every result; a real one only a
real result (a complex result raises TypeError, as numpy does for a cast that loses the imaginary
parts). On Dask arrays the result is a Dask array of the complex type whenever the real call could
need it (a lazy array has its type before its values): the same values, with +0.0 imaginary parts
where the numpy call gives real output.
"""

import numpy as _np

from . import _vxkit

__all__ = sorted(_vxkit._promote)


def _operand_dtypes(operands):
    """The dtypes numpy resolves a call with: a 0-d operand beside an array counts by its kind only."""
    beside_array = any(x.ndim > 0 for x in operands)
    weak = {"f": float, "i": int, "u": int, "c": complex}
    return [weak.get(x.dtype.kind, x.dtype) if beside_array and x.ndim == 0 else x.dtype for x in operands]


def _resolve(ufunc, operands):
    if not hasattr(ufunc, "resolve_dtypes"):  # numpy before 1.24: the first loop every operand casts to
        for signature in ufunc.types:
            if all(_np.can_cast(x.dtype, c) for x, c in zip(operands, signature.split("->")[0])):
                return signature
        raise TypeError(f"vxkit.{ufunc.__name__} has no loop for {[x.dtype for x in operands]}")
    resolved = ufunc.resolve_dtypes(tuple(_operand_dtypes(operands)) + (None,))
    return "".join(d.char for d in resolved[:-1]) + "->" + resolved[-1].char


def _is_dask(x):
    return type(x).__module__.startswith("dask.")


def _store(result, out):
    """result into out (a 1-tuple of it allowed, as for ufuncs), which is returned."""
    out = out[0] if isinstance(out, tuple) and len(out) == 1 else out
    if not isinstance(out, _np.ndarray):
        raise TypeError("out must be a numpy array")
    if out.shape != _np.shape(result):
        raise ValueError(f"out has shape {out.shape}, the result {_np.shape(result)}")
    _np.copyto(out, result, casting="same_kind")
    return out


def _lazy(name, operation, operands, out):
    """operation over Dask operands, block by block, in the complex type the real call may need."""
    import dask.array as da
    from .dask import one_thread
    arrays = [da.asanyarray(x) for x in operands]
    sample = operation(*[_np.ones((1,) * a.ndim, a.dtype) for a in arrays])
    ufunc = getattr(_vxkit, name)
    dtype = _np.result_type(sample.dtype, _np.complex64) if _resolve(ufunc, [
        _np.ones(1, a.dtype) for a in arrays]) in _vxkit._promote[name] else sample.dtype
    result = da.map_blocks(one_thread(_AsType(operation, dtype)), *arrays, dtype=dtype)
    if out is None:
        return result
    from dask.array.core import handle_out
    return handle_out(out, result)


class _AsType:
    def __init__(self, operation, dtype):
        self.operation, self.dtype = operation, dtype
        self.__name__ = operation.__name__

    def __call__(self, *blocks):
        return _np.asarray(self.operation(*blocks)).astype(self.dtype, copy=False)

    def __dask_tokenize__(self):
        return ("vxkit.promote", self.__name__, str(self.dtype))


def _promoting(name):
    ufunc = getattr(_vxkit, name)
    calls = _vxkit._promote[name]

    def operation(*operands, out=None):
        if any(_is_dask(x) for x in operands + ((out,) if out is not None else ())):
            return _lazy(name, operation, operands, out)
        if out is not None:
            return _store(operation(*operands), out)
        arrays = [_np.asarray(x) for x in operands]
        signature = _resolve(ufunc, arrays)
        call = calls.get(signature.replace("e", "f"))
        if call is None:
            return ufunc(*arrays)
        inputs = signature.split("->")[0].replace("e", "f")
        arrays = _np.broadcast_arrays(*[a.astype(c, copy=False) for a, c in zip(arrays, inputs)])
        result = call(*[_np.asarray(a, order="C") for a in arrays])
        if "e" in signature and result.dtype.kind == "f":
            result = result.astype(_np.float16)
        return result[()] if result.ndim == 0 else result  # a scalar for scalars, as the ufunc gives

    operation.__name__ = operation.__qualname__ = name
    operation.__doc__ = (f"{name}({'a, b' if ufunc.nin == 2 else 'x'}, out=None): vxkit.{name}, with complex "
                         "output when some element needs it.")
    return operation


globals().update({name: _promoting(name) for name in __all__})

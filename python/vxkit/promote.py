"""Operations whose real input may leave the real line, with complex output where it does.

``vxkit.promote.sqrt(np.array([4.0, -4.0]))`` gives ``[2+0j, 0+2j]``, and
``vxkit.promote.sqrt(np.array([4.0, 9.0]))`` gives the real ``[2.0, 3.0]``: the real call runs first
and, when it stops at an element that needs a complex result, the rest goes through the library's
complex entry and the output is complex (complex64 for single, complex128 for double). Elements
before the stop keep their real values with +0.0 imaginary parts. Operand types resolve as for the
ufunc of the same name; complex and integer operands simply get that ufunc's result.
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


def _promoting(name):
    ufunc = getattr(_vxkit, name)
    calls = _vxkit._promote[name]

    def operation(*operands):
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
    operation.__doc__ = (f"{name}({'a, b' if ufunc.nin == 2 else 'x'}): vxkit.{name}, with complex output "
                         "when some element needs it.")
    return operation


globals().update({name: _promoting(name) for name in __all__})

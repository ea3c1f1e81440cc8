"""Bit-reproducible element-wise operations of libvxkit as numpy ufuncs.

Every array operation of the library is a numpy ufunc (``vxkit.plus``, ``vxkit.sqrt``,
``vxkit.isnan``, ...): broadcasting, ``out=``, ``where=`` and ``__array_ufunc__`` dispatch come from
numpy, the element rule and its bits from the library. Operand types follow numpy's promotion among
each ufunc's one-type loops (float16, float32, float64, complex64, complex128, the integer types,
bool where numpy has bool loops): ``plus(np.arange(3), 0.5)`` is float64, ``plus(float32, float64)``
is float64, ``rdivide(1, 3)`` is 0.333... The library's mixed instances have namespaces of their
own: ``vxkit.saturating`` (an integer type with a double operand keeps the integer type and
saturates; integer quotients are integers) and ``vxkit.mixed`` (single with double gives single,
rounded once). float16 data is computed in single and rounded back.

numpy's names are aliases where the element rule of the real floating types is numpy's
(``vxkit.add is vxkit.plus``; ``vxkit.numpy_aliases`` lists them); docs/python.md lists every
alias and every difference from numpy. Floating-point exceptions reach numpy's warnings, so
``np.errstate`` governs these ufuncs as it governs numpy's.

Real input stays real: where a real element leaves the real line (``sqrt(-1.0)``) the element gets
the kernel's value, the default NaN. ``vxkit.promote`` returns complex output instead, exactly when
some element needs it.

A loop over many elements runs on several threads (``set_num_threads``, ``VXKIT_NUM_THREADS``, by
default the cores the process may use), cut where the results cannot tell: the bits, the warnings and
the exceptions are those of one thread.

``plus`` (identity 0), ``times`` (1), ``max`` and ``min`` are reorderable, so they reduce over several
axes at once; their floating reductions (and max and min of any type) combine the elements in a fixed
blocked order instead of index order: blocks of 4096 elements, 256 running partial results per block
folded by a halving tree, the blocks' values taken in index order. The bits depend on neither the
thread count nor numpy's buffer size (a multiple of 4096, as its default 8192 is). Saturating integer
sums and products keep index order.
"""

import sys as _sys

import numpy as _np

from . import _vxkit
from ._vxkit import (BitcmpRangeError, IntegerPowerError, bitcmp_error, get_num_threads, library_version, mixed,
                     saturating, set_num_threads)

__version__ = _vxkit.__version__
_sys.modules.update({f"{__name__}.saturating": saturating, f"{__name__}.mixed": mixed})  # import vxkit.mixed

ufuncs = sorted(name for name, f in vars(_vxkit).items() if isinstance(f, _np.ufunc))
globals().update({name: getattr(_vxkit, name) for name in ufuncs})

# numpy's name -> the ufunc with numpy's element rule on real floating data. Not aliased, because
# the rule differs: maximum/minimum (NaN propagates), remainder/fmod/mod (no reset near integer
# quotients, mod(x, 0)), rint (halves to even), arctan2 (the zero pairs), conjugate (real stays real).
numpy_aliases = {
    "add": "plus", "subtract": "minus", "multiply": "times", "true_divide": "rdivide", "divide": "rdivide",
    "negative": "uminus", "positive": "uplus", "absolute": "abs", "fmax": "max", "fmin": "min",
    "arcsin": "asin", "arccos": "acos", "arctan": "atan", "arcsinh": "asinh", "arccosh": "acosh",
    "arctanh": "atanh", "exp2": "pow2", "trunc": "fix", "bitwise_and": "bitand", "bitwise_or": "bitor",
    "bitwise_xor": "bitxor", "invert": "bitcmp", "bitwise_not": "bitcmp",
}
globals().update({alias: getattr(_vxkit, name) for alias, name in numpy_aliases.items()})

from . import promote  # noqa: E402  (needs the ufuncs above)
from . import _dask_hook  # noqa: E402

_dask_hook.install()  # vxkit's ufuncs on Dask arrays: vxkit.dask

__all__ = ufuncs + sorted(numpy_aliases) + ["promote", "saturating", "mixed", "numpy_aliases", "IntegerPowerError",
                                            "BitcmpRangeError", "bitcmp_error", "library_version",
                                            "set_num_threads", "get_num_threads", "__version__"]

"""Bit-reproducible element-wise operations of libvxkit as numpy ufuncs.

Every array operation of the library is a numpy ufunc (``vxkit.plus``, ``vxkit.sqrt``,
``vxkit.isnan``, ...): broadcasting, ``out=``, ``where=`` and ``__array_ufunc__`` dispatch come from
numpy, the element rule and its bits from the library. Operand types resolve to the library's
instances: one integer type, an integer type with a float (the integer type is the result's),
single, single with double (single is the result's), double, and the complex types.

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

import numpy as _np

from . import _vxkit
from ._vxkit import (BitcmpRangeError, IntegerPowerError, bitcmp_error, get_num_threads, library_version,
                     set_num_threads)

__version__ = _vxkit.__version__

ufuncs = sorted(name for name, f in vars(_vxkit).items() if isinstance(f, _np.ufunc))
globals().update({name: getattr(_vxkit, name) for name in ufuncs})

from . import promote  # noqa: E402  (needs the ufuncs above)
from . import _dask_hook  # noqa: E402

_dask_hook.install()  # vxkit's ufuncs on Dask arrays: vxkit.dask

__all__ = ufuncs + ["promote", "IntegerPowerError", "BitcmpRangeError", "bitcmp_error", "library_version",
                    "set_num_threads", "get_num_threads", "__version__"]

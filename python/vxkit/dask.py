"""vxkit's ufuncs and their methods on Dask arrays: lazy, a Dask array out, the bits of one call.

numpy hands a ufunc call with a Dask operand to dask.array.Array.__array_ufunc__, which on its own
takes only single-output calls and looks other methods up among Dask's ufuncs by name (where a vxkit
name is numpy's, that is numpy's function). Once dask.array is imported, importing vxkit routes the
calls of vxkit's ufuncs through ``array_ufunc`` below instead; every other ufunc goes to Dask as before.

    ``f(x, ...)``          one task per block (broadcast blocks as Dask aligns them); ``sincos`` and
                           ``frexp`` give a tuple of Dask arrays.
    ``f.outer(a, b)``      element-wise over the broadcast of a[..., None, ...] and b[None, ..., ...].
    ``f.reduce``, ``f.accumulate``, ``f.reduceat``
                           the axes they run along are gathered into one block first, so each block
                           result is one numpy call over the whole of those axes: the bits are those
                           of one process (the other axes stay split).
    ``f.at``               TypeError: it changes its operand in place, which a Dask array is not.

Each task runs the binding on one thread (its pieces would otherwise compete with the other tasks
of the worker for its cores); ``promote`` functions take Dask arrays too (see vxkit.promote).
"""

import numpy as np
from dask.array.core import Array, asanyarray, elemwise, handle_out

from . import _vxkit

__all__ = ["array_ufunc", "one_thread", "install"]


class one_thread:
    """fn with the binding's loops held to the calling thread (a Dask task's function)."""

    def __init__(self, fn, *args, **kwargs):
        self.fn, self.args, self.kwargs = fn, args, kwargs
        self.__name__ = getattr(fn, "__name__", type(fn).__name__)

    def __call__(self, *operands, **kwargs):
        before = _vxkit._thread_limit()
        _vxkit._set_thread_limit(1)
        try:
            return self.fn(*operands, *self.args, **self.kwargs, **kwargs)
        finally:
            _vxkit._set_thread_limit(before)

    def __dask_tokenize__(self):
        return (type(self).__name__, getattr(self.fn, "__module__", None), self.__name__, self.args,
                sorted(self.kwargs.items(), key=str))


class _Method:
    """ufunc.method(block, **kwargs), picklable by the ufunc's name."""

    def __init__(self, ufunc, method):
        self.ufunc, self.method = ufunc, method
        self.__name__ = f"{ufunc.__name__}.{method}"

    def __call__(self, *args, **kwargs):
        return getattr(self.ufunc, self.method)(*args, **kwargs)

    def __dask_tokenize__(self):
        return (self.ufunc.__name__, self.method)


def is_vxkit_ufunc(ufunc):
    return getattr(_vxkit, getattr(ufunc, "__name__", ""), None) is ufunc


def _axes(axis, ndim):
    if axis is None:
        return tuple(range(ndim))
    axes = axis if isinstance(axis, tuple) else (axis,)
    return tuple(sorted(a % ndim if ndim else a for a in axes))


def _gathered(x, axes):
    """x with the given axes in one block each."""
    return x.rechunk({a: -1 for a in axes}) if axes else x


def _along(ufunc, method, x, axes, kwargs, args=(), keepdims=False):
    """ufunc.method(block, *args, **kwargs) over whole axes of x, block by block over the other axes.
    reduceat (args: the indices) gives len(indices) along its axis; reduce drops the axes or keeps
    them as 1."""
    x = _gathered(x, axes)
    where = kwargs.pop("where", True)
    masks = []
    if where is not True:
        mask = where if isinstance(where, Array) else asanyarray(np.broadcast_to(where, x.shape))
        masks.append(_gathered(mask.astype(bool).rechunk(x.chunks), axes))
    call = one_thread(_BlockCall(ufunc, method, bool(masks)), *args, **kwargs)
    probe = one_thread(_BlockCall(ufunc, "reduce", bool(masks)), **kwargs)  # reduceat's type too
    dtype = probe(np.ones((1,) * x.ndim, x.dtype), *[np.ones((1,) * x.ndim, bool)] * len(masks)).dtype
    if method == "reduceat":
        chunks = tuple((len(args[0]),) if a in axes else c for a, c in enumerate(x.chunks))
        return x.map_blocks(call, *masks, chunks=chunks, dtype=dtype)
    if keepdims:
        chunks = tuple((1,) if a in axes else c for a, c in enumerate(x.chunks))
        return x.map_blocks(call, *masks, chunks=chunks, dtype=dtype)
    return x.map_blocks(call, *masks, drop_axis=list(axes), dtype=dtype)


class _BlockCall:
    """ufunc.method(block, *args, **kwargs), where= taken from a second block when masked."""

    def __init__(self, ufunc, method, masked):
        self.ufunc, self.method, self.masked = ufunc, method, masked
        self.__name__ = f"{ufunc.__name__}.{method}"

    def __call__(self, block, *rest, **kwargs):
        if self.masked:
            kwargs["where"], rest = rest[0], rest[1:]
        return getattr(self.ufunc, self.method)(block, *rest, **kwargs)

    def __dask_tokenize__(self):
        return (self.ufunc.__name__, self.method, self.masked)


def _call(ufunc, inputs, kwargs):
    out = kwargs.pop("out", None)
    if ufunc.nout == 1:
        result = elemwise(one_thread(ufunc), *inputs, **kwargs)
        return handle_out(out, result) if out is not None else result
    from dask.array.gufunc import apply_gufunc
    outputs = ",".join("()" for _ in range(ufunc.nout))
    signature = ",".join("()" for _ in range(ufunc.nin)) + "->(" + outputs[1:-1] + ")"
    results = apply_gufunc(one_thread(ufunc), signature, *inputs, **kwargs)
    if out is not None:
        results = tuple(handle_out(o, r) for o, r in zip(out, results))
    return results


def array_ufunc(ufunc, method, *inputs, **kwargs):
    """The Dask form of ufunc.method(*inputs, **kwargs) for a vxkit ufunc."""
    if method == "__call__":
        return _call(ufunc, inputs, kwargs)
    if method == "outer":
        a, b = (asanyarray(x) for x in inputs)
        return _call(ufunc, (a[(...,) + (None,) * b.ndim], b[(None,) * a.ndim + (...,)]), kwargs)
    if method == "at":
        raise TypeError(f"vxkit.{ufunc.__name__}.at changes its operand in place; a Dask array cannot be "
                        "changed: use the ufunc's result instead")
    out = kwargs.pop("out", None)
    x = asanyarray(inputs[0])
    axis = kwargs.pop("axis", 0)
    if method == "reduce":
        keepdims = kwargs.pop("keepdims", False)
        axes = _axes(axis, x.ndim)
        result = _along(ufunc, "reduce", x, axes, dict(kwargs, axis=axes, keepdims=keepdims), keepdims=keepdims)
    elif method == "reduceat":
        axes = _axes(axis, x.ndim)
        result = _along(ufunc, "reduceat", x, axes, dict(kwargs, axis=axes[0]), args=(np.asarray(inputs[1]),))
    elif method == "accumulate":
        axes = _axes(axis, x.ndim)
        call = one_thread(_BlockCall(ufunc, "accumulate", False), axis=axes[0], **kwargs)
        result = _gathered(x, axes).map_blocks(call, dtype=call(np.ones((1,) * x.ndim, x.dtype)).dtype)
    else:
        return NotImplemented
    if out is not None:
        return handle_out(out[0] if isinstance(out, tuple) else out, result)
    return result


def install():
    """Routes vxkit's ufuncs on Dask arrays through array_ufunc (once)."""
    if getattr(Array.__array_ufunc__, "_vxkit", False):
        return
    dask_array_ufunc = Array.__array_ufunc__

    def __array_ufunc__(self, ufunc, method, *inputs, **kwargs):
        if is_vxkit_ufunc(ufunc):
            from dask.array.core import _should_delegate
            if any(_should_delegate(self, x) for x in inputs + kwargs.get("out", ())):
                return NotImplemented
            return array_ufunc(ufunc, method, *inputs, **kwargs)
        return dask_array_ufunc(self, ufunc, method, *inputs, **kwargs)

    __array_ufunc__._vxkit = True
    __array_ufunc__.__doc__ = dask_array_ufunc.__doc__
    Array.__array_ufunc__ = __array_ufunc__


install()

"""vxkit ufuncs and their methods over dask arrays: lazy, a dask array out, and the bits of the
single-process call on the whole array, also on a local cluster of worker processes (loopback only)."""

import os
import runpy
import types

import numpy as np
import pytest

pytest.importorskip("dask.array")
distributed = pytest.importorskip("distributed")

EXAMPLE = os.path.join(os.path.dirname(__file__), "..", "..", "examples", "dask_chunks.py")


def bits(a):
    a = np.ascontiguousarray(a)
    return a.view(f"u{a.dtype.itemsize // 2}" if a.dtype.kind == "c" else f"u{a.dtype.itemsize}")


def same(lazy, eager):
    """lazy is a dask array (or a tuple of them) whose values have eager's type and bits."""
    import dask.array as da
    lazy, eager = (lazy, eager) if isinstance(lazy, tuple) else ((lazy,), (eager,))
    for a, b in zip(lazy, eager, strict=True):
        assert isinstance(a, da.Array)
        with np.errstate(all="ignore"):
            got = a.compute(scheduler="sync")
        assert got.dtype == np.asarray(b).dtype and np.array_equal(bits(got), bits(b))


def operands_for(ufunc, n=1000, seed=3):
    """Operands of ufunc's double loop (an integer one for the bit operations), with specials."""
    rng = np.random.default_rng(seed)
    integer = ufunc.__name__.startswith("bit")
    out = []
    for _ in range(ufunc.nin):
        x = rng.integers(-100, 100, n).astype(np.int16) if integer else rng.standard_normal(n) * 4
        if not integer:
            # The sign of a NaN has other bits in a 16-byte block than alone, and blocks start at
            # other alignments in a chunk than in the whole array.
            x[::37], x[::41], x[::43] = 1.0 if ufunc.__name__ == "sign" else np.nan, -0.0, np.inf
        out.append(x)
    return out


def test_every_ufunc_is_lazy_on_dask_arrays_with_the_bits_of_one_call():
    import dask.array as da
    import vxkit
    for name in vxkit.ufuncs:
        f = getattr(vxkit, name)
        xs = operands_for(f)
        with np.errstate(all="ignore"):
            same(f(*[da.from_array(x, chunks=(301, 250, 449)) for x in xs]), f(*xs))


def test_methods_on_dask_arrays_gather_their_axes_and_keep_the_bits():
    import dask.array as da
    import vxkit
    m = np.random.default_rng(5).standard_normal((40, 30)) * 1e3
    d = da.from_array(m, chunks=(15, 7))
    x, y = m[0], m[:, 1]
    dx, dy = d[0], d[:, 1]
    mask = m > 0
    cases = [
        (lambda a: vxkit.plus.reduce(a, axis=None), d, m),
        (lambda a: vxkit.plus.reduce(a, axis=(0, 1), keepdims=True), d, m),
        (lambda a: vxkit.times.reduce(a, axis=1), d, m),
        (lambda a: vxkit.max.reduce(a), d, m),
        (lambda a: vxkit.min.reduce(a, axis=0, where=mask, initial=np.inf), d, m),
        (lambda a: vxkit.plus.accumulate(a, axis=1), d, m),
        (lambda a: vxkit.plus.reduceat(a, [0, 3, 3, 20], axis=1), d, m),
        (lambda a: vxkit.plus.reduce(np.int8(1) + a.astype(np.int8)), d, m),  # saturating, index order
        (vxkit.sincos, dx, x),
        (vxkit.frexp, dy, y),
        (lambda a: vxkit.hypot.outer(a, a[:5]), dx, x),
        (vxkit.promote.sqrt, dx, x),
    ]
    for call, lazy, eager in cases:
        same(call(lazy), call(eager))
    # The complex type the lazy promote result needs before its values: the eager values widened.
    same(vxkit.promote.sqrt(np.abs(dx)), vxkit.promote.sqrt(np.abs(x)).astype(np.complex128))
    out = da.zeros(x.shape, chunks=7)
    assert vxkit.sqrt(dx, out=out) is out
    same(out, vxkit.sqrt(x))
    with pytest.raises(TypeError, match="in place"):
        vxkit.plus.at(dx, [0], 1.0)


def test_the_adapter_comes_with_a_later_import_of_dask():
    import subprocess
    import sys
    code = ("import sys, vxkit; assert 'dask.array' not in sys.modules\n"
            "import dask.array as da\n"
            "s, c = vxkit.sincos(da.ones(4, chunks=2))\n"
            "assert isinstance(s, da.Array) and s.compute()[0] == vxkit.sincos(1.0)[0]\n")
    subprocess.run([sys.executable, "-c", code], check=True, timeout=120)


def test_tasks_run_the_binding_on_one_thread():
    import vxkit
    from vxkit.dask import one_thread
    before = vxkit.get_num_threads()
    vxkit.set_num_threads(4)
    try:
        assert one_thread(lambda b: vxkit.get_num_threads())(None) == 1
        assert vxkit.get_num_threads() == 4
    finally:
        vxkit.set_num_threads(before)


def load_example():
    # Run as a module of its own name that is not importable, so that its functions travel to the
    # workers by value.
    return types.SimpleNamespace(**runpy.run_path(EXAMPLE, run_name="dask_chunks"))


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=3, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address=None, timeout=60) as cluster, \
            distributed.Client(cluster, timeout=60) as client:
        yield client


def test_chunks_on_worker_processes_give_the_single_process_bits(client):
    import dask.array as da
    pids = client.run(os.getpid, wait=True)
    assert len(set(pids.values())) == 3 and os.getpid() not in pids.values()

    example = load_example()
    # Uneven chunks, so blocks start at other alignments than in the whole array.
    same, _, _ = example.compare(client, 300_001, 37_501)
    assert same

    # The chunks ran in more than one worker process.
    ran_in = da.map_blocks(lambda b: np.full(1, os.getpid()), da.zeros(12, chunks=1), dtype=int)
    assert len(set(client.compute(ran_in, sync=True).tolist())) > 1


def test_library_exception_reaches_the_client(client):
    import dask.array as da
    import vxkit
    base = da.from_array(np.int8([3, 3, 3, 3]), chunks=2)
    exponent = da.from_array(np.int8([2, 2, -1, 2]), chunks=2)
    with pytest.raises(vxkit.IntegerPowerError, match="exponent is not a non-negative integer"):
        client.compute(vxkit.power(base, exponent), sync=True)

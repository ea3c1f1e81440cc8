"""The thread pool of the loops: bits, stops, exceptions and warnings are those of one thread, for every
thread count, size around the threshold, and operand layout (misaligned, strided, reversed)."""

import os
import subprocess
import sys
import threading
import time
import warnings

import numpy as np
import pytest

import vxkit

THREADS = (1, 2, 3, 8)
GRAIN = vxkit._vxkit._grain
THRESHOLD = vxkit._vxkit._parallel_threshold
SIZES = (THRESHOLD - 1, THRESHOLD, THRESHOLD + GRAIN + 3, 6 * THRESHOLD + 11)


@pytest.fixture(autouse=True)
def pieces_on_every_thread():
    """Helpers woken for every loop past the threshold, however cheap (the loops time themselves)."""
    before, work = vxkit.get_num_threads(), vxkit._vxkit._seconds_per_thread()
    vxkit._vxkit._set_seconds_per_thread(0.0)
    yield
    vxkit.set_num_threads(before)
    vxkit._vxkit._set_seconds_per_thread(work)


def bits(a):
    a = np.ascontiguousarray(a)
    return a.view(f"u{a.dtype.itemsize // 2}" if a.dtype.kind == "c" else f"u{a.dtype.itemsize}")


def placed(values, byte_offset, step=1):
    """values copied into a view that starts byte_offset bytes past a 16-byte boundary, every step-th
    element of a larger buffer (a negative step reverses it)."""
    n, size = len(values), values.dtype.itemsize
    raw = np.zeros(n * abs(step) * size + 32, np.uint8)
    start = (-raw.ctypes.data) % 16 + byte_offset
    view = np.frombuffer(raw[start:start + n * abs(step) * size].data, dtype=values.dtype)
    view = view[::step] if step > 0 else view[::-1][::-step]
    view[:] = values
    return view


# (byte offset, step): aligned, one element off 16 bytes, not element-aligned, strided, reversed.
LAYOUTS = [(0, 1), (8, 1), (4, 1), (1, 1), (0, 3), (0, -1)]


def special_values(n, dtype, seed=7):
    """Normal numbers with NaNs of both signs, negatives (that stop sqrt and log), zeros and huge
    values sprinkled in."""
    rng = np.random.default_rng(seed)
    x = rng.standard_normal(n).astype(dtype) * dtype(3)
    for value, every in ((np.nan, 5), (-np.nan, 7), (0.0, 11), (-0.0, 13), (1e30, 17), (np.inf, 19)):
        x[rng.integers(0, n, max(1, n // every))] = value
    return x


def run_each(threads, call):
    """call()'s results and warnings for each thread count."""
    out = []
    for t in threads:
        vxkit.set_num_threads(t)
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            with np.errstate(all="warn"):
                result = call()
        out.append((result if isinstance(result, tuple) else (result,), sorted({str(w.message) for w in caught})))
    return out


def assert_same_as_one_thread(call):
    (first, warned), *rest = run_each(THREADS, call)
    for t, (results, w) in zip(THREADS[1:], rest):
        assert w == warned, t
        for a, b in zip(results, first):
            assert a.dtype == b.dtype and np.array_equal(bits(a), bits(b)), t


@pytest.mark.parametrize("n", SIZES)
@pytest.mark.parametrize("offset,step", LAYOUTS)
@pytest.mark.parametrize("dtype", [np.float64, np.float32])
def test_unary_bits_and_warnings_do_not_depend_on_threads(n, offset, step, dtype):
    x = placed(special_values(n, dtype), offset, step)
    # sign: SIMD blocks and scalar elements give other NaN bits; sqrt and log: stops; sincos: two outputs.
    for f in (vxkit.sign, vxkit.sqrt, vxkit.log, vxkit.exp, vxkit.sincos):
        assert_same_as_one_thread(lambda: f(x))
    out = placed(np.zeros(n, dtype), (offset + 8) % 16, step)
    assert_same_as_one_thread(lambda: vxkit.sign(x, out=out).copy())


@pytest.mark.parametrize("n", SIZES[1:])
@pytest.mark.parametrize("offset,step", LAYOUTS)
def test_binary_bits_do_not_depend_on_threads(n, offset, step):
    a = placed(special_values(n, np.float64, seed=1), offset, step)
    b = special_values(n, np.float64, seed=2)
    for f in (vxkit.plus, vxkit.rdivide, vxkit.hypot, vxkit.max):
        assert_same_as_one_thread(lambda: f(a, b))
        assert_same_as_one_thread(lambda: f(a, 2.5))
        assert_same_as_one_thread(lambda: f(a.astype(np.float32), np.float32(-0.0)))


def test_a_flag_raised_in_any_piece_reaches_the_caller():
    n = 12 * THRESHOLD
    vxkit.set_num_threads(8)
    for at in range(0, n, GRAIN):  # every piece, whichever thread runs it
        b = np.ones(n)
        b[at] = 0.0
        with pytest.warns(RuntimeWarning, match="divide by zero"), np.errstate(divide="warn"):
            vxkit.rdivide(np.ones(n), b)
    with warnings.catch_warnings():  # no worker keeps a flag from a loop before
        warnings.simplefilter("error")
        vxkit.rdivide(np.ones(n), np.ones(n))


def test_library_exception_from_any_piece_surfaces_as_in_one_thread():
    n = 12 * THRESHOLD
    base = np.full(n, 3, np.int8)
    for t in THREADS:
        vxkit.set_num_threads(t)
        for at in (0, GRAIN - 1, GRAIN, n // 2, n - 1):
            exponent = np.full(n, 2, np.int8)
            exponent[at] = -1
            with pytest.raises(vxkit.IntegerPowerError, match="exponent is not a non-negative integer"):
                vxkit.power(base, exponent)
        assert np.all(vxkit.power(base, np.full(n, 2, np.int8)) == 9)  # the pool still serves


@pytest.mark.parametrize("n", [1, 255, 4096, 8192 * 3 + 17, 300_001])
@pytest.mark.parametrize("dtype", [np.float64, np.float32, np.complex128])
def test_reduce_bits_do_not_depend_on_threads_or_buffer_size(n, dtype):
    x = special_values(n, np.float64)
    x[np.isinf(x) | np.isnan(x)] = 1.5
    x = x.astype(dtype) + (0.25j * x[::-1] if dtype == np.complex128 else 0)
    results = set()
    for bufsize in (4096, 8192, 1 << 16):
        with np.errstate(all="ignore"):
            old = np.setbufsize(bufsize)
            try:
                for t in THREADS:
                    vxkit.set_num_threads(t)
                    for f in (vxkit.plus, vxkit.times, vxkit.max, vxkit.min):
                        results.add((f.__name__, bits(np.atleast_1d(f.reduce(x))).tobytes()))
            finally:
                np.setbufsize(old)
    assert len(results) == 4


def test_thread_count_api():
    vxkit.set_num_threads(3)
    assert vxkit.get_num_threads() == 3
    with pytest.raises(ValueError):
        vxkit.set_num_threads(0)
    assert vxkit.get_num_threads() == 3
    code = "import os, vxkit; print(vxkit.get_num_threads(), len(os.sched_getaffinity(0)))"
    for env, expected in (({"VXKIT_NUM_THREADS": "5"}, lambda cores: 5), ({}, lambda cores: cores),
                          ({"VXKIT_NUM_THREADS": "zero"}, lambda cores: cores)):
        run = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True,
                             env={k: v for k, v in os.environ.items() if k != "VXKIT_NUM_THREADS"} | env)
        threads, cores = map(int, run.stdout.split())
        assert threads == expected(cores), env


def test_loops_run_without_the_gil():
    x = np.ones(4_000_000)
    vxkit.set_num_threads(1)
    count, stop = [0], threading.Event()

    def spin():
        while not stop.is_set():
            count[0] += 1

    spinner = threading.Thread(target=spin)
    spinner.start()
    try:
        time.sleep(0.01)
        before = count[0]
        for _ in range(5):
            vxkit.sin(x)  # a Python thread holding the GIL here would stall the spinner
        during = count[0] - before
    finally:
        stop.set()
        spinner.join()
    assert during > 1000

"""Every loop of every ufunc against the library's array entry on contiguous buffers, bit for bit,
over every memory layout numpy can hand an inner loop."""

import warnings

import numpy as np
import pytest

import vxkit
from reference import COMPLEX, bits, expected, operand

SEED = 20260115
N = 1031  # above one stack buffer of every element type, odd so that SIMD blocks leave a tail

LOOPS = [(name, sig) for name in vxkit.ufuncs for sig in getattr(vxkit, name).types]


def unaligned(a):
    """A copy of a at an address one byte past an element boundary."""
    raw = np.zeros(a.nbytes + 1, np.uint8)
    view = raw[1:].view(a.dtype)
    view[...] = a
    return view


def strided(a, step):
    """A view of a copy of a whose elements lie step apart (step may be negative)."""
    buf = np.zeros(len(a) * abs(step), a.dtype)
    view = buf[::step] if step > 0 else buf[::step][: len(a)]
    view[...] = a
    return view


def layouts(ins):
    """(what, operands, out, strides of the entry call in the reference) for each layout."""
    n = len(ins[0])
    yield "contiguous", ins, None, [1] * len(ins)
    yield "stride 3", [strided(a, 3) for a in ins], None, [1] * len(ins)
    yield "negative stride", [strided(a, -1) for a in ins], None, [1] * len(ins)
    yield "negative stride -2", [strided(a, -2) for a in ins], None, [1] * len(ins)
    yield "unaligned", [unaligned(a) for a in ins], None, [1] * len(ins)
    yield "zero-size", [a[:0] for a in ins], None, [1] * len(ins)
    for k in range(len(ins)):
        views = [a[:1] if j == k else a for j, a in enumerate(ins)]
        yield f"operand {k} broadcast", views, (n if len(ins) == 1 else None), [0 if j == k else 1
                                                                               for j in range(len(ins))]


@pytest.mark.parametrize("name,sig", LOOPS, ids=[f"{n}-{s}" for n, s in LOOPS])
def test_loop_matches_entry_in_every_layout(lib, name, sig):
    ufunc = getattr(vxkit, name)
    rng = np.random.default_rng(SEED)
    ins = [operand(rng, name, sig, k, N) for k in range(ufunc.nin)]
    out_dtype = np.dtype(sig[-1])
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", RuntimeWarning)
        for what, views, out_count, strides in layouts(ins):
            count = out_count or max(len(v) for v in views)
            if count == 1 and len(views[0]) == 1 and len(views) == 1:
                count = 1
            contiguous = [(v[:1] if s == 0 else v).copy() for v, s in zip(views, strides)]  # aligned too
            want = expected(lib, name, sig, contiguous, strides, count)
            if out_count:
                got = np.zeros(count, out_dtype)
                ufunc(*views, out=got, signature=sig)
            else:
                got = ufunc(*views, signature=sig)
            check(got, want, contiguous, strides, f"{name} {sig} {what}")

        # out= the first input itself, and a strided output.
        if np.dtype(sig[0]) == out_dtype:
            inplace = ins[0].copy()
            want = expected(lib, name, sig, ins, [1] * len(ins), N)
            ufunc(inplace, *ins[1:], out=inplace, signature=sig)
            check(inplace, want, ins, [1] * len(ins), f"{name} {sig} out= aliasing the input")
        target = np.zeros(2 * N, out_dtype)[::-2]
        ufunc(*ins, out=target, signature=sig)
        check(target, expected(lib, name, sig, ins, [1] * len(ins), N), ins, [1] * len(ins),
              f"{name} {sig} negative-stride out=")


def check(got, want, operands, strides, what):
    got_bits, want_bits = bits(got), bits(want)
    differ = got_bits != want_bits
    if not differ.any():
        return
    # Which payload an element with two NaN operands carries is left open by the library.
    width = 2 if got.dtype.kind == "c" else 1
    nan_pair = np.ones(len(want), bool)
    for x, s in zip(operands, strides):
        element = np.isnan(x) if x.dtype.kind in "fc" else np.zeros(len(x), bool)
        nan_pair &= element[np.arange(len(want)) * s]
    allowed = np.repeat(nan_pair & (len(operands) == 2), width) & np.isnan(
        np.ascontiguousarray(got).view(got.real.dtype) if got.dtype.kind == "c" else got)
    bad = np.flatnonzero(differ & ~allowed)
    if len(bad):
        i = bad[0] // width
        pytest.fail(f"{what}: element {i} of {len(want)} (seed {SEED}): got {got_bits[bad[0]]:#x}, "
                    f"expected {want_bits[bad[0]]:#x}; operands "
                    + ", ".join(f"{x[i * s]!r}" for x, s in zip(operands, strides)))

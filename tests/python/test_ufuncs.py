"""Every loop of every ufunc against the library's array entry on contiguous buffers, bit for bit,
over every memory layout numpy can hand an inner loop."""

import warnings

import numpy as np
import pytest

import vxkit
from reference import COMPLEX, bits, expected, operand

SEED = 20260115
N = 1031  # above one stack buffer of every element type, odd so that SIMD blocks leave a tail

# Every loop of the top-level ufuncs and of the namespaces of the library's mixed instances.
UFUNCS = {name: getattr(vxkit, name) for name in vxkit.ufuncs}
for _space in (vxkit.saturating, vxkit.mixed):
    UFUNCS.update({f"{_space.__name__.split('.')[-1]}.{f.__name__}": f for f in vars(_space).values()
                   if isinstance(f, np.ufunc)})
LOOPS = [(name, sig) for name, f in UFUNCS.items() for sig in f.types]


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


def results(r):
    return r if isinstance(r, tuple) else (r,)


@pytest.mark.parametrize("name,sig", LOOPS, ids=[f"{n}-{s}" for n, s in LOOPS])
def test_loop_matches_entry_in_every_layout(lib, name, sig):
    ufunc = UFUNCS[name]
    name = ufunc.__name__
    rng = np.random.default_rng(SEED)
    ins = [operand(rng, name, sig, k, N) for k in range(ufunc.nin)]
    out_dtypes = [np.dtype(c) for c in sig.split("->")[1]]
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", RuntimeWarning)
        for what, views, out_count, strides in layouts(ins):
            count = out_count or max(len(v) for v in views)
            contiguous = [(v[:1] if s == 0 else v).copy() for v, s in zip(views, strides)]  # aligned too
            want = expected(lib, name, sig, contiguous, strides, count)
            if out_count:
                got = tuple(np.zeros(count, d) for d in out_dtypes)
                ufunc(*views, out=got, signature=sig)
            else:
                got = ufunc(*views, signature=sig)
            check(got, want, contiguous, strides, f"{name} {sig} {what}", name)

        # out= the first input itself, and strided outputs.
        if np.dtype(sig[0]) == out_dtypes[0]:
            inplace = ins[0].copy()
            outs = (inplace,) + tuple(np.zeros(N, d) for d in out_dtypes[1:])
            ufunc(inplace, *ins[1:], out=outs, signature=sig)
            check(outs, expected(lib, name, sig, ins, [1] * len(ins), N), ins, [1] * len(ins),
                  f"{name} {sig} out= aliasing the input", name)
        targets = tuple(np.zeros(2 * N, d)[::-2] for d in out_dtypes)
        ufunc(*ins, out=targets, signature=sig)
        check(targets, expected(lib, name, sig, ins, [1] * len(ins), N), ins, [1] * len(ins),
              f"{name} {sig} negative-stride out=", name)


def check(got, want, operands, strides, what, name):
    for k, (g, w) in enumerate(zip(results(got), results(want))):
        check_one(g, w, operands, strides, what + (f" (output {k})" if isinstance(want, tuple) else ""), name)


def check_one(got, want, operands, strides, what, name):
    got_bits, want_bits = bits(got), bits(want)
    differ = got_bits != want_bits
    if not differ.any():
        return
    width = 2 if got.dtype.kind == "c" else 1
    index = np.arange(len(want))
    got_nan = np.isnan(np.ascontiguousarray(got).view(got.real.dtype) if got.dtype.kind == "c" else got)
    if len(operands) == 2:
        # Which payload an element with two NaN operands carries is left open by the library.
        nan_pair = np.ones(len(want), bool)
        for x, s in zip(operands, strides):
            element = np.isnan(x) if x.dtype.kind in "fc" else np.zeros(len(x), bool)
            nan_pair &= element[index * s]
        allowed = np.repeat(nan_pair, width) & got_nan
    elif name == "sign" and got.dtype.kind == "f":
        # A NaN's sign is the all-ones pattern in the library's SIMD blocks and the quieted NaN
        # elsewhere; which one an element gets depends on where it falls.
        x = bits(operands[0])[index * strides[0]]
        quiet = x | x.dtype.type({8: 1 << 51, 4: 1 << 22, 2: 1 << 9}[x.itemsize])
        allowed = got_nan & np.isnan(operands[0][index * strides[0]]) & (
            (got_bits == np.iinfo(got_bits.dtype).max) | (got_bits == quiet))
    else:
        allowed = np.zeros(len(got_bits), bool)
    bad = np.flatnonzero(differ & ~allowed)
    if len(bad):
        i = bad[0] // width
        pytest.fail(f"{what}: element {i} of {len(want)} (seed {SEED}): got {got_bits[bad[0]]:#x}, "
                    f"expected {want_bits[bad[0]]:#x}; operands "
                    + ", ".join(f"{x[i * s]!r}" for x, s in zip(operands, strides)))

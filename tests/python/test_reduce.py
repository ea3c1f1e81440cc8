"""Reductions: identities, reorderable ufuncs over several axes, empty arrays, where=, and the blocked
summation order of plus, times, max and min."""

import numpy as np
import pytest

import vxkit

# Integer-valued doubles: every order gives numpy's exact values.
M = np.arange(2 * 3 * 4 * 5, dtype=np.float64).reshape(2, 3, 4, 5) % 7 - 3
MASK = (np.arange(M.size).reshape(M.shape) % 3) != 0

CASES = [  # (vxkit ufunc, numpy ufunc, keyword arguments)
    ("plus", np.add, {"axis": None}),
    ("plus", np.add, {"axis": (0, 2)}),
    ("plus", np.add, {"axis": (1, 3), "keepdims": True}),
    ("plus", np.add, {"axis": None, "where": MASK}),
    ("plus", np.add, {"axis": 2, "where": MASK, "initial": 10.0}),
    ("times", np.multiply, {"axis": (0, 1, 3)}),
    ("times", np.multiply, {"axis": None, "where": MASK}),
    ("max", np.fmax, {"axis": None}),
    ("max", np.fmax, {"axis": (0, 3)}),
    ("min", np.fmin, {"axis": (2, 1), "where": MASK, "initial": 100.0}),
]


@pytest.mark.parametrize("name,numpy_ufunc,kwargs", CASES)
def test_reduce_as_numpy(name, numpy_ufunc, kwargs):
    got = getattr(vxkit, name).reduce(M, **kwargs)
    want = numpy_ufunc.reduce(M, **kwargs)
    assert np.shape(got) == np.shape(want) and np.array_equal(got, want)


def test_identities_and_empty_reductions():
    assert vxkit.plus.identity == 0 and vxkit.times.identity == 1
    assert vxkit.max.identity is None and vxkit.minus.identity is None
    empty = np.zeros((0, 3))
    assert np.array_equal(vxkit.plus.reduce(empty, axis=0), [0.0, 0.0, 0.0])
    assert vxkit.times.reduce(empty, axis=None) == 1.0
    assert np.array_equal(vxkit.max.reduce(empty, axis=1), np.zeros(0))
    for f in (vxkit.max, vxkit.min):
        with pytest.raises(ValueError):
            f.reduce(empty, axis=0)
    # A ufunc that is not reorderable reduces over one axis only, as in numpy.
    with pytest.raises(ValueError):
        vxkit.minus.reduce(M, axis=(0, 1))


def lanes_then_tree(x, lanes=256, block=4096):
    """The documented order, written out with numpy's scalar adds."""
    total = np.float64(0.0)
    for first in range(0, len(x), block):
        part = x[first:first + block]
        acc = part[:lanes].copy()
        for j in range(lanes, len(part), lanes):
            acc[:len(part[j:j + lanes])] += part[j:j + lanes]
        w = len(acc)
        while w > 1:
            h = (w + 1) // 2
            acc[:w - h] += acc[h:w]
            w = h
        total += acc[0]
    return total


def test_plus_reduce_follows_the_documented_order():
    rng = np.random.default_rng(4)
    for n in (1, 255, 4096 + 300, 3 * 8192 + 17):
        x = rng.standard_normal(n) * 10.0 ** rng.integers(-8, 8, n)
        assert vxkit.plus.reduce(x) == lanes_then_tree(x)
        assert vxkit.plus.reduce(x[::-2]) == lanes_then_tree(x[::-2].copy())


def test_saturating_integer_plus_keeps_index_order():
    x = np.int8([100, 100, -100, -100])
    assert vxkit.plus.reduce(x) == -73  # 100, 127 (saturated), 27, -73
    assert vxkit.plus.reduce(np.tile(x, 3000)) == vxkit.plus.reduce(x)

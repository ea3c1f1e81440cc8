"""Property tests: results do not depend on the memory layout, and integer sums and products are the
exact values saturated to the type."""

import warnings

import numpy as np
import pytest

hypothesis = pytest.importorskip("hypothesis")
from hypothesis import given, settings, strategies as st  # noqa: E402
from hypothesis.extra import numpy as hnp  # noqa: E402

import vxkit  # noqa: E402
from reference import bits  # noqa: E402

FLOAT_TYPES = [np.float64, np.float32, np.complex128, np.complex64]
INTEGER_TYPES = [np.int8, np.uint8, np.int16, np.uint16, np.int32, np.uint32, np.int64, np.uint64]


@st.composite
def strided_view(draw, dtype, shape):
    """An array of dtype and shape, as a view with drawn steps (negative too) into a larger buffer."""
    steps = [draw(st.sampled_from([1, 2, 3, -1, -2])) for _ in shape]
    big = tuple(n * abs(s) for n, s in zip(shape, steps))
    buf = draw(hnp.arrays(dtype, big, elements=hnp.from_dtype(np.dtype(dtype), allow_nan=True)))
    return buf[tuple(slice(None, None, s) for s in steps)]


shapes = hnp.array_shapes(min_dims=1, max_dims=3, min_side=0, max_side=9)


@settings(max_examples=150, deadline=None)
@given(data=st.data(), name=st.sampled_from(["plus", "times", "rdivide", "min", "power", "hypot", "sqrt", "log",
                                              "exp", "isnan"]),
       dtype=st.sampled_from(FLOAT_TYPES), shape=shapes)
def test_layout_does_not_change_the_bits(data, name, dtype, shape):
    f = getattr(vxkit, name)
    operands = [data.draw(strided_view(dtype, shape)) for _ in range(f.nin)]
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", RuntimeWarning)
        got = f(*operands)
        want = f(*[np.array(x, order="C") for x in operands])
    assert got.dtype == want.dtype and got.shape == want.shape
    # Which payload an element with two NaN operands carries is left open; every other bit is fixed.
    same = np.array_equal(bits(got), bits(want))
    assert same or (f.nin == 2 and np.array_equal(np.isnan(got), np.isnan(want))
                    and np.array_equal(bits(got[~np.isnan(got)]), bits(want[~np.isnan(want)])))


@settings(max_examples=200, deadline=None)
@given(data=st.data(), dtype=st.sampled_from(INTEGER_TYPES), shape=shapes,
       op=st.sampled_from([("plus", lambda a, b: a + b), ("minus", lambda a, b: a - b),
                           ("times", lambda a, b: a * b)]))
def test_integer_arithmetic_is_exact_then_saturated(data, dtype, shape, op):
    name, exact = op
    a = data.draw(strided_view(dtype, shape))
    b = data.draw(strided_view(dtype, shape))
    info = np.iinfo(dtype)
    want = np.clip(exact(a.astype(object), b.astype(object)), int(info.min), int(info.max))
    got = getattr(vxkit, name)(a, b)
    assert got.dtype == dtype and got.astype(object).tolist() == want.tolist()


@settings(max_examples=100, deadline=None)
@given(x=hnp.arrays(np.float64, shapes, elements=st.floats(allow_nan=True, allow_infinity=True)))
def test_promote_keeps_the_real_results_before_the_stop(x):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", RuntimeWarning)
        got, plain = vxkit.promote.sqrt(x), vxkit.sqrt(x)
    if not (x < 0).any():
        assert got.dtype == np.float64 and np.array_equal(bits(got), bits(plain))
        return
    assert got.dtype == np.complex128
    stop = np.flatnonzero((x < 0).ravel())[0]
    assert np.array_equal(bits(got.ravel().real[:stop]), bits(plain.ravel()[:stop]))
    # From the stop on: the complex root of (x, +0.0).
    assert np.array_equal(bits(got.ravel()[stop:]), bits(vxkit.sqrt(x.astype(np.complex128)).ravel()[stop:]))

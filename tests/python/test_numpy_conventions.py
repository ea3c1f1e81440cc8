"""The same calls through numpy and vxkit: values, dtypes, shapes and warnings agree, except for the
documented differences, which are listed here with what each side gives."""

import os
import re
import sys
import warnings

import numpy as np
import pytest

import vxkit
from reference import bits

sys.path.insert(0, os.path.dirname(__file__))
import numpy_suite  # noqa: E402

DOCS = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "python.md")
F16, F32, F64 = np.float16, np.float32, np.float64


def same_values(got, want, ulps):
    """Equal dtype and shape; integers and bools exactly, floating values within ulps with the same
    sign of zero and NaN in the same places."""
    got, want = np.asarray(got), np.asarray(want)
    assert (got.dtype, got.shape) == (want.dtype, want.shape)
    if got.dtype.kind not in "fc":
        return np.array_equal(got, want)
    parts = [(got.real, want.real), (got.imag, want.imag)] if got.dtype.kind == "c" else [(got, want)]
    for g, w in parts:
        nan = np.isnan(w)
        if not np.array_equal(np.isnan(g), nan) or not np.array_equal(np.signbit(g[~nan]), np.signbit(w[~nan])):
            return False
        if ulps == 0:
            if not np.array_equal(g[~nan], w[~nan]):
                return False
        else:
            np.testing.assert_array_max_ulp(g[~nan], w[~nan], maxulp=ulps)
    return True


SAME = [
    # (numpy's name, operands, ulps allowed, what)
    ("add", (1.5, 2), 0, "Python float with Python int is float64"),
    ("true_divide", (1, 3), 0, "Python ints divide to float64"),
    ("multiply", (3, 0.5), 0, "Python int times float"),
    ("add", (np.arange(3), 0.5), 0, "int64 array with a Python float is float64"),
    ("add", (np.int8([1, 2]), 0.5), 0, "int8 array with a Python float is float16, by value"),
    ("add", (np.int8([100]), 1000), 0, "a Python int beyond int8 widens the array type"),
    ("add", (np.float32([1, 2]), np.array([0.1, 0.2])), 0, "float32 with float64 is float64"),
    ("add", (np.float32([1.5]), 0.25), 0, "a Python float keeps float32"),
    ("subtract", (np.uint8([3]), np.int8([5])), 0, "uint8 with int8 is int16"),
    ("add", (np.int64([1]), np.uint64([2])), 0, "int64 with uint64 is float64"),
    ("true_divide", (np.int8([7, -7]), np.int8([2, 2])), 0, "integer division is true division"),
    ("true_divide", (np.array([True, False]), np.array([True, True])), 0, "booleans divide to float64"),
    ("add", (np.complex64([1j]), np.array([1.0])), 0, "complex64 with float64 is complex128"),
    ("multiply", (np.complex64([1 + 1j]), 2.0), 0, "a Python float keeps complex64"),
    ("power", (2, 0.5), 0, "int to a float power"),
    ("power", (np.arange(4), 0.5), 1, "int array to a float power"),
    ("power", (np.int8([2, 3]), np.int8([3, 2])), 0, "int8 powers stay int8"),
    ("add", (np.ones((3, 1)), np.ones(4)), 0, "broadcast shapes"),
    ("add", (np.float64(1.0), np.float32(2.0)), 0, "numpy scalars give a numpy scalar"),
    ("sqrt", (np.float16([2.0, 4.0, 0.25]),), 0, "float16 in, float16 out"),
    ("multiply", (np.float16([300.0]), np.float16([300.0])), 0, "float16 overflow to Inf"),
    ("exp", (np.int8([1, 2]),), 1, "int8 computes in float16"),
    ("sin", (np.int16([1, 2]),), 1, "int16 computes in float32"),
    ("sqrt", (np.arange(3),), 0, "int64 computes in float64"),
    ("add", (np.array([True, False]), np.array([True, True])), 0, "bool plus bool is logical or"),
    ("multiply", (np.array([True, False]), np.array([True, True])), 0, "bool times bool is logical and"),
    ("invert", (np.array([True, False]),), 0, "the complement of a mask is a mask"),
    ("bitwise_xor", (np.array([True, False]), np.array([True, True])), 0, "bitwise operations on masks"),
    ("absolute", (np.array([True, False]),), 0, "abs of a mask"),
    ("fmax", (np.array([True, False]), np.array([False, False])), 0, "fmax of masks"),
    ("invert", (np.int16([0, -1, 5]),), 0, "bit complement"),
    ("negative", (np.array([0.0, -0.0, np.inf]),), 0, "negation flips the sign bit"),
    ("absolute", (np.array([-0.0, -np.inf, 3 + 4j]),), 0, "abs of a complex value is real"),
    ("fmax", (np.array([np.nan, 1.0, np.nan]), np.array([2.0, np.nan, np.nan])), 0, "fmax skips NaN"),
    ("fmin", (np.float32([np.nan, 1.0]), np.float32([2.0, np.nan])), 0, "fmin skips NaN"),
    ("trunc", (np.array([-0.5, 2.7, -np.inf]),), 0, "trunc keeps the sign of a zero"),
    ("floor", (np.array([-0.5, 0.5, -0.0]),), 0, "floor"),
    ("ceil", (np.array([-0.5, 0.5]),), 0, "ceil keeps the sign of a zero"),
    ("arcsin", (np.array([0.5, -1.0, 1.0, 2.0]),), 1, "arcsin, NaN beyond the domain"),
    ("arccosh", (np.array([1.0, 2.0, 0.5]),), 1, "arccosh, NaN below 1"),
    ("arctanh", (np.array([0.5, 1.0, -1.0]),), 1, "arctanh, Inf at 1"),
    ("exp2", (np.array([3.0, -1.0, -np.inf]),), 1, "exp2"),
    ("log", (np.array([0.0, -1.0, np.inf]),), 0, "log: -Inf at 0, NaN below"),
    ("isnan", (np.array([np.nan, 1.0]),), 0, "classification gives a mask"),
    ("sign", (np.array([-2.0, 0.0, -0.0, np.nan]),), 0, "sign of real values"),
    ("frexp", (np.array([8.0, 0.0]),), 0, "frexp returns the mantissa first"),
]


def numpy_and_vxkit(name):
    alias = vxkit.numpy_aliases.get(name, name)
    return getattr(np, name), getattr(vxkit, alias)


@pytest.mark.parametrize("name,operands,ulps,what", SAME, ids=[c[3] for c in SAME])
def test_same_call_same_result(name, operands, ulps, what):
    ours, theirs = numpy_and_vxkit(name)
    with np.errstate(all="ignore"):
        want, got = ours(*operands), theirs(*operands)
    for g, w in zip(got if isinstance(got, tuple) else (got,), want if isinstance(want, tuple) else (want,)):
        assert type(g) is type(w), what
        assert same_values(g, w, ulps), f"{what}: {g!r} vs numpy {w!r}"


WARNINGS = [
    # (numpy's name, operands): numpy's warnings are vxkit's
    ("sqrt", (np.array([-1.0]),)),
    ("sqrt", (np.float32([-1.0]),)),
    ("log", (np.array([0.0]),)),
    ("log", (np.array([-1.0]),)),
    ("log2", (np.array([-0.0]),)),
    ("log10", (np.float16([0.0]),)),
    ("log1p", (np.array([-1.0]),)),
    ("exp", (np.array([1000.0]),)),
    ("exp", (np.float32([-200.0]),)),
    ("expm1", (np.array([710.0]),)),
    ("arccos", (np.array([2.0]),)),
    ("arcsin", (np.array([-1.5]),)),
    ("arccosh", (np.array([0.5]),)),
    ("arctanh", (np.array([1.0]),)),
    ("sin", (np.array([np.inf]),)),
    ("cosh", (np.array([1000.0]),)),
    ("true_divide", (np.array([1.0]), np.array([0.0]))),
    ("true_divide", (np.array([0.0]), np.array([0.0]))),
    ("true_divide", (np.array([1]), np.array([0]))),
    ("power", (np.array([0.0]), np.array([-1.0]))),
    ("power", (np.array([-8.0]), np.array([1 / 3]))),
    ("add", (np.array([1e308]), np.array([1e308]))),
    ("multiply", (np.array([1e-300]), np.array([1e-300]))),
    ("multiply", (np.float16([1e-4]), np.float16([1e-4]))),
    ("exp", (np.float16([12.0]),)),
    ("subtract", (np.array([np.inf]), np.array([np.inf]))),
    # no warning: quiet NaN inputs, and values inside the domain
    *[(name, (np.array([np.nan] * 9, dtype),)) for name in
      ["sqrt", "exp", "log", "log2", "sin", "cos", "tan", "arcsin", "arccos", "arctanh", "floor", "ceil", "trunc",
       "sign", "tanh"] for dtype in (F64, F32)],
    ("add", (np.array([np.nan]), np.array([1.0]))),
    ("fmax", (np.array([np.nan]), np.array([1.0]))),
    ("isnan", (np.array([np.nan]),)),
    ("sqrt", (np.array([0.0, 4.0, np.inf]),)),
]


def warned(f, operands):
    with warnings.catch_warnings(record=True) as caught, np.errstate(all="warn"):
        warnings.simplefilter("always")
        f(*operands)
    return sorted(str(w.message).split(" encountered")[0] for w in caught if w.category is RuntimeWarning)


def call_id(name, operands):
    return f"{name}({', '.join(str(o.ravel()[0]) for o in operands)})-{operands[0].dtype}"


@pytest.mark.parametrize("name,operands", WARNINGS, ids=[call_id(n, a) for n, a in WARNINGS])
def test_same_call_same_warnings(name, operands):
    ours, theirs = numpy_and_vxkit(name)
    assert warned(theirs, operands) == warned(ours, operands)


WARNING_DIFFERENCES = [
    # (row, vxkit call, numpy call, numpy's warnings): numpy warns where the library's rule gives a
    # value without a floating-point exception.
    ("mod-zero", lambda: vxkit.mod(np.array([5.0]), np.array([0.0])),
     lambda: np.remainder(np.array([5.0]), np.array([0.0])), ["invalid value"]),
    ("int-zero", lambda: vxkit.mod(np.int8([5]), np.int8([0])),
     lambda: np.remainder(np.int8([5]), np.int8([0])), ["divide by zero"]),
    ("int-zero", lambda: vxkit.rem(np.int8([5]), np.int8([0])),
     lambda: np.fmod(np.int8([5]), np.int8([0])), ["divide by zero"]),
    ("int-zero", lambda: vxkit.saturating.rdivide(np.int8([1]), np.int8([0])),
     lambda: np.floor_divide(np.int8([1]), np.int8([0])), ["divide by zero"]),
]


@pytest.mark.parametrize("row,ours,theirs,theirs_warn", WARNING_DIFFERENCES,
                         ids=[f"{d[0]}-{i}" for i, d in enumerate(WARNING_DIFFERENCES)])
def test_documented_warning_difference(row, ours, theirs, theirs_warn):
    assert warned(ours, ()) == [] and warned(theirs, ()) == theirs_warn, row


def test_errstate_governs_the_ufuncs():
    with np.errstate(divide="raise"):
        with pytest.raises(FloatingPointError, match="divide by zero"):
            vxkit.rdivide(np.array([1.0]), np.array([0.0]))
    with np.errstate(all="ignore"), warnings.catch_warnings():
        warnings.simplefilter("error")
        vxkit.rdivide(np.array([1.0]), np.array([0.0]))
    old = np.seterr(over="raise")
    try:
        with pytest.raises(FloatingPointError, match="overflow"):
            vxkit.times(np.array([1e300]), np.array([1e300]))
    finally:
        np.seterr(**old)


DIFFERENCES = [
    # (row of docs/python.md, vxkit call, its value, numpy's call, numpy's value)
    ("max-min", lambda: vxkit.fmax(np.array([1 + 0j]), np.array([-2j])), [-2j],
     lambda: np.fmax(np.array([1 + 0j]), np.array([-2j])), [1 + 0j]),
    ("max-min", lambda: vxkit.max(np.array([np.nan]), np.array([1.0])), [1.0],
     lambda: np.maximum(np.array([np.nan]), np.array([1.0])), [np.nan]),
    ("mod-reset", lambda: vxkit.mod(np.array([1.0]), np.array([0.1])), [0.0],
     lambda: np.remainder(np.array([1.0]), np.array([0.1])), [0.09999999999999995]),
    ("mod-zero", lambda: vxkit.mod(np.array([5.0, -7.0]), np.array([0.0, 0.0])), [5.0, -7.0],
     lambda: np.remainder(np.array([5.0, -7.0]), np.array([0.0, 0.0])), [np.nan, np.nan]),
    ("mod-reset", lambda: vxkit.rem(np.array([-1.0]), np.array([0.1])), [0.0],
     lambda: np.fmod(np.array([-1.0]), np.array([0.1])), [-0.09999999999999995]),
    ("zero-signs", lambda: vxkit.sqrt(np.array([-0.0])), [0.0], lambda: np.sqrt(np.array([-0.0])), [-0.0]),
    ("zero-signs", lambda: vxkit.fmax(np.array([0.0]), np.array([-0.0])), [0.0],
     lambda: np.fmax(np.array([0.0]), np.array([-0.0])), [-0.0]),
    ("zero-signs", lambda: vxkit.conj(np.array([1 + 0j])), [1 + 0j],
     lambda: np.conjugate(np.array([1 + 0j])), [complex(1, -0.0)]),
    ("atan2", lambda: vxkit.atan2(np.array([0.0, -0.0]), np.array([-0.0, -0.0])), [0.0, 0.0],
     lambda: np.arctan2(np.array([0.0, -0.0]), np.array([-0.0, -0.0])), [np.pi, -np.pi]),
    ("saturating", lambda: vxkit.add(np.int8([127, -128]), np.int8([1, -1])), [127, -128],
     lambda: np.add(np.int8([127, -128]), np.int8([1, -1])), [-128, 127]),
    ("saturating", lambda: vxkit.absolute(np.int8([-128])), [127], lambda: np.absolute(np.int8([-128])), [-128]),
    ("saturating", lambda: vxkit.saturating.plus(np.int8([100]), 2.5), [103],
     lambda: np.add(np.int8([100]), 2.5), [102.5]),
    ("halves", lambda: vxkit.round(np.array([0.5, 2.5, -2.5])), [1.0, 3.0, -3.0],
     lambda: np.rint(np.array([0.5, 2.5, -2.5])), [0.0, 2.0, -2.0]),
    ("halves", lambda: vxkit.saturating.rdivide(np.int8([7]), np.int8([2])), [4],
     lambda: np.floor_divide(np.int8([7]), np.int8([2])), [3]),
    ("hypot", lambda: vxkit.hypot(np.array([np.nan]), np.array([np.inf])), [np.nan],
     lambda: np.hypot(np.array([np.nan]), np.array([np.inf])), [np.inf]),
    ("power", lambda: vxkit.power(np.array([1.0, -1.0]), np.array([np.nan, np.inf])), [np.nan, np.nan],
     lambda: np.power(np.array([1.0, -1.0]), np.array([np.nan, np.inf])), [1.0, 1.0]),
    ("branch-cuts", lambda: vxkit.arctan(np.array([2j])), [complex(-np.pi / 2, 0.5493061443340549)],
     lambda: np.arctan(np.array([2j])), [complex(np.pi / 2, 0.5493061443340549)]),
    ("branch-cuts", lambda: vxkit.log(np.array([complex(-0.0, 0.0)])), [complex(-np.inf, 0.0)],
     lambda: np.log(np.array([complex(-0.0, 0.0)])), [complex(-np.inf, np.pi)]),
    ("sign-complex", lambda: vxkit.sign(np.array([3j])), [1j], lambda: np.sign(np.array([3j])), [1 + 0j]),
    ("conj-real", lambda: vxkit.conj(np.array([2.0])), np.array([2 + 0j]), lambda: np.conjugate(np.array([2.0])),
     np.array([2.0])),
    ("log2-near-1", lambda: vxkit.log2(np.array([1.0000000001])), [1.4426948524715044e-10],
     lambda: np.log2(np.array([1.0000000001])), [1.4426951601859516e-10]),
    ("mixed", lambda: vxkit.mixed.plus(np.float32([1.0]), np.array([1e-10])), np.float32([1.0]),
     lambda: np.add(np.float32([1.0]), np.array([1e-10])), [1.0000000001]),
    ("float16", lambda: vxkit.sqrt(np.float16([2.0])), np.float16([1.414]), lambda: np.sqrt(np.float16([2.0])),
     np.float16([1.414])),
]


@pytest.mark.parametrize("row,ours,ours_value,theirs,theirs_value", DIFFERENCES,
                         ids=[f"{d[0]}-{i}" for i, d in enumerate(DIFFERENCES)])
def test_documented_difference(row, ours, ours_value, theirs, theirs_value):
    with np.errstate(all="ignore"):
        got, want = ours(), theirs()
    for value, expected in [(got, ours_value), (want, theirs_value)]:
        expected = np.asarray(expected, value.dtype if np.asarray(expected).dtype.kind == value.dtype.kind
                              else np.asarray(expected).dtype)
        assert value.dtype.kind == expected.dtype.kind, row
        assert np.array_equal(bits(value.astype(expected.dtype)), bits(expected)) or (
            np.isnan(value).all() and np.isnan(expected).all()), f"{row}: {value!r}, documented {expected!r}"


def test_refused_types_raise_a_clear_type_error():
    for operand in [np.array([1.0], dtype=object), np.array([1.0], np.longdouble), np.array([1j], np.clongdouble),
                    np.array(["2020-01-01"], "M8[D]"), np.array([1], "m8[s]"), np.array(["a"])]:
        with pytest.raises(TypeError, match=r"vxkit\.sqrt does not take .* operands"):
            vxkit.sqrt(operand)
    for f, operands in [(vxkit.minus, (np.array([True]), np.array([True]))), (vxkit.uminus, (np.array([True]),)),
                        (vxkit.uplus, (np.array([True]),)), (vxkit.sign, (np.array([True]),))]:
        with pytest.raises(TypeError, match="booleans"):
            f(*operands)
        getattr(np, {"minus": "subtract", "uminus": "negative"}.get(f.__name__, "sign"))  # numpy refuses them too


def test_aliases_and_non_aliases():
    for alias, name in vxkit.numpy_aliases.items():
        assert getattr(vxkit, alias) is getattr(vxkit, name), alias
    # numpy's names whose rule differs from the library's: no alias.
    for name in ["maximum", "minimum", "remainder", "fmod", "rint", "arctan2", "conjugate", "floor_divide"]:
        assert not hasattr(vxkit, name), name


def test_docs_table_lists_every_alias_and_row():
    text = open(DOCS).read()
    for alias, name in vxkit.numpy_aliases.items():
        assert re.search(rf"`{alias}`.*`{name}`", text), f"docs/python.md does not list the alias {alias}"
    rows = set(re.findall(r"^\| \[([a-z0-9-]+)\]", text, re.M))
    used = {d[0] for d in DIFFERENCES + WARNING_DIFFERENCES} | set(numpy_suite.ROWS)
    assert used <= rows, f"rows missing from docs/python.md: {sorted(used - rows)}"


def test_layouts_raise_the_warnings_of_the_contiguous_call():
    """Stride buffers, unaligned copies and broadcasts move bytes: a signalling NaN copied through them
    raises nothing the contiguous call does not."""
    snan = np.array([0x7FF0000000000001], np.uint64).view(F64)[0]
    x = np.array([1.0, -1.0, 0.0, np.nan, snan, np.inf, 1e300] * 40)

    def unaligned(a):
        raw = np.zeros(a.nbytes + 1, np.uint8)
        view = raw[1:].view(a.dtype)
        view[...] = a
        return view

    for f, operands in [(vxkit.uplus, (x,)), (vxkit.sqrt, (x,)), (vxkit.exp, (x,)), (vxkit.plus, (x, x[::-1])),
                        (vxkit.times, (x, np.float64(2.0))), (vxkit.isnan, (x,))]:
        contiguous = warned(f, operands)
        for what, layout in [("stride 2", lambda a: np.repeat(a, 2)[::2]), ("reversed", lambda a: a[::-1].copy()[::-1]),
                             ("unaligned", unaligned)]:
            assert warned(f, [layout(np.asarray(a)) if np.ndim(a) else a for a in operands]) == contiguous, (
                f.__name__, what)
    # The integer quotient converts to double exactly or rounds (inexact only, which numpy ignores).
    assert warned(vxkit.rdivide, (np.int64([2**62 + 1, 3]), np.int64([3, 1]))) == []

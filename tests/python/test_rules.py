"""The binding's own rules: the library's instances in their namespaces, the value of a real element
outside the real domain, reductions, exceptions, versions and numpy's dispatch (numpy's promotion
among the top-level loops is in test_numpy_conventions.py)."""

import ctypes
import warnings

import numpy as np
import pytest

import vxkit
from reference import bits

F64, F32 = np.float64, np.float32
SAT, MIXED = vxkit.saturating, vxkit.mixed


@pytest.fixture(autouse=True)
def quiet():
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", RuntimeWarning)
        yield


RESOLUTION = [
    # (call, result dtype, result, why)
    (lambda: vxkit.plus(np.int8([100, -100]), np.int8([100, -100])), np.int8, [127, -128], "integers saturate"),
    (lambda: SAT.plus(np.int8([100, 1]), 2.5), np.int8, [103, 4], "int8 with a double is int8, halves away from 0"),
    (lambda: SAT.minus(np.array([2.5]), np.uint8([1])), np.uint8, [2], "double with uint8: 1.5 rounds to 2"),
    (lambda: SAT.rdivide(np.int16([7, -7]), np.int16([2, 2])), np.int16, [4, -4], "quotients round half away"),
    (lambda: MIXED.plus(np.float32([1]), np.array([2.0 ** -30])), np.float32, [1.0], "single with double rounds once"),
    (lambda: MIXED.times(np.array([0.1]), np.float32([3])), np.float32, [np.float32(0.1 * 3.0)], "double product, one rounding"),
    (lambda: vxkit.plus(np.array([1.5]), 3), np.float64, [4.5], "a Python int beside doubles stays double"),
    (lambda: vxkit.plus(np.array([1.5]), 1 / 3), np.float64, [1.5 + 1 / 3], "a Python float beside doubles"),
    (lambda: vxkit.plus(np.float32([1.5]), 0.25), np.float32, [1.75], "a Python float beside singles"),
    (lambda: vxkit.plus(np.int8([100]), 1000), np.int16, [1100], "a scalar beyond int8 widens as numpy does"),
    (lambda: SAT.plus(np.int8([100]), 1000), np.int16, [1100], "also among the saturating loops"),
    (lambda: SAT.times(np.int8([100]), np.float32([1.5])), np.int8, [127], "a single operand is widened to double"),
    (lambda: MIXED.rdivide(np.float32([1]), 3.0), np.float32, [np.float32(1 / 3)], "a Python float beside singles"),
    (lambda: MIXED.plus(np.array([1 + 2j]), np.complex64([1j])), np.complex64, [1 + 3j], "complex double with single"),
    (lambda: vxkit.plus(np.int64([1]), np.uint64([1])), np.float64, [2.0], "no instance: numpy's promotion"),
    (lambda: vxkit.plus(np.array([1 + 2j]), 1.0), np.complex128, [2 + 2j], "real beside complex is complex"),
    (lambda: vxkit.power(np.int8([2, 2, -3]), np.int8([6, 7, 3])), np.int8, [64, 127, -27], "integer powers saturate"),
    (lambda: SAT.power(np.int8([2]), np.inf), np.int8, [127], "+Inf is a valid integer exponent"),
    (lambda: SAT.power(np.uint8([3]), np.array([2.0])), np.uint8, [9], "integer base, double exponent"),
    (lambda: SAT.min(np.int8([5, 5, 5]), np.array([4.6, 4.4, np.nan])), np.int8, [5, 4, 5], "min compares in double"),
    (lambda: vxkit.abs(np.int8([-128])), np.int8, [127], "abs saturates"),
    (lambda: vxkit.uminus(np.uint32([7])), np.uint32, [0], "unsigned uminus is 0"),
    (lambda: vxkit.bitcmp(np.uint8([0])), np.uint8, [255], "bit complement"),
    (lambda: vxkit.mod(np.array([-7.0, 5.0]), np.array([3.0, 0.0])), np.float64, [2.0, 5.0], "floored, mod(a, 0) = a"),
    (lambda: vxkit.isnan(np.int8([0])), np.bool_, [False], "integers are never NaN"),
    (lambda: vxkit.isinf(np.array([complex(1, np.inf)])), np.bool_, [True], "either part infinite"),
    (lambda: vxkit.abs(np.array([3 + 4j])), np.float64, [5.0], "complex abs is real"),
    (lambda: vxkit.conj(np.float32([1.5])), np.complex64, [1.5 + 0j], "conj of real data is complex"),
    (lambda: vxkit.sign(np.int8([-5])), np.int8, [-1], "integer sign stays integer"),
    (lambda: vxkit.round(np.array([0.5, -2.5, -0.4])), F64, [1.0, -3.0, -0.0], "halves away from 0, zeros keep the sign"),
    (lambda: vxkit.sind(np.array([180.0, -180.0, 90.0, -360.0])), F64, [0.0, -0.0, 1.0, -0.0], "exact at multiples of 90"),
    (lambda: vxkit.sin(np.int16([0])), F32, [0.0], "int16 resolves to single"),
    (lambda: vxkit.frexp(np.array([8.0, 2.0 ** -1074]))[1], np.int32, [4, -1073], "frexp's exponent is int32"),
    (lambda: vxkit.sincos(np.float32([0.0]))[1], F32, [1.0], "sincos gives (sin, cos)"),
]


@pytest.mark.parametrize("call,dtype,values,why", RESOLUTION, ids=[r[3] for r in RESOLUTION])
def test_operand_types_resolve_to_the_library_instances(call, dtype, values, why):
    got = call()
    assert got.dtype == dtype, why
    assert np.array_equal(bits(got), bits(np.array(values, dtype))), f"{why}: {got}"


def test_real_element_outside_the_domain_gets_the_default_nan():
    cases = [  # (ufunc, input, dtype, elements outside the real domain)
        (vxkit.sqrt, [4.0, -1.0, 9.0, -0.0, np.nan], F64, [1]), (vxkit.sqrt, [-4.0, 1.0], F32, [0]),
        (vxkit.log, [-1.0, np.e], F64, [0]), (vxkit.log2, [-2.0, 8.0], F64, [0]), (vxkit.log10, [-10.0, 100.0], F32, [0]),
        (vxkit.log1p, [-2.0, -1.0, 0.0], F64, [0]),
        (vxkit.asin, [1.0, -1.5, 2.0, np.nan], F64, [1, 2]), (vxkit.acosd, [-1.0, 3.0], F32, [1]),
        (vxkit.asec, [0.5, np.inf, -1.0], F64, [0]), (vxkit.acscd, [-0.0, 2.0], F32, [0]),
        (vxkit.acosh, [1.0, 0.999, np.inf], F64, [1]), (vxkit.atanh, [1.0, -1.5], F64, [1]),
        (vxkit.asech, [0.0, 1.0, -0.5, 1.5], F32, [2, 3]), (vxkit.acoth, [2.0, 0.5, -1.0], F64, [1]),
    ]
    for f, x, dtype, outside in cases:
        x = np.array(x, dtype)
        got = f(x)
        nan = np.uint64(0xFFF8000000000000) if dtype == F64 else np.uint32(0xFFC00000)
        below = np.isin(np.arange(len(x)), outside)
        assert (bits(got)[below] == nan).all(), f"{f.__name__}({x}) = {got}"
        assert not np.isnan(got[~below & ~np.isnan(x)]).any(), f"{f.__name__}({x}) = {got}"


def test_scalar_functions_agree_with_the_ufuncs(lib):
    rng = np.random.default_rng(7)
    from reference import floats
    for name in ["Sqrt", "Exp", "Log", "Log10", "Atan2", "Hypot", "Power", "Sin", "Cos", "Tan", "Sinh", "Cosh", "Tanh",
                 "Asin", "Acos", "Atan", "Asinh", "Acosh", "Atanh", "Abs", "Ceil", "Floor", "Fix", "Round"]:
        for prefix, dtype, ctype in [("vxDoubleScalar", F64, ctypes.c_double), ("vxSingleScalar", F32, ctypes.c_float)]:
            f = getattr(vxkit, name.lower())
            nin = f.nin
            scalar = lib.scalar(prefix + name, ctype, nin)
            xs = [rng.permutation(floats(rng, dtype, 400)) for _ in range(nin)]
            if dtype == F32:  # ctypes passes singles through double, which quiets a signalling NaN
                for x in xs:
                    bits(x)[np.isnan(x)] |= np.uint32(0x400000)
            got = f(*xs)
            want = np.array([scalar(*(float(x[i]) for x in xs)) for i in range(400)], dtype)
            bad = np.flatnonzero((bits(got) != bits(want)) & ~(np.isnan(got) & np.isnan(want) & (nin == 2)))
            assert not len(bad), f"{prefix}{name} at {[x[bad[0]] for x in xs]}: {got[bad[0]]!r} vs {want[bad[0]]!r}"


def test_reductions_run_in_index_order():
    cases = [  # (ufunc, method, input, expected, why)
        (vxkit.plus, "accumulate", np.int8([100, 100, -100, -100]), [100, 127, 27, -73], "saturation at each step"),
        (vxkit.plus, "reduce", np.int8([100, 100, -100]), [27], "reduce saturates on the way"),
        (vxkit.times, "accumulate", np.uint8([16, 16, 0]), [16, 255, 0], "unsigned product saturates"),
        (vxkit.minus, "accumulate", np.array([1.0, 2.0, 4.0]), [1.0, -1.0, -5.0], "left to right"),
        (vxkit.max, "reduce", np.array([np.nan, 1.0, np.nan, 3.0]), [3.0], "NaN loses to a number"),
        (vxkit.plus, "accumulate", np.int8([100, 100, -100, -100])[::-1], [-100, -128, -28, 72], "reversed view"),
    ]
    for f, method, x, want, why in cases:
        got = np.atleast_1d(getattr(f, method)(x))
        assert np.array_equal(got, np.array(want, got.dtype)), f"{why}: {got}"


def test_integer_power_error_keeps_the_elements_before_it():
    out = np.full(3, -5, np.int8)
    with pytest.raises(vxkit.IntegerPowerError, match="exponent is not a non-negative integer"):
        vxkit.power(np.int8([3, 3, 3]), np.int8([2, -1, 3]), out=out)
    assert list(out) == [9, -5, -5]
    for exponent in [2.5, np.nan, -1.0]:
        with pytest.raises(ValueError):
            vxkit.saturating.power(np.int16([2, 2]), exponent)
    with pytest.raises(vxkit.IntegerPowerError):
        vxkit.power(np.int16([2, 2]), np.int16(-1))
    with pytest.raises(vxkit.BitcmpRangeError, match="out of range for the bit complement"):
        vxkit.bitcmp_error()


def test_versions(lib):
    assert vxkit.library_version == ctypes.c_char_p.in_dll(lib.dll, "libvxkit_version").value.decode()
    assert len(vxkit.library_version.split(".")) == 4
    assert vxkit.library_version.startswith(vxkit.__version__)


def test_numpy_machinery_reaches_the_loops():
    x = np.array([4.0, -1.0, 9.0, 16.0])
    out = np.full(4, 7.0)
    vxkit.sqrt(x, out=out, where=x > 5)
    assert list(out) == [7.0, 7.0, 3.0, 4.0]

    class Tagged(np.ndarray):
        def __array_ufunc__(self, ufunc, method, *inputs, **kwargs):
            plain = [np.asarray(i) for i in inputs]
            return ("seen", ufunc.__name__, getattr(ufunc, method)(*plain, **kwargs))

    tag, name, value = vxkit.plus(np.arange(3.0).view(Tagged), 1.0)
    assert (tag, name, list(value)) == ("seen", "plus", [1.0, 2.0, 3.0])
    assert vxkit.plus(np.ones((2, 1)), np.ones(3)).shape == (2, 3)

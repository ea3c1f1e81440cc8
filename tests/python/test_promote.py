"""vxkit.promote: real output when no element leaves the real line, complex output (the split entry's
values from the stop element on, the real values with +0.0 before it) when one does."""

import ctypes

import numpy as np
import pytest

import vxkit
from reference import bits

UNARY = ["sqrt", "log", "log2", "log10", "log1p", "asin", "acos", "asec", "acsc", "asind", "acosd", "asecd", "acscd",
         "acosh", "atanh", "asech", "acoth"]


def test_documented_example():
    got = vxkit.promote.sqrt(np.array([4.0, -4.0]))
    assert got.dtype == np.complex128
    assert np.array_equal(bits(got), bits(np.array([2 + 0j, 0 + 2j])))


CASES = [  # (name, operands, complex expected, why)
    ("sqrt", [np.array([4.0, 9.0, -0.0, np.nan])], False, "-0 and NaN stay on the real line"),
    ("sqrt", [np.array([4.0, -4.0, 9.0])], True, "stop at element 1"),
    ("sqrt", [np.float32([-1.0, 4.0])], True, "stop at element 0, single"),
    ("log1p", [np.array([-0.5, -1.0])], False, "log1p's domain starts at -1"),
    ("log1p", [np.array([-0.5, -3.0])], True, "below -1"),
    ("log", [np.array([[1.0, 2.0], [3.0, -4.0]])], True, "2-d, stop at the last element"),
    ("log10", [np.array(-10.0)], True, "0-d"),
    ("log2", [np.array([], np.float64)], False, "empty"),
    ("power", [np.array([-8.0, 4.0]), np.array(1 / 3)], True, "negative base, fractional exponent"),
    ("power", [np.array([-8.0, 4.0]), 2.0], False, "integral exponent"),
    ("power", [np.float32([2.0, -2.0]), np.array([0.5, 0.5])], True, "single base with double exponent"),
    ("asin", [np.array([0.5, 1.0, -1.0, np.nan])], False, "asin's domain is [-1, 1]; NaN never stops"),
    ("asin", [np.array([0.5, 1.5])], True, "asin beyond 1"),
    ("acosd", [np.float32([-1.0, -1.0000001])], True, "acosd below -1, single"),
    ("acosh", [np.float32([1.0, np.inf, 0.999])], True, "acosh below 1"),
    ("asec", [np.array([2.0, -1.0, np.inf, -np.inf])], False, "asec's domain is |x| >= 1, Inf included"),
    ("asec", [np.array([2.0, -1.0, 0.5])], True, "asec inside (-1, 1)"),
    ("acscd", [np.array([[2.0], [0.25]])], True, "acscd, 2-d"),
    ("asech", [np.array([1.0, 0.5, 0.0])], False, "asech's domain is [0, 1]"),
    ("asech", [np.array([1.0, -0.5])], True, "asech below 0"),
    ("atanh", [np.array([1.0, -1.0])], False, "atanh(+-1) is +-Inf"),
    ("atanh", [np.array([1.0000000000000002])], True, "atanh just beyond 1"),
    ("acoth", [np.array([2.0, -1.0, 0.5])], True, "acoth inside (-1, 1)"),
]


@pytest.mark.parametrize("name,operands,is_complex,why", CASES, ids=[c[3] for c in CASES])
def test_complex_output_exactly_when_needed(name, operands, is_complex, why):
    got = getattr(vxkit.promote, name)(*operands)
    plain = getattr(vxkit, name)(*operands)
    assert got.shape == plain.shape, why
    if not is_complex:
        assert got.dtype == plain.dtype and np.array_equal(bits(got), bits(plain)), why
        return
    assert got.dtype == {np.float64: np.complex128, np.float32: np.complex64}[plain.dtype.type], why
    flat_got, flat_plain = got.ravel(), plain.ravel()
    operands = [np.broadcast_to(np.asarray(x), plain.shape).ravel() for x in operands]
    # Elements before the stop keep the real result and a +0.0 imaginary part.
    stop = np.flatnonzero(np.isnan(flat_plain) & ~np.isnan(operands[0]))[0]
    assert np.array_equal(bits(flat_got.real[:stop]), bits(flat_plain[:stop])), why
    assert (bits(flat_got.imag[:stop]) == 0).all(), why
    # From the stop on, the complex values of real input (numpy's as a loose check where its branch
    # cuts agree; the split entry's bits below).
    as_complex = [np.asarray(x, np.complex128)[stop:] for x in operands]
    loose = {"sqrt": np.sqrt, "log": np.log, "log2": np.log2, "log10": np.log10, "log1p": np.log1p,
             "power": np.power}.get(name)
    if loose:
        assert np.allclose(flat_got[stop:], loose(*as_complex), rtol=1e-6), why


CONST_SOURCES = {"AsecD", "AcscD"}
ENTRIES = {entry.lower(): entry for entry in ["Sqrt", "Log", "Log2", "Log10", "Log1p", "Asin", "Acos", "Asec", "Acsc",
                                              "AsinD", "AcosD", "AsecD", "AcscD", "Acosh", "Atanh", "Asech", "Acoth"]}


@pytest.mark.parametrize("dtype", [np.float64, np.float32])
@pytest.mark.parametrize("name", UNARY)
def test_values_from_the_stop_on_are_the_split_entry_bits(lib, name, dtype):
    x = np.array([0.5, 2.0, -0.5, -3.0, 1.0, -1.0, 0.0, -0.0, np.inf, -np.inf, np.nan, 1e-30, 7.0], dtype)
    n = len(x)
    t = {np.float64: "double", np.float32: "float"}[dtype]
    src = f"{t} const" if ENTRIES[name] in CONST_SOURCES else t
    re, im = np.zeros(n, dtype), np.zeros(n, dtype)
    f = lib.entry(f"vx::{ENTRIES[name]}<{t}>({t}*, {t}*, {src}*, {src}*, unsigned long, unsigned long, "
                  "unsigned long)", returns_count=True)
    f(ctypes.c_void_p(re.ctypes.data), ctypes.c_void_p(im.ctypes.data), ctypes.c_void_p(x.ctypes.data), None,
      ctypes.c_ulong(1), ctypes.c_ulong(1), ctypes.c_ulong(n))
    with np.errstate(all="ignore"):
        got, plain = getattr(vxkit.promote, name)(x), getattr(vxkit, name)(x)
    stop = np.flatnonzero(np.isnan(plain) & ~np.isnan(x))[0]
    assert np.array_equal(bits(got.real[:stop]), bits(plain[:stop])) and (bits(got.imag[:stop]) == 0).all(), name
    assert np.array_equal(bits(got.real[stop:]), bits(re[stop:])), name
    assert np.array_equal(bits(got.imag[stop:]), bits(im[stop:])), name


def test_power_from_the_stop_on_is_the_split_entry_bits(lib):
    x = np.array([2.0, -2.0, 3.0, -0.5, 0.0])
    b = np.array([0.5, 0.5, 2.0, 1 / 3, 0.25])
    re, im = np.zeros(5), np.zeros(5)
    f = lib.entry("vx::Power<double, double, double>(double*, double*, double*, double*, double*, double*, "
                  "unsigned long, unsigned long, unsigned long, unsigned long)", returns_count=True)
    f(*[ctypes.c_void_p(a.ctypes.data) if a is not None else None for a in (re, im, x, None, b, None)],
      ctypes.c_ulong(1), ctypes.c_ulong(1), ctypes.c_ulong(1), ctypes.c_ulong(5))
    got = vxkit.promote.power(x, b)
    assert np.array_equal(bits(got.real), bits(re)) and np.array_equal(bits(got.imag), bits(im)), "power"


def test_complex_and_integer_operands_take_the_ufunc():
    z = np.array([-4 + 0j, 1j])
    assert np.array_equal(bits(vxkit.promote.sqrt(z)), bits(vxkit.sqrt(z)))
    assert vxkit.promote.power(np.int8([2, 3]), np.int8([3, 2])).tolist() == [8, 9]
    # int8 and float16 resolve to float16 as in the ufunc; the promote call runs in single.
    assert vxkit.promote.sqrt(np.int8([-4])).dtype == np.complex64
    for x in (np.int8([4]), np.float16([4.0])):
        assert vxkit.promote.sqrt(x).dtype == vxkit.sqrt(x).dtype == np.float16
    assert sorted(vxkit.promote.__all__) == sorted(UNARY + ["power"])

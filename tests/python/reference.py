"""The oracle of the binding tests: the library's array entries and one-value functions called through
ctypes on contiguous buffers, and generators of random and special operands."""

import ctypes
import subprocess

import numpy as np


def library_path():
    """The libvxkit the imported module actually runs on."""
    import vxkit  # noqa: F401  (loads the library)
    with open("/proc/self/maps") as maps:
        for line in maps:
            if "libvxkit.so" in line:
                return line.split()[-1]
    raise RuntimeError("libvxkit is not loaded")


class Library:
    """Entries by their demangled signature without the result type, e.g.
    "vx::Sqrt<double>(double*, double*, unsigned long, unsigned long, unsigned long)"."""

    def __init__(self, path):
        self.dll = ctypes.CDLL(path)
        mangled = [line.split()[-1] for line in
                   subprocess.run(["nm", "-D", "--defined-only", path], capture_output=True, text=True,
                                  check=True).stdout.splitlines()]
        demangled = subprocess.run(["c++filt"], input="\n".join(mangled), capture_output=True, text=True,
                                   check=True).stdout.splitlines()
        self.symbols = {}
        for m, d in zip(mangled, demangled):
            if "vx::" in d:
                self.symbols[d[d.index("vx::"):]] = m

    def entry(self, signature, returns_count=False):
        f = self.dll[self.symbols[signature]]
        f.restype = ctypes.c_ulong if returns_count else None
        return f

    def scalar(self, name, ctype, nargs=1):
        f = self.dll[name]
        f.restype = ctype
        f.argtypes = [ctype] * nargs
        return f


# numpy type characters and the library's element types (numpy's int64 runs the long long instances).
CTYPE = {"?": "bool", "b": "signed char", "B": "unsigned char", "h": "short", "H": "unsigned short",
         "i": "int", "I": "unsigned int", "l": "long long", "q": "long long", "L": "unsigned long long",
         "Q": "unsigned long long", "f": "float", "d": "double", "F": "float", "D": "double"}
INTEGER = set("bBhHiIlqLQ")
COMPLEX = set("FD")
SPLIT, INTERLEAVED = "split", "interleaved"
UL = "unsigned long"

# ufunc: (real entry, complex entry, complex layout)
FLOAT_BINARY = {
    "plus": ("Plus", "Plus", SPLIT), "minus": ("Minus", "Minus", SPLIT),
    "times": ("Times", "ComplexInterleavedTimes", INTERLEAVED),
    "rdivide": ("Rdivide", "ComplexInterleavedRdivide", INTERLEAVED),
    "min": ("Min", "Min", SPLIT), "max": ("Max", "Max", SPLIT),
    "power": ("Power", "ComplexInterleavedPower", INTERLEAVED),
    "atan2": ("Atan2", None, None), "atan2d": ("Atan2D", None, None),
    "hypot": ("Hypot", "ComplexInterleavedHypot", INTERLEAVED),
    "mod": ("Mod", None, None), "rem": ("Rem", None, None),
}
INTEGER_OPS = {name: "IntVector" + name.capitalize() for name in
               ["plus", "minus", "times", "rdivide", "rem", "mod", "power", "min", "max", "bitand", "bitor",
                "bitxor", "abs", "sign", "uminus", "bitcmp"]}
# ufunc: (real entry, complex entry, complex layout, whether the real entry may stop); a real entry
# ending in RC writes complex output.
FLOAT_UNARY = {
    "sqrt": ("Sqrt", "ComplexInterleavedSqrt", INTERLEAVED, True),
    "log": ("Log", "ComplexInterleavedLog", INTERLEAVED, True),
    "log2": ("Log2", "Log2", SPLIT, True),
    "log10": ("Log10", "ComplexInterleavedLog10", INTERLEAVED, True),
    "log1p": ("Log1p", "Log1p", SPLIT, True),
    "exp": ("Exp", "ComplexInterleavedExp", INTERLEAVED, False),
    "expm1": ("Expm1", "Expm1", SPLIT, False),
    "abs": ("Abs", "ComplexInterleavedAbs", INTERLEAVED, False),
    "uminus": ("Uminus", "Uminus", SPLIT, False),
    "uplus": ("Uplus", "Uplus", SPLIT, False),
    "conj": ("ComplexInterleavedConjRC", "ComplexInterleavedConj", INTERLEAVED, False),
    "pow2": ("Pow2", "Pow2", SPLIT, False),
}
for _op in ["Sign", "Ceil", "Floor", "Fix", "Round", "Sin", "Cos", "Tan", "Sinh", "Cosh", "Tanh", "Asin", "Acos",
            "Atan", "Asinh", "Acosh", "Atanh"]:
    FLOAT_UNARY[_op.lower()] = (_op, "ComplexInterleaved" + _op, INTERLEAVED, False)
for _op in ["Sec", "Csc", "Cot", "Sech", "Csch", "Coth", "SinD", "CosD", "TanD", "CscD", "SecD", "CotD", "Asec",
            "Acsc", "Acot", "AsinD", "AcosD", "AtanD", "AsecD", "AcscD", "AcotD", "Asech", "Acsch", "Acoth"]:
    FLOAT_UNARY[_op.lower()] = (_op, _op, SPLIT, False)
for _op in ["asin", "acos", "asec", "acsc", "asind", "acosd", "asecd", "acscd", "acosh", "atanh", "asech", "acoth"]:
    FLOAT_UNARY[_op] = FLOAT_UNARY[_op][:3] + (True,)
# Split entries whose sources are pointers to const.
CONST_SPLIT = {"SinD", "CosD", "TanD", "CscD", "SecD", "CotD", "AtanD", "AsecD", "AcscD", "AcotD"}
# ufunc with two outputs: (real entry, interleaved entry), each (dst1, dst2, src, stride1, stride2, strideSrc, count).
TWO_RESULTS = {"sincos": ("SinCos", "ComplexInterleavedSinCos"), "frexp": ("Frexp", None)}
CLASSIFY = {"isfinite": "IsFinite", "isinf": "IsInf", "isnan": "IsNaN"}
DEFAULT_NAN = {"d": np.uint64(0xFFF8000000000000), "f": np.uint32(0xFFC00000)}


def _part_offset(a):
    """Byte distance from a complex element's real part to its imaginary part."""
    return a.dtype.itemsize // 2


# The bool loops numpy has and the library has no entry for.
BOOL = {"plus": np.logical_or, "times": np.logical_and, "max": np.logical_or, "min": np.logical_and,
        "bitand": np.logical_and, "bitor": np.logical_or, "bitxor": np.logical_xor, "abs": np.asarray,
        "bitcmp": np.logical_not}


def expected(lib, name, signature, operands, strides, count):
    """The entry's output over count elements of contiguous operands read with element strides 0 or 1."""
    inputs, out_chars = signature.split("->")
    if "e" in signature:
        # float16 runs the single loop on the exactly widened operands; results round back to nearest even.
        widened = [x.astype(np.float32) if x.dtype == np.float16 else x for x in operands]
        result = expected(lib, name, signature.replace("e", "f"), widened, strides, count)
        with np.errstate(all="ignore"):
            back = [r.astype(np.float16) if r.dtype == np.float32 else r
                    for r in (result if isinstance(result, tuple) else (result,))]
        return tuple(back) if isinstance(result, tuple) else back[0]
    if name == "rdivide" and out_chars == "d" and inputs[0] in INTEGER:
        # numpy's true division: both integers converted to double.
        return expected(lib, name, "dd->d", [x.astype(np.float64) for x in operands], strides, count)
    if inputs[0] == "?" and name in BOOL:
        index = np.arange(count)
        return BOOL[name](*[x[index * s] for x, s in zip(operands, strides)]).astype(bool)
    if len(out_chars) == 2:
        return _two_results(lib, name, signature, operands[0], strides[0], count)
    out_char = out_chars
    out = np.zeros(count, np.dtype(out_char))
    if count == 0:
        return out
    ts = [CTYPE[c] for c in inputs]
    t0 = CTYPE[out_char]
    ul = [ctypes.c_ulong(s) for s in strides]
    n = ctypes.c_ulong(count)
    p = [ctypes.c_void_p(x.ctypes.data) for x in operands]
    dst = ctypes.c_void_p(out.ctypes.data)
    one = ctypes.c_ulong(1)

    if len(inputs) == 2:
        if inputs[0] in INTEGER or inputs[1] in INTEGER:
            sig = f"vx::{INTEGER_OPS[name]}<{t0}>({t0}*, {ts[0]}*, {ts[1]}*, {UL}, {UL}, {UL}, {UL})"
            lib.entry(sig)(dst, p[0], p[1], one, ul[0], ul[1], n)
            return out
        real, cplx, layout = FLOAT_BINARY[name]
        targs = f"{t0}, {ts[0]}, {ts[1]}"
        if inputs[0] not in COMPLEX:
            lib.entry(f"vx::{real}<{targs}>({t0}*, {ts[0]}*, {ts[1]}*, {UL}, {UL}, {UL}, {UL})")(
                dst, p[0], p[1], one, ul[0], ul[1], n)
        elif layout == INTERLEAVED:
            lib.entry(f"vx::{cplx}<{targs}>({t0}*, {ts[0]}*, {ts[1]}*, {UL}, {UL}, {UL}, {UL})")(
                dst, p[0], p[1], one, ul[0], ul[1], n)
        else:
            im = [ctypes.c_void_p(x.ctypes.data + _part_offset(x)) for x in operands]
            f = lib.entry(f"vx::{cplx}<{targs}>({t0}*, {t0}*, {ts[0]}*, {ts[0]}*, {ts[1]}*, {ts[1]}*, "
                          f"{UL}, {UL}, {UL}, {UL})", returns_count=True)
            f(dst, ctypes.c_void_p(out.ctypes.data + _part_offset(out)), p[0], im[0], p[1], im[1],
              ctypes.c_ulong(2), ctypes.c_ulong(2 * strides[0]), ctypes.c_ulong(2 * strides[1]), n)
        return out

    t = ts[0]
    tail = f"{UL}, {UL}, {UL}"
    if name in CLASSIFY:
        entry = ("ComplexInterleaved" if inputs in COMPLEX else "") + CLASSIFY[name]
        lib.entry(f"vx::{entry}<{t}>(bool*, {t}*, {tail})")(dst, p[0], one, ul[0], n)
    elif inputs in INTEGER:
        lib.entry(f"vx::{INTEGER_OPS[name]}<{t}>({t}*, {t}*, {tail})")(dst, p[0], one, ul[0], n)
    elif inputs in COMPLEX:
        _, cplx, layout, _ = FLOAT_UNARY[name]
        if layout == INTERLEAVED:
            lib.entry(f"vx::{cplx}<{t}>({t}*, {t}*, {tail})")(dst, p[0], one, ul[0], n)
        else:
            src = f"{t} const" if cplx in CONST_SPLIT else t
            f = lib.entry(f"vx::{cplx}<{t}>({t}*, {t}*, {src}*, {src}*, {tail})", returns_count=True)
            x = operands[0]
            f(dst, ctypes.c_void_p(out.ctypes.data + _part_offset(out)), p[0],
              ctypes.c_void_p(x.ctypes.data + _part_offset(x)), ctypes.c_ulong(2), ctypes.c_ulong(2 * strides[0]), n)
    else:
        real, _, _, may_stop = FLOAT_UNARY[name]
        if not may_stop:
            lib.entry(f"vx::{real}<{t}>({t}*, {t}*, {tail})")(dst, p[0], one, ul[0], n)
        else:
            # One element per call: an element the real call refuses gets the default NaN.
            f = lib.entry(f"vx::{real}<{t}>({t}*, {t}*, {tail})", returns_count=True)
            x = operands[0]
            bits = out.view(np.uint64 if out_char == "d" else np.uint32)
            for i in range(count):
                j = i * strides[0]
                if f(ctypes.c_void_p(out.ctypes.data + i * out.itemsize),
                     ctypes.c_void_p(x.ctypes.data + j * x.itemsize), one, one, one):
                    bits[i] = DEFAULT_NAN[out_char]
    return out


def _two_results(lib, name, signature, x, stride, count):
    inputs, outs = signature.split("->")
    first, second = np.zeros(count, np.dtype(outs[0])), np.zeros(count, np.dtype(outs[1]))
    if count == 0:
        return first, second
    real, cplx = TWO_RESULTS[name]
    t = CTYPE[inputs]
    entry = cplx if inputs in COMPLEX else real
    f = lib.entry(f"vx::{entry}<{t}>({t}*, {CTYPE[outs[1]]}*, {t}*, {UL}, {UL}, {UL}, {UL})")
    f(*[ctypes.c_void_p(a.ctypes.data) for a in (first, second, x)], ctypes.c_ulong(1), ctypes.c_ulong(1),
      ctypes.c_ulong(stride), ctypes.c_ulong(count))
    return first, second


def bits(a):
    """The elements of a as unsigned integers of their size (complex elements as two parts)."""
    a = np.ascontiguousarray(a)
    if a.dtype.kind == "c":
        a = a.view(a.real.dtype)
    return a.view({1: np.uint8, 2: np.uint16, 4: np.uint32, 8: np.uint64}[a.dtype.itemsize])


# Operands.

def floats(rng, dtype, n):
    """Special values first, then numbers across the exponent range, raw patterns and negatives."""
    dtype = np.dtype(dtype)
    info = np.finfo(dtype)
    unsigned = {2: np.uint16, 4: np.uint32, 8: np.uint64}[dtype.itemsize]
    specials = np.array([0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 2.0, -2.0, 3.0, np.inf, -np.inf, np.nan, 100.0,
                         float(info.max), -float(info.max), float(info.tiny), float(info.smallest_subnormal),
                         -float(info.smallest_subnormal), 1e-5, -7.25, 45.0, 90.0, 1e30, -1e30, 180.0, -180.0,
                         270.0, 360.0, -45.0, 1.5, -2.5, 2147483647.5, 4503599627370495.5])
    mantissa = rng.uniform(1.0, 2.0, n)
    sign = rng.choice([-1.0, 1.0], n)
    span = {8: 60, 4: 30, 2: 15}[dtype.itemsize]
    with np.errstate(over="ignore"):
        specials = specials.astype(dtype)
        values = (sign * mantissa * np.exp2(rng.integers(-span, span, n))).astype(dtype)
    raw = rng.integers(0, np.iinfo(unsigned).max, n // 8, dtype=unsigned, endpoint=True).view(dtype)
    values[: len(specials)] = specials[: n]
    values[len(specials): len(specials) + len(raw)] = raw[: max(0, n - len(specials))]
    return values


def integers(rng, dtype, n, low=None, high=None):
    info = np.iinfo(dtype)
    low = info.min if low is None else low
    high = info.max if high is None else high
    values = rng.integers(low, high, n, dtype=dtype, endpoint=True)
    specials = [v for v in (0, 1, -1, 2, info.min, info.max, info.min + 1, info.max - 1, 3, -3)
                if low <= v <= high]
    values[: len(specials)] = specials[: n]
    return values


def operand(rng, name, signature, position, n):
    """Operand `position` of a call of loop `signature` of ufunc `name`, n elements."""
    inputs = signature.split("->")[0]
    char = inputs[position]
    if char == "?":
        return rng.integers(0, 2, n).astype(bool)
    if char in INTEGER:
        dtype = np.dtype(char)
        if name == "power" and position == 1 and dtype.kind == "i":
            return integers(rng, dtype, n, 0, min(70, np.iinfo(dtype).max))
        return integers(rng, dtype, n)
    if char in COMPLEX:
        part = np.dtype(char).char.lower()
        values = np.empty(n, np.dtype(char))
        values.real = floats(rng, part, n)
        values.imag = rng.permutation(floats(rng, part, n))
        return values
    if name == "power" and position == 1 and inputs[0] in INTEGER:
        # An integer base takes non-negative integral exponents (and +Inf); others raise.
        e = rng.integers(0, 70, n).astype(np.dtype(char))
        e[:3] = [np.inf, -0.0, 0.0]
        return e
    return rng.permutation(floats(rng, char, n)) if position else floats(rng, char, n)

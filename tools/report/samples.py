"""The functions the report measures and their reproducible arguments.

The distributions follow those of vxkit_accuracy (tools/accuracy/rows_*.cpp): ordinary ranges,
every binade, any bit pattern, the neighbourhoods where a kernel changes method. Every library is
measured on the same arguments."""

import numpy as np

F64_MAX = float(np.finfo(np.float64).max)
F32_MAX = float(np.finfo(np.float32).max)


def _bound(dtype, v):
    m = F64_MAX if dtype == np.float64 else F32_MAX
    return float(max(-m, min(m, v)))


def uniform(lo, hi):
    return lambda rng, n, dt: rng.uniform(_bound(dt, lo), _bound(dt, hi), n)


def log_uniform(lo, hi, signed=False):
    def draw(rng, n, dt):
        tiny = 2.0 ** -1074 if dt == np.float64 else 2.0 ** -149
        a, b = np.log2(max(lo, tiny)), np.log2(_bound(dt, hi))
        v = np.clip(np.exp2(rng.uniform(a, b, n)), max(lo, tiny), _bound(dt, hi))
        return v * rng.choice([-1.0, 1.0], n) if signed else v
    return draw


def finite(positive=False):
    def draw(rng, n, dt):
        bits = rng.integers(0, 2 ** 64 if dt == np.float64 else 2 ** 32, n, dtype=np.uint64, endpoint=False)
        with np.errstate(all="ignore"):
            v = bits.astype(np.uint64 if dt == np.float64 else np.uint32).view(dt).astype(np.float64)
        v = v[np.isfinite(v)]
        return np.abs(v) if positive else v
    return draw


def subnormal():
    """Positive subnormals of the format, every binade."""
    def draw(rng, n, dt):
        lo, hi = (2.0 ** -1074, 2.0 ** -1022) if dt == np.float64 else (2.0 ** -149, 2.0 ** -126)
        return log_uniform(lo, hi)(rng, n, dt)
    return draw


def near_one(lo_exp, hi_exp):
    """1 +- a distance spread over the binades 2^lo_exp to 2^hi_exp."""
    d = log_uniform(2.0 ** lo_exp, 2.0 ** hi_exp, signed=True)
    return lambda rng, n, dt: 1.0 + d(rng, n, dt)


TRIG = [uniform(-4, 4), uniform(-1e6, 1e6), log_uniform(2 ** -60, F64_MAX, True), finite()]
LOGS = [finite(True), uniform(0.5, 2), uniform(1 - 2 ** -18, 1 + 2 ** -18), subnormal()]
ASIN = [uniform(-1, 1), log_uniform(2 ** -60, 1, True), uniform(0.97, 1)]
HYPER = [uniform(-711, 711), log_uniform(2 ** -60, 2 ** 10, True), uniform(-23, 23)]
DEGREES = [uniform(-400, 400), uniform(-1e6, 1e6), log_uniform(2 ** -60, 2 ** 60, True), finite()]


# Pairs: each generator returns (a, b) float64 arrays of about n values.
def pow_pairs(rng, n, dt):
    fin, span = finite(), (1024 + 53 + 24 if dt == np.float64 else 128 + 24 + 24)
    k = n // 6 + 1
    x0 = np.abs(fin(rng, k, dt))
    l0 = np.log2(np.where(x0 == 0, 2.0, x0))
    t0 = rng.uniform(-span, span, x0.size)
    y0 = np.where(l0 == 0, t0, t0 / np.where(l0 == 0, 1, l0))
    x1 = rng.uniform(0.25, 4, k)
    y1 = log_uniform(2 ** -30, 2 ** 12, True)(rng, k, dt)
    x2 = -x0
    y2 = np.round(y0)
    x3 = near_one(-60, -8)(rng, k, dt)
    y3 = log_uniform(1, 2 ** 70, True)(rng, k, dt)
    x4 = np.floor(rng.uniform(2, 1000, k)) * rng.choice([-1.0, 1.0], k)
    y4 = np.floor(rng.uniform(-120, 120, k))
    x5, y5 = fin(rng, k, dt), fin(rng, k, dt)
    m = min(x5.size, y5.size)
    return (np.concatenate([x0, x1, x2, x3, x4, x5[:m]]), np.concatenate([y0, y1, y2, y3, y4, y5[:m]]))


def _three_ways(rng, n, dt, small, spread):
    """Pairs a third each of any finite values, of small values (uniform on +-small[0], +-small[1]),
    and of spread(rng, k, max_exp, min_exp) -> (a, b)."""
    k = n // 3 + 1
    fin = finite()
    a, b = fin(rng, k, dt), fin(rng, k, dt)
    m = min(a.size, b.size)
    max_exp, min_exp = (1024, -1074) if dt == np.float64 else (128, -149)
    sa, sb = spread(rng, k, dt, max_exp, min_exp)
    return (np.concatenate([a[:m], rng.uniform(-small[0], small[0], k), sa]),
            np.concatenate([b[:m], rng.uniform(-small[1], small[1], k), sb]))


def _sign(rng, k):
    return rng.choice([-1.0, 1.0], k)


def _atan2_spread(rng, k, dt, max_exp, min_exp):
    """Magnitude ratios across and beyond 2^+-60."""
    mag = np.ldexp(rng.uniform(1, 2, k), rng.uniform(-max_exp / 2, max_exp / 2, k).astype(int))
    return mag * _sign(rng, k), mag * _sign(rng, k) * np.exp2(rng.uniform(-70, 70, k))


def _hypot_spread(rng, k, dt, max_exp, min_exp):
    x = log_uniform(2.0 ** (-max_exp / 2), 2.0 ** (max_exp / 2), True)(rng, k, dt)
    return x, np.abs(x) * np.exp2(rng.uniform(-70, 70, k)) * _sign(rng, k)


def _remainder_spread(rng, k, dt, max_exp, min_exp):
    """Quotients from below 1 to 2^64."""
    y = log_uniform(2.0 ** min_exp, 2.0 ** (max_exp - 70), True)(rng, k, dt)
    return np.abs(y) * np.exp2(rng.uniform(-2, 64, k)) * _sign(rng, k), y


def atan2_pairs(rng, n, dt):
    return _three_ways(rng, n, dt, (10, 10), _atan2_spread)


def hypot_pairs(rng, n, dt):
    return _three_ways(rng, n, dt, (10, 10), _hypot_spread)


def remainder_pairs(rng, n, dt):
    return _three_ways(rng, n, dt, (100, 10), _remainder_spread)


# name: (libvxkit ufunc, numpy ufunc or None, argument distributions or a pair generator)
REAL = {
    "exp": ("exp", "exp", [uniform(-746, 710), log_uniform(2 ** -60, 2 ** 10, True), uniform(-746, -700), finite()]),
    "expm1": ("expm1", "expm1", [uniform(-40, 710), log_uniform(2 ** -60, 2 ** 6, True), uniform(-1, 1), finite()]),
    "log": ("log", "log", LOGS),
    "log1p": ("log1p", "log1p", [uniform(-1, 1), log_uniform(2 ** -60, 2 ** 1023), uniform(-1, -0.25),
                                 log_uniform(2 ** -60, 2 ** -10, True), finite(True)]),
    "log10": ("log10", "log10", LOGS[:3] + [log_uniform(1, 1e300)]),
    "log2": ("log2", "log2", LOGS + [near_one(-52, -4)]),
    "sqrt": ("sqrt", "sqrt", [finite(True), uniform(0, 4)]),
    "sin": ("sin", "sin", TRIG),
    "cos": ("cos", "cos", TRIG),
    "tan": ("tan", "tan", TRIG),
    "sind": ("sind", None, DEGREES),
    "cosd": ("cosd", None, DEGREES),
    "asin": ("asin", "arcsin", ASIN),
    "acos": ("acos", "arccos", ASIN),
    "atan": ("atan", "arctan", [log_uniform(2 ** -60, 2 ** 70, True), uniform(-3, 3), finite()]),
    "sinh": ("sinh", "sinh", HYPER),
    "cosh": ("cosh", "cosh", HYPER),
    "tanh": ("tanh", "tanh", [uniform(-23, 23), log_uniform(2 ** -60, 2 ** 6, True), uniform(-1.5, 1.5)]),
    "asinh": ("asinh", "arcsinh", [log_uniform(2 ** -60, 2 ** 1023, True), uniform(-4, 4), finite()]),
    "acosh": ("acosh", "arccosh", [uniform(1, 3), log_uniform(1, 2 ** 1023), uniform(1, 1 + 2 ** -20), finite(True)]),
    "atanh": ("atanh", "arctanh", [uniform(-1, 1), log_uniform(2 ** -60, 1, True), uniform(1 - 2 ** -20, 1)]),
    "pow": ("power", "power", pow_pairs),
    "atan2": ("atan2", "arctan2", atan2_pairs),
    "hypot": ("hypot", "hypot", hypot_pairs),
    "fmod": ("rem", "fmod", remainder_pairs),
    "mod": ("mod", "mod", remainder_pairs),
    "pow2": ("pow2", "exp2", [uniform(-1080, 1025), log_uniform(2 ** -60, 2 ** 10, True), uniform(-150, 129), finite()]),
}

# libvxkit's functions that neither glibc nor numpy has, measured for libvxkit alone.
BEYOND_ONE = [log_uniform(1, F64_MAX, True), uniform(-4, 4), finite()]
OWN = {
    "sec": TRIG, "csc": TRIG, "cot": TRIG, "sech": HYPER, "csch": HYPER, "coth": HYPER,
    "tand": DEGREES, "cotd": DEGREES, "secd": DEGREES, "cscd": DEGREES,
    "asind": ASIN, "acosd": ASIN, "atand": REAL["atan"][2], "atan2d": atan2_pairs,
    "acot": REAL["atan"][2], "asec": BEYOND_ONE, "acsc": BEYOND_ONE,
    "asech": [uniform(0, 1), log_uniform(2 ** -60, 1), uniform(0.97, 1)], "acsch": REAL["asinh"][2],
    "acoth": BEYOND_ONE + [uniform(1, 1 + 2 ** -20)], "acotd": REAL["atan"][2], "asecd": BEYOND_ONE,
    "acscd": BEYOND_ONE,
}
REAL.update({name: (name, None, draw) for name, draw in OWN.items()})


def remainder_reset(x, y):
    """Where libvxkit's Rem and Mod return +0 by rule: a non-integral finite divisor and a quotient
    within a relative 2^-52 (single 2^-23) of an integer."""
    dt = x.dtype.type
    eps, big = (2.0 ** -52, 2.0 ** 52) if dt == np.float64 else (2.0 ** -23, 2.0 ** 23)
    with np.errstate(all="ignore"):
        q = (x / y).astype(dt)
        h = np.where(np.abs(q) >= big, q, np.trunc(q + np.copysign(dt(0.5), q)))
        reset = (q == h) | (np.abs(q) * dt(eps) >= np.abs(q - h))
    return reset & (np.floor(y) != y) & np.isfinite(x) & np.isfinite(y)


def real_arguments(name, dtype, n, seed=1):
    """The arguments of one function: a tuple of arrays of dtype (one per operand), finite, without
    the pairs where libvxkit's result is set by a rule of its own: a remainder by zero, or one whose
    quotient is an integer to within rounding (+0)."""
    rng = np.random.default_rng([seed, list(REAL).index(name), np.dtype(dtype).itemsize])
    draw = REAL[name][2]
    if callable(draw):
        cols = draw(rng, n, dtype)
    else:
        per = n // len(draw) + 1
        cols = (np.concatenate([d(rng, per, dtype) for d in draw]),)
    with np.errstate(all="ignore"):
        cols = [np.asarray(c, np.float64).astype(dtype) for c in cols]
    m = min(c.size for c in cols)
    cols = [c[:m] for c in cols]
    keep = np.logical_and.reduce([np.isfinite(c) for c in cols])
    if name in ("fmod", "mod"):
        keep &= (cols[1] != 0) & ~remainder_reset(*cols)
    cols = [c[keep][:n] for c in cols]
    return tuple(np.ascontiguousarray(c) for c in cols)


# Complex one-value functions: (libvxkit ufunc, numpy ufunc, libvxkit's one-value name)
COMPLEX = {name: (ufunc, np_name, name.capitalize() if name != "pow" else "Power") for name, ufunc, np_name in (
    ("sqrt", "sqrt", "sqrt"), ("exp", "exp", "exp"), ("log", "log", "log"), ("sin", "sin", "sin"),
    ("cos", "cos", "cos"), ("tan", "tan", "tan"), ("sinh", "sinh", "sinh"), ("cosh", "cosh", "cosh"),
    ("tanh", "tanh", "tanh"), ("asin", "asin", "arcsin"), ("acos", "acos", "arccos"), ("atan", "atan", "arctan"),
    ("asinh", "asinh", "arcsinh"), ("acosh", "acosh", "arccosh"), ("pow", "power", "power"))}


def complex_arguments(name, dtype, n, seed=2):
    """Moderate complex arguments: parts up to 4 in magnitude, and parts spread over 2^-30 to 2^30
    (2^6 for tan and tanh);
    power takes a second such operand with parts up to 4. Returns a tuple of complex arrays."""
    rng = np.random.default_rng([seed, list(COMPLEX).index(name), np.dtype(dtype).itemsize])
    ctype = np.complex128 if dtype == np.float64 else np.complex64
    top = 2 ** 6 if name in ("tan", "tanh") else 2 ** 30  # MPC's tan and tanh take unbounded time further out

    def operand(k):
        half = k // 2
        box = rng.uniform(-4, 4, (2, half))
        wide = log_uniform(2 ** -30, top, True)(rng, 2 * (k - half), dtype).reshape(2, -1)
        parts = np.concatenate([box, wide], axis=1).astype(dtype)
        return (parts[0] + 1j * parts[1].astype(np.float64)).astype(ctype)

    z = operand(n)
    if name == "pow":
        w = (rng.uniform(-4, 4, n) + 1j * rng.uniform(-4, 4, n)).astype(ctype)
        return z, w
    return (z,)

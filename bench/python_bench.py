"""Every vxkit ufunc beside numpy's counterpart over 10^3, 10^5 and 10^7 elements, on one thread and on
the default threads, and beside the library's array entry called directly (through ctypes) where it
has a real double one; output preallocated for all. numpy runs with its BLAS settings unset:

    env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE PYTHONPATH=build/python /usr/bin/python3 \
        bench/python_bench.py [--repeat N] [--sizes 1000,100000,10000000] [--ops sin,exp] [--reduce]

Prints the machine, then one Markdown row per ufunc and size: the best of N runs, in microseconds, and
the ratios the aims are stated in: numpy / vxkit on the default threads (the speed-up), vxkit on one
thread / the entry (the binding's cost), and vxkit / numpy at the smallest size (the call overhead).
A counterpart in parentheses is a numpy expression, not one ufunc. --reduce adds plus, times, max and
min reduce over 10^8 doubles beside numpy's add, multiply, fmax and fmin reduce.
"""

import argparse
import ctypes
import os
import platform
import sys
import time

import numpy as np

import vxkit

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "python"))
import reference  # noqa: E402  (the tests' ctypes access to the entries)

DEG = np.pi / 180


def composite(text, f):
    f.__name__ = f"({text})"
    return f


# vxkit ufunc -> numpy's counterpart (a ufunc, or an expression with the same element rule's aim).
NUMPY = {
    "abs": np.absolute, "acos": np.arccos, "acosh": np.arccosh, "asin": np.arcsin, "asinh": np.arcsinh,
    "atan": np.arctan, "atanh": np.arctanh, "atan2": np.arctan2, "bitand": np.bitwise_and,
    "bitcmp": np.invert, "bitor": np.bitwise_or, "bitxor": np.bitwise_xor, "ceil": np.ceil,
    "conj": np.conjugate, "cos": np.cos, "cosh": np.cosh, "exp": np.exp, "expm1": np.expm1, "fix": np.trunc,
    "floor": np.floor, "frexp": np.frexp, "hypot": np.hypot, "isfinite": np.isfinite, "isinf": np.isinf,
    "isnan": np.isnan, "log": np.log, "log10": np.log10, "log1p": np.log1p, "log2": np.log2, "max": np.fmax,
    "min": np.fmin, "minus": np.subtract, "mod": np.mod, "plus": np.add, "pow2": np.exp2, "power": np.power,
    "rdivide": np.true_divide, "rem": np.fmod, "round": np.rint, "sign": np.sign, "sin": np.sin,
    "sinh": np.sinh, "sqrt": np.sqrt, "tan": np.tan, "tanh": np.tanh, "times": np.multiply,
    "uminus": np.negative, "uplus": np.positive,
    "acot": composite("arctan(1/x)", lambda x, out: np.arctan(1 / x, out=out)),
    "acoth": composite("arctanh(1/x)", lambda x, out: np.arctanh(1 / x, out=out)),
    "acsc": composite("arcsin(1/x)", lambda x, out: np.arcsin(1 / x, out=out)),
    "acsch": composite("arcsinh(1/x)", lambda x, out: np.arcsinh(1 / x, out=out)),
    "asec": composite("arccos(1/x)", lambda x, out: np.arccos(1 / x, out=out)),
    "asech": composite("arccosh(1/x)", lambda x, out: np.arccosh(1 / x, out=out)),
    "sec": composite("1/cos", lambda x, out: np.divide(1, np.cos(x), out=out)),
    "csc": composite("1/sin", lambda x, out: np.divide(1, np.sin(x), out=out)),
    "cot": composite("1/tan", lambda x, out: np.divide(1, np.tan(x), out=out)),
    "sech": composite("1/cosh", lambda x, out: np.divide(1, np.cosh(x), out=out)),
    "csch": composite("1/sinh", lambda x, out: np.divide(1, np.sinh(x), out=out)),
    "coth": composite("1/tanh", lambda x, out: np.divide(1, np.tanh(x), out=out)),
    "sind": composite("sin(x*pi/180)", lambda x, out: np.sin(x * DEG, out=out)),
    "cosd": composite("cos(x*pi/180)", lambda x, out: np.cos(x * DEG, out=out)),
    "tand": composite("tan(x*pi/180)", lambda x, out: np.tan(x * DEG, out=out)),
    "secd": composite("1/cos(x*pi/180)", lambda x, out: np.divide(1, np.cos(x * DEG), out=out)),
    "cscd": composite("1/sin(x*pi/180)", lambda x, out: np.divide(1, np.sin(x * DEG), out=out)),
    "cotd": composite("1/tan(x*pi/180)", lambda x, out: np.divide(1, np.tan(x * DEG), out=out)),
    "asind": composite("arcsin(x)*180/pi", lambda x, out: np.multiply(np.arcsin(x), 1 / DEG, out=out)),
    "acosd": composite("arccos(x)*180/pi", lambda x, out: np.multiply(np.arccos(x), 1 / DEG, out=out)),
    "atand": composite("arctan(x)*180/pi", lambda x, out: np.multiply(np.arctan(x), 1 / DEG, out=out)),
    "acotd": composite("arctan(1/x)*180/pi", lambda x, out: np.multiply(np.arctan(1 / x), 1 / DEG, out=out)),
    "asecd": composite("arccos(1/x)*180/pi", lambda x, out: np.multiply(np.arccos(1 / x), 1 / DEG, out=out)),
    "acscd": composite("arcsin(1/x)*180/pi", lambda x, out: np.multiply(np.arcsin(1 / x), 1 / DEG, out=out)),
    "atan2d": composite("arctan2*180/pi", lambda y, x, out: np.multiply(np.arctan2(y, x), 1 / DEG, out=out)),
    "sincos": composite("sin, cos", lambda x, out: (np.sin(x, out=out[0]), np.cos(x, out=out[1]))),
}

# Operand ranges inside each operation's real domain; the rest take uniform(0.5, 20).
UNIT = (0.05, 0.95)
ABOVE_ONE = (1.1, 20.0)
DOMAIN = {**{n: UNIT for n in ("acos", "asin", "atanh", "acosd", "asind", "asech")},
          **{n: ABOVE_ONE for n in ("acosh", "asec", "acsc", "acoth", "asecd", "acscd")},
          "power": (0.5, 3.0)}
INTEGER = {"bitand", "bitor", "bitxor", "bitcmp"}


def machine():
    model = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo") if line.startswith("model name")),
                 platform.processor())
    lines = [f"- CPU: {model}, {len(os.sched_getaffinity(0))} usable cores; load average "
             f"{', '.join(f'{x:.1f}' for x in os.getloadavg())} at the start",
             f"- Python {platform.python_version()}, numpy {np.__version__}, vxkit {vxkit.__version__} "
             f"(default threads: {vxkit.get_num_threads()})"]
    try:
        from threadpoolctl import threadpool_info
        lines.append("- numpy's BLAS: " + ", ".join(f"{p.get('internal_api')} {p.get('version')} "
                                                     f"({p.get('architecture')})" for p in threadpool_info()))
    except ImportError:
        pass
    return "\n".join(lines)


def entry_call(lib, name, nin, dtype):
    """The library's real entry behind ufunc name on contiguous data of dtype, or None."""
    t = reference.CTYPE[np.dtype(dtype).char]
    ul = "unsigned long"
    targets = ([f"<{t}>({t}*, {t}*, {ul}, {ul}, {ul})"] if nin == 1 else
               [f"<{t}, {t}, {t}>({t}*, {t}*, {t}*, {ul}, {ul}, {ul}, {ul})",
                f"<{t}>({t}*, {t}*, {t}*, {ul}, {ul}, {ul}, {ul})"])
    wanted = {name, "intvector" + name}
    for signature in lib.symbols:
        if "<" not in signature:
            continue
        entry = signature[4:signature.index("<")]
        if entry.lower() in wanted and signature[signature.index("<"):] in targets:
            f = lib.entry(signature, returns_count=nin == 1)
            one = ctypes.c_ulong(1)

            def call(out, *ins):
                ptrs = [ctypes.c_void_p(a.ctypes.data) for a in (out,) + ins]
                f(*ptrs, *([one] * (len(ins) + 1)), ctypes.c_ulong(len(out)))
            return call
    return None


def best(f, repeat):
    """The best time of one call in microseconds, calls batched to at least 2 ms."""
    start = time.perf_counter()
    f()
    once = time.perf_counter() - start
    number = max(1, int(2e-3 / max(once, 1e-7)))
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        for _ in range(number):
            f()
        times.append((time.perf_counter() - start) / number)
    return min(times) * 1e6


def operands(name, nin, n, rng):
    if name in INTEGER:
        return [rng.integers(-1000, 1000, n, dtype=np.int16) for _ in range(nin)]
    lo, hi = DOMAIN.get(name, (0.5, 20.0))
    return [rng.uniform(lo, hi, n) for _ in range(nin)]


def outputs_like(f, ins):
    results = f(*[x[:1] for x in ins])
    results = results if isinstance(results, tuple) else (results,)
    n = len(ins[0])
    return tuple(np.empty(n, r.dtype) for r in results)


def run(args, lib, threads):
    rng = np.random.default_rng(1)
    print("| ufunc | numpy | elements | numpy µs | vxkit 1 thread µs | vxkit µs | entry µs "
          "| numpy / vxkit | vxkit 1 thread / entry | vxkit / numpy |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    names = args.ops.split(",") if args.ops else vxkit.ufuncs
    for n in [int(s) for s in args.sizes.split(",")]:
        for name in names:
            f = getattr(vxkit, name)
            ins = operands(name, f.nin, n, rng)
            outs = outputs_like(f, ins)
            out = outs if len(outs) > 1 else outs[0]
            np_f = NUMPY.get(name)
            direct = entry_call(lib, name, f.nin, ins[0].dtype) if f.nout == 1 else None
            with np.errstate(all="ignore"):
                t_np = best(lambda: np_f(*ins, out=out), args.repeat) if np_f else float("nan")
                vxkit.set_num_threads(1)
                t_one = best(lambda: f(*ins, out=out), args.repeat)
                vxkit.set_num_threads(threads)
                t_vx = best(lambda: f(*ins, out=out), args.repeat)
                t_entry = best(lambda: direct(out, *ins), args.repeat) if direct else float("nan")
            label = getattr(np_f, "__name__", "-")
            print(f"| {name} | {label} | {n:.0e} | {t_np:.1f} | {t_one:.1f} | {t_vx:.1f} | {t_entry:.1f} | "
                  f"{t_np / t_vx:.2f} | {t_one / t_entry:.2f} | {t_vx / t_np:.2f} |", flush=True)


def run_reduce(args, threads):
    x = np.random.default_rng(2).uniform(0.5, 1.5, 10 ** 8)
    print("\n| reduce over 10^8 doubles | numpy s | vxkit 1 thread s | vxkit s | vxkit / numpy |")
    print("|---|---|---|---|---|")
    for name, np_f in (("plus", np.add), ("times", np.multiply), ("max", np.fmax), ("min", np.fmin)):
        f = getattr(vxkit, name)
        with np.errstate(all="ignore"):
            t_np = best(lambda: np_f.reduce(x), 3) / 1e6
            vxkit.set_num_threads(1)
            t_one = best(lambda: f.reduce(x), 3) / 1e6
            vxkit.set_num_threads(threads)
            t_vx = best(lambda: f.reduce(x), 3) / 1e6
        print(f"| {name}.reduce ({np_f.__name__}.reduce) | {t_np:.3f} | {t_one:.3f} | {t_vx:.3f} | "
              f"{t_vx / t_np:.2f} |", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--sizes", default="1000,100000,10000000")
    parser.add_argument("--ops", help="comma-separated vxkit ufunc names (default: every ufunc)")
    parser.add_argument("--reduce", action="store_true", help="also the reduce rows over 10^8 doubles")
    args = parser.parse_args()
    threads = vxkit.get_num_threads()
    print(machine() + "\n")
    run(args, reference.Library(reference.library_path()), threads)
    if args.reduce:
        run_reduce(args, threads)


if __name__ == "__main__":
    main()

"""vxkit ufuncs beside numpy's ufunc of the same operation and beside the library's array entry
called directly (through ctypes) on the same contiguous buffers, output preallocated for all three.

    PYTHONPATH=build/python taskset -c 7 /usr/bin/python3 bench/python_bench.py [--repeat N]

Prints one Markdown row per case: the best of N runs of each, in milliseconds, and the ratios that
matter: vxkit / entry (the binding's cost) and vxkit / numpy.
"""

import argparse
import ctypes
import os
import sys
import time

import numpy as np

import vxkit

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "python"))
import reference  # noqa: E402  (the tests' ctypes access to the entries)

CASES = [  # (vxkit ufunc, numpy ufunc, library entry, dtype, operands); rows not bound yet are left out
    ("sin", np.sin, "Sin", np.float64, 1), ("sin", np.sin, "Sin", np.float32, 1),
    ("exp", np.exp, "Exp", np.float64, 1), ("exp", np.exp, "Exp", np.float32, 1),
    ("log", np.log, "Log", np.float64, 1), ("log", np.log, "Log", np.float32, 1),
    ("sqrt", np.sqrt, "Sqrt", np.float64, 1), ("sqrt", np.sqrt, "Sqrt", np.float32, 1),
    ("plus", np.add, "Plus", np.float64, 2), ("plus", np.add, "Plus", np.float32, 2),
    ("times", np.multiply, "Times", np.float64, 2), ("times", np.multiply, "Times", np.float32, 2),
    ("plus", np.add, "IntVectorPlus", np.int8, 2), ("plus", np.add, "IntVectorPlus", np.int16, 2),
]


def entry_call(lib, entry, dtype, operands):
    t = reference.CTYPE[np.dtype(dtype).char]
    ul = "unsigned long"
    if entry.startswith("IntVector"):
        sig = f"vx::{entry}<{t}>({t}*, {t}*, {t}*, {ul}, {ul}, {ul}, {ul})"
    elif operands == 2:
        sig = f"vx::{entry}<{t}, {t}, {t}>({t}*, {t}*, {t}*, {ul}, {ul}, {ul}, {ul})"
    else:
        sig = f"vx::{entry}<{t}>({t}*, {t}*, {ul}, {ul}, {ul})"
    f = lib.entry(sig, returns_count=entry in ("Log", "Sqrt"))
    one = ctypes.c_ulong(1)

    def call(out, *ins):
        ptrs = [ctypes.c_void_p(a.ctypes.data) for a in (out,) + ins]
        f(*ptrs, *([one] * (len(ins) + 1)), ctypes.c_ulong(len(out)))
    return call


def best(f, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        f()
        times.append(time.perf_counter() - start)
    return min(times) * 1e3


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repeat", type=int, default=15)
    parser.add_argument("--sizes", default="1000000,10000000")
    args = parser.parse_args()
    lib = reference.Library(reference.library_path())
    rng = np.random.default_rng(1)
    print("| operation | type | elements | numpy ms | vxkit ms | entry ms | vxkit / entry | vxkit / numpy |")
    print("|---|---|---|---|---|---|---|---|")
    for n in [int(s) for s in args.sizes.split(",")]:
        for name, np_ufunc, entry, dtype, nin in [c for c in CASES if hasattr(vxkit, c[0])]:
            if np.dtype(dtype).kind == "i":
                ins = [rng.integers(-100, 100, n, dtype=dtype) for _ in range(nin)]
            else:
                ins = [rng.uniform(0.5, 20.0, n).astype(dtype) for _ in range(nin)]
            out = np.empty(n, dtype)
            f = getattr(vxkit, name)
            direct = entry_call(lib, entry, dtype, nin)
            t_np = best(lambda: np_ufunc(*ins, out=out), args.repeat)
            t_vx = best(lambda: f(*ins, out=out), args.repeat)
            t_entry = best(lambda: direct(out, *ins), args.repeat)
            print(f"| {name} ({np_ufunc.__name__}) | {np.dtype(dtype).name} | {n:.0e} | {t_np:.2f} | {t_vx:.2f} | "
                  f"{t_entry:.2f} | {t_vx / t_entry:.2f} | {t_vx / t_np:.2f} |", flush=True)


if __name__ == "__main__":
    main()

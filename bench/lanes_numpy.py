#!/usr/bin/python3
# numpy's ufuncs over the arrays of lanes_bench.cpp (10^6 elements, same ranges): ns per element, the
# third column of the lane-form table in bench/README.md. Run with OPENBLAS_CORETYPE and
# OPENBLAS_L2_SIZE unset (they do not touch these ufuncs, but keep the numbers comparable).
import sys
import time

import numpy as np

N = 1_000_000
rng = np.random.default_rng(7)


def uniform(lo, hi, dtype):
    return rng.uniform(lo, hi, N).astype(dtype)


def log_uniform(lo, hi, dtype):
    return np.exp2(rng.uniform(lo, hi, N)).astype(dtype)


def ns_per_element(fn, *args):
    out = np.empty_like(args[0])
    best = float("inf")
    for _ in range(7):
        t0 = time.perf_counter()
        for _ in range(5):
            fn(*args, out=out)
        best = min(best, (time.perf_counter() - t0) / 5)
    return best * 1e9 / N


ROWS = [
    ("Exp", np.exp, [("typical", uniform, -10, 10), ("wide", uniform, -700, 700), ("wide single", uniform, -87, 88)]),
    ("Expm1", np.expm1, [("typical", uniform, -1, 1), ("wide", uniform, -40, 40)]),
    ("Log", np.log, [("typical", uniform, 0, 100), ("wide", log_uniform, -1000, 1000), ("wide single", log_uniform, -120, 120)]),
    ("Log1p", np.log1p, [("typical", uniform, -0.5, 1), ("wide", log_uniform, -1000, 1000)]),
    ("Log10", np.log10, [("typical", uniform, 0, 100), ("wide", log_uniform, -1000, 1000)]),
]

print("numpy", np.__version__, file=sys.stderr)
for name, fn, ranges in ROWS:
    for label, gen, lo, hi in ranges:
        for dtype in (np.float64, np.float32):
            if "single" in label and dtype == np.float64:
                continue
            if "wide" in label and "single" not in label and dtype == np.float32:
                continue
            x = gen(lo, hi, dtype)
            print(f"{name:6s} {label:12s} {np.dtype(dtype).name:8s} {ns_per_element(fn, x):6.2f} ns")
for dtype in (np.float64, np.float32):
    a = uniform(0, 10, dtype)
    b = uniform(-10, 10, dtype)
    print(f"Power  typical      {np.dtype(dtype).name:8s} {ns_per_element(np.power, a, b):6.2f} ns")

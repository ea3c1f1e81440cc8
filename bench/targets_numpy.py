#!/usr/bin/python3
# numpy's ufuncs over the functions, ranges and sizes of targets_bench.cpp: one JSON object per line,
# {"fn", "precision", "n", "ns"}, the best ns per element of 5 timed passes. targets.sh runs it with
# OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE unset.
import json
import math
import sys
import time

import numpy as np

SIZES = (1000, 100_000, 10_000_000)
ROWS = [
    ("Exp", np.exp, (-10, 10)),
    ("Expm1", np.expm1, (-1, 1)),
    ("Log", np.log, (0, 100)),
    ("Log1p", np.log1p, (-0.5, 1)),
    ("Log10", np.log10, (0, 100)),
    ("Sin", np.sin, (-math.pi, math.pi)),
    ("Cos", np.cos, (-math.pi, math.pi)),
    ("Tan", np.tan, (-math.pi, math.pi)),
    ("Atan", np.arctan, (-4, 4)),
    ("Power", np.power, (0, 10), (-10, 10)),
    ("Atan2", np.arctan2, (-10, 10), (-10, 10)),
    ("Hypot", np.hypot, (-10, 10), (-10, 10)),
    ("Divide", np.reciprocal, (1, 2)),
]


def ns_per_element(fn, args, n):
    out = np.empty_like(args[0])
    calls = max(1, 2_000_000 // n)  # about 2*10^6 elements per pass
    best = float("inf")
    for _ in range(5):
        t0 = time.perf_counter()
        for _ in range(calls):
            fn(*args, out=out)
        best = min(best, (time.perf_counter() - t0) / calls)
    return best * 1e9 / n


print("numpy", np.__version__, file=sys.stderr)
np.seterr(all="ignore")  # 0 ** -10 and the like
rng = np.random.default_rng(7)
for name, fn, *ranges in ROWS:
    for precision, dtype in (("double", np.float64), ("single", np.float32)):
        for n in SIZES:
            args = [rng.uniform(lo, hi, n).astype(dtype) for lo, hi in ranges]
            print(json.dumps({"fn": name, "precision": precision, "n": n, "ns": ns_per_element(fn, args, n)}))

#!/usr/bin/python3
# numpy's ufuncs sin, cos, tan and arctan over one million elements on the ranges of
# lanes_trig_bench.cpp, in ns per element (best of seven): the third column of the trig lane table in
# bench/README.md. Run with Debian's /usr/bin/python3 (python3-numpy).
import time

import numpy as np

ROWS = [
    ("sin", np.sin, [("pi", np.pi), ("1e5", 1e5), ("200", 200.0)]),
    ("cos", np.cos, [("pi", np.pi), ("1e5", 1e5), ("200", 200.0)]),
    ("tan", np.tan, [("pi", np.pi), ("1e5", 1e5), ("200", 200.0)]),
    ("atan", np.arctan, [("4", 4.0), ("1e3", 1e3)]),
]


def best_ns(f, a, out):
    best = float("inf")
    for _ in range(7):
        t0 = time.perf_counter()
        f(a, out=out)
        best = min(best, time.perf_counter() - t0)
    return best / a.size * 1e9


def main():
    rng = np.random.default_rng(0x1A9E5)
    for name, f, ranges in ROWS:
        for dtype in (np.float64, np.float32):
            for label, bound in ranges:
                a = rng.uniform(-bound, bound, 1000000).astype(dtype)
                out = np.empty_like(a)
                print(f"{name:5} {np.dtype(dtype).name:8} {label:4} {best_ns(f, a, out):6.2f} ns/elem")


if __name__ == "__main__":
    main()

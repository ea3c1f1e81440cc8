"""Measurements of the report: ulp errors (through report_errors), the accuracy tool's table,
bit-reproducibility digests and array speed."""

import concurrent.futures
import ctypes
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import uuid

import numpy as np

import samples

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PRECISIONS = (("double", np.float64), ("single", np.float32))


def run(cmd, env=None, **kw):
    return subprocess.run(cmd, env=env, check=True, capture_output=True, text=True, **kw).stdout


# ---- helpers built with g++ directly ----------------------------------------------------------

FLAGS = ["-std=c++17", "-O2", "-ffp-contract=off", "-Wall", "-Wextra"]


def build_helpers(build, into):
    """Compiles report_errors (MPFR, MPC) and report_speed (libvxkit, libmvec, SLEEF if pkg-config
    finds it). Returns ({name: path}, whether SLEEF was found)."""
    os.makedirs(into, exist_ok=True)
    out = {"report_errors": os.path.join(into, "report_errors"), "report_speed": os.path.join(into, "report_speed")}
    run(["g++", *FLAGS, "-I" + os.path.join(ROOT, "tools/accuracy"), os.path.join(HERE, "errors.cpp"),
         os.path.join(ROOT, "tools/accuracy/ulp.cpp"), "-lmpc", "-lmpfr", "-lgmp", "-o", out["report_errors"]])
    sleef = subprocess.run(["pkg-config", "--libs", "sleef"], capture_output=True, text=True)
    sleef_flags = (["-DVXKIT_BENCH_SLEEF"], sleef.stdout.split()) if sleef.returncode == 0 else ([], [])
    common = [*FLAGS, "-msse2", "-msse3", "-Wno-ignored-attributes", *sleef_flags[0], "-I" + ROOT,
              "-I" + os.path.join(ROOT, "include"), "-I" + os.path.join(ROOT, "bench")]
    avx2 = os.path.join(into, "targets_avx2.o")
    run(["g++", *common, "-mavx2", "-mno-fma", "-c", os.path.join(ROOT, "bench/targets_avx2.cpp"), "-o", avx2])
    libdir = os.path.abspath(build)
    run(["g++", *common, os.path.join(HERE, "speed.cpp"), os.path.join(ROOT, "bench/targets_sse2.cpp"),
         os.path.join(ROOT, "targets/select.cpp"), avx2, "-L" + libdir, "-lvxkit", "-Wl,-rpath," + libdir, "-lmvec",
         *sleef_flags[1], "-o", out["report_speed"]])
    return out, bool(sleef_flags[0])


# ---- ulp errors ---------------------------------------------------------------------------------

def _call(fn, *args, dtype):
    with np.errstate(all="ignore"):
        r = fn(*args)
    return np.ascontiguousarray(r, dtype=dtype)


def real_errors(helper, vxkit, name, dtype, args, work):
    """{library: array of ulp errors} over args (libraries without the function are left out)."""
    ufunc, np_name, _ = samples.REAL[name]
    tag = f"{name}-{np.dtype(dtype).name}-{uuid.uuid4().hex}"
    paths = {k: os.path.join(work, f"{tag}.{k}") for k in ("args", "out", "vx", "np")}
    np.concatenate(args).astype(dtype).tofile(paths["args"])
    results = [paths["vx"]]
    _call(getattr(vxkit, ufunc), *args, dtype=dtype).tofile(paths["vx"])
    if np_name:
        _call(getattr(np, np_name), *args, dtype=dtype).tofile(paths["np"])
        results.append(paths["np"])
    prec = "double" if dtype == np.float64 else "single"
    run([helper, "real", name, prec, paths["args"], paths["out"], *results])
    planes = np.fromfile(paths["out"]).reshape(len(results) + 1, -1)
    for p in paths.values():
        if os.path.exists(p):
            os.remove(p)
    out = {"libvxkit": planes[1]}
    if not np.all(np.isnan(planes[0])):
        out["glibc"] = planes[0]
    if np_name:
        out["numpy"] = planes[2]
    return out


def one_value_complex(dll, name, dtype, args):
    """libvxkit's one-value complex function (vxDoubleComplexScalarExp, ...) over args, through ctypes."""
    c = ctypes.c_double if dtype == np.float64 else ctypes.c_float
    f = getattr(dll, f"vx{'Double' if dtype == np.float64 else 'Single'}ComplexScalar{samples.COMPLEX[name][2]}")
    f.argtypes = [c] * (2 * len(args)) + [ctypes.POINTER(c)] * 2
    f.restype = None
    re, im = c(), c()
    pr, pi = ctypes.byref(re), ctypes.byref(im)
    parts = list(zip(*[p for z in args for p in (z.real.tolist(), z.imag.tolist())]))
    out = np.empty((2, len(parts)), dtype)
    for i, xs in enumerate(parts):
        f(*xs, pr, pi)
        out[0, i], out[1, i] = re.value, im.value
    return out


def complex_errors(helper, dll, name, dtype, args, work):
    """{library: (re, im, normwise) arrays of ulp errors}."""
    np_name = samples.COMPLEX[name][1]
    ctype = np.complex128 if dtype == np.float64 else np.complex64
    tag = f"c{name}-{np.dtype(dtype).name}-{uuid.uuid4().hex}"
    paths = {k: os.path.join(work, f"{tag}.{k}") for k in ("args", "out", "vx", "np")}
    np.concatenate([p for z in args for p in (z.real, z.imag)]).astype(dtype).tofile(paths["args"])
    one_value_complex(dll, name, dtype, args).tofile(paths["vx"])
    r = _call(getattr(np, np_name), *args, dtype=ctype)
    np.concatenate([r.real, r.imag]).astype(dtype).tofile(paths["np"])
    prec = "double" if dtype == np.float64 else "single"
    run([helper, "complex", name, prec, paths["args"], paths["out"], paths["vx"], paths["np"]])
    planes = np.fromfile(paths["out"]).reshape(9, -1)
    for p in paths.values():
        os.remove(p)
    return {lib: (planes[3 * i], planes[3 * i + 1], planes[3 * i + 2]) for i, lib in enumerate(("glibc", "libvxkit", "numpy"))}


def summary(err):
    """max, mean and count over the counted arguments; wrong special values apart."""
    counted = err[err >= 0]
    finite = counted[np.isfinite(counted)]
    return {
        "max": float(finite.max()) if finite.size else None,
        "mean": float(finite.mean()) if finite.size else None,
        "tested": int(counted.size),
        "wrong_special": int(np.isinf(counted).sum()),
        "at": int(np.argmax(np.where((err >= 0) & np.isfinite(err), err, -1))) if finite.size else None,
    }


def pool(jobs, workers):
    """Runs (key, function, args) jobs on threads (the work is in subprocesses); {key: result}."""
    with concurrent.futures.ThreadPoolExecutor(workers) as ex:
        futures = {key: ex.submit(f, *a) for key, f, *a in jobs}
        return {key: fut.result() for key, fut in futures.items()}


def accuracy_real(helper, vxkit, n, work, workers):
    def one(name, dtype):
        args = samples.real_arguments(name, dtype, n)
        errs = real_errors(helper, vxkit, name, dtype, args, work)
        stats = {}
        for lib, e in errs.items():
            s = summary(e)
            if s["at"] is not None:
                s["argument"] = [float(a[s["at"]]) for a in args]
            stats[lib] = s
        return stats
    jobs = [((name, prec), one, name, dt) for name in samples.REAL for prec, dt in PRECISIONS]
    return pool(jobs, workers)


def accuracy_complex(helper, dll, n, work, workers):
    def one(name, dtype):
        args = samples.complex_arguments(name, dtype, n)
        out = {}
        for lib, (re_, im_, norm) in complex_errors(helper, dll, name, dtype, args, work).items():
            parts = np.maximum(np.where(re_ < 0, 0, re_), np.where(im_ < 0, 0, im_))
            parts[(re_ < 0) & (im_ < 0)] = -1
            out[lib] = {"componentwise": summary(parts), "normwise": summary(norm)}
        return out
    jobs = [((name, prec), one, name, dt) for name in samples.COMPLEX for prec, dt in PRECISIONS]
    return pool(jobs, workers)


# ---- error along the range ---------------------------------------------------------------------

def range_arguments(name, dtype, n):
    """Arguments dense where the libraries differ: (arrays, the x values to plot against)."""
    rng = np.random.default_rng([3, len(name), np.dtype(dtype).itemsize])
    single = dtype == np.float32
    if name == "exp":
        x = rng.uniform(-103.9, 88.7, n) if single else rng.uniform(-745.1, 709.7, n)
    elif name == "log":
        x = np.concatenate([samples.log_uniform(1e-3, 1e3)(rng, n // 2, dtype),
                            samples.near_one(-40, -1)(rng, n - n // 2, dtype)])
    elif name == "sin":
        k = rng.integers(1, 9, n - n // 2) * (np.pi / 2)
        x = np.concatenate([rng.uniform(0, 4.5 * np.pi, n // 2),
                            k + samples.log_uniform(2 ** -30, 2 ** -4, True)(rng, n - n // 2, dtype)])
    elif name == "log2":
        x = samples.near_one(-23 if single else -52, -1)(rng, n, dtype)
    else:  # pow: bases near 1 with exponents as large as the result's range allows
        x = samples.near_one(-20 if single else -40, -2)(rng, n, dtype).astype(dtype).astype(np.float64)
        limit = (100 if single else 700) / np.abs(np.log2(x))
        y = np.sign(rng.uniform(-1, 1, n)) * np.minimum(limit, np.exp2(rng.uniform(0, 60, n))) * rng.uniform(0.5, 1, n)
        return (x.astype(dtype), y.astype(dtype)), x.astype(dtype)
    x = x.astype(dtype)
    x = x[np.isfinite(x) & (x > 0 if name in ("log", "log2") else True)]
    return (x,), x


RANGE_FUNCTIONS = ("exp", "log", "sin", "pow", "log2")


def error_along_range(helper, vxkit, n, work, workers):
    def one(name, dtype):
        args, x = range_arguments(name, dtype, n)
        errs = real_errors(helper, vxkit, name, dtype, args, work)
        return {"x": x.astype(np.float64), **errs}
    jobs = [((name, prec), one, name, dt) for name in RANGE_FUNCTIONS for prec, dt in PRECISIONS]
    return pool(jobs, workers)


# ---- the accuracy tool ---------------------------------------------------------------------------

ROW = re.compile(r"^\| (\w+) \| (double|single) \| ([\d,]+) \((\w+)\) \| ([^|]+) \|")


def accuracy_tool(tool, quick, count, threads):
    """The tool's largest errors of the real kernels: {(name, precision): {"max", "tested", "how"}}."""
    names = sorted({m.group(1) for m in (re.match(r"^(\w+)\s+(double|single)\s+bound ", line)
                                         for line in run([tool, "--list"]).splitlines()) if m})
    cmd = [tool, "--kernel", ",".join(names), "--threads", str(threads)]
    cmd += ["--quick"] if quick else ["--count", str(count)]
    t0 = time.time()
    out = run(cmd)
    rows = {}
    for line in out.splitlines():
        m = ROW.match(line)
        if m:
            text = m.group(5).strip()
            value = float("inf") if text == "wrong special value" else (None if text == "-" else float(text))
            rows[(m.group(1), m.group(2))] = {"max": value, "tested": int(m.group(3).replace(",", "")),
                                              "how": m.group(4)}
    return rows, " ".join(os.path.basename(c) if i == 0 else c for i, c in enumerate(cmd)), time.time() - t0


# ---- bit reproducibility -------------------------------------------------------------------------

def digests(module, n):
    """sha256 of the results of every real and complex function of module (libvxkit's binding or
    numpy) over fixed arguments: {"real/exp/double": hex, ...}."""
    def sha(f, args, dtype):
        return hashlib.sha256(_call(f, *args, dtype=dtype).tobytes()).hexdigest()

    out = {}
    for kind, table, arguments in (("real", samples.REAL, samples.real_arguments),
                                   ("complex", samples.COMPLEX, samples.complex_arguments)):
        for name, (ufunc, np_name, *_) in table.items():
            f = getattr(module, ufunc) if module is not np else getattr(np, np_name) if np_name else None
            for prec, dt in PRECISIONS:
                result = dt if kind == "real" else (np.complex128 if dt == np.float64 else np.complex64)
                if f is not None:
                    out[f"{kind}/{name}/{prec}"] = sha(f, arguments(name, dt, n), result)
    return out


def digest_worker(which, n):
    """Entry of a child process: prints the digests of libvxkit ('vxkit') or numpy ('numpy')."""
    if which == "vxkit":
        import vxkit
        module = vxkit
    else:
        module = np
    json.dump(digests(module, n), sys.stdout)


def child_digests(which, n, env):
    out = run([sys.executable, os.path.join(HERE, "make_report.py"), "--digest-worker", which, "--digest-count", str(n)],
              env=env)
    return json.loads(out)


def glibc_digests(helper, n, env, work):
    out = {}
    for name in samples.REAL:
        for prec, dt in PRECISIONS:
            args = samples.real_arguments(name, dt, n)
            a, o = os.path.join(work, f"g-{name}-{prec}.args"), os.path.join(work, f"g-{name}-{prec}.out")
            np.concatenate(args).astype(dt).tofile(a)
            run([helper, "values", name, prec, a, o], env=env)
            v = np.fromfile(o)
            if not np.all(np.isnan(v)):
                out[f"real/{name}/{prec}"] = hashlib.sha256(v.astype(dt).tobytes()).hexdigest()
            os.remove(a)
            os.remove(o)
    return out


def compare(a, b):
    """(identical, compared, differing keys) over the keys both have."""
    keys = sorted(set(a) & set(b))
    diff = [k for k in keys if a[k] != b[k]]
    return len(keys) - len(diff), len(keys), diff


# ---- speed ---------------------------------------------------------------------------------------

SPEED_NUMPY = (("Exp", "exp", (-10, 10)), ("Log", "log", (0, 100)), ("Sin", "sin", (-np.pi, np.pi)),
               ("Power", "power", (0, 10), (-10, 10)))


def time_ufunc(f, args, n, elements, passes):
    out = np.empty_like(args[0])
    calls = max(1, int(elements // n))
    best = float("inf")
    for _ in range(passes):
        t0 = time.perf_counter()
        for _ in range(calls):
            f(*args, out=out)
        best = min(best, (time.perf_counter() - t0) / calls)
    return best * 1e9 / n


def speed_worker(elements, passes, threads, max_n=10 ** 7):
    """Entry of a child process (run with OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE unset): numpy's
    ufuncs and, where the binding has threads, libvxkit's, as JSON lines."""
    vxkit = None
    if threads > 1:
        import vxkit as vx
        vxkit = vx if hasattr(vx, "set_num_threads") else None
    np.seterr(all="ignore")
    rng = np.random.default_rng(7)
    for name, ufunc, *ranges in SPEED_NUMPY:
        for prec, dt in PRECISIONS:
            for n in (10 ** e for e in range(2, 8) if 10 ** e <= max_n):
                args = [rng.uniform(lo, hi, n).astype(dt) for lo, hi in ranges]
                rows = [("numpy", getattr(np, ufunc))]
                if vxkit is not None:
                    rows.append((f"vxkit_{threads}_threads", getattr(vxkit, ufunc)))
                for impl, f in rows:
                    if impl != "numpy":
                        vxkit.set_num_threads(threads)
                    ns = time_ufunc(f, args, n, elements, passes)
                    print(json.dumps({"impl": impl, "fn": name, "precision": prec, "n": n, "ns": ns}), flush=True)


def cpu_flags():
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("flags"):
                return line.split(":", 1)[1].split()
    return []


def speed(speed_helper, build, elements, passes, threads, max_n):
    """ns per element rows from every target of the CPU, the peers and numpy; and whether threaded
    libvxkit was measured."""
    flags = set(cpu_flags())
    targets = ["sse2"] + [t for t, flag in (("avx2", "avx2"), ("avx512", "avx512f")) if flag in flags]
    rows, seen = [], set()
    for i, t in enumerate(targets):
        env = dict(os.environ, VXKIT_ISA=t)
        cmd = [speed_helper, "--elements", str(elements), "--passes", str(passes), "--max-n", str(max_n)]
        cmd += ["--peers"] if i == len(targets) - 1 else []
        got = [json.loads(line) for line in run(cmd, env=env).splitlines()]
        active = {r["impl"] for r in got if r["impl"].startswith("vxkit_")}
        if active & seen:  # the CPU or the library has no such target: it ran a lower one
            got = [r for r in got if not r["impl"].startswith("vxkit_")]
        seen |= active
        rows += got
    env = {k: v for k, v in os.environ.items() if k not in ("OPENBLAS_CORETYPE", "OPENBLAS_L2_SIZE")}
    env["PYTHONPATH"] = os.path.join(build, "python")
    out = run([sys.executable, os.path.join(HERE, "make_report.py"), "--speed-worker", "--speed-elements", str(elements),
               "--speed-passes", str(passes), "--speed-threads", str(threads), "--speed-max-n", str(max_n)], env=env)
    rows += [json.loads(line) for line in out.splitlines()]
    return rows, any(r["impl"].endswith("_threads") for r in rows)


def temporary_dir():
    return tempfile.mkdtemp(prefix="vxkit-report-")

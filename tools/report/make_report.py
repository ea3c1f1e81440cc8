#!/usr/bin/python3
"""Measures libvxkit against glibc and numpy and writes docs/report/ (figures and README.md).

    python3 tools/report/make_report.py [--quick | --tiny] [--build DIR] [--out DIR]

Without --build it configures and builds build-report/ (benchmarks on). The full mode takes about
twenty minutes on a 15-core machine, --quick a few minutes, --tiny (for the test) well under one."""

import argparse
import ctypes
import datetime
import json
import os
import platform
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import numpy as np  # noqa: E402

import measure  # noqa: E402
import samples  # noqa: E402

ROOT = measure.ROOT

# Sample sizes per mode: real and complex arguments per function and precision, arguments per
# range plot, arguments per reproducibility digest, elements and passes per speed figure.
MODES = {
    "tiny": dict(real=300, complex=200, range=600, digest=200, speed_elements=2e4, speed_passes=1, speed_max_n=10 ** 5,
                 clang=False),
    "quick": dict(real=100000, complex=20000, range=100000, digest=20000, speed_elements=5e5, speed_passes=2,
                  clang=True),
    "full": dict(real=2000000, complex=200000, range=1000000, digest=200000, speed_elements=4e6, speed_passes=5,
                 clang=True, tool_count=1000000),
}


def log(msg):
    print(f"[{datetime.datetime.now():%H:%M:%S}] {msg}", file=sys.stderr, flush=True)


def build_library(build, extra=()):
    """Configures (if needed) and builds the library, the binding and the accuracy tool."""
    if not os.path.exists(os.path.join(build, "build.ninja")):
        subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DVXKIT_BUILD_TESTS=OFF", *extra],
                       check=True, stdout=subprocess.DEVNULL)
    targets = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], capture_output=True, text=True,
                             check=True).stdout
    wanted = [t for t in ("vxkit", "vxkit_python", "vxkit_accuracy") if f"\n{t}:" in "\n" + targets]
    subprocess.run(["ninja", "-C", build, "-j4", *wanted], check=True, stdout=subprocess.DEVNULL)


def first_line(cmd):
    try:
        return subprocess.run(cmd, capture_output=True, text=True).stdout.splitlines()[0].strip()
    except (OSError, IndexError):
        return "not found"


def dpkg_version(package):
    r = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
    return r.stdout.strip() if r.returncode == 0 and r.stdout.strip() else "not installed"


def machine(vxkit):
    import matplotlib
    model = "unknown"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    flags = measure.cpu_flags()
    simd = [f for f in ("sse2", "sse3", "ssse3", "sse4_1", "sse4_2", "avx", "avx2", "fma", "avx512f", "avx512dq",
                        "avx512vl") if f in flags]
    return {
        "date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"),
        "cpu": model, "cores": os.cpu_count(), "simd_flags": simd, "flags": flags,
        "kernel": platform.release(),
        "g++": first_line(["g++", "--version"]), "clang++": first_line(["clang++", "--version"]),
        "libvxkit": vxkit.library_version, "numpy": np.__version__, "matplotlib": matplotlib.__version__,
        "glibc": os.confstr("CS_GNU_LIBC_VERSION"), "sleef": dpkg_version("libsleef3"),
        "mpfr": dpkg_version("libmpfr6"), "mpc": dpkg_version("libmpc3"),
        "commit": subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"], capture_output=True,
                                 text=True).stdout.strip() or "unknown",
    }


def numpy_dispatch():
    """The SIMD features numpy dispatches to on this CPU beyond its baseline."""
    from numpy.core._multiarray_umath import __cpu_dispatch__, __cpu_features__
    return [f for f in __cpu_dispatch__ if __cpu_features__.get(f)]


def reproducibility(helpers, build, clang_build, n, work):
    """Rows of the bit-reproducibility table, each measured by hashing outputs over the same inputs."""
    py = lambda b: dict(os.environ, PYTHONPATH=os.path.join(b, "python"))  # noqa: E731
    flags = set(measure.cpu_flags())
    targets = ["sse2"] + [t for t, f in (("avx2", "avx2"), ("avx512", "avx512f")) if f in flags]
    builds = [("g++", build)] + ([("clang++", clang_build)] if clang_build else [])
    vx = {(c, t): measure.child_digests("vxkit", n, dict(py(b), VXKIT_ISA=t)) for c, b in builds for t in targets}
    rows = []
    ref = vx[("g++", targets[0])]
    for key, d in vx.items():
        if key == ("g++", targets[0]):
            continue
        same, total, diff = measure.compare(ref, d)
        rows.append(("libvxkit", f"g++ build, VXKIT_ISA={targets[0]}", f"{key[0]} build, VXKIT_ISA={key[1]}", same, total, diff))
    base_env = dict(os.environ)
    npd = numpy_dispatch()
    if npd:
        a = measure.child_digests("numpy", n, base_env)
        b = measure.child_digests("numpy", n, dict(base_env, NPY_DISABLE_CPU_FEATURES=" ".join(npd)))
        same, total, diff = measure.compare(a, b)
        rows.append(("numpy " + np.__version__, "its dispatch on this CPU (" + ", ".join(npd) + ")",
                     "NPY_DISABLE_CPU_FEATURES: baseline only", same, total, diff))
    ga = measure.glibc_digests(helpers["report_errors"], n, base_env, work)
    gb = measure.glibc_digests(helpers["report_errors"], n, dict(base_env, GLIBC_TUNABLES="glibc.cpu.hwcaps=-AVX2,-FMA"), work)
    same, total, diff = measure.compare(ga, gb)
    rows.append(("glibc " + os.confstr("CS_GNU_LIBC_VERSION").split()[-1], "its ifunc choice on this CPU",
                 "GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA", same, total, diff))
    return rows, targets, [c for c, _ in builds]


def fmt(v, digits=3):
    if v is None:
        return "–"
    if v == float("inf"):
        return "wrong special value"
    if v >= 1e5:
        return f"{v:.3g}"
    return f"{v:.{digits}f}"


def tool_how(row):
    return {"all": "every float", "sample": "float sample", "random": "random"}.get(row["how"], row["how"])


def write_readme(out, info, mode, cmdline, real, tool, tool_cmd, cplx, repro, speed_rows, threaded, load, timings):
    import figures
    m = info
    L = []
    w = L.append
    w("# libvxkit accuracy and speed report\n")
    w(f"Made on {m['date']} by `{cmdline}` ({mode} mode) from commit {m['commit']}, in "
      f"{timings['minutes']:.0f} minutes ({timings['tool_minutes']:.0f} of them in `vxkit_accuracy`).\n")
    w("## Machine\n")
    w(f"- CPU: {m['cpu']}, {m['cores']} logical processors; SIMD flags: {' '.join(m['simd_flags'])}")
    w(f"- Load average while the speed figures ran: {load['before']} before, {load['after']} after (1, 5, 15 min); "
      "the machine was shared with other builds, so single speed figures can move by 10 to 20 %.")
    w(f"- Compilers: {m['g++']}; {m['clang++']}")
    w(f"- Libraries: libvxkit {m['libvxkit']}, numpy {m['numpy']}, {m['glibc']}, SLEEF {m['sleef']} (Debian), "
      f"MPFR {m['mpfr']}, MPC {m['mpc']}, matplotlib {m['matplotlib']}; Linux {m['kernel']}")
    w("\n<details><summary>All CPU flags</summary>\n\n" + " ".join(m["flags"]) + "\n\n</details>\n")

    w("## Figures\n")
    w("![Accuracy of the real functions](accuracy_real.png)\n")
    w("**accuracy_real.png** — largest (light bar) and mean (dark inner bar) error in ulps against MPFR of every real "
      "function, double above and single below, for libvxkit, glibc and numpy over the same arguments; the diamonds "
      "are libvxkit's largest error from `vxkit_accuracy` (every float in single). Bars at 10^-3 are exact results.\n")
    w("![Accuracy of libvxkit's own real functions](accuracy_real_own.png)\n")
    w("**accuracy_real_own.png** — the same for libvxkit's functions that glibc and numpy lack (reciprocal, "
      "degree and inverse reciprocal forms), measured for libvxkit alone.\n")
    w("![Speed](speed.png)\n")
    top = f"10^{len(str(timings['speed_max_n'])) - 1}"
    w(f"**speed.png** — ns per element against array length (10^2 to {top}) of exp, log, sin and pow: libvxkit per "
      "instruction-set target, glibc's loop, glibc's libmvec and SLEEF's u10 vector forms, and numpy's ufuncs. "
      + ("Threaded libvxkit is shown as well." if threaded else
         "Threaded libvxkit is not shown: the Python binding has no `vxkit.set_num_threads` in this build.") + "\n")
    w("![Error along the range](error_along_range.png)\n")
    w("**error_along_range.png** — binned maximum ulp error against the argument of exp, log, sin, pow and log2: "
      "where each library loses accuracy (sin next to the multiples of pi/2, pow for bases near 1 with large "
      "exponents, log2 just above 1). numpy's double functions are glibc's: its wide line lies under glibc's.\n")
    w("![log2 near 1](log2_near_one.png)\n")
    w("**log2_near_one.png** — log2 for x within 2^-52 (single 2^-23) to 1/2 of 1.\n")
    w("![Complex functions](accuracy_complex.png)\n")
    w("**accuracy_complex.png** — the complex functions against MPC: the largest part error in ulps of that part "
      "(componentwise, light) and in ulps of |w| (normwise, dark).\n")

    w("## Real functions against MPFR\n")
    w("Error = |result − exact| / ulp(exact), the ulp of the exact value's binade (the subnormal spacing below "
      "the normal range), exact values from MPFR at 128 bits, the same definition as `vxkit_accuracy`. "
      f"Every library gets the same {timings['real_n']:,} arguments per function and precision, drawn like "
      "`vxkit_accuracy`'s (ordinary ranges, every binade, any bit pattern, the neighbourhoods where a kernel changes "
      "method), so the mean depends on that mix. The library's rules stand in for the usual definitions "
      "(atan2(±0, ±0) = +0, mod floors its quotient). Left out: remainders (fmod, mod) by zero, and those whose "
      "quotient is an integer to within a relative 2^-52 (single 2^-23), for which libvxkit's Rem and Mod return "
      "+0 by rule (every quotient from 2^52 up). sind and cosd (degrees) have no glibc or numpy "
      "counterpart, nor do the functions after pow2; fmod is libvxkit's `rem`, pow2 is 2^x (glibc's and numpy's "
      "exp2). libvxkit values come from the Python binding (the array entries).\n")
    if tool:
        w(f"The last columns are `{tool_cmd}`: libvxkit's scalar kernels over every float (single one-argument "
          "functions), random arguments plus branch thresholds (double) or random pairs.\n")
    head = "| function | precision | libvxkit max | libvxkit mean | glibc max | glibc mean | numpy max | numpy mean |"
    head += " vxkit_accuracy max | its inputs |" if tool else ""
    w(head)
    w("|---|---|" + "---:|" * (head.count("|") - 3))
    for name in samples.REAL:
        for prec in ("double", "single"):
            r = real[(name, prec)]
            cells = [name, prec]
            for lib in ("libvxkit", "glibc", "numpy"):
                s = r.get(lib)
                if s is None:
                    cells += ["–", "–"]
                else:
                    wrong = f" ({s['wrong_special']} wrong special)" if s["wrong_special"] else ""
                    cells += [fmt(s["max"]) + wrong, fmt(s["mean"])]
            if tool:
                t = tool.get((name, prec))
                cells += [fmt(t["max"]), f"{t['tested']:,} ({tool_how(t)})"] if t else ["–", "–"]
            w("| " + " | ".join(cells) + " |")
    w("")
    l2d, l2s = real[("log2", "double")]["libvxkit"], real[("log2", "single")]["libvxkit"]
    w(f"**log2.** libvxkit's log2 reaches {fmt(l2d['max'])} ulp in double and {fmt(l2s['max'])} ulp in single "
      "in the table (the near-1 figure goes further). That is the library's rule for Log2, not a defect of a "
      "kernel: it writes |x| = f·2^e with 0.5 ≤ f < 1 and returns e + ln(f)/ln 2 (powers of two give exact "
      "integers). Just above 1, f is just above 0.5 and e = 1, so ln(f)/ln 2 ≈ −1 is rounded to the spacing of "
      "[0.5, 1) before the 1 is added back: the absolute error stays about 2^-54 (single 2^-25) while the result "
      "goes to 0, so the error in ulps grows like 1/(x − 1) — about 10^8 ulp at x = 1 + 2^-30 in double and "
      "3·10^14 ulp at 1 + 2^-52, about 4 % relative error at 1 + 2^-23 in single. Below 1 (e = 0) nothing "
      "cancels and the error stays below 1 ulp.\n")

    w("## Complex functions against MPC\n")
    w(f"{timings['complex_n']:,} arguments per function and precision: half with both parts uniform on [−4, 4], "
      "half with parts of magnitude 2^-30 to 2^30 (2^6 for tan and tanh, where MPC takes unbounded time; power: "
      "exponents with parts on [−4, 4]). Componentwise: the "
      "larger error of the two parts, each in ulps of that exact part (a part near zero next to a large one "
      "shows a huge figure that is harmless for the complex value). Normwise: the larger part error in ulps of "
      "|w|. libvxkit's values are its one-value complex functions (`vxDoubleComplexScalarExp`, ...) called "
      "through ctypes; glibc's its C99 complex functions (cexp, ...) through libstdc++'s std::complex; numpy's "
      "its complex ufuncs.\n")
    w("| function | precision | libvxkit componentwise | libvxkit normwise | glibc componentwise | glibc normwise |"
      " numpy componentwise | numpy normwise |")
    w("|---|---|---:|---:|---:|---:|---:|---:|")
    for name in samples.COMPLEX:
        for prec in ("double", "single"):
            cells = [name, prec]
            for lib in ("libvxkit", "glibc", "numpy"):
                s = cplx[(name, prec)][lib]
                for kind in ("componentwise", "normwise"):
                    wrong = s[kind]["wrong_special"]
                    cells.append(fmt(s[kind]["max"]) + (f" ({wrong} non-finite)" if wrong else ""))
            w("| " + " | ".join(cells) + " |")
    w("")

    rows, targets, compilers = repro
    w("## Bit reproducibility\n")
    w(f"Each configuration computed every real and complex function of the tables above over the same "
      f"{timings['digest_n']:,} arguments per function and precision; the sha256 digests of the result bytes are compared "
      "with those of the first configuration. libvxkit ran with each instruction-set target forced by "
      f"`VXKIT_ISA` ({', '.join(targets)}) in the " + " and ".join(f"{c}" for c in compilers) +
      " build" + ("s" if len(compilers) > 1 else "") + ". numpy and glibc are compared only with themselves on "
      "this machine, with their run-time SIMD choice on and off: across libraries the bits differ by design.\n")
    w("| library | reference | compared with | identical functions | differing |")
    w("|---|---|---|---:|---|")
    for lib, a, b, same, total, diff in rows:
        shown = ", ".join(d.replace("/", " ") for d in diff[:8]) + (", …" if len(diff) > 8 else "")
        w(f"| {lib} | {a} | {b} | {same} of {total} | {shown or 'none'} |")
    w("")

    w("## Speed\n")
    w("`report_speed` (tools/report/speed.cpp, built by the script against the build's libvxkit) times the "
      "library's array entries in one process per target (`VXKIT_ISA`), with the same loops over glibc's "
      "functions, libmvec (`_ZGVbN2v_exp`, `_ZGVdN4v_exp`, ...) and SLEEF's u10 forms as "
      "bench/targets_bench.cpp; numpy's ufuncs are timed from Python with `out=`. Unit strides, uniform "
      "arguments (exp [−10, 10], log [0, 100], sin [−π, π], pow x [0, 10] and y [−10, 10]); each figure is "
      f"the best of {timings['speed_passes']} passes of about {int(timings['speed_elements']):,} elements. "
      "libmvec's and SLEEF's vector forms may use FMA and are not bit-reproducible across targets; libvxkit's "
      "are.\n")
    by = {}
    for r in speed_rows:
        by.setdefault((r["fn"], r["precision"], r["n"]), {})[r["impl"]] = r["ns"]
    impls = list(dict.fromkeys(r["impl"] for r in speed_rows))
    w("| function | precision | n | " + " | ".join(figures.impl_label(i) for i in impls) + " |")
    w("|---|---|---:|" + "---:|" * len(impls))
    for (fn, prec, n), v in by.items():
        if n in (10 ** 3, 10 ** 5, 10 ** 7):
            w(f"| {fn} | {prec} | 1e{len(str(n)) - 1} | " + " | ".join(f"{v[i]:.2f}" if i in v else "" for i in impls) + " |")
    w(f"\nns per element; every length from 10^2 to {top} is in results.json and the figure.\n")
    w("## Reproducing\n")
    w("```\npython3 tools/report/make_report.py            # full mode (its duration is in the header above)\n"
      "python3 tools/report/make_report.py --quick    # a few minutes, smaller samples\n```\n")
    w("Without `--build DIR` the script configures and builds `build-report/` (and, in the full and quick modes, "
      "a clang++ build beside it for the reproducibility table). It needs g++, MPFR, MPC (libmpc-dev), numpy and "
      "matplotlib; SLEEF's rows need libsleef-dev. Numbers: results.json.\n")
    with open(os.path.join(out, "README.md"), "w") as f:
        f.write("\n".join(L))


def jsonable(real, tool, cplx, speed_rows, info, repro):
    return {
        "machine": {k: v for k, v in info.items() if k != "flags"},
        "real": {f"{n}/{p}": v for (n, p), v in real.items()},
        "tool": {f"{n}/{p}": v for (n, p), v in (tool or {}).items()},
        "complex": {f"{n}/{p}": v for (n, p), v in cplx.items()},
        "reproducibility": [dict(zip(("library", "reference", "compared", "identical", "of", "differing"), r))
                            for r in repro[0]],
        "speed": speed_rows,
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--quick", action="store_true", help="smaller samples, a few minutes")
    ap.add_argument("--tiny", action="store_true", help="tiny samples, for the test (well under a minute)")
    ap.add_argument("--build", help="an existing build directory (default: configure and build build-report/)")
    ap.add_argument("--out", default=os.path.join(ROOT, "docs/report"), help="output directory (default docs/report)")
    ap.add_argument("--digest-worker", help=argparse.SUPPRESS)
    ap.add_argument("--digest-count", type=int, default=1000, help=argparse.SUPPRESS)
    ap.add_argument("--speed-worker", action="store_true", help=argparse.SUPPRESS)
    ap.add_argument("--speed-elements", type=float, default=4e6, help=argparse.SUPPRESS)
    ap.add_argument("--speed-passes", type=int, default=5, help=argparse.SUPPRESS)
    ap.add_argument("--speed-threads", type=int, default=1, help=argparse.SUPPRESS)
    ap.add_argument("--speed-max-n", type=int, default=10 ** 7, help=argparse.SUPPRESS)
    a = ap.parse_args()
    if a.digest_worker:
        return measure.digest_worker(a.digest_worker, a.digest_count)
    if a.speed_worker:
        return measure.speed_worker(a.speed_elements, a.speed_passes, a.speed_threads, a.speed_max_n)

    started = time.time()
    mode = "tiny" if a.tiny else "quick" if a.quick else "full"
    cfg = MODES[mode]
    build = os.path.abspath(a.build or os.path.join(ROOT, "build-report"))
    if not a.build:
        log(f"building {build}")
        build_library(build, ["-DVXKIT_BUILD_BENCH=ON"])
    sys.path.insert(0, os.path.join(build, "python"))
    os.environ["PYTHONPATH"] = os.path.join(build, "python")
    import vxkit
    import figures

    out = os.path.abspath(a.out)
    os.makedirs(out, exist_ok=True)
    work = measure.temporary_dir()
    workers = max(1, min(8, (os.cpu_count() or 2) - 1))
    try:
        log("compiling the helpers")
        helpers, have_sleef = measure.build_helpers(build, os.path.join(work, "bin"))
        info = machine(vxkit)
        timings = {"tool_minutes": 0, "real_n": cfg["real"], "complex_n": cfg["complex"], "digest_n": cfg["digest"],
                   "speed_elements": cfg["speed_elements"], "speed_passes": cfg["speed_passes"],
                   "speed_max_n": cfg.get("speed_max_n", 10 ** 7)}

        log("real functions against MPFR")
        real = measure.accuracy_real(helpers["report_errors"], vxkit, cfg["real"], work, workers)
        tool, tool_cmd = None, ""
        tool_path = os.path.join(build, "tools/accuracy/vxkit_accuracy")
        if os.path.exists(tool_path):
            log("vxkit_accuracy")
            tool, tool_cmd, secs = measure.accuracy_tool(tool_path, mode != "full", cfg.get("tool_count"), os.cpu_count())
            timings["tool_minutes"] = secs / 60
            log(f"vxkit_accuracy took {secs:.0f} s")
        log("complex functions against MPC")
        dll = ctypes.CDLL(os.path.join(build, "libvxkit.so"))
        cplx = measure.accuracy_complex(helpers["report_errors"], dll, cfg["complex"], work, workers)
        log("error along the range")
        ranges = measure.error_along_range(helpers["report_errors"], vxkit, cfg["range"], work, workers)

        clang_build = None
        if cfg["clang"] and shutil.which("clang++"):
            clang_build = build + "-clang"
            log(f"building {clang_build}")
            build_library(clang_build, ["-DCMAKE_CXX_COMPILER=clang++", "-DCMAKE_C_COMPILER=clang",
                                        "-DVXKIT_BUILD_BENCH=OFF", "-DVXKIT_BUILD_TOOLS=OFF"])
        log("bit reproducibility")
        repro = reproducibility(helpers, build, clang_build, cfg["digest"], work)

        log("speed")
        load = {"before": " ".join(f"{v:.1f}" for v in os.getloadavg())}
        speed_rows, threaded = measure.speed(helpers["report_speed"], build, cfg["speed_elements"], cfg["speed_passes"],
                                             min(8, os.cpu_count() or 1), timings["speed_max_n"])
        load["after"] = " ".join(f"{v:.1f}" for v in os.getloadavg())

        log("figures")
        shared = [n for n in samples.REAL if n not in samples.OWN]
        figures.accuracy_bars(real, tool, shared, os.path.join(out, "accuracy_real.png"),
                              "Real functions against MPFR: largest (light) and mean (dark) error in ulps")
        figures.accuracy_bars(real, tool, list(samples.OWN), os.path.join(out, "accuracy_real_own.png"),
                              "libvxkit's functions without a glibc or numpy counterpart, against MPFR")
        figures.complex_bars(cplx, list(samples.COMPLEX), os.path.join(out, "accuracy_complex.png"))
        figures.error_along_range(ranges, measure.RANGE_FUNCTIONS, os.path.join(out, "error_along_range.png"))
        figures.log2_near_one(ranges, os.path.join(out, "log2_near_one.png"))
        figures.speed(speed_rows, os.path.join(out, "speed.png"),
                      f"ns per element, {info['cpu']}" + ("" if have_sleef else " (SLEEF not found)"))
        timings["minutes"] = (time.time() - started) / 60
        cmdline = "python3 tools/report/make_report.py" + {"full": "", "quick": " --quick", "tiny": " --tiny"}[mode]
        write_readme(out, info, mode, cmdline, real, tool, tool_cmd, cplx, repro, speed_rows, threaded, load, timings)
        with open(os.path.join(out, "results.json"), "w") as f:
            json.dump(jsonable(real, tool, cplx, speed_rows, info, repro), f, indent=1, default=float)
        log(f"wrote {out}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

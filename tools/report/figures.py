"""The report's figures, small PNGs drawn with matplotlib's Agg backend."""

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

DPI = 80
COLORS = {"libvxkit": "#1b6ca8", "glibc": "#d1603d", "numpy": "#3a9a5b", "tool": "black"}
FLOOR = 1e-3  # exact results drawn at this height on log axes


def _save(fig, path):
    """PNG at DPI, reduced to a 256-colour palette where Pillow is there (a third of the size)."""
    fig.savefig(path, dpi=DPI, bbox_inches="tight")
    plt.close(fig)
    try:
        from PIL import Image
    except ImportError:
        return
    with Image.open(path) as im:
        small = im.convert("RGB").quantize(256, method=Image.Quantize.MEDIANCUT)
    small.save(path, optimize=True)


def _floor(v):
    return FLOOR if v is None or v < FLOOR else v


LIBS = ("libvxkit", "glibc", "numpy")


def _bars(names, path, title, value, kinds, extra=None, ncol=3):
    """Grouped bars per function, double above and single below: for each library the kind kinds[0]
    as a light full bar and kinds[1] as a dark inner bar; value(name, precision, library, kind) is a
    number, None (exact: drawn at FLOOR) or NaN (no such function). extra(ax, x, precision, width)
    may add to a panel."""
    fig, axes = plt.subplots(2, 1, figsize=(13, 7.5), sharex=True)
    x = np.arange(len(names))
    missing = lambda u: isinstance(u, float) and np.isnan(u)  # noqa: E731
    libs = [lib for lib in LIBS if any(not missing(value(n, p, lib, kinds[0])) for n in names for p in ("double", "single"))]
    width = 0.8 / (len(libs) + 0.5)
    for ax, prec in zip(axes, ("double", "single")):
        for i, lib in enumerate(libs):
            for kind, w, alpha in ((kinds[0], width, 0.45), (kinds[1], width * 0.5, 1.0)):
                v = [value(n, prec, lib, kind) for n in names]
                ax.bar(x + (i - (len(libs) - 1) / 2) * width, [np.nan if missing(u) else _floor(u) for u in v],
                       w, color=COLORS[lib], alpha=alpha, label=f"{lib} {kind}")
        if extra:
            extra(ax, x, prec, width)
        ax.set_yscale("log")
        ax.set_ylabel(f"{prec}: error (ulp)")
        ax.axhline(0.5, color="grey", lw=0.6, ls=":")
        ax.grid(axis="y", alpha=0.3)
    axes[0].set_title(title)
    axes[1].set_xticks(x, names, rotation=45, ha="right")
    axes[0].legend(ncol=ncol, fontsize=8, loc="upper left")
    _save(fig, path)


def accuracy_bars(real, tool, names, path, title):
    """Max and mean ulp error of each real function per library, and the accuracy tool's maximum for
    libvxkit as a black diamond."""
    def value(name, prec, lib, kind):
        s = real[(name, prec)].get(lib)
        return np.nan if s is None or s[kind] is None else s[kind]

    def diamonds(ax, x, prec, width):
        if tool and any((n, prec) in tool for n in names):
            tv = [_floor(tool[(n, prec)]["max"]) if (n, prec) in tool else np.nan for n in names]
            how = "every float" if prec == "single" else "random sample"
            ax.plot(x - width * (len(LIBS) - 1) / 2, tv, "D", color=COLORS["tool"], ms=4, label=f"libvxkit max, vxkit_accuracy ({how})")

    _bars(names, path, title, value, ("max", "mean"), diamonds, ncol=4)


def complex_bars(cplx, names, path):
    """Componentwise and normwise maxima of the complex functions against MPC, per library."""
    _bars(names, path, "Complex functions against MPC: largest part error in ulps of that part (light) "
          "and in ulps of |w| (dark)", lambda n, p, lib, kind: cplx[(n, p)][lib][kind]["max"],
          ("componentwise", "normwise"))


def _binned_max(x, err, edges):
    idx = np.clip(np.searchsorted(edges, x) - 1, 0, len(edges) - 2)
    out = np.full(len(edges) - 1, np.nan)
    ok = (err >= 0) & np.isfinite(err)
    np.fmax.at(out, idx[ok], err[ok])
    return out


XAXIS = {
    "exp": ("x", "linear"),
    "log": ("x", "log"),
    "sin": ("x (dotted lines: multiples of pi/2)", "linear"),
    "pow": ("log2|x - 1| of the base x (solid x > 1, dotted x < 1); |y| as large as the result's range allows",
            "distance"),
    "log2": ("log2|x - 1| (solid x > 1, dotted x < 1)", "distance"),
}
# Drawn wide to narrow, so that equal results (numpy's double functions are glibc's) stay visible.
LAYERS = (("numpy", 2.4, 0.55), ("glibc", 1.4, 0.8), ("libvxkit", 0.8, 1.0))


def _range_panel(ax, data, name, bins=120):
    label, scale = XAXIS[name]
    if scale == "distance":
        d = data["x"] - 1
        t = np.log2(np.abs(np.where(d == 0, np.nan, d)))
        edges = np.linspace(np.nanmin(t), np.nanmax(t) * (1 - 1e-12) + 1e-9, bins // 2 + 1)
        parts = [(d > 0, t, "-"), (d < 0, t, ":")]
    else:
        x = data["x"]
        if scale == "log":
            edges = np.geomspace(x.min(), x.max() * (1 + 1e-12), bins + 1)
        else:
            edges = np.linspace(x.min(), x.max() + 1e-9 * (1 + abs(x.max())), bins + 1)
        parts = [(np.ones(x.size, bool), x, "-")]
    centers = 0.5 * (edges[1:] + edges[:-1])
    for lib, lw, alpha in LAYERS:
        if lib not in data:
            continue
        for i, (sel, x, ls) in enumerate(parts):
            m = _binned_max(x[sel], data[lib][sel], edges)
            ax.plot(centers, np.where(m < FLOOR, FLOOR, m), ls, lw=lw, alpha=alpha, color=COLORS[lib],
                    label=lib if i == 0 else None)
    if scale == "log":
        ax.set_xscale("log")
    if name == "sin":
        for k in range(1, 10):
            ax.axvline(k * np.pi / 2, color="grey", lw=0.5, ls=":")
    ax.set_yscale("log")
    ax.set_xlabel(label, fontsize=8)
    ax.grid(alpha=0.3)


def error_along_range(ranges, names, path):
    """Binned maximum ulp error against the argument, one row per function, double and single."""
    fig, axes = plt.subplots(len(names), 2, figsize=(11, 2.4 * len(names)))
    for r, name in enumerate(names):
        for c, prec in enumerate(("double", "single")):
            ax = axes[r, c]
            _range_panel(ax, ranges[(name, prec)], name)
            ax.set_title(f"{name}, {prec}", fontsize=9)
            if c == 0:
                ax.set_ylabel("max error (ulp)")
    axes[0, 0].legend(fontsize=8)
    fig.tight_layout()
    _save(fig, path)


def log2_near_one(ranges, path):
    """log2 just below and above 1: error in ulps and relative error."""
    fig, axes = plt.subplots(1, 2, figsize=(12, 3.4))
    for ax, prec in zip(axes, ("double", "single")):
        _range_panel(ax, ranges[("log2", prec)], "log2")
        ax.set_title(f"log2 near 1, {prec}: max error (ulp)", fontsize=9)
    axes[0].legend(fontsize=8)
    fig.tight_layout()
    _save(fig, path)


IMPL_STYLE = {
    "vxkit_sse2": ("libvxkit sse2", "#6fa8dc", "-"),
    "vxkit_avx2": ("libvxkit avx2", "#1b6ca8", "-"),
    "vxkit_avx512": ("libvxkit avx512", "#0b3c68", "-"),
    "glibc": ("glibc loop", "#d1603d", "-"),
    "mvec_sse2": ("libmvec SSE", "#e69138", "--"),
    "mvec_avx2": ("libmvec AVX2", "#b45f06", "--"),
    "sleef_sse2": ("SLEEF u10 SSE2", "#8e7cc3", "--"),
    "sleef_avx2": ("SLEEF u10 AVX2", "#5b3f99", "--"),
    "numpy": ("numpy", "#3a9a5b", "-"),
}


def impl_label(impl):
    return IMPL_STYLE.get(impl, (impl.replace("vxkit_", "libvxkit ").replace("_", " "),))[0]


def speed(rows, path, title):
    """ns per element against array length, log axes, one panel per function and precision."""
    fns = list(dict.fromkeys(r["fn"] for r in rows))
    impls = list(dict.fromkeys(r["impl"] for r in rows))
    fig, axes = plt.subplots(2, len(fns), figsize=(3.3 * len(fns), 6.4), sharex=True)
    for c, fn in enumerate(fns):
        for r, prec in enumerate(("double", "single")):
            ax = axes[r, c]
            for impl in impls:
                pts = sorted((x["n"], x["ns"]) for x in rows if x["impl"] == impl and x["fn"] == fn and x["precision"] == prec)
                if not pts:
                    continue
                _, color, ls = IMPL_STYLE.get(impl, (None, "black", ":"))
                label = impl_label(impl)
                ax.plot(*zip(*pts), ls, marker=".", color=color, lw=1.2, label=label)
            ax.set_xscale("log")
            ax.set_yscale("log")
            ax.grid(alpha=0.3, which="both")
            ax.set_title(f"{fn}, {prec}", fontsize=9)
            if c == 0:
                ax.set_ylabel("ns per element")
            if r == 1:
                ax.set_xlabel("array length")
    handles, labels = axes[0, 0].get_legend_handles_labels()
    fig.legend(handles, labels, loc="lower center", ncol=min(5, len(labels)), fontsize=8, bbox_to_anchor=(0.5, -0.06))
    fig.suptitle(title, fontsize=10)
    fig.tight_layout()
    _save(fig, path)

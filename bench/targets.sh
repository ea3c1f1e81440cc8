#!/usr/bin/env bash
# Runs vxkit_targets_bench once per instruction-set target this CPU supports and numpy's ufuncs over
# the same rows, then prints one markdown table of ns per element (the best of the repetitions) and
# the ratios of the widest target to SLEEF's widest form and to numpy (below 1: vxkit is faster).
# Usage: bench/targets.sh [build-dir]   (default: build; builds vxkit_targets_bench first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target vxkit_targets_bench >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "CPU: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')" \
     "avx2: $(grep -qw avx2 /proc/cpuinfo && echo yes || echo no)" \
     "avx512f: $(grep -qw avx512f /proc/cpuinfo && echo yes || echo no)"
targets=()
for t in sse2 avx2 avx512; do
  flag=$t; [ "$t" = avx512 ] && flag=avx512f
  if [ "$t" != sse2 ] && ! grep -qw "$flag" /proc/cpuinfo; then
    echo "skipped $t: this CPU lacks $flag"
    continue
  fi
  echo "running VXKIT_ISA=$t ..." >&2
  VXKIT_ISA=$t "$build/bench/vxkit_targets_bench" --benchmark_min_time=0.05 --benchmark_repetitions=3 \
    --benchmark_out="$out/$t.json" --benchmark_out_format=json >/dev/null
  targets+=("$t")
done
echo "running numpy ..." >&2
env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 bench/targets_numpy.py >"$out/numpy.jsonl"

/usr/bin/python3 - "$out" "${targets[@]}" <<'PY'
import json
import sys

out, targets = sys.argv[1], sys.argv[2:]
best = {}  # (fn, precision, n) -> {column: ns}
def keep(key, col, ns):
    row = best.setdefault(key, {})
    row[col] = min(ns, row.get(col, float("inf")))

for t in targets:
    doc = json.load(open(f"{out}/{t}.json"))
    if t == targets[0]:
        c = doc["context"]
        print(f"vxkit_targets_bench context: cpu_model={c.get('cpu_model')} avx2={c.get('cpu_avx2')} "
              f"avx512f={c.get('cpu_avx512f')} sleef={c.get('sleef')}")
    active = doc["context"].get("vxkit_target")
    if active != t:
        print(f"note: VXKIT_ISA={t} ran target {active}")
    for b in doc["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        _, fn, precision, n = b["run_name"].split("/")
        key = (fn, precision, int(n))
        for k, v in b.items():
            if k == "entry_ns":
                keep(key, t, v)
            elif k.endswith("_ns"):
                keep(key, k[:-3], v)
for line in open(f"{out}/numpy.jsonl"):
    r = json.loads(line)
    keep((r["fn"], r["precision"], r["n"]), "numpy", r["ns"])

widest = targets[-1]
names = {"scalar": "scalar loop", "glibc": "glibc loop", "mvec_sse2": "libmvec SSE", "mvec_avx2": "libmvec AVX2",
         "mvec_avx512": "libmvec AVX-512", "sleef_sse2": "SLEEF SSE2", "sleef_avx2": "SLEEF AVX2",
         "sleef_avx512": "SLEEF AVX-512F", "numpy": "numpy"}
# The AVX-512 peers only where the CPU ran them.
peers = [p for p in names if not p.endswith("avx512") or any(p in row for row in best.values())]
cols = targets + peers
head = ["function", "precision", "n"] + [f"vxkit {t}" for t in targets] + [names[p] for p in peers]
head += [f"vxkit {widest} / SLEEF", f"vxkit {widest} / numpy"]
print("| " + " | ".join(head) + " |")
print("|---|---|" + "---:|" * (len(head) - 2))
order = ["Exp", "Expm1", "Log", "Log1p", "Log10", "Sin", "Cos", "Tan", "Atan", "Power", "Atan2", "Hypot", "Divide"]
fmt = lambda v: "" if v is None else f"{v:.2f}"
for key in sorted(best, key=lambda k: (order.index(k[0]), k[1], k[2])):
    row = best[key]
    sleef = row.get("sleef_avx512", row.get("sleef_avx2", row.get("sleef_sse2")))
    mine = row.get(widest)
    ratio = lambda peer: None if mine is None or peer is None else mine / peer
    cells = [key[0], key[1], f"1e{len(str(key[2])) - 1}"] + [fmt(row.get(c)) for c in cols]
    cells += [fmt(ratio(sleef)), fmt(ratio(row.get("numpy")))]
    print("| " + " | ".join(cells) + " |")
PY

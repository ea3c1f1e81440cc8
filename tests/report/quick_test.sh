#!/usr/bin/env bash
# make_report.py --tiny end to end on an existing build: it must write README.md and figures that are
# valid PNG files (signature, an IHDR chunk first with its CRC, a non-zero size), each referenced by
# the README. Exit 77 (skipped) without matplotlib, numpy, MPC's header or the built Python binding.
# Usage: tests/report/quick_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: quick_test.sh BUILD_DIR}" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
py=/usr/bin/python3
[ -x "$py" ] || py=python3

if ! "$py" -c 'import matplotlib, numpy' 2>/dev/null; then
  echo "skipped: matplotlib or numpy missing for $py"
  exit 77
fi
if ! echo '#include <mpc.h>' | g++ -E -x c++ - >/dev/null 2>&1; then
  echo "skipped: MPC's header (libmpc-dev) missing"
  exit 77
fi
if ! compgen -G "$build/python/vxkit/_vxkit*.so" >/dev/null; then
  echo "skipped: no Python binding in $build"
  exit 77
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$py" "$root/tools/report/make_report.py" --tiny --build "$build" --out "$out"

"$py" - "$out" <<'PY'
import os
import struct
import sys
import zlib

out = sys.argv[1]
expected = {"accuracy_real.png", "accuracy_real_own.png", "accuracy_complex.png", "error_along_range.png", "log2_near_one.png", "speed.png"}
pngs = {f for f in os.listdir(out) if f.endswith(".png")}
assert expected <= pngs, f"missing figures: {sorted(expected - pngs)}"
readme = open(os.path.join(out, "README.md")).read()
assert readme.startswith("# ") and "## Machine" in readme, "README.md has no header"
for name in sorted(pngs):
    data = open(os.path.join(out, name), "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{name}: no PNG signature"
    length, kind = struct.unpack(">I4s", data[8:16])
    assert kind == b"IHDR" and length == 13, f"{name}: the first chunk is not IHDR"
    width, height = struct.unpack(">II", data[16:24])
    assert width > 0 and height > 0, f"{name}: empty image"
    (crc,) = struct.unpack(">I", data[29:33])
    assert crc == zlib.crc32(data[12:29]), f"{name}: IHDR CRC mismatch"
    assert data.rstrip(b"\0").endswith(b"IEND\xaeB`\x82"), f"{name}: no IEND chunk"
    assert f"({name})" in readme, f"README.md does not show {name}"
print(f"ok: {len(pngs)} valid PNG files and README.md")
PY

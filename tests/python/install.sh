#!/usr/bin/env bash
# Installs the built tree into a scratch prefix and imports vxkit from there, and from a copy of the
# prefix elsewhere: the installed module must load the installed library beside it.
# Usage: install.sh <build dir> <scratch dir> <cmake> <python> <package dir below the prefix>
set -euo pipefail
build=$1 work=$2 cmake=$3 python=$4 site=$5
rm -rf "$work" && mkdir -p "$work"
"$cmake" --install "$build" --prefix "$work/prefix" > "$work/install.log"
cp -a "$work/prefix" "$work/moved-prefix"
for prefix in "$work/prefix" "$work/moved-prefix"; do
  (cd "$work" && env -u LD_LIBRARY_PATH PYTHONPATH="$prefix/$site" "$python" - "$prefix" <<'PY'
import os
import sys
import numpy as np
import vxkit

prefix = sys.argv[1]
assert vxkit.__file__.startswith(prefix), vxkit.__file__
loaded = [line.split()[-1] for line in open("/proc/self/maps") if "libvxkit.so" in line]
assert loaded and all(path.startswith(prefix) for path in loaded), loaded
assert vxkit.plus(np.int8([100]), np.int8([100]))[0] == 127
assert vxkit.promote.sqrt(np.array([-4.0]))[0] == 2j
package = os.path.dirname(vxkit.__file__)
assert all(os.path.exists(os.path.join(package, f)) for f in ("__init__.pyi", "py.typed", "dask.py"))
PY
  )
done

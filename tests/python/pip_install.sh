#!/usr/bin/env bash
# pip install of the source tree into a fresh virtual environment that sees the system's numpy,
# offline: once with pip's build isolation (plain `pip install .`) and once without; each time vxkit
# must import from the environment with its own libvxkit, its stubs and py.typed.
# Usage: pip_install.sh <source dir> <scratch dir> <python>
set -euo pipefail
src=$1 work=$2 python=$3
rm -rf "$work" && mkdir -p "$work"
"$python" -m venv --system-site-packages "$work/venv"
venv_python=$work/venv/bin/python
pip_install=("$venv_python" -m pip install --no-index --no-cache-dir --disable-pip-version-check -q)

check() {
  (cd "$work" && env -u PYTHONPATH -u LD_LIBRARY_PATH "$venv_python" - "$work/venv" <<'PY'
import os
import sys
import numpy as np
import vxkit

venv = sys.argv[1]
package = os.path.dirname(vxkit.__file__)
assert package.startswith(venv), package
loaded = [line.split()[-1] for line in open("/proc/self/maps") if "libvxkit.so" in line]
assert loaded and all(path.startswith(package) for path in loaded), loaded
assert all(os.path.exists(os.path.join(package, f)) for f in ("__init__.pyi", "promote.pyi", "py.typed"))
assert vxkit.plus(np.int8([100]), np.int8([100]))[0] == 127
assert vxkit.promote.sqrt(np.array([-4.0]))[0] == 2j
vxkit.set_num_threads(2)
assert vxkit.get_num_threads() == 2
PY
  )
}

"${pip_install[@]}" "$src" > "$work/isolated.log" 2>&1 || { cat "$work/isolated.log"; exit 1; }
check
"$venv_python" -m pip uninstall -q -y vxkit
"${pip_install[@]}" --no-build-isolation --config-settings "build-dir=$work/build" "$src" \
  > "$work/no-isolation.log" 2>&1 || { cat "$work/no-isolation.log"; exit 1; }
check
echo "pip install: isolated and --no-build-isolation builds import from $work/venv"

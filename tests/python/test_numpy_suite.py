"""numpy's own ufunc tests with vxkit's ufuncs in numpy's names (numpy_suite.py): every failure is an
expected one, tied to a row of the differences table."""

import os
import subprocess
import sys


def test_numpy_suite_fails_only_where_the_differences_table_says():
    suite = os.path.join(os.path.dirname(__file__), "numpy_suite.py")
    run = subprocess.run([sys.executable, suite, "-x", "--tb=short"], capture_output=True, text=True, timeout=480)
    summary = [line for line in run.stdout.splitlines() if line.startswith("numpy suite with vxkit")]
    assert run.returncode == 0 and summary, run.stdout[-4000:] + run.stderr[-2000:]
    print(summary[0])

"""The type stubs beside the package name exactly its public names, and mypy reads them."""

import ast
import os
import shutil
import subprocess
import sys

import pytest

import vxkit
from vxkit import promote

PACKAGE = os.path.dirname(vxkit.__file__)


def stub_names(file):
    """Top-level names a stub declares (annotations, functions, classes, imports by their own name)."""
    names = {}
    for node in ast.parse(open(os.path.join(PACKAGE, file)).read()).body:
        if isinstance(node, ast.AnnAssign):
            names[node.target.id] = node
        elif isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            names[node.name] = node
        elif isinstance(node, ast.ImportFrom) and node.module is None:
            names.update({a.asname: node for a in node.names if a.asname})
    return {n: v for n, v in names.items() if n == "__version__" or not n.startswith("_")}


def public(module):
    """module's public names; the package's include its submodules imported or not (vxkit.dask)."""
    names = {n for n in vars(module) if not n.startswith("_")}
    return names | {"__version__", "dask"} if module is vxkit else names


def test_stubs_name_the_public_names():
    assert os.path.exists(os.path.join(PACKAGE, "py.typed"))
    assert set(stub_names("__init__.pyi")) == public(vxkit)
    functions = stub_names("promote.pyi")
    assert set(functions) == public(promote)
    for name, node in functions.items():
        assert len(node.args.posonlyargs) == getattr(vxkit, name).nin, name
    from vxkit import dask
    assert set(stub_names("dask.pyi")) == set(dask.__all__)
    for space in (vxkit.saturating, vxkit.mixed):  # the extension's namespaces of ufuncs
        assert set(stub_names(space.__name__.split(".")[-1] + ".pyi")) == public(space)


def test_mypy_checks_calls_against_the_stubs(tmp_path):
    if shutil.which("mypy") is None:
        pytest.skip("mypy not installed")
    sample = tmp_path / "sample.py"
    sample.write_text("import numpy as np\nimport vxkit\n"
                      "y = vxkit.plus(np.ones(3), 2.0)\n"
                      "n: int = vxkit.get_num_threads()\n"
                      "vxkit.set_num_threads(n)\n"
                      "z = vxkit.promote.sqrt(np.ones(2))\n"
                      "vxkit.set_num_threads('two')\n"
                      "vxkit.no_such_function(1)\n")
    env = dict(os.environ, MYPYPATH=os.path.dirname(PACKAGE))
    run = subprocess.run(["mypy", "--no-incremental", "--cache-dir", str(tmp_path / "cache"),
                          "--python-executable", sys.executable, str(sample)],
                         capture_output=True, text=True, env=env, cwd=tmp_path)
    errors = [line for line in run.stdout.splitlines() if ": error:" in line]
    assert len(errors) == 2, run.stdout
    assert "sample.py:7:" in errors[0] and "sample.py:8:" in errors[1] and "no_such_function" in errors[1]

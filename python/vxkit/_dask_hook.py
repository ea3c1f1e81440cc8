"""Installs vxkit.dask's adapter when dask.array is imported: at once if it already is, else right
after its import (dask is not imported for it)."""

import importlib.abc
import sys


def _adapt():
    from . import dask  # noqa: F401  (installs itself)


class _AfterDaskArray(importlib.abc.MetaPathFinder):
    """Finds dask.array through the other finders and adapts it once it has run."""

    def find_spec(self, name, path, target=None):
        if name != "dask.array":
            return None
        sys.meta_path.remove(self)
        for finder in sys.meta_path:
            found = finder.find_spec(name, path, target) if hasattr(finder, "find_spec") else None
            if found is not None:
                break
        else:
            return None
        run = found.loader.exec_module

        def exec_module(module):
            run(module)
            _adapt()

        found.loader.exec_module = exec_module
        return found


def install():
    if "dask.array" in sys.modules:
        _adapt()
    elif not any(isinstance(f, _AfterDaskArray) for f in sys.meta_path):
        sys.meta_path.insert(0, _AfterDaskArray())

"""numpy's own ufunc tests, run with vxkit's ufuncs in place of numpy's where the element rule is the same.

The test modules of the installed numpy are executed afresh with an import hook that hands them a
stand-in for ``numpy`` (and ``numpy.core.umath``) whose ufunc names are vxkit's: the aliases of
``vxkit.numpy_aliases`` and the functions of the same name. Everything else is numpy's. Each test that
fails for a documented difference from numpy is an expected failure tied to its row of the
differences table in docs/python.md.

    /usr/bin/python3 tests/python/numpy_suite.py [pytest options]

runs the selected classes and prints the counts (PYTHONPATH as for the other Python tests).
"""

import builtins
import collections
import fnmatch
import os
import sys
import types

import numpy as np
import pytest

import vxkit

NUMPY_TESTS = os.path.join(os.path.dirname(np.__file__), "core", "tests")

# numpy name -> vxkit's ufunc.
SAME_NAME = ["sqrt", "exp", "expm1", "log", "log2", "log10", "log1p", "sin", "cos", "tan", "sinh", "cosh", "tanh",
             "hypot", "power", "sign", "ceil", "floor", "isnan", "isinf", "isfinite", "frexp"]
SUBSTITUTES = {name: getattr(vxkit, name) for name in SAME_NAME}
SUBSTITUTES.update({alias: getattr(vxkit, name) for alias, name in vxkit.numpy_aliases.items()})
SUBSTITUTES["abs"] = vxkit.abs  # numpy's abs is absolute


class _Standin(types.ModuleType):
    """A module whose substituted names are vxkit's and whose other names are the original's."""

    def __init__(self, original, **extra):
        super().__init__(original.__name__)
        self._original = original
        self.__dict__.update({k: v for k, v in SUBSTITUTES.items() if hasattr(original, k)})
        self.__dict__.update(extra)

    def __getattr__(self, name):
        return getattr(self._original, name)


UMATH = _Standin(np.core.umath)
NUMPY = _Standin(np, core=_Standin(np.core, umath=UMATH))


def _import(name, globals=None, locals=None, fromlist=(), level=0):
    if level == 0 and name == "numpy" and not fromlist:
        return NUMPY
    if level == 0 and name == "numpy.core.umath":
        return UMATH if fromlist else NUMPY
    return builtins.__import__(name, globals, locals, fromlist, level)


def load(name):
    """numpy's test module `name`, executed with the stand-in."""
    path = os.path.join(NUMPY_TESTS, name + ".py")
    module = types.ModuleType(f"numpy_suite_{name}")
    module.__file__ = path
    module.__builtins__ = dict(vars(builtins), __import__=_import)
    sys.modules[module.__name__] = module
    exec(compile(open(path).read(), path, "exec"), module.__dict__)
    return module


MODULES = ["test_umath", "test_ufunc", "test_umath_complex"]

# Rows of the differences table in docs/python.md (its first column, in brackets) that explain a
# failure. PENDING rows are not yet the library's or the binding's final state: their failures may
# pass, and then pass silently.
ROWS = {
    "types": "no long double, object, time, string or structured loops: TypeError",
    "names": "the ufuncs keep the library's names (vxkit.add.__name__ is 'plus') and are not numpy's objects",
    "flags": "floating-point warnings are the library's flags",
    "reductions": "reductions: no identity, not reorderable",
    "saturating": "integers saturate",
    "power": "power(1, NaN), power(-1, +-Inf) and complex powers of zero and infinity",
    "hypot": "hypot(NaN, Inf) is NaN",
    "max-min": "Max/Min order complex values by modulus",
    "zero-signs": "signs of zero results",
    "branch-cuts": "complex branch cuts and special values",
}
PENDING = {"flags", "reductions"}

# (pattern over "module:Class.test[parameters]", row).
EXPECTED = [
    # numpy's tests run long double, object and time data through the same functions.
    ("test_umath:TestDivision.test_floor_division_corner_cases[[]g]", "types"),
    ("test_umath:TestRemainder.test_float_divmod_corner_cases", "types"),
    ("test_umath:TestRemainder.test_float_remainder_corner_cases", "types"),
    ("test_umath:TestLog2.test_log2_values[[]g]", "types"),
    ("test_umath:TestExp2.test_exp2_values", "types"),
    ("test_umath:TestLogAddExp2.test_logaddexp2_values", "types"),
    ("test_umath:TestLogAddExp.test_logaddexp_values", "types"),
    ("test_umath:TestLog.test_log_values", "types"),
    ("test_umath:TestExp.test_exp_values", "types"),
    ("test_umath:TestSpecialFloats.test_exp_values", "types"),
    ("test_umath:TestSpecialFloats.test_log_values", "types"),
    ("test_umath:TestSpecialFloats.test_sincos_values", "types"),
    ("test_umath:TestSpecialFloats.test_sqrt_values[[]g]", "types"),
    ("test_umath:TestSpecialFloats.test_abs_values", "types"),
    ("test_umath:TestAVXUfuncs.test_avx_based_ufunc", "types"),
    ("test_umath:TestFmax.test_reduce", "types"),
    ("test_umath:TestFmin.test_reduce", "types"),
    ("test_umath:TestFmax.test_precision", "types"),
    ("test_umath:TestFmin.test_precision", "types"),
    ("test_umath:TestBitwiseUFuncs.test_values", "types"),
    ("test_umath:TestBitwiseUFuncs.test_types", "types"),
    ("test_umath:TestBitwiseUFuncs.test_reduction", "types"),
    ("test_umath:TestSign.test_sign_dtype_object", "types"),
    ("test_umath:TestPositive.test_valid", "types"),
    ("test_umath:TestRoundingFunctions.test_object_direct", "types"),
    ("test_umath:TestRoundingFunctions.test_object_indirect", "types"),
    ("test_umath:TestRoundingFunctions.test_fraction", "types"),
    ("test_umath:TestComplexFunctions.test_precisions_consistent", "types"),
    ("test_umath:TestComplexFunctions.test_loss_of_precision[[]complex256]", "types"),
    ("test_umath:.test_nextafterl", "types"),
    ("test_umath:.test_nextafter_0", "types"),
    ("test_umath:.test_spacingl", "types"),
    ("test_ufunc:TestUfuncGenericLoops.test_unary_PyUFunc[[]float128-float128]", "types"),
    ("test_ufunc:TestUfuncGenericLoops.test_unary_PyUFunc[[]complex256-complex256]", "types"),
    ("test_ufunc:TestUfuncGenericLoops.test_unary_PyUFunc_O_O", "types"),
    ("test_ufunc:TestUfuncGenericLoops.test_binary_PyUFunc_OO_O", "types"),
    ("test_ufunc:TestUfunc.test_forced_dtype_times", "types"),
    ("test_ufunc:TestUfunc.test_true_divide", "types"),
    ("test_ufunc:TestUfunc.test_sum", "types"),
    ("test_ufunc:TestUfunc.test_object_array_accumulate_*", "types"),
    ("test_ufunc:TestUfunc.test_object_array_reduceat_*", "types"),
    ("test_ufunc:TestUfunc.test_invalid_args", "types"),
    ("test_ufunc:.test_ufunc_out_casterrors", "types"),
    ("test_ufunc:.test_ufunc_input_casterrors[[]*]", "types"),
    ("test_ufunc:.test_reduce_casterrors[[]*]", "types"),
    ("test_umath:TestAttributes.test_attributes", "names"),
    ("test_umath:TestAttributes.test_doc", "names"),
    ("test_umath:TestSpecialMethods.test_ufunc_override_not_implemented", "names"),
    ("test_ufunc:TestUfunc.test_pickle_withstring", "names"),
    ("test_ufunc:.test_trivial_loop_invalid_cast", "names"),
    ("test_umath:TestSpecialFloats.test_unary_spurious_fpexception[[]*]", "flags"),
    ("test_umath:TestSpecialFloats.test_exp_exceptions", "flags"),
    ("test_umath:TestSpecialFloats.test_tan", "flags"),
    ("test_umath:TestSpecialFloats.test_sinh", "flags"),
    ("test_umath:TestSpecialFloats.test_cosh", "flags"),
    ("test_umath:TestSpecialFloats.test_arctanh", "flags"),
    ("test_umath:TestSpecialFloats.test_exp2", "flags"),
    ("test_umath:TestSpecialFloats.test_expm1", "flags"),
    ("test_umath:TestLog2.test_log2_special", "flags"),
    ("test_umath:TestHypot.test_reduce", "reductions"),
    ("test_umath:TestBitwiseUFuncs.test_identity", "reductions"),
    ("test_ufunc:TestUfunc.test_initial_reduction", "reductions"),
    ("test_ufunc:TestUfunc.test_reduction_with_where[[]*]", "reductions"),
    ("test_ufunc:TestUfunc.test_reduce_zero_axis", "reductions"),
    ("test_ufunc:TestLowlevelAPIAccess.test_resolve_dtypes_reduction", "reductions"),
    ("test_umath:TestPower.test_power_zero", "power"),
    ("test_umath:TestPower.test_float_to_inf_power", "power"),
    ("test_umath_complex:TestCpow.test_simple", "power"),
    ("test_umath:TestHypotSpecialValues.test_nan_outputs2", "hypot"),
    ("test_umath_complex:TestCabs.test_cabs_inf_nan", "hypot"),
    ("test_umath_complex:TestSpecialComplexAVX.test_array[[]complex*-[12]]", "hypot"),  # strides 4 skip NaN+Inf
    ("test_umath:TestFmax.test_reduce_complex", "max-min"),
    ("test_umath:TestFmin.test_reduce_complex", "max-min"),
    ("test_umath:TestComplexFunctions.test_branch_cuts", "branch-cuts"),
    ("test_umath:TestComplexFunctions.test_branch_cuts_complex64", "branch-cuts"),
]


def _key(item):
    module = item.function.__module__.replace("numpy_suite_", "")
    parameters = item.name[len(item.originalname):]
    return f"{module}:{item.cls.__name__ if item.cls else ''}.{item.function.__name__}{parameters}"


def expected_row(item):
    key = _key(item)
    for pattern, row in EXPECTED:
        if fnmatch.fnmatchcase(key, pattern):
            return row
    return None


class ExpectedFailures:
    """Marks the expected failures and counts the outcomes by row."""

    def __init__(self):
        self.counts = collections.Counter()

    def pytest_collection_modifyitems(self, items):
        for item in items:
            row = expected_row(item)
            if row:
                item.add_marker(pytest.mark.xfail(reason=f"[{row}] {ROWS[row]}", strict=row not in PENDING))

    def pytest_runtest_logreport(self, report):
        if report.when == "call" or report.outcome != "passed":
            self.counts[(report.outcome, "xfail" if hasattr(report, "wasxfail") else "")] += 1

    def pytest_terminal_summary(self, terminalreporter):
        c = self.counts
        passed = c[("passed", "")] + c[("passed", "xfail")]
        terminalreporter.write_line(
            f"numpy suite with vxkit's ufuncs: {passed} passed ({c[('passed', 'xfail')]} of them in the rows "
            f"{', '.join(sorted(PENDING))}), {c[('skipped', 'xfail')]} expected failures, "
            f"{c[('failed', '')]} unexpected failures, {c[('skipped', '')]} skipped")


if __name__ != "__main__":  # collected by pytest: numpy's classes and functions under distinct names
    for _name in MODULES:
        _module = load(_name)
        for _attr, _value in vars(_module).items():
            if _attr.startswith("Test") and isinstance(_value, type):
                globals()[f"Test_{_name[5:]}_{_attr[4:]}"] = _value
            elif _attr.startswith("test_") and callable(_value):
                globals()[f"test_{_name[5:]}_{_attr[5:]}"] = _value

if __name__ == "__main__":
    sys.exit(pytest.main(["-q", "-p", "no:cacheprovider", __file__] + sys.argv[1:], plugins=[ExpectedFailures()]))

"""promote functions with out=: a complex out takes every result, a real one only a real result."""

import numpy as np
import pytest

import vxkit


def test_promote_out():
    x = np.array([4.0, -9.0])
    complex_out = np.full(2, np.nan, complex)
    assert vxkit.promote.sqrt(x, out=complex_out) is complex_out
    assert np.array_equal(complex_out, vxkit.promote.sqrt(x))
    real_out = np.zeros(2)
    assert vxkit.promote.sqrt(np.abs(x), out=(real_out,)) is real_out and np.array_equal(real_out, [2.0, 3.0])
    assert vxkit.promote.power(np.float32([2, 3]), np.float32([2, 0.5]), out=np.zeros(2, np.complex64))[1] == np.sqrt(
        np.float32(3))
    with pytest.raises(TypeError):
        vxkit.promote.sqrt(x, out=real_out)  # a complex result does not fit a real out
    with pytest.raises(ValueError):
        vxkit.promote.sqrt(x, out=np.zeros(3, complex))

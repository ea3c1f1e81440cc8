"""vxkit ufuncs over dask arrays on a local cluster of worker processes (loopback only) give the bits
of the single-process call on the whole array."""

import os
import runpy
import types

import numpy as np
import pytest

pytest.importorskip("dask.array")
distributed = pytest.importorskip("distributed")

EXAMPLE = os.path.join(os.path.dirname(__file__), "..", "..", "examples", "dask_chunks.py")


def load_example():
    # Run as a module of its own name that is not importable, so that its functions travel to the
    # workers by value.
    return types.SimpleNamespace(**runpy.run_path(EXAMPLE, run_name="dask_chunks"))


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=3, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address=None, timeout=60) as cluster, \
            distributed.Client(cluster, timeout=60) as client:
        yield client


def test_chunks_on_worker_processes_give_the_single_process_bits(client):
    import dask.array as da
    pids = client.run(os.getpid, wait=True)
    assert len(set(pids.values())) == 3 and os.getpid() not in pids.values()

    example = load_example()
    # Uneven chunks, so blocks start at other alignments than in the whole array.
    same, _, _ = example.compare(client, 300_001, 37_501)
    assert same

    # The chunks ran in more than one worker process.
    ran_in = da.map_blocks(lambda b: np.full(1, os.getpid()), da.zeros(12, chunks=1), dtype=int)
    assert len(set(client.compute(ran_in, sync=True).tolist())) > 1


def test_library_exception_reaches_the_client(client):
    import dask.array as da
    import vxkit
    base = da.from_array(np.int8([3, 3, 3, 3]), chunks=2)
    exponent = da.from_array(np.int8([2, 2, -1, 2]), chunks=2)
    with pytest.raises(vxkit.IntegerPowerError, match="exponent is not a non-negative integer"):
        client.compute(vxkit.power(base, exponent), sync=True)

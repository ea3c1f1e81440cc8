"""vxkit ufuncs applied chunk by chunk by Dask on a local cluster of worker processes, giving the same
bits as one numpy call on the whole array.

    PYTHONPATH=build/python /usr/bin/python3 examples/dask_chunks.py [elements] [chunk] [workers]

A dask array passed to a vxkit ufunc becomes a lazy array of one task per chunk (numpy's
__array_ufunc__ protocol, routed by vxkit.dask), each task running vxkit on one thread; a reduce
gathers its axes into one chunk, so its bits too are those of one call. The workers import vxkit
themselves, so every machine of a cluster needs the same vxkit and libvxkit. To scale past one machine, connect the Client to a running scheduler
(Client("tcp://scheduler:8786")) instead of starting a LocalCluster.
"""

import sys
import time

import dask.array as da
import numpy as np
from distributed import Client, LocalCluster

import vxkit


def expression(x, y, k):
    """Element-wise work for numpy arrays and dask arrays alike."""
    r = vxkit.plus(vxkit.sqrt(vxkit.hypot(x, y)), vxkit.log1p(vxkit.exp(vxkit.times(x, 1e-3))))
    s, c = vxkit.sincos(y)
    return r, vxkit.plus(k, vxkit.times(k, np.int8(3))), vxkit.plus.reduce(vxkit.times(s, c))  # int8: saturating


def operands(elements, seed=2026):
    rng = np.random.default_rng(seed)
    x = rng.standard_normal(elements) * 1e3
    y = rng.standard_normal(elements)
    k = rng.integers(-128, 128, elements, dtype=np.int8)
    return x, y, k


def compare(client, elements, chunk):
    """(bit-identical, seconds on the cluster, seconds in one process)."""
    x, y, k = operands(elements)
    start = time.perf_counter()
    parts = expression(*[da.from_array(a, chunks=chunk) for a in (x, y, k)])
    on_cluster = client.compute(list(parts), sync=True)
    cluster_seconds = time.perf_counter() - start
    start = time.perf_counter()
    whole = expression(x, y, k)
    local_seconds = time.perf_counter() - start
    same = all(a.dtype == b.dtype and np.array_equal(a.view(f"u{a.itemsize}"), b.view(f"u{b.itemsize}"))
               for a, b in zip(on_cluster, whole))
    return same, cluster_seconds, local_seconds


def main(elements=4_000_000, chunk=500_000, workers=3):
    with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None) as cluster, Client(cluster) as client:
        same, on_cluster, local = compare(client, elements, chunk)
    print(f"{elements} elements in chunks of {chunk} on {workers} workers: {on_cluster:.2f} s "
          f"(one process: {local:.2f} s); bit-identical: {same}")
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main(*[int(a) for a in sys.argv[1:]]))

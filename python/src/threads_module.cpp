// The Python functions of the thread pool.
#include <pybind11/pybind11.h>

#include <stdexcept>

#include "threads.hpp"

namespace py = pybind11;

namespace vxpy {

// Binds the pool's settings into module m. The thread count and the seconds per helper are shared
// by the whole process, while the cap is thread-local, so it has to be set from the thread whose
// loops it is to hold.
void addThreadFunctions(py::module_& m) {
    m.def(
        "set_num_threads",
        [](int n) {
            // setNumThreads would silently raise 0 or -3 to 1; this check makes Python see a
            // ValueError instead.
            if (n < 1) throw py::value_error("set_num_threads: the number of threads must be at least 1");
            setNumThreads(n);
        },
        py::arg("n"),
        "Sets the number of threads a ufunc loop over many elements may use (the default: "
        "VXKIT_NUM_THREADS, else the cores this process may run on). The results do not depend on it.");
    // The cap is already applied: with 8 threads set and a cap of 2 on this thread, it returns 2.
    m.def("get_num_threads", &numThreads,
          "The number of threads a ufunc loop called from this thread may use.");
    m.def(
        "_set_thread_limit", [](int n) { setThreadLimit(n); }, py::arg("n"),
        "Caps the threads of loops called from the calling thread (0: no cap).");
    m.def("_thread_limit", &threadLimit, "The cap of _set_thread_limit for the calling thread (0: none).");
    m.def(
        "_set_seconds_per_thread", [](double s) { setSecondsPerThread(s); }, py::arg("seconds"),
        "The work each helper thread must get to be woken, in seconds of the calling thread (0: always).");
    m.def("_seconds_per_thread", &getSecondsPerThread, "The value of _set_seconds_per_thread.");
    m.attr("_grain") = kGrain;
    m.attr("_parallel_threshold") = kParallelThreshold;
}

}  // namespace vxpy

// The binding's thread pool. An inner loop over many elements is cut into pieces that start at
// multiples of a fixed grain of elements, counted from the first element of the loop call, so the
// pieces see the same 16-byte blocks as one call over the whole range would: the bits never depend on
// the number of threads. The caller runs pieces too and waits for the rest.
//   - A library exception thrown in a piece is rethrown in the caller, the one of the first piece in
//     index order that threw (the elements before it saw no exception either).
//   - The floating-point environment (rounding, flush modes) of the caller is set in every worker for
//     its pieces; the exception flags a worker raises are raised in the caller afterwards, where numpy
//     reads them to give its warnings.
//   - One loop at a time uses the pool; a loop that finds it busy (another Python thread) runs alone.
#ifndef VXKIT_PYTHON_THREADS_HPP
#define VXKIT_PYTHON_THREADS_HPP

#include <cstddef>

namespace pybind11 {
class module_;
}

namespace vxpy {

// Pieces start at multiples of this many elements: a multiple of the elements in a 16-byte block of
// every element size, and of the elements in one stack buffer of the stride adapter.
constexpr std::ptrdiff_t kGrain = 4096;

// Loops over fewer elements run in the calling thread alone.
constexpr std::ptrdiff_t kParallelThreshold = 8 * kGrain;

// The threads a loop may use: set_num_threads's value, else VXKIT_NUM_THREADS, else the cores the
// process may run on; a thread's own limit (see setThreadLimit) caps it.
int numThreads();
// n >= 1.
void setNumThreads(int n);
// The value numThreads has without set_num_threads.
int defaultThreads();
// A limit for loops called from the current thread only (0: none), e.g. one thread inside a Dask task.
void setThreadLimit(int n);
int threadLimit();

// The work (in the caller's time) that each helper thread must get: 50 us; 0 wakes helpers for
// every loop past the threshold (tests of the pieces).
void setSecondsPerThread(double seconds);
double getSecondsPerThread();

// Runs piece(context, first, count) over [0, count) in pieces that start at multiples of grain (a
// multiple of kGrain), in index order on one thread or on up to numThreads() threads; serially when
// count < kParallelThreshold.
using PieceFn = void (*)(void* context, std::ptrdiff_t first, std::ptrdiff_t count);
void parallelFor(std::ptrdiff_t count, std::ptrdiff_t grain, PieceFn piece, void* context);

template <class F>
void parallelFor(std::ptrdiff_t count, std::ptrdiff_t grain, F& f) {
    parallelFor(
        count, grain, [](void* c, std::ptrdiff_t first, std::ptrdiff_t n) { (*static_cast<F*>(c))(first, n); }, &f);
}

// set_num_threads, get_num_threads and the thread limit of the calling thread, in module m.
void addThreadFunctions(pybind11::module_& m);

}  // namespace vxpy

#endif

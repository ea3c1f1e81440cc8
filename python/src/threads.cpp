// The thread pool of the inner loops (see threads.hpp).
#include "threads.hpp"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vxpy {

namespace {

// Pieces per thread: more than one, so that a thread the machine's load holds back is made up for.
constexpr std::ptrdiff_t kPiecesPerThread = 4;

// The work a helper thread must have to be worth waking, in the calling thread's time.
std::atomic<double> secondsPerThread{50e-6};

struct Job {
    PieceFn piece;
    void* context;
    std::ptrdiff_t begin, end, size, pieces;  // pieces of size elements over [begin, end)
    std::fenv_t env;
    std::atomic<std::ptrdiff_t> next{0};
    std::atomic<int> flags{0};
    std::vector<std::exception_ptr> errors;
    int wanted = 0;  // workers still to join; guarded by the pool's mutex
    int active = 0;  // workers running its pieces; guarded by the pool's mutex
};

// Takes pieces until none is left. A worker clears the flags at each piece and collects what it
// raised; the caller's own flags stay as its pieces leave them.
void work(Job& job, bool worker) {
    for (;;) {
        const std::ptrdiff_t i = job.next.fetch_add(1, std::memory_order_relaxed);
        if (i >= job.pieces) return;
        const std::ptrdiff_t first = job.begin + i * job.size;
        if (worker) std::feclearexcept(FE_ALL_EXCEPT);
        try {
            job.piece(job.context, first, std::min(job.size, job.end - first));
        } catch (...) {
            job.errors[i] = std::current_exception();
        }
        if (worker) job.flags.fetch_or(std::fetestexcept(FE_ALL_EXCEPT), std::memory_order_relaxed);
    }
}

class Pool {
public:
    // Runs job on the caller and up to helpers workers; false when another caller has the pool.
    bool run(Job& job, int helpers) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (job_) return false;
        while (static_cast<int>(workers_.size()) < helpers) workers_.emplace_back([this] { serve(); });
        job.wanted = helpers;
        job_ = &job;
        ++generation_;
        lock.unlock();
        wake_.notify_all();
        work(job, false);
        lock.lock();
        job_ = nullptr;
        done_.wait(lock, [&] { return job.active == 0; });
        return true;
    }

private:
    void serve() {
        std::unique_lock<std::mutex> lock(mutex_);
        unsigned long seen = generation_;
        for (;;) {
            wake_.wait(lock, [&] { return job_ && generation_ != seen && job_->wanted > 0; });
            seen = generation_;
            Job& job = *job_;
            --job.wanted;
            ++job.active;
            lock.unlock();
            std::fesetenv(&job.env);
            work(job, true);
            lock.lock();
            if (--job.active == 0) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> workers_;  // detached at exit with the process
    Job* job_ = nullptr;
    unsigned long generation_ = 0;
};

// Replaced in a forked child, whose copy has no threads (and maybe a mutex its parent held).
std::atomic<Pool*> pool{new Pool};
std::once_flag atFork;

int parsedEnvironment() {
    const char* s = std::getenv("VXKIT_NUM_THREADS");
    if (!s || !*s) return 0;
    char* end;
    const long n = std::strtol(s, &end, 10);
    return *end == '\0' && n >= 1 && n <= 1024 ? static_cast<int>(n) : 0;
}

std::atomic<int> configured{0};
thread_local int limit = 0;

}  // namespace

int defaultThreads() {
    if (const int n = parsedEnvironment()) return n;
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int numThreads() {
    int n = configured.load(std::memory_order_relaxed);
    if (n == 0) {
        static const int byDefault = defaultThreads();
        n = byDefault;
    }
    return limit > 0 ? std::min(n, limit) : n;
}

void setNumThreads(int n) { configured.store(std::max(1, n), std::memory_order_relaxed); }

void setThreadLimit(int n) { limit = std::max(0, n); }

int threadLimit() { return limit; }

void setSecondsPerThread(double seconds) { secondsPerThread.store(seconds, std::memory_order_relaxed); }

double getSecondsPerThread() { return secondsPerThread.load(std::memory_order_relaxed); }

void parallelFor(std::ptrdiff_t count, std::ptrdiff_t grain, PieceFn piece, void* context) {
    if (count <= 0) return;
    const int most = numThreads();
    if (count < kParallelThreshold || most <= 1) return piece(context, 0, count);

    // The first grain runs here and times the rest: helpers only for work they repay.
    const auto start = std::chrono::steady_clock::now();
    piece(context, 0, grain);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::ptrdiff_t rest = count - grain;
    const double restSeconds = seconds * static_cast<double>(rest) / static_cast<double>(grain);
    const std::ptrdiff_t grains = (rest + grain - 1) / grain;
    const int threads = static_cast<int>(
        std::min<double>({static_cast<double>(most), static_cast<double>(grains), restSeconds / std::max(1e-12, secondsPerThread.load(std::memory_order_relaxed))}));
    if (threads <= 1) return piece(context, grain, rest);

    std::call_once(atFork, [] { pthread_atfork(nullptr, nullptr, [] { pool.store(new Pool); }); });
    Job job;
    job.piece = piece;
    job.context = context;
    job.begin = grain;
    job.end = count;
    const std::ptrdiff_t perPiece = (grains + threads * kPiecesPerThread - 1) / (threads * kPiecesPerThread);
    job.size = perPiece * grain;
    job.pieces = (rest + job.size - 1) / job.size;
    job.errors.resize(static_cast<std::size_t>(job.pieces));
    std::fegetenv(&job.env);
    if (!pool.load()->run(job, std::min<int>(threads - 1, static_cast<int>(job.pieces) - 1)))
        return piece(context, grain, rest);
    if (const int raised = job.flags.load(std::memory_order_relaxed)) std::feraiseexcept(raised);
    for (const std::exception_ptr& e : job.errors)
        if (e) std::rethrow_exception(e);
}

}  // namespace vxpy

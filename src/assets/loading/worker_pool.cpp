#include "assets/loading/worker_pool.h"

#include <fmt/core.h>
#include <pthread.h>

namespace jade {

WorkerPool::WorkerPool(size_t threads, const std::string& name) {
    // Linux allows a thread name of 15 bytes.
    const std::string shortName = name.substr(0, 12);
    for (size_t i = 0; i < threads; ++i) {
        std::thread& thread = threads_.emplace_back(&WorkerPool::work, this);
        pthread_setname_np(thread.native_handle(), fmt::format("{} {}", shortName, i).c_str());
    }
}

WorkerPool::~WorkerPool() {
    jobs_.close();
    for (std::thread& thread : threads_) thread.join();
}

std::future<void> WorkerPool::run(std::function<void()> job) {
    std::packaged_task<void()> task(std::move(job));
    std::future<void> done = task.get_future();
    jobs_.push(std::move(task));
    return done;
}

void WorkerPool::work() {
    // A job's exception goes to its future.
    while (std::optional<std::packaged_task<void()>> job = jobs_.pop()) (*job)();
}

}  // namespace jade

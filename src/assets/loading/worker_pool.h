#pragma once

#include "assets/update/work_queue.h"

#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace jade {

/// A fixed number of threads that run jobs in the order given, each job on whichever thread is free.
class WorkerPool {
public:
    WorkerPool(size_t threads, const std::string& name);
    /// Each thread finishes the job in hand; jobs that no thread has taken are dropped, and their futures broken.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    std::future<void> run(std::function<void()> job);

private:
    void work();

    WorkQueue<std::packaged_task<void()>> jobs_;
    std::vector<std::thread> threads_;
};

}  // namespace jade

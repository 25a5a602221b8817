#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace jade {

/// Hands items from some threads to others, first in first out.
template <class T>
class WorkQueue {
public:
    void push(T item) {
        const std::scoped_lock lock(mutex_);
        items_.push_back(std::move(item));
        changed_.notify_one();
    }

    /// Waits for an item. Nothing once the queue is closed, even if items are left.
    std::optional<T> pop() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return closed_ || !items_.empty(); });
        if (closed_) return std::nullopt;
        std::optional<T> item(std::move(items_.front()));
        items_.pop_front();
        return item;
    }

    void close() {
        const std::scoped_lock lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<T> items_;
    bool closed_ = false;
};

}  // namespace jade

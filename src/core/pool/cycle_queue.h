#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace jade {

/// Keeps the newest few items: appending to a full queue drops the oldest.
template <class T>
class CycleQueue {
public:
    explicit CycleQueue(size_t length) : slots_(length) { assert(length > 0); }

    void append(T item) {
        slots_[(begin_ + count_) % slots_.size()] = std::move(item);
        if (full()) {
            begin_ = (begin_ + 1) % slots_.size();
        } else {
            ++count_;
        }
    }

    /// Visits every slot: the items from the oldest on, then an empty T for each slot that is not filled yet.
    template <class Handler>
    void forEach(Handler&& handler) const {
        for (size_t i = 0; i < slots_.size(); ++i) handler(slots_[(begin_ + i) % slots_.size()]);
    }

    size_t avaliable() const { return count_; }
    size_t emptySize() const { return slots_.size() - count_; }
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == slots_.size(); }
    void Clear() { *this = CycleQueue(slots_.size()); }

private:
    std::vector<T> slots_;
    size_t begin_ = 0;
    size_t count_ = 0;
};

}  // namespace jade

#pragma once

#include <utility>

namespace jade {

/// Runs a function when the scope is left, by return or by exception.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F function) : function_(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { function_(); }

private:
    F function_;
};

/// Counts the scopes that are open, such as the walks over a list that their callbacks may change.
class [[nodiscard]] ScopedCount {
public:
    explicit ScopedCount(int& count) : count_(count) { ++count_; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;
    ~ScopedCount() { --count_; }

private:
    int& count_;
};

}  // namespace jade

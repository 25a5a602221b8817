#pragma once

#include <cstddef>
#include <vector>

namespace jade {

/// The running components of one kind, in no order. They join in `onEnable` and leave in `onDisable`, both in constant
/// time. `T` has a `size_t rosterIndex_` and befriends its roster.
template <class T>
class Roster {
public:
    static const std::vector<T*>& all() { return members_; }

    static void add(T* member) {
        member->rosterIndex_ = members_.size();
        members_.push_back(member);
    }

    static void remove(T* member) {
        T* last = members_.back();
        last->rosterIndex_ = member->rosterIndex_;
        members_[member->rosterIndex_] = last;
        members_.pop_back();
    }

private:
    static inline std::vector<T*> members_;
};

}  // namespace jade

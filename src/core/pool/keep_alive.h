#pragma once

#include <list>

#include "engine/base/object.h"

namespace jade {

/// A member of an object that plays on whether or not anyone keeps it. Between `hold` and `reset` the process owns that
/// object; a `Ref` to itself would do the same, but leave it owned by nobody.
class KeepAlive {
public:
    KeepAlive() = default;
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

    void hold(const RefBase& self);
    /// Deletes the object, and so this member, unless somebody else owns it too.
    void reset();

private:
    std::list<RefBase>::iterator entry_;
    bool holds_ = false;
};

}  // namespace jade

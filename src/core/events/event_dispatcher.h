#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"

namespace jade {

/// Listeners to the changes of one object, by name; the base of entities and attribute nodes. They are called oldest
/// first, and may add and remove listeners while they run.
class EventDispatcher : public Object {
public:
    /// Is handed the object that changed, or takes nothing.
    using Listener = Callback<void(const Ref<EventDispatcher>&)>;

    void AddListener(std::string_view name, const Listener& listener);
    /// Removes the oldest registration of the same owner and method.
    void RemoveListener(std::string_view name, const Listener& listener);
    void RemoveAllListener();
    void dispatch(std::string_view name);

    virtual void Reset() { RemoveAllListener(); }
    virtual void Dispose() { RemoveAllListener(); }

private:
    struct Entry {
        std::string name;
        Listener listener;
    };

    std::vector<Entry> listeners_;
    int walks_ = 0;
};

}  // namespace jade

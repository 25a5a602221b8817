/*
 * Collects a node's children, filters and sorts them, and hands them to the derived class's
 * `place`. Requests through `repositionNow` wait for `lateUpdate`.
 */
#include "widgets/controls/arranger.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace jade {

void Arranger::Reposition() {
    // Cleared first, so a request made during the placing survives for the next `lateUpdate`.
    pending_ = false;
    const std::vector<Ref<Node>> children = arrangedChildren();
    // `place` can count on at least one child.
    if (!children.empty()) place(children);
}

std::vector<Ref<Node>> Arranger::arrangedChildren() {
    std::vector<Ref<Node>> children = node()->children();
    if (hideInactive) std::erase_if(children, [](const Ref<Node>& child) { return !child->activeSelf(); });

    const auto sortBy = [&](auto key) {
        // Stable, so children with equal keys keep their order.
        std::stable_sort(children.begin(), children.end(),
                         [&](const Ref<Node>& a, const Ref<Node>& b) { return key(*a) < key(*b); });
    };
    switch (sorting) {
        case Sorting::None: break;
        case Sorting::Alphabetic: sortBy([](const Node& child) { return std::string_view(child.name()); }); break;
        case Sorting::Horizontal: sortBy([](const Node& child) { return child.localPosition().x; }); break;
        // y grows upwards, so negating it puts the topmost first: 0 comes before -40.
        case Sorting::Vertical: sortBy([](const Node& child) { return -child.localPosition().y; }); break;
        case Sorting::Custom: Sort(children); break;
    }
    return children;
}

void Arranger::lateUpdate() {
    if (pending_) Reposition();
}

}  // namespace jade

/*
 * Finds or adds the listener on a node, and passes a click on together with the node it hit.
 */
#include "widgets/input/pointer_listener.h"

#include "widgets/input/hit_area.h"
#include "widgets/widget.h"

namespace jade {

Ref<PointerListener> PointerListener::of(const Ref<Node>& node) {
    if (node->get<Widget>()) node->getOrAdd<HitArea>();
    return node->getOrAdd<PointerListener>();
}

void PointerListener::clicked() {
    onClick(node());
}

}  // namespace jade

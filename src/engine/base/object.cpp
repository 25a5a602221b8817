/*
 * Ends the lives of counted objects and makes the anchors through which handles notice it. An
 * object gets its anchor with its first handle, and all handles of that life share it.
 */
#include "engine/base/object.h"

#include "engine/base/block_pool.h"
#include "engine/base/log.h"

namespace jade {
namespace {

constexpr size_t ANCHORS_A_BLOCK = 1024;

using AnchorPool = BlockPool<sizeof(detail::Anchor), alignof(detail::Anchor), ANCHORS_A_BLOCK>;

}  // namespace

void* detail::Anchor::operator new(size_t /*size*/) {
    return AnchorPool::take();
}

void detail::Anchor::operator delete(void* anchor) {
    AnchorPool::give(anchor);
}

void detail::throwNullRef() {
    throw Error("followed a null Ref");
}

void detail::throwDeadHandle() {
    throw Error("followed a dead Handle");
}

Object::~Object() {
    retire();
}

void Object::retire() {
    alive_ = false;
    if (!anchor_) return;
    anchor_->object = nullptr;
    // The object itself holds one count, so the anchor outlives it only while handles remain.
    if (--anchor_->count == 0) delete anchor_;
    anchor_ = nullptr;
}

void Object::deleteSelf() {
    // Destructors may take and drop Refs to this object; that must not delete it a second time.
    refs_ = 1;
    // Handles go dead before any destructor runs, so none can reach a half-destroyed object. The
    // call in `~Object` then finds no anchor.
    retire();
    delete this;
}

HandleBase::HandleBase(const Object* object) {
    if (!object || !object->alive_) return;
    auto* target = const_cast<Object*>(object);
    if (!target->anchor_) target->anchor_ = new detail::Anchor{target, 1};
    anchor_ = target->anchor_;
    ++anchor_->count;
}

}  // namespace jade

#include "engine/base/object.h"

#include "engine/base/log.h"

namespace jade {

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
    if (--anchor_->count == 0) delete anchor_;
    anchor_ = nullptr;
}

void Object::deleteSelf() {
    // Destructors may take and drop Refs to this object; that must not delete it a second time.
    refs_ = 1;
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

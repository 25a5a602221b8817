#include "engine/scene/node.h"

namespace jade {
namespace {

/// Flat widget layers have a z scale of zero, which cannot be undone; such an axis gives `fallback`.
Vec3 unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? fallback[axis] : value[axis] / scale[axis];
    return value;
}

}  // namespace

void Node::setLocalPosition(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    transformChanged();
}

void Node::setLocalRotation(Quat rotation) {
    if (rotation == rotation_) return;
    rotation_ = rotation;
    transformChanged();
}

void Node::setLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    transformChanged();
}

void Node::setLocalTransform(Vec3 position, Quat rotation, Vec3 scale) {
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    transformChanged();
}

Quat Node::rotation() const {
    return parent() ? parent_->rotation() * rotation_ : rotation_;
}

Vec3 Node::worldScale() const {
    return parent() ? parent_->worldScale() * scale_ : scale_;
}

void Node::setPosition(Vec3 position) {
    setLocalPosition(parent() ? parent_->toLocal(position) : position);
}

void Node::setRotation(Quat rotation) {
    setLocalRotation(parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Node::setParentKeepingWorld(const Ref<Node>& parent) {
    const Ref<Node> self = this;
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    setParent(parent);
    setPosition(oldPosition);
    setRotation(oldRotation);
    setLocalScale(parent ? unscale(oldScale, parent->worldScale(), scale_) : oldScale);
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent() ? parent_->toLocal(worldPoint) : worldPoint;
    return unscale(glm::conjugate(rotation_) * (inParent - position_), scale_, {});
}

void Node::transformChanged() {
    localChanged_ = true;
    ++transformEpoch_;
}

// Nothing below a node hears of its change: each node compares the version of its parent's matrix with the one that
// its own was worked out from, after the parent has done the same.
void Node::refreshWorld() const {
    const Node* above = parent();
    if (above && above->worldVersion() != parentVersion_) localChanged_ = true;
    if (localChanged_) {
        const glm::mat3 axes = glm::mat3_cast(rotation_);
        const Mat4 local(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                         Vec4(position_, 1));
        world_ = above ? above->world_ * local : local;
        parentVersion_ = above ? above->worldVersion_ : 0;
        localChanged_ = false;
        ++worldVersion_;
    }
    worldCheckedAt_ = transformEpoch_;
}

}  // namespace jade

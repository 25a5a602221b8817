/*
 * Turns a model about the vertical axis as its widget is dragged. The drag handler is attached
 * when the model reports its animation, so that there is a mesh to turn.
 */
#include "scene/rotate_model.h"

#include "engine/scene/node.h"
#include "scene/animation_type.h"
#include "scene/entity.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

// A drag of 100 pixels to the right gives -50 degrees.
constexpr float DEGREES_PER_PIXEL = -0.5f;

}  // namespace

Ref<RotateModel> RotateModel::MakeModelCanRotate(const Ref<Node>& widget, const Ref<Entity>& model) {
    // Removed at once, so the widget never holds two.
    ReleaseRotate(widget->get<RotateModel>());
    const Ref<RotateModel> rotation = widget->add<RotateModel>();
    rotation->model_ = model;
    model->AddListener(EntityEvent::ANIMATION_READY, {rotation, &RotateModel::onAnimationReady});
    return rotation;
}

void RotateModel::ReleaseRotate(const Ref<RotateModel>& rotation) {
    if (rotation) rotation->destroyNow();
}

void RotateModel::onAnimationReady() {
    if (model_->roleType == RoleType::MOUNT) model_->PlayAction(AnimationType::IDLE);
    PointerListener::of(node())->onDrag.set(this, &RotateModel::onDrag);
}

void RotateModel::onDrag(Vec2 delta) {
    // The model may be destroyed while the widget lives on.
    if (!model_) return;
    const Ref<Node> model = model_->GetMesh();
    // The turn multiplies from the left, so it is about the parent's vertical axis even when the
    // model is tilted.
    model->setLocalRotation(fromEuler({0, delta.x * DEGREES_PER_PIXEL, 0}) * model->localRotation());
}

}  // namespace jade

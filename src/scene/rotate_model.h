#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace jade {

class Entity;

/// On a widget: turns a shown model as the widget is dragged.
class RotateModel final : public Component {
public:
    /// Takes effect once the model reports "animationReady", so call it before the model loads. It replaces the one
    /// that the widget had.
    static Ref<RotateModel> MakeModelCanRotate(const Ref<Node>& widget, const Ref<Entity>& model);
    static void ReleaseRotate(const Ref<RotateModel>& rotation);

private:
    void onAnimationReady();
    void onDrag(Vec2 delta);

    Handle<Entity> model_;
};

}  // namespace jade

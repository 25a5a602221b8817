#pragma once

#include "core/value.h"
#include "scene/entity.h"

namespace jade {

class HallowsDresser;

/// The one model, of any kind, that a preview stands over a widget. It goes back to its pool when it is replaced.
class PreviewModel {
public:
    struct Pose {
        float scale = 1;
        /// Above the spot, in the units of the model view.
        float height = 0;
        float rotation = 0;
    };

    PreviewModel() = default;
    PreviewModel(const PreviewModel&) = delete;
    PreviewModel& operator=(const PreviewModel&) = delete;

    /// The pose in a gate row's "transform", from the positions of its scale and its height.
    static Pose poseOf(const Ref<Row>& gateRow, int scaleIndex, int heightIndex);

    /// Whether its models are drawn over all widgets.
    bool isCoverUI = false;

    /// Takes a model fresh from its pool and loads it.
    template <class T>
    void show(const Ref<T>& model, const Ref<Node>& spot, Pose pose) {
        adopt(
            model, [](Entity& entity) { T::Release(static_cast<T*>(&entity)); }, spot, pose);
    }
    /// What a gate row's "restype" and "res" name; for some kinds, nothing.
    void showGoal(const Ref<Row>& gateRow, const Ref<Node>& spot, Pose pose);

    // By their rows' ids
    void showMount(int typeID, const Ref<Node>& spot, Pose pose);
    void showWing(int skinID, const Ref<Node>& spot, Pose pose);
    void showPet(int typeID, const Ref<Node>& spot, Pose pose);
    void showGodWeapon(int typeID, const Ref<Node>& spot, Pose pose);
    void showHallows(const Ref<Node>& spot, Pose pose);

    /// Null when there is none.
    Ref<Entity> entity() const { return entity_; }
    /// After the spot has moved.
    void place() const;
    void setActive(bool isActive) const;
    void release();

private:
    using Releaser = void (*)(Entity&);

    void adopt(const Ref<Entity>& model, Releaser releaser, const Ref<Node>& spot, Pose pose);

    /// An effect may return to its pool by itself, and the handle tells; the reference only keeps it in memory.
    Handle<Entity> entity_;
    Ref<Entity> kept_;
    Releaser releaser_ = nullptr;
    Handle<Node> spot_;
    Ref<HallowsDresser> hallowsDresser_;
    float height_ = 0;
};

}  // namespace jade

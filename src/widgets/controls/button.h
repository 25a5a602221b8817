#pragma once

#include "engine/base/callback.h"
#include "widgets/input/pointer.h"
#include "widgets/widget.h"

namespace jade {

/// Reports clicks, and shades its face while it is pointed at, pressed or not interactable. A button whose component is
/// disabled does neither, and leaves its node's clicks to a `PointerListener`.
class Button final : public Cloned<Button, PointerHandler> {
public:
    /// With the button's node, for a method that serves several.
    Signal<Ref<Node>> onClick;

    bool interactable() const { return interactable_; }
    /// Off, the face is dimmed and the hit area disabled.
    void setInteractable(bool interactable);

    /// The widget that is shaded; the node's own unless set.
    Ref<Widget> face() const;
    void setFace(const Ref<Widget>& face);

private:
    void awake() override;
    void onEnable() override { refreshShade(); }
    void onDisable() override;
    void remap(const CloneMap& map) override { map(face_); }
    void hovered(bool over) override;
    void pressed(bool down) override;
    void clicked() override;
    void refreshShade();

    Handle<Widget> face_;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    /// The face's own colour, and what the shade made of it.
    Vec3 plainColor_{1};
    Vec3 shadedColor_{1};
};

}  // namespace jade

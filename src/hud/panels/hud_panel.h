#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/pivot.h"

namespace jade {

class Tween;

/// A corner of the screen, or the middle of an edge, in the space of the UI layers.
Vec2 screenEdge(Pivot point);

/// The table id of the map that the hero is on; 0 before the first.
int64_t currentMapID();
/// On a cross server or in an arena, where there are neither activities nor medicine.
bool isAwayFromHome();

template <class T>
bool isOpen(const Ref<T>& panel) {
    return panel && panel->isOpened;
}

/// Runs `handler` at a tap on the node, whether or not it is a button.
void onTap(const Ref<Node>& node, const Action& handler);

/// Keeps its node out of view while a dialog is open.
class DialogSlide final : public Component {
public:
    /// Puts the node at `shownAt`; under a dialog it stands `away` from there. A later call changes both places.
    static Ref<DialogSlide> put(const Ref<Node>& node, Vec2 shownAt, Vec2 away);
    /// For a part of a layout, which shows where it stands.
    static Ref<DialogSlide> put(const Ref<Node>& node, Vec2 away) { return put(node, node->localPosition(), away); }

    /// At the end of a slide, either way.
    Signal<> onArrived;

    Vec2 showPos() const { return showPos_; }
    bool isAway() const { return isAway_; }
    bool isMoving() const { return static_cast<bool>(slide_); }
    /// Moves both places by `step`, and the node with them, which arrives there at once; a slide under way goes on to
    /// its new end.
    void shift(Vec2 step);

private:
    void awake() override;
    void slide(bool isAway);
    Vec3 goal() const;

    Vec2 showPos_;
    Vec2 hidePos_;
    bool isAway_ = false;
    Handle<Tween> slide_;
};

/// Keeps a part of the main screen on its point of the screen when the window changes its shape after the part was
/// placed: it moves by as much as that point does, on the way that it slides under a dialog too.
class ScreenPin final : public Component {
public:
    static Ref<ScreenPin> put(const Ref<Node>& node, Pivot point);

    /// After the node has followed the screen to its new shape.
    Signal<> onMoved;

private:
    void update() override;

    Pivot point_ = Pivot::Center;
    Vec2 edge_;
};

/// A part of the main screen. It lives on the fixed layer, and takes its place in `delaySetPosition`.
template <class F>
class HudPanel : public PanelOf<F> {
public:
    void Init(int id, const Ref<Node>& parentNode, const Ref<CoreUI>& parentUI) override {
        PanelOf<F>::Init(id, parentNode ? parentNode : GameMain::GameFixedUI, parentUI);
    }

protected:
    void init() override {
        this->parentLayer = GAME_UILAYER::GameFixedUI;
        this->parent = GameMain::GameFixedUI;
    }

    /// Puts the layout's origin `offset` from that point of the screen.
    Ref<ScreenPin> placeAt(Pivot point, Vec2 offset = {}) {
        const Vec2 place = screenEdge(point) + offset;
        this->setPosition(place.x, place.y);
        return ScreenPin::put(this->displayObject, point);
    }
    /// The same, and under a dialog the panel leaves over the nearer of the top and bottom edges, by its height.
    Ref<DialogSlide> placeSliding(Pivot point, Vec2 offset = {}) {
        const float way = static_cast<float>(pivotOffset(point).y > 0.5f ? this->height : -this->height);
        const Ref<DialogSlide> slide = DialogSlide::put(this->displayObject, screenEdge(point) + offset, {0, way});
        ScreenPin::put(this->displayObject, point);
        return slide;
    }
};

}  // namespace jade

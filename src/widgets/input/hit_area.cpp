/*
 * Finds the topmost hit area under a screen point, and the point of the screen where an area
 * shows. Areas are in a roster while they are enabled. The search carries the screen point into
 * the world for each, drops those that do not cover it, and keeps the one that stacks highest.
 */
#include "widgets/input/hit_area.h"

#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "widgets/input/pointer.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade {
namespace {

constexpr float FAINTEST_ALPHA = 0.001f;

/// Where a hit area lies in the drawing. One without a widget lies just over the nearest widget above it in its panel,
/// or else under all that the panel draws.
struct Stacking {
    // Compared in the order of declaration, so a later member matters only when all before it are
    // equal. The minimum values put an area without a panel, or without a widget above it, under
    // those that have one.
    float cameraDepth = 0;
    int panelRank = std::numeric_limits<int>::min();
    int64_t drawOrder = std::numeric_limits<int64_t>::min();
    int levelsBelowWidget = 0;

    auto operator<=>(const Stacking&) const = default;
};

Stacking stackingOf(const Node* node) {
    // The layer must have a camera. `at` has made sure of that, since `Pointer::toWorld` gives no
    // point without one.
    Stacking stacking{Camera::forLayer(node->layer())->depth};
    const Ref<Panel> panel = node->getInParents<Panel>();
    if (panel) stacking.panelRank = panel->drawRank();
    for (; node; node = node->parent(), ++stacking.levelsBelowWidget) {
        if (const Ref<Widget> widget = node->get<Widget>(); widget && widget->running()) {
            stacking.drawOrder = widget->drawOrder();
            break;
        }
        // The search ends at the panel's own node, so a widget further out does not lend its place
        // to an area in this panel.
        if (panel && node == panel->node()) break;
    }
    return stacking;
}

bool hasFadedOut(const Node* node) {
    for (; node; node = node->parent()) {
        // The nearest widget settles it alone. Panels are asked only on the way up to it, and one
        // that still shows lets the walk go on.
        if (const Ref<Widget> widget = node->get<Widget>()) return widget->finalAlpha() < FAINTEST_ALPHA;
        if (const Ref<Panel> panel = node->get<Panel>(); panel && panel->alpha() < FAINTEST_ALPHA) return true;
    }
    return false;
}

}  // namespace

Ref<HitArea> HitArea::at(Vec2 screenPoint) {
    HitArea* top = nullptr;
    Stacking topStacking;
    for (HitArea* area : Roster<HitArea>::all()) {
        const std::optional<Vec3> point = Pointer::toWorld(*area->node(), screenPoint);
        if (!point || !area->covers(*point)) continue;
        const Stacking stacking = stackingOf(area->node());
        // Only a strictly lower area is passed over, so among equals the later in the roster wins.
        if (top && stacking < topStacking) continue;
        top = area;
        topStacking = stacking;
    }
    return top;
}

Rect HitArea::rect() const {
    if (rect_) return *rect_;
    if (const Ref<Widget> widget = node()->get<Widget>()) return widget->localRect();
    const Ref<Panel> panel = node()->get<Panel>();
    return panel ? panel->clipRect() : Rect();
}

std::optional<Vec2> HitArea::screenCenter() const {
    const Ref<Camera> camera = Camera::forLayer(node()->layer());
    const Ref<Panel> panel = node()->getInParents<Panel>();
    Rect shown = transformRect(rect(), node(), nullptr);
    if (const std::optional<Rect> clip = panel ? panel->worldClip() : std::nullopt) {
        // Where the two do not meet, the size turns negative: 0 to 10 clipped to 12 to 20 gives 12
        // to 10, which the next check takes as nothing shown.
        shown = {glm::max(shown.min, clip->min), glm::min(shown.max, clip->max)};
    }
    if (!camera || shown.size().x <= 0 || shown.size().y <= 0) return std::nullopt;
    return Vec2(camera->worldToScreen({shown.center(), node()->position().z}));
}

bool HitArea::covers(Vec3 worldPoint) const {
    if (!rect().contains(node()->toLocal(worldPoint))) return false;
    // Every point is at the origin of a node that is scaled to nothing.
    const Vec3 scale = node()->worldScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const Ref<Panel> panel = node()->getInParents<Panel>();
    return (!panel || panel->shows(worldPoint)) && !hasFadedOut(node());
}

void HitArea::onEnable() {
    Roster<HitArea>::add(this);
}

void HitArea::onDisable() {
    Roster<HitArea>::remove(this);
}

}  // namespace jade

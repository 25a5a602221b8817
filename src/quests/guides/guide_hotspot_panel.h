#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/label.h"
#include "widgets/tween/tweener.h"

namespace jade {

class Hotspot;

/// Each list of arrows is in the order of the pairs of directions.
struct GuideHotspotPanelFields : Fields {
    Field<Node> goNormalPart{this, "goNormalPart"};
    Field<PositionTween> tweenContent{this, "content"};
    Field<Label> txtContent{this, "txtContent"};
    FieldList<Widget> arrows{this, {"jtLeft", "jtTop", "jtRight", "jtBottom"}};
    Field<Node> goSinglePart{this, "goSinglePart"};
    FieldList<Widget> singleArrows{this, {"jtSignleLeft", "jtSignleTop", "jtSignleRight", "jtSignleBottom"}};
};
JADE_FIELDS(GuideHotspotPanelFields, "GuideHotspotNewPanel");

/// The arrow and tip of a guide. Its data is the `Hotspot`; it takes no taps.
class GuideHotspotPanel final : public PanelOf<GuideHotspotPanelFields> {
public:
    static Vec3 GetPivotWorldPosition(const Ref<Widget>& widget, Pivot pivot) { return widget->worldPoint(pivot); }
    /// The edge of its target that an arrow of this direction touches; the middle for a direction without an arrow.
    static Pivot aimedEdge(int dirType);

private:
    void init() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    /// Gives the way from the panel's origin to the point of the arrow, in the world.
    Vec3 showArrow(const Hotspot& spot);
    /// Hidden while a dialog, a covering tip or the loading screen stands over what it points at, or its target is
    /// hidden.
    void refreshShown();
    /// Keeps the arrow against a target that has moved since the opening.
    void followTarget(const Hotspot& spot, const Ref<Widget>& target);

    bool isUnderDialog_ = false;
    /// Whether the arrow stays against its target's current edge, and where the arrow's point lies from the origin.
    bool isFollowing_ = false;
    Vec3 arrowOffset_;
};

}  // namespace jade

#pragma once

#include "hud/previews/preview_model.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/toggle.h"

namespace jade {

class MagicInfo;
class RideUnrealPanel;
class RideUpLevelPanel;
class Tabbar;

struct RidePanelFields : Fields {
    Field<Node> slidingModelPart{this, "slidingModelPart"};
    Field<Node> traModelPos{this, "traModelPos"};
    Field<Toggle> togUpLevel{this, "togUpLevel"};
    Field<Toggle> togUnreal{this, "togUnreal"};
    Field<Node> goRedPointUpStar{this, "togUpLevel/redPoint"};
    Field<Node> goRedPointUnreal{this, "togUnreal/redPoint"};
    Field<Node> objLeftUpLevelPart{this, "objLeftUpLevelPart"};
    Field<Node> objRightUpLevelPart{this, "objRightUpLevelPart"};
};
JADE_FIELDS(RidePanelFields, "RidePanel");

/// The mount's tab of the growth dialog: its up-level part or its skins, over one model of the mount that both show.
/// The mount's replies reach whichever part is open.
class RidePanel final : public PanelOf<RidePanelFields> {
public:
    /// Null unless it is open.
    static Ref<RidePanel> opened();

    void UpdatePanelRedPoints();
    /// Shows that mount type's model; the one shown stays.
    void ChangeMount(int typeID);
    void ShowModel();
    void HideModel();
    int curShowRideID() const { return curShowRideID_; }
    void ResetData();

    const Ref<RideUpLevelPanel>& upLevelPanel() const { return mRideUpLevelPanel_; }
    Ref<RideUnrealPanel> unrealPanel() const;

private:
    void beforeUIReady() override { isNeedDelayOpen = false; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void onSelectTabLeft(const Ref<Toggle>& toggle);
    void writeTabNames(const Ref<Toggle>& selected);
    void onDragModel(Vec2 delta);
    void onUpStar(bool isLevelUp, bool isStarUp, int star, int progress, bool isDirect);
    void onMagicChanged(const Ref<MagicInfo>& info);
    void onUnrealTypeChanged(int id);
    void onUnrealChanged(int id);

    Ref<Tabbar> mTopTabbar_;
    Ref<RideUpLevelPanel> mRideUpLevelPanel_;
    Handle<RideUnrealPanel> mRideUnrealPanel_;
    PreviewModel mount_;
    int curShowRideID_ = 0;
    Timer delayRefreshTimer_;
};

}  // namespace jade

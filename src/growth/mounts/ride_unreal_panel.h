#pragma once

#include <map>
#include <vector>

#include "assets/textures/texture_slot.h"
#include "core/time/timer_mgr.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class AttributeCell;
class GrowthStarRow;
class ItemRender;
class ProfileImageNumRender;
class RidePanel;
class SigleUIAnimation;
class SkinLists;

struct RideUnrealPanelFields : Fields {
    Field<Node> objUnrealLeftPart{this, "LeftUnrealPanel"};
    Field<Node> objUnrealRightPart{this, "UnrealPanel"};
    Field<Node> bottomUnrealPart{this, "BottomUnrealPanel"};
    Field<TextureWidget> imgRideName{this, "imgName"};
    Field<Node> objUnrealing{this, "unrealing"};
    Field<Node> objAwardCondition{this, "awardCondition"};
    Field<Label> txtAwardCondition{this, "awardCondition/txtAwardCondition"};
    Field<Button> btnUnreal{this, "btnUnreal"};
    FieldList<Toggle> kindToggles{this, {"ToggleNormalUnreal", "ToggleSpecUnreal", "ToggleActiUnreal"}};
    FieldList<Node> kindLists{
        this, {"RideScrollPanel/NormalScrollView", "RideScrollPanel/SpecScrollView", "RideScrollPanel/ActiScrollView"}};
    FieldList<Node> kindRedPoints{
        this, {"ToggleNormalUnreal/redPoint", "ToggleSpecUnreal/redPoint", "ToggleActiUnreal/redPoint"}};
    Field<Node> objNextProp{this, "UnrealPanel/ImgNext"};
    Field<Node> lifeAttr{this, "UnrealAttrBg/lifeAttr"};
    Field<Node> panelStar{this, "StarPanel"};
    Field<Label> txtFullStarDesc{this, "TxtFullStarDesc"};
    Field<Node> panelProgress{this, "ProgressPanel"};
    Field<ProgressBar> sliderProgressBarCost{this, "ProgressPanel/ProgressSlider"};
    Field<Label> txtProgressBarCost{this, "ProgressSlider/txtValue"};
    Field<Node> skinNotActive{this, "skinNotActive"};
    Field<Node> skinFullStar{this, "skinfullStar"};
    Field<Button> btnUpLevel{this, "BtnUpLevel"};
    Field<Node> fightPower{this, "UnrealPanel/fightPower"};
};
JADE_FIELDS(RideUnrealPanelFields, "RideUnrealPanel");

/// The mount's skins in three kinds, each a list; the chosen one stands as the tab's model, with its attributes, stars
/// and the cost of its next star. Its buttons wear the skin and raise its star.
class RideUnrealPanel final : public PanelOf<RideUnrealPanelFields> {
public:
    static constexpr Vec2 COST_SLOT_POSITION{53, -47};

    void OnUnrealType(int id);
    void OnUnreal(int id);
    void refreshToggleRedPoint();
    int selectedType() const { return mSelectTypeID_; }

private:
    void beforeUIReady() override { isNeedDelayOpen = false; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void onSelectKind(const Ref<Toggle>& toggle);
    int selectedKind() const;
    void showModelPart();
    void refreshCells(int kind);
    void onCellClick(int32_t typeID);
    void showRight(bool isSuccess);
    void showStars(bool isSuccess);
    void showProgress(const Ref<Row>& cost);
    void onRightPartMoved();
    void onBtnUnreal();
    void onBtnUpLevel();
    void onKindClick(const Ref<Toggle>& toggle);
    void hideAllStars();

    Ref<RidePanel> host() const;

    Ref<SkinLists> lists_;
    std::vector<Ref<AttributeCell>> attrs_;
    Ref<GrowthStarRow> listStars_;
    Ref<ProfileImageNumRender> mFightPower_;
    Ref<ItemRender> mCostItemRender_;
    Ref<SigleUIAnimation> bottomPartAnim_;
    Ref<SigleUIAnimation> rightPartAnim_;
    Timer delayShowTimer_;
    Timer delayRefreshTimer_;
    Handle<Toggle> selectedTog_;
    int32_t mSelectTypeID_ = 0;
    int32_t mNeedItemTypeID_ = 0;
    int64_t mItemHas_ = 0;
    int64_t mItemNeed_ = 0;
    /// A star-up or a change of skin is on its way; its reply, or the next opening, clears it.
    bool isRequesting_ = false;
};

}  // namespace jade

/*
 * Declares the panel where wing skins are worn and raised star by star, with the node paths it
 * binds. The public methods take in news from outside, and the private ones redraw from the
 * selected type. The selection, the counts of the last price shown and the cost slot are the state
 * they share.
 */
#pragma once

#include <map>
#include <vector>

#include "core/time/timer_mgr.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class AttributeCell;
class GrowthStarRow;
class ItemRender;
class ProfileImageNumRender;
class SkinLists;
class WingDialog;
class WingSkinInfo;

struct WingUnrealPanelFields : Fields {
    Field<Node> objLeftPart{this, "leftUnrealPanel"};
    Field<Node> objRightPart{this, "unrealPanel"};
    Field<TextureWidget> imgName{this, "imgNameBg/imgName"};
    Field<Label> txtUnrealing{this, "txtUnrealing"};
    Field<Label> txtAwardCondition{this, "txtAwardCondition"};
    Field<Node> imgUnrealing{this, "imgUnrealing"};
    Field<Button> btnUnreal{this, "btnUnreal"};
    // Index 0 is the regular kind and index 1 the special one; scLists and goRedPoints must keep
    // this order too.
    FieldList<Toggle> togUnreal{this, {"bottomUnrealPanel/toggleNormalUnreal", "bottomUnrealPanel/toggleSpecUnreal"}};
    FieldList<Node> scLists{this, {"scrollPanel/normalScrollView", "scrollPanel/specScrollView"}};
    FieldList<Node> goRedPoints{this, {"toggleNormalUnreal/redPoint", "toggleSpecUnreal/redPoint"}};
    Field<Node> fightPower{this, "unrealPanel/fightPower"};
    Field<Node> lifeAttr{this, "unrealAttrBg/lifeAttr"};
    Field<Node> objNextProp{this, "unrealPanel/imgNext"};
    Field<Label> txtFullStarDesc{this, "txtFullStarDesc"};
    Field<Node> panelStar{this, "starPanel"};
    Field<Node> line{this, "unrealPanel/line"};
    Field<Node> panelProgress{this, "progressPanel"};
    Field<ProgressBar> sliderProgressBarCost{this, "progressPanel/progressSlider"};
    Field<Label> txtProgressBarCost{this, "progressSlider/txtValue"};
    Field<Node> objNotActive{this, "notActive"};
    Field<Node> objFullStar{this, "fullStar"};
    Field<Button> btnUpLevel{this, "unrealPanel/btnUpLevel"};
};
JADE_FIELDS(WingUnrealPanelFields, "WingUnrealPanel");

/// The wing's skins in two lists, regular and special, every skin of the table with a cell. The chosen one stands as
/// the tab's model with its attributes, stars and the cost of its next star; its buttons wear it and raise its star.
class WingUnrealPanel final : public PanelOf<WingUnrealPanelFields> {
public:
    static Ref<WingUnrealPanel> opened();

    void UpdateUnrealPanel();
    void OnWingUnreal(int typeID);
    /// The logic has raised the star already: the reply names no skin.
    void OnUpStar();
    void refreshToggleRedPoint();
    int selectedType() const { return mSelectTypeId_; }

private:
    void beforeUIReady() override { isNeedDelayOpen = false; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void onSelectTab(const Ref<Toggle>& toggle);
    // Reads the second toggle alone, so the regular kind counts as chosen whenever that one is
    // off.
    int selectedArray() const;
    void showModelPart();
    void refreshList(int array);
    void onCellClick(int32_t typeID);
    // isUpStar tells a redraw after a raised star from a mere change of selection.
    void showRight(bool isUpStar);
    void showAttributes(const Ref<WingSkinInfo>& skin);
    void showNextGain(const Ref<WingSkinInfo>& skin);
    void showCost(const Ref<WingSkinInfo>& skin);
    void onBtnUnreal();
    void onBtnUpLevel();

    Ref<WingDialog> host() const;

    Ref<SkinLists> lists_;
    // Indexed like GROWTH_COLUMNS, so the rows must keep its order.
    std::vector<Ref<AttributeCell>> attrs_;
    Ref<GrowthStarRow> _ListStars;
    Ref<ProfileImageNumRender> mFightPower_;
    // Taken in onOpened and given back in onClosed; null in between.
    Ref<ItemRender> mCostItemRender_;
    Timer _delayRefreshTimer;
    // Becomes 0 when the shown tab has to fall back on an empty list.
    int32_t mSelectTypeId_ = 0;
    int32_t mNeedItemTypeID_ = 0;
    // Held and needed counts from the last showCost; onBtnUpLevel compares these and does not ask
    // the bag again.
    int64_t mItemHas_ = 0;
    int64_t mItemNeed_ = 0;
};

}  // namespace jade

/*
 * Declares the cave page, the layout fields it binds and the small floor cell it repeats. The
 * panel pushes values into each cell's public fields and then calls Update, as a cell does not
 * watch for changes. The public state of the panel describes the page drawn last and is rewritten
 * by paging, tab changes and redraws. The capitalised entry points are for callers outside the
 * panel, while the private refresh methods expect UpdateTreasureCavePanel to have checked the data
 * first.
 */
#pragma once

#include <vector>

#include "core/lua/lua_hook.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/tween/tweener.h"

namespace jade {

// Forward declarations suffice here because the panel holds these two only through Ref.
class ProfileImageNumRender;
class Tabbar;

// Each field is bound by its node path in the layout, so renaming or moving a node there means
// changing the path here.
struct TreasureCavePanelFields : Fields {
    Field<Button> btnQuestion{this, "btnQuestion"};
    Field<Toggle> togExp{this, "tabs/togExp"};
    Field<Toggle> togMoney{this, "tabs/togMoney"};
    Field<Node> goExpRedPoint{this, "tabs/togExp/redPoint"};
    Field<Node> goMoneyRedPoint{this, "tabs/togMoney/redPoint"};
    // Lies over the money tab while that cave is visible but closed, and takes the tap to explain
    // why.
    Field<Node> goCheckOpen{this, "tabs/togMoney/goCheckOpen"};
    Field<Label> txtMaxPassDesc{this, "txtMaxPassDesc"};
    Field<TextureWidget> texHeadBg1{this, "boss/texHeadBg1"};
    Field<TextureWidget> texHeadBg2{this, "boss/texHeadBg2"};
    Field<TextureWidget> texHeadIcon{this, "boss/texHeadIcon"};
    Field<Node> objHasPass{this, "boss/objHasPass"};
    Field<Label> txtLayer{this, "boss/layerBand/txtLayer"};
    Field<Node> objFightPower{this, "boss/objFightPower"};
    Field<Sprite> imgBox{this, "boss/imgBox"};
    Field<Node> objHasAward{this, "boss/imgBox/objHasAward"};
    Field<TextureWidget> texLightBg{this, "boss/texLightBg"};
    Field<Button> btnPre{this, "btnPre"};
    Field<Button> btnNext{this, "btnNext"};
    Field<Button> btnRank{this, "btnRank"};
    Field<Node> traSmallStepPart{this, "traSmallStepPart"};
    Field<ProgressBar> pbStepProgress{this, "traSmallStepPart/pbStepProgress"};
    Field<Button> btnEnter{this, "btnEnter"};
    // The next three fields are one node seen three ways: as a tap target, as the sprite that
    // turns grey and as the press animation.
    Field<Node> btnSweep{this, "btnSweep"};
    Field<Sprite> imgSweep{this, "btnSweep"};
    Field<ScaleTween> btnTweenScale{this, "btnSweep"};
    Field<Node> objBoxItemTip{this, "objBoxItemTip"};
    Field<Label> txtBoxItemTitle{this, "objBoxItemTip/frame/txtBoxItemTitle"};
    Field<Grid> objBoxItems{this, "objBoxItemTip/frame/objBoxItems"};
    Field<Node> objBtnClose{this, "objBoxItemTip/frame/objBtnClose"};
};
JADE_FIELDS(TreasureCavePanelFields, "TreasureCavePanel");

/// One small floor cell of a cave page.
class TreasureSmallStepRender final : public Object {
public:
    explicit TreasureSmallStepRender(const Ref<Node>& displayObject);

    // The cave kind, which picks the icon to show. An unknown kind leaves the icons as they were.
    int type = 1;
    /// The floor to fight now.
    bool isSelect = false;
    bool isHistoryPass = false;
    bool isTodayPass = false;
    int layer = 0;
    // Compared with the hero's power in Update to choose the wording of the label.
    int64_t fightPower = 0;

    void Update();

private:
    Ref<Sprite> imgIcon_, imgIcon3_;
    Ref<Node> objSelect_, objHasPass_, objLayer_, objIconZz_;
    Ref<Label> txtLayer_, txtFightPower_;
};

/// The treasure cave's page in the challenge hall: a page of five floors of one kind, its box, its first passer, and
/// entering, sweeping and paging.
class TreasureCavePanel final : public PanelOf<TreasureCavePanelFields> {
public:
    static constexpr auto SPRITE_NAME_NORMAL_BTN = "btn_01";
    static constexpr auto SPRITE_NAME_GRAY_BTN = "btn_gray";
    static constexpr float BOX_ITEM_SCALE = 0.8f;
    // The slots are made once in onUIReady, so a box's tip shows at most three rewards.
    static constexpr int BOX_ITEM_COUNT = 3;

    int mCurSelectType = 1;
    // Counted from 1; refreshStepPart refuses anything lower.
    int mCurPage = 1;
    // The last floor of the page. It is also the id sent to open the page's box, and 0 until a
    // page is drawn.
    int64_t mBossConfigID = 0;
    /// The floor that may be entered now, when it lies on this page.
    int64_t mChallengeConfigID = 0;
    // Counts the small floors passed today, without the boss, and feeds the progress bar.
    int mTodayPagePassCount = 0;

    void UpdateTreasureCavePanel();
    void OnOpenBox();
    void OnSweep();
    void refreshMaxPassDesc();
    // May be called while the panel is closed, so it checks isOpened itself: refreshMaxPassDesc
    // writes to the fields without asking.
    void OnQueryKill() {
        if (isOpened) refreshMaxPassDesc();
    }
    void RefreshTabNotify(int kind, bool on);
    void onBtnEnterClick();
    void onBoxClick();
    void onBtnPreClick();
    void onBtnNextClick();
    // Filled in onUIReady and emptied on disposal, so it has entries only between the two.
    const std::vector<Ref<TreasureSmallStepRender>>& steps() const { return _ListStepRender; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onDisposed() override;

    /// Shows the money cave's tab, covered while it is closed; tells whether it is open.
    bool showMoneyTab();
    void onSelectTabLeft(const Ref<Toggle>& toggle);
    void showPage(int page);
    bool refreshStepPart();
    void refreshStepProgress();
    void refreshBox();
    void updateBoxItemTip(bool show);
    void refreshSweepBtnState();
    void onSweepClick();
    void onBtnRankClick();
    void onCheckMoneyOpen();

    Ref<Tabbar> mTabLeft_;
    std::vector<Ref<TreasureSmallStepRender>> _ListStepRender;
    ItemSlots _ListBoxItems;
    Ref<ProfileImageNumRender> mFightPowerRender_;
    // Lets the enter button tell "all floors done today" from "the next floor is on another page";
    // mChallengeConfigID is 0 in both cases.
    bool _isTodayMaxLayer = false;
    LuaHook LuaOnBtnEnterClick_{"treasureCaveOnBtnEnterClick"};
};

}  // namespace jade

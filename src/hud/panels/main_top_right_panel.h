#pragma once

#include "hud/panels/hud_panel.h"
#include "hud/panels/module_icon_group.h"
#include "widgets/input/hit_area.h"
#include "widgets/tween/tweener.h"

namespace jade {

struct MainTopRightPanelFields : Fields {
    Field<Node> btnCloseActivityList{this, "btnCloseActivityList"};
    Field<Node> btnOpenActivityList{this, "btnOpenActivityList"};
    Field<Node> foldButtons{this, "foldButtons"};
    Field<Node> menuBtnRedPoint{this, "btnOpenActivityList/redPoint"};
    Field<PositionTween> listTweenPosition{this, "activityIconContainer"};
    Field<AlphaTween> listTweenAlpha{this, "activityIconContainer"};
    Field<Node> activityIconObject{this, "activityIconObject"};
    Field<Node> btnQuvarden{this, "btnQuvarden"};
    Field<Node> btnChallengeBoss{this, "btnChallengeBoss"};
    Field<Node> btnDuplicateExit{this, "btnDuplicateExit"};
    /// Keeps taps between the icons from the map.
    Field<HitArea> mask{this, "mask"};
};
JADE_FIELDS(MainTopRightPanelFields, "MainTopRightPanel");

/// The activities' icons, which fold away; the buttons of the rank of gods and the bosses; and a dungeon's way out.
class MainTopRightPanel final : public HudPanel<MainTopRightPanelFields> {
public:
    static constexpr int MODULE_ICON_WIDTH = 100;
    static constexpr int MODULE_ICON_HEIGHT = 100;
    static constexpr int MODULE_ICON_PADING_X = 20;
    static constexpr int MODULE_ICON_PADING_Y = 20;

    MainTopRightPanel();

    /// Function id -> its share of the count on the dungeon icon.
    std::map<int, int> DictDupNotify;

    /// Unfolds or folds the icons.
    void ActivityIconList(bool isShow);
    bool IsUnfold() const { return isUnfold_; }
    bool isMoving() const { return slide_ && slide_->isMoving(); }

    /// Shows or hides the two fixed buttons, each as far as its function is open.
    void SetQuvardenAndBossBtnState(bool isActive);
    bool IsHideQVB() const { return isHideQVB_; }
    bool IsHideBOSS() const { return isHideBoss_; }

    void ShowDuplicateExitButton(Action handler);
    void HideDuplicateExitButton();

    void RefreshDupNotifyCount(int funID, int count);
    void RefreshFightBossCount(int count);
    void ChangeModuleIcon(int funID, const std::string& iconRid);
    void ChangeModuleName(int funID, const std::string& name);
    Ref<ModuleIconRender> GetModuleIconRender(int funID) const { return icons_.find(funID); }
    static RowList getActivityList();

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void initAllActivityIcon();
    void onDistributeChange();
    /// The first-recharge bubble stands beside one of these icons.
    void placeFirstChargeTips();
    void setMask(int rows, int lastColumn);
    void onOpenTag(int funID);
    static void onClickActivity(int funID);

    ModuleIconGroup icons_;
    Action clickDuplicateExitHandler_;
    Handle<DialogSlide> slide_;
    bool isUnfold_ = true;
    bool isHideQVB_ = false;
    bool isHideBoss_ = false;
};

}  // namespace jade

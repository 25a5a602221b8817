#pragma once

#include "hud/panels/hud_panel.h"
#include "hud/panels/module_icon_group.h"
#include "widgets/tween/tweener.h"

namespace jade {

namespace CommonEvent {
inline constexpr Event<> ON_REGISTER_MAIN_BOTTOM_RIGHT_HOTSPOTS{"on_register_main_bottom_right_hotspots"};
inline constexpr Event<> ON_CLOSE_MAIN_BOTTOM_RIGHT_HOTSPOTS{"on_close_main_bottom_right_hotspots"};
inline constexpr Event<> ON_CLICK_MAIN_BTN_PACKAGE{"on_click_main_btn_package"};
}  // namespace CommonEvent

struct MainBottomRightPanelFields : Fields {
    Field<Node> btnStartAutoFight{this, "btnStartAutoFight"};
    Field<Node> btnStopAutoFight{this, "btnStopAutoFight"};
    Field<Node> btnOpenModuleIcons{this, "btnOpenModuleIcons"};
    Field<Node> btnCloseModuleIcons{this, "btnCloseModuleIcons"};
    Field<Node> menuBtnRedPoint{this, "btnOpenModuleIcons/redPoint"};
    Field<Node> btnPackage{this, "btnPackage"};
    Field<Node> packageBtnRedPoint{this, "btnPackage/redPoint"};
    Field<Node> moduleIconContainer{this, "moduleIconContainer"};
    Field<PositionTween> listTweenPosition{this, "moduleIconContainer"};
    Field<AlphaTween> listTweenAlpha{this, "moduleIconContainer"};
    Field<Node> moduleIconObject{this, "moduleIconObject"};
};
JADE_FIELDS(MainBottomRightPanelFields, "MainBottomRightPanel");

/// The auto-fight switch, the bag, and the menu whose module icons take the place of the skill bar.
class MainBottomRightPanel final : public HudPanel<MainBottomRightPanelFields> {
public:
    static constexpr int MODULE_ICON_WIDTH = 96;
    static constexpr int MODULE_ICON_HEIGHT = 96;
    static constexpr int MODULE_ICON_PADING_X = 22;
    static constexpr int MODULE_ICON_PADING_Y = 14;

    MainBottomRightPanel();

    /// The module icons are unfolded.
    bool isMenuOpened = false;
    /// Where the bag button shows, in the space of the UI layers.
    Vec2 btnPackagePos;

    /// As a tap on the menu button does, except that folding it turns no guide down.
    void OpenBottomRightPanel(bool isOpenModuleIcons);
    /// These two move the icons alone, and leave the skill bar and the guides as they are.
    void OpenModuleIcons() { showModuleIcons(true); }
    void CloseModuleIcons() { showModuleIcons(false); }
    /// Folded, and not fighting.
    void ShowDefoutPanel();
    void SetAutoFightBtnState(bool isAutoFight);

    Ref<ModuleIconRender> GetModuleIconRender(int funID) const { return icons_.find(funID); }
    static RowList getModuleList();
    bool isMoving() const { return slide_ && slide_->isMoving(); }

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void initAllModuleIcon();
    void onDistributeChange();
    void onOneDistributeChange(int funID);
    void refreshRedPoints();
    void registerHotspots();

    void unfold();
    void fold(bool isTapped);
    void showModuleIcons(bool isShow);
    static void onClickModule(int funID);
    static void onClickPackage();

    ModuleIconGroup icons_;
    bool isIconRenderInited_ = false;
    Handle<DialogSlide> slide_;
};

}  // namespace jade

#pragma once

#include "core/lua/lua_hook.h"
#include "hud/notices/notice_support.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

/// What the tab and the tip of the offline award both show.
struct OfflineAwardFields : Fields {
    Field<Label> txtOfflineTime{this, "txtOfflineTime"};
    Field<Label> txtAwardMoney{this, "txtAwardMoney"};
    Field<Label> txtAwardExp{this, "txtAwardExp"};
    FieldList<Label> txtAwardEquip{this, "txtAwardEquip{}", 0, 3};
    Field<Button> btnAutoFightSet{this, "btnAutoFightSet"};
    Field<Button> btnReceive{this, "btnReceive"};
};

struct OfflineAwardPanelField : OfflineAwardFields {
    Field<TextureWidget> imgTitleBg{this, "imgTitleBg"};
};

struct OfflineAwardTipsPanelField : OfflineAwardFields {
    Field<Node> bgMask{this, "bgMask"};
    Field<Node> effectLightPos{this, "effectLightPos"};
    Field<Node> effectShowPos{this, "effectShowPos"};
};

/// The offline tab of the welfare hall.
class OfflineAwardPanel final : public PanelOf<OfflineAwardPanelField> {
public:
    static constexpr auto TITLE_BG = "gjjl_tp";
    static constexpr auto TEXTURE_ROOT_PATH = "offlineAward/{0}";

    void RefreshAll();

private:
    void init() override { disposesOnClose = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
};

/// The tip that offers the offline award once a login, shortly after the first map. Its buttons, and after a moment
/// its background, take the award or lead to the settings, and close it.
class OfflineAwardTipsPanel final : public PanelOf<OfflineAwardTipsPanelField>, public SingleUI<OfflineAwardTipsPanel> {
public:
    static constexpr int awardItemId = 95001428;
    static constexpr int FUN_ID = 7090000;
    static constexpr int BG_CLICK_DELAY = 1200;

    /// Opens it, unless the scripts' "offlineTipsCanOpen" says no.
    void ShowPanel();
    /// Closes it when it is open.
    static void TryCloseAndDispose();
    void RefreshAll();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void receive();
    void setBgMaskClick();

    RewardTipEffects effects_;
    bool bgMaskClickable_ = false;
    LuaHook offlineTipsCanOpen_{"offlineTipsCanOpen"};
};

}  // namespace jade

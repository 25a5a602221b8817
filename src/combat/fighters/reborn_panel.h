#pragma once

#include "core/lua/lua_hook.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

struct RebornPanelFields : Fields {
    Field<Label> txtContent{this, "txtContent"};
    Field<Grid> btnList{this, "btnList"};
    Field<Button> btnBackReborn{this, "btnBackReborn"};
    Field<Label> txtBackRebornCountDown{this, "txtBackRebornCountDown"};
    Field<Node> rebornInWildObject{this, "rebornInWildObject"};
    Field<Button> btnRebornInWild{this, "btnRebornInWild"};
    Field<Label> txtRebornInWildCost{this, "txtRebornInWildCost"};
    Field<Sprite> imgRebornInWildCost{this, "rebornInWildObject/price/icon"};
};
JADE_FIELDS(RebornPanelFields, "RebornPanel");

/// Tells the dead hero who the killer was, and offers the ways back to life. It does not wait for the server's answer.
class RebornPanel final : public PanelOf<RebornPanelFields>, public SingleUI<RebornPanel> {
public:
    // A map's "reborntype": the dead come back at its revive point, or also on the spot.
    static constexpr int REBORN_AT_POINT = 1;
    static constexpr int REBORN_ANYWHERE = 2;

    /// In ingots of either kind, for a hero without the revive item.
    static constexpr uint32_t rebornCostMoney = 20;

    /// The times are seconds: first the penalty runs, then the wait after which the panel closes and, with
    /// `isAutoReborn`, revives the hero. An empty name keeps the last one. The time of death is not shown.
    /// With the setting `isAutoRebirth`, a hero who can pay rises on the spot instead.
    void Show(const std::string& killerName, const std::string& killedTimeStr, int type, int autoRebornTime,
              int punishTime, bool isAutoReborn);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override {
        shortageTold_ = false;
        luaOnCloseUpdate_();
    }
    void onDisposed() override { luaOnDisposeUpdate_(); }
    void onAbandoned() override;

    bool risesByItself(int type);
    void update();
    std::string killedText() const;
    void intervalHandler(int secondsPassed);
    void onBackRebornClick();
    void onRebornInWildClick();

    std::string killerName_;
    /// The protective qi of a battlefield hero who has not died there yet.
    static constexpr int32_t FULL_XIANQI = 50;
    bool canRebornInWild_ = false;
    bool isAutoReborn_ = false;
    /// Whether this death has already told the hero he cannot pay to rise by himself.
    bool shortageTold_ = false;
    int autoRebornSeconds_ = 0;
    int punishSeconds_ = 0;
    Timer countDown_;
    Timer delayAutoRebornTimer_;

    LuaHook onLuaRebornInWild_{"onLuaRebornInWild"};
    LuaHook luaOnUIReadyUpdate_{"nearbosslogic.onUIReadyUpdate"};
    LuaHook luaOnOpenedUpdate_{"nearbosslogic.onOpenedUpdate"};
    LuaHook luaOnCloseUpdate_{"nearbosslogic.onCloseUpdate"};
    LuaHook luaOnDisposeUpdate_{"nearbosslogic.onDisposeUpdate"};
};

}  // namespace jade

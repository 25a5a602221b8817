#pragma once

#include "core/lua/lua_hook.h"
#include "core/time/timer_mgr.h"
#include "hud/previews/preview_model.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Tabbar;
class WingSuccinctPanel;
class WingUnrealPanel;
class WingUpStagePanel;

struct WingPanelFields : Fields {
    Field<Node> traModelPos{this, "traModelPos"};
    Field<Toggle> togUpLevel{this, "togUpLevel"};
    Field<Toggle> togUnreal{this, "togUnreal"};
    Field<Toggle> togSuccinct{this, "togSuccinct"};
    Field<Node> goCheckSuccinct{this, "goCheckSuccinct"};
    Field<Node> goRedPointUpStar{this, "togUpLevel/redPoint"};
    Field<Node> goRedPointUnreal{this, "togUnreal/redPoint"};
    Field<Node> goRedPointSuccinct{this, "togSuccinct/redPoint"};
    Field<Node> objLeftUpLevelPart{this, "objLeftUpLevelPart"};
    Field<Node> objRightUpLevelPart{this, "objRightUpLevelPart"};
};
JADE_FIELDS(WingPanelFields, "WingPanel");

/// The wing's tab of the growth dialog: its up-stage part, and the skins and refining panels, over one preview of
/// the wing. The wing's replies reach the part that is open.
class WingDialog final : public PanelOf<WingPanelFields> {
public:
    /// Null unless it is open.
    static Ref<WingDialog> opened();

    void UpdatePanelRedPoints();
    /// Shows that skin type's model; the one shown stays when the type has none.
    void ChangeWing(int typeID);
    void HideModel();
    int curShowTypeID() const { return mCurShowTypeID_; }
    void ResetData();

    const Ref<WingUpStagePanel>& upStagePanel() const { return _wingUpStagePanel; }
    /// Null unless open.
    Ref<WingUnrealPanel> unrealPanel() const;
    Ref<WingSuccinctPanel> succinctPanel() const;
    void AddScrollItem(int typeID);

    void Close() override;

private:
    void init() override;
    void beforeUIReady() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void onSelectTabTop(const Ref<Toggle>& toggle);
    void writeTabNames(const Ref<Toggle>& selected);
    void onCheckSuccinctClick();
    void closeUnreal();
    void closeSuccinct();

    Ref<WingUpStagePanel> _wingUpStagePanel;
    Ref<Tabbar> mTopTabbar_;
    PreviewModel _wing;
    int mCurShowTypeID_ = 0;
    Timer _delayRefreshTimer;
    Handle<WingUnrealPanel> _wingUnrealPanel;
    Handle<WingSuccinctPanel> _wingSuccinctPanel;
    LuaHook luaOpenWingUpLev_{"rideDialog.openWingUpLev"};
    LuaHook luaOpenWingUnreal_{"rideDialog.openWingUnreal"};
};

}  // namespace jade

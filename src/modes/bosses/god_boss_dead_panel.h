#pragma once

#include "core/lua/lua_hook.h"
#include "hud/notices/notice_support.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/tween/tweener.h"

namespace jade {

struct GodBossDeadPanelFields : Fields {
    Field<Node> goMaskBg{this, "Panel/goMaskBg"};
    Field<ScaleTween> bgScale{this, "Panel/bg"};
    Field<AlphaTween> contentAlpha{this, "Panel/content"};
    Field<Label> txtDesc{this, "Panel/content/txtDesc"};
    Field<Node> tableItems{this, "Panel/content/tableItems"};
    Field<Grid> traAwards{this, "Panel/content/tableItems/traAwards"};
    Field<Button> btnConfirm{this, "Panel/content/btnConfirm"};
    Field<Node> transformEffect{this, "Panel/content/transformEffect"};
    Field<Node> transformOpenShowEffect{this, "Panel/content/transformOpenShowEffect"};
};
JADE_FIELDS(GodBossDeadPanelFields, "GodBossDeadPanel");

/// A world boss has fallen: the damage rank that the hero reached, the guild contribution earned and the reward of
/// that rank at the hero's level. It closes by itself after a while. Opened with the ten fields of the result.
class GodBossDeadPanel final : public PanelOf<GodBossDeadPanelFields>, public SingleUI<GodBossDeadPanel> {
public:
    static constexpr int FIELD_COUNT = 10;
    static constexpr int AUTO_CLOSE_MS = 15000;
    static constexpr int MASK_DELAY_MS = 1200;

    /// The reward of a damage rank for a hero of a level.
    static int32_t awardOf(int64_t position, int level);

    int32_t expid = 0;
    int64_t exp = 0;
    int32_t xianmengconid = 0;
    int64_t xianmengcon = 0;
    int32_t xianmengliveid = 0;
    int64_t xianmenglive = 0;
    uint64_t killPlayerid = 0;
    int64_t xianmengid = 0;
    int64_t position = 0;
    const ItemSlots& awards() const { return _ListAwardItem; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void readFields(const ValueList& fields);
    void updateAwardList();

    ItemSlots _ListAwardItem;
    bool maskTakesTaps_ = false;
    RewardTipEffects effects_;
    LuaHook godBossDeadPanelOnOpend{"worldLogic.godBossDeadPanelOnOpend"};
};

}  // namespace jade

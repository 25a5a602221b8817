#pragma once

#include "core/lua/lua_hook.h"
#include "hud/notices/notice_support.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/tween/tweener.h"

namespace jade {

struct TreasureCaveDupoverSuccessFields : Fields {
    Field<Node> bgMask{this, "Panel/bgMask"};
    Field<ScaleTween> bgScale{this, "Panel/bg"};
    Field<AlphaTween> contentAlpha{this, "Panel/showWidget"};
    Field<Node> transformEffect{this, "Panel/showWidget/lightEffectPos"};
    Field<Node> transformOpenShowEffect{this, "Panel/showWidget/openShowEffectPos"};
    Field<Label> txtPassDesc{this, "Panel/showWidget/content/txtPassDesc"};
    Field<Node> objItemRender{this, "Panel/showWidget/content/ItemRender"};
    Field<Button> btnGoOnChallenge{this, "Panel/showWidget/content/btnGoOnChallenge"};
    Field<Button> btnExit{this, "Panel/showWidget/content/btnExit"};
    Field<Label> txtExit{this, "Panel/showWidget/content/btnExit/txtExit"};
};
JADE_FIELDS(TreasureCaveDupoverSuccessFields, "TreasureCaveDupoverSuccessPanel");

struct TreasureCaveSweepFields : Fields {
    Field<Node> objMask{this, "Panel/bgMask"};
    Field<ScaleTween> bgScale{this, "Panel/bg"};
    Field<AlphaTween> contentAlpha{this, "Panel/showWidget"};
    Field<Node> transformEffect{this, "Panel/showWidget/lightEffectPos"};
    Field<Node> transformOpenShowEffect{this, "Panel/showWidget/openShowEffectPos"};
    Field<Node> objItemRender{this, "Panel/showWidget/content/ItemRender"};
};
JADE_FIELDS(TreasureCaveSweepFields, "TreasureCaveSweepPanel");

/// What the two cave popups share: the reward of a virtual item, with the money cave's privilege bonus, the burst and
/// the light, and a mask that closes them once they have stood a moment.
template <class F>
class TreasureCaveRewardPopup : public PanelOf<F> {
public:
    static constexpr int MASK_DELAY = 1200;

    /// 7 experience, 1 money, 0 none.
    int virtualItemType = 0;
    int64_t awardCount = 0;

protected:
    void init() override {
        this->parent = GameMain::GameFixedUI;
        this->parentLayer = GAME_UILAYER::GameFixedUI;
        this->disposesOnClose = this->isResult = true;
        this->isNeedAtlas = true;
    }
    /// Stores the reward with the bonus, then opens.
    void showReward(int virtualItemType, int64_t amount);
    void onRewardReady(const Ref<Node>& slotPlace, const Ref<Node>& mask);
    void onRewardOpened();
    void delaySetPosition() override { effects_.playOpenShow(this->fields->transformOpenShowEffect); }
    void onClosed() override {
        effects_.release();
        slots_.clear();
    }

private:
    RewardTipEffects effects_;
    ItemSlots slots_;
    Ref<Node> mask_;
};

/// The end of a cave run: the floors passed, the reward gathered, and a five-second countdown. Its closing, by the
/// mask, the exit button or the countdown, leaves the cave.
class TreasureCaveDupoverSuccessPanel final : public TreasureCaveRewardPopup<TreasureCaveDupoverSuccessFields>,
                                              public SingleUI<TreasureCaveDupoverSuccessPanel> {
public:
    /// Under which the scripts may take part in it.
    static constexpr int SCRIPT_FUN_ID = 10070701;
    static constexpr auto SOUND = "tiaozhanchenggong";
    static constexpr int EXIT_TIME = 5;

    void ShowSuccessPanel(int floors, int virtualItem, int64_t amount);
    /// Leaves, then opens the cave page of the run's kind.
    void onBtnGoOnChallengeClick();
    void Close() override;

    int overFloor = 0;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onExitTick();

    int leftExitTime_ = 0;
    Timer exitTimer_;
};

/// The reward of a sweep.
class TreasureCaveSweepPanel final : public TreasureCaveRewardPopup<TreasureCaveSweepFields>,
                                     public SingleUI<TreasureCaveSweepPanel> {
public:
    void ShowPanel(int virtualItem, int64_t amount);

private:
    /// Over the challenge hall, where the sweep is asked.
    void init() override {
        TreasureCaveRewardPopup::init();
        parent = nullptr;
        parentLayer = GAME_UILAYER::GameMessageUI;
    }
    void onUIReady() override;
    void onOpened() override { onRewardOpened(); }
};

}  // namespace jade

#pragma once

#include "combat/ui/skill_render.h"
#include "core/time/timer_mgr.h"
#include "growth/pills/medicine_tip_fields.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/progress_bar.h"

namespace jade {

class HallowsData;

/// One hallows skill: its effect now and at the next level, the order and stones that the next level takes, and
/// the learn button. It stands aside while the source tip of missing stones is beside it.
class HallowsSkillTip final : public PanelOf<SkillLearnFields>, public SingleUI<HallowsSkillTip> {
public:
    static constexpr Vec3 startPos{-380, 300, 0};
    static constexpr Vec3 endPos{-565, 300, 0};
    static constexpr Vec3 SOURCE_TIP_OFFSET{450, 0, 0};
    static constexpr float SLIDE_SECONDS = 0.4f;

    using CoreUI::Open;
    void Open(const Ref<SkillRender>& cell);
    /// After a skill reply, while it is open.
    void RefreshDesData();
    bool isMove() const { return isMove_; }
    /// Closed while aside for a book's sources, as with the growth dialog, it takes them along.
    void Close() override;

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override { RefreshDesData(); }
    void delaySetPosition() override { displayObject->setLocalPosition(startPos); }

    void onLearn();
    void onAside();
    void onSourceTipClosed();
    void tryClose();

    Handle<SkillRender> cell_;
    Ref<HallowsData> hallowsData;
    int needid = 0;
    bool isMove_ = false;
};

struct HallowsDemonMedicineTipsFields : MedicineTipFields {};
JADE_FIELDS(HallowsDemonMedicineTipsFields, "HallowsDemonMedicineTips");

/// The hallows' demon pill: used and allowed, the percent of each pill and of all, the limits by order, the bag's
/// count and a use button. It shows the hero's data, or another player's.
class HallowsDemonMedicineTips final : public PanelOf<HallowsDemonMedicineTipsFields>,
                                       public SingleUI<HallowsDemonMedicineTips> {
public:
    /// Another player's data comes with the profiles; the hero's own is shown in their place until then.
    void ShowOtherPlayerData(bool isOtherPlayer, bool isShowBtn);
    void UpdateHallowsDemonMedicineTip();
    void Close() override;

    const MedicineTipFill::Counts& counts() const { return counts_; }

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void fill(int used, int level);

    MedicineTipFill::Counts counts_;
    bool isShowBtn = true;
};

struct HallowsNoticeBlessTipField : Fields {
    Field<ProgressBar> progressSlider{this, "progressSlider"};
    Field<Label> txtSlidervalue{this, "txtSlidervalue"};
    Field<Label> txtBlessTime{this, "txtBlessTime"};
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> btnExit{this, "btnExit"};
    Field<Node> btnContinue{this, "btnContinue"};
};
JADE_FIELDS(HallowsNoticeBlessTipField, "HallowsNoticeBlessTip");

/// Asks before the player leaves a bless that would fall: the bless bar and the time left, with continue and close.
/// The opener gives both answers, as callbacks or as script functions that get the tab index. Only the hallows'
/// form (kind 2) has a bar and a countdown.
class HallowsNoticeBlessTip final : public PanelOf<HallowsNoticeBlessTipField>, public SingleUI<HallowsNoticeBlessTip> {
public:
    static constexpr int HALLOW_WISH = 2;
    static constexpr int64_t BASE_TIME_ONE_DAY = 86400000;

    Action onBtnContinueClickHandler;
    Action onBtnCloseClickHandler;
    Ref<Function> luaOnBtnContinueClickHandler;
    Ref<Function> luaOnBtnCloseClickHandler;
    int tabIndex = 0;

    void RefreshBlessSliderValue(float rate, const std::string& text);
    void Close() override;
    int type() const { return type_; }

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void refreshHallowBlessData();
    void showHallowTime();
    void onContinue();
    void clearTimers();
    void clearHandlers();

    int type_ = HALLOW_WISH;
    Timer _wishHallowClearTimer;
};

}  // namespace jade

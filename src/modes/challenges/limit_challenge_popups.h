#pragma once

#include "core/time/timer_mgr.h"
#include "hud/notices/notice_support.h"
#include "items/slot/item_render.h"
#include "modes/challenges/limit_challenge_logic.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/tween/tweener.h"

namespace jade {

class DuplicateTStarRender;

/// Both popups of the limit challenge: a won level, and a sweep.
struct LimitChallengeSuccessField : Fields {
    Field<Node> bgMask{this, "Panel/bgMask"};
    Field<ScaleTween> bgScale{this, "Panel/bg"};
    Field<AlphaTween> contentAlpha{this, "Panel/showWidget"};
    Field<Node> transformEffect{this, "Panel/showWidget/transformEffect"};
    Field<Node> transformOpenShowEffect{this, "Panel/showWidget/transformOpenShowEffect"};
    Field<Node> threeStar{this, "Panel/showWidget/content/threeStar"};
    Field<Label> txtStepName{this, "Panel/showWidget/content/txtStepName"};
    Field<Label> txtUsedTime{this, "Panel/showWidget/content/txtUsedTime"};
    Field<Node> passAwards{this, "Panel/showWidget/content/passAwards"};
    Field<Grid> mGrid{this, "Panel/showWidget/content/passAwards"};
    Field<Button> btnGoOn{this, "Panel/showWidget/content/btnGoOn"};
    Field<Button> btnConfirm{this, "Panel/showWidget/content/btnConfirm"};
    Field<Label> txtLeftTime{this, "Panel/showWidget/content/txtLeftTime"};
};
JADE_FIELDS(LimitChallengeSuccessField, "limitChallengeSuccessPanel");
JADE_FIELDS(LimitChallengeSuccessField, "limitChallengeSweepDonePanel");

/// What the two popups share: four award slots, the burst and the light, and a mask that answers once they have stood
/// a moment.
class LimitChallengeResultPopup : public PanelOf<LimitChallengeSuccessField> {
public:
    static constexpr int MASK_DELAY = 1200;
    static constexpr float AWARD_SCALE = 0.8f;

    std::string levelName;
    LimitChallengeAwards _DictPassAwards;

protected:
    void onUIReady() override;
    void delaySetPosition() override { effects_.playOpenShow(fields->transformOpenShowEffect); }
    void onClosed() override;
    void openedCommon();
    void refreshPassAwards();
    /// Closes, then runs the handler, which the close has already let go of.
    void press(Action& handler);
    virtual void onClickBgMask() = 0;

    Timer _autoContinueTimer;

private:
    ItemSlots _ListAwardItem;
    RewardTipEffects effects_;
};

/// A won level: its name, the seconds used and the awards; go on enters the next level, confirm leaves. After ten
/// seconds it goes on by itself.
class LimitChallengeSuccess final : public LimitChallengeResultPopup, public SingleUI<LimitChallengeSuccess> {
public:
    static constexpr int AUTO_GODTRAVEL_CONTINUE_DELAY = 10000;
    /// The countdown looks at the clock on every timer pass.
    static constexpr int COUNTDOWN_INTERVAL = 1;
    static constexpr auto SOUND = "tiaozhanchenggong";

    int star = 1;
    int64_t mUsedTime = 0;

    void ShowSuccessPanel(std::string levelName, int star, int64_t usedTime, LimitChallengeAwards awards, Action onGoOn,
                          Action onConfirm);
    void onBtnGoOnClick() { press(onGoOnClickHandler); }
    void onBtnConfirmClick() { press(onConfirmClickHandler); }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onDisposed() override;
    void onClickBgMask() override { onBtnConfirmClick(); }
    void autoContinueTimer();

    Ref<DuplicateTStarRender> threeStarRender;
    Action onGoOnClickHandler, onConfirmClickHandler;
    double _endTime = 0;
};

/// The levels swept to and their awards. A second sweep while it is open shows the new result in it.
class LimitChallengeSweepDonePanel final : public LimitChallengeResultPopup,
                                           public SingleUI<LimitChallengeSweepDonePanel> {
public:
    void ShowSweepDonePanel(std::string levelName, LimitChallengeAwards awards);
    static void TryClosePanel();

private:
    void init() override;
    std::string getUIResource() override { return "limitChallengeSweepDonePanel"; }
    void onUIReady() override;
    void onOpened() override;
    void onClickBgMask() override { Close(); }
    void refreshAll();
};

}  // namespace jade

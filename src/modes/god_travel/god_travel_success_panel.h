#pragma once

#include "core/ordered_map.h"
#include "core/time/timer_mgr.h"
#include "hud/notices/notice_support.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/tween/tweener.h"

namespace jade {

class DuplicateTStarRender;

struct GodTraDupoverSuccessFields : Fields {
    Field<ScaleTween> bgScale{this, "Panel/bg"};
    Field<AlphaTween> contentAlpha{this, "Panel/showWidget"};
    Field<Node> transformEffect{this, "Panel/showWidget/transformEffect"};
    Field<Node> threeStar{this, "Panel/showWidget/content/threeStar"};
    Field<Label> txtStepName{this, "Panel/showWidget/content/txtStepName"};
    Field<Label> txtUsedTime{this, "Panel/showWidget/content/txtUsedTime"};
    Field<Label> txtFirstPass{this, "Panel/showWidget/content/txtFirstPass"};
    Field<Grid> passAwards{this, "Panel/showWidget/content/passAwards"};
    Field<Button> btnGoOn{this, "Panel/showWidget/content/btnGoOn"};
    Field<Sprite> imgBtnGoOn{this, "Panel/showWidget/content/btnGoOn"};
    Field<Button> btnConfirm{this, "Panel/showWidget/content/btnConfirm"};
    Field<Sprite> imgBtnConfirm{this, "Panel/showWidget/content/btnConfirm"};
    Field<Label> txtLeftTime{this, "Panel/showWidget/content/txtLeftTime"};
};
JADE_FIELDS(GodTraDupoverSuccessFields, "GodTravelDupoverSuccessPanel");

/// A passed god-travel step: its stars, name, seconds, rewards and whether it was the first pass, with go on to the
/// next step and confirm to leave. It opens a moment after the report and counts down to one of the two. One panel
/// serves every pass; it is built once and kept.
class GodTravelDupoverSuccessPanel final : public PanelOf<GodTraDupoverSuccessFields>,
                                           public SingleUI<GodTravelDupoverSuccessPanel> {
public:
    using Awards = OrderedMap<int, int>;

    static constexpr int DELAY_OPEN = 1500;
    static constexpr int AUTO_GODTRAVEL_CONTINUE_DELAY = 19000;
    static constexpr int AUTO_EXIT = 3000;
    /// The countdown looks at the clock on every timer pass.
    static constexpr int COUNTDOWN_INTERVAL = 1;
    static constexpr float AWARD_SCALE = 0.8f;
    static constexpr auto SOUND = "tiaozhanchenggong";
    static constexpr auto SPRITE_NORMAL = "btn_01";
    static constexpr auto SPRITE_GRAY = "btn_gray";
    /// Passed-step counts after which the panel leaves by itself, whatever is left to fight.
    static constexpr int AUTO_EXIT_COUNTS[] = {2, 6, 9};

    int configID = 0;
    int star = 1;
    int64_t mUsedTime = 0;

    /// Opens in a moment; a second call meanwhile replaces what it will show.
    void ShowSuccessPanel(int configID, int star, int64_t usedTime, Awards awards, Action onGoOn, Action onConfirm);
    /// Drops an opening still to come.
    void Reset() { _delayOpenTimer.clear(); }
    bool isOpening() const { return _delayOpenTimer.pending(); }
    void SetBtnGoOnGray();
    void SetBtnConfirmGray();
    void SetBtnConfirmNormal();
    void closeAutoContinueTimer() { _autoContinueTimer.clear(); }
    void onBtnGoOnClick();
    void onBtnConfirmClick();
    void Close() override;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onDelayOpen() { Open(); }
    void refreshPassAwards();
    void refreshButtons();
    void startCountdown(int delay, Action onEnd);
    void onCountdown();
    void press(Action& handler);

    ItemSlots _ListAwardItem;
    std::vector<Ref<Node>> _ListAwardItemObjs;
    Ref<DuplicateTStarRender> threeStarRender;
    Awards _DictPassAwards;
    Action onGoOnClickHandler, onConfirmClickHandler;
    Action onCountdownEnd_;
    double _endTime = 0;
    Timer _autoContinueTimer;
    Timer _delayOpenTimer;
    Vec3 _oriBtnGoOnPos{}, _oriBtnConfirmPos{};
    RewardTipEffects effects_;
};

}  // namespace jade

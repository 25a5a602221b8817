#pragma once

#include <array>

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class Tween;

struct OnlineAwardPanelField : Fields {
    Field<TextureWidget> texBg{this, "texBg"};
    Field<Button> btnLottery{this, "btnLottery"};
    Field<Node> clockPointer{this, "clockPointer"};
    FieldList<Node> awardGoArray{this, "award{}", 1, 9};
    Field<Label> txtRemainTimes{this, "txtRemainTimes"};
    Field<Label> txtTimeToPlus{this, "txtTimeToPlus"};
    Field<Node> txtNoMoreChance{this, "txtNoMoreChance"};
};

/// The online-time wheel of the welfare hall: nine rewards around a pointer, the draws left and the time to the next.
class OnlineAwardPanel final : public PanelOf<OnlineAwardPanelField> {
public:
    static constexpr int DELAY_RESET_BUTTON = 200;
    static constexpr int DELAY_SHOW_RESULT = 3500;
    static constexpr int AWARD_ITEM_MAX_COUNT = 9;
    static constexpr int LOTTERY_MAX_TIMES = 9;
    static constexpr float TURN_TIME = 3;
    static constexpr int ROTATE_ROUND = 3;
    static constexpr auto TEXTURE_ROOT_PATH = "welfare/{0}";
    static constexpr auto BIG_BG = "qf_dabg";
    /// The pointer's angle at each slot, slot 1 first, in degrees about the screen's axis.
    static constexpr std::array<float, 9> rotationAngle{-20, -60, -100, -140, 180, 140, 100, 60, 20};

    void UpdateAwardIcon();
    void UpdateOnlineInfo();
    void UpdateAwardMask();
    /// Spins to the slot (1 to 9) that a draw won; the claim follows when the spin is over.
    void TurnItemTo(int index);
    void SetButtonEnable(bool enable);
    void Close() override;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onDisposed() override;

    void onClickLottery();
    void autoResetButton();
    void showResultTips();
    void onCloseAwardItemsTip();
    void quickGain();
    void doSecondClock();
    void clearTimer(TimerId& timer);

    ItemSlots awardItemRenders;
    bool isTurnNow = false;
    TimerId secondClock = NO_TIMER;
    int nextTime = 0;
    TimerId autoResetButtonTimer = NO_TIMER;
    TimerId delayShowResultTimer = NO_TIMER;
    float targetAngle = 0;
    Ref<Tween> rotateTween;
};

}  // namespace jade

/*
 * Draws the wheel from OnlineAwardLogic's state and plays the spin. Opening it asks for fresh data
 * and shows what is already stored; the logic calls the Update methods when replies come. A click
 * locks the button and requests a draw, the logic answers through TurnItemTo, and showResultTips
 * claims the prize when the spin's timer ends or the spin is cut short. isTurnNow marks a spin in
 * progress, and a TimerId holds NO_TIMER while its timer is idle.
 */
#include "meta/welfare/online_award_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "meta/welfare/online_award_logic.h"
#include "meta/welfare/welfare_support.h"
#include "widgets/tween/tween.h"
#include "widgets/widget.h"

namespace jade {

JADE_FIELDS(OnlineAwardPanelField, "onlineAwardPanel");

namespace {

constexpr int SECOND = 1000;
constexpr float FULL_TURN = 360;

OnlineAwardLogic& logic() {
    return *OnlineAwardLogic::instance;
}

}  // namespace

void OnlineAwardPanel::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

void OnlineAwardPanel::onUIReady() {
    showTexture(*fields->texBg, formatText(TEXTURE_ROOT_PATH, BIG_BG));
    fields->btnLottery->onClick.connect(this, &OnlineAwardPanel::onClickLottery);
    // Renders are added in slot order, so render i belongs to slot i, which UpdateAwardIcon relies
    // on.
    for (const Ref<Node>& slot : fields->awardGoArray) {
        slot->at("mask")->setActive(false);
        slot->at("successSign")->setActive(false);
        RenderData empty{.isCircleColorBg = true};
        awardItemRenders.add(slot->at("cell"), empty);
    }
}

void OnlineAwardPanel::onOpened() {
    logic().queryTodayAwardArr();
    logic().queryOnlineInfo();
    UpdateAwardIcon();
    UpdateAwardMask();
}

void OnlineAwardPanel::UpdateAwardIcon() {
    const std::vector<std::string>& ids = logic().awardArr;
    if (ids.empty()) return;
    for (size_t i = 0; i < std::min(ids.size(), awardItemRenders.size()); ++i) {
        const Ref<Row> row = OnlineAwardLogic::GetAwardItemInfos(tryParseNumber<int>(ids[i]).value_or(0));
        RenderData reward = ItemRender::awardOf(MyJson::GetInt(row, "item"), MyJson::GetInt(row, "num"));
        reward.isCircleColorBg = true;
        awardItemRenders.at(i)->setData(reward);
    }
}

void OnlineAwardPanel::UpdateAwardMask() {
    for (size_t i = 0; i < fields->awardGoArray.size(); ++i) {
        const bool won = logic().CheckIsGain(static_cast<int>(i));
        fields->awardGoArray[i]->at("mask")->setActive(won);
        fields->awardGoArray[i]->at("successSign")->setActive(won);
    }
}

void OnlineAwardPanel::UpdateOnlineInfo() {
    OnlineAwardPanelField& f = *fields;
    nextTime = static_cast<int>(logic().nextAwardTime);
    f.txtRemainTimes->setText(toText(logic().remainCount));
    f.txtTimeToPlus->setText(TimeUtils::FormatTimeSec(nextTime));
    if (logic().totalTimes > LOTTERY_MAX_TIMES - 1) {
        f.txtRemainTimes->node()->setActive(logic().remainCount != 0);
        f.txtTimeToPlus->node()->setActive(false);
        f.txtNoMoreChance->setActive(logic().remainCount == 0);
    } else if (secondClock == NO_TIMER) {
        // Each counts reply comes through here, so the clock starts only when none runs; a running
        // one just picks up the new nextTime.
        secondClock = GameMain::timerMgr->setInterval({this, &OnlineAwardPanel::doSecondClock}, SECOND);
        f.txtRemainTimes->node()->setActive(true);
        f.txtTimeToPlus->node()->setActive(true);
        f.txtNoMoreChance->setActive(false);
    }
}

void OnlineAwardPanel::doSecondClock() {
    // From 0 the count drops to -1, is put back to 0 and a query is sent; this repeats each second
    // until a reply brings a new time or the last draw.
    if (--nextTime < 0) {
        nextTime = 0;
        logic().queryOnlineInfo();
    }
    if (logic().totalTimes < LOTTERY_MAX_TIMES) {
        fields->txtTimeToPlus->setText(TimeUtils::FormatTimeSec(nextTime));
    } else {
        clearTimer(secondClock);
        fields->txtTimeToPlus->node()->setActive(false);
    }
}

void OnlineAwardPanel::onClickLottery() {
    // Locked before the request, because queryStartLottery unlocks the button itself when it
    // refuses; the other order would lock it again.
    SetButtonEnable(false);
    logic().queryStartLottery();
    if (autoResetButtonTimer == NO_TIMER) {
        autoResetButtonTimer =
            GameMain::timerMgr->setTimeout({this, &OnlineAwardPanel::autoResetButton}, DELAY_RESET_BUTTON);
    }
}

// Frees the button if no spin has begun by then; during a spin showResultTips does it.
void OnlineAwardPanel::autoResetButton() {
    if (!isTurnNow) SetButtonEnable(true);
    autoResetButtonTimer = NO_TIMER;
}

void OnlineAwardPanel::SetButtonEnable(bool enable) {
    if (fields) fields->btnLottery->setInteractable(enable);
}

void OnlineAwardPanel::TurnItemTo(int index) {
    if (isTurnNow || index < 1 || index > AWARD_ITEM_MAX_COUNT) return;
    isTurnNow = true;
    SetButtonEnable(false);
    // Whole turns are subtracted so that the pointer circles before it stops at the slot's own
    // angle: with a slot at -40 and 5 rounds, it would end at -40 - 1800 = -1840.
    targetAngle = rotationAngle.at(index - 1) - FULL_TURN * ROTATE_ROUND;
    Tween::stop(rotateTween);
    const Ref<Node>& pointer = fields->clockPointer;
    // The pointer sets out from its last slot, so it is brought back to one turn first, and turns the rest.
    const float start = pointer->localEulerAngles().z;
    pointer->setLocalEulerAngles({0, 0, std::fmod(start, FULL_TURN)});
    rotateTween = Tween::rotate(pointer, {0, 0, targetAngle}, TURN_TIME)->ease(Ease::OutQuart);
    if (delayShowResultTimer == NO_TIMER) {
        delayShowResultTimer =
            GameMain::timerMgr->setTimeout({this, &OnlineAwardPanel::showResultTips}, DELAY_SHOW_RESULT);
    }
}

void OnlineAwardPanel::showResultTips() {
    isTurnNow = false;
    SetButtonEnable(true);
    onCloseAwardItemsTip();
    logic().queryGainAward();
    logic().queryOnlineInfo();
    // Also resets the id, without which TurnItemTo would start no result timer for the next spin.
    clearTimer(delayShowResultTimer);
}

void OnlineAwardPanel::onCloseAwardItemsTip() {
    SetButtonEnable(true);
    if (logic().totalTimes >= LOTTERY_MAX_TIMES && logic().remainCount == 0) {
        fields->txtRemainTimes->node()->setActive(false);
        fields->txtTimeToPlus->node()->setActive(false);
        fields->txtNoMoreChance->setActive(true);
    }
}

// Puts the pointer on its final angle and claims at once. showResultTips clears the pending timer,
// so the claim is not sent a second time.
void OnlineAwardPanel::quickGain() {
    if (!isTurnNow) return;
    isTurnNow = false;
    Tween::stop(rotateTween);
    fields->clockPointer->setLocalEulerAngles({0, 0, targetAngle});
    showResultTips();
}

void OnlineAwardPanel::Close() {
    CoreUI::Close();
    if (fields) quickGain();
}

void OnlineAwardPanel::clearTimer(TimerId& timer) {
    GameMain::timerMgr->clearTask(std::exchange(timer, NO_TIMER));
}

// The tween and the pending timers act on this panel, so they are stopped with it.
void OnlineAwardPanel::onDisposed() {
    awardItemRenders.clear();
    Tween::stop(rotateTween);
    clearTimer(autoResetButtonTimer);
    clearTimer(secondClock);
    clearTimer(delayShowResultTimer);
}

}  // namespace jade

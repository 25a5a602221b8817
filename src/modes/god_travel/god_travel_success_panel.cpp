/*
 * Shows the result of a passed step and leads on to the next step or out. ShowSuccessPanel stores
 * the result and starts a short delay; onOpened then fills the panel, and refreshButtons decides
 * which buttons work and which countdown runs. A click and an expired countdown take the same
 * route through press, which closes the panel before it runs the stored action. Close undoes what
 * onOpened built, so that the same panel can be opened again.
 */
#include "modes/god_travel/god_travel_success_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "items/tips/item_tips.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/god_travel/god_travel_const.h"
#include "modes/god_travel/god_travel_logic.h"

namespace jade {

namespace {

using GodTravelStrings::GOD_TRA_DUPOVER_SUCCESS_STRING;

constexpr int MS_A_SECOND = 1000;

}  // namespace

void GodTravelDupoverSuccessPanel::init() {
    parent = GameMain::GameFixedUI;
    parentLayer = GAME_UILAYER::GameFixedUI;
    isNeedAtlas = isResult = true;
}

void GodTravelDupoverSuccessPanel::ShowSuccessPanel(int config, int stars, int64_t usedTime, Awards awards,
                                                    Action onGoOn, Action onConfirm) {
    configID = config;
    star = stars;
    mUsedTime = usedTime;
    _DictPassAwards = std::move(awards);
    onGoOnClickHandler = std::move(onGoOn);
    onConfirmClickHandler = std::move(onConfirm);
    // A running delay isn't restarted. A second call 1000 ms after the first still opens the panel
    // 500 ms later, with the newer values.
    if (!_delayOpenTimer.pending())
        _delayOpenTimer.setTimeout({this, &GodTravelDupoverSuccessPanel::onDelayOpen}, DELAY_OPEN);
}

void GodTravelDupoverSuccessPanel::onUIReady() {
    threeStarRender = make<DuplicateTStarRender>(fields->threeStar);
    // Both positions are taken once, before refreshButtons can swap the buttons; read later, they
    // might already be the swapped ones.
    _oriBtnGoOnPos = fields->btnGoOn->node()->localPosition();
    _oriBtnConfirmPos = fields->btnConfirm->node()->localPosition();
    fields->btnGoOn->onClick.connect(this, &GodTravelDupoverSuccessPanel::onBtnGoOnClick);
    fields->btnConfirm->onClick.connect(this, &GodTravelDupoverSuccessPanel::onBtnConfirmClick);
    fields->bgScale->onFinished.connect(this, [this] { effects_.playLight(fields->transformEffect); });
    fields->txtFirstPass->node()->setActive(false);
}

void GodTravelDupoverSuccessPanel::onOpened() {
    if (SoundMgr::instance) SoundMgr::instance->Play(SOUND);
    // A copy of the child list is walked, because the loop adds award slots under the same parent.
    const std::vector<Ref<Node>> places = fields->passAwards->node()->children();
    for (const Ref<Node>& place : places) {
        // The slot takes over the position of the designed place, which is then hidden and
        // remembered so that Close can show it again.
        _ListAwardItem.add(place->parent(), {}, AWARD_SCALE)
            ->SetPosition(place->localPosition().x, place->localPosition().y);
        _ListAwardItemObjs.push_back(place);
        place->setActive(false);
    }
    threeStarRender->Update(star, true);
    if (const Ref<Row> dungeon = DuplicateUtils::GetDuplicateByType(configID)) {
        fields->txtStepName->setText(formatText(GOD_TRA_DUPOVER_SUCCESS_STRING[0], MyJson::GetString(dungeon, "name")));
    }
    fields->txtUsedTime->setText(formatText(GOD_TRA_DUPOVER_SUCCESS_STRING[1], mUsedTime));
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    fields->txtFirstPass->node()->setActive(travel && travel->isFirstPass);
    refreshPassAwards();
    refreshButtons();
}

void GodTravelDupoverSuccessPanel::refreshPassAwards() {
    DuplicateAwards::show(_ListAwardItem, _DictPassAwards);
    fields->passAwards->Reposition();
}

void GodTravelDupoverSuccessPanel::refreshButtons() {
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    const int passed = travel ? travel->godTravelLevel() : 0;
    const int left = travel ? travel->leftTime : 0;
    // The buttons trade places at 0, 1, 9 and more passed steps, and keep their designed places
    // from 2 to 8.
    const bool swapped = passed < 2 || passed > 8;
    fields->btnGoOn->node()->setLocalPosition(swapped ? _oriBtnConfirmPos : _oriBtnGoOnPos);
    fields->btnConfirm->node()->setLocalPosition(swapped ? _oriBtnGoOnPos : _oriBtnConfirmPos);
    // After the first step confirm waits for going on, unless going on is out of reach: then it is the way out.
    passed == 1 && left >= 1 ? SetBtnConfirmGray() : SetBtnConfirmNormal();

    // A countdown left from before must not end in the old action.
    _autoContinueTimer.clear();
    // With 6 passed, going on is locked and confirm follows after 3 seconds, even with attempts
    // left. With 3 passed and none left, going on turns grey and the panel waits for a press. With
    // 3 passed and 2 left, going on follows after 19 seconds.
    if (std::ranges::find(AUTO_EXIT_COUNTS, passed) != std::end(AUTO_EXIT_COUNTS)) {
        fields->imgBtnGoOn->setGray(true);
        fields->btnGoOn->setInteractable(false);
        startCountdown(AUTO_EXIT, {this, &GodTravelDupoverSuccessPanel::onBtnConfirmClick});
    } else if (left < 1) {
        SetBtnGoOnGray();
    } else {
        fields->imgBtnGoOn->setGray(false);
        fields->btnGoOn->setInteractable(true);
        startCountdown(AUTO_GODTRAVEL_CONTINUE_DELAY, {this, &GodTravelDupoverSuccessPanel::onBtnGoOnClick});
    }
}

void GodTravelDupoverSuccessPanel::startCountdown(int delay, Action onEnd) {
    // The end is kept as a point in server time, so late or uneven timer passes don't stretch the
    // countdown.
    _endTime = GameMain::timerMgr->serverTime() + delay;
    onCountdownEnd_ = std::move(onEnd);
    _autoContinueTimer.setInterval({this, &GodTravelDupoverSuccessPanel::onCountdown}, COUNTDOWN_INTERVAL);
    // Called once directly so the label is right at once. The timer is set before that, so this
    // call can also clear it.
    onCountdown();
}

void GodTravelDupoverSuccessPanel::onCountdown() {
    const auto left = truncateTo<int64_t>(_endTime - GameMain::timerMgr->serverTime());
    // Whole seconds are cut, not rounded: 2999 ms left reads "2s", and the last second reads "0s".
    fields->txtLeftTime->setText(formatText("{0}s", std::max<int64_t>(0, left) / MS_A_SECOND));
    if (left > 0) return;
    _autoContinueTimer.clear();
    // Running the action may replace onCountdownEnd_, so a copy is run instead of the member.
    const Action end = onCountdownEnd_;
    end();
}

void GodTravelDupoverSuccessPanel::SetBtnGoOnGray() {
    fields->imgBtnGoOn->setGray(true);
    fields->btnGoOn->setInteractable(false);
    // Without going on there is nothing to count down to, so the timer and its label go as well.
    _autoContinueTimer.clear();
    fields->txtLeftTime->setText("");
}

void GodTravelDupoverSuccessPanel::SetBtnConfirmGray() {
    fields->imgBtnConfirm->setGray(true);
    fields->btnConfirm->setInteractable(false);
}

void GodTravelDupoverSuccessPanel::SetBtnConfirmNormal() {
    fields->imgBtnConfirm->setGray(false);
    fields->btnConfirm->setInteractable(true);
}

void GodTravelDupoverSuccessPanel::onBtnGoOnClick() {
    press(onGoOnClickHandler);
}

void GodTravelDupoverSuccessPanel::onBtnConfirmClick() {
    press(onConfirmClickHandler);
}

void GodTravelDupoverSuccessPanel::press(Action& handler) {
    // The timer stops first, so the countdown can't trigger a second press.
    _autoContinueTimer.clear();
    // The handler is a reference to a member that a new ShowSuccessPanel call overwrites. The copy
    // keeps the action intact while it runs, and closing first means that the action meets a
    // closed panel.
    const Action action = handler;
    Close();
    if (action) action();
}

void GodTravelDupoverSuccessPanel::Close() {
    // This stops only the countdown. An opening still waiting on its delay is dropped by Reset.
    _autoContinueTimer.clear();
    if (fields && displayObject) {
        effects_.release();
        _ListAwardItem.clear();
        // The designed places become visible again and both lists are emptied, so the next
        // onOpened starts afresh instead of adding a second set of slots.
        for (const Ref<Node>& place : _ListAwardItemObjs) place->setActive(true);
        _ListAwardItemObjs.clear();
        if (threeStarRender) threeStarRender->Reset();
        // An award's tip goes with it: the countdown goes on or out while the player may be reading one.
        ItemTips::CloseWithEquipTips();
    }
    PanelOf::Close();
}

}  // namespace jade

/*
 * Runs the two result popups of the limit challenge, one for a won level and one for a sweep. The
 * Show calls store the texts and awards first and then open, because the opening code reads them.
 * A shared base delays taps on the mask, prepares the award slots and cleans up on closing. The
 * win popup adds a countdown that presses go on by itself, while the sweep popup just closes.
 */
#include "modes/challenges/limit_challenge_popups.h"

#include "assets/sound/sound_mgr.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "hud/panels/hud_panel.h"
#include "modes/challenges/limit_challenge_const.h"
#include "modes/dungeons/duplicate_cells.h"

namespace jade {

namespace {

using namespace LimitChallengeStrings;

constexpr int MS_A_SECOND = 1000;

}  // namespace

// Both

void LimitChallengeResultPopup::onUIReady() {
    // The light waits for the background's scaling to finish.
    fields->bgScale->onFinished.connect(this, [this] { effects_.playLight(fields->transformEffect); });
}

void LimitChallengeResultPopup::openedCommon() {
    // The tap is bound only after MASK_DELAY, so a tap meant for the screen before cannot dismiss
    // the result as it appears.
    after(MASK_DELAY, [this] { onTap(fields->bgMask, Action{this, [this] { onClickBgMask(); }}); });
    // Adds just the missing slots, hidden until refreshPassAwards fills them.
    for (size_t k = _ListAwardItem.size(); k < LimitChallengeConst::PASS_AWARD_ITEM_COUNT; ++k) {
        _ListAwardItem.add(fields->passAwards, {}, AWARD_SCALE)->displayObject()->setActive(false);
    }
}

void LimitChallengeResultPopup::refreshPassAwards() {
    DuplicateAwards::show(_ListAwardItem, _DictPassAwards);
    // The grid is laid out after the slots have been filled, when it is settled which of them
    // show.
    fields->mGrid->Reposition();
}

void LimitChallengeResultPopup::press(Action& handler) {
    // The timer stops first so the countdown cannot press again. The handler is moved to a local,
    // which survives the close, and its member is left empty, so a second press would close
    // without running it twice.
    _autoContinueTimer.clear();
    const Action action = std::exchange(handler, {});
    Close();
    if (action) action();
}

void LimitChallengeResultPopup::onClosed() {
    // Needed here as well as in press, since the popup can be closed without a button.
    _autoContinueTimer.clear();
    effects_.release();
    _ListAwardItem.clear();
    _DictPassAwards.clear();
}

// A won level

void LimitChallengeSuccess::init() {
    parent = GameMain::GameFixedUI;
    parentLayer = GAME_UILAYER::GameFixedUI;
    disposesOnClose = isResult = true;
    isNeedAtlas = true;
}

void LimitChallengeSuccess::ShowSuccessPanel(std::string name, int stars, int64_t usedTime, LimitChallengeAwards awards,
                                             Action onGoOn, Action onConfirm) {
    levelName = std::move(name);
    star = stars;
    mUsedTime = usedTime;
    // A copy: the logic refills its own at the next win, and this one is emptied when the popup goes.
    _DictPassAwards = std::move(awards);
    onGoOnClickHandler = std::move(onGoOn);
    onConfirmClickHandler = std::move(onConfirm);
    Open();
}

void LimitChallengeSuccess::onUIReady() {
    LimitChallengeResultPopup::onUIReady();
    threeStarRender = make<DuplicateTStarRender>(fields->threeStar);
    fields->btnGoOn->onClick.connect(this, &LimitChallengeSuccess::onBtnGoOnClick);
    fields->btnConfirm->onClick.connect(this, &LimitChallengeSuccess::onBtnConfirmClick);
}

void LimitChallengeSuccess::onOpened() {
    if (SoundMgr::instance) SoundMgr::instance->Play(SOUND);
    // Creates the award slots, so it has to come before refreshPassAwards.
    openedCommon();
    threeStarRender->Update(star, false);
    fields->txtStepName->setText(formatText(RESULT_STRINGS[0], levelName));
    fields->txtUsedTime->setText(formatText(RESULT_STRINGS[1], mUsedTime));
    refreshPassAwards();
    // The end is a server time in milliseconds, so a late timer pass shortens nothing and adds
    // nothing to the countdown. The direct call below fills the label without waiting for the
    // first pass.
    _endTime = GameMain::timerMgr->serverTime() + AUTO_GODTRAVEL_CONTINUE_DELAY;
    _autoContinueTimer.setInterval({this, &LimitChallengeSuccess::autoContinueTimer}, COUNTDOWN_INTERVAL);
    autoContinueTimer();
}

// Whole seconds are cut off, not rounded: 9500 ms left shows 9, and the last second shows 0. The
// label is written before the press, which closes the popup.
void LimitChallengeSuccess::autoContinueTimer() {
    const double left = _endTime - GameMain::timerMgr->serverTime();
    fields->txtLeftTime->setText(
        formatText(LEFT_SECONDS, std::max<int64_t>(0, truncateTo<int64_t>(left)) / MS_A_SECOND));
    if (left <= 0) onBtnGoOnClick();
}

void LimitChallengeSuccess::onDisposed() {
    if (threeStarRender) threeStarRender->Dispose();
    threeStarRender = nullptr;
}

// A sweep

void LimitChallengeSweepDonePanel::init() {
    parentLayer = GAME_UILAYER::GameMessageUI;
    disposesOnClose = isResult = true;
    isNeedAtlas = true;
}

void LimitChallengeSweepDonePanel::ShowSweepDonePanel(std::string name, LimitChallengeAwards awards) {
    levelName = std::move(name);
    _DictPassAwards = std::move(awards);
    // An open popup takes the new name and awards in place; otherwise onOpened draws them.
    if (isOpened) return refreshAll();
    Open();
}

// Does nothing when no sweep popup is open, so the panel can call it on every close.
void LimitChallengeSweepDonePanel::TryClosePanel() {
    if (const Ref<LimitChallengeSweepDonePanel> panel = opened()) panel->Close();
}

void LimitChallengeSweepDonePanel::onUIReady() {
    LimitChallengeResultPopup::onUIReady();
    fields->btnGoOn->onClick.connect(this, [this] { Close(); });
    fields->btnConfirm->onClick.connect(this, [this] { Close(); });
}

void LimitChallengeSweepDonePanel::onOpened() {
    // The slots must exist before refreshAll puts awards into them.
    openedCommon();
    refreshAll();
}

void LimitChallengeSweepDonePanel::refreshAll() {
    fields->txtStepName->setText(formatText(RESULT_STRINGS[2], levelName));
    refreshPassAwards();
}

}  // namespace jade

/*
 * Paces the attempts to regain a broken connection and shows how they stand. Opening the dialog
 * stops the hero and starts a round, in which each tick shows the count, lowers it and asks
 * ErrorLogic for one attempt. When the round runs out, ErrorLogic's isReConnect decides between
 * the failure panel and leaving. From the failure panel, one button starts a new round and the
 * other gives up and switches the account.
 */
#include "startup/reconnect/reconnect_dialog.h"

#include "combat/auto/auto_fight_logic.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "startup/login/login_logic.h"
#include "startup/reconnect/error_logic.h"
#include "widgets/panel.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

constexpr int ATTEMPTS = 10;
constexpr int ATTEMPT_INTERVAL_MS = 1000;
/// Above the loading screen, behind which a first connection fails, and below the message boxes.
constexpr int MIN_DEPTH = 995;

}  // namespace

void ReConnectDialog::init() {
    DialogBase::init();
    isNeedAtlas = true;
    isNeedPlaySound = false;
    disposesOnClose = true;
    coversModels = true;
    survivesOtherDialogs = true;
    survivesCloseAll = true;
}

void ReConnectDialog::onUIReady() {
    fields->btnRetry->onClick.connect(this, &ReConnectDialog::StartReconnectCountDown);
    fields->btnReLogin->onClick.connect(this, &ReConnectDialog::onReLogin);
}

void ReConnectDialog::onOpened() {
    listenWhileOpen(SystemConst::ONAPPLICATION_PAUSE, &ReConnectDialog::onApplicationPause);
    displayObject->setParent(GameMain::GameDialogMaskUI);
    const Ref<Panel> panel = displayObject->get<Panel>();
    panel->setDepth(std::max(panel->depth(), MIN_DEPTH));
    if (GameMain::player) GameMain::player->stopMoving(true, true);
    AutoFightLogic::Stop();
    StartReconnectCountDown();
}

void ReConnectDialog::StartReconnectCountDown() {
    showFailure(false);
    countDownTime_ = ATTEMPTS;
    resumeCountDown();
    // The first attempt is made at once, without waiting a second for the timer.
    intervalHandler();
}

void ReConnectDialog::resumeCountDown() {
    countDown_.setInterval({this, &ReConnectDialog::intervalHandler}, ATTEMPT_INTERVAL_MS);
}

void ReConnectDialog::intervalHandler() {
    fields->txtCountDown->setText(toText(countDownTime_));
    // The label shows 10 on the first tick and 1 on the tenth, which lowers the count to 0 and
    // ends the round.
    countDownTime_ = std::max(countDownTime_ - 1, 0);
    ErrorLogic::instance->LastConnect();
    if (countDownTime_ > 0) return;

    countDown_.clear();
    ErrorLogic::instance->isReConnect ? showFailure(true) : back();
}

void ReConnectDialog::showFailure(bool failed) {
    fields->reconnectingPanel->setActive(!failed);
    fields->reconnectFailPanel->setActive(failed);
}

void ReConnectDialog::onApplicationPause(bool paused) {
    logInfo("{}", paused ? "游戏切到后台了" : "游戏切回来了");
    paused ? countDown_.clear() : resumeCountDown();
}

void ReConnectDialog::onReLogin() {
    // Without this reset, the first map entry after the new login would still find the map of the
    // old break.
    ErrorLogic::instance->tcpBreakMapId = ErrorLogic::NO_MAP;
    LoginLogic::instance->SwitchAccount();
    back();
}

}  // namespace jade

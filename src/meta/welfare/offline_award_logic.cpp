/*
 * Holds the last offline-award reply and serves its numbers to the hall tab and the login tip. A
 * query goes out through MsgAction, and onExpAction stores the answer before it refreshes the red
 * points and the open tab, which read the stored values. Separately, CheckIsShowOfflineAwardTips
 * starts a delayed attempt at the tip, governed by isShowTips.
 */
#include "meta/welfare/offline_award_logic.h"

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "hud/notices/notify_logic.h"
#include "meta/welfare/offline_award_panel.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "net/messages/msg_action.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// A reply's amount, as the views count it: a negative one is none.
double amountOf(int64_t value) {
    return static_cast<double>(std::max<int64_t>(value, 0));
}

// Clamps before the cast, because converting a negative double to an unsigned type is undefined.
uint64_t whole(double value) {
    return static_cast<uint64_t>(std::max(value, 0.0));
}

}  // namespace

void OfflineAwardLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_WELFARE_EXP, {this, &OfflineAwardLogic::onExpAction});
    DialogUtils::RegisterPanel<OfflineAwardPanel>(GameFunID::WELFARE_HALL_OFFLINEAWARD);
    evtMgr->listen(CommonEvent::DIALOG_ONE_OPENED, this, &OfflineAwardLogic::onDialogOpened);
}

void OfflineAwardLogic::onRelogin() {
    isShowTips = true;
    canAward_ = false;
    outLineTime_ = outLineTime2_ = outLineTime3_ = 0;
}

void OfflineAwardLogic::setNeedNotice(bool isNeed) {
    if (!isNeed) return;
    if (const Ref<PrayDialog> hall = PrayDialog::opened()) hall->UpdateOfflineAwardNotice();
}

void OfflineAwardLogic::QueryExpInfo(int type) {
    MsgAction::sendWelfareExpAction(QUERY_LOGOUT_TIME, type);
}

void OfflineAwardLogic::GainExp(int type) {
    if (canAward_) MsgAction::sendWelfareExpAction(AWARD_EXP, type);
}

// An out-of-range reply is logged but still used: negatives become 0 here, and offlineSeconds cuts
// the time, so 50000 seconds shows as 43200.
void OfflineAwardLogic::onExpAction(const ActionInfo& info) {
    if (info.param2 < 0 || info.param3 < 0 || info.param4 < 0 || info.param6 < 0 || info.param6 > MAX_OUTLINE_TIME) {
        logWarning("An offline award out of range: {} {} {} {}", info.param2, info.param3, info.param4, info.param6);
    }
    outLineTime_ = amountOf(info.param2);
    outLineTime2_ = amountOf(info.param3);
    outLineTime3_ = amountOf(info.param4);
    outLineTime4_ = amountOf(info.param6);
    canAward_ = info.param5 == 1;
    setNeedNotice(true);
    if (PrayLogic::instance) PrayLogic::instance->UpdateIconNotice();
    if (const auto tab = UIMgr::GetOpenedUI<OfflineAwardPanel>(GameFunID::WELFARE_HALL_OFFLINEAWARD)) tab->RefreshAll();
}

uint64_t OfflineAwardLogic::GetExp() const {
    return whole(outLineTime_);
}

uint64_t OfflineAwardLogic::GetMoney() const {
    return whole(outLineTime2_);
}

uint64_t OfflineAwardLogic::GetEquipCount() const {
    return whole(outLineTime3_);
}

int64_t OfflineAwardLogic::offlineSeconds() const {
    return std::clamp<int64_t>(static_cast<int64_t>(outLineTime4_), 0, MAX_OUTLINE_TIME);
}

bool OfflineAwardLogic::IsOpen() const {
    return GameMain::playerInfo && GameMain::playerInfo->level() >= OPEN_LEVEL;
}

void OfflineAwardLogic::CheckIsShowOfflineAwardTips() {
    if (isShowTips) timerMgr->setTimeout({this, &OfflineAwardLogic::showAwardTips}, TIPS_DELAY);
}

// The early returns leave isShowTips set, so a later CheckIsShowOfflineAwardTips can try again.
// Past them the tip is spent, even when no award waits or a dialog is open. Testing the flag here
// also stops a second timer that was started before the first ran out.
void OfflineAwardLogic::showAwardTips() {
    if (!IsOpen() || NotifyLogic::IsShowGodBookAwardDialog || !isShowTips) return;
    isShowTips = false;
    if (canAward_ && !UIMgr::HasDialogOpened()) OfflineAwardTipsPanel::Instance()->ShowPanel();
}

// Dialogs opened before the tip was tried are ignored; the first one afterwards closes the tip and
// ends the listening.
void OfflineAwardLogic::onDialogOpened(int /*funID*/) {
    if (isShowTips) return;
    OfflineAwardTipsPanel::TryCloseAndDispose();
    evtMgr->cancel(CommonEvent::DIALOG_ONE_OPENED, this, &OfflineAwardLogic::onDialogOpened);
}

}  // namespace jade

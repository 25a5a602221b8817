/*
 * Keeps the state of the login award, a count of login days and a mask of claimed days, and
 * answers questions about it for the dialog, the icon and DistributeLogic. Requests go out through
 * MsgAction and replies come back to OnLoginAwardInfo, which stores the state before it updates
 * the icon, the open dialog and the listeners.
 */
#include "meta/welfare/login_award_logic.h"

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/welfare/login_award_dialog.h"
#include "net/messages/msg_action.h"
#include "ui/framework/dialog_utils.h"

namespace jade {

void LoginAwardLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_LOGINBONUS, {this, &LoginAwardLogic::OnLoginAwardInfo});
    DistributeLogic::progress.isLoginAwardReceived = {this, &LoginAwardLogic::GetReceiveAwardStatus};
}

void LoginAwardLogic::LoginOK() {
    // Registered before the query, so the dialog is known by the time a reply arrives.
    DialogUtils::Register<LoginAwardDialog>(GameFunID::LOGIN_AWARD);
    QueryLoginAwardData();
}

void LoginAwardLogic::QueryLoginAwardData() {
    MsgAction::QueryLoginAward(LOGINAWARD_QUERY, 0);
}

void LoginAwardLogic::QueryLoginAwardReceive(int days) {
    MsgAction::QueryLoginAward(LOGINAWARD_RECEIVE, days);
}

void LoginAwardLogic::ReceiveAwards(int day) {
    // The request is sent only if the bag check for one place passes.
    if (ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS)) QueryLoginAwardReceive(day);
}

void LoginAwardLogic::OnLoginAwardInfo(const ActionInfo& info) {
    // Other kinds of reply leave the stored state alone, yet still refresh what is shown.
    if (info.param1 == LOGINAWARD_QUERY) {
        loginDays_ = static_cast<int32_t>(info.param2);
        stateMask_ = static_cast<uint32_t>(info.param3);
        // Such values are logged but kept; the tests below look no further than MAXDYAS, so
        // surplus bits have no effect there.
        if (loginDays_ < 0 || (stateMask_ >> MAXDYAS) != 0) {
            logWarning("A login award beyond its seven days: {} days, mask {:#x}", loginDays_, stateMask_);
        }
    }
    updateIconNotice();
    if (const auto dialog = UIMgr::GetOpenedDialog<LoginAwardDialog>(GameFunID::LOGIN_AWARD)) dialog->refresh();
    evtMgr->dispatch(CommonEvent::LOGIN_AWARD_CHANGE);
}

void LoginAwardLogic::updateIconNotice() {
    if (const Ref<DistributeData> data = DistributeLogic::GetData(toText(GameFunID::LOGIN_AWARD))) {
        // Cleared first, then set again if some day can be claimed, so the reminder goes out with
        // the last claim.
        data->SetEffectRemind(GameFunID::LOGIN_AWARD, false);
        if (hasAward()) data->SetEffectRemind(GameFunID::LOGIN_AWARD, true);
    }
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::LOGIN_AWARD);
}

bool LoginAwardLogic::GetReceiveAwardStatus(int day) const {
    // Day 1 is bit 0: a mask of 5 means that days 1 and 3 are claimed. The range test also keeps
    // the shift from going negative.
    return day >= 1 && day <= MAXDYAS && ((stateMask_ >> (day - 1)) & 1U) != 0;
}

bool LoginAwardLogic::hasAwardDay(int day) const {
    return day >= 1 && day <= MAXDYAS && loginDays_ >= day && !GetReceiveAwardStatus(day);
}

bool LoginAwardLogic::hasAward() const {
    for (int day = 1; day <= MAXDYAS; ++day) {
        if (hasAwardDay(day)) return true;
    }
    return false;
}

bool LoginAwardLogic::isOver() const {
    for (int day = 1; day <= MAXDYAS; ++day) {
        if (!GetReceiveAwardStatus(day)) return false;
    }
    return true;
}

// The earliest claimable day. With none left it is the next day to come, so three login days, all
// claimed, give 4; a negative count is taken as 0 and gives 1, and a full count stays at MAXDYAS.
int LoginAwardLogic::GetMinAwardDay() const {
    for (int day = 1; day <= MAXDYAS; ++day) {
        if (hasAwardDay(day)) return day;
    }
    return loginDays_ < MAXDYAS ? std::max(loginDays_, 0) + 1 : MAXDYAS;
}

}  // namespace jade

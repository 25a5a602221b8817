/*
 * Measures time and experience by sampling: the start of auto fight stores the server time and the
 * hero's total experience, and a ten-second timer adds the difference since the last sample.
 * Money, props and equipment are pushed in by static calls instead. The running timer is itself
 * the sign that counting is on, so clearing it in onEndHook also shuts those calls off.
 */
#include "combat/auto/hook_earning_logic.h"

#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_earning_tips_panel.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "hud/notices/hint_mini_logic.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/walk/auto_running_logic.h"

namespace jade {
namespace {

constexpr int TICK_MS = 10'000;

// The grinding maps: the wilds, and the heavens
constexpr int MAIN_MAP_START = 1005;
constexpr int MAIN_MAP_END = 1011;
constexpr int TIANWAITIAN_START = 2001;
constexpr int TIANWAITIAN_END = 2009;

}  // namespace

void HookEarningLogic::init() {
    instance = this;
    evtMgr->listen(CommonEvent::AUTO_FIGHT_STAR, this, &HookEarningLogic::onStartHook);
    evtMgr->listen(CommonEvent::AUTO_FIGHT_END, this, &HookEarningLogic::onEndHook);
    evtMgr->listen(PlayerEvents::PLAYER_DIE, this, &HookEarningLogic::onPlayerDie);
}

void HookEarningLogic::onRelogin() {
    curMapId_ = 0;
    onEndHook();
    if (const Ref<HookEarningTipsPanel> tip = HookEarningTipsPanel::existing()) tip->Close();
}

// Going from one grinding map to another, say 1005 to 1006, keeps the sums; a map outside both
// ranges ends them.
void HookEarningLogic::onMapChanged(int64_t, int64_t pMapID, int64_t) {
    curMapId_ = pMapID;
    if (!isHookMap()) onEndHook();
}

bool HookEarningLogic::isHookMap() const {
    return (curMapId_ >= MAIN_MAP_START && curMapId_ <= MAIN_MAP_END) ||
           (curMapId_ >= TIANWAITIAN_START && curMapId_ <= TIANWAITIAN_END);
}

void HookEarningLogic::AddMoney(int64_t value) {
    if (isCounting()) instance->hookMoney += value;
}

void HookEarningLogic::AddEquipCount() {
    if (isCounting()) ++instance->equipCount;
}

void HookEarningLogic::AddPropsCount(int32_t count) {
    if (isCounting()) instance->propsCount += count;
}

void HookEarningLogic::Clear() {
    if (!instance) return;
    instance->onEndHook();
    if (AutoFightLogic::isAutoFighting()) instance->onStartHook();
}

void HookEarningLogic::onStartHook() {
    if (!isHookMap()) return;
    startHookTime_ = timerMgr->serverTime();
    startHookExp_ = GameMain::playerInfo->totalExp();
    timer_.setInterval({this, &HookEarningLogic::onHook}, TICK_MS);
}

void HookEarningLogic::onHook() {
    const double now = timerMgr->serverTime();
    hookTime += now - std::exchange(startHookTime_, now);
    const uint64_t exp = GameMain::playerInfo->totalExp();
    const uint64_t before = std::exchange(startHookExp_, exp);
    // Experience can also fall. With 500 gathered and a total going from 1000 to 900, the sum
    // becomes 400; with 50 gathered it becomes 0, where the unsigned subtraction would otherwise
    // wrap round.
    hookExp = hookExp + exp > before ? hookExp + exp - before : 0;

    if (hasShownTip_) {
        if (const Ref<HookEarningTipsPanel> tip = HookEarningTipsPanel::opened()) tip->RefreshAll();
    } else if (hookTime >= SHOW_NEED_TIME) {
        RegisterHint();
        // While linkedDialog is not empty the tip is held back, and the next tick tries again. The
        // flag is set before the tip is asked for, so a refusal by the scripts is not retried in
        // this spell.
        hasShownTip_ = UIMgr::linkedDialog().empty();
        if (hasShownTip_) HookEarningTipsPanel::ShowPanel();
    }
}

void HookEarningLogic::onEndHook() {
    timer_.clear();
    // The cast limits the reset to the sums; the map id stays, so Clear can start again on the
    // same map.
    static_cast<HookEarnings&>(*this) = {};
    hasShownTip_ = false;
    UnregisterHint();
}

void HookEarningLogic::onPlayerDie() {
    if (isHookMap()) AutoRunningLogic::instance->StopFindMonsterAndHook();
}

void HookEarningLogic::RegisterHint() {
    if (!HintMiniLogic::Instance) return;
    HintMiniLogic::Instance->RegisterHint(GameFunID::HOOKEARNING_TIPS_PANEL, true, &HookEarningTipsPanel::ShowPanel);
}

void HookEarningLogic::UnregisterHint() {
    if (HintMiniLogic::Instance) HintMiniLogic::Instance->UnregisterHint(GameFunID::HOOKEARNING_TIPS_PANEL);
}

}  // namespace jade

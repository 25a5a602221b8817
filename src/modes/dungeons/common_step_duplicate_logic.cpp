/*
 * Keeps the client's side of a step dungeon: handlers registered per dungeon id, the current
 * step's configuration and kills, and the surrounding interface. Map changes drive it:
 * onMapChanged compares the new map with preMapID_ and runs either the entering or the leaving
 * routine. Both go through updateTracePanel, which picks the dungeon's trace or the ordinary quick
 * panel. The exit button only leads to a delayed ToExit; the run's state is cleaned up later, when
 * the map really changes. A relogin drops registrations and run state alike, so dungeon kinds have
 * to register again after each login.
 */
#include "modes/dungeons/common_step_duplicate_logic.h"

#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/map/map_id_const.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/remind_picture_tips.h"
#include "hud/panels/main_bottom_right_panel.h"
#include "hud/panels/main_top_right_panel.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/dupover_success_panel.h"
#include "modes/dungeons/msg_duplicate.h"
#include "modes/dungeons/trace_panel.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "social/team/team_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr int EXIT_DELAY = 1000;
/// The daily dungeon panel comes back after a run only from this level on.
constexpr int DAILY_PANEL_BACK_LEVEL = 40;

// Both ends belong to the range: 25011 is still an expedition map, 25012 is not.
bool within(int64_t mapID, int64_t first, int64_t last) {
    return mapID >= first && mapID <= last;
}
bool isExpeditionMap(int64_t mapID) {
    return within(mapID, 25006, 25011);
}
bool isLimitChallengeMap(int64_t mapID) {
    return within(mapID, 25014, 25163);
}
/// Maps on which arriving leaves the open dialogs: they chain on to their next floor or step themselves.
bool keepsDialogs(int64_t mapID) {
    // The two last ranges leave a gap: by the ranges alone 21250 and 21350 keep the dialogs, while
    // 21300 does not.
    return mapID == MapIDConst::EXP_TREASURE_PLACE_PMAP_ID || mapID == MapIDConst::COIN_PLACE_PMAP_ID ||
           isExpeditionMap(mapID) || isLimitChallengeMap(mapID) || within(mapID, 21050, 21250) ||
           within(mapID, 21350, 21399);
}

template <class Map, class Handler>
void replaceHandler(Map& handlers, int duplicateID, Handler handler) {
    const auto known = handlers.find(duplicateID);
    // Registering the same handler again changes nothing. The comparison has to come before the
    // move below, which empties the argument.
    if (known != handlers.end() && known->second.sameAs(handler)) return;
    handlers[duplicateID] = std::move(handler);
}

// Returns a copy, or a default-constructed handler when the id is unknown. Looking up with find
// adds no entry, and the copy stays usable if the map is cleared meanwhile.
template <class Map>
auto handlerOf(const Map& handlers, int duplicateID) {
    const auto known = handlers.find(duplicateID);
    return known == handlers.end() ? typename Map::mapped_type() : known->second;
}

}  // namespace

void CommonStepDuplicateLogic::init() {
    Instance = this;
    GameMain::commander->regisiter<MsgDuplicate>();
}

void CommonStepDuplicateLogic::initLogin() {
    // Built anew at each login, unlike the dialog-closing hook, which is made once with the
    // service.
    luaDuplicateToEnter_ = LuaHook("luaDuplicateToEnter");
    // onRelogin cancels this with the same event and method; the two calls must stay matched.
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this,
                   &CommonStepDuplicateLogic::onLoginCheckCompleted);
}

void CommonStepDuplicateLogic::onRelogin() {
    // Trace registrations never overwrite an existing entry, so clearing them here is what allows
    // a different panel to be registered after the next login.
    tracePanelTypebyDuplicateID_.clear();
    stepHandlerbyDuplicateID_.clear();
    stepFinishedHandlerbyDuplicateID_.clear();
    resourceHandlerbyDuplicateID_.clear();
    dictDailyDupLeftCount_.clear();
    maxMonsters_ = 0;
    allDailyDupLeftChallengeCount = teamDupLeftChallengeCount = 0;
    maxStep_ = curStep_ = curStepStatus_ = 0;
    endTime_ = autoExitTime_ = autoExitTimeLeft = 0;
    preMapID_ = 0;
    kills_ = {};
    curConfig_ = nullptr;
    sweepAnswerTimer_.clear();
    duplicateTrace_ = nullptr;
    endTimer_.clear();
    toNextStepLoopTimer_.clear();
    autoExitTimer_.clear();
    // An exit still pending from the old session would otherwise call ToExit in the new one.
    exitTimer_.clear();
    isFailed_ = false;
    // The result of a run won as the account was switched would stand over the next role's world.
    if (const Ref<DupoverSuccessPanel> result = DupoverSuccessPanel::opened()) result->Close();
    evtMgr->cancel(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this,
                   &CommonStepDuplicateLogic::onLoginCheckCompleted);
    UIMgr::CloseAllDialog();
    // Runs with curConfig_ already null, so it cannot open a dungeon's trace; off a dungeon map it
    // brings back the quick panel and hides the exit button.
    updateTracePanel(0);
}

// Registration

void CommonStepDuplicateLogic::SetTracePanelTypebyDuplicateID(int duplicateID, int gameFunID) {
    // Does nothing if the id is present: after 7 -> 100, a call with 7 -> 200 still leaves 100.
    tracePanelTypebyDuplicateID_.try_emplace(duplicateID, gameFunID);
}

int CommonStepDuplicateLogic::GetTracePanelTypebyDuplicateID(int duplicateID) const {
    const auto known = tracePanelTypebyDuplicateID_.find(duplicateID);
    return known == tracePanelTypebyDuplicateID_.end() ? -1 : known->second;
}

void CommonStepDuplicateLogic::setStepHandlerbyDuplicdateID(int duplicateID, StepHandler handler) {
    replaceHandler(stepHandlerbyDuplicateID_, duplicateID, std::move(handler));
}

CommonStepDuplicateLogic::StepHandler CommonStepDuplicateLogic::getStepHandlerbyDuplicateID(int duplicateID) const {
    return handlerOf(stepHandlerbyDuplicateID_, duplicateID);
}

void CommonStepDuplicateLogic::SetStepFinishedHandlerbyDuplicdateID(int duplicateID, StepFinishedHandler handler) {
    replaceHandler(stepFinishedHandlerbyDuplicateID_, duplicateID, std::move(handler));
}

CommonStepDuplicateLogic::StepFinishedHandler CommonStepDuplicateLogic::GetStepFinishedHandlerbyDuplicateID(
    int duplicateID) const {
    return handlerOf(stepFinishedHandlerbyDuplicateID_, duplicateID);
}

void CommonStepDuplicateLogic::SetResourceHandlerbyDuplicateID(int duplicateID, ResourceHandler handler) {
    replaceHandler(resourceHandlerbyDuplicateID_, duplicateID, std::move(handler));
}

CommonStepDuplicateLogic::ResourceHandler CommonStepDuplicateLogic::GetResourceHandlerbyDuplicateID(
    int duplicateID) const {
    return handlerOf(resourceHandlerbyDuplicateID_, duplicateID);
}

// State

double CommonStepDuplicateLogic::timeLeft() const {
    // An endTime_ of 10000 at server time 12500 gives -2500. With no end set, endTime_ is 0 and
    // the result is minus the server time, which reads as long past.
    return endTime_ - timerMgr->serverTime();
}

double CommonStepDuplicateLogic::autoExitTime() const {
    // The field is a point in server time; this method returns the milliseconds left until it.
    return autoExitTime_ - timerMgr->serverTime();
}

bool CommonStepDuplicateLogic::isShowExitDuplicateConfirm() const {
    const Ref<SystemSetLogic> settings = SystemSetLogic::instance;
    // Without the settings service the player is asked, the more careful choice.
    return !settings || settings->isTipsComfirmQuitDuplicate;
}

void CommonStepDuplicateLogic::setShowExitDuplicateConfirm(bool isShow) {
    SystemSetLogic::keepSwitch(&SystemSettings::SetTipsComfirmQuitDuplicate, isShow);
}

ITracePanel* CommonStepDuplicateLogic::duplicateTrace() const {
    // Cast afresh on each call, because the panel may have been disposed since the handle was set;
    // the result is then null.
    return dynamic_cast<ITracePanel*>(duplicateTrace_.object());
}

bool CommonStepDuplicateLogic::IsInDuplicateMap(int64_t mapID) const {
    const Ref<MapLogic> map = MapLogic::instance;
    // The second test ignores mapID, so on a dungeon map any id gives true. Callers passing 0 rely
    // on it.
    return map && (map->IsDuplicate(mapID) || map->isDuplicate());
}

Vec2 CommonStepDuplicateLogic::getNextCommonStepDuplicateFightPosition() const {
    return getNormalFightPosition(nullptr);
}

// Walks the monster types in order and returns the position of the first whose kills fall short.
// With 5 and 3 needed and 5 and 1 killed, type 1 is done and posx2, posy2 are returned. The kills
// are those of the current step, even when another row is given.
Vec2 CommonStepDuplicateLogic::getNormalFightPosition(const Ref<Row>& given) const {
    const Ref<Row>& row = given ? given : curConfig_;
    if (!row) return {};
    for (int n = 1; n <= MONSTER_KILL_TYPES; ++n) {
        // A type of 0 marks an unused slot, whose position must not be used.
        if (MyJson::GetInt(row, CONFIG_MONSTERTYPE_NAME + toText(n)) == 0) continue;
        if (kills_[n - 1] < MyJson::GetLong(row, CONFIG_MONSTERNUM_NAME + toText(n))) {
            return {MyJson::GetFloat(row, CONFIG_MONSTER_POSITION_X_PREFIX + toText(n)),
                    MyJson::GetFloat(row, CONFIG_MONSTER_POSITION_Y_PREFIX + toText(n))};
        }
    }
    // All kills are made; the result is the same (0, 0) as without a configuration.
    return {};
}

bool CommonStepDuplicateLogic::CheckBossHasKilled(int index) const {
    if (!curConfig_) return false;
    const int bossStep = MyJson::GetInt(curConfig_, "boss" + toText(index) + "step");
    // For a boss of step 3, being at step 4 means killed and at step 2 not yet; only step 3 itself
    // needs the checks below.
    if (curStep_ != bossStep) return curStep_ > bossStep;
    if (curStepStatus_ == STATUS_END) return true;
    // The boss is found among the step's monster types by its type id. If it equals monstertype2
    // and monstertypenum2 is 1, it counts as killed once kills_[1] reaches 1. Without a match the
    // answer is false.
    const int64_t type = MyJson::GetLong(curConfig_, CONFIG_BOSSTYPE_NAME + toText(index));
    for (int n = 1; n <= MONSTER_KILL_TYPES; ++n) {
        if (type == MyJson::GetLong(curConfig_, CONFIG_MONSTERTYPE_NAME + toText(n)) &&
            kills_[n - 1] >= MyJson::GetLong(curConfig_, CONFIG_MONSTERNUM_NAME + toText(n))) {
            return true;
        }
    }
    return false;
}

void CommonStepDuplicateLogic::ClearData() {
    // The configuration, the kills and the timers stay as they are.
    curStep_ = curStepStatus_ = 0;
}

bool CommonStepDuplicateLogic::checkIsNeedDuplicate(int64_t pmapId, int64_t firstPmapId, int64_t lastPmapId) {
    // A last id of 0 means a single map: with 25005 and 0 only 25005 matches, which the range test
    // below would reject.
    if (pmapId == firstPmapId && lastPmapId == 0) return true;
    return firstPmapId <= pmapId && pmapId <= lastPmapId;
}

void CommonStepDuplicateLogic::updateTracePanel(int64_t mapID) {
    if (!IsInDuplicateMap(mapID)) {
        DialogUtils::OpenPanel(GameFunID::MAIN_QUICK, GameMain::GameFixedUI);
        duplicateTrace_ = nullptr;
        WorldLogic::HideDuplicateExitButton();
        return;
    }
    // Without a configuration there is no dungeon id to look up, so the panels stay as they are.
    if (!curConfig_) return;
    const int funID = GetTracePanelTypebyDuplicateID(MyJson::GetInt(curConfig_, "duplicateid"));
    if (funID == -1) return;
    DialogUtils::OpenPanel(funID, GameMain::GameFixedUI);
    // A trace already held is refreshed; only otherwise is the newly opened panel looked up and
    // remembered.
    if (ITracePanel* trace = duplicateTrace()) return trace->ReDisplay();
    const Ref<CoreUI> panel = UIMgr::GetPanel(funID);
    // A panel that is no ITracePanel is shown but not held, so duplicateTrace never has to deal
    // with one.
    duplicateTrace_ = dynamic_cast<ITracePanel*>(panel.get()) ? panel : nullptr;
}

// Leaving by the exit button

void CommonStepDuplicateLogic::onExitDuplicate() {
    // A dungeon listed in lockDuplicateDatas is left without the question, whatever the setting
    // says.
    const bool isUnlockDuplicate = curConfig_ && DuplicateLogic::instance &&
                                   DuplicateLogic::instance->lockDuplicateDatas().contains(currentDuplicateID());
    if (isShowExitDuplicateConfirm() && !isUnlockDuplicate) {
        // The service is alive until exit; the run's end withdraws the question (see `OnStepFinished`).
        exitQuestion_ = make<Object>();
        // Returns without starting the exit timer; only the answer starts it.
        return MessageBox3::instance()->Show2(ChallengeBossStrings::TRIALS_BOSS_STRINGS[5],
                                              {exitQuestion_, [this](bool isShow) { onConfirmExitDuplicate(isShow); }});
    }
    exitTimer_.setTimeout({this, &CommonStepDuplicateLogic::onTimerToExit}, EXIT_DELAY);
}

void CommonStepDuplicateLogic::onConfirmExitDuplicate(bool isShow) {
    // The flag is not a yes or no to leaving: it is stored as whether to ask next time, and the
    // exit is scheduled either way.
    setShowExitDuplicateConfirm(isShow);
    exitTimer_.setTimeout({this, &CommonStepDuplicateLogic::onTimerToExit}, EXIT_DELAY);
}

void CommonStepDuplicateLogic::onTimerToExit() {
    ToExit();
}

// Map changes

void CommonStepDuplicateLogic::onMapChanged(int64_t /*mapID*/, int64_t pMapID, int64_t /*lastMapID*/) {
    // Returns before preMapID_ is updated, so going from a dungeon through one of these maps to a
    // field map still runs the leaving routine for that dungeon.
    if (pMapID == MapIDConst::CROSSBOSS_MAPID || pMapID == MapIDConst::SINGLE_CROSSBATTLE_MAP ||
        WebParam::isRemoted()) {
        return;
    }
    // Tested first, so passing from one dungeon map to another counts as a new entry and skips the
    // leaving routine; step and configuration survive the change.
    if (IsInDuplicateMap(pMapID)) {
        onEnterDuplicateMap(pMapID);
    } else if (MapLogic::instance && MapLogic::instance->IsDuplicate(preMapID_) && preMapID_ != 0) {
        onLeaveDuplicateMap();
    }
    // Has to come last: onLeaveDuplicateMap reads the map just left from preMapID_.
    preMapID_ = pMapID;
}

void CommonStepDuplicateLogic::onEnterDuplicateMap(int64_t pMapID) {
    if (!keepsDialogs(pMapID)) UIMgr::CloseAllDialog();
    isFailed_ = false;
    // Needed even after the line above, since maps that keep their dialogs would otherwise keep
    // the hall open too.
    if (const Ref<DialogBase> hall = UIMgr::GetOpenedDialog<DialogBase>(GameFunID::DUPLICATE_BASE)) {
        DialogUtils::CloseDialog(hall, true);
    }
    updateTracePanel(0);
    if (pMapID != MapIDConst::XIANMENG_BOSS_MAPID) {
        WorldLogic::ShowDuplicateExitButton({this, &CommonStepDuplicateLogic::onExitDuplicate});
    }
    if (const Ref<MainTopRightPanel> topRight = WorldLogic::topRightPanel; topRight && topRight->isOpened) {
        topRight->ActivityIconList(false);
        topRight->SetQuvardenAndBossBtnState(false);
    }
    if (const Ref<MainBottomRightPanel> bottomRight = WorldLogic::bottomRightPanel;
        bottomRight && bottomRight->isOpened) {
        bottomRight->OpenBottomRightPanel(false);
    }
    DistributeLogic::SetActivityPredictPanelActive(false);
    if (const Ref<RemindMonsterTip> tip = RemindMonsterTip::opened()) tip->Close();
}

void CommonStepDuplicateLogic::onLeaveDuplicateMap() {
    // Stopped first, so that no request for a next step goes out after the dungeon is left.
    stopNextStepLoop();
    curStep_ = curStepStatus_ = 0;
    if (const Ref<DupoverSuccessPanel> result = DupoverSuccessPanel::opened()) result->Close();
    if (!isLimitChallengeMap(preMapID_) && !isExpeditionMap(preMapID_)) {
        // With no script hook the dialogs close; with one, its answer for the map just left
        // decides.
        if (!exitDuplicateNeddCloseAllDialog_ || exitDuplicateNeddCloseAllDialog_.ask(false, preMapID_)) {
            UIMgr::CloseAllDialog();
        }
    }
    // The hero is on no dungeon map here, so this opens the quick panel, drops the trace and hides
    // the exit button.
    updateTracePanel(0);
    // From here on there is no fight position and no boss counts as killed, until a configuration
    // is set again.
    curConfig_ = nullptr;
    stopEndTimer();
    removeAutoExitTimer(true);
    if (const Ref<MainTopRightPanel> topRight = WorldLogic::topRightPanel; topRight && topRight->isOpened) {
        topRight->ActivityIconList(true);
        topRight->SetQuvardenAndBossBtnState(true);
    }
    DistributeLogic::SetActivityPredictPanelActive(true);
    const Ref<DuplicateLogic> hall = DuplicateLogic::instance;
    const Ref<PlayerInfo> hero = GameMain::playerInfo;
    if (hall && hall->CheckInDailyDuplicate(preMapID_) && !isFailed_ && hero &&
        hero->level() >= DAILY_PANEL_BACK_LEVEL) {
        // Must follow the closing of all dialogs above, which would take this panel away again. A
        // failed run does not bring it back, nor does a hero of level 39; level 40 is enough.
        DialogUtils::OpenDialog(GameFunID::DUPLICATE_SELF_DAILY);
    }
    if (preMapID_ == MAPID_TEAM_DUPLICATE) DialogUtils::OpenDialog(GameFunID::DUPLICATE_SEAL_EVIL);
    // A question about giving up still open here would concern the dungeon already left.
    if (const Ref<MessageBox3> box = MessageBox3::opened()) box->Close();
}

int CommonStepDuplicateLogic::currentDuplicateID() const {
    // Reads straight from the row, so onExitDuplicate tests curConfig_ before calling.
    return MyJson::GetInt(curConfig_, "duplicateid");
}

}  // namespace jade

/*
 * Runs the dreamland for the hero: it keeps the boss records, raises the red point and revival
 * reminders, and looks after the stay inside a layer. initReady builds the records from the
 * personal boss rows, and LoginOK then asks the server about each map, so the records must exist
 * by that time. Count-down events from the records come back through onBossAlive and
 * refreshBossLeftTime, which update the panels. onMapChanged decides whether the hero is inside,
 * and with that opens or closes the trace panel, the auto fight and the idle check. Relogin and
 * dispose drop the records and stop the timers.
 */
#include "modes/bosses/challenge_dreamland_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/date_time.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/remind_picture_tips.h"
#include "hud/panels/main_top_right_notice_time.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "modes/bosses/detail/dreamland_helpers.h"
#include "modes/bosses/dreamland_boss_panel.h"
#include "modes/bosses/dreamland_trace_panel.h"
#include "modes/bosses/msg_dreamland_boss.h"
#include "net/commander.h"
#include "net/messages/msg_action.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "social/messages/message_logic.h"
#include "startup/loading/load_scene_panel.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using namespace dreamland;

namespace {

using namespace ChallengeBossStrings;

constexpr int COUNTDOWN_MS = 1000;
constexpr int AUTO_FIGHT_POLL_MS = 200;
constexpr int EXIT_DELAY_MS = 1000;
/// Below this much time left the dreamland asks for no attention.
constexpr double RED_POINT_TIME = 20000;

/// The dreamland's guide ends with the way out: the whole of it when the hero was led in by it.
void finishGuideOnLeaving() {
    if (!guideOfDreamland()) return;
    GuideLogic::Finished(GuideLogic::curGuide(),
                         HotspotMgr::Instance().IsHotspotCompleted(GuideConst::CHALLENGE_BOSS_BTN_CHALLENGE), true);
}

}  // namespace

// The logic: its life

void ChallengeDreamlandLogic::init() {
    LogicBase::init();
    Instance = this;
    GameMain::commander->regisiter<MsgDreamlandBoss>();
    MsgAction::route(MsgAction::ACTION_QUERY_DREAMLAND_FIRSTFRESH,
                     {this, [this](const ActionInfo& info) { OnQueryDreamlandFirstFresh(info.param1 != 0); }});
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, [this] { initIsNeedNotice(); });
}

void ChallengeDreamlandLogic::initLogin() {
    LogicBase::initLogin();
    // Leftover records and their count-downs go before initReady builds new ones; building on top
    // of them would list the bosses twice.
    dropRecords();
    DialogUtils::RegisterPanel<DreamlandTracePanel>(GameFunID::TRACE_DREAMLAND_BOSS);
    // The flag keeps a repeated initLogin from listening twice; onRelogin cancels the listener and
    // clears the flag together.
    if (!listensForOpening_) {
        evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &ChallengeDreamlandLogic::onDistributeOpenTag);
        listensForOpening_ = true;
    }
}

void ChallengeDreamlandLogic::initReady() {
    LogicBase::initReady();
    buildRecords();
}

void ChallengeDreamlandLogic::LoginOK() {
    LogicBase::LoginOK();
    // _mapOrder is filled by buildRecords, so with no records built no map is asked about.
    for (const int32_t mapID : _mapOrder) {
        toQueryAllBossDeadTime(mapID);
        toQueryFirstBossKill(mapID);
    }
    toQueryTimeleft();
    MsgAction::ToQueryDreamlandFirstFresh();
    initIsNeedNotice();
}

void ChallengeDreamlandLogic::MidNight() {
    LogicBase::MidNight();
    for (const int32_t mapID : _mapOrder) toQueryAllBossDeadTime(mapID);
    toQueryTimeleft();
}

void ChallengeDreamlandLogic::onRelogin() {
    // Back at the login from a layer, the hero comes back out of it: the guide that led him in is over too, and is
    // kept as done while the old connection still carries the record. The guides forget their steps after this.
    if (_inDuplicate) finishGuideOnLeaving();
    LogicBase::onRelogin();
    _inDuplicate = false;
    // The old login's count-downs would go on raising reminders for bosses that are gone.
    dropRecords();
    removeCheck();
    _startTime = 0;
    // onMapChanged reads null as "not yet entered", so the next entry opens the panel and starts
    // the auto fight again.
    _TracelPanel = nullptr;
    isShowTraceHint = true;
    _timeLeft = _dupEndTime = 0;
    if (listensForOpening_)
        evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &ChallengeDreamlandLogic::onDistributeOpenTag);
    listensForOpening_ = false;
    clearTimer(_autoFightTimer);
}

void ChallengeDreamlandLogic::dispose() {
    dropRecords();
    clearTimer(_autoQuitTimer);
    clearTimer(_autoFightTimer);
}

void ChallengeDreamlandLogic::clearTimer(TimerId& timer) {
    if (timer != NO_TIMER && timerMgr) timerMgr->clearTask(timer);
    // The caller's own id is reset through the reference, so clearing the same timer again does
    // nothing.
    timer = NO_TIMER;
}

void ChallengeDreamlandLogic::dropRecords() {
    for (const auto& [id, info] : _DictBossInfosByID) info->StopCountDown();
    // Records whose id was already taken are found only in the lists by map, so both containers
    // are walked. Stopping a record twice is harmless, as the second call finds no timer.
    for (const auto& [mapID, list] : _DictBossInfosByMapID) {
        for (const Ref<ChallengeDreamlandBossInfo>& info : list) info->StopCountDown();
    }
    for (const auto& [type, noticed] : bossRefreshNotices) {
        // initIsNeedNotice adds a corner notice only for types it enters as true, so the others
        // have none to remove.
        if (noticed) MainTopRightNoticeTime::Instance()->RemoveNoticeTime(static_cast<uint32_t>(type));
    }
    _DictBossInfosByMapID.clear();
    _DictBossInfosByID.clear();
    _mapOrder.clear();
    bossRefreshNotices.clear();
}

void ChallengeDreamlandLogic::buildRecords() {
    const RowList rows = ChallengeBossUtils::GetSelfBossData();
    MonsterUtils::GetSelfBossData();
    for (const Ref<Row>& row : rows) {
        const int32_t id = MyJson::GetInt(row, "id");
        const int32_t mapID = MyJson::GetInt(row, "mapid");
        const Ref<ChallengeDreamlandBossInfo> info = make<ChallengeDreamlandBossInfo>(id);
        info->AddEventListener(DreamlandBossEventType::TO_ALIVE, {this, &ChallengeDreamlandLogic::onBossAlive});
        // This test must come before the next line, whose [] creates the map's entry and would
        // make contains true.
        if (!_DictBossInfosByMapID.contains(mapID)) _mapOrder.push_back(mapID);
        _DictBossInfosByMapID[mapID].push_back(info);
        // A row with a repeated id stays in its map's list and still reports its revival, but the
        // lookup by id keeps the first record.
        if (_DictBossInfosByID.contains(id)) {
            logError("Error:初始化个人BOSS数据异常,configID重复,configID = {}", id);
            continue;
        }
        _DictBossInfosByID[id] = info;
        info->AddEventListener(DreamlandBossEventType::TIME_LEFT_CHANGED,
                               {this, &ChallengeDreamlandLogic::refreshBossLeftTime});
    }
}

// Red point and reminders

void ChallengeDreamlandLogic::applyRedPoint() {
    // One answer serves both the entry button's data and the tab of the open dialog, so the two
    // marks agree.
    const bool notice = CheckDreanlandBossNoticed();
    if (const Ref<DistributeData> data = DistributeLogic::GetData(toText(GameFunID::CHALLENGE_BOSS_BASE))) {
        data->SetRedPointRemind(GameFunID::CHALLENGE_BOSS_DREAMLAND, notice);
        evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::CHALLENGE_BOSS_BASE);
    }
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) {
        dialog->SetTabNotify<DreamlandBossPanel>(notice);
    }
}

bool ChallengeDreamlandLogic::CheckDreanlandBossNoticed() const {
    // The limit itself counts as too little: 20000 ms left gives no red point, 20001 can give one.
    if (GetLeftTime() <= RED_POINT_TIME) return false;
    return std::ranges::any_of(GetSelfBossList(GetDefaultFightLayer()),
                               [](const auto& info) { return info->isAlive(); });
}

void ChallengeDreamlandLogic::onBossAlive(const Ref<ChallengeDreamlandBossInfo>& info) {
    if (!info) return;
    // The red point is worked out again for every revival, while the reminder below is for
    // announced types only. The record has already ended its count-down here, so it counts as
    // alive.
    applyRedPoint();
    const auto noticed = bossRefreshNotices.find(info->monsterType());
    if (noticed == bossRefreshNotices.end() || !noticed->second) return;
    RemindMonsterTip::Instance()->Open(DREAMLAND_BOSS_REFRESH_REMINDE_TIP, info->monsterType(),
                                       {this, &ChallengeDreamlandLogic::onRemindBtnGoDreamlandBossClick});
}

void ChallengeDreamlandLogic::onRemindBtnGoDreamlandBossClick(int monsterType) {
    // The reminder may have stood for a while before the tap, so the time left is checked again
    // here.
    if (GetLeftTime() <= 0) return MessageBox3::instance()->Show(DREAMLAND_BOSS_STRINGS[9], {});
    const Ref<Row> row = ChallengeBossUtils::GetBossDataByMonsterType(monsterType);
    if (!row) return;
    ToEnter(MyJson::GetInt(row, "mapid"), MyJson::GetInt(row, "targetx"), MyJson::GetInt(row, "targety"), monsterType);
}

void ChallengeDreamlandLogic::refreshBossLeftTime(const Ref<ChallengeDreamlandBossInfo>& info) {
    // Two views can show the time: the trace panel inside a layer and the dreamland tab of the
    // boss dialog. Each is refreshed only while it is open.
    if (_TracelPanel && _TracelPanel->isOpened) _TracelPanel->RefreshBossRefreshTime(info);
    if (!info || !ChallengeBossDialog::opened()) return;
    if (const auto tab = ChallengeBossLogic::openTab<DreamlandBossPanel>(GameFunID::CHALLENGE_BOSS_DREAMLAND)) {
        tab->RefreshBossLeftTime(info);
    }
}

void ChallengeDreamlandLogic::initIsNeedNotice() {
    // This also runs on a level change, which can come before the login is complete.
    if (!GameMain::isLoginOK || !GameMain::playerInfo) return;
    const int level = PlayerInfo::heroLevel();
    for (const int32_t mapID : _mapOrder) {
        const auto& list = _DictBossInfosByMapID[mapID];
        for (size_t i = 0; i < list.size(); ++i) {
            const bool last = i + 1 == list.size();
            // Picks the last boss of a map that the hero's level reaches. With bosses of level 60,
            // 70 and 80 and a hero of 75, only the 70 qualifies, because the next one is above
            // him. This relies on the list rising by level.
            const bool current = list[i]->level() <= level && (last || list[i + 1]->level() > level);
            // try_emplace leaves an existing entry alone, so a repeated run neither overwrites its
            // value nor adds its notice twice.
            const auto [entry, added] = bossRefreshNotices.try_emplace(list[i]->monsterType(), current);
            if (!added || !current) continue;
            // The notice is given a function and not a number, so it can ask for the current time
            // left whenever it needs it.
            MainTopRightNoticeTime::Instance()->AddNoticeMonster(
                static_cast<uint32_t>(list[i]->monsterType()),
                {this, [this](uint32_t type) { return GetBossRefreshLeftTime(type); }});
        }
    }
}

// Queries

double ChallengeDreamlandLogic::GetLeftTime() const {
    // Outside, the stored amount stands still. Inside, it runs down, so it is worked out from the
    // end time and the server clock and held at 0 once that has passed.
    if (!_inDuplicate) return _timeLeft;
    return std::max(0.0, _dupEndTime - serverTime());
}

int ChallengeDreamlandLogic::GetDefaultFightLayer() const {
    int layer = 0;
    for (const int level : ChallengeBossConst::SELF_BOSS_LAYER_OPEN_MINLEVEL) {
        // Stopping at the first level out of reach needs the table in rising order. With minimum
        // levels of 10, 20 and 30, a hero of 25 gets layer 2, and one below 10 gets 0, which
        // GetFightMapID turns into map 0.
        if (PlayerInfo::heroLevel() < level) break;
        ++layer;
    }
    return layer;
}

int ChallengeDreamlandLogic::GetFightMapID(int layer) {
    const auto& maps = ChallengeBossConst::SELF_BOSS_MAPID_BY_LAYER;
    // Layers count from 1 and the array from 0. Anything outside gives 0, which stands for no map.
    return layer >= 1 && layer <= static_cast<int>(maps.size()) ? maps[static_cast<size_t>(layer - 1)] : 0;
}

int ChallengeDreamlandLogic::GetLayerByMapID(int64_t mapID) {
    // Map 25202 gives 25202 - 25200 + 1 = 3, and a map outside the range gives 1. Zero needs its
    // own test: CheckIsInDreamlandMap takes it as the current map and may say yes, and the
    // subtraction would then give -25199.
    return CheckIsInDreamlandMap(mapID) && mapID != 0 ? static_cast<int>(mapID - FIRST_DREAMLAND_MAP + 1) : 1;
}

const std::vector<Ref<ChallengeDreamlandBossInfo>>& ChallengeDreamlandLogic::GetSelfBossList(int layer) const {
    return GetSelfBossListByMap(GetFightMapID(layer));
}

const std::vector<Ref<ChallengeDreamlandBossInfo>>& ChallengeDreamlandLogic::GetSelfBossListByMap(int mapID) const {
    // The result is a reference, so the empty answer needs a list that outlives the call. A list
    // from the dictionary is valid only until dropRecords clears it.
    static const std::vector<Ref<ChallengeDreamlandBossInfo>> none;
    const auto found = _DictBossInfosByMapID.find(mapID);
    return found == _DictBossInfosByMapID.end() ? none : found->second;
}

Ref<ChallengeDreamlandBossInfo> ChallengeDreamlandLogic::GetSelfBossInfo(int layer, int monsterType) const {
    const auto& list = GetSelfBossList(layer);
    const auto found = std::ranges::find_if(list, [&](const auto& info) { return info->monsterType() == monsterType; });
    return found == list.end() ? nullptr : *found;
}

int ChallengeDreamlandLogic::GetMonsterType(int layer, int index) const {
    const auto& list = GetSelfBossList(layer);
    // A negative index or one past the end gives 0 instead of reading outside the list.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return 0;
    return list[static_cast<size_t>(index)]->monsterType();
}

int ChallengeDreamlandLogic::GetDefaultFightMonsterType(int layer) const {
    int reachable = 0;
    for (const Ref<ChallengeDreamlandBossInfo>& info : GetSelfBossList(layer)) {
        // The first living boss wins. Only when all are dead does the level matter: the last one
        // in the list within the hero's reach is chosen, or 0 if there is none.
        if (info->isAlive()) return info->monsterType();
        if (info->level() <= PlayerInfo::heroLevel()) reachable = info->monsterType();
    }
    return reachable;
}

double ChallengeDreamlandLogic::GetBossRefreshLeftTime(uint32_t monsterType) const {
    for (const int32_t mapID : _mapOrder) {
        // at() cannot miss here, because buildRecords adds a map to _mapOrder together with its
        // list and dropRecords clears both.
        for (const Ref<ChallengeDreamlandBossInfo>& info : _DictBossInfosByMapID.at(mapID)) {
            if (info->monsterType() == static_cast<int32_t>(monsterType)) return info->timeLeft();
        }
    }
    // An unknown type gives 0, the same answer as for a living boss.
    return 0;
}

bool ChallengeDreamlandLogic::CheckIsInDreamlandMap(int64_t mapID) {
    // Zero asks about the map the hero is on. With no map logic it stays 0, which lies outside the
    // range.
    if (mapID == 0 && MapLogic::instance) mapID = MapLogic::instance->pMapID();
    return mapID >= FIRST_DREAMLAND_MAP && mapID <= LAST_DREAMLAND_MAP;
}

// The stay inside

void ChallengeDreamlandLogic::onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) {
    LogicBase::onMapChanged(mapID, pMapID, lastMapID);
    clearTimer(_autoFightTimer);
    if (CheckIsInDreamlandMap(pMapID)) {
        _inDuplicate = true;
        WorldLogic::ShowDuplicateExitButton({this, [this] { onExitDuplicate(); }});
        // A missing panel marks the first map of a stay: the panel is opened and the wait for auto
        // fight begins. Moving on to another layer only refreshes the panel.
        if (!_TracelPanel) {
            DialogUtils::OpenPanel(GameFunID::TRACE_DREAMLAND_BOSS, GameMain::GameFixedUI, nullptr, {});
            _TracelPanel = UIMgr::GetPanel(GameFunID::TRACE_DREAMLAND_BOSS).as<DreamlandTracePanel>();
            _autoFightTimer = timerMgr->setInterval({this, [this] { onAutoFightTick(); }}, AUTO_FIGHT_POLL_MS);
        } else if (_TracelPanel->isOpened) {
            _TracelPanel->UpdateTracePart();
        }
        // Each map change inside starts the idle time from zero.
        checkAutoQuit();
    } else if (_inDuplicate || CheckIsInDreamlandMap(lastMapID)) {
        // A reconnect that finds the hero out of the layer names no map it came from. Out by another way than the
        // exit button, the guide's last step pointed at the exit of the next dungeon, and led him out of that one.
        finishGuideOnLeaving();
        DialogUtils::OpenPanel(GameFunID::MAIN_QUICK, GameMain::GameFixedUI, nullptr, {});
        if (_TracelPanel && _TracelPanel->isOpened) _TracelPanel->Close();
        // The idle check must end with the stay, or it would call ToExit later when the hero is
        // already out.
        removeCheck();
        AutoFightLogic::Stop();
        _inDuplicate = false;
        _TracelPanel = nullptr;
    }
}

void ChallengeDreamlandLogic::onAutoFightTick() {
    // The poll repeats every 200 ms until the loading screen is gone, then clears itself below, so
    // the fight is started once.
    if (LoadScenePanel::Instance && LoadScenePanel::Instance->isOpened()) return;
    clearTimer(_autoFightTimer);
    AutoFightLogic::StartFight(0, false);
}

void ChallengeDreamlandLogic::checkAutoQuit() {
    // The old interval goes first, so that no two idle checks run side by side.
    clearTimer(_autoQuitTimer);
    _startTime = serverTime();
    _autoQuitTimer = timerMgr->setInterval({this, [this] { doCheckAutoQuit(); }}, COUNTDOWN_MS);
}

void ChallengeDreamlandLogic::doCheckAutoQuit() {
    // Auto fight counts as activity only while it has a target. Without one the clock keeps
    // running, and the first check more than 180000 ms after the last activity leads the hero out.
    if (AutoFightLogic::isAutoFighting() && AutoFightLogic::autoFightTargetID != 0) {
        _startTime = serverTime();
    } else if (serverTime() - _startTime > AUTO_QUIT_TIME) {
        // The check is stopped before leaving, since further ticks would call ToExit again while
        // the hero is still inside.
        removeCheck();
        ToExit();
    }
}

void ChallengeDreamlandLogic::removeCheck() {
    clearTimer(_autoQuitTimer);
}

void ChallengeDreamlandLogic::onExitDuplicate() {
    // The guide is finished at the tap, ahead of the delayed exit. The map change that follows
    // calls the same function, which does nothing when no dreamland guide is running.
    finishGuideOnLeaving();
    timerMgr->setTimeout({this, [this] { ToExit(); }}, EXIT_DELAY_MS);
}

}  // namespace jade

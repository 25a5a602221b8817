/*
 * Holds the client's state of the world and wild bosses between server reports and passes it on to
 * the boss dialog, the trace panel, the red points and the reminders. Login and midnight send the
 * queries, and the handlers routed in init receive the answers. In between, onCoolDown ages the
 * records in bossInfos and flips their alive flags by itself. Followed bosses are kept in two
 * places: bossRefreshNotices answers whether a boss is followed, while serverBossNotices is the
 * list saved on the server. Map changes drive a separate path that opens and closes the trace
 * panel, folds the main screen and listens for rankings.
 */
#include "modes/bosses/challenge_boss_logic.h"

#include "hud/main/world_logic.h"
#include "hud/panels/main_bottom_right_panel.h"
#include "hud/panels/main_top_right_panel.h"
#include "modes/battlefield/battle_field_panel.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_tips.h"
#include "modes/bosses/dreamland_boss_panel.h"
#include "modes/bosses/god_boss_dead_panel.h"
#include "modes/bosses/trials_boss_panel.h"
#include "modes/bosses/wild_boss_panel.h"
#include "modes/bosses/world_boss_panel.h"
#include "modes/bosses/world_boss_trace_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/remind_picture_tips.h"
#include "hud/panels/main_top_right_notice_time.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "modes/bosses/msg_battle_field.h"
#include "net/commander.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "net/messages/util_records.h"
#include "net/system_client_control_logic.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"

namespace jade {
namespace {

// How long a red point check waits, so that several requests in a row end in one recalculation.
constexpr int RED_POINT_DELAY_MS = 300;
constexpr int REMIND_QUIET_MS = 10000;
constexpr int AUTO_FOLLOW_MIN_LEVEL = 39;
/// A followed wild boss is announced while this much of its wait is left, in milliseconds.
constexpr double REMIND_FROM = 28000, REMIND_TO = 30000;
constexpr int32_t FIRST_EVIL_BOSS = 15901, LAST_EVIL_BOSS = 15910;
// Positions in SystemStrings::TRANSFER_TEXTS, so they must move along with that table.
constexpr int CANNOT_FLY = 6, MAP_TOO_HIGH = 10;
/// The first map after the login checks in a little later, when the main screen stands.
constexpr int CHECK_IN_DELAY_MS = 2000;

/// The six digits of a time of day, "16:20:00" as 162000.
int clockDigits(std::string_view timeOfDay) {
    // With the width fixed at two digits a part, comparing the numbers is the same as comparing
    // the times.
    return parseNumber<int>(replaceAll(timeOfDay, ":", ""));
}

}  // namespace

void ChallengeBossLogic::init() {
    Instance = this;
    GameMain::commander->regisiter<MsgBattleField>();
    // The string messages also go out as events, by name, for the scripts.
    MsgString::route(MsgString::STRING_TYPE_CHALLENGEBOSS, {this, &ChallengeBossLogic::onStringChallengeBossInfo});
    MsgString::route(MsgString::STRING_DEAD_CHALLENGEBOSS, {this, &ChallengeBossLogic::onStringChallengeBossDead});
    // Automatic following matches the player's exact level, so it has to run again at each level
    // change.
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, [this] { initIsNeedNotice(); });
    MsgAction::route(MsgAction::ACTION_CHALLENGEBOSS_WILD_ATK_NUM, {this, &ChallengeBossLogic::OnQueryWildBossAtkNum});
    MsgAction::route(MsgAction::ACTION_CHALLENGEBOSS, {this, &ChallengeBossLogic::OnChallengeBoss});
    MsgString::route(MsgString::STRING_WORLDBOSS_OUTBURST,
                     {this, [this](const std::string& text) { onOutBurst(CHALLENGEBOSS_TYPE_WORLD, text); }});
    MsgString::route(MsgString::STRING_WILDBOSS_OUTBURST,
                     {this, [this](const std::string& text) { onOutBurst(CHALLENGEBOSS_TYPE_WILD, text); }});
    DialogUtils::Register<ChallengeBossDialog>(GameFunID::CHALLENGE_BOSS_BASE);
    DialogUtils::RegisterPanel<WildBossPanel>(GameFunID::CHALLENGE_BOSS_WILD_PANEL);
    DialogUtils::RegisterPanel<TrialsBossPanel>(GameFunID::CHALLENGE_BOSS_TRIALS);
    DialogUtils::RegisterPanel<WorldBossPanel>(GameFunID::CHALLENGE_BOSS_WORLD);
    DialogUtils::RegisterPanel<WorldBossTracePanel>(GameFunID::TRACE_WORLD_BOSS);
    DialogUtils::RegisterPanel<DreamlandBossPanel>(GameFunID::CHALLENGE_BOSS_DREAMLAND);
    DialogUtils::RegisterPanel<BattleFieldPanel>(GameFunID::CHALLENGE_BOSS_BATTLE_FIELD);
}

void ChallengeBossLogic::LoginOK() {
    initIsNeedNotice();
    queryWorldBossEnterTimes();
    queryBossInfo(CHALLENGEBOSS_TYPE_WORLD);
    queryBossInfo(CHALLENGEBOSS_TYPE_WILD);
    queryBossLuckyList();
    queryOutBurstInfo();
    QueryWildBossAtkNum();
    QueryBuyWildBossAtkNum();
    SystemClientControlLogic::Query(ClientControlAction::TYPE_BOSS_NOTICE);
}

// Only asks again; the old numbers and records stay in use until the answers arrive.
void ChallengeBossLogic::MidNight() {
    queryBossInfo(CHALLENGEBOSS_TYPE_WORLD);
    queryBossInfo(CHALLENGEBOSS_TYPE_WILD);
    QueryWildBossAtkNum();
    QueryBuyWildBossAtkNum();
}

// Puts the state back to that of a fresh login, so nothing of the previous character carries over.
// The notice times must be removed before bossRefreshNotices is cleared, because its keys tell
// which ones to remove. The kinds in outBurst stay and only their records are emptied.
void ChallengeBossLogic::onRelogin() {
    clearTimers();
    worldBossEnterTime = leftWildAtkNum = hasBuyAtkNum = luaAddWildBossAtkTimes = 0;
    addNumTimePoint = 0;
    isNoticeWildBoss = false;
    // The count-downs of the old login's bosses would go on opening reminders.
    for (const auto& [monsterType, followed] : bossRefreshNotices) {
        MainTopRightNoticeTime::Instance()->RemoveNoticeTime(static_cast<uint32_t>(monsterType));
    }
    bossInfos.clear();
    bossRefreshNotices.clear();
    serverBossNotices.clear();
    inspireCountDict.clear();
    for (auto& [kind, record] : outBurst) record.clear();
    clearMyRankInfo();
    _worldBossTracePanel = nullptr;
    // Zero marks the next map as the first after a login, which makes enterWorldBossMap delay its
    // check-in.
    _preMapID = 0;
    if (rankListening_) evtMgr->cancel(PkActivityEvent::PKACTIVITY_ACTIONINFO, this, &ChallengeBossLogic::onRank);
    rankListening_ = false;
}

void ChallengeBossLogic::dispose() {
    clearTimers();
}

// Resetting each id matters as much as stopping the task: CheckWildBossRedPoint, CheckWildRemind
// and the check-in take any id other than NO_TIMER as still pending and would not start a new
// timer.
void ChallengeBossLogic::clearTimers() {
    for (TimerId* timer : {&_cooldownTimer, &_wildAtkNumTimer, &remindTimer, &_wildTimer, &_checkInWorldBossTimer}) {
        timerMgr->clearTask(*timer);
        *timer = NO_TIMER;
    }
}

// The world-boss maps

void ChallengeBossLogic::onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) {
    LogicBase::onMapChanged(mapID, pMapID, lastMapID);
    // Going from one world-boss map straight to another takes only the first branch, so the trace
    // panel and the rank listener carry over. Leaving runs only when the previous map was a
    // world-boss map and the new one is not.
    if (IsWorldBossMap(pMapID)) {
        enterWorldBossMap(pMapID);
    } else if (IsWorldBossMap(_preMapID)) {
        leaveWorldBossMaps();
    }
    // Has to come last, since both the test above and enterWorldBossMap need the previous map's
    // id.
    _preMapID = pMapID;
}

void ChallengeBossLogic::enterWorldBossMap(int64_t pMapID) {
    // The ranks belong to one boss map. Coming back to the map visited last does not clear them
    // here, while a different one starts an empty list.
    if (pMapID != _preBossMapID) {
        _playerRanks.clear();
        _preBossMapID = pMapID;
    }
    // A held reference means the panel is already there and needs only a refresh; otherwise it is
    // opened and then looked up, so that onCoolDown can update it.
    if (_worldBossTracePanel) {
        _worldBossTracePanel->RefeshPanel();
    } else {
        DialogUtils::OpenPanel(GameFunID::TRACE_WORLD_BOSS, GameMain::GameFixedUI, nullptr, {});
        _worldBossTracePanel = UIMgr::GetPanel(GameFunID::TRACE_WORLD_BOSS).as<WorldBossTracePanel>();
    }
    if (_preMapID != 0) {
        onCheckInWorldBossTimer();
    } else if (_checkInWorldBossTimer == NO_TIMER) {
        _checkInWorldBossTimer = timerMgr->setTimeout({this, [this] { onCheckInWorldBossTimer(); }}, CHECK_IN_DELAY_MS);
    }
    // One listener however many world-boss maps follow one another.
    if (!rankListening_) {
        evtMgr->listen(PkActivityEvent::PKACTIVITY_ACTIONINFO, this, &ChallengeBossLogic::onRank);
        rankListening_ = true;
    }
}

void ChallengeBossLogic::leaveWorldBossMaps() {
    // Balances the listener added on entry; the flag keeps the two in step, so that the next entry
    // listens again.
    if (rankListening_) evtMgr->cancel(PkActivityEvent::PKACTIVITY_ACTIONINFO, this, &ChallengeBossLogic::onRank);
    rankListening_ = false;
    DialogUtils::OpenPanel(GameFunID::MAIN_QUICK, GameMain::GameFixedUI, nullptr, {});
    // The main quick panel takes the trace's place; without one the trace still goes.
    if (_worldBossTracePanel && _worldBossTracePanel->isOpened) _worldBossTracePanel->Close();
    clearMyRankInfo();
    _worldBossTracePanel = nullptr;
    foldMainScreen(true);
    // The arena is an instance whose map id is no dungeon's, so the step-dungeon service showed its exit button
    // there and does not see it left.
    if (!MapLogic::instance || !MapLogic::instance->isDuplicate()) WorldLogic::HideDuplicateExitButton();
    // Nor does it take back the question of giving the fight up, which the window's end leaves standing.
    if (const Ref<MessageBox3> box = MessageBox3::opened()) box->Close();
    DialogUtils::OpenDialog(GameFunID::CHALLENGE_BOSS_WORLD, {}, false);
}

// Reached directly on an ordinary map change and through the timer on the first map. The map is
// checked again because the player may have left during the two seconds of waiting, and folding
// the main screen elsewhere would leave it folded.
void ChallengeBossLogic::onCheckInWorldBossTimer() {
    _checkInWorldBossTimer = NO_TIMER;
    if (!MapLogic::instance || !IsWorldBossMap(MapLogic::instance->pMapID())) return;
    foldMainScreen(false);
    const Ref<MainBottomRightPanel>& bottomRight = WorldLogic::bottomRightPanel;
    if (bottomRight && bottomRight->isOpened) bottomRight->OpenBottomRightPanel(false);
}

// False on entering a world-boss map, true on leaving; each call with false needs a later one with
// true.
void ChallengeBossLogic::foldMainScreen(bool restore) {
    const Ref<MainTopRightPanel>& topRight = WorldLogic::topRightPanel;
    if (topRight && topRight->isOpened) {
        topRight->ActivityIconList(restore);
        topRight->SetQuvardenAndBossBtnState(restore);
    }
    DistributeLogic::SetActivityPredictPanelActive(restore);
}

// The count-down

void ChallengeBossLogic::onCoolDown(TimerTask& task) {
    // This is the timer's set interval, not measured time, so the records drift if calls are late
    // or skipped, until the next server report replaces them.
    const int elapsed = task.interval;
    // The loop walks a copy of the map, so a change to bossInfos made by something called from
    // here can't upset the iteration. The records themselves are shared, and the new times land in
    // the originals.
    for (const auto& [monsterType, info] : std::map(bossInfos)) {
        info->dealTime -= elapsed;
        if (info->type == CHALLENGEBOSS_TYPE_WORLD) {
            countDownWorld(*info, elapsed);
        } else if (info->type == CHALLENGEBOSS_TYPE_WILD) {
            countDownWild(*info);
        }
    }
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) dialog->RefreshBossList();
    if (_worldBossTracePanel && _worldBossTracePanel->isOpened) {
        _worldBossTracePanel->UpdateTopLeftTime();
        // The inspire button's light follows the boss: it goes out when the boss falls or its window ends.
        _worldBossTracePanel->UpdateBtnInspire();
    }
}

// Runs in every state of the boss. While it waits, overTime is 0 and the end of the method keeps
// isAlive at 0. Once the wait is over the boss is marked alive, and it stays so only if a window
// is found to be running.
void ChallengeBossLogic::countDownWorld(ChallengeBossInfo& info, int elapsed) {
    using I = ChallengeBossInfo;
    if (info.dealTime <= 0) {
        info.dealTime = 0;
        info.isAlive = 1;
        if (info.overTime <= 0) {
            const double g = I::msUntil(I::bossEndTime0), h = I::msUntil(I::bossEndTime1);
            // Only an end less than 20 minutes away belongs to a running window. At 16:05:00 the
            // first end is 900000 ms off and is taken; a one-second tick then leaves 899000. At
            // 17:00 neither fits, overTime stays at 0 and the boss goes back to not alive.
            if (g > 0 && g < I::bossTimeInterval) {
                info.overTime = g;
            } else if (h > 0 && h < I::bossTimeInterval) {
                info.overTime = h;
            }
        }
    }
    info.overTime -= elapsed;
    if (info.overTime <= 0) {
        info.overTime = 0;
        info.isAlive = 0;
    }
}

void ChallengeBossLogic::countDownWild(ChallengeBossInfo& info) {
    if (info.dealTime <= 0) {
        // Must be asked before isAlive is set below, because the old 0 is what shows that the boss
        // has appeared on this very tick. The check itself runs later, off a timer, and by then
        // finds the boss alive.
        if (info.isAlive == 0 && leftWildAtkNum >= 1 && IsFollowed(info.monsterType)) CheckWildBossRedPoint();
        info.dealTime = 0;
        // The band is two seconds wide so that a one-second tick can't step over it: a wait of
        // 30500 becomes 29500 and is caught. The evil bosses differ only in the text of the
        // reminder.
        info.isAlive = 1;
    } else if (info.dealTime > REMIND_FROM && info.dealTime < REMIND_TO && IsFollowed(info.monsterType)) {
        const bool evil = info.monsterType >= FIRST_EVIL_BOSS && info.monsterType <= LAST_EVIL_BOSS;
        RemindMonsterTip::Instance()->Open(evil ? ChallengeBossStrings::EVIL_BOSS_REFRESH_REMINDE_TIP
                                                : ChallengeBossStrings::WILD_BOSS_REFRESH_REMINDE_TIP,
                                           info.monsterType, {this, &ChallengeBossLogic::OpenWildBossPanel});
    }
}

// An unknown boss gives 0, the same as one that is already up. The notice times call this for
// their count-down.
double ChallengeBossLogic::GetWildBossRefreshLeftTime(uint32_t monsterType) const {
    const auto found = bossInfos.find(static_cast<int32_t>(monsterType));
    return found == bossInfos.end() ? 0 : found->second->dealTime;
}

// Red points

void ChallengeBossLogic::CheckWildBossRedPoint() {
    // A pending timer already covers this request, as onWildTimer reads the state when it fires
    // and not when it was asked for.
    if (_wildTimer != NO_TIMER) return;
    _wildTimer = timerMgr->setTimeout({this, [this] { onWildTimer(); }}, RED_POINT_DELAY_MS);
}

// Works the flag out anew from all followed bosses, so it also goes out when the last living one
// dies or is unfollowed. A followed boss without a record, or one of another kind, doesn't count.
void ChallengeBossLogic::onWildTimer() {
    _wildTimer = NO_TIMER;
    isNoticeWildBoss = false;
    for (const auto& [monsterType, followed] : bossRefreshNotices) {
        const auto found = bossInfos.find(monsterType);
        if (followed && found != bossInfos.end() && found->second->type == CHALLENGEBOSS_TYPE_WILD &&
            found->second->isAlive == 1) {
            isNoticeWildBoss = true;
        }
    }
    if (const Ref<DistributeData> data = DistributeLogic::GetData(toText(GameFunID::CHALLENGE_BOSS_BASE))) {
        data->SetRedPointRemind(GameFunID::CHALLENGE_BOSS_WILD_PANEL, isNoticeWildBoss);
        // Sent after the flag is set, so that listeners read the new value.
        evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::CHALLENGE_BOSS_BASE);
    }
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) {
        // The tab asks for more than the hub's entry does: besides a living followed boss,
        // luaAddWildBossAtkTimes must be above 0.
        dialog->SetTabNotify<WildBossPanel>(isNoticeWildBoss && luaAddWildBossAtkTimes > 0);
    }
}

// Followed bosses

bool ChallengeBossLogic::IsFollowed(int32_t monsterType) const {
    // A boss can be present with false, which is how an unfollowed one is remembered, so finding
    // the key is not enough.
    const auto found = bossRefreshNotices.find(monsterType);
    return found != bossRefreshNotices.end() && found->second;
}

void ChallengeBossLogic::SetFollow(int32_t monsterType, bool follow) {
    bossRefreshNotices[monsterType] = follow;
    // Erasing first keeps the boss from being listed twice when it is followed again. The list
    // must be up to date before the save, which sends it whole: 15901 and 15903 go out as
    // "15901-15903".
    std::erase(serverBossNotices, monsterType);
    if (follow) serverBossNotices.push_back(monsterType);
    SaveBossNotice();
    CheckWildBossRedPoint();
}

void ChallengeBossLogic::followType(int32_t monsterType) {
    // Does not overwrite an entry, so a boss the player has unfollowed keeps its false when its
    // level comes round again.
    bossRefreshNotices.try_emplace(monsterType, true);
    MainTopRightNoticeTime::Instance()->AddNoticeMonster(
        static_cast<uint32_t>(monsterType), {this, [this](uint32_t type) { return GetWildBossRefreshLeftTime(type); }});
}

// Follows the wild bosses whose level equals the player's: at level 60 those of level 60, not the
// lower ones. They are not added to serverBossNotices here, so following them this way does not by
// itself get them saved.
void ChallengeBossLogic::initIsNeedNotice() {
    if (!GameMain::isLoginOK || !GameMain::playerInfo || GameMain::playerInfo->level() < AUTO_FOLLOW_MIN_LEVEL) return;
    for (const Ref<Row>& row : ChallengeBossUtils::GetWildBossData()) {
        if (MyJson::GetInt(row, "level") == GameMain::playerInfo->level()) {
            followType(MyJson::GetInt(row, "monsterType"));
        }
    }
}

// Takes in the saved list. Pieces such as "x" or "0" are logged and skipped without losing the
// rest, and a boss already listed is not added again.
void ChallengeBossLogic::initIsNeedNotices(const std::string& str) {
    if (str.empty()) return;
    for (const std::string& piece : split(str, _split)) {
        const auto monsterType = tryParseNumber<int32_t>(piece);
        if (!monsterType || *monsterType == 0) {
            logWarning("A followed boss that is no monster type: '{}'", piece);
            continue;
        }
        if (std::find(serverBossNotices.begin(), serverBossNotices.end(), *monsterType) == serverBossNotices.end())
            serverBossNotices.push_back(*monsterType);
        followType(*monsterType);
    }
    CheckWildBossRedPoint();
}

void ChallengeBossLogic::SaveBossNotice() {
    // The empty list is saved too, or an unfollowed last boss would return at the next login.
    SystemClientControlLogic::Save(ClientControlAction::TYPE_BOSS_NOTICE, join(serverBossNotices, "-"));
}

// Wild kills

void ChallengeBossLogic::CheckWildRemind() {
    // The timer id doubles as the quiet flag: the first call shows the message at once, and
    // further calls within ten seconds do nothing.
    if (remindTimer != NO_TIMER) return;
    MessageLogic::ShowErrorMessage(ChallengeBossStrings::WILD_BOSS_STRINGS[3]);
    remindTimer = timerMgr->setTimeout({this, [this] { remindTimer = NO_TIMER; }}, REMIND_QUIET_MS);
}

int ChallengeBossLogic::GetWildCanBuyAtkNum() const {
    const auto vip = static_cast<int>(GameMain::playerInfo ? GameMain::playerInfo->vipLevel() : 0);
    // VIP 0 may buy once, VIP 1 and 2 twice, and from VIP 3 on the number equals the VIP level.
    if (vip == 0) return 1;
    return vip <= 2 ? 2 : vip;
}

// The price that belongs to `num` alone, not a running total: 50 for 1 and 2, 100 from 3 on.
int ChallengeBossLogic::GetWildBuyAtkNumCost(int num) {
    constexpr int CHEAP = 50, DEAR = 100, CHEAP_PURCHASES = 2;
    return num <= CHEAP_PURCHASES ? CHEAP : DEAR;
}

bool ChallengeBossLogic::CheckWorldBossActivityTime(bool isNotify) {
    using I = ChallengeBossInfo;
    const int now = clockDigits(GameMain::timerMgr->serverDateTime().format("HH:mm:ss"));
    // Both ends count as open: 162000 is still inside the first window and 162001 is not. The
    // message appears only when the answer is no and the caller asked for it.
    const bool on = (now >= clockDigits(I::bossStartTime0) && now <= clockDigits(I::bossEndTime0)) ||
                    (now >= clockDigits(I::bossStartTime1) && now <= clockDigits(I::bossEndTime1));
    if (!on && isNotify) MessageLogic::ShowErrorMessage(ChallengeBossStrings::INSPIRE_NOT_ACTIVITY);
    return on;
}

bool ChallengeBossLogic::IsWorldBossMap(int64_t mapID) {
    return mapID >= FIRST_WORLD_BOSS_MAP && mapID <= LAST_WORLD_BOSS_MAP;
}

void ChallengeBossLogic::OpenWildBossPanel(int monsterType) {
    DialogUtils::OpenDialog(GameFunID::CHALLENGE_BOSS_WILD_PANEL, monsterType, false);
}

// Takes the player to the boss named in a reminder. Both refusals, no flying from here and a map
// above the player's level, come before anything is changed, so a refused click leaves the
// automatic fight running.
void ChallengeBossLogic::onRemindBtnGoWildBossClick(int monsterType) {
    const Ref<Row> monster = MonsterUtils::getMonsterData(static_cast<uint32_t>(monsterType));
    if (!monster) return;
    MapLogic& map = *MapLogic::instance;
    const int64_t mapID = MyJson::GetLong(monster, "mapid");
    if (!map.IsCanFly(true, {}, map.pMapID())) {
        return MessageLogic::ShowErrorMessage(SystemStrings::TRANSFER_TEXTS[CANNOT_FLY]);
    }
    const Ref<Row> bossMap = MapUtils::GetMapData(mapID);
    if (MyJson::GetInt(bossMap, "level") > GameMain::playerInfo->level()) {
        return MessageLogic::ShowErrorMessage(SystemStrings::TRANSFER_TEXTS[MAP_TOO_HIGH]);
    }
    AutoFightLogic::Stop();
    map.QueryChangeLine(1, 0);
    // The transfer is needed only from another map. The run to the boss's own position is
    // requested in both cases, with the boss's map id, since the transfer aims at the map's
    // landing point and not at the boss.
    if (mapID != map.pMapID()) {
        map.RequestTransfer(mapID, MyJson::GetUShort(bossMap, "happyflyx"), MyJson::GetUShort(bossMap, "happyflyy"),
                            true, false);
    }
    map.AutoRunToMpos(mapID, MyJson::GetUShort(monster, "posx"), MyJson::GetUShort(monster, "posy"), true, 0, true,
                      true, static_cast<uint64_t>(monsterType));
}

}  // namespace jade

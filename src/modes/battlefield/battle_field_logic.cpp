/*
 * Keeps the client's picture of the battlefield and turns server messages into panel updates,
 * reminders and entry checks. Requests leave through QueryBattleField; answers arrive at the
 * handlers routed in init, which store the value first and then refresh a panel if it is open. The
 * boss list is shared state: OnBossString replaces its records, the timer counts them down in
 * place, and the panels are told to redraw. Entering only sends a request; the trace panel and
 * exit button follow when onMapChanged reports the map. init has to run first, since it creates
 * the list that the other methods use without a check.
 */
#include "modes/battlefield/battle_field_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/lua/lua_hook.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/remind_picture_tips.h"
#include "hud/panels/main_top_right_panel.h"
#include "items/logic/item_logic.h"
#include "modes/battlefield/battle_field_const.h"
#include "modes/battlefield/battle_field_panel.h"
#include "modes/battlefield/battle_field_tips.h"
#include "modes/battlefield/battle_field_trace_panel.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"

namespace jade {
namespace {

using BattleFieldStrings::BATTLE_FIELD_STRINGS;

// The least number of parts an entry must have; further parts of a boss entry are ignored.
constexpr int BOSS_FIELDS = 3, KILLER_FIELDS = 4;
constexpr int BOSS_TICK_MS = 1000;

// Message parameters are 64 bits wide but carry 32-bit numbers, and this keeps the low half with
// its sign: 4294967295 becomes -1.
int32_t low32(int64_t value) {
    return static_cast<int32_t>(value);
}

// Text that is no number reads as 0, so a killer with a broken time sorts behind those with a real
// one.
template <class T>
T numberOr0(std::string_view text) {
    return tryParseNumber<T>(text).value_or(0);
}

/// "time-id-name-power": the name may itself hold "-", so it is all between the second and the last one.
BossKillerInfo killerOf(const std::string& field) {
    // The field must not be empty; OnKillerData skips empty ones.
    const std::vector<std::string> parts = split(field, '-');
    BossKillerInfo killer;
    killer.killTime = numberOr0<int64_t>(parts[0]);
    if (parts.size() > 1) killer.userID = numberOr0<uint64_t>(parts[1]);
    if (parts.size() >= KILLER_FIELDS) {
        // The 2 stands for the two dashes before the name. In "1700-42-A-B-900" the name starts at
        // 4 + 2 + 2 = 8 and ends at 15 - 3 - 1 = 11, which gives "A-B".
        const size_t nameStart = parts[0].size() + parts[1].size() + 2;
        const size_t nameEnd = field.size() - parts.back().size() - 1;
        killer.userName = field.substr(nameStart, nameEnd - nameStart);
        killer.userFightPower = numberOr0<int64_t>(parts.back());
    } else {
        // A short record is still kept with the parts it has, unlike a broken boss entry, which is
        // dropped.
        logWarning("battlefield: a killer record without its four fields: {}", field);
        if (parts.size() > 2) killer.userName = parts[2];
    }
    return killer;
}

}  // namespace

void BattleFieldLogic::init() {
    instance = this;
    bossInfo = make<BattleFieldBossList>();
    MsgAction::route(MsgAction::ACTION_BATTLE_FIELD, {this, &BattleFieldLogic::OnBattleFieldAction});
    MsgString::route(MsgString::STRING_TYPE_BATTLE_FIELD_BOSS, {this, &BattleFieldLogic::OnBossString});
    MsgString::route(MsgString::STRING_TYPE_BATTLE_FIELD_OPEN, {this, &BattleFieldLogic::OnKillerData});
    evtMgr->listen(CommonEvent::VIP_INFO_QUERY, this, &BattleFieldLogic::query);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &BattleFieldLogic::initOpen);
}

void BattleFieldLogic::onRelogin() {
    battleFieldPanel = nullptr;
    battleFieldTracePanel = nullptr;
    // A panel that still holds the old list keeps it until it takes the list again.
    bossInfo = make<BattleFieldBossList>();
    bossAliveInfos.clear();
    killerInfo.clear();
    ticketLeft = bossCardFreeTicket = 0;
    fellThere = false;
    // -1 marks a count not yet received, as 0 could be a real answer.
    playercount = -1;
    bossTimer.clear();
    remindTimer.clear();
    remindMonsterTimer.clear();
    delayHideTimer.clear();
    xianqi = 0;
    // isFirst makes the next boss list count as the first after a login again, and isNotice brings
    // back the question before a ticket is spent.
    isFirst = isNotice = true;
    bossRefreshNotices.clear();
}

void BattleFieldLogic::initLogin() {}

void BattleFieldLogic::LoginOK() {
    QueryBattleField(QUERY_BOSS);
    QueryBattleField(QUERY_DATA);
}

void BattleFieldLogic::MidNight() {
    // The new day gives the free entries back: the boss page left open counts them, and its tab lights again.
    QueryBattleField(QUERY_DATA);
}

void BattleFieldLogic::initOpen(int funID) {
    // onData marks the red point only while this tag is open, so the count is asked for again once
    // the tag opens.
    if (funID == GameFunID::CHALLENGE_BOSS_BATTLE_FIELD) QueryBattleField(QUERY_DATA);
}

void BattleFieldLogic::query() {
    QueryBattleField(QUERY_DATA);
    // Only the first query of the process asks.
    evtMgr->cancel(CommonEvent::VIP_INFO_QUERY, this, &BattleFieldLogic::query);
}

void BattleFieldLogic::QueryBattleField(int actType, int monsterID) {
    MsgAction::sendBattleFieldAction(actType, monsterID);
}

// Replies

void BattleFieldLogic::OnBattleFieldAction(const ActionInfo& info) {
    switch (info.param1) {
        // The free entries left are a difference: 3 and 1 give 2.
        case QUERY_DATA: return onData(low32(info.param3) - low32(info.param4));
        case QUERY_COUNT: playercount = low32(info.param2); return;
        case QUERY_XIANQI: return onXianqi(low32(info.param2));
        // Boss and killer lists have no case here because they come as strings, to OnBossString
        // and OnKillerData.
        default: return;
    }
}

Ref<BattleFieldPanel> BattleFieldLogic::openedPanel() {
    const Ref<BattleFieldPanel> panel = UIMgr::GetOpenedUI<BattleFieldPanel>(GameFunID::CHALLENGE_BOSS_BATTLE_FIELD);
    // Remembered even when the panel is closed or null. The one-second timer then uses this handle
    // instead of searching for the panel on each tick.
    battleFieldPanel = panel;
    return panel && panel->isOpened ? panel : nullptr;
}

void BattleFieldLogic::onData(int32_t freeTickets) {
    bossCardFreeTicket = freeTickets;
    if (const Ref<BattleFieldPanel> panel = openedPanel()) panel->RefreshTicketCount(BossCardFreeTicket());
    const Ref<DistributeData> family = DistributeLogic::GetData(toText(GameFunID::CHALLENGE_BOSS_BASE));
    if (family && DistributeLogic::IsOpen(GameFunID::CHALLENGE_BOSS_BATTLE_FIELD)) {
        // Also runs with no entries left, so that the mark goes out after the last one is used.
        family->SetRedPointRemind(GameFunID::CHALLENGE_BOSS_BATTLE_FIELD, bossCardFreeTicket > 0);
        evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::CHALLENGE_BOSS_BASE);
    }
}

void BattleFieldLogic::onXianqi(int32_t value) {
    // Stored whether or not the trace is open, because onExitDuplicate decides by it.
    xianqi = value;
    if (const Ref<BattleFieldTracePanel> trace = battleFieldTracePanel.lock(); trace && trace->isOpened) {
        trace->RefreshXianqi(value);
    }
}

// Each message is the full list, as "id=alive=time" entries joined by "|". "101=1=0|102=0=30"
// gives two records, the second with 30 seconds to go.
void BattleFieldLogic::OnBossString(const std::string& str) {
    std::vector<BattleFieldBoss>& records = bossInfo->records;
    records.clear();
    for (const std::string& entry : split(str, '|')) {
        const std::vector<std::string> fields = split(entry, '=');
        // An empty message or a trailing "|" yields an empty entry, which is no error and is
        // passed over without a warning.
        if (fields[0].empty()) continue;
        const auto id = tryParseNumber<int32_t>(fields[0]);
        const auto alive = fields.size() >= BOSS_FIELDS ? tryParseNumber<int32_t>(fields[1]) : std::nullopt;
        const auto time = fields.size() >= BOSS_FIELDS ? tryParseNumber<int32_t>(fields[2]) : std::nullopt;
        if (!id || !alive || !time) {
            logWarning("battlefield: a boss entry that is not three numbers: {}", entry);
            continue;
        }
        records.push_back({{"id", *id}, {"alive", *alive}, {"time", *time}});
        // try_emplace adds a boss seen for the first time as not followed and leaves an existing
        // choice alone; a plain assignment would unfollow each boss with every list.
        bossRefreshNotices.try_emplace(*id, false);
    }
    // The order matters: the reminders compare the new records with the old alive states, which
    // the next call overwrites.
    refreshMonsterNotices();
    refreshBossAliveInfos();
    if (const Ref<BattleFieldPanel> panel = openedPanel()) panel->RefrshBossRenders();
    // The trace takes the list at once: after a login on the battlefield the one list may be the first, which starts
    // no countdown to build its rows.
    if (const Ref<BattleFieldTracePanel> trace = battleFieldTracePanel.lock(); trace && trace->isOpened) {
        trace->RefreshBossTime();
    }
    // The first list after a login starts no countdown; the next one does, and it runs until the relogin.
    if (bossTimer.pending() || isFirst) {
        isFirst = false;
    } else {
        bossTimer.setInterval({this, &BattleFieldLogic::onBossTimer}, BOSS_TICK_MS);
    }
}

void BattleFieldLogic::refreshMonsterNotices() {
    // With no earlier list there is nothing to compare, so bosses already alive at login raise no
    // reminder.
    if (bossAliveInfos.empty()) return;
    const std::vector<BattleFieldBoss> records = bossInfo->records;  // a reminder's handler may refill the list
    // Old and new states are paired by position, which relies on the lists naming the bosses in
    // the same order. The second bound covers a list that has grown.
    for (size_t i = 0; i < records.size() && i < bossAliveInfos.size(); ++i) {
        const int32_t id = records[i].at("id");
        const auto followed = bossRefreshNotices.find(id);
        if (followed == bossRefreshNotices.end() || !followed->second) continue;
        // Only the step from 0 to 1 counts, so a boss that stays alive over several lists is
        // announced once.
        if (records[i].at("alive") == 1 && bossAliveInfos[i] == 0) {
            RemindMonsterTip::Instance()->Open(BATTLE_FIELD_STRINGS[19], id,
                                               {this, &BattleFieldLogic::OpenBattleFieldPanel});
        }
    }
}

void BattleFieldLogic::refreshBossAliveInfos() {
    bossAliveInfos.clear();
    for (const BattleFieldBoss& record : bossInfo->records) bossAliveInfos.push_back(record.at("alive"));
}

void BattleFieldLogic::onBossTimer() {
    for (BattleFieldBoss& record : bossInfo->records) {
        // The countdown stops at 0 and leaves "alive" untouched; a boss becomes alive only through
        // a new list.
        if (record["time"] > 0) --record["time"];
    }
    if (const Ref<BattleFieldPanel> panel = battleFieldPanel.lock(); panel && panel->isOpened) {
        panel->RefreshBossTimes();
    }
    if (const Ref<BattleFieldTracePanel> trace = battleFieldTracePanel.lock(); trace && trace->isOpened) {
        trace->RefreshBossTime();
    }
}

double BattleFieldLogic::GetBattleFieldBossRefreshLeftTime(uint32_t monsterType) const {
    for (const BattleFieldBoss& record : bossInfo->records) {
        // Records hold seconds and the result is in milliseconds: 30 gives 30000. A boss missing
        // from the list gives 0, the same as one whose time has run out.
        if (record.at("id") == static_cast<int32_t>(monsterType)) return record.at("time") * 1000;
    }
    return 0;
}

void BattleFieldLogic::OnKillerData(const std::string& str) {
    killerInfo.clear();
    const std::vector<std::string> fields = split(str, '|');
    // Starts at 1 because the first part is not a killer record.
    for (size_t i = 1; i < fields.size(); ++i) {
        if (!fields[i].empty()) killerInfo.push_back(killerOf(fields[i]));
    }
    // Newest first; the stable sort leaves kills of the same time in the order received, so times
    // 5, 9, 9 become 9, 9, 5 with the two nines unswapped.
    std::stable_sort(killerInfo.begin(), killerInfo.end(),
                     [](const BossKillerInfo& a, const BossKillerInfo& b) { return a.killTime > b.killTime; });
    // The records are kept in any case, but the tip opens only over an open battlefield panel.
    if (openedPanel()) BattleFieldKillRecordTips::Instance()->Open();
}

bool BattleFieldLogic::isFollowed(int32_t monsterType) const {
    const auto found = bossRefreshNotices.find(monsterType);
    return found != bossRefreshNotices.end() && found->second;
}

bool BattleFieldLogic::setFollowed(int32_t monsterType, bool follow) {
    const auto found = bossRefreshNotices.find(monsterType);
    // Only bosses that some list has named can be followed; for others nothing is stored and the
    // caller gets false.
    if (found == bossRefreshNotices.end()) return false;
    found->second = follow;
    return true;
}

// Entering and leaving

void BattleFieldLogic::OnQueryEnter() {
    // Before the flight check, which refuses on the battlefield's map as on any dungeon's and would not say why.
    if (IsInMap()) return MessageLogic::ShowErrorMessage(BATTLE_FIELD_STRINGS[17]);
    if (!MapLogic::instance->IsCanFly(true, BATTLE_FIELD_STRINGS[0], -1)) return;
    // Without a map row the level check is skipped. With a required level of 60, a hero of 59 is
    // refused and one of 60 goes on.
    if (const Ref<Row> map = MapUtils::GetMapData(BattleFieldConst::BATTLE_FIELD_MAPID)) {
        const int level = MyJson::GetInt(map, "level");
        if (level > static_cast<int>(GameMain::playerInfo->level())) {
            return MessageLogic::ShowErrorMessage(formatText(BATTLE_FIELD_STRINGS[21], level));
        }
    }
    // Free entries go first and need neither a ticket nor the question below.
    if (bossCardFreeTicket >= 1) return enter();
    if (ItemLogic::instance->CheckItemCountInPackage(BattleFieldConst::BATTLE_FIELD_TICKET) == 0) {
        evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, BattleFieldConst::BATTLE_FIELD_TICKET);
        return;
    }
    // Reached only when a ticket would be spent. The tip then takes over through its callback, so
    // nothing is sent from here.
    if (isNotice) {
        const Ref<BattleFieldNoticeTips> tip = BattleFieldNoticeTips::Instance();
        tip->noticeCallBack = {this, &BattleFieldLogic::noticeTipsCallback};
        tip->Open();
        return;
    }
    enter();
}

void BattleFieldLogic::enter() {
    QueryBattleField(QUERY_ENTER);
    // Closes the boss dialog at once, without waiting for the server's answer.
    closeBossDialog();
}

void BattleFieldLogic::closeBossDialog() {
    const Ref<DialogBase> dialog = UIMgr::GetDialogByType<DialogBase>(GameFunID::CHALLENGE_BOSS_BASE);
    // The dialog is closed only if open, since entry may be asked for from elsewhere.
    if (dialog && dialog->isOpened) DialogUtils::CloseDialog(dialog, true);
}

void BattleFieldLogic::OpenBattleFieldPanel(int monsterType) {
    DialogUtils::OpenDialog(GameFunID::CHALLENGE_BOSS_BATTLE_FIELD, Value(monsterType), false);
}

bool BattleFieldLogic::IsInMap() const {
    return MapLogic::instance && MapLogic::instance->pMapID() == BattleFieldConst::BATTLE_FIELD_MAPID;
}

void BattleFieldLogic::onMapChanged(int64_t, int64_t pMapID, int64_t) {
    if (pMapID == BattleFieldConst::BATTLE_FIELD_MAPID) {
        openTracePanel();
        // A second report of the same map must not restart a delay that is already running.
        if (!delayHideTimer.pending()) {
            delayHideTimer.setTimeout({this, &BattleFieldLogic::onDelayHideMainBtn}, HIDE_MAIN_BUTTONS_MS);
        }
    }
    // Each map change comes through here, so the last map tells whether the hero has just left the
    // battlefield.
    if (pMapID != BattleFieldConst::BATTLE_FIELD_MAPID && MapLogic::instance &&
        MapLogic::instance->lastMapId() == BattleFieldConst::BATTLE_FIELD_MAPID) {
        // Otherwise a hero who leaves within the delay would lose the main buttons on the next
        // map.
        delayHideTimer.clear();
        WorldLogic::HideDuplicateExitButton();
        // The hour's end sends the hero home by itself: there is nothing left to leave.
        exitQuestion.reset();
    }
}

void BattleFieldLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) {
    if (roleID != GameMain::heroId() ||
        std::find(changedIDs.begin(), changedIDs.end(), StatusTypes::STATUS_DIE) == changedIDs.end()) {
        return;
    }
    // A hero who left alive, by the exit or at the hour's end, or rose at home, dies there as anywhere else.
    if (!StatusLogic::heroHas(StatusTypes::STATUS_DIE)) {
        fellThere = false;
    } else if (IsInMap()) {
        fellThere = true;
    }
}

void BattleFieldLogic::openTracePanel() {
    // Asks for a fresh list on entry, so that the trace does not start from the one received at
    // login.
    QueryBattleField(QUERY_BOSS);
    DialogUtils::OpenPanel(GameFunID::TRACE_BATTLE_FIELD, GameMain::GameFixedUI, nullptr, {});
    // Looked up only while the handle is empty; forgetTracePanel empties it again.
    if (!battleFieldTracePanel) {
        battleFieldTracePanel = UIMgr::GetPanelByType<BattleFieldTracePanel>(GameFunID::TRACE_BATTLE_FIELD);
    }
    WorldLogic::ShowDuplicateExitButton({this, &BattleFieldLogic::onExitDuplicate});
}

void BattleFieldLogic::forgetTracePanel(const BattleFieldTracePanel* panel) {
    // The comparison keeps an older panel from wiping the handle of a newer one.
    if (battleFieldTracePanel.get() == panel) battleFieldTracePanel = nullptr;
}

void BattleFieldLogic::onDelayHideMainBtn() {
    delayHideTimer.clear();
    const Ref<MainTopRightPanel>& topRight = WorldLogic::topRightPanel;
    // The delay may end while the panel is closed, and then nothing is switched.
    if (topRight && topRight->isOpened) {
        topRight->ActivityIconList(false);
        topRight->SetQuvardenAndBossBtnState(false);
    }
}

void BattleFieldLogic::onExitDuplicate() {
    // Leaving costs the remaining qi, so with none left there is nothing to confirm.
    if (xianqi == 0) return QueryBattleField(QUERY_EXIT);
    // This object owns the answer's callback, which is how onMapChanged can withdraw the question
    // by dropping it.
    exitQuestion = make<Object>();
    MessageBox4::instance()->Show(BATTLE_FIELD_STRINGS[15],
                                  {exitQuestion, [this](bool confirmed) { onBtnClickCallBack(confirmed); }}, "确  认",
                                  "取  消");
}

void BattleFieldLogic::onBtnClickCallBack(bool confirmed) {
    if (confirmed) QueryBattleField(QUERY_EXIT);
}

// Reminders

void BattleFieldLogic::CheckBossRemind() {
    // While the timer runs, further hits stay silent, so the message appears at most once per
    // REMIND_MS.
    if (remindTimer.pending()) return;
    MessageLogic::ShowErrorMessage(BATTLE_FIELD_STRINGS[16]);
    remindTimer.setTimeout({this, &BattleFieldLogic::overRemindTime}, REMIND_MS);
}

void BattleFieldLogic::overRemindTime() {
    remindTimer.clear();
}

void BattleFieldLogic::CheckMonsterRemind() {
    // Has a timer of its own, so that a boss message does not silence the one about monsters.
    if (remindMonsterTimer.pending()) return;
    MessageLogic::ShowErrorMessage(BATTLE_FIELD_STRINGS[20]);
    remindMonsterTimer.setTimeout({this, &BattleFieldLogic::overMonsterRemindTime}, REMIND_MS);
}

void BattleFieldLogic::overMonsterRemindTime() {
    remindMonsterTimer.clear();
}

bool BattleFieldLogic::IsHaveBOSSCard() {
    // Static, so the hook is made at the first call and reused afterwards.
    static const LuaHook checkHasCard{"WelfareLogic.CheckHasCard"};
    return checkHasCard.ask(false, BOSS_CARD);
}

void BattleFieldLogic::checkVIPCallBack(bool isCheck) {
    if (isCheck) DialogUtils::OpenDialog(GameFunID::VIP_4, {}, true);
}

}  // namespace jade

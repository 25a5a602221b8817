/*
 * Sends the personal dreamland's requests to the server and writes the replies into the boss
 * records and the time left. Entering is checked here first, so a refused hero causes no request.
 * The replies about revivals and first kills look up the map in _DictBossInfosByMapID and are
 * dropped when it has no entry there. The time reply is stored before the red point, the dialog
 * and the trace panel are refreshed.
 */
#include "modes/bosses/challenge_dreamland_logic.h"

#include <algorithm>

#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/date_time.h"
#include "hud/gate/distribute_logic.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/dreamland_boss_panel.h"
#include "modes/bosses/dreamland_trace_panel.h"
#include "modes/bosses/msg_dreamland_boss.h"
#include "net/commander.h"
#include "net/messages/msg_action.h"
#include "quests/guides/hotspot_mgr.h"
#include "social/messages/message_logic.h"
#include "startup/loading/load_scene_panel.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace ChallengeBossStrings;

constexpr int KILLED_INFO_PANEL = 6840000;
// The highest bit read from the first-kill mask. The loop in OnFirstKill includes it, so at most
// 31 bosses of a map, bits 0 to 30, take a flag.
constexpr int MAX_FIRST_KILL_BIT = 30;
constexpr auto MOMENT = "yyyyMMddHHmmss";

/// Milliseconds on the server clock of a moment written as 14 digits in server time; 0 for "0" or junk.
double momentOf(const std::string& digits) {
    if (digits.empty() || digits == "0") return 0;
    const auto moment = DateTime::tryParse(digits, MOMENT);
    return moment ? static_cast<double>(moment->milliseconds()) : 0;
}

}  // namespace

// Requests

void ChallengeDreamlandLogic::toQueryAllBossDeadTime(int mapID) {
    MsgDreamlandBoss::ToQueryAllBossDeadTime(mapID);
}

void ChallengeDreamlandLogic::toQueryFirstBossKill(int mapID) {
    MsgDreamlandBoss::ToQueryFirstBossKill(mapID);
}

void ChallengeDreamlandLogic::toQueryTimeleft() {
    MsgDreamlandBoss::ToQueryTimeleft();
}

void ChallengeDreamlandLogic::ToExit() {
    // Outside the dreamland this sends nothing, so callers need no check of their own.
    if (_inDuplicate) MsgDreamlandBoss::ToExit();
}

// True means that the request went out, not that the hero has arrived;
// DreamlandBossPanel::challengeBoss keeps its dialog open on false.
bool ChallengeDreamlandLogic::ToEnter(int mapID, int posX, int posY, int monsterType) {
    MapLogic& map = *MapLogic::instance;
    // Before the flight check, which refuses in every dungeon with words of its own.
    if (map.IsDuplicate(0)) {
        MessageLogic::ShowErrorMessage(DREAMLAND_BOSS_STRINGS[5]);
        return false;
    }
    if (!map.IsCanFly(true)) return false;
    const auto& list = GetSelfBossListByMap(mapID);
    // The first boss of the list sets the level for the whole map. The empty test has to come
    // first, as front() on an empty list is undefined; a map without bosses is refused with the
    // same message.
    if (list.empty() || PlayerInfo::heroLevel() < list.front()->level()) {
        MessageLogic::ShowErrorMessage(DREAMLAND_BOSS_STRINGS[6]);
        return false;
    }
    const auto boss = std::ranges::find_if(list, [&](const auto& info) { return info->monsterType() == monsterType; });
    // Only a listed boss known to be dead is refused. A monster type missing from the list passes,
    // since the request carries just the map and the position.
    if (boss != list.end() && !(*boss)->isAlive()) {
        MessageLogic::ShowErrorMessage(DREAMLAND_BOSS_STRINGS[7]);
        return false;
    }
    MsgDreamlandBoss::ToEnter(mapID, posX, posY);
    return true;
}

// Replies

void ChallengeDreamlandLogic::OnAllBossDeadTime(int mapID, const std::string& strInfo) {
    const auto found = _DictBossInfosByMapID.find(mapID);
    if (found == _DictBossInfosByMapID.end()) return;
    std::map<int32_t, double> revivals;
    // Entries are "type|moment", joined by '-'. For "7|0-8", boss 7 gets 0, while the second entry
    // has no moment and is logged and skipped without losing the others.
    for (const std::string& entry : split(strInfo, '-')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = split(entry, '|');
        const auto type = parts.size() >= 2 ? tryParseNumber<int32_t>(parts[0]) : std::nullopt;
        const auto moment = parts.size() >= 2 ? tryParseNumber<int64_t>(parts[1]) : std::nullopt;
        if (!type || !moment) {
            logError("Error:解析个人BOSS信息异常,mapID = {} ,strInfo = {}", mapID, strInfo);
            continue;
        }
        // If a type occurs twice, its first entry counts.
        revivals.try_emplace(*type, momentOf(toText(*moment)));
    }
    // Loops over a copy, so a change to the stored list while a record is being updated cannot
    // invalidate the loop.
    for (const Ref<ChallengeDreamlandBossInfo>& info : std::vector(found->second)) {
        const auto revival = revivals.find(info->monsterType());
        // A boss that the reply leaves out is set back to 0 and so does not keep an outdated time.
        info->setResetTime(revival == revivals.end() ? 0 : revival->second);
    }
}

void ChallengeDreamlandLogic::OnTimeLeft(int64_t secs, const std::string& nDupEndTime) {
    // Seconds become milliseconds: 90 is stored as 90000.
    _timeLeft = static_cast<double>(secs) * 1000;
    _dupEndTime = momentOf(nDupEndTime);
    applyRedPoint();
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened())
        dialog->RefreshDreamlandLeftTime(GetLeftTime());
    if (_TracelPanel && _TracelPanel->isOpened) _TracelPanel->UpdateTopPart();
}

void ChallengeDreamlandLogic::OnKilledInfo(const std::string& strInfo) {
    DialogUtils::OpenPanel(KILLED_INFO_PANEL, GameMain::GameDialogUI, nullptr, strInfo);
}

void ChallengeDreamlandLogic::OnFirstKill(int64_t mapID, int64_t isFirstKill) {
    const auto found = _DictBossInfosByMapID.find(static_cast<int32_t>(mapID));
    if (found == _DictBossInfosByMapID.end()) return;
    // Bit i belongs to the boss at index i, so the order of the list matters. A mask of 5, binary
    // 101, marks the first and third boss and clears the second.
    for (size_t i = 0; i < found->second.size() && i <= MAX_FIRST_KILL_BIT; ++i) {
        found->second[i]->setFirstKill(((isFirstKill >> i) & 1) != 0);
    }
}

void ChallengeDreamlandLogic::OnQueryDreamlandFirstFresh(bool isOpen) {
    if (!isOpen && DistributeLogic::IsOpen(GameFunID::CHALLENGE_BOSS_DREAMLAND)) MsgAction::ToOpenDreamlandFirstFresh();
}

void ChallengeDreamlandLogic::onDistributeOpenTag() {
    MsgAction::ToQueryDreamlandFirstFresh();
    // While the gate is closed the listener stays, and each further event sends the query again.
    // Once it is open, the listener is removed.
    if (!DistributeLogic::IsOpen(GameFunID::CHALLENGE_BOSS_DREAMLAND)) return;
    evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &ChallengeDreamlandLogic::onDistributeOpenTag);
    listensForOpening_ = false;
}

}  // namespace jade

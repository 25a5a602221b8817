/*
 * Holds the hero's dungeon hall: builds it from the table, keeps it in step with level, login and
 * midnight, and checks an entry or a sweep before passing it to CommonStepDuplicateLogic, which
 * does the asking. One DuplicateData per row is shared by several indexes, so a value set through
 * one is seen through all. initReady fills the indexes, LoginOK sets the active flags and sends
 * the first queries, and onRelogin empties everything so that it can be built again. Finished
 * sweeps and unlock steps come back here and are turned into an event or a success panel.
 */
#include "modes/dungeons/duplicate_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "modes/battlefield/battle_field_trace_panel.h"
#include "modes/challenges/expedition_tips.h"
#include "modes/challenges/limit_challenge_panel.h"
#include "modes/challenges/limit_challenge_trace.h"
#include "modes/challenges/seal_monster_panel.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/daily_duplicate_panel.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_dialog.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_trace.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/dungeons/self_challenge_panel.h"
#include "modes/dungeons/sweep_info.h"
#include "modes/dungeons/unlock_dup_over_success_panel.h"
#include "modes/dungeons/unlock_duplicate_trace.h"
#include "modes/god_travel/god_travel_panel.h"
#include "modes/god_travel/god_travel_trace_panel.h"
#include "modes/treasure_cave/treasure_cave_panel.h"
#include "modes/treasure_cave/treasure_cave_trace_panel.h"
#include "social/messages/message_logic.h"
#include "social/team/team_duplicate_list_panel.h"
#include "social/team/team_duplicate_panel.h"
#include "social/team/team_seal_evil_panel.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

// Dereferences without a test, so the step logic must exist before anything here runs. The Ref is
// a temporary: the returned reference is good only while something else owns the object, and
// should not be stored.
CommonStepDuplicateLogic& steps() {
    return *Ref<CommonStepDuplicateLogic>(CommonStepDuplicateLogic::Instance);
}

/// The hall's notices follow the replies of every feature in its tabs; a look each second lights its icon in time.
constexpr int ICON_NOTIFY_CHECK_MS = 1000;

// Gives a pointer into the map, null for an unknown id; don't hold it across a change of the map.
const Ref<DuplicateData>* findIn(const DuplicateLogic::Datas& datas, int duplicateID) {
    const auto known = datas.find(duplicateID);
    return known == datas.end() ? nullptr : &known->second;
}

}  // namespace

void DuplicateLogic::init() {
    instance = this;
    // Created once and then only cleared and refilled, which is why the sweep and relogin code use
    // it without a null test.
    sweepInfo_ = make<SweepInfo>();
    DialogUtils::Register<DuplicateDialog>(GameFunID::DUPLICATE_BASE);
    DialogUtils::RegisterPanel<SelfChallengePanel>(GameFunID::DUPLICATE_SELF_PANEL);
    DialogUtils::RegisterPanel<DailyDuplicatePanel>(GameFunID::DUPLICATE_SELF_DAILY);
    DialogUtils::RegisterPanel<DuplicateTrace>(GameFunID::TRACE_DUPLICATE);
    DialogUtils::RegisterPanel<UnLockDuplicateTrace>(GameFunID::TRACE_UNLOCK_DUPLICATE);
    DialogUtils::RegisterPanel<TeamDuplicateListPanel>(GameFunID::DUPLICATE_TEAM_LIST);
    DialogUtils::RegisterPanel<TeamSealEvilPanel>(GameFunID::DUPLICATE_SEAL_EVIL);
    DialogUtils::RegisterPanel<TeamDuplicatePanel>(GameFunID::DUPLICATE_TEAM);
    DialogUtils::RegisterPanel<LimitChallengePanel>(GameFunID::DUPLICATE_SELF_LIMITCHALLENGE);
    DialogUtils::RegisterPanel<LimitChallengeTrace>(GameFunID::TRACE_LIMITCHALLENGE);
    DialogUtils::RegisterPanel<ExpeditionTracePanel>(GameFunID::TRACE_EXPEDITION);
    DialogUtils::RegisterPanel<SealMonsterPanel>(GameFunID::DUPLICATE_SEAL_MONSTER);
    DialogUtils::RegisterPanel<SealMonsterTracePanel>(GameFunID::TRACE_SEAL_MONSTER);
    DialogUtils::RegisterPanel<BattleFieldTracePanel>(GameFunID::TRACE_BATTLE_FIELD);
    DialogUtils::RegisterPanel<TreasureCavePanel>(GameFunID::DUPLICATE_SELF_TREASURE);
    DialogUtils::RegisterPanel<TreasureCaveTracePanel>(GameFunID::TRACE_TREASURE_CAVE);
    DialogUtils::RegisterPanel<GodTravelPanel>(GameFunID::DUPLICATE_SELF_GOD_TRAVEL);
    DialogUtils::RegisterPanel<GodTravelDuplicateTracePanel>(GameFunID::TRACE_GOD_TRAVEL);
}

void DuplicateLogic::initReady() {
    DuplicateUtils::GetDailyDuplicate();
    buildHall();
}

// Appends to the daily and team lists without emptying them, so a second run needs onRelogin in
// between or both lists would hold their dungeons twice.
void DuplicateLogic::buildHall() {
    for (const Ref<Row>& row : DuplicateUtils::GetAllDuplicateShallDatas()) {
        const Ref<DuplicateData> data = make<DuplicateData>(row);
        data->setCanQuickFight(data->sort() == DuplicateConst::DUPLICATE_TYPE_DAILY);
        duplicateDatas_[data->duplicateID()] = data;
        // The same object under a second key: dungeon 5 with "unlocking" 12 is found under 5 in
        // duplicateDatas_ and under 12 here. If two rows name the same unlock dungeon, the later
        // one takes the key.
        if (data->lockDuplicateID() > 0) lockDuplicateDatas_[data->lockDuplicateID()] = data;
        if (data->sort() == DuplicateConst::DUPLICATE_TYPE_DAILY) {
            dailyDuplicateDatas_.push_back(data);
            collectDailyMapIDs(*data);
        } else if (data->sort() == DuplicateConst::DUPLICATE_TYPE_TEAM) {
            teamDuplicateDatas_.push_back(data);
        }
        steps().SetTracePanelTypebyDuplicateID(data->duplicateID(), GameFunID::TRACE_DUPLICATE);
    }
    // Goes over the finished index, so an unlock dungeon named by several rows gets its trace and
    // its handler once.
    for (const auto& [lockID, data] : lockDuplicateDatas_) {
        steps().SetTracePanelTypebyDuplicateID(lockID, GameFunID::TRACE_UNLOCK_DUPLICATE);
        steps().SetStepFinishedHandlerbyDuplicdateID(lockID, {this, &DuplicateLogic::onUnlockStepFinished});
    }
}

void DuplicateLogic::collectDailyMapIDs(const DuplicateData& data) {
    for (const auto& [difficulty, difficultyData] : data.difficultyDatas()) {
        const Ref<Row> row = DuplicateUtils::GetDuplicateByType(difficultyData->configID());
        // The first difficulty without a step row ends the search for this dungeon; maps found
        // before it stay in the list.
        if (!row) return;
        const int64_t mapID = MyJson::GetLong(row, "mapid");
        // Difficulties may share a map, and the list keeps each id once.
        if (std::ranges::find(dailyMapIDs_, mapID) == dailyMapIDs_.end()) dailyMapIDs_.push_back(mapID);
    }
}

void DuplicateLogic::LoginOK() {
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &DuplicateLogic::onLevelChanged);
    // The flags come first, because toQueryDuplicateInfo skips inactive dungeons. Passing false
    // keeps this call from sending queries of its own, which the next line would repeat.
    setAllDuplicateIsActive(false);
    toQueryDuplicateInfo();
    iconNotifyTimer_.setInterval({this, &DuplicateLogic::checkIconNotify}, ICON_NOTIFY_CHECK_MS);
}

/// The main-screen icon shows a red point while either tab of the hall would show one.
void DuplicateLogic::checkIconNotify() {
    const std::pair<bool, bool> notifies = DuplicateDialog::Notifies();
    // iconNotifies_ is empty until the first check and again after a relogin. An empty value
    // equals no pair, so that check always sends both states, even when both are false; later ones
    // send only on a change.
    if (iconNotifies_ == notifies) return;
    iconNotifies_ = notifies;
    DistributeLogic::showRedPoint(GameFunID::DUPLICATE_BASE, GameFunID::DUPLICATE_SELF_PANEL, notifies.first);
    DistributeLogic::showRedPoint(GameFunID::DUPLICATE_BASE, GameFunID::DUPLICATE_TEAM_LIST, notifies.second);
}

/// An entry or a sweep whose answer went with the old connection has still been counted by the server.
void DuplicateLogic::initReConnect() {
    toQueryDuplicateInfo();
}

void DuplicateLogic::MidNight() {
    // The used entries are not set to zero here; the old counts stand until they are reported
    // anew.
    toQueryDuplicateInfo();
}

void DuplicateLogic::onRelogin() {
    duplicateDatas_.clear();
    lockDuplicateDatas_.clear();
    dailyDuplicateDatas_.clear();
    teamDuplicateDatas_.clear();
    dailyMapIDs_.clear();
    sweepInfo_->Clear();
    iconNotifyTimer_.clear();
    iconNotifies_.reset();
    // Undoes the listen in LoginOK, which would otherwise add another listener at the next login.
    evtMgr->cancel(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &DuplicateLogic::onLevelChanged);
}

void DuplicateLogic::onLevelChanged() {
    // The flags must be new before the open panel is refreshed below.
    setAllDuplicateIsActive(true);
    if (const auto daily = UIMgr::GetOpenedUI<DailyDuplicatePanel>(GameFunID::DUPLICATE_SELF_DAILY)) {
        daily->UpdateDailyDuplicatePanel();
    }
}

void DuplicateLogic::setAllDuplicateIsActive(bool query) {
    const int level = PlayerInfo::heroLevel();
    for (const auto& [id, data] : duplicateDatas_) {
        const bool isActive = level >= data->openLevel();
        // Compares the old flag with the new one, so it has to stand before setIsActive. With an
        // opening level of 40, reaching 40 sends one query, and reaching 41 sends none because the
        // flag is already set.
        if (query && !data->isActive() && isActive) steps().ToQueryDuplicate(id);
        data->setIsActive(isActive);
    }
}

void DuplicateLogic::toQueryDuplicateInfo() {
    for (const auto& [id, data] : duplicateDatas_) {
        // Dungeons still closed to the hero are left out; onLevelChanged queries them when their
        // level is reached.
        if (!data->isActive() || !DuplicateUtils::CheckIsDuplicate(id, 1, 1)) continue;
        steps().ToQueryDuplicate(id);
        for (const auto& [difficulty, difficultyData] : data->difficultyDatas()) {
            steps().ToQueryDuplicateTopTime(id, difficulty);
            // The unlock dungeon's time is asked for at the same difficulty, as that is the one it
            // unlocks here. A dungeon with six difficulties and an unlock dungeon thus makes 1 + 6
            // * 2 = 13 requests.
            if (data->lockDuplicateID() >= 1) steps().ToQueryDuplicateTopTime(data->lockDuplicateID(), difficulty);
        }
    }
}

bool DuplicateLogic::ToEnterFromDialog(int duplicateID, int difficulty, bool isLockDuplicate) {
    const Ref<DuplicateData>* found = findIn(duplicateDatas_, duplicateID);
    // An id known only as an unlock dungeon yields the hall dungeon that it opens, so `data` then
    // describes that one and not the dungeon to be entered. The request further down still uses
    // the id passed in.
    if (!found) found = findIn(lockDuplicateDatas_, duplicateID);
    if (!found) return false;
    const DuplicateData& data = **found;
    // Unlock dungeons don't draw on the daily entries. For the others, 3 allowed and 3 used leave
    // 0, and the entry is refused with a message.
    if (!isLockDuplicate && data.enterTimes() - data.usedTimes() <= 0) {
        MessageLogic::ShowErrorMessage(DuplicateStrings::DAILY_DUPLICATE_MSG_STRINGS[0]);
        return false;
    }
    if (!hasTickets(data, difficulty)) return false;
    // Only after all checks have passed, so that a refused entry does not interrupt the hero's
    // auto run.
    if (MapLogic::instance) MapLogic::instance->StopAutoRun();
    return steps().ToEnter(duplicateID, difficulty, 0);
}

// Shows the error message itself when it answers false, so callers just return. True means only
// that no ticket is lacking: a difficulty that the dungeon does not have passes as well.
bool DuplicateLogic::hasTickets(const DuplicateData& data, int difficulty) {
    const Ref<DuplicateDifficultyData> difficultyData = data.difficultyData(difficulty);
    // A ticket is asked for only in a team dungeon, at a difficulty with an unlock time above 0
    // and a ticket item in the table.
    if (data.sort() != DuplicateConst::DUPLICATE_TYPE_TEAM || !difficultyData || difficultyData->unLockTime <= 0 ||
        difficultyData->needTicket() <= 0) {
        return true;
    }
    if (ItemLogic::instance->CheckItemCountInPackage(difficultyData->needTicket()) >=
        static_cast<uint32_t>(std::max(0, difficultyData->needAmount()))) {
        return true;
    }
    const std::string name = MyJson::GetString(ItemUtils::GetItemData(difficultyData->needTicket()), "name");
    MessageLogic::ShowErrorMessage(formatText(DuplicateStrings::DAILY_DUPLICATE_MSG_STRINGS[1], name));
    return false;
}

void DuplicateLogic::ToQuickFight(int duplicateID, int difficulty) {
    const Ref<DuplicateData>* found = findIn(duplicateDatas_, duplicateID);
    const Ref<DuplicateDifficultyData> difficultyData = found ? (*found)->difficultyData(difficulty) : nullptr;
    // An unknown dungeon or difficulty ends silently; the refusals after it each show a message.
    // Their order decides which one the player sees when several apply: entries, then tickets,
    // then stars.
    if (!difficultyData) return;
    const DuplicateData& data = **found;
    if (data.enterTimes() - data.usedTimes() < 1) {
        return MessageLogic::ShowErrorMessage(DuplicateStrings::DAILY_DUPLICATE_MSG_STRINGS[0]);
    }
    if (!hasTickets(data, difficulty)) return;
    // A difficulty never cleared has 0 stars, so this also refuses a sweep of it; 2 stars are
    // still too few.
    if (difficultyData->star < DuplicateConst::QUICKFIGHT_NEED_STAR) {
        return MessageLogic::ShowErrorMessage(DuplicateStrings::DAILY_DUPLICATE_MSG_STRINGS[4]);
    }
    steps().ToQuickFight(duplicateID, difficulty, 1, true);
}

void DuplicateLogic::OnQuickFightFinish(int duplicateID, int difficulty, int times, const std::string& str) {
    // Cleared first, or the awards would pile up on those of the previous sweep.
    sweepInfo_->Clear();
    sweepInfo_->duplicateID = duplicateID;
    sweepInfo_->difficulty = difficulty;
    sweepInfo_->times = times;
    // Three levels: "=" between groups, "|" between entries, ";" between the fields of an entry.
    // "a;b|c;d=e;f" leads to three AddAwards calls, and the borders between groups are not kept.
    // Empty entries, as after a closing "|", are skipped.
    for (const std::string& group : split(str, '=')) {
        for (const std::string& entry : split(group, '|')) {
            if (!entry.empty()) sweepInfo_->AddAwards(split(entry, ';'));
        }
    }
    // God travel shows every sweep's awards in the award tip.
    evtMgr->dispatch(CommonEvent::FB_SWEEP_FINISHED, sweepInfo_);
}

void DuplicateLogic::onUnlockStepFinished(const ValueList& payload) {
    // Only the last step unlocks; the reports of the steps before it carry no result.
    if (!payload.at(1).asBool()) return;
    // Of the payload, 0 is the config id of the step, 1 the result and 4 the text of the rewards.
    // Without a row for the id the panel still opens, with an empty title.
    const Ref<Row> row = DuplicateUtils::GetDuplicateByType(payload.at(0).asInteger());
    const std::string title =
        row ? formatText(DuplicateStrings::DUPOVER_SUCCESS_STRINGS[1], MyJson::GetString(row, "name")) : "";
    const CommonStepDuplicateLogic::Awards rewards =
        CommonStepDuplicateLogic::SplitRewards(payload.at(4).asText(), false).rewards;
    UnLockDupOverSuccessPanel::instance()->ShowSuccessPanel(title, rewards);
}

// Looks in three places and stops at the first that knows the id: the hall dungeon's items, the
// rewards for clearing an unlock dungeon, then the columns of the step 1 row. No value means that
// the dungeon or its difficulty is unknown, while an empty list means that it is known and lists
// no rewards.
std::optional<std::vector<std::string>> DuplicateLogic::GetDuplicateViewRewards(int duplicateID, int diff) const {
    if (const Ref<DuplicateData>* hall = findIn(duplicateDatas_, duplicateID)) {
        const Ref<DuplicateDifficultyData> data = (*hall)->difficultyData(diff);
        if (!data) return std::nullopt;
        return data->items();
    }
    if (const Ref<DuplicateData>* unlocked = findIn(lockDuplicateDatas_, duplicateID)) {
        const Ref<DuplicateDifficultyData> data = (*unlocked)->difficultyData(diff);
        if (!data) return std::nullopt;
        return data->unLockItems();
    }
    const Ref<Row> row = DuplicateUtils::GetDuplicateByType(DuplicateUtils::GetConfigID(duplicateID, diff, 1));
    if (!row) return std::nullopt;
    std::vector<std::string> rewards;
    // Gaps close up: with "101*5" in the first column, "0" in the second and "102*1" in the third,
    // the result has two entries, so an index does not tell the column.
    for (int n = 1; n <= 4; ++n) {
        std::string entry = MyJson::GetString(row, "itemType" + toText(n));
        if (!entry.empty() && entry != "0") rewards.push_back(std::move(entry));
    }
    return rewards;
}

bool DuplicateLogic::CheckInDailyDuplicate(int64_t mapID) const {
    // Knows only the maps of step 1, the ones that collectDailyMapIDs looks up; before buildHall
    // and after a relogin it answers false for every map.
    return std::ranges::find(dailyMapIDs_, mapID) != dailyMapIDs_.end();
}

bool DuplicateLogic::CheckDuplicateIsView() {
    return DistributeLogic::IsView(GameFunID::DUPLICATE_TEAM_LIST);
}

bool DuplicateLogic::CheckDuplicateIsOpen() {
    // Stricter than CheckDuplicateIsView: the team list must be both visible and open, so a
    // feature that is shown but still locked gives false here.
    return CheckDuplicateIsView() && DistributeLogic::IsOpen(GameFunID::DUPLICATE_TEAM_LIST);
}

}  // namespace jade

/*
 * Holds the client's view of the two caves and drives requests, runs and red points from it.
 * Requests go out through MsgTreasureCave; replies come back to TreasureCaveResponse, which
 * updates the records or the first-passer names, tells the open panel and refreshes the hints.
 * Until a kind has a record, questions about it give defaults. A run lives in three fields, filled
 * by EnterTreasureCave and TreasureCaveDuplicateLogic and cleared by ShowSuccessPanel or by a map
 * change out of the cave. What a login adds, onRelogin takes away again.
 */
#include "modes/treasure_cave/treasure_cave_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/map/map_id_const.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/award_items_tip.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_logic.h"
#include "meta/rankings/msg_rank.h"
#include "meta/rankings/rank_const.h"
#include "meta/rankings/rank_dialog.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/treasure_cave/msg_treasure_cave.h"
#include "modes/treasure_cave/treasure_cave_const.h"
#include "modes/treasure_cave/treasure_cave_panel.h"
#include "modes/treasure_cave/treasure_cave_popups.h"
#include "modes/treasure_cave/treasure_cave_utils.h"
#include "net/byte_array.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace TreasureCaveConst;

constexpr Event<> CLG_HALL_RED_POINT_EVENT{"clg_hall_red_point_event"};

/// The floor whose first passer a page shows: the last of the page ten pages on.
int64_t additionFloor(int page) {
    // Page 1 gives 5 + 50 = 55, the last floor of page 11. The cast widens the page before the
    // multiplication.
    return static_cast<int64_t>(EACH_PAGE_STEP_COUNT) * page + EACH_PAGE_STEP_COUNT * ADDITION_NEED_PAGE_COUNT;
}

int64_t heroFightPower() {
    // Without player info the power counts as 0, so only floors that ask for no power can raise a
    // warning.
    return GameMain::playerInfo ? GameMain::playerInfo->fightPower() : 0;
}

}  // namespace

Ref<TreasureCavePanel> TreasureCaveLogic::mTreasureCavePanel() {
    // Yields null while the panel is closed, so callers test the result before they use it.
    return UIMgr::GetOpenedUI<TreasureCavePanel>(GameFunID::DUPLICATE_SELF_TREASURE);
}

void TreasureCaveLogic::init() {
    Instance = this;
    GameMain::commander->regisiter<MsgTreasureCave>();
}

void TreasureCaveLogic::initLogin() {
    // Without the hint service both handles stay null, and refreshHints then skips the counting.
    if (const Ref<HintMiniLogic> hints = HintMiniLogic::Instance) {
        expHintInfo_ = hints->RegisterHint(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP);
        moneyHintInfo_ = hints->RegisterHint(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY);
    }
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this,
                   &TreasureCaveLogic::onLoginCheckCompleted);
}

void TreasureCaveLogic::onLoginCheckCompleted() {
    evtMgr->dispatch(CLG_HALL_RED_POINT_EVENT);
}

void TreasureCaveLogic::LoginOK() {
    evtMgr->listen(PlayerEvents::PLAYER_PROPERTY_CHANGE, this, &TreasureCaveLogic::onFightChanged);
}

void TreasureCaveLogic::onMapChanged(int64_t /*mapID*/, int64_t /*pMapID*/, int64_t /*lastMapID*/) {
    // A run left by the exit button never reached the result popup: its counters must not reach the next run.
    if (!CheckInTreasureCaveMap(0)) {
        // A next floor still waiting to be entered must not pull the hero back in after leaving.
        enterTimer_.clear();
        clearData();
        // The exchange empties the slot before the dialog opens, so a request serves one leaving
        // only.
        if (const int funID = std::exchange(openAfterLeaving_, 0)) DialogUtils::OpenDialog(funID);
    }
    // Not forced, so it sends only if nothing was asked since login; later map changes cause no
    // traffic.
    sendTreasureCaveQuery(false);
    onFightChanged();
}

void TreasureCaveLogic::MidNight() {
    // Both kinds are asked again whatever isQuery_ said, as the tops of the day held here would
    // otherwise stay at their old values.
    isQuery_ = true;
    queryTreasureCave(TREASURE_TYPE_EXP);
    queryTreasureCave(TREASURE_TYPE_MONEY);
}

void TreasureCaveLogic::onRelogin() {
    treasureCaveDict_.clear();
    addition_.clear();
    gainAwardDupID_ = 0;
    clearData();
    isQuery_ = false;
    // Pending timers go with the session, or their callbacks would act on the next one.
    delay_.clear();
    enterTimer_.clear();
    if (const Ref<HintMiniLogic> hints = HintMiniLogic::Instance) {
        hints->UnregisterHint(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP);
        hints->UnregisterHint(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY);
    }
    expHintInfo_ = moneyHintInfo_ = nullptr;
    openAfterLeaving_ = 0;
    // Only what the last login added: the listeners of every login, this logic's readiness among them, must stay.
    evtMgr->cancel(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this,
                   &TreasureCaveLogic::onLoginCheckCompleted);
    evtMgr->cancel(PlayerEvents::PLAYER_PROPERTY_CHANGE, this, &TreasureCaveLogic::onFightChanged);
}

bool TreasureCaveLogic::CheckInTreasureCaveMap(int64_t mapID) {
    // A mapID of 0 stands for the map the hero is on; without map logic, 0 itself is looked up in
    // the list.
    if (mapID == 0) mapID = MapLogic::instance ? MapLogic::instance->pMapID() : 0;
    return std::ranges::count(MapIDConst::DUPLCIATE_TREASURECAVE_MAPS, mapID) > 0;
}

void TreasureCaveLogic::EnterTreasureCave(int64_t configID) {
    if (const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance) {
        steps->ToEnterFromDuplicateConfigID(configID);
    }
    // Kept for the run: the reward item type, the banner's floor number and the test in
    // ShowSuccessPanel all depend on it.
    enterConfigID_ = configID;
}

void TreasureCaveLogic::onChallengeNext(int64_t configID) {
    if (configID < 1) return ToExitTreasureCave();
    if (const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance) steps->ClearData();
    // An entry already pending stands and this configID is dropped, though the step service has
    // been cleared by then.
    if (enterTimer_.pending()) return;
    enterTimer_.setTimeout({this, [this, configID] { onEnterTimer(configID); }}, NEXT_FLOOR_DELAY);
}

void TreasureCaveLogic::onEnterTimer(int64_t configID) {
    EnterTreasureCave(configID);
}

void TreasureCaveLogic::ToExitTreasureCave() {
    if (const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance) steps->ToExit();
}

void TreasureCaveLogic::ShowSuccessPanel() {
    // With no floor entered or no reward gathered nothing is shown, and the counters are left for
    // onMapChanged to clear.
    if (enterConfigID_ < 1 || rewardCount_ <= 0) return;
    TreasureCaveDupoverSuccessPanel::instance()->ShowSuccessPanel(overFloor_, GetTreasureCaveRwardItemType(0),
                                                                  rewardCount_);
    // The popup has received the values as arguments, so they can be zeroed at once; a repeated
    // call then shows nothing.
    clearData();
}

void TreasureCaveLogic::clearData() {
    overFloor_ = 0;
    enterConfigID_ = 0;
    rewardCount_ = 0;
}

// Requests

void TreasureCaveLogic::OpenTreasureCaveBox(int64_t configID) {
    const Ref<ItemLogic> items = ItemLogic::instance;
    if (items && !items->CheckPackageCount(BOX_FREE_SLOTS, false)) {
        return MessageLogic::ShowErrorMessage(TreasureCaveStrings::BAG_FULL);
    }
    // The handling of the box reply reads no floor from the message, so the floor must be
    // remembered here.
    gainAwardDupID_ = configID;
    MsgTreasureCave::SendTreasureCaveAction(TREASURECAVE_ACT_BOX, configID, 0);
}

void TreasureCaveLogic::SweepTreasureCave(int kind) {
    MsgTreasureCave::SendTreasureCaveAction(TREASURECAVE_ACT_SWEEP, kind, 0);
}

void TreasureCaveLogic::QueryTreasureCaveAddition(int kind, int page) {
    const int64_t floor = additionFloor(page);
    // A known name is kept until relogin and not asked for again; a floor without one is asked for
    // on each call.
    if (!AdditionName(kind, floor).empty()) return;
    MsgTreasureCave::SendTreasureCaveAction(TREASURECAVE_ACT_QUERY_KILL, kind, floor);
}

void TreasureCaveLogic::queryTreasureCave(int kind) {
    MsgTreasureCave::SendTreasureCaveAction(TREASURECAVE_ACT_QUERY, kind, 0);
}

void TreasureCaveLogic::sendTreasureCaveQuery(bool forced) {
    if (!forced && isQuery_) return;
    isQuery_ = true;
    queryTreasureCave(TREASURE_TYPE_EXP);
    queryTreasureCave(TREASURE_TYPE_MONEY);
}

// Questions

TreasureCaveInfo& TreasureCaveLogic::record(int kind) {
    // Creates an empty record on the first reply about a kind, so a sweep reply may come before a
    // floor report. The const questions use find instead, which adds nothing.
    Ref<TreasureCaveInfo>& info = treasureCaveDict_[kind];
    if (!info) info = make<TreasureCaveInfo>();
    return *info;
}

const TreasureCaveInfo* TreasureCaveLogic::find(int kind) const {
    const auto known = treasureCaveDict_.find(kind);
    return known == treasureCaveDict_.end() ? nullptr : known->second.get();
}

std::string TreasureCaveLogic::AdditionName(int kind, int64_t floor) const {
    const auto byKind = addition_.find(kind);
    if (byKind == addition_.end()) return {};
    const auto name = byKind->second.find(floor);
    return name == byKind->second.end() ? std::string() : name->second;
}

// Derives the box state of a page, counted from 1, from the highest floor ever passed and the
// claim words. Page 31 needs floor 155 and then reads bit 0 of word 1: a set bit means claimed, a
// clear one claimable.
int TreasureCaveLogic::CheckBoxState(int kind, int page) const {
    const TreasureCaveInfo* info = find(kind);
    if (!info || info->historyTop == 0) return BOX_STATUE_UNACTIVE;
    const Ref<Row> top = TreasureCaveUtils::GetTreasureCaveData(info->historyTop);
    if (!top || MyJson::GetInt(top, "dfloor") < EACH_PAGE_STEP_COUNT * page) return BOX_STATUE_UNACTIVE;
    const size_t word = static_cast<size_t>((page - 1) / RECORD_BOX_AWARD_NUM);
    // The words are absent until a floor report, and the list may be too short for this page; a
    // box is not offered until its word is known.
    if (!info->rewardRecord || word >= info->rewardRecord->size() || (*info->rewardRecord)[word].empty()) {
        return BOX_STATUE_UNACTIVE;
    }
    const auto bits = tryParseNumber<int64_t>((*info->rewardRecord)[word]);
    if (!bits) {
        // A word that is no number claims nothing; the next report mends it.
        logWarning("treasure cave: claim word {} of kind {} is no number: {}", word, kind, (*info->rewardRecord)[word]);
        return BOX_STATUE_UNACTIVE;
    }
    return (*bits >> ((page - 1) % RECORD_BOX_AWARD_NUM) & 1) != 0 ? BOX_STATUE_AWARD_FINISH : BOX_STATUE_CAN_AWARD;
}

int TreasureCaveLogic::GetAwardBoxCount(int kind) const {
    int count = 0;
    // Pages above the top floor come out as inactive, so scanning beyond the last page reached
    // adds nothing.
    for (int page = 1; page <= TREASURE_TYPE_BOXMAX; ++page) count += CheckBoxState(kind, page) == BOX_STATUE_CAN_AWARD;
    return count;
}

// Picks the first page with a box to claim, else the page of the next floor to pass today. With
// 500 rows, a top today of 5 or 7 leads to page 2, while 500 stays on page 100 because no page
// follows it.
int TreasureCaveLogic::GetToShowPage(int kind) const {
    const TreasureCaveInfo* info = find(kind);
    if (!info) return 1;
    const int today = TreasureCaveUtils::FloorOf(info->todayTop);
    const int rows = static_cast<int>(TreasureCaveUtils::GetTreasureCaveDataByType(kind).size());
    int last = 1;
    if (today >= 1) {
        if (today / EACH_PAGE_STEP_COUNT < rows / EACH_PAGE_STEP_COUNT) {
            last = today / EACH_PAGE_STEP_COUNT + 1;
        } else {
            last = rows / EACH_PAGE_STEP_COUNT;
            if (rows < EACH_PAGE_STEP_COUNT) return last;
        }
    }
    for (int page = 1; page <= last; ++page) {
        if (CheckBoxState(kind, page) == BOX_STATUE_CAN_AWARD) return page;
    }
    return last;
}

int TreasureCaveLogic::GetTodayFloor(int kind) const {
    const TreasureCaveInfo* info = find(kind);
    return info ? TreasureCaveUtils::FloorOf(info->todayTop) : 0;
}

int TreasureCaveLogic::GetTreasureCaveRwardItemType(int kind) const {
    // Kind 0 asks about the run in progress, whose kind is read from the floor entered last.
    if (kind == 0) kind = MyJson::GetInt(TreasureCaveUtils::GetTreasureCaveData(enterConfigID_), "dtype");
    switch (kind) {
        case TREASURE_TYPE_EXP: return EXP_ITEM;
        case TREASURE_TYPE_MONEY: return MONEY_ITEM;
        default: return 0;
    }
}

bool TreasureCaveLogic::CheckTreasureCaveOpen(int kind) {
    if (kind == TREASURE_TYPE_EXP) return DistributeLogic::IsOpen(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP);
    if (kind == TREASURE_TYPE_MONEY) return DistributeLogic::IsOpen(GameFunID::DUPLICATE_SELF_TREASURE_CAVE_MONEY);
    return false;
}

// True when the hero has the power for a floor above today's top and at most one above the best
// ever, or when a box waits. With a best of 12 and a top today of 4, floors 5 to 13 are
// candidates.
bool TreasureCaveLogic::GetTabWaringState(int kind) const {
    const TreasureCaveInfo* info = find(kind);
    if (!CheckTreasureCaveOpen(kind) || !info) return false;
    const int history = TreasureCaveUtils::FloorOf(info->historyTop) + 1;
    const int today = TreasureCaveUtils::FloorOf(info->todayTop);
    const int64_t power = heroFightPower();
    for (const Ref<Row>& row : TreasureCaveUtils::GetTreasureCaveDataByType(kind)) {
        const Ref<Row> step = DuplicateUtils::GetDuplicateByType(MyJson::GetLong(row, "id"));
        if (!step || power < MyJson::GetLong(step, "fightpower")) continue;
        const int floor = MyJson::GetInt(row, "dfloor");
        if (today < floor && floor <= history) return true;
    }
    return GetAwardBoxCount(kind) > 0;
}

bool TreasureCaveLogic::IsShowTreasureCaveNitofy() const {
    return GetTabWaringState(TREASURE_TYPE_EXP) || GetTabWaringState(TREASURE_TYPE_MONEY);
}

// Replies

void TreasureCaveLogic::TreasureCaveResponse(ByteArray& data) {
    switch (data.readByte()) {
        case TREASURECAVE_ACT_QUERY: onFloorInfo(data); break;
        case TREASURECAVE_ACT_BOX:
            // If the remembered floor has no row, there is no reward to show, and the hints are
            // left as they are.
            if (!TreasureCaveUtils::GetTreasureCaveData(gainAwardDupID_)) return;
            onBoxOpened();
            break;
        case TREASURECAVE_ACT_SWEEP: onSweep(data); break;
        case TREASURECAVE_ACT_QUERY_KILL: onAddition(data); break;
        default: break;
    }
    refreshHints();
}

void TreasureCaveLogic::onFloorInfo(ByteArray& data) {
    const int kind = static_cast<int32_t>(data.readInt64());
    TreasureCaveInfo& info = record(kind);
    info.historyTop = data.readInt64();
    info.todayTop = data.readInt64();
    // This value is not used, but it must be read so that the rest of the message starts at the
    // claim words.
    data.readInt64();
    // The text 5|0 gives two words; 5 has bits 0 and 2 set, so the boxes of pages 1 and 3 count as
    // claimed.
    info.rewardRecord = split(data.readRestString(), '|');
    if (const Ref<TreasureCavePanel> panel = mTreasureCavePanel()) panel->UpdateTreasureCavePanel();
}

void TreasureCaveLogic::onBoxOpened() {
    const Ref<Row> row = TreasureCaveUtils::GetTreasureCaveData(gainAwardDupID_);
    AwardItemsTip::Instance()->Open(MyJson::GetString(row, "dreward"), 0, {}, AwardItemsTip::TITLE_TYPE_AWARD);
    // The claim words are not touched here; onFloorInfo replaces them with the next floor report.
    if (const Ref<TreasureCavePanel> panel = mTreasureCavePanel()) panel->OnOpenBox();
}

void TreasureCaveLogic::onSweep(ByteArray& data) {
    const int kind = static_cast<int32_t>(data.readInt64());
    // Stored before the panel is told, so that OnSweep already finds the new top.
    record(kind).todayTop = data.readInt64();
    const int64_t amount = data.readInt64();
    TreasureCaveSweepPanel::instance()->ShowPanel(GetTreasureCaveRwardItemType(kind), amount);
    if (const Ref<TreasureCavePanel> panel = mTreasureCavePanel()) panel->OnSweep();
}

void TreasureCaveLogic::onAddition(ByteArray& data) {
    const int kind = static_cast<int32_t>(data.readInt64());
    std::map<int64_t, std::string>& names = addition_[kind];
    const int64_t floor = data.readInt64();
    const int64_t marker = data.readInt64();
    data.readInt64();
    // A marker below 1 stores no name, so AdditionName stays empty for the floor and a later query
    // is sent again.
    if (marker >= 1) names[floor] = data.readRestString();
    if (const Ref<TreasureCavePanel> panel = mTreasureCavePanel()) panel->refreshMaxPassDesc();
}

void TreasureCaveLogic::refreshHints() {
    if (expHintInfo_ || moneyHintInfo_) {
        int exp = GetAwardBoxCount(TREASURE_TYPE_EXP), money = 0;
        // Money boxes are counted only when no experience box waits: with 2 and 3 waiting, the
        // hints get 2 and 0.
        if (exp == 0) money = GetAwardBoxCount(TREASURE_TYPE_MONEY);
        if (expHintInfo_) expHintInfo_->setCount(exp);
        if (moneyHintInfo_) moneyHintInfo_->setCount(money);
    }
    evtMgr->dispatch(CLG_HALL_RED_POINT_EVENT);
}

void TreasureCaveLogic::onFightChanged() {
    // One timer serves a burst of property changes: calls within its 200 ms are dropped, and the
    // refresh uses the values current when it fires.
    if (delay_.pending()) return;
    delay_.setTimeout({this, &TreasureCaveLogic::onRedPointTimer}, RED_POINT_DELAY);
}

void TreasureCaveLogic::onRedPointTimer() {
    // Nothing is refreshed inside a dungeon; the map change on leaving schedules another try.
    if (MapLogic::instance && MapLogic::instance->IsDuplicate()) return;
    if (const Ref<TreasureCavePanel> panel = mTreasureCavePanel()) {
        panel->RefreshTabNotify(TREASURE_TYPE_EXP, GetTabWaringState(TREASURE_TYPE_EXP));
        panel->RefreshTabNotify(TREASURE_TYPE_MONEY, GetTabWaringState(TREASURE_TYPE_MONEY));
    }
}

void TreasureCaveLogic::OnRankAction(const std::vector<RankInfo>& entries, int type, int total) {
    const int kind = type == RankInfo::RANK_TYPE_TREASURECAVE_EXP     ? TREASURE_TYPE_EXP
                     : type == RankInfo::RANK_TYPE_TREASURECAVE_MONEY ? TREASURE_TYPE_MONEY
                                                                      : 0;
    // Lists of other types are not kept, only passed on to the dialog. Entries replace those of
    // the same rank number, and ranks missing from this list stay as they were.
    if (kind != 0) {
        std::map<int, RankInfo>& ranks = treasureCaveRanks[kind];
        for (const RankInfo& entry : entries) ranks.insert_or_assign(entry.rankNo, entry);
    }
    if (const Ref<RankDialog> dialog = UIMgr::GetOpenedDialog<RankDialog>(GameFunID::RANK_BASE)) {
        dialog->UpdateRankData(type, entries, total);
    }
}

void TreasureCaveLogic::QueryTreasureCaveExpRank() {
    MsgRank::quertyRankList(RankInfo::RANK_TYPE_TREASURECAVE_EXP, 1, RankConst::PAGE_ENTRIES, 0);
}

void TreasureCaveLogic::QueryTreasureCaveMoneyRank() {
    MsgRank::quertyRankList(RankInfo::RANK_TYPE_TREASURECAVE_MONEY, 1, RankConst::PAGE_ENTRIES, 0);
}

}  // namespace jade

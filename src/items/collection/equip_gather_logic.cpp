/*
 * Keeps the hero's equipment collection in step with the server and tells the dialog and the
 * entry's reminder about it. Two records meet in GetGainStatus: the reached and claimed flags,
 * written by the server's query answer and action replies, and the level seen for each colour,
 * which opens the types. Login loads the types and asks for both records; after that, item events
 * raise the colour levels and save them. Server changes refresh an open dialog at once and the
 * notices after a short delay. onRelogin empties both records before another character uses them.
 */
#include "items/collection/equip_gather_logic.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/gate/distribute_utils.h"
#include "items/collection/equip_gather_dialog.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "net/messages/util_records.h"
#include "net/system_client_control_logic.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto FIRST_CHARGE_DONE = "首冲奖励已领取完毕，无需前往";
/// Orange and better: what the equip event may add to the record.
constexpr uint32_t LOWEST_EQUIPPED_COLOR = 4;
/// The first two types are open from the start.
constexpr size_t OPEN_FROM_START = 2;
// Type, reached mask, claimed mask and title flag. An entry with more fields is accepted and the
// rest ignored.
constexpr int QUERY_FIELDS = 4;

// Slot k is bit k, counted from the lowest: a mask of 5 is true for k = 0 and 2 and false for k =
// 1.
bool bit(int64_t mask, int k) {
    return (static_cast<uint64_t>(mask) >> k & 1U) != 0;
}

}  // namespace

void EquipGatherLogic::init() {
    instance = this;
    DialogUtils::Register<EquipGatherDialog>(GameFunID::EQUIPGATHER);
    MsgAction::route(MsgAction::ACTION_EQUIPGATHER_FINISH, {this, &EquipGatherLogic::onEquipGatherAction});
    // The server sends the query's answer as a string message that no other reader claims.
    MsgString::route(MsgString::STRING_TYPE_EQUIPGATHER, {this, &EquipGatherLogic::onEquipGatherQuery});
}

// The flag keeps a second login from registering the two listeners twice; onRelogin cancels them
// and clears it.
void EquipGatherLogic::initLogin() {
    InitType();
    QueryEquipGatherStatus();
    if (!listening_) {
        evtMgr->listen(ItemEvents::ITEM_CLIENT_ADDED, this, &EquipGatherLogic::onItemAdded);
        evtMgr->listen(ItemEvents::ITEM_EQUIP, this, &EquipGatherLogic::onItemEquip);
        listening_ = true;
    }
}

// Asks for the colour levels again; the type list and the listeners stay as they are.
void EquipGatherLogic::initReConnect() {
    QueryEquipGatherStatus();
}

void EquipGatherLogic::LoginOK() {
    equipGatherQuery();
}

// The row cache must go too: it holds the rows of one profession, and the next character may have
// another. Clearing the timer stops a pending notice from running on emptied records.
void EquipGatherLogic::onRelogin() {
    allTypeData.clear();
    EquipGatherTypeList.clear();
    typeOpenStatusDict.clear();
    delayUpdateTabNoticeTimer.clear();
    if (listening_) {
        evtMgr->cancel(ItemEvents::ITEM_CLIENT_ADDED, this, &EquipGatherLogic::onItemAdded);
        evtMgr->cancel(ItemEvents::ITEM_EQUIP, this, &EquipGatherLogic::onItemEquip);
        listening_ = false;
    }
    // The next character must not inherit this one's record, nor save it to the server as its own.
    equipGatherDatas = {};
    equipTitleState = {};
    preEquipedStateData = {};
    equipGatherStatusDict = {};
}

// Answers from the cache, or fills it for the whole profession with one query. A cached null means
// that the type has no such row, and it is returned without asking the database again.
Ref<Row> EquipGatherLogic::GetSqlData(int phaseType, int itemPosition) {
    if (itemPosition < 1 || itemPosition > EQUIP_POS_COUNT) return nullptr;
    // Type 3, position 5 gives 3005. Positions stay within 1..12, so keys of different types
    // cannot meet.
    const int key = phaseType * 1000 + itemPosition;
    if (const auto found = allTypeData.find(key); found != allTypeData.end()) return found->second;
    const uint32_t profession = GameMain::playerInfo ? GameMain::playerInfo->profession : 1;
    // The query compares the column with a single bit: profession 3 gives 1 << 2 = 4. Profession 0
    // gives 0 instead of a negative shift.
    const int64_t professionBit = profession >= 1 ? int64_t{1} << (profession - 1) : 0;
    // One query gives every position of every phase, and the dialog asks for them all, the tabs for the first of
    // each: all are kept, and so is the absence of those beyond the rows.
    std::map<int, RowList> phases{{phaseType, {}}};
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_EQUIPGATHER_PROFESSION, {professionBit}))
        phases[MyJson::GetInt(row, "type")].push_back(row);
    // The position comes from the order of the rows by id, not from a column, so the first row of
    // a type is position 1. The type asked for was put into the map beforehand, so its nulls are
    // stored even when the query gives it no rows.
    for (const auto& [type, rows] : phases) {
        for (int position = 1; position <= EQUIP_POS_COUNT; ++position) {
            const auto index = static_cast<size_t>(position - 1);
            allTypeData[type * 1000 + position] = index < rows.size() ? rows[index] : nullptr;
        }
    }
    return allTypeData[key];
}

// Rebuilds the list and resets the opened types to the first two listed. Types opened by the
// colour levels are found again by CheckIsOpen.
void EquipGatherLogic::InitType() {
    EquipGatherTypeList.clear();
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_EQUIPGATHER_ONLY_TYPE)) {
        const int type = MyJson::GetInt(row, "type");
        if (std::ranges::find(EquipGatherTypeList, type) == EquipGatherTypeList.end())
            EquipGatherTypeList.push_back(type);
    }
    typeOpenStatusDict.clear();
    for (size_t i = 0; i < OPEN_FROM_START && i < EquipGatherTypeList.size(); ++i)
        typeOpenStatusDict[EquipGatherTypeList[i]] = true;
}

// A type opens when the record for its first row's colour, or for a higher colour, reaches that
// row's level. With colour 4 and level 60, a record of 40 for colour 4 and 60 for colour 5 opens
// it at key 5. The result is recorded, so later calls skip the comparison. Openness by the
// neighbour does not chain: if only type 4 is recorded, type 5 counts as open but type 6 does not.
bool EquipGatherLogic::CheckIsOpen(int phaseType) {
    if (typeOpenStatusDict.contains(phaseType)) return true;
    const Ref<Row> first = GetSqlData(phaseType, 1);
    if (!first) return false;
    const int color = MyJson::GetInt(first, "color"), level = MyJson::GetInt(first, "level");
    for (int key = std::max(color, 0); key < COLOR_COUNT; ++key) {
        if (equipGatherStatusDict[static_cast<size_t>(key)] >= level) {
            typeOpenStatusDict[phaseType] = true;
            return true;
        }
    }
    // The type right after an open one counts as open too, without being recorded.
    return typeOpenStatusDict.contains(phaseType - 1);
}

// Takes zero-based indexes. The type is looked up in the list, while the flags are read at the tab
// index, where the message handlers store them as type - 1; the two agree as long as the listed
// types run 1, 2, 3 and so on.
int EquipGatherLogic::GetGainStatus(int typeIndex, int equipPosIndex) {
    const bool listed = typeIndex >= 0 && static_cast<size_t>(typeIndex) < EquipGatherTypeList.size();
    const int phaseType = listed ? EquipGatherTypeList[static_cast<size_t>(typeIndex)] : typeIndex + 1;
    if (typeIndex < 0 || typeIndex >= EQUIP_TYPE_COUNT || equipPosIndex < 0 || equipPosIndex >= EQUIP_POS_COUNT)
        return STATUS_CLOSED;
    const GatherItemInfo& slot = equipGatherDatas[static_cast<size_t>(typeIndex)][static_cast<size_t>(equipPosIndex)];
    // A reached slot still counts as closed while its type is not open.
    if (!CheckIsOpen(phaseType) || !slot.equipedState) return STATUS_CLOSED;
    return slot.gainState ? STATUS_CLAIMED : STATUS_CLAIMABLE;
}

// The Lua hook, when set, replaces the whole calculation. Otherwise one claimable slot decides at
// once, and claimed needs all twelve slots claimed: eleven claimed and one closed give closed.
int EquipGatherLogic::GetNoticeStatus(int typeIndex) {
    if (luaGetNoticeStatus) return static_cast<int>(luaGetNoticeStatus(typeIndex).asInteger());
    bool allClaimed = true;
    for (int k = 0; k < EQUIP_POS_COUNT; ++k) {
        const int status = GetGainStatus(typeIndex, k);
        if (status == STATUS_CLAIMABLE) return STATUS_CLAIMABLE;
        allClaimed = allClaimed && status == STATUS_CLAIMED;
    }
    return allClaimed ? STATUS_CLAIMED : STATUS_CLOSED;
}

// Uses the same precedence over all types: claimable, then closed, then claimed. The loops do not
// stop early because the log lists the status of each slot.
int EquipGatherLogic::GetAllNoticeStatus() {
    if (luaGetAllNoticeStatus) return static_cast<int>(luaGetAllNoticeStatus().asInteger());
    bool claimable = false, closed = false;
    std::string log = "GetAllNoticeStatus \n ";
    for (int type = 0; type < EQUIP_TYPE_COUNT; ++type) {
        for (int k = 0; k < EQUIP_POS_COUNT; ++k) {
            const int status = GetGainStatus(type, k);
            claimable = claimable || status == STATUS_CLAIMABLE;
            closed = closed || status == STATUS_CLOSED;
            log += formatText("{0}:{1}  ", k, status);
        }
        log += "\n";
    }
    logInfo("{}", log);
    return claimable ? STATUS_CLAIMABLE : closed ? STATUS_CLOSED : STATUS_CLAIMED;
}

// Counts slots the server marks as reached, claimed or not, even where the type is still closed.
int EquipGatherLogic::GetFinishCount(int typeIndex) const {
    if (typeIndex < 0 || typeIndex >= EQUIP_TYPE_COUNT) return 0;
    return static_cast<int>(std::ranges::count_if(equipGatherDatas[static_cast<size_t>(typeIndex)],
                                                  [](const GatherItemInfo& slot) { return slot.equipedState; }));
}

// Counts recorded types only. One that CheckIsOpen accepts merely because it follows an open type
// is not included.
int EquipGatherLogic::GetOpenedTypeCount() const {
    return static_cast<int>(typeOpenStatusDict.size());
}

void EquipGatherLogic::equipGatherQuery() {
    MsgAction::sendEquipGather(EQUIP_GATHER_MSGTYPE_QUERY, 0, 0);
}

// Changes nothing locally; the slot becomes claimed when the reply reaches onEquipGatherAction.
void EquipGatherLogic::equipGatherGetGift(int type, int equipPosition) {
    MsgAction::sendEquipGather(EQUIP_GATHER_MSGTYPE_GIFT, type, equipPosition);
}

// Nothing is sent when the package check fails.
void EquipGatherLogic::equipGatherGetTitle(int type) {
    if (!ItemLogic::instance->CheckPackageCount(1, true, 1)) return;
    MsgAction::sendEquipGather(EQUIP_GATHER_MSGTYPE_TITLE, type, 0);
}

// param1 tells the kind of reply, param2 the type, and param3 the new state. For a gift, param3 is
// the claimed mask of the whole type and overwrites all twelve flags: 5 marks slots 0 and 2
// claimed and the others unclaimed. For a title, 1 means claimed.
void EquipGatherLogic::onEquipGatherAction(const ActionInfo& info) {
    const int64_t type = info.param2;
    if (info.param1 != EQUIP_GATHER_MSGTYPE_GIFT && info.param1 != EQUIP_GATHER_MSGTYPE_TITLE) return;
    // The type is checked while still 64 bits wide, before it becomes an array index.
    if (type < 1 || type > EQUIP_TYPE_COUNT) return logWarning("equipment collection reply for type {}", type);
    const auto index = static_cast<size_t>(type - 1);
    if (info.param1 == EQUIP_GATHER_MSGTYPE_GIFT) {
        for (int k = 0; k < EQUIP_POS_COUNT; ++k)
            equipGatherDatas[index][static_cast<size_t>(k)].gainState = bit(info.param3, k);
    } else {
        equipTitleState[index] = info.param3 == 1;
    }
    refreshOpenDialog();
    restartNoticeTimer();
}

// For "1 7 3 0", type 1 has slots 0 to 2 reached (7) and slots 0 and 1 claimed (3), so slot 2 is
// claimable once the type is open; the title is not claimed. A bad entry is logged and skipped,
// and the others still apply.
void EquipGatherLogic::onEquipGatherQuery(const std::string& text) {
    bool changed = false;
    const std::vector<std::string> entries = split(text, '|');
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].empty()) continue;
        const std::vector<std::string> fields = split(entries[i], ' ');
        std::array<int64_t, QUERY_FIELDS> values{};
        // Becomes false on too few fields or at the first one that is not a number; the values are
        // used only if it stays true.
        bool whole = fields.size() >= QUERY_FIELDS;
        for (size_t f = 0; whole && f < QUERY_FIELDS; ++f) {
            const auto number = tryParseNumber<int64_t>(fields[f]);
            whole = number.has_value();
            if (whole) values[f] = *number;
        }
        const auto [type, reached, claimed, award] = values;
        // Both numbers need a bound: the entry's place i indexes the last-read masks, and type - 1
        // indexes the flags and titles.
        if (!whole || i >= EQUIP_TYPE_COUNT || type < 1 || type > EQUIP_TYPE_COUNT) {
            logWarning("equipment collection entry {} unreadable: {}", i, entries[i]);
            continue;
        }
        if (preEquipedStateData[i] != reached) {
            preEquipedStateData[i] = reached;
            changed = true;
        }
        const auto index = static_cast<size_t>(type - 1);
        if (equipTitleState[index] != (award == 1)) {
            equipTitleState[index] = award == 1;
            changed = true;
        }
        for (int k = 0; k < EQUIP_POS_COUNT; ++k) {
            GatherItemInfo& slot = equipGatherDatas[index][static_cast<size_t>(k)];
            slot.equipedState = bit(reached, k);
            slot.gainState = bit(claimed, k);
        }
    }
    // An answer that repeats the known reached masks and titles does not redraw the dialog or
    // start the timer.
    if (!changed) return;
    refreshOpenDialog();
    restartNoticeTimer();
}

void EquipGatherLogic::QueryEquipGatherStatus() {
    SystemClientControlLogic::Query(ClientControlAction::TYPE_EQUIP_GATHER);
}

// Reads the form that statusText writes. In "0-60_1-40_" the empty piece after the last underscore
// is skipped, as is a piece without exactly two parts. A piece whose numbers cannot be read ends
// the loop, but levels read before it stay. Colours outside 0..8 are dropped.
void EquipGatherLogic::UpdateEquipGatherStatus(const std::string& text) {
    const std::vector<std::string> pieces = split(text, '_');
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty()) continue;
        const std::vector<std::string> parts = split(pieces[i], '-');
        if (parts.size() != 2) continue;
        const auto key = tryParseNumber<int>(parts[0]);
        const auto level = tryParseNumber<int>(parts[1]);
        if (!key || !level) {
            logError("UpdateEquipGatherStatus error, index:{}", i);
            break;
        }
        if (*key >= 0 && *key < COLOR_COUNT) equipGatherStatusDict[static_cast<size_t>(*key)] = *level;
    }
    if (const Ref<EquipGatherDialog> dialog = EquipGatherDialog::opened()) dialog->RefreshTabOpenStatus();
}

// Writes all nine colours, including those still at 0, in ascending order. Being static, it reads
// the record through instance.
std::string EquipGatherLogic::statusText() {
    std::string text;
    for (int key = 0; key < COLOR_COUNT; ++key)
        text += formatText("{0}-{1}_", key, instance->equipGatherStatusDict[static_cast<size_t>(key)]);
    return text;
}

void EquipGatherLogic::SaveEquipGatherStatus() {
    SystemClientControlLogic::Save(ClientControlAction::TYPE_EQUIP_GATHER, statusText());
}

// A piece counts for its own colour and the lower ones, so a lower colour's level is at least as
// high as a higher one's. The early return relies on this: if the piece's own colour already has
// the level, the lower ones have it too. Only a real rise refreshes the tabs and is saved.
void EquipGatherLogic::UpdateTabOpenStatus(const Ref<ItemInfo>& item) {
    if (!item || !item->IsUserEquip()) return;
    const auto color = static_cast<int>(item->color());
    const auto level = static_cast<int>(item->reqLevel());
    if (color < 0 || color >= COLOR_COUNT || equipGatherStatusDict[static_cast<size_t>(color)] >= level) return;
    // A colour 4 piece of level 60 turns 80, 60, 60, 40, 40 for colours 0..4 into 80, 60, 60, 60,
    // 60; the maximum keeps the 80.
    for (int key = 0; key <= color; ++key) {
        int& reached = equipGatherStatusDict[static_cast<size_t>(key)];
        reached = std::max(reached, level);
    }
    if (const Ref<EquipGatherDialog> dialog = EquipGatherDialog::opened()) dialog->RefreshTabOpenStatus();
    SaveEquipGatherStatus();
}

// Pieces added before login is complete do not touch the record. Unlike equipping, adding sets no
// lowest colour.
void EquipGatherLogic::onItemAdded(const Ref<ItemInfo>& item) {
    if (isLoginOk()) UpdateTabOpenStatus(item);
}

void EquipGatherLogic::onItemEquip(const Ref<ItemInfo>& item) {
    if (item && item->color() >= LOWEST_EQUIPPED_COLOR) UpdateTabOpenStatus(item);
}

// The scan of all slots thus runs from the timer, after the message handler has returned.
void EquipGatherLogic::restartNoticeTimer() {
    delayUpdateTabNoticeTimer.setTimeout({this, &EquipGatherLogic::onNoticeTimer}, NOTICE_DELAY_MS);
}

void EquipGatherLogic::onNoticeTimer() {
    if (const Ref<EquipGatherDialog> dialog = EquipGatherDialog::opened()) dialog->UpdateTabNotice();
    updateNotice();
}

// The reminder is set before the event is sent, so a listener that reads the entry finds the new
// state. Without an entry neither happens.
void EquipGatherLogic::updateNotice() {
    const Ref<DistributeData> entry = DistributeLogic::GetData(toText(GameFunID::EQUIPGATHER));
    if (!entry) return;
    entry->SetEffectRemind(GameFunID::EQUIPGATHER, GetAllNoticeStatus() == STATUS_CLAIMABLE);
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::EQUIPGATHER);
}

void EquipGatherLogic::refreshOpenDialog() {
    if (const Ref<EquipGatherDialog> dialog = EquipGatherDialog::opened()) dialog->RefreshAll();
}

// Returns true only after asking for a dialog to be opened. "7-3" passes the number 3, "7-x"
// passes 0, and "7-3-2" passes the text "3-2". An unreadable id or more than three parts returns
// false.
bool EquipGatherLogic::TryOpenOtherUI(const std::string& funIDText) {
    const std::vector<std::string> parts = split(funIDText, '-');
    const auto funID = parts.empty() ? std::nullopt : tryParseNumber<int>(parts[0]);
    if (!funID) return false;
    if (!DistributeUtils::CheckOpenTagByFunID(*funID, true)) return false;
    // A disabled entry stops the opening with a message; a missing entry does not.
    if (*funID == GameFunID::FIRST_CHARGE) {
        const Ref<DistributeData> charge = DistributeLogic::GetData(toText(*funID));
        if (charge && !charge->isEnable) {
            MessageLogic::ShowErrorMessage(FIRST_CHARGE_DONE);
            return false;
        }
    }
    switch (parts.size()) {
        case 1: DialogUtils::OpenDialog(*funID, {}, false); break;
        case 2: DialogUtils::OpenDialog(*funID, tryParseNumber<int>(parts[1]).value_or(0), true); break;
        case 3: DialogUtils::OpenDialog(*funID, parts[1] + "-" + parts[2], true); break;
        default: return false;
    }
    return true;
}

}  // namespace jade

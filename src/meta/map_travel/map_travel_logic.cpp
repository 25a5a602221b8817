/*
 * Keeps the server's record of each collection by id and derives the rest from it: the hero's
 * bonus, the collection's state and the red point. Login and reconnect send a query; a query
 * answer replaces one record, marks the total as changed, redraws the open page and rechecks the
 * red point. Changes of bag or level recheck it too, since both decide whether something can be
 * handed in.
 */
#include "meta/map_travel/map_travel_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "items/gems/gem_dialog.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "meta/map_travel/map_travel_info.h"
#include "meta/map_travel/map_travel_panel.h"
#include "meta/map_travel/map_travel_utils.h"
#include "meta/map_travel/msg_map_travel.h"
#include "net/byte_array.h"
#include "net/commander.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

uint32_t inBag(int32_t itemType) {
    return ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(itemType) : 0;
}

}  // namespace

void MapTravelLogic::init() {
    instance = this;
    // Made before the source is registered, so the source has an object to give whenever it is
    // asked.
    mapTravelAttribute = make<MapTravelAttribute>();
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(mapTravelAttribute); }});
    GameMain::commander->regisiter<MsgMapTravel>();
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &MapTravelLogic::onItemChange);
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &MapTravelLogic::onLevelChanged);
}

void MapTravelLogic::initLogin() {
    MapTravelUtils::GetAllMapTravelData();
    QueryMapTravel();
}

void MapTravelLogic::initReConnect() {
    QueryMapTravel();
}

// Drops the records of the session before and marks the total as changed, or their bonus would go
// on counting until new answers arrive.
void MapTravelLogic::onRelogin() {
    mapTravelInfoDict.clear();
    mapTravelAttribute->DataChanged();
}

void MapTravelLogic::QueryMapTravel() {
    MsgMapTravel::SendAction(MsgMapTravel::MAPTRAVEL_QUERY, 0);
}

void MapTravelLogic::SubmitTo(int64_t type) {
    MsgMapTravel::SendAction(MsgMapTravel::MAPTRAVEL_SUBMIT, type);
}

void MapTravelLogic::OnResponse(ByteArray& data) {
    // Only a query answer is read as a record; for another action the counts stay as they are and
    // just the red point is rechecked.
    if (data.readByte() == MsgMapTravel::MAPTRAVEL_QUERY) OnMapTravelQuery(MapTravelInfo::FromBytes(data));
    CheckNeedMapTravelNotify();
}

void MapTravelLogic::OnMapTravelQuery(const Ref<MapTravelInfo>& info) {
    const auto [held, added] = mapTravelInfoDict.try_emplace(info->type, info);
    // try_emplace leaves an existing entry alone, so a later answer has to be put in its place by
    // hand.
    if (!added) {
        held->second = info;
        info->DataChanged();
    }
    // The total is summed from the table, so it is marked only after the new record is in, and
    // before the page redraws.
    mapTravelAttribute->DataChanged();
    if (const Ref<MapTravelPanel> panel = mMapTravelPanel()) panel->UpdateMapTravelPanel();
}

const MapTravelInfo* MapTravelLogic::infoOf(int32_t type) const {
    const auto found = mapTravelInfoDict.find(type);
    return found == mapTravelInfoDict.end() ? nullptr : found->second.get();
}

// Level, gate and record are checked before the slots. With a maximum of 10 per slot and counts
// 10, 10, 4, 10, 10, a stone for slot 3 in the bag gives HOVER_SUBMIT, none gives SUBMIT, and a
// fifth full slot gives FULL.
int MapTravelLogic::CheckState(int32_t type) const {
    const Ref<Row> row = MapTravelUtils::GetMapTravelData(type);
    if (PlayerInfo::heroLevel() < MyJson::GetInt(row, "needlevel")) return STATE_TYPE_NOTOPEN;
    if (!DistributeLogic::IsOpen(GameFunID::MAP_TRAVEL_PANEL, false)) return STATE_TYPE_NOTOPEN;
    const MapTravelInfo* info = infoOf(type);
    if (!info) return STATE_TYPE_NOTOPEN;
    bool short_ = false;
    for (int slot = 1; slot <= MapTravelConst::ITEM_MAXCOUNT; ++slot) {
        if (info->nums.at(static_cast<size_t>(slot - 1)) >= MapTravelUtils::slotValue(row, "maxnum", slot)) continue;
        short_ = true;
        if (inBag(MapTravelUtils::slotValue(row, "needitem", slot)) > 0) return STATE_TYPE_HOVER_SUBMIT;
    }
    return short_ ? STATE_TYPE_SUBMIT : STATE_TYPE_FULL;
}

bool MapTravelLogic::CheckCanSubmit(int32_t mapTraType, int index) const {
    const Ref<Row> row = MapTravelUtils::GetMapTravelData(mapTraType);
    if (PlayerInfo::heroLevel() < MyJson::GetInt(row, "needlevel")) return false;
    const MapTravelInfo* info = infoOf(mapTraType);
    if (index < 0 || !info || index >= MapTravelConst::ITEM_MAXCOUNT) return false;
    // The index counts from 0 and the table's slots from 1: index 2 checks entry 2 of the counts
    // against slot 3 of the row.
    const int slot = index + 1;
    return info->nums.at(static_cast<size_t>(index)) < MapTravelUtils::slotValue(row, "maxnum", slot) &&
           inBag(MapTravelUtils::slotValue(row, "needitem", slot)) >= 1;
}

// One collection that can take a stone is enough, so the search stops at the first. The answer
// goes to the tab of an open gem dialog and to the gate's data, whichever of them exist.
bool MapTravelLogic::CheckNeedMapTravelNotify() {
    bool notify = false;
    for (const Ref<Row>& row : MapTravelUtils::GetAllMapTravelData()) {
        if (CheckState(MyJson::GetInt(row, "id")) == STATE_TYPE_HOVER_SUBMIT) {
            notify = true;
            break;
        }
    }
    if (const Ref<GemDialog> gem = GemDialog::opened()) gem->SetTabNotify(GemDialog::Tab::MAP_TRAVEL, notify);
    if (const Ref<DistributeData> gate = DistributeLogic::GetData(std::to_string(GameFunID::GEM_BASE)))
        gate->SetRedPointRemind(GameFunID::MAP_TRAVEL_PANEL, notify);
    // Sent after the gate's data is set, so that listeners find the new value.
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::GEM_BASE);
    return notify;
}

// Null unless the dialog exists and its page is open, so callers redraw only a page that is on
// view.
Ref<MapTravelPanel> MapTravelLogic::mMapTravelPanel() const {
    const Ref<GemDialog> gem = UIMgr::GetDialogByType<GemDialog>(GameFunID::GEM_BASE);
    if (!gem) return nullptr;
    const Ref<MapTravelPanel> panel = gem->mapTravelPanel.as<MapTravelPanel>();
    return panel && panel->isOpened ? panel : nullptr;
}

void MapTravelLogic::onItemChange(const Ref<ItemInfo>& /*item*/) {
    CheckNeedMapTravelNotify();
}

/// A collection opens at its level: it takes the stones of the bag, and the open page lets them in.
void MapTravelLogic::onLevelChanged() {
    CheckNeedMapTravelNotify();
    if (const Ref<MapTravelPanel> panel = mMapTravelPanel()) panel->UpdateMapTravelPanel();
}

}  // namespace jade

/*
 * Turns the fragment counts of a server message into attributes. A record works out its own grant
 * from its table row and the counts held by MapTravelLogic, and MapTravelAttribute adds up the
 * held records; without that logic both add nothing.
 */
#include "meta/map_travel/map_travel_info.h"

#include "assets/data/my_json.h"
#include "meta/map_travel/map_travel_logic.h"
#include "meta/map_travel/map_travel_utils.h"
#include "net/byte_array.h"

namespace jade {

Ref<MapTravelInfo> MapTravelInfo::FromBytes(ByteArray& data) {
    const Ref<MapTravelInfo> info = make<MapTravelInfo>();
    info->type = static_cast<int32_t>(data.readInt64());
    for (int32_t& count : info->nums) count = data.readInt();
    return info;
}

void MapTravelInfo::calcAttribute() {
    if (type == 0) return;
    const Ref<Row> row = MapTravelUtils::GetMapTravelData(type);
    const Ref<MapTravelLogic> logic = MapTravelLogic::instance.get();
    if (!row || !logic) return;
    const auto held = logic->mapTravelInfoDict.find(type);
    if (held == logic->mapTravelInfoDict.end()) return;
    bool complete = true;
    for (int slot = 1; slot <= MapTravelConst::ITEM_MAXCOUNT; ++slot) {
        const int32_t count = held->second->nums.at(static_cast<size_t>(slot - 1));
        // A count above its maximum still counts whole.
        const int32_t gained = MapTravelUtils::slotValue(row, "attrvalue", slot) * count;
        // With a value of 10 per fragment and 3 handed in, the slot adds 30 to its attribute.
        addValue(MapTravelUtils::slotValue(row, "attrtype", slot), gained);
        complete = complete && count >= MapTravelUtils::slotValue(row, "maxnum", slot);
    }
    // The extra attribute needs all five slots at their maximum; one fragment short in one slot
    // withholds it.
    if (complete) addValue(MyJson::GetInt(row, "exattrtype"), MyJson::GetInt(row, "exattrvalue"));
}

void MapTravelAttribute::calcAttribute() {
    const Ref<MapTravelLogic> logic = MapTravelLogic::instance.get();
    if (!logic) return;
    for (const auto& [id, info] : logic->mapTravelInfoDict) addValuesOf(*info);
}

}  // namespace jade

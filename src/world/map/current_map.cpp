#include "world/map/current_map.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/lua/lua_hook.h"
#include "core/map/map_const.h"
#include "core/map/map_id_const.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "modes/god_travel/god_travel_logic.h"
#include "world/map/map_utils.h"

namespace jade {
namespace {

constexpr int64_t XIAN_DAO_MAP = 21001;
/// Dungeons whose ids lie outside the ranges.
constexpr std::array OTHER_DUPLICATE_MAPS{30123, 40000};

LuaHook luaIsDuplicateID{"maplogicIsDuplicateID"};

bool hasTypeBit(int64_t mapID, int bit) {
    return (MyJson::GetInt(MapUtils::GetMapData(mapID), "type") & bit) != 0;
}

bool isDuplicateID(int64_t mapID) {
    using namespace MapIDConst;
    return (mapID >= DUPLICATE_MAP_ID_START && mapID <= DUPLICATE_MAP_ID_END) ||
           std::ranges::count(DUPLCIATE_TREASURECAVE_MAPS, mapID) > 0 ||
           std::ranges::count(OTHER_DUPLICATE_MAPS, mapID) > 0 || luaIsDuplicateID.ask(false, mapID);
}

}  // namespace

Ref<Row> CurrentMap::GetMapData() const {
    return MapUtils::GetMapData(pMapID_);
}

bool CurrentMap::IsMoveCamera() const {
    return MyJson::GetInt(GetMapData(), "center") == 0;
}

bool CurrentMap::IsDuplicate(int64_t mapID) const {
    return mapID == 0 ? isDuplicate_ || isDuplicateID(pMapID_) : isDuplicateID(mapID);
}

bool CurrentMap::IsPKMap(int64_t pMapID) const {
    return !hasTypeBit(pMapID == -1 ? pMapID_ : pMapID, GameMapConst::MAPTYPE_PK_DISABLE);
}

bool CurrentMap::IsTeamAble(int64_t mapID) {
    return !hasTypeBit(mapID, GameMapConst::MAPTYPE_NO_TEAM);
}

bool CurrentMap::IsOpenServerDay() {
    const std::string today = GameMain::timerMgr->serverDateTime().format(TimeUtils::FORMAT_YYMMDD);
    return toText(GameMain::OpenServerTime).starts_with(today);
}

bool CurrentMap::IsOpenServerDayInXianDao() const {
    return pMapID_ == XIAN_DAO_MAP && IsOpenServerDay();
}

bool CurrentMap::isInGodTravelTaskLevel() const {
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    return travel && GodTravelLogic::IsInGodTravel(pMapID_) && travel->level() == 1 && travel->step() < 3;
}

}  // namespace jade

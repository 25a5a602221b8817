/*
 * Checks what map rows and scripts say about a map, without loading any scene. The fixture is
 * itself a CurrentMap, so tests set its map id and duplicate flag directly and then ask its
 * questions, with or without an explicit id. Its constructor starts from an empty database holding
 * two maps, to which tests add further rows.
 */
#include <gtest/gtest.h>

#include "assets/data/my_json.h"
#include "core/lua/lua_mgr.h"
#include "support/assets.h"
#include "support/core.h"
#include "world/map/current_map.h"
#include "world/map/map_utils.h"

namespace jade {
namespace {

using test::addRow;

class MapRows : public testing::Test, public CurrentMap {
protected:
    MapRows() {
        test::openEmptyGameDB();
        addRow("client_zr_base_map", {{"id", 1001}, {"type", 3}, {"center", 0}});
        addRow("client_zr_base_map", {{"id", 21001}, {"type", 129}, {"center", 1}});
    }
};

TEST_F(MapRows, AreFoundByNumberOrText) {
    EXPECT_TRUE(MapUtils::GetMapData("1001") == MapUtils::GetMapData(1001));
    EXPECT_TRUE(MapUtils::GetMapData("21001"));
    // Text that is no plain number must find no row, rather than be read as a condition that fits
    // all rows.
    for (const char* id : {"0", "7", "0 or 1=1", ""}) EXPECT_FALSE(MapUtils::GetMapData(id)) << id;

    // Added with the higher target first, so finding 1002 in second place proves that rows keep
    // their order and are not sorted by target.
    for (const int target : {1003, 1002}) {
        addRow("client_zr_base_mapswitch_point", {{"mapid", 1001},
                                                  {"posx", 1},
                                                  {"posy", 1},
                                                  {"targetmap", target},
                                                  {"targetposx", 1},
                                                  {"targetposy", 1},
                                                  {"needshow", 1}});
    }
    EXPECT_EQ(MyJson::GetInt(MapUtils::GetMapTransPoint(1001).at(1), "targetmap"), 1002);
    EXPECT_TRUE(MapUtils::GetMapTransPoint(21001).empty());
}

TEST_F(MapRows, TellWhatAMapAllows) {
    pMapID_ = 1001;
    EXPECT_FALSE(IsPKMap());
    EXPECT_TRUE(IsPKMap(21001));
    EXPECT_TRUE(IsMoveCamera());
    EXPECT_FALSE(IsTeamAble(21001));
    // A map without a row allows teams.
    EXPECT_TRUE(IsTeamAble(7));
}

TEST_F(MapRows, ScriptsMayAddDungeons) {
    for (const int id : {20000, 29999, 31002, 30123, 40000}) EXPECT_TRUE(IsDuplicate(id)) << id;
    // Its neighbour 30123 is a dungeon by itself, but 30122 becomes one through the script below.
    pMapID_ = 30122;
    EXPECT_FALSE(IsDuplicate());
    LuaMgr::DoString("function maplogicIsDuplicateID(id) return id == 30122 end");
    EXPECT_TRUE(IsDuplicate());
    pMapID_ = 1001;
    isDuplicate_ = true;
    EXPECT_TRUE(IsDuplicate());
    // The flag speaks for the current map when no id is given; asking by number ignores it, even
    // for the same map.
    EXPECT_FALSE(IsDuplicate(1001));
}

TEST_F(MapRows, TheOpeningDayIsByTheServersDate) {
    test::startCore();
    pMapID_ = 21001;
    // The 0l settles the pair's type as long, since an int could not hold the times that follow.
    // Zero must not pass for today.
    for (const auto& [opened, today] : {std::pair(0l, false), {2506011000, false}, {2506021000, true}}) {
        GameMain::OpenServerTime = opened;
        EXPECT_EQ(IsOpenServerDayInXianDao(), today) << opened;
    }
}

}  // namespace
}  // namespace jade

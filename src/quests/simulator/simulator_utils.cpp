/*
 * Reads the client_simulator table through two caches, one by row id and one by map, and turns a
 * row's movelist into nodes.
 */
#include "quests/simulator/simulator_utils.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"

namespace jade::SimulatorUtils {

namespace {

constexpr auto SQL_SIMULATOR_MAP = "select * from client_simulator where mapid = ?";
constexpr auto SQL_SIMULATOR = "select * from client_simulator where id = ?";

TableCache simulatorDatas{SQL_SIMULATOR, TableCache::Misses::AskAgain};
TableCache mapSimulator{SQL_SIMULATOR_MAP};

}  // namespace

Ref<Row> GetSimulatorData(uint64_t id) {
    return simulatorDatas.row(id);
}

const RowList& GetSimulatorDatas(int64_t mapID) {
    return mapSimulator.rows(mapID);
}

// Reads "12-30;14-31" as the nodes (12, 30) and (14, 31). A point without exactly two numbers that
// fit uint16_t is skipped, so "0", the mark for no route, gives an empty list.
std::vector<glm::u16vec2> routeOf(const Ref<Row>& group) {
    std::vector<glm::u16vec2> route;
    for (const std::string& point : split(MyJson::GetString(group, "movelist"), ';')) {
        const std::vector<std::string> numbers = split(point, '-');
        if (numbers.size() != 2) continue;
        const auto column = tryParseNumber<uint16_t>(numbers[0]), row = tryParseNumber<uint16_t>(numbers[1]);
        if (column && row) route.emplace_back(*column, *row);
    }
    return route;
}

}  // namespace jade::SimulatorUtils

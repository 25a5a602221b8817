#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/data/db_helper.h"

namespace jade {

class ByteArray;

/// One lottery wheel: its row of "client_zr_base_turntable", read afresh at each lookup.
struct TurnTableData {
    static constexpr int ITEM_COUNT = 8;
    /// What a wheel's gift bag is sold for; any other limit type sells none.
    static constexpr int GIFT_FOR_BOUND_INGOTS = 1, GIFT_FOR_INGOTS = 2;

    int id = 0;
    /// The sector prizes, "item id*amount", sector k + 1 at k; columns holding "0" are left out.
    std::vector<std::string> itemsArr;
    int cost = 0;
    int needItem = 0;
    int actorType = 0;
    int rid = 0;
    float scale = 0;
    float height = 0;
    float rotation = 0;
    int openType = 0;
    std::string time;
    int exchangeType = 0;
    int exchangeId = 0;
    int msgActionId = 0;
    int userLucky = 0;
    int allLucky = 0;
    int luckyValue = 0;
    std::string limitItem;
    int limitNum = 0;
    int limitType = 0;
    int limitValue = 0;

    bool sellsGift() const { return limitType == GIFT_FOR_BOUND_INGOTS || limitType == GIFT_FOR_INGOTS; }

    static std::optional<TurnTableData> GetTurnTableDataById(int funId);
    static TurnTableData fromRow(const Ref<Row>& row);
};

/// A lottery record of the lucky lists.
struct TurnTableLotteryInfo {
    int64_t id = 0;
    std::string name;
    int64_t data1 = 0, data2 = 0, data3 = 0, data4 = 0;

    void from(ByteArray& data);
};

/// One exchange tier of a wheel.
struct TurnTableAwardRow {
    int id = 0;
    int needTimes = 0;
    std::string sec;
    std::string item1, item2;
};

namespace TurnTableUtils {

inline constexpr auto SQL_BY_TURN_TABLE = "select * from client_zr_base_turntable";
inline constexpr auto SQL_BY_TURN_TABLE_AWARD =
    "select * from client_zr_base_turntablereward where id between {0} and {1}";

/// The wheel rows by id, in row order; empty when the table cannot be read (the next call tries again).
const std::vector<std::pair<int, Ref<Row>>>& GetTurnTableData();
bool IsTurnTableFunId(int id);
/// The tiers of the wheel whose range starts at `firstId`: the range's rows but its first.
std::vector<TurnTableAwardRow> GetTurnTableAwardData(int firstId);
/// Forgets the cached rows.
void clear();

}  // namespace TurnTableUtils

}  // namespace jade

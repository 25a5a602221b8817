#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "assets/data/db_helper.h"

namespace jade {

/// The seven races' rows of `client_sevendayactivity`, and how their three names map: the local index (0 to 6, the
/// order of the days), the server's activity type and the table's id range. Row 0 of a race is its header, rows 1 to
/// 5 its rewards: four rank ranges and one target.
class SevenDayActivityUtils {
public:
    static constexpr int ACTIVITY_TYPE_RIDE = 0;
    static constexpr int ACTIVITY_TYPE_WING = 1;
    static constexpr int ACTIVITY_TYPE_HALLOWS = 2;
    static constexpr int ACTIVITY_TYPE_EQUIP = 3;
    static constexpr int ACTIVITY_TYPE_GEM = 4;
    static constexpr int ACTIVITY_TYPE_PET = 5;
    static constexpr int ACTIVITY_TYPE_YUAN_GOD = 6;
    static constexpr int ACTIVITY_COUNT = 7;

    static constexpr std::array<int, ACTIVITY_COUNT> ACTIVITY_DAY_TYPE{0, 1, 2, 3, 4, 5, 6};
    static constexpr std::array<int, ACTIVITY_COUNT> ACTIVITY_SERVER_TYPE{2, 3, 4, 5, 6, 7, 8};
    static constexpr std::array<int, ACTIVITY_COUNT> ACTIVITY_TYPE_START{200, 300, 400, 500, 600, 700, 800};
    static constexpr std::array<int, ACTIVITY_COUNT> ACTIVITY_TYPE_END{205, 305, 405, 505, 605, 705, 805};

    // The lists whose records carry a star total.
    static constexpr int RANK_TYPE_RIDE = 501;
    static constexpr int RANK_TYPE_WING = 502;
    static constexpr int RANK_TYPE_PET = 504;
    static constexpr int RANK_TYPE_EQUIP = 506;
    static constexpr int RANK_TYPE_GEM = 507;
    static constexpr int RANK_TYPE_HALLOWS = 508;
    static constexpr int RANK_TYPE_HALO = 509;
    static constexpr int RANK_TYPE_YUAN_GOD = 510;
    static constexpr int RANK_ITEM_MAX_COUNT = 5;
    /// The yuan god's stages have ten stars each.
    static constexpr int YUAN_GOD_STARS = 10;

    static constexpr auto SQL_SEVENDAY_ACTIVITY = "select * from client_sevendayactivity where id between ? and ? ";
    static constexpr auto SQL_SEVENDAY_ACTIVITY_INIT =
        "select id, fun from client_sevendayactivity where fun = 1 and id % 100 = 0 ORDER BY id ASC";
    static constexpr int CRAZY_LEVEL_UP_START = 100;
    static constexpr int CRAZY_LEVEL_UP_END = 130;

    /// The header and the five rewards, by id; null for an index outside 0 to 6 or a race without rows.
    static const RowList* GetActivityInfos(int type);
    /// The header first, then the level rewards; null while the table has none.
    static const RowList* GetCrazyLevelUpDatas();

    static int GetActivityServerType(int localIndex);
    /// -1 for any type but 2 to 8.
    static int GetActivityLocalIndex(int serverType);
    /// The header's `rank`; -1 without rows.
    static int GetRankType(int localIndex);
    static bool IsRankIdMatchActivity(int rankId, int localIndex);
    /// 1 for a value that is no race's.
    static int GetDayByActivityType(int activityType);
    /// "{stage}阶{star}星" of a star-ranked list; the scripts' text for the halo; empty for any other list.
    static std::string GetRankPowerString(int rankType, int totalStar);
    /// The growth system's own rank list; 0 for an index that is no race's.
    static int GetRankingListFunID(int localIndex);

    /// The races that the table marks with `fun` 1, by the id's hundreds, each once.
    static void InitActivityIdDict();
    static int GetActivityCount() { return static_cast<int>(ACTIVITY_ID_LIST.size()); }
    static bool CheckIsLegal(int activityType);
    /// The rows of a race less its header; 0 without rows.
    static int GetTargetItemCount(int activityType);

    static inline std::vector<int> ACTIVITY_ID_LIST;
    static inline std::map<int, int> ACTIVITY_TARGET_COUNT;
    static inline int TARGET_ITEM_MAX_COUNT = 0;

private:
    static inline std::map<int, RowList> allInfos;
    static inline RowList crazyLevelUpData;
};

}  // namespace jade

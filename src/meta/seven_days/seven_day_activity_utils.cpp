/*
 * Answers lookups about the seven races from their table rows and fixed arrays: which rows a race
 * has, which server type, day or rank list belongs to it, and how a star total reads. Rows come
 * through one shared query cache and are then kept in static class members, so the pointers handed
 * out outlast the call. The rank and count helpers build on GetActivityInfos. InitActivityIdDict
 * fills the public lists that CheckIsLegal and GetActivityCount read, so until it has run those
 * two answer false and 0.
 */
#include "meta/seven_days/seven_day_activity_utils.h"

#include <algorithm>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "core/constants/game_fun_id.h"
#include "core/lua/lua_hook.h"
#include "core/text/text.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/mounts/ride_logic.h"
#include "growth/wings/wing_logic.h"
#include "meta/seven_days/seven_day_activity_strings.h"

namespace jade {
namespace {

/// The yuan god's own rank list, which has no constant of its own among the function ids.
constexpr int RANK_YUAN_GOD_FUN_ID = 291300;

// Missing rows are asked for again, so that a database that comes later is read.
TableCache activityRows{"select * from client_sevendayactivity where id between ? and ? order by id",
                        TableCache::Misses::AskAgain};

// The hook is built on the first call, not during static initialization.
LuaHook& luaHaloLogicGetRankAndStarByNum() {
    static LuaHook hook{"halo_GetInfoByStarsNum"};
    return hook;
}

bool isLocalIndex(int index) {
    return index >= 0 && index < SevenDayActivityUtils::ACTIVITY_COUNT;
}

}  // namespace

// The result points into `allInfos`, whose map nodes stay put when other races are added. An empty
// result is not stored, so the next call asks the table again. Index 2 reads ids 400 to 405.
const RowList* SevenDayActivityUtils::GetActivityInfos(int type) {
    if (!isLocalIndex(type)) return nullptr;
    if (const auto known = allInfos.find(type); known != allInfos.end()) return &known->second;
    const auto index = static_cast<size_t>(type);
    const RowList& rows = activityRows.rows(ACTIVITY_TYPE_START[index], ACTIVITY_TYPE_END[index]);
    if (rows.empty()) return nullptr;
    return &(allInfos[type] = rows);
}

// An empty list doubles as the mark for "not read yet", so the query repeats until ids 100 to 130
// yield something.
const RowList* SevenDayActivityUtils::GetCrazyLevelUpDatas() {
    if (crazyLevelUpData.empty()) crazyLevelUpData = activityRows.rows(CRAZY_LEVEL_UP_START, CRAZY_LEVEL_UP_END);
    return crazyLevelUpData.empty() ? nullptr : &crazyLevelUpData;
}

int SevenDayActivityUtils::GetActivityServerType(int localIndex) {
    return isLocalIndex(localIndex) ? ACTIVITY_SERVER_TYPE[static_cast<size_t>(localIndex)] : -1;
}

// The reverse of GetActivityServerType: type 4 stands at position 2, so it gives index 2.
int SevenDayActivityUtils::GetActivityLocalIndex(int serverType) {
    const auto found = std::ranges::find(ACTIVITY_SERVER_TYPE, serverType);
    return found == ACTIVITY_SERVER_TYPE.end() ? -1 : static_cast<int>(found - ACTIVITY_SERVER_TYPE.begin());
}

int SevenDayActivityUtils::GetRankType(int localIndex) {
    const RowList* rows = GetActivityInfos(localIndex);
    // A pointer that is not null has at least one row behind it, so front() is valid here.
    return rows ? MyJson::GetInt(rows->front(), "rank") : -1;
}

bool SevenDayActivityUtils::IsRankIdMatchActivity(int rankId, int localIndex) {
    const int rankType = GetRankType(localIndex);
    // Without the test for -1, a rankId of -1 would match a race that has no rows.
    return rankType != -1 && rankType == rankId;
}

int SevenDayActivityUtils::GetDayByActivityType(int activityType) {
    const auto found = std::ranges::find(ACTIVITY_DAY_TYPE, activityType);
    if (activityType <= 0 || found == ACTIVITY_DAY_TYPE.end()) return 1;
    // Positions count from 0 and days from 1, so type 3 gives day 4.
    return static_cast<int>(found - ACTIVITY_DAY_TYPE.begin()) + 1;
}

std::string SevenDayActivityUtils::GetRankPowerString(int rankType, int totalStar) {
    int stage = 0, star = 0;
    switch (rankType) {
        case RANK_TYPE_RIDE:
            stage = RideLogic::GetTargetMountLevel(totalStar);
            // Below one star the ride shows star 0 and GetTargetStar is not asked.
            star = totalStar < 1 ? 0 : RideLogic::GetTargetStar(totalStar);
            break;
        case RANK_TYPE_WING:
            stage = WingLogic::GetTragetOrder(totalStar);
            star = WingLogic::GetTargetStar(totalStar);
            break;
        case RANK_TYPE_HALLOWS:
            stage = HallowsLogic::GetTargetOrder(totalStar);
            star = HallowsLogic::GetTargetStar(totalStar);
            break;
        case RANK_TYPE_YUAN_GOD:
            // Subtracting 1 first keeps a stage's tenth star in that stage: 20 gives stage 2, star
            // 10, and 21 gives stage 3, star 1.
            stage = (totalStar - 1) / YUAN_GOD_STARS + 1;
            star = (totalStar - 1) % YUAN_GOD_STARS + 1;
            break;
        case RANK_TYPE_HALO: {
            // The script returns the finished text, so this case skips the shared format below. A
            // result that is not text becomes an empty string.
            const Value text = luaHaloLogicGetRankAndStarByNum()(totalStar);
            return text.isText() ? text.toString() : std::string();
        }
        default: return {};
    }
    return formatText(SevenDayActivityStrings::RANK_RENDER_STAR_RANK, stage, star);
}

// Takes a local index, whereas GetRankPowerString takes one of the 501 to 510 list numbers.
int SevenDayActivityUtils::GetRankingListFunID(int localIndex) {
    switch (localIndex) {
        case ACTIVITY_TYPE_RIDE: return GameFunID::RANK_RIDE;
        case ACTIVITY_TYPE_WING: return GameFunID::RANK_WING;
        case ACTIVITY_TYPE_HALLOWS: return GameFunID::RANK_HALLOWS;
        case ACTIVITY_TYPE_EQUIP: return GameFunID::RANK_EQUIP;
        case ACTIVITY_TYPE_GEM: return GameFunID::RANK_GEM;
        case ACTIVITY_TYPE_PET: return GameFunID::RANK_PET;
        case ACTIVITY_TYPE_YUAN_GOD: return RANK_YUAN_GOD_FUN_ID;
        default: return 0;
    }
}

void SevenDayActivityUtils::InitActivityIdDict() {
    // Everything is reset first, so a second run does not add to the first.
    ACTIVITY_ID_LIST.clear();
    ACTIVITY_TARGET_COUNT.clear();
    TARGET_ITEM_MAX_COUNT = 0;
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_SEVENDAY_ACTIVITY_INIT)) {
        const int activityType = MyJson::GetInt(row, "id") / 100;
        // The list being filled serves as the duplicate check: a hundred that is already in it is
        // skipped.
        if (CheckIsLegal(activityType)) continue;
        ACTIVITY_ID_LIST.push_back(activityType);
        const int count = GetTargetItemCount(activityType);
        ACTIVITY_TARGET_COUNT[activityType] = count;
        TARGET_ITEM_MAX_COUNT = std::max(TARGET_ITEM_MAX_COUNT, count);
    }
}

bool SevenDayActivityUtils::CheckIsLegal(int activityType) {
    return std::ranges::find(ACTIVITY_ID_LIST, activityType) != ACTIVITY_ID_LIST.end();
}

int SevenDayActivityUtils::GetTargetItemCount(int activityType) {
    const RowList* rows = GetActivityInfos(activityType);
    // The header is not a target, so six rows count as 5.
    return rows ? static_cast<int>(rows->size()) - 1 : 0;
}

}  // namespace jade

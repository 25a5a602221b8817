/*
 * Turns a boss report already split into strings, and a binary ranking entry, into plain records.
 * FromArray insists on the three leading fields, then fills the waiting time and the killer list
 * in the way the boss kind needs. World bosses take their times from the fixed daily windows, wild
 * bosses from the reported death. Both are milliseconds left at the moment of parsing, so the
 * holder of the record must count them down.
 */
#include "modes/bosses/challenge_boss_info.h"

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "net/byte_array.h"

namespace jade {
namespace {

constexpr int64_t MS_PER_DAY = 86400000;
constexpr int WILD_DEATH_FIELD = 3;

template <class T>
T orZero(const std::string& text) {
    return tryParseNumber<T>(text).value_or(T{});
}

// A number that can't be read becomes 0 and the entry stays. With `first` at 4 and 10 fields,
// fields 4 to 7 make one killer and the last two are ignored.
void readKillers(ChallengeBossInfo& info, const std::vector<std::string>& fields, size_t first) {
    for (size_t j = first; j + 1 < fields.size(); j += ChallengeBossInfo::KILLER_INFO_LENGTH) {
        if (j + ChallengeBossInfo::KILLER_INFO_LENGTH > fields.size()) break;  // an entry cut short
        info.killerInfoList.push_back({.killTime = orZero<int64_t>(fields[j]),
                                       .userName = fields[j + 1],
                                       .userID = orZero<uint64_t>(fields[j + 2]),
                                       .userFightPower = orZero<int64_t>(fields[j + 3])});
    }
}

void setWorldTimes(ChallengeBossInfo& info) {
    using I = ChallengeBossInfo;
    if (info.isAlive != 1) {
        info.overTime = 0;
        const double first = I::msUntil(I::bossStartTime0), second = I::msUntil(I::bossStartTime1);
        // At 17:00 the first start is past and the second gives 18000000, five hours. At 23:00
        // both are past, and -25200000 plus a day gives 61200000, the 17 hours until 16:00
        // tomorrow.
        info.dealTime = first > 0 ? first : second > 0 ? second : first + MS_PER_DAY;
    } else {
        info.dealTime = 0;
        const double first = I::msUntil(I::bossEndTime0), second = I::msUntil(I::bossEndTime1);
        info.overTime = first > 0 ? first : second > 0 ? second : 0;
    }
}

}  // namespace

double ChallengeBossInfo::msUntil(std::string_view timeOfDay) {
    const DateTime now = GameMain::timerMgr->serverDateTime();
    const auto at = DateTime::tryParse(timeOfDay, "HH:mm:ss");
    if (!at) return 0;
    return static_cast<double>(at->timeOfDay() - now.timeOfDay());
}

Ref<ChallengeBossInfo> ChallengeBossInfo::FromArray(const std::vector<std::string>& fields) {
    if (fields.size() < 3) return nullptr;
    const auto kind = tryParseNumber<int32_t>(fields[0]);
    const auto monsterType = tryParseNumber<int32_t>(fields[1]);
    const auto alive = tryParseNumber<int32_t>(fields[2]);
    if (!kind || !monsterType || !alive) return nullptr;
    Ref<ChallengeBossInfo> info = make<ChallengeBossInfo>();
    info->type = *kind;
    info->monsterType = *monsterType;
    info->isAlive = *alive;
    if (info->type == BOSS_TYPE_WILD && fields.size() > WILD_DEATH_FIELD) {
        const std::string& death = fields[WILD_DEATH_FIELD];
        const auto moment = DateTime::tryParse(death, "yyyyMMddHHmmss");
        const int64_t refresh =
            MyJson::GetLong(ChallengeBossUtils::GetBossDataByMonsterType(*monsterType), "refreshtime");
        if (moment) {
            // The refresh time is in seconds: a death at 12:00:00 with a refresh of 3600 leaves
            // 1200000 ms at 12:40:00. An overdue boss is held at 0.
            const double left = static_cast<double>(moment->milliseconds()) + static_cast<double>(refresh) * 1000 -
                                GameMain::timerMgr->serverTime();
            info->dealTime = std::max(0.0, left);
        }
        readKillers(*info, fields, WILD_DEATH_FIELD + 1);
    } else if (info->type == BOSS_TYPE_WORLD) {
        setWorldTimes(*info);
        readKillers(*info, fields, 3);
    }
    return info;
}

BattleFieldInfoAction BattleFieldInfoAction::FromBytes(ByteArray& data) {
    BattleFieldInfoAction info;
    info.act = data.readByte();
    info.id = data.readByte();
    info.userid = static_cast<uint64_t>(data.readInt64());
    info.position = data.readUShort();
    info.score = static_cast<int64_t>(data.readObjectId());
    info.data1 = data.readUInt();
    info.data2 = data.readUInt();
    info.data3 = data.readUInt();
    // The name takes whatever bytes remain, so it has to be read last.
    info.name = data.readRestString();
    return info;
}

}  // namespace jade

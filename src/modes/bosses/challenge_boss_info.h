#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event.h"
#include "core/value.h"
#include "engine/base/math.h"

namespace jade {

class ByteArray;

/// One of a boss's last killers. `killTime` is a moment written as yyyyMMddHHmmss.
struct BossKillerInfo {
    int64_t killTime = 0;
    std::string userName;
    uint64_t userID = 0;
    int64_t userFightPower = 0;
};

/// A world or wild boss as the server last reported it (string message 3015, fields split on "=").
class ChallengeBossInfo final : public Object {
public:
    static constexpr int BOSS_TYPE_WORLD = 1;
    static constexpr int BOSS_TYPE_WILD = 2;
    static constexpr int KILLER_INFO_LENGTH = 4;
    /// The length of a world-boss window, in milliseconds.
    static constexpr int bossTimeInterval = 1200000;
    // The two daily world-boss windows, server time.
    static constexpr std::string_view bossStartTime0 = "16:00:00";
    static constexpr std::string_view bossStartTime1 = "22:00:00";
    static constexpr std::string_view bossEndTime0 = "16:20:00";
    static constexpr std::string_view bossEndTime1 = "22:20:00";

    int32_t type = 0;
    int32_t monsterType = 0;
    int32_t isAlive = 0;
    std::vector<BossKillerInfo> killerInfoList;
    /// Milliseconds until the boss shows up; 0 while it is alive.
    double dealTime = 0;
    /// World bosses only: milliseconds until the current window ends.
    double overTime = 0;

    /// Null when the kind, type or alive flag is no decimal number.
    static Ref<ChallengeBossInfo> FromArray(const std::vector<std::string>& fields);
    /// Milliseconds from the server's time of day to `timeOfDay` ("HH:mm:ss"), negative once it has passed today.
    static double msUntil(std::string_view timeOfDay);
};

/// A ranking entry of the player-versus-player activities (command 1031); the world boss ranks damage in `score`.
struct BattleFieldInfoAction {
    static constexpr uint32_t BATTLE_ACTION_PKMATCH = 1, BATTLE_ACTION_GODSOURCE = 2, BATTLE_ACTION_GANEEMPEROR = 3,
                              BATTLE_ACTION_GANGDUP = 4, BATTLE_ACTION_GANGWAR = 5, BATTLE_ACTION_ACROSSGANGEMP = 6,
                              BATTLE_ACTION_ACROSSTOURNAMENT = 8, BATTLE_ACTION_CROSSCAMPWAR_PERSON = 9,
                              BATTLE_ACTION_CROSSCAMPWAR_SERVER = 10, BATTLE_ACTION_CAMPWAR = 11,
                              BATTLE_ACTION_WORLDBOSS = 12, BATTLE_ACTION_SQUAREARRAY = 13,
                              BATTLE_ACTION_CROSSBOSS = 14, BATTLE_ACTION_HONOR_BATTLEFIELD_PERSON = 16,
                              BATTLE_ACTION_HONOR_BATTLEFIELD_SERVER = 17;
    /// Which list `id` names.
    static constexpr uint32_t BATTLEFIELDINFO_ACT_MYSELF = 1, BATTLEFIELDINFO_ACT_TOP = 2;

    uint32_t act = 0;
    uint32_t id = 0;
    uint64_t userid = 0;
    uint32_t position = 0;
    int64_t score = 0;
    uint32_t data1 = 0;
    uint32_t data2 = 0;
    uint32_t data3 = 0;
    std::string name;

    static BattleFieldInfoAction FromBytes(ByteArray& data);
};

namespace ChallengeBossEvents {
/// Raised by name by the string messages: one element a field.
inline constexpr Event<ValueList> MSG_STRING_CHALLENGEBOSS_INFO{"msg_string_challengeboss_info"};
inline constexpr Event<ValueList> MSG_STRING_CHALLENGEBOSS_DEAD{"msg_string_challengeboss_dead"};
/// The world bosses' alive state.
inline constexpr Event<int> MSG_ACTION_WORLDBOSS_STATE{"msg_action_worldboss_state"};
/// The wild kills left, after each report of them.
inline constexpr Event<int> WILD_ATK_NUM_CHANGED{"challengeboss_wild_atk_num"};
}  // namespace ChallengeBossEvents

namespace PkActivityEvent {
inline constexpr Event<BattleFieldInfoAction> PKACTIVITY_ACTIONINFO{"pkactivity_actioninfo"};
}

namespace ChallengeBossConst {
inline constexpr std::array OUT_BURST_IMAGE_CONFIG{"ouhuang01", "ouhuang02", "ouhuang03"};
inline constexpr std::array OUT_BURST_IMAGE_EFFECT_CONFIG{"fx_lv_", "fx_zi_", "fx_cheng_"};
inline constexpr std::array SELF_BOSS_LAYER_OPEN_MINLEVEL{40, 60, 80, 100};
inline constexpr std::array SELF_BOSS_MAPID_BY_LAYER{25200, 25201, 25202, 25203};
inline constexpr int TRIALS_OPEN_LEVEL = 40;
inline constexpr int TRIALS_BOSS_COUNT = 6;
inline constexpr int TRIALS_BOSS_ITEM_COUNT = 4;
inline constexpr int TRIALS_MAX_OFFSET = 1620;
inline constexpr int TRIALS_THRESHOLD_VALUE = 120;
/// Where the VIP trials' bosses stand, by boss index; for the scripts.
inline constexpr std::array<Vec3, TRIALS_BOSS_COUNT> TRIALS_MODEL_POS{
    {{-220, -400, 0}, {0, -400, 0}, {280, -340, 0}, {820, -340, 0}, {1360, -340, 0}, {1900, -340, 0}}};
inline constexpr int MAX_WILD_ATK_NUM = 5;
inline constexpr int MAX_CHALLENGE_SELF_BOSS_COUNT = 10;
inline constexpr std::array WORLD_BOSS_ONE_ITEMS{8, 95001373};
inline constexpr std::array WORLD_BOSS_RANK_ITEMS_40{95020283, 95020282, 95020281};
inline constexpr std::array WORLD_BOSS_RANK_ITEMS_70{95020286, 95020285, 95020284};
inline constexpr std::array WORLD_BOSS_RANK_ITEMS_110{95020289, 95020288, 95020287};
inline constexpr std::array WORLD_BOSS_JOIN_AWARD_LIST{95020281, 95020284, 95020287, 95020290, 95020293};
inline constexpr std::array WORLD_BOSS_AWARD_RANK_LIST_1{95020283, 95020286, 95020289, 95020292, 95020295};
inline constexpr std::array WORLD_BOSS_AWARD_RANK_LIST_2_10{95020282, 95020285, 95020288, 95020291, 95020294};
inline constexpr int SEAL_MONSTER_LEFT_TIME = 300;
inline constexpr int VIP_TRIALS_BOSS_MAPID = 21042;
inline constexpr int PK_MATCH_ACTIVITY_MAP = 39996;
inline constexpr int MAX_INSPIRE_COUNT = 10;
inline constexpr int INSPIRE_ADD_DEMAGE_PERCENT = 5;
inline constexpr std::array INSPIRE_EMONEY_COST{5, 10, 10, 15, 15, 20, 20, 25, 25, 30};
inline constexpr int SELF_BOSS_TOKEN_ID = 95020720;
}  // namespace ChallengeBossConst

}  // namespace jade

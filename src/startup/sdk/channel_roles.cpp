/*
 * Builds the role records that a channel is given for a new role, for the hero and for a payment.
 * Each record starts from the role's id and name and the current server; the channel type then
 * decides whether a creation time and the detailed fields are added. The hero's records read
 * GameMain::playerInfo without a check, so it must exist before ofHero or ofPayer is called. A new
 * role's record is built from its RoleInfo and does not need the hero.
 */
#include "startup/sdk/channel_roles.h"

#include "core/constants/system_strings.h"
#include "core/game_main.h"
#include "core/json.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "social/friends/friend_logic.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "startup/login/login_logic.h"
#include "startup/login/role_info.h"
#include "world/hero/player_info.h"

namespace jade::ChannelRoles {
namespace {

/// This channel also wants sex, profession, fight power, guild post and friends.
constexpr int DETAILED_CHANNEL = 12;
/// By profession, from 1.
constexpr std::array STARTING_FIGHT_POWER{"3446", "4981", "4981", "3446"};

bool wantsCreateTime(int channelType) {
    constexpr std::array CHANNELS{9, 176, 627};
    return std::find(CHANNELS.begin(), CHANNELS.end(), channelType) != CHANNELS.end();
}

/// Counted from 1; empty when out of range.
std::string nth(std::span<const char* const> texts, size_t number) {
    // A negative number turns into a huge size_t on the way in and fails the upper bound, just as
    // 0 fails the lower one.
    return number >= 1 && number <= texts.size() ? texts[number - 1] : "";
}

std::string GetServerName() {
    const Ref<LoginLogic> login = LoginLogic::instance;
    return login && login->loginServerInfo ? login->loginServerInfo->serverName : SystemStrings::wu;
}

std::string GetNewRoleFightPower(int profession) {
    const int64_t known = GameMain::playerInfo ? GameMain::playerInfo->fightPower() : 0;
    // A known fight power of at least 1 wins over the table. Otherwise profession 2 gives "4981",
    // and profession 5 gives an empty text.
    return known >= 1 ? toText(known) : nth(STARTING_FIGHT_POWER, profession);
}

/// The channel's number for a relation.
int getNexusID(int32_t relation) {
    // Relation 2 gives 5, while -1 and 6 lie outside the table and give OTHER.
    constexpr std::array IDS{6, 7, 5, 8, 9, 10};
    constexpr int OTHER = 1;
    return relation >= 0 && relation < std::ssize(IDS) ? IDS[relation] : OTHER;
}

std::string getNexusName(int32_t relation) {
    // These are positions in NEXUSNAME, each 5 less than the id at the same place in getNexusID:
    // relation 3 has id 8 and takes name 3. The two tables must therefore change together.
    constexpr std::array TEXTS{1, 2, 0, 3, 4, 5};
    return relation >= 0 && relation < std::ssize(TEXTS) ? SystemStrings::NEXUSNAME[TEXTS[relation]]
                                                         : SystemStrings::wu;
}

std::string GetFirendJsonList() {
    const Ref<FriendLogic> logic = FriendLogic::instance;
    // Without friends the result is the plain placeholder that addDetails also uses, not an empty
    // JSON list.
    if (!logic || logic->friends.empty()) return SystemStrings::wu;
    ValueList entries;
    for (const auto& [id, info] : logic->friends) {
        entries.push_back(Row::of({{"roleid", id},
                                   {"intimacy", 0},
                                   {"nexusid", getNexusID(info->relation)},
                                   {"nexusname", getNexusName(info->relation)}}));
    }
    return Serialization(std::move(entries));
}

ChannelRole onThisServer(uint64_t id, const std::string& name) {
    return {.serverName = GetServerName(),
            .serverId = toText(WebParam::serverInfo.serverID),
            .roleName = name,
            .roleId = toText(id)};
}

/// As of a role without guild or friends.
void addDetails(ChannelRole& record, int sex, int profession, std::string fightPower) {
    record.gender = nth(SystemStrings::SEX, sex);
    record.fightPower = std::move(fightPower);
    record.professionId = toText(profession);
    record.professionName = nth(SystemStrings::PROFESSION_NAME, profession);
    // The ids are left empty, while the post's name and the friend list get the placeholder text.
    // The guild's name is not touched here, as heroBasics may have set it already.
    record.partyId = record.partyRoleId = "";
    record.partyRoleName = record.friendList = SystemStrings::wu;
}

ChannelRole heroBasics() {
    const PlayerInfo& hero = *GameMain::playerInfo;
    ChannelRole record = onThisServer(hero.id, hero.name);
    record.balance = toText(hero.emoney());
    record.vipLevel = toText(hero.vipLevel());
    record.roleLevel = toText(hero.level());
    // Being in a guild does not settle that its information is there, so the pointer is tested as
    // well before the name is read.
    if (const XianmengLogic* guild = XianmengLogic::instance.get();
        guild && guild->hasXianmeng() && guild->mySelfXianmengInfomation) {
        record.partyName = guild->mySelfXianmengInfomation->name;
    }
    return record;
}

}  // namespace

ChannelRole ofNewRole(const RoleInfo& role, int channelType) {
    ChannelRole record = onThisServer(role.id, role.name);
    record.balance = record.vipLevel = "0";
    record.roleLevel = "1";
    if (wantsCreateTime(channelType)) record.createTime = "roleCreateTime";
    if (channelType == DETAILED_CHANNEL) {
        addDetails(record, role.sex, role.prof, GetNewRoleFightPower(role.prof));
    }
    return record;
}

ChannelRole ofHero(int channelType) {
    ChannelRole record = heroBasics();
    if (wantsCreateTime(channelType)) record.createTime = "";
    if (channelType != DETAILED_CHANNEL) return record;
    PlayerInfo& hero = *GameMain::playerInfo;
    // Has to come before the guild and friend fields below, since it resets them to those of a
    // role without either.
    addDetails(record, hero.sex, hero.profession, toText(hero.fightPower()));
    if (const XianmengLogic* guild = XianmengLogic::instance.get(); guild && guild->hasXianmeng()) {
        record.partyId = toText(guild->xianmengID());
        // Until the hero's own member record is there, the role id and post keep the defaults from
        // addDetails, though the guild's id is already filled in.
        if (const Ref<XianmengMemberInfomation>& me = guild->mySelfXianmengMemberInfomation) {
            record.partyRoleId = toText(me->id);
            record.partyRoleName = std::string(XianmengString::postName(me->post));
        }
    }
    record.friendList = GetFirendJsonList();
    return record;
}

ChannelRole ofPayer() {
    ChannelRole record = heroBasics();
    // Set without asking wantsCreateTime, because a payment's record does not depend on the
    // channel type.
    record.createTime = "";
    return record;
}

}  // namespace jade::ChannelRoles

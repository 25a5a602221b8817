#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class ByteArray;

/// The guild action (command 1076): every request, and every reply that carries a few numbers.
struct XianmengAction {
    enum : uint32_t {
        GANGACT_QUERYALLGANG = 1,
        GANGACT_QUERYGANGINFO = 2,
        GANGACT_QUERYGANGMEMBER = 3,
        GANGACT_JOINTOGANG = 4,
        GANGACT_CREATEGANG = 5,
        GANGACT_UPLEV = 6,
        GANGACT_GANGMEMBERCOUNT = 8,
        GANGACT_CHANGEANOUNCE = 9,
        GANGACT_EXITGANG = 10,
        GANGACT_KICKOUTGANG = 11,
        GANGACT_CHANGEPOST = 12,
        GANGACT_QUERYGANGCOUNT = 14,
        GANGACT_QUERYGANGEVENT = 15,
        GANGACT_SETJOIN = 18,
        GANGACT_RECRUITMEMBER = 19,
        GANGACT_QUERYMYGANGINFO = 20,
        GANGACT_UPDATEMEMBERINFO = 22,
        GANGACT_ADDUSERCONTRIBUTION = 24,
        GANGACT_QUERYKINGSET = 28,
        GANGACT_IMPEACH = 29,
        GANGACT_CHALLENGE_GANGBOSS = 32,
        GANGACT_CHALLENGE_GANGBOSS_STATE = 33,
        GANGACT_CHALLENGE_ENTERBOSSMAP = 34,
        GANGACT_CHALLENGE_EXITBOSSMAP = 35,
        GANGACT_CHALLENGE_QUERYGBBOX = 36,
        GANGACT_CHALLENGE_AWARDGBBOX = 37,
        GANGACT_GANGWAR_INFO = 38,
        GANGACT_MAKEOFFICAL = 39,
        GANGACT_QUERYGANGEMPERORINFO = 40,
        GANGACT_QUERYEMPERORGIFT = 41,
        GANGACT_AWARDEMPERORGIFT = 42,
        GANGACT_FULI = 43,
        GANGACT_AWARD_FULI = 44,
        GANGACT_QUERYACROSSEMPERORINFO = 45,
        GANGACT_QUERYACROSSEMPERORGIFT = 46,
        GANGACT_AWARDACROSSEMPERORGIFT = 47,
        GANGACT_GANG_ITEMBAG = 48,
        GANGACT_LEADER_ALLOTGIFTITEM = 49,
        GANGACT_ASK_GETEQUIP = 50,
        GANGACT_DELETEASK_GETEQUIP = 51,
        GANGACT_SELL_ITEMTOBAG = 52,
        GANGACT_BUY_ITEMTOBAG = 53,
        GANGACT_QUERY_BAG3NUM = 54,
        GANGACT_QUERY_BAGEVENT = 55,
        GANGACT_QUERY_YINPIAOANDACT = 56,
        GANGACT_QUERY_ASKEQULIST = 57,
        GANGACT_QUERY_PERSONALVBOSSRECORD = 58,
        GANGACT_QUERY_ACTMEMBERLIST = 59,
        GANGACT_QUERY_CHALLENGEBOSSNOTIFY = 60,
        GANGACT_FLYTOLEADER = 61,
        GANGACT_RAISEFLAG = 62,
        GANGACT_MOBAI = 63,
        GANGACT_QUERY_MOBAI = 64,
        GANGACT_GANGTHISDIS = 65,
        GANGACT_INVITATIONREPLY = 66,
    };

    uint32_t action = 0;
    int64_t data1 = 0;
    int64_t data2 = 0;
    int64_t data3 = 0;
    std::string other;

    static XianmengAction fromBytes(ByteArray& data);
};

/// The hero's guild id, from the reply to GANGACT_QUERYMYGANGINFO; 0 or less for none.
struct MyselfXianmengInfomation {
    int64_t id = 0;

    static MyselfXianmengInfomation FromAction(const XianmengAction& action) { return {action.data1}; }
};

/// One guild's information (command 1077).
struct XianmengInfo {
    enum : uint8_t { GANGINFOACT_ADD = 1, GANGINFOACT_UPDATE = 2 };

    uint8_t action = 0;
    int64_t id = 0;
    int16_t position = 0;
    std::string name;
    uint64_t bossid = 0;
    std::string bossname;
    uint32_t bossdata = 0;
    uint8_t level = 0;
    uint32_t exp = 0;
    uint32_t member = 0;
    int32_t join = 0;
    uint8_t camp = 0;
    uint8_t godanimallevel = 0;
    uint8_t duplicateCount = 0;
    uint32_t lastDuplicateDate = 0;
    int64_t fightPower = 0;
    int32_t bnVip = 0;
    std::string notice;

    static XianmengInfo fromBytes(ByteArray& data);
};

/// A guild of the list, and the hero's own. The hero's record is an entry of the list, shared.
class XianmengInfomation final : public Object {
public:
    int64_t id = 0;
    int16_t position = 0;
    std::string name;
    uint64_t bossid = 0;
    std::string bossname;
    uint32_t bossdata = 0;
    uint8_t level = 0;
    uint32_t exp = 0;
    uint32_t member = 0;
    /// Mode x 1000000 + the VIP level x 1000 + the hero level that applicants need.
    int32_t join = 0;
    uint8_t camp = 0;
    uint8_t godanimallevel = 0;
    int64_t fightNumber = 0;
    std::string notice;
    uint32_t joinTime = 0;
    int32_t bnVip = 0;

    static Ref<XianmengInfomation> fromInfo(const XianmengInfo& info);
    /// All but the fight power and the join time, which keep their values.
    void updateInfo(const XianmengInfomation& other);
};

/// A member of the hero's guild.
class XianmengMemberInfomation final : public Object {
public:
    uint64_t id = 0;
    uint8_t vip = 0;
    int16_t level = 0;
    uint8_t post = 0;
    uint8_t sex = 0;
    /// XIANMENG_ONLINE or XIANMENG_NOT_ONLINE.
    uint8_t online = 0;
    uint32_t con = 0;
    int64_t allcon = 0;
    /// The digits of "yyyyMMddHHmmss".
    int64_t lastlogouttime = 0;
    uint32_t fightPower = 0;
    uint8_t profession = 0;
    std::string name;
    /// The digits of "yyMMdd".
    uint32_t joinTime = 0;
    int32_t bnVip = 0;
    int32_t reincarnation = 0;
    int32_t reincarnationLev = 0;

    static Ref<XianmengMemberInfomation> fromBytes(ByteArray& data);
    Ref<XianmengMemberInfomation> fromInfo() const;
    void updateInfo(const XianmengMemberInfomation& other);
};

/// The member list (command 1078).
struct XianmengMemberListInfo {
    enum : uint8_t { GANGMEMBER_ACT_ADD = 1, GANGMEMBER_ACT_UPDATE = 2 };

    uint8_t action = 0;
    std::vector<Ref<XianmengMemberInfomation>> memberlist;

    static XianmengMemberListInfo fromBytes(ByteArray& data);
};

struct XianmengFightRecord {
    std::string name;
    uint8_t vip = 0;
    uint8_t post = 0;
    uint16_t level = 0;
    uint32_t fightNumber = 0;
    uint8_t profession = 0;
    uint32_t score = 0;
    uint32_t bnVip = 0;

    static XianmengFightRecord fromBytes(ByteArray& data);
};

struct XianmengMemberRecord {
    uint8_t type = 0;
    /// The digits of "yyMMddHHmm", which need all 32 bits.
    uint32_t time = 0;
    uint8_t targetPost = 0;
    std::string targetName;
    uint8_t sourcePost = 0;
    std::string sourceName;
    /// A new level, or an item type.
    uint32_t exp = 0;
    uint32_t bnVip = 0;

    static XianmengMemberRecord fromBytes(ByteArray& data);
};

struct XianmengDonateRecord {
    uint8_t type = 0;
    uint32_t time = 0;
    std::string name;
    uint32_t con = 0;
    uint32_t money = 0;
    uint32_t emoney = 0;
    uint32_t emoney2 = 0;
    uint32_t exp = 0;
    int32_t supplies = 0;
    int32_t platformVip = 0;

    static XianmengDonateRecord fromBytes(ByteArray& data);
};

/// The records of the last queries (command 1037); each page adds to the list of its kind.
struct XianmengRecordInfomation {
    enum : uint8_t { XIANMENG_RECORD_TYPE_ONE = 1, XIANMENG_RECORD_TYPE_TWO = 2, XIANMENG_RECORD_TYPE_THREE = 3 };
    enum : uint8_t {
        EVENT_TYPE_JOININ = 1,
        EVENT_TYPE_LEAVE,
        EVENT_TYPE_KICKOUT,
        EVENT_TYPE_CHANGEPOST,
        EVENT_TYPE_IMPEACH_BOSS,
        EVENT_TYPE_GODANIMAL_UPLEV,
        EVENT_TYPE_GODANIMAL_KIMLEV,
        EVENT_TYPE_GODANIMAL_WOODLEV,
        EVENT_TYPE_GODANIMAL_WATERLEV,
        EVENT_TYPE_GODANIMAL_FIRELEV,
        EVENT_TYPE_GODANIMAL_EARTHLEV,
        EVENT_TYPE_CHANGE_NOTICE,
        EVENT_TYPE_GAIN_EQUIP,
    };
    enum : uint8_t { GANGDONATE_EVENT_SUPPLIES = 51, GANGDONATE_EVENT_MONEY = 52, GANGDONATE_EVENT_EXP = 53 };

    uint8_t type = 0;
    uint8_t num = 0;
    int16_t recordnumber = 0;
    std::vector<XianmengFightRecord> xianmengFightRecordList;
    std::vector<XianmengMemberRecord> xianmengMemberRecordList;
    std::vector<XianmengDonateRecord> xianmengDonateRecordList;

    /// Reads the whole page before it adds any of it, so that a short packet changes nothing.
    static void fromBytes(ByteArray& data, XianmengRecordInfomation& holder);
};

}  // namespace jade

#pragma once

#include "net/msg_base.h"

namespace jade {

/// The body of command 1111, in both directions.
struct CrossServerAction {
    int32_t act = 0;
    int32_t crossServerActType = 0;
    int32_t plat = 0;
    int32_t server = 0;
    int64_t param1 = 0;  ///< A verify code, an error code or a player id, by the act.
    int64_t param2 = 0;  ///< A port.
    std::string url{};

    static CrossServerAction FromBytes(ByteArray& data);
};

/// Asks the game server for other servers' addresses, and hears of moves to the cross server and back (command 1111).
class MsgCrossServer final : public MsgBase {
public:
    static constexpr int MSG_ACROSS_SUCCEED = 1;
    static constexpr int MSG_ACROSS_FAILED = 2;
    static constexpr int MSG_ACROSS_SERVERINFO_BY_SERVER = 3;
    static constexpr int MSG_ACROSS_SERVERINFO_BY_USERID = 4;
    static constexpr int MSG_ACROSS_BACK = 5;
    static constexpr int MSG_ACROSS_SERVERINFO_BY_CROSSTYPE = 6;

    using Receiver = Callback<void(const CrossServerAction&)>;

    explicit MsgCrossServer(Receiver onAction);

    static void ToQueryServerUrlandPortbyPlatandSererID(int platform, int serverID);
    static void ToQueryServerUrlAndPortByPlayerID(uint64_t playerID);
    static void ToQueryServerUrlAndPortByCrossServerActType(int type);
    static void ToRequestGoBackServer();

private:
    static void sendMessage(const CrossServerAction& action);
};

/// Small requests over side links, and the confirmation that ends a link's exchange (command 1128).
class MsgCrossServerUtil final : public MsgBase {
public:
    static constexpr int ACTION_ENDING = 1;
    static constexpr int ACTION_QUERYMAGICWEAPON = 2;
    static constexpr int ACTION_QUERYPASSIVESKILL = 3;
    static constexpr int ACTION_QUERYGEMS = 4;
    static constexpr int ACTION_QUERYFABAOTALENTS = 5;
    static constexpr int ACTION_QUERYSOULBEADS = 6;
    static constexpr int ACROSSINFO_QUERYARENAHISTORY = 7;
    static constexpr int ACTION_QUERYCROSSCOUNT = 8;

    MsgCrossServerUtil();

    static void SendEndingAction() { sendAction(ACTION_ENDING); }
    static void QueryMagicweapon(uint64_t target) { sendAction(ACTION_QUERYMAGICWEAPON, target); }
    static void QueryPassiveskill(uint64_t target) { sendAction(ACTION_QUERYPASSIVESKILL, target); }
    static void QueryGems(uint64_t target) { sendAction(ACTION_QUERYGEMS, target); }
    static void QueryFabaoTalents(uint64_t target) { sendAction(ACTION_QUERYFABAOTALENTS, target); }
    static void QuerySoulbeads(uint64_t target) { sendAction(ACTION_QUERYSOULBEADS, target); }
    static void ToQueryRankFamedData() { sendAction(ACROSSINFO_QUERYARENAHISTORY, 0, ARENA_ACTIVITY); }
    static void QueryCrossCount() { sendAction(ACTION_QUERYCROSSCOUNT); }

    /// The request that ends an exchange. The server echoes it, and so names the link.
    static ByteArray& endingAction(const std::string& url, int port);

private:
    static constexpr int ARENA_ACTIVITY = 1;
    static constexpr int QUERY_ACTIVITY = 4;

    static void sendAction(int action, uint64_t p1 = 0, int activityType = QUERY_ACTIVITY);
    void onCrossServerActions(ByteArray& data);
};

}  // namespace jade

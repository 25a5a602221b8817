#pragma once

#include "core/lua/lua_hook.h"
#include "net/messages/util_records.h"
#include "net/msg_base.h"

namespace jade {

/// Attribute ids with their new values, in the server's order.
using AttributeChanges = std::vector<std::pair<int32_t, int64_t>>;

/// Scripts see a change as `{id, value}`.
template <>
struct ValueTraits<std::pair<int32_t, int64_t>> {
    static Value to(const std::pair<int32_t, int64_t>& change) { return Value::list(change.first, change.second); }
    static std::pair<int32_t, int64_t> from(const Value& value) {
        return {value.at(0).as<int32_t>(), value.at(1).as<int64_t>()};
    }
};

namespace PlayerEvents {
/// Any actor's id and its changes. The list is reused: copy what you keep.
inline constexpr Event<uint64_t, AttributeChanges> PLAYER_ATTRIBUTE_CHANGE_FROM_SERVER{
    "player_attribute_change_from_server"};
}  // namespace PlayerEvents

namespace CommonEvent {
inline constexpr Event<LuckyListAction> EVT_MSG_LUCKYLIST_ACTION{"msgLuckyListAction"};
}

/// Three small messages: attribute changes (1009), other players' data (1073) and lists of winners (1084).
class MsgUtils final : public MsgBase {
public:
    using HeroUpdater = Callback<void(const AttributeChanges&)>;

    /// `updateHero` applies the hero's own changes to its record, before anyone else hears of them.
    explicit MsgUtils(HeroUpdater updateHero);

    /// Who reads the replies of one OtherAction kind; the packet is positioned behind the kind. A kind without a
    /// reader goes to the scripts' "processMsgUtils".
    static void routeOther(int kind, const Handler& reader);

    /// Asks the own server; or across servers, the one of the activity `crossType` or the one that holds the player.
    static void RequestOtherPlayerInfo(int action, uint64_t id, uint64_t param = 0, bool isCrossServer = false,
                                       bool useCrossType = false, int crossType = 0);
    static void SendClientCtrlBuf(const ClientControlAction& action);

private:
    void onRoleAttribute(ByteArray& data);
    void onOtherPlayerInfoHandler(ByteArray& data);

    HeroUpdater updateHero_;
    AttributeChanges changed_;
    LuaHook processMsgLua_{"processMsgUtils"};
};

}  // namespace jade

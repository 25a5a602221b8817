#pragma once

#include "net/messages/util_records.h"
#include "net/msg_base.h"

namespace jade {

/// Attribute ids with their new values, in the server's order.
using AttributeChanges = std::vector<std::pair<int32_t, int64_t>>;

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
};

}  // namespace jade

#pragma once

#include "core/lua/lua_hook.h"
#include "net/messages/string_ids.h"
#include "net/msg_base.h"

namespace jade {

/// The string message (command 1071), in which the server sends lists and mixed values as one numbered text.
/// A number that no feature routed goes to the scripts' "processMsgString".
class MsgString final : public MsgBase, public StringIds {
public:
    using Receiver = Callback<void(const std::string&)>;

    /// Raised by name: each field of the text is one element of the payload.
    static constexpr std::string_view CHALLENGEBOSS_INFO = "msg_string_challengeboss_info";
    static constexpr std::string_view CHALLENGEBOSS_DEAD = "msg_string_challengeboss_dead";

    MsgString();

    /// From a logic's `init`: `MsgString::route(MsgString::STRING_BLACK_MARKET, {this, &Foo::OnBlackMarketInfo})`.
    /// Several receivers of one number run by `order`, then as they were added.
    static void route(int id, const Receiver& receiver, int order = 0);

private:
    void onStringhandler(ByteArray& data);
    bool handleOwn(int id, const std::string& text);

    LuaHook processMsg1071_{"processMsgString"};
    LuaHook luaOpenServerActivityOnQuery_{"OpenServerActivityLogic.onQueryInfo"};
};

}  // namespace jade

#pragma once

#include "net/messages/string_ids.h"
#include "net/msg_base.h"

namespace jade {

/// The string message (command 1071), in which the server sends lists and mixed values as one numbered text.
/// A number that no feature routed goes to the scripts' "processMsgString".
class MsgString final : public MsgBase, public StringIds {
public:
    using Receiver = Callback<void(const std::string&)>;

    MsgString();

    /// From a logic's `init`: `MsgString::route(MsgString::STRING_BLACK_MARKET, {this, &Foo::OnBlackMarketInfo})`.
    /// Several receivers of one number run by `order`, then as they were added.
    static void route(int id, const Receiver& receiver, int order = 0);

private:
    void onStringhandler(ByteArray& data);
};

}  // namespace jade

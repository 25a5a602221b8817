#pragma once

#include "core/lua/lua_hook.h"
#include "net/msg_base.h"

namespace jade {

/// Command 1045: the hallows' state, skills and up-star multiplier go to the hallows logic; every reply then goes to
/// the scripts' "onHallowMsgAction", with the bytes after those read.
class MsgHallows final : public MsgBase {
public:
    static constexpr int MSG_FABLE_BASE = 1;
    static constexpr int MSG_FABLE_MAGIC = 2;
    static constexpr int MSG_FABLE_MULTI = 7;
    static constexpr int MSG_FABLE_INIT = 11;
    static constexpr int MSG_FABLE_UPSTAR = 12;
    static constexpr int MSG_FABLE_UNREAL = 13;
    static constexpr int MSG_FABLE_UPMAGIC = 14;

    MsgHallows();

    void QueryHallows(int action, int64_t data1, int64_t data2);
    void sendMessage(int action, int64_t data1, int64_t data2, int64_t data3, int64_t data4);

private:
    void onHallows(ByteArray& data);

    LuaHook luaOnMsgHallows_{"onHallowMsgAction"};
};

}  // namespace jade

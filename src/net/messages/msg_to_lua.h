#pragma once

#include "core/lua/lua_hook.h"
#include "net/byte_array.h"
#include "net/commander.h"
#include "net/commands.h"

namespace jade {

/// Hands every packet that no message class claims to the scripts: its command id, and its body as a string.
class MsgToLua final : public ICommand {
public:
    std::vector<int16_t> interectings() const override { return {Commands::FALLBACK}; }
    void execute(int16_t cmd, ByteArray& data) override { luaProcessFunc_(cmd, data.asText()); }

private:
    LuaHook luaProcessFunc_{"processServerMsg"};
};

}  // namespace jade

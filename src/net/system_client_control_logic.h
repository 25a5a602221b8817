#pragma once

#include <string>

#include "core/logic/logic_base.h"
#include "net/messages/util_records.h"

namespace jade {

/// Short texts that the server keeps for this character, by slot (ClientControlAction::TYPE_...). The client keeps no
/// copy and nothing is acknowledged.
///
/// An answer reaches its slot's owner through the scripts: see content/scripts/server_messages.lua.
class SystemClientControlLogic final : public LogicBase {
public:
    static inline Handle<SystemClientControlLogic> instance;

    static void Query(int slot);
    /// A text longer than 512 bytes is cut.
    static void Save(int slot, const std::string& text);

private:
    void init() override { instance = this; }
};

}  // namespace jade

#pragma once

#include "net/msg_base.h"

namespace jade {

class MagicEffectInfo;
struct MagicActionInfo;

/// Skill actions, learned skills and casts. Each becomes one of the MagicEvents.
class MsgMagic final : public MsgBase {
public:
    MsgMagic();

    static void SendAction(const MagicActionInfo& action);
    /// Reports a cast whose damage the client has computed, and releases the record.
    static void SendMagicEffectAction(const Ref<MagicEffectInfo>& effect);
};

}  // namespace jade

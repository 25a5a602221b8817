#pragma once

#include "net/msg_base.h"

namespace jade {

/// The activity rankings (command 1031): each packet is one entry, raised as "pkactivity_actioninfo".
class MsgBattleField final : public MsgBase {
public:
    MsgBattleField();
};

}  // namespace jade

/*
 * Registers the battlefield command, whose packets BattleFieldInfoAction::FromBytes parses before
 * the event is raised.
 */
#include "modes/bosses/msg_battle_field.h"

#include "modes/bosses/challenge_boss_info.h"

namespace jade {

MsgBattleField::MsgBattleField() {
    raise(Commands::MSG_BATTLEFIELDINFO, PkActivityEvent::PKACTIVITY_ACTIONINFO, &BattleFieldInfoAction::FromBytes);
}

}  // namespace jade

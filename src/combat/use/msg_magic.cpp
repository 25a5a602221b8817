/*
 * Ties three skill commands to their events through each record's fromBytes, and packs outgoing
 * actions and casts.
 */
#include "combat/use/msg_magic.h"

#include "combat/skills/magic_events.h"
#include "combat/skills/magic_info.h"
#include "combat/use/magic_records.h"

namespace jade {

MsgMagic::MsgMagic() {
    raise(Commands::MSG_MAGIC, MagicEvents::MAGIC_ACTION, &MagicActionInfo::fromBytes);
    raise(Commands::MSG_MAGICINFO, MagicEvents::MAGIC_INFO, &MagicInfo::fromBytes);
    raise(Commands::MSG_MAGICEFFECT, MagicEvents::MAGIC_EFFECT, &MagicEffectInfo::fromBytes);
}

void MsgMagic::SendAction(const MagicActionInfo& action) {
    send(action.toBytes(request(Commands::MSG_MAGIC)));
}

void MsgMagic::SendMagicEffectAction(const Ref<MagicEffectInfo>& effect) {
    ByteArray& packet = effect->toBytes(request(Commands::MSG_MAGICEFFECT));
    // Must follow toBytes, because the release resets the record and its hits, while the packet
    // already holds their values.
    MagicEffectInfo::Release(effect);
    send(packet);
}

}  // namespace jade

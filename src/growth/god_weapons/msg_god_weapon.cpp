/*
 * Turns god weapon records into bytes and back, and ties the command to its decoder and event.
 */
#include "growth/god_weapons/msg_god_weapon.h"

#include "net/commands.h"

namespace jade {

Ref<GodWeaponAction> GodWeaponAction::FromBytes(ByteArray& data) {
    const Ref<GodWeaponAction> action = make<GodWeaponAction>();
    action->act = data.readByte();
    // The order of this list is the wire order and must match the one in ToBytes. One byte for act
    // and ten 4-byte fields make the 41 bytes.
    for (uint32_t* field : {&action->data0, &action->data1, &action->data2, &action->data3, &action->data4,
                            &action->magic1, &action->magic2, &action->magic3, &action->magic4, &action->magic5}) {
        *field = data.readUInt();
    }
    return action;
}

ByteArray& GodWeaponAction::ToBytes(ByteArray& data) const {
    // Only the low 8 bits of act are written.
    data.writeByte(static_cast<uint8_t>(act));
    for (const uint32_t field : {data0, data1, data2, data3, data4, magic1, magic2, magic3, magic4, magic5}) {
        data.writeUInt(field);
    }
    return data;
}

MsgGodWeapon::MsgGodWeapon() {
    raise(Commands::MSG_GODWEAPON, GodWeaponEvents::MSG_GODWEAPON_ACTION, &GodWeaponAction::FromBytes);
}

void MsgGodWeapon::sendGodWeaponAction(const GodWeaponAction& action) {
    // The request buffer passes through ToBytes, which returns it, straight into send.
    send(action.ToBytes(request(Commands::MSG_GODWEAPON)));
}

}  // namespace jade

/*
 * Describes the single record that carries god weapon requests and replies, and the message class
 * that sends it and announces replies as an event. The act field tells which operation a record is
 * about.
 */
#pragma once

#include "net/msg_base.h"

namespace jade {

/// One record of command 1092, the same 41 bytes both ways. A request leaves what it does not name at 0.
class GodWeaponAction final : public Object {
public:
    static constexpr int GODWEAPON_ACT_QUERY = 1;
    static constexpr int GODWEAPON_ACT_ACTIVE = 2;
    static constexpr int GODWEAPON_ACT_UPSTAR = 3;
    static constexpr int GODWEAPON_ACT_EQUIP = 4;
    static constexpr int GODWEAPON_ACT_CHANGE = 5;
    static constexpr int GODWEAPON_ACT_QUERYSHARE = 6;
    static constexpr int GODWEAPON_ACT_UPSHARELEVEl = 7;
    static constexpr int GODWEAPON_ACT_BREAKSHARE = 8;
    static constexpr int GODWEAPON_ACT_QUERYAWAKE = 9;
    static constexpr int GODWEAPON_ACT_AWAKEN = 10;
    static constexpr int GODWEAPON_ACT_PELLET = 11;
    static constexpr int GODWEAPON_ACT_FEEDPELLET = 12;

    static Ref<GodWeaponAction> FromBytes(ByteArray& data);
    // Writes the fields in the order FromBytes reads them and hands back the same buffer, so that
    // the call can be nested in a send.
    ByteArray& ToBytes(ByteArray& data) const;

    // Held as an int but written as one byte, so it has to fit in 0..255.
    int act = 0;
    uint32_t data0 = 0;
    uint32_t data1 = 0;
    uint32_t data2 = 0;
    uint32_t data3 = 0;
    uint32_t data4 = 0;
    uint32_t magic1 = 0;
    uint32_t magic2 = 0;
    uint32_t magic3 = 0;
    uint32_t magic4 = 0;
    uint32_t magic5 = 0;
};

namespace GodWeaponEvents {
// Being inline, this is one object shared by the files that include the header.
inline constexpr Event<Ref<GodWeaponAction>> MSG_GODWEAPON_ACTION{"msg_godweapon_action"};
}  // namespace GodWeaponEvents

/// Command 1092: every reply becomes GodWeaponEvents::MSG_GODWEAPON_ACTION.
class MsgGodWeapon final : public MsgBase {
public:
    MsgGodWeapon();

    static void sendGodWeaponAction(const GodWeaponAction& action);
};

}  // namespace jade

/*
 * Declares the message class for gems: static request methods that can be called without an
 * object, and one private handler for replies, which needs the object whose constructor registers
 * it. Requests and replies draw on one set of action numbers, so a number must keep its meaning in
 * both directions.
 */
#pragma once

#include "net/msg_base.h"

namespace jade {

/// Command 1089: the gem bag and the gems set in the hero's equipment. 1090 is claimed and ignored.
class MsgGem final : public MsgBase {
public:
    // These numbers go over the wire, so changing one breaks the exchange with the server.
    static constexpr uint8_t GEMSTONE_ACT_QUERYGEMSTONESET = 1;
    static constexpr uint8_t GEMSTONE_ACT_MOSAIC = 2;
    static constexpr uint8_t GEMSTONE_ACT_SYNTHESIS = 3;
    static constexpr uint8_t GEMSTONE_ACT_EXCHANGE = 4;
    static constexpr uint8_t GEMSTONE_ACT_UNEQUIP = 5;
    static constexpr uint8_t GEMSTONE_ACT_DROPGEMSTONE = 6;
    static constexpr uint8_t GEMSTONE_ACT_ADDGEMSTONE = 7;
    static constexpr uint8_t GEMSTONE_ACT_UPDATEGEMSTONE = 8;
    static constexpr uint8_t GEMSTONE_ACT_QUERYOTHNERSTONE = 9;
    static constexpr uint8_t GEMSTONE_ACT_QUERY_MAXLEVEL = 10;
    static constexpr uint8_t GEMSTONE_ACT_SYNTHESIS_POS = 11;

    /// Where a gem that arrives (actions 7 and 8) comes from.
    static constexpr int GEMSTONE_AWARD_FROM_INIT = 0;
    static constexpr int GEMSTONE_AWARD_FROM_NEW = 1;
    static constexpr int GEMSTONE_AWARD_FROM_UNEQUIP = 2;
    static constexpr int GEMSTONE_AWARD_FROM_SYNTHESIS = 3;
    static constexpr int GEMSTONE_AWARD_FROM_EXCHANGE = 4;

    // Registers the handlers, so replies are taken only once an object exists.
    MsgGem();

    static void sendAction(uint8_t action, int64_t data1, int64_t data2, int64_t data3);
    static void QueryGem();
    static void InlayGem(int32_t gemID, int32_t equipPosition);
    static void CombineGem(int32_t gemID, int32_t times);
    static void TransformGem(int32_t first, int32_t second, int32_t third);
    static void UnInlayGem(int32_t equipPosition);
    static void QueryOtherGems(int64_t id);
    static void QueryGemLevel();
    static void UpgradeInlayGem(int32_t equipPosition, int32_t nextGemID);

private:
    // Called through the registration in the constructor; reads the action byte first, then the
    // values of that action.
    void onGem(ByteArray& data);
};

}  // namespace jade

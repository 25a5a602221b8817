#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/events/event.h"
#include "engine/base/callback.h"

namespace jade {

class ByteArray;
class MapNode;

/// An object that comes into the hero's view: reported by the server, or made up by the client and its scripts. The
/// kinds that the server reports are decoded into one shared `info` each, so copy what you need and keep no record.
class MsgPlayerBaseInfo : public Object {
public:
    uint64_t id = 0;
    uint32_t type = 0;  ///< An ActorEnum kind.
    /// For a player, profession * 10 + sex; otherwise the row of the kind's table.
    uint32_t prof = 0;
    uint16_t nodeX = 0;
    uint16_t nodeY = 0;
    uint16_t oldNodeX = 0;  ///< Where it comes from.
    uint16_t oldNodeY = 0;
    std::string name;
    std::string mate;
    int32_t maxLife = 0;
    int32_t life = 0;
    int32_t level = 0;
    int32_t reincarnationLevel = 0;

    // Set only by scripts
    bool isSimulate = false;
    bool isMirror = false;
    uint64_t mirorID = 0;  ///< The player whom it mirrors.

    void init(uint64_t actorID, uint32_t kind, uint32_t typeCode);
    /// Gives every field its first value.
    virtual void reset();
    /// Reads what follows the id and the type code, which must be set.
    virtual void fromBytes(ByteArray& /*data*/) {}

protected:
    void readNode(ByteArray& data);
    void readOldNode(ByteArray& data);
};

/// A player; the server also sends NPCs and props in this form.
class MsgPlayerInfo final : public MsgPlayerBaseInfo {
public:
    static const Ref<MsgPlayerInfo> info;

    uint64_t gangID = 0;
    std::string gangName;
    uint32_t country = 0;  ///< The camp; 0 for none.
    uint32_t pkValue = 0;
    uint32_t pkMode = 0;
    uint32_t godWeapon = 0;
    uint32_t godWeaponStar = 0;
    uint32_t petType = 0;  ///< 0 when no pet is out.
    uint32_t wingType = 0;
    std::string weaponID = "0";  ///< The item types worn.
    std::string suitID = "0";
    int32_t suitTypeID = 0;  ///< The fashion dress.
    int32_t titleID = 0;
    int32_t quvardenBangLevel = 0;  ///< In the rank of gods.
    uint32_t godarmsType = 0;
    int32_t brennicDY = 0;  ///< The publishing platform's privilege.

    // A message may end before any of these.
    int32_t equipYuangodID = 0;
    int32_t yuangodState = 0;
    int32_t yuangodStar = 0;
    int32_t equipHaloID = 0;

    // Set only by scripts
    int32_t weaponStrengthen = 0;
    std::string weaponTypeID = "0";
    int32_t suitStrengthen = 0;
    int32_t haloState = 0;

    void reset() override;
    void fromBytes(ByteArray& data) override;
};

class MsgPlayerMonsterInfo : public MsgPlayerBaseInfo {
public:
    static const Ref<MsgPlayerMonsterInfo> info;

    uint64_t playerID = 0;  ///< The player to whom it belongs.
    std::string extraName;
    bool born = false;  ///< It plays its appearance.
    int32_t sort = 0;   ///< That of its row.
    uint32_t deleteTime = 0;

    void reset() override;
    void fromBytes(ByteArray& data) override;
};

/// A monster of a fight that the client plays by itself. It outlives its actor, and remembers where that walked.
class MsgSimulatorMonsterInfo final : public MsgPlayerMonsterInfo {
public:
    /// Is given a delay in milliseconds after each step.
    Callback<void(int)> delayCheckIsNeedShow;
    /// The index of the next point of its route.
    int32_t currentPosition = 0;
    /// From `MoveTo` until the actor starts its step.
    bool isMoving = false;
    bool playAppear = true;

    void reset() override;
    /// Does nothing while its actor is not on the map.
    void MoveTo(const Ref<MapNode>& node);
    void onNodeEnd(uint16_t column, uint16_t row);
};

/// An item or a heap of money on the ground, which travels as a monster.
class MsgPlayerItemInfo final : public MsgPlayerBaseInfo {
public:
    static const Ref<MsgPlayerItemInfo> info;

    int32_t itemTypeID = 0;  ///< 0 for money.
    uint64_t ownerID = 0;
    int32_t amount = 0;
    uint64_t ownerGangID = 0;
    int32_t remainTime = 0;
    int32_t source = 0;
    /// Who may pick it up, as decimal ids.
    std::vector<std::string> ownerIDs;
    int32_t sort = 0;

    void reset() override;
    void fromBytes(ByteArray& data) override;
};

class MsgPlayerPetInfo final : public MsgPlayerBaseInfo {
public:
    static const Ref<MsgPlayerPetInfo> info;

    uint64_t ownerID = 0;
    std::string playerName;  ///< The owner's.

    void reset() override;
    void fromBytes(ByteArray& data) override;
    /// After `init`: makes it the pet of this player, standing near them.
    void FromMsgPlayerInfo(const MsgPlayerInfo& player);
};

namespace CommonEvent {
inline constexpr Event<Ref<MsgPlayerBaseInfo>> ACTOR_APPEAR{"actor_appear"};
}  // namespace CommonEvent

}  // namespace jade

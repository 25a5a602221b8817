#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class ByteArray;
class MapNode;

/// A node of the map, which casts and hits carry as one number: column * 1000 + row.
struct PackedNode {
    uint16_t x = 0;
    uint16_t y = 0;

    static constexpr int32_t ROWS = 1000;
    static constexpr PackedNode unpack(int64_t packed) {
        return {static_cast<uint16_t>(packed / ROWS), static_cast<uint16_t>(packed % ROWS)};
    }
    constexpr int32_t packed() const { return x * ROWS + y; }
    /// Reads a pooled node, and releases it.
    static PackedNode take(const Ref<MapNode>& node);

    bool operator==(const PackedNode&) const = default;
};

/// Command 1007, both ways: the request to use or raise a skill, and the server's notices about one.
struct MagicActionInfo {
    static constexpr uint8_t MAGIC_ACT_USE_MAGIC = 1;
    static constexpr uint8_t MAGIC_ACT_INTONE = 2;
    static constexpr uint8_t MAGIC_ACT_ABORT = 3;
    static constexpr uint8_t MAGIC_ACT_COOLING = 4;
    static constexpr uint8_t MAGIC_ACT_UPLEV = 5;
    static constexpr uint8_t MAGIC_ACT_QUERYMAGICSET = 6;
    static constexpr uint8_t MAGIC_ACT_WEAPONCD = 7;
    static constexpr uint8_t MAGIC_ACT_CLIENTQTE = 8;
    static constexpr uint8_t MAGIC_ACT_SENDMAGICBEAN = 9;
    static constexpr uint8_t MAGIC_ACT_PASSIVE_SKILL = 10;
    static constexpr uint8_t MAGIC_ACT_WEAPONMAGIC = 11;

    static constexpr int32_t ABORT_CODE_PUBLICCD = 1;
    static constexpr int32_t ABORT_CODE_COOLDOWN = 2;
    static constexpr int32_t ABORT_CODE_NOROLE = 3;
    static constexpr int32_t ABORT_CODE_DISTANCE = 4;
    static constexpr int32_t ABORT_CODE_ROLEDIE = 5;

    uint8_t action = 0;
    uint64_t userID = 0;  ///< The caster.
    uint16_t type = 0;
    uint64_t targetID = 0;
    int32_t param1 = 0;  ///< The aimed column; of an abort its code, of an upgrade the new level.
    int32_t param2 = 0;  ///< The aimed row.

    static MagicActionInfo fromBytes(ByteArray& data);
    ByteArray& toBytes(ByteArray& data) const;
};

/// One hit, heal or miss on one actor. Pooled; the cast that carries it releases it.
class MagicDamageInfo final : public Object {
public:
    static Ref<MagicDamageInfo> Request();
    static void Release(const Ref<MagicDamageInfo>& item);
    static std::string EffectCount();

    /// The last item of a packet may lack its node.
    static Ref<MagicDamageInfo> fromBytes(ByteArray& data);
    void toByte(ByteArray& data) const;
    void Reset() { *this = {}; }

    int16_t type = 0;     ///< Bits of BattleDamageType.
    uint64_t userID = 0;  ///< Who is hit.
    int32_t data1 = 0;    ///< The amount.
    uint16_t nodeX = 0;
    uint16_t nodeY = 0;
};

/// Command 1040, both ways: one cast and its hits. Pooled: whoever requests one raises it as "magic_effect", sends it,
/// or releases it.
class MagicEffectInfo final : public Object {
public:
    static Ref<MagicEffectInfo> Request();
    static void Release(const Ref<MagicEffectInfo>& effect);
    static std::string EffectCount();

    static Ref<MagicEffectInfo> fromBytes(ByteArray& data);
    ByteArray& toBytes(ByteArray& data) const;
    void Reset();

    void AddDamageInfo(const Ref<MagicDamageInfo>& item) { effects.push_back(item); }
    /// Requests an item and adds it.
    void addDamage(int32_t flags, uint64_t actorID, int32_t amount);
    uint8_t effectNum() const { return static_cast<uint8_t>(effects.size()); }

    uint64_t userID = 0;  ///< The caster.
    uint64_t targetID = 0;
    uint16_t nodeX = 0;  ///< The aimed node.
    uint16_t nodeY = 0;
    uint16_t type = 0;
    uint16_t level = 0;
    /// Of a dash or a blink the PackedNode where it lands; 0 on the later hits of a lasting skill.
    uint32_t param = 0;
    std::vector<Ref<MagicDamageInfo>> effects;
    /// Made and played without the server.
    bool isClientEffect = false;

private:
    friend class MagicEffectLease;

    int leases_ = 0;
};

/// A share in a cast that is being played. Its attack and its hit end in either order, and the record returns to its
/// pool with the last share.
class MagicEffectLease {
public:
    MagicEffectLease() = default;
    explicit MagicEffectLease(const Ref<MagicEffectInfo>& effect);
    MagicEffectLease(const MagicEffectLease& other) : MagicEffectLease(other.get()) {}
    MagicEffectLease& operator=(MagicEffectLease other);
    ~MagicEffectLease();

    /// Null when empty, or when a script has released the record.
    Ref<MagicEffectInfo> get() const { return effect_.lock(); }
    Ref<MagicEffectInfo> operator->() const { return effect_.operator->(); }
    explicit operator bool() const { return static_cast<bool>(effect_); }

private:
    Ref<MagicEffectInfo> keep_;  // a handle alone would not keep the record in memory
    Handle<MagicEffectInfo> effect_;
};

}  // namespace jade

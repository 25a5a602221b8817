#pragma once

#include "combat/skills/magic_types.h"
#include "items/attributes/base_attribute.h"

namespace jade {

class ByteArray;

/// A learned skill of any owner. As an attribute node it holds the skill's fight power, and a passive skill's bonuses.
class MagicInfo final : public BaseAttribute, public MagicTypes {
public:
    MagicInfo() : BaseAttribute(true) {}

    /// Reads command 1008.
    static Ref<MagicInfo> fromBytes(ByteArray& data);
    /// A skill of the hero's: of this id, or of this type at level 1.
    static Ref<MagicInfo> fromSkill(uint64_t skillID);
    static Ref<MagicInfo> fromSkillType(int32_t type);
    /// "owner player type level exp". Decoding throws for any other text.
    static std::string encode(const MagicInfo& info);
    static Ref<MagicInfo> decode(const std::string& text);

    uint64_t ownerID = 0;   ///< The hero, a pet...
    uint64_t playerID = 0;  ///< Whose that owner is.
    int32_t type = 0;
    uint16_t level = 0;
    int32_t exp = 0;
    int32_t index = 0;         ///< The slot.
    int32_t cooldownsecs = 0;  ///< The milliseconds that were left when the server reported it.
    /// Lent for a scripted scene: it adds no attributes.
    bool isSimulatorMagic = false;

    /// The row of this level, and that of the type. Either may be null.
    Ref<Row> oskill() const;
    Ref<Row> oskilleffect() const;
    int32_t ReleaseOrder() const;

private:
    void calcAttribute() override;
    void readIndex();
};

}  // namespace jade

#pragma once

#include "assets/data/my_json.h"
#include "engine/base/math.h"

namespace jade {

/// How a skill looks and sounds: its two rows, read by name. Pooled; each performer has one of its own. Frames are
/// SkillUtils::FRAME_MS long.
class MagicData final : public Object {
public:
    static Ref<MagicData> Request(const Ref<Row>& skill);
    static void Release(const Ref<MagicData>& data);
    static std::string EffectCount();
    /// Whether the name of an effect, sound or spot names one: "" and "0" do not.
    static bool isSet(std::string_view name) { return !name.empty() && name != "0"; }

    void Update(const Ref<Row>& skill);

    /// A serial number, which the object keeps when it is reused.
    const uint64_t uuid = idNext_++;

    const Ref<Row>& oskillType() const { return skillData_; }
    const Ref<Row>& oskillEffect() const { return magicData_; }
    int32_t type() const { return MyJson::GetInt(skillData_, "type"); }
    uint64_t id() const { return MyJson::GetULong(skillData_, "id"); }
    /// Whether the skill covers an area, not just its target.
    bool hasArea() const { return MyJson::GetInt(skillData_, "rangetype") > 0; }

    /// 1 when the caster moves first.
    uint32_t preMode() const { return MyJson::GetUInt(magicData_, "premode"); }
    std::string preAction() const { return text("preaction"); }
    /// The attack's animation; "0" for none.
    std::string actionType() const { return text("action"); }
    int32_t hurtRange() const { return number("distance"); }
    /// From the attack to the hit, and from there to its number.
    int32_t hurtFrame() const { return number("hurtframe"); }
    int32_t hurtActionFrame() const { return number("hurtactionframe"); }
    int32_t pathFrame() const { return number("pathframe"); }
    /// Map pixels in a sixtieth of a second.
    int32_t pathSpeed() const { return number("pathspeed"); }

    std::string effect() const { return text("effect"); }
    std::string effectSpot() const { return text("effectspot"); }
    Vec3 effectOffset() const;
    std::string hurtEffect() const { return text("hurteffect"); }
    std::string hurtEffectSpot() const { return text("hurteffectspot"); }
    std::string pointEffect() const { return text("pointeffect"); }
    std::string pathEffect() const { return text("patheffect"); }
    std::string pathEffectSpot() const { return text("patheffectspot"); }
    std::string sound() const { return text("sound"); }
    std::string hurtSound() const { return text("hurtsound"); }

    /// Any other column of the type's row.
    int32_t number(std::string_view column) const { return MyJson::GetInt(magicData_, column); }
    std::string text(std::string_view column) const { return MyJson::GetString(magicData_, column); }

private:
    static inline uint64_t idNext_ = 0;

    Ref<Row> skillData_;
    Ref<Row> magicData_;
};

}  // namespace jade

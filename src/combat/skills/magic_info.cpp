/*
 * Builds skill records from the server's bytes, from a skill id or type, or from encoded text.
 * Each way in fills type and level first and then calls readIndex, because the slot comes from the
 * row of that type and level. Table rows are fetched on each call and not kept, so a changed level
 * shows in the next lookup.
 */
#include "combat/skills/magic_info.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "net/byte_array.h"

namespace jade {
namespace {

/// The type and value columns of a row of other attributes.
constexpr int ATTRIBUTE_PAIRS = 9;

}  // namespace

Ref<MagicInfo> MagicInfo::fromBytes(ByteArray& data) {
    const auto info = make<MagicInfo>();
    // The reads must keep the order of the fields in the message.
    info->ownerID = data.readObjectId();
    info->playerID = data.readObjectId();
    info->type = data.readInt();
    info->level = data.readUShort();
    info->exp = data.readInt();
    info->cooldownsecs = data.readInt();
    info->readIndex();
    return info;
}

Ref<MagicInfo> MagicInfo::fromSkill(uint64_t skillID) {
    const auto info = make<MagicInfo>();
    info->ownerID = info->playerID = GameMain::heroId();
    info->type = SkillUtils::GetSkillType(skillID);
    info->level = static_cast<uint16_t>(SkillUtils::GetSkillLevel(skillID));
    info->readIndex();
    return info;
}

Ref<MagicInfo> MagicInfo::fromSkillType(int32_t type) {
    return fromSkill(SkillUtils::BuildSkillID(type, 1));
}

std::string MagicInfo::encode(const MagicInfo& info) {
    return formatText("{0} {1} {2} {3} {4}", info.ownerID, info.playerID, info.type, info.level, info.exp);
}

Ref<MagicInfo> MagicInfo::decode(const std::string& text) {
    // The cooldown is not part of the text, so it is 0 after decoding. at() throws when a field is
    // missing.
    const std::vector<std::string> fields = split(text, ' ');
    const auto info = make<MagicInfo>();
    info->ownerID = parseNumber<uint64_t>(fields.at(0));
    info->playerID = parseNumber<uint64_t>(fields.at(1));
    info->type = parseNumber(fields.at(2));
    info->level = parseNumber<uint16_t>(fields.at(3));
    info->exp = parseNumber(fields.at(4));
    info->readIndex();
    return info;
}

Ref<Row> MagicInfo::oskill() const {
    return SkillUtils::GetSkillRecord(type, level);
}

Ref<Row> MagicInfo::oskilleffect() const {
    return SkillUtils::GetSkillEffectData(type);
}

int32_t MagicInfo::ReleaseOrder() const {
    return MyJson::GetInt(oskill(), "releaseorder");
}

void MagicInfo::readIndex() {
    index = MyJson::GetInt(oskill(), "index1");
}

void MagicInfo::calcAttribute() {
    const Ref<Row> skill = oskill();
    if (!skill || isSimulatorMagic) return;
    addValue(PropertyUtils::PROPERTY_FIGHTPOWER_ONLY, MyJson::GetLong(skill, "fightpower"));
    // Only sort 8 goes on to the bonuses; for it, "power" is the id of a row of other attributes.
    if (MyJson::GetInt(oskilleffect(), "sort") != MAGIC_SORT_BUFFSTATE) return;

    const Ref<Row> bonuses = DBUtils::GetOtherAttribData(MyJson::GetInt(skill, "power"));
    for (int i = 0; i < ATTRIBUTE_PAIRS; ++i) {
        // Type 0 marks an unused pair, and the loop goes on: with attrib3type at 0, attrib4type
        // still counts.
        if (const int attribute = MyJson::GetInt(bonuses, formatText("attrib{0}type", i))) {
            addValue(attribute, MyJson::GetLong(bonuses, formatText("attrib{0}value", i)));
        }
    }
}

}  // namespace jade

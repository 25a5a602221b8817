#include "growth/god_weapons/god_weapon_attributes.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/numbers.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_utils.h"

namespace jade {
namespace {

/// The weapon that the story lends for its first-map show stands in the table with a simulated skill. The server
/// counts it nowhere, so the hero's sum leaves it out too: else the next working out of the sum, such as a reconnect's
/// talents bring, would show its life and fight power on a hero who has none of them.
bool isLent(const GodWeaponData& weapon) {
    return weapon.magicList[0] && weapon.magicList[0]->isSimulatorMagic;
}

}  // namespace

GodWeaponProperty::GodWeaponProperty(GodWeaponLogic& logic)
    : BaseAttribute(true, GameFunID::GOD_WEAPON_BASE), logic_(logic) {}

void GodWeaponProperty::calcAttribute() {
    std::vector<uint32_t> ids;
    for (const auto& [id, weapon] : logic_.godWeapons) ids.push_back(id);
    for (const uint32_t id : ids) {
        const Ref<GodWeaponData> weapon = logic_.weapon(id);
        if (!weapon || isLent(*weapon)) continue;
        addValuesOf(*weapon);
        weapon->SetParent(this);
    }
    addValuesOf(*logic_.godWeaponWakeProperty);
}

void GodWeaponWakeProperty::calcAttribute() {
    addValuesOf(*logic_.godWeaponStarProperty);
    std::vector<Ref<TalentData>> talents;
    for (const auto& [type, talent] : logic_.godWeaponTalents) talents.push_back(talent);
    for (const Ref<TalentData>& talent : talents) {
        const Ref<Row> row = GodWeaponUtils::GetGodWeaponTalent(talent->talentId());
        if (!row) continue;
        for (int k = 1; k <= 3; ++k) {
            const int64_t amount = MyJson::GetLong(row, fmt::format("attr{}num", k));
            if (amount > 0) addValue(MyJson::GetInt(row, fmt::format("attr{}type", k)), amount);
        }
        if (const int64_t fight = MyJson::GetLong(row, "fight"); fight > 0) {
            addValue(PropertyUtils::PROPERTY_FIGHTPOWER_ONLY, fight);
        }
    }
    addValuesOf(*logic_.godWeaponMedcineProperty);
}

void GodWeaponWakeStarProperty::calcAttribute() {
    if (logic_.GetActiveCount() < GodWeaponLogic::AWAKE_OPENCONDITION) return;
    const int current = logic_.GenAwakenId(0, 0);
    for (const int32_t id : GodWeaponUtils::GetAllGodWeaponAwakenID()) {
        if (id == 0 || id > current) continue;
        const Ref<Row> row = GodWeaponUtils::GetGodWeaponAwaken(id);
        if (row) addValue(MyJson::GetInt(row, "attribtype"), MyJson::GetLong(row, "attribvalue"));
    }
}

void GodWeaponPelletAttribute::calcAttribute() {
    using namespace PropertyUtils;
    const int64_t pills = logic_.pellet;
    for (const int type : {PROPERTY_LIFE, PROPERTY_PHYATK, PROPERTY_PHYDEF, PROPERTY_HIT, PROPERTY_DODGE,
                           PROPERTY_CRITICAL, PROPERTY_CRITENACITY}) {
        const auto scaled = static_cast<float>(starAttribute->GetAttribute(type) * pills);
        addValue(type, truncateTo<uint32_t>(scaled / 100.0f));
    }
}

}  // namespace jade

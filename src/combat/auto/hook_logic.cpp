/*
 * Turns the player's auto fight settings into answers: how far to look for loot, whether to take a
 * dropped item, and which skill to cast. The settings are read afresh on each call, so a changed
 * switch works at once. The four skill searches are independent of each other, and a null or false
 * from one means there is nothing of that kind to cast now.
 */
#include "combat/auto/hook_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_logic.h"
#include "combat/status/status_logic.h"
#include "combat/use/magic_logic.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "hud/settings/system_set_logic.h"
#include "items/model/item_const.h"
#include "items/model/item_utils.h"
#include "world/actors/map_item.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// An item type's "color" and "sort"
enum Color { BLUE = 2, PURPLE = 3, ORANGE = 4 };
enum Sort { DRUG = 2, PROPS = 4 };

// Before SystemSetLogic exists the defaults stand in. They are static because a reference to them
// is returned.
const AutoFightSettings& settings() {
    static const AutoFightSettings defaults;
    return SystemSetLogic::instance ? *SystemSetLogic::instance : defaults;
}

/// The switch for green takes whatever no other colour's has taken.
bool wantsEquipment(int color) {
    const AutoFightSettings& set = settings();
    // With green on, a purple piece (3) is taken even when the purple switch is off; with green
    // off, a colour below 2 is left lying.
    return (color == ORANGE && set.isAutoPickupEquipOrange) || (color == PURPLE && set.isAutoPickupEquipPurple) ||
           (color == BLUE && set.isAutoPickupEquipBlue) || set.isAutoPickupEquipGreen;
}

}  // namespace

int HookLogic::PickRang() {
    return settings().isScreenPickup ? AUTO_PICK_FULL_SCENE_RANGE : hookRang;
}

bool HookLogic::CheckMapItem(const Ref<MapItem>& mapItem, bool autoPick) {
    const AutoFightSettings& set = settings();
    if (autoPick && !set.isAutoPickup) return false;
    if (mapItem->typeID == ItemConst::MONSTERTYPE_MAP_MONEY && set.isAutoPickupMoney) return true;

    const Ref<Row> item = ItemUtils::GetItemData(mapItem->itemTypeID);
    // An equip position other than 0 makes it equipment, judged by colour alone; its sort is not
    // looked at.
    if (MyJson::GetInt(item, "equipposition") != 0) return wantsEquipment(MyJson::GetInt(item, "color"));
    const int sort = MyJson::GetInt(item, "sort");
    return (sort == DRUG && set.isAutoPickupDrug) || (sort == PROPS && set.isAutoPickupProps);
}

Ref<MagicInfo> HookLogic::FindSkill() {
    if (StatusLogic::heroHas(StatusTypes::STATUS_USEMAGIC) || GameMain::player->isJumping()) return nullptr;
    for (const int32_t type : SkillLogic::instance->GetPlayerSkills()) {
        // The first skill to pass all the tests wins, so the order of GetPlayerSkills is the
        // priority.
        if (SkillLogic::isShunyiSkill(type)) continue;
        // Without SystemSetLogic every skill counts as switched on.
        if (SystemSetLogic::instance && !SystemSetLogic::instance->IsSetAutoUseSkill(type)) continue;
        const Ref<MagicInfo> skill = SkillLogic::instance->GetSkill(type);
        const Ref<Row> record = skill ? skill->oskill() : nullptr;
        if (record && MagicLogic::instance->CheckUseSkillCondition(record, false)) return skill;
    }
    return nullptr;
}

Ref<MagicInfo> HookLogic::FindHallowSkill() {
    if (!settings().isSkills[AutoFightSettings::HALLOW_SKILL]) return nullptr;
    return SkillLogic::instance->GetSkill(MagicInfo::MAGICTYPE_HALLOWS);
}

bool HookLogic::FindPetSkill() {
    if (!settings().isSkills[AutoFightSettings::PET_SKILL]) return false;
    return GameMain::playerInfo && GameMain::playerInfo->FightingPetInfo() != nullptr;
}

Ref<MagicInfo> HookLogic::FindGodWeaponSkill() {
    if (!settings().isSkills[AutoFightSettings::GOD_WEAPON_SKILL]) return nullptr;
    const Ref<GodWeaponLogic> godWeapons = GodWeaponLogic::instance.lock();
    const Ref<GodWeaponData> equipped = godWeapons ? godWeapons->equipedWeapon() : nullptr;
    return equipped ? equipped->magic1() : nullptr;
}

}  // namespace jade

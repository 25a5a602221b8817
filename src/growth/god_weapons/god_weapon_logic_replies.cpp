/*
 * Applies the server's god weapon replies to the state in GodWeaponLogic. onAction picks a handler
 * by the reply's act, and the handlers look up the weapon or talent concerned by its id or type.
 * New values are stored before the matching signal in views goes out, so a panel that reads the
 * logic from its listener sees them. Attribute nodes are marked changed along the way, because the
 * hero's figures depend on them. The talent, awakening and pill handlers finish with checkNotify
 * to refresh the red points.
 */
#include "growth/god_weapons/god_weapon_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/use/magic_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_dialog.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/god_weapons/msg_god_weapon.h"
#include "growth/pets/pet_awake_panel.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_infomation_panel.h"
#include "growth/pets/pet_talent_panel.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "net/messages/action_info.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

/// The awakening panel has room for this many talent types.
constexpr size_t MAX_TALENT_TYPES = 5;

}  // namespace

// Replies

void GodWeaponLogic::onAction(const Ref<GodWeaponAction>& action) {
    const GodWeaponAction& a = *action;
    switch (a.act) {
        case GodWeaponAction::GODWEAPON_ACT_QUERY: return OnGodWeaponQuery(a);
        case GodWeaponAction::GODWEAPON_ACT_ACTIVE: return OnGodWeaponActive(a);
        case GodWeaponAction::GODWEAPON_ACT_UPSTAR: return OnGodWeaponUpstar(a);
        case GodWeaponAction::GODWEAPON_ACT_EQUIP: return OnGodWeaponEquip(a);
        case GodWeaponAction::GODWEAPON_ACT_QUERYSHARE:
            // Only the answer to the talent query sets hasTalent, and it does so after
            // updateTalent, so listeners called from there still see the earlier value.
            updateTalent(static_cast<int>(a.data0), static_cast<int>(a.data1), static_cast<int>(a.data2),
                         static_cast<int>(a.data3));
            hasTalent = true;
            return;
        // Raising and breaking a talent answer with the same four values as the query, so one
        // update serves all three.
        case GodWeaponAction::GODWEAPON_ACT_UPSHARELEVEl:
        case GodWeaponAction::GODWEAPON_ACT_BREAKSHARE:
            return updateTalent(static_cast<int>(a.data0), static_cast<int>(a.data1), static_cast<int>(a.data2),
                                static_cast<int>(a.data3));
        case GodWeaponAction::GODWEAPON_ACT_QUERYAWAKE:
        case GodWeaponAction::GODWEAPON_ACT_AWAKEN: return OnGodWeaponAwakeQuery(a);
        case GodWeaponAction::GODWEAPON_ACT_PELLET: return OnPellet(static_cast<int>(a.data0));
        case GodWeaponAction::GODWEAPON_ACT_FEEDPELLET: return OnFeedPellet(a.data0, a.data1);
        default: return;
    }
}

// Feeds the strengthLevel condition in getTypeLevel. It does not recheck the red points itself.
void GodWeaponLogic::onStrength(const ActionInfo& info) {
    equipStrengthLevel = static_cast<int>(info.param1);
}

// Serves both a weapon seen for the first time and a refresh of one already owned. The same record
// object is kept on a refresh, so references held elsewhere stay valid.
void GodWeaponLogic::OnGodWeaponQuery(const GodWeaponAction& action) {
    // Later code reads the weapon's table row by this id, so an id without a row is refused before
    // anything is stored.
    if (!GodWeaponUtils::GetGodWeaponData(int64_t{action.data0})) {
        return D::L("Error: a god weapon the tables lack, id =", action.data0);
    }
    Ref<GodWeaponData> record = weapon(action.data0);
    const bool isNew = !record;
    if (isNew) record = make<GodWeaponData>();
    record->setData(action);
    record->DataChanged();
    if (isNew) {
        godWeapons.emplace_back(record->id, record);
        // Before login is complete, a new weapon is only added to the list, and the attribute node
        // is not marked for it.
        if (GameMain::isLoginOK) godWeaponProperty->DataChanged();
        // The awakening counts from the fourth weapon on: its steps and pills change with that one.
        if (GetActiveCount() == AWAKE_OPENCONDITION) {
            // The test is for equality inside the branch for new weapons, so it reacts to reaching
            // four and not to a fifth.
            godWeaponStarProperty->DataChanged();
            godWeaponMedcineProperty->DataChanged();
        }
    }
    if (record->isEquiped) {
        equipedWeaponId = record->id;
        evtMgr->dispatch(PlayerEvents::PLAYER_CHANGE_GODWEAPON);
    }
    views.skillUpgrade(record->id);
    if (SkillLogic::instance) {
        // The map is keyed by skill type, so a skill that comes back at a higher level replaces
        // its lower one.
        for (const Ref<MagicInfo>& skill : record->magicList) {
            if (skill) SkillLogic::instance->godWeaponSkills[skill->type] = skill;
        }
    }
    const Ref<MagicInfo> first = record->magic1();
    // A refresh of the equipped weapon must not restart the cooldown. The skill goes to the bar
    // again only if its type or level differs from the pair remembered from the last time.
    if (record->isEquiped && first && (first->type != _lastSetMagicType || first->level != _lastSetMagicLevel)) {
        WorldLogic::SetGodWeaponSkillUse(first->type);
        _lastSetMagicType = first->type;
        _lastSetMagicLevel = first->level;
        if (MagicLogic::instance) MagicLogic::instance->onCoolingDown(first->type);
    }
}

// Only announces the activation. The weapon's record is not created here but in OnGodWeaponQuery,
// so if it has not arrived yet the preview shows a fight power of 0.
void GodWeaponLogic::OnGodWeaponActive(const GodWeaponAction& action) {
    const Ref<GodWeaponData> owned = weapon(action.data0);
    ActivityPreviewPanel::Show(ActivityPreviewPanel::GOD_WEAPON, static_cast<int>(action.data0),
                               owned ? owned->fightPower() : 0);
    views.activated(action.data0);
}

void GodWeaponLogic::OnGodWeaponUpstar(const GodWeaponAction& action) {
    const Ref<GodWeaponData> owned = weapon(action.data0);
    if (!owned) return;
    if (action.data1 > GodWeaponConst::MAX_STAR) return D::L("Error: a god weapon star above 7:", action.data1);
    const uint32_t oldStar = owned->star;
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponStar(GenGodWeaponStarId(action.data0, action.data1));
    // Progress gained by this attempt. On the same star, going from 30 to 45 adds 15. When the
    // star rises, the rest of the finished bar counts too: with a maxprogress of 100, going from
    // 80 to 10 on the next star adds 100 - 80 + 10 = 30. Both old values must be read before they
    // are overwritten below.
    const int64_t added = action.data1 == oldStar
                              ? int64_t{action.data2} - owned->starFragment
                              : MyJson::GetLong(row, "maxprogress") - owned->starFragment + action.data2;
    owned->star = action.data1;
    owned->starFragment = action.data2;
    const uint32_t unlocked = MyJson::GetUInt(row, "skill");
    if (row && unlocked != 0 && action.data1 != oldStar) {
        // A 0 in the list marks a free slot. When none is left, the new skill is not placed.
        const auto free = std::ranges::find(owned->skillIdList, 0u);
        if (free != owned->skillIdList.end()) {
            const auto slot = static_cast<size_t>(free - owned->skillIdList.begin());
            *free = unlocked;
            // The skill's type is read from magicList, so the list has to be built from the plain
            // id first. If the talent for this slot is known, the id is rewritten with its level
            // and the list is built again: type 501 with talent level 4 gives 501004. Slot 0
            // belongs to talent type 1.
            owned->genMagicInfo();
            if (const Ref<TalentData> shared = talent(static_cast<int>(slot) + 1)) {
                *free = static_cast<uint32_t>(owned->magicList[slot]->type * 1000 + shared->level);
                owned->genMagicInfo();
            }
            if (SkillLogic::instance) {
                SkillLogic::instance->godWeaponSkills[owned->magicList[slot]->type] = owned->magicList[slot];
            }
        }
    }
    owned->DataChanged();
    views.upstar(action.data0, action.data1, oldStar, action.data3, added);
}

void GodWeaponLogic::putOnSkillBar(const GodWeaponData& weapon) {
    const Ref<MagicInfo> first = weapon.magic1();
    if (!first) return;
    WorldLogic::SetGodWeaponSkillUse(first->type);
    // A weapon taken up casts only once its button has counted the skill's whole cooldown: the server holds it so.
    if (MagicLogic::instance) MagicLogic::instance->onCoolingDown(first->type);
}

// All records are visited, so the weapon taken off loses its flag in the same pass that sets the
// new one.
void GodWeaponLogic::OnGodWeaponEquip(const GodWeaponAction& action) {
    for (const auto& [id, record] : godWeapons) {
        record->isEquiped = id == action.data0;
        if (record->isEquiped) putOnSkillBar(*record);
    }
    equipedWeaponId = action.data0;
    views.equipped(action.data0);
    evtMgr->dispatch(PlayerEvents::PLAYER_CHANGE_GODWEAPON);
}

// Creates or refreshes one shared talent, then passes the change to the attributes, the panels and
// the red points.
void GodWeaponLogic::updateTalent(int type, int level, int bless, int blessStatus) {
    Ref<TalentData> record = talent(type);
    const bool isNew = !record;
    // The limit holds for new types only; a known type is still updated when the list is full.
    if (isNew && godWeaponTalents.size() >= MAX_TALENT_TYPES) {
        return D::L("Error: a sixth shared talent type:", type);
    }
    // Compared before the level is overwritten. A new talent reports no level change, since isNew
    // already tells the panel about it.
    const bool isUpLevel = !isNew && record->level != level;
    if (isNew) {
        record = make<TalentData>();
        godWeaponTalents.emplace_back(type, record);
    }
    record->type = type;
    record->level = level;
    record->bless = bless;
    record->blessStatus = blessStatus;
    godWeaponWakeProperty->DataChanged();
    views.talent(type, isNew, isUpLevel);
    checkNotify();
}

void GodWeaponLogic::OnGodWeaponAwakeQuery(const GodWeaponAction& action) {
    // Values outside the table are refused as a whole, so level, star and breach value always come
    // from the same reply.
    if (action.data0 > GODWEAPON_WAKEMAXLEVEL || action.data1 > AWAKE_MAX) {
        return D::L("Error: a god weapon awakening beyond its table:", action.data0, action.data1);
    }
    // The old values travel with the signal, which lets a panel tell a new level or star from mere
    // breach progress.
    const int oldLevel = awakenLevel, oldStar = awakenStar, oldBreak = awakenBreak;
    awakenLevel = static_cast<int>(action.data0);
    awakenStar = static_cast<int>(action.data1);
    awakenBreak = static_cast<int>(action.data2);
    godWeaponStarProperty->DataChanged();
    // The pills read the steps, so they are out of date with them.
    godWeaponMedcineProperty->DataChanged();
    views.awake(oldLevel, oldStar, oldBreak);
    checkNotify();
}

// Once logged in, the count can only rise: with 5 stored, a reply of 4 leaves 5. During login the
// reply is taken as it is, so a lower count can replace an old one. The panels are told in either
// case.
void GodWeaponLogic::OnPellet(int count) {
    if (!GameMain::isLoginOK || count > pellet) pellet = count;
    godWeaponMedcineProperty->DataChanged();
    views.pellet();
    if (const Ref<DemonMedicineTip> tip = DemonMedicineTip::opened()) {
        tip->UpdateGodWeaponWakeDemonMedicineTip();
    }
    checkNotify();
}

// Here the reply's count replaces the stored one even if it is lower, unlike in OnPellet.
void GodWeaponLogic::OnFeedPellet(uint32_t weaponId, uint32_t pills) {
    const Ref<GodWeaponData> owned = weapon(weaponId);
    if (!owned) return;
    owned->pillNum = pills;
    owned->DataChanged();
    views.feedPellet(weaponId);
    if (const Ref<GodWeaponDemonMedicineTip> tip = GodWeaponDemonMedicineTip::opened()) {
        tip->UpdateGodWeaponDemonMedicineTip();
    }
    checkNotify();
}

}  // namespace jade

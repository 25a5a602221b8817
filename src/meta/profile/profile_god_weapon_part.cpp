/*
 * Draws the god weapon page of a profile, for the hero or for another player. The hero's page
 * reads GodWeaponLogic directly; another player's page reads the record kept by ProfileLogic, or
 * requests it when there is none for that player. Both paths then fill the same model, name,
 * stars, skill cells and fight power. onUIReady has to run before any drawing, because it fills
 * the star and skill lists the drawing loops over, and onClosed empties them again. The free
 * functions work on cells and widgets handed to them, so they need no panel.
 */
#include "meta/profile/profile_parts.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_render.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_tips.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/profile/detail/part_helpers.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_panel.h"
#include "meta/profile/profile_pellet_tips.h"
#include "meta/profile/profile_strings.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/star_cell.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/widget.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace profile_part;

using namespace ProfileStrings;

// Each entry of weapons is one key that carries both the weapon id and its star, and
// GodWeaponLogic splits it. An empty list and a first key below 1 both give {0, 0}, so callers can
// treat id 0 as no weapon.
std::pair<uint32_t, int> firstGodWeapon(const OtherGodWeapons& record) {
    const int32_t first = record.weapons.empty() ? 0 : record.weapons.front();
    if (first < 1) return {0, 0};
    return {static_cast<uint32_t>(GodWeaponLogic::GetGodWeaponId(first)),
            static_cast<int>(GodWeaponLogic::GetGodWeaponStar(first))};
}

void showGodWeaponName(TextureWidget& name, uint32_t weapon, bool hideName) {
    // The id is widened with braces, which the compiler accepts only for a conversion that cannot
    // lose a value.
    std::string image = MyJson::GetString(GodWeaponUtils::GetGodWeaponData(int64_t{weapon}), "imgname");
    // Without an image name in the weapon's row, the panel's title string takes its place in the
    // path, so the path does not end at the folder.
    if (image.empty()) image = PROFILE_PANEL_STRINGS[GOD_WEAPON_TITLE];
    hideName ? showWhenLoaded(name, "godWeaponName/" + image, TEXTURE_TYPE::GOD_WEAPON)
             : showTexture(name, "godWeaponName/" + image, TEXTURE_TYPE::GOD_WEAPON);
}

// Fills the cells by position from the weapon's full skill list and lights those whose type
// appears in active. The two lists are matched by type and not by id: if active holds a skill of
// type 12 at a higher level and all[0] is another skill of type 12, cell 0 is lit although the ids
// differ.
void refreshGodWeaponSkills(std::span<const Ref<SkillRender>> cells, Node& part, uint32_t weapon,
                            const std::vector<uint32_t>& active) {
    const std::vector<uint32_t> all = GodWeaponLogic::GetAllSkillIdList(weapon);
    // A talent raises a skill's level, so a learned skill is one of the same type.
    std::vector<int> learnedTypes;
    for (const uint32_t id : active) {
        // Id 0 marks an empty place in the list and must not add a type.
        if (id != 0) learnedTypes.push_back(SkillUtils::GetSkillType(id));
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const Ref<SkillRender>& cell = cells[i];
        // There can be more cells than skills. With 5 cells and 3 skills, cells 3 and 4 take the
        // other branch; a skill id of 0 is treated the same way.
        if (i < all.size() && all[i] != 0) {
            cell->magicType = MyJson::GetInt(SkillUtils::GetSkillRecord(uint64_t{all[i]}), "type");
            cell->isActive = std::ranges::count(learnedTypes, SkillUtils::GetSkillType(all[i])) > 0;
            cell->isCanUpLevel = false;
        } else {
            // Type 0 marks the cell as empty. It is still updated below, so a skill left from an
            // earlier weapon does not stay on show.
            cell->magicType = 0;
        }
        cell->Update();
    }
    // Laid out after the loop, once each cell has had its update. A part without an Arranger keeps
    // its layout.
    if (const Ref<Arranger> table = part.get<Arranger>()) table->repositionNow();
}

void openGodWeaponSkillTip(std::span<const Ref<SkillRender>> cells, int32_t type) {
    for (const Ref<SkillRender>& cell : cells) {
        // The first cell of that type opens the tip and ends the search; when none matches,
        // nothing opens.
        if (cell->magicType == type) return GodWeaponSkillTip::Instance()->Open(Value(cell));
    }
}

// A null record means the hero, not missing data. A caller showing another player must therefore
// stop by itself while the record has not arrived, or the hero's weapons would appear under that
// player.
void openGodWeaponOverview(const OtherGodWeapons* other) {
    const GodWeaponLogic& logic = *GodWeaponLogic::instance;
    ActivationMap weapons;
    for (const Ref<Row>& row : GodWeaponUtils::GetAllGodWeaponData()) {
        const int id = MyJson::GetInt(row, "id");
        // The map is keyed by the weapon's name, and the value tells whether it is owned: by a key
        // in the other player's record, or by an entry in the hero's logic.
        addOnce(weapons, MyJson::GetString(row, "name"),
                other ? ProfileGodWeaponPanel::checkOtherGodWeaponActive(other->weapons, id)
                      : logic.weapon(static_cast<uint32_t>(id)) != nullptr);
    }
    ProfileCommonOverviewTip::Instance()->Open(std::string(PROFILE_PANEL_STRINGS[GOD_WEAPON_TITLE]),
                                               other ? other->attribute : attributesOf(*logic.godWeaponProperty),
                                               std::move(weapons));
}

// The god weapon

void ProfileGodWeaponPanel::onUIReady() {
    bindFrame(*fields);
    _ListStar = starsOf(fields->traStarPart10);
    for (const Ref<Node>& child : fields->traSkillPart->children()) {
        const Ref<SkillRender> cell = bindFields<SkillRender>(child);
        // The cell reports its skill type on a click, and onSkillRenderClick searches the list for
        // the cell again by that type.
        cell->onClickHandler = {this, &ProfileGodWeaponPanel::onSkillRenderClick};
        _ListSkillRender.push_back(cell);
    }
    PointerListener::of(fields->goBtnPill)->onClick.connect(this, [this] {
        const Ref<RankGodWeaponPelletTips> tip = RankGodWeaponPelletTips::Instance();
        // The record is looked up at the click and not when the handler is connected, since it may
        // arrive later and the panel may show another player by then. The tip gets a copy, or
        // nullopt for the hero and for a record that is not there.
        const OtherGodWeapons* other = ProfileLogic::instance->GetOtherGodWeapons(otherPlayerID);
        tip->Open(isOtherPlayer, isOtherPlayer && other ? std::optional(*other) : std::nullopt);
    });
    PointerListener::of(fields->goBtnAwake)->onClick.connect(this, [this] {
        const OtherGodWeapons* other = ProfileLogic::instance->GetOtherGodWeapons(otherPlayerID);
        GodWeaponWakeTotalTips::Instance()->Open(isOtherPlayer,
                                                 isOtherPlayer && other ? std::optional(*other) : std::nullopt);
    });
}

// The skill cells are reset while the list still holds them; both lists are emptied last, and
// onUIReady fills them anew.
void ProfileGodWeaponPanel::onClosed() {
    resetSkills(_ListSkillRender);
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgGodWeaponName);
    _ListStar.clear();
    _ListSkillRender.clear();
}

void ProfileGodWeaponPanel::delaySetPosition() {
    setPosition(0, 0);
    model_.place();
}

// Draws from the weapon the hero has equipped. Owning weapons without equipping one ends in the
// refusal.
void ProfileGodWeaponPanel::drawHero() {
    const GodWeaponLogic& logic = *GodWeaponLogic::instance;
    const uint32_t weapon = logic.equipedWeaponId;
    if (weapon == 0) return refuse(NO_GOD_WEAPON);
    refreshModel(weapon);
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{weapon});
    // A weapon without a row stops here: refreshModel has already released the old model, while
    // name, stars, skills and power stay as they were.
    if (!row) return;
    showTexture(*fields->imgGodWeaponName, "godWeaponName/" + MyJson::GetString(row, "imgname"),
                TEXTURE_TYPE::GOD_WEAPON);
    refreshStars(static_cast<int>(logic.getWeaponLevel(weapon)));
    // The level above serves as the number of lit stars. The skills are drawn only when the logic
    // holds a record of this weapon, because the learned ids come from it.
    if (const Ref<GodWeaponData> record = logic.weapon(weapon)) {
        refreshSkills(weapon, {record->skillIdList.begin(), record->skillIdList.end()});
    }
    showFightPower(logic.godWeaponProperty->fightPower());
}

void ProfileGodWeaponPanel::drawOther() {
    // The lookup gives null for a record that belongs to someone else, so a player viewed earlier
    // is not drawn here by mistake.
    if (const OtherGodWeapons* record = ProfileLogic::instance->GetOtherGodWeapons(otherPlayerID)) {
        return UpdateOtherGodWeaponPart(record);
    }
    ProfileLogic::instance->RequestOtherGodWeaponInfo(otherPlayerID, isCrossServer);
}

void ProfileGodWeaponPanel::UpdateOtherGodWeaponPart(const OtherGodWeapons* info) {
    // fields is tested because a record can be handed in while the panel has no bound widgets.
    if (!info || !fields) return;
    if (info->weapons.empty()) return refuse(OTHER_NO_GOD_WEAPON);
    // Only the first weapon of the list is shown. Its star comes out of the same key as its id, so
    // no second lookup is needed.
    const auto [weapon, star] = firstGodWeapon(*info);
    refreshModel(weapon);
    const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{weapon});
    if (!row) return;
    showTexture(*fields->imgGodWeaponName, "godWeaponName/" + MyJson::GetString(row, "imgname"),
                TEXTURE_TYPE::GOD_WEAPON);
    refreshStars(star);
    std::vector<uint32_t> active;
    for (const int32_t skill : info->skills) active.push_back(static_cast<uint32_t>(skill));
    refreshSkills(weapon, active);
    showFightPower(info->attribute.fightPower);
    fields->goBtnPill->setActive(true);
}

void ProfileGodWeaponPanel::refreshModel(uint32_t weapon) {
    // Released before the row is checked, so an unknown weapon leaves an empty place and not the
    // previous model.
    model_.release();
    if (!GodWeaponUtils::GetGodWeaponData(int64_t{weapon})) return;
    model_.showGodWeapon(static_cast<int>(weapon), fields->traModelPos, {.scale = MODEL_SCALE});
}

void ProfileGodWeaponPanel::refreshStars(int count) {
    // With count 3, stars 0, 1 and 2 are lit and the rest are switched off; a count above the
    // list's size lights them all.
    for (int i = 0; i < std::ssize(_ListStar); ++i) _ListStar[i]->SetActive(i < count);
}

void ProfileGodWeaponPanel::refreshSkills(uint32_t weapon, const std::vector<uint32_t>& active) {
    refreshGodWeaponSkills(_ListSkillRender, *fields->traSkillPart, weapon, active);
}

void ProfileGodWeaponPanel::onSkillRenderClick(int32_t type) {
    openGodWeaponSkillTip(_ListSkillRender, type);
}

bool ProfileGodWeaponPanel::checkOtherGodWeaponActive(const std::vector<int32_t>& weapons, int checkTypeID) {
    // Compares the id part of each key, so a weapon counts as owned at whatever star it has.
    return std::ranges::any_of(weapons,
                               [&](int32_t key) { return GodWeaponLogic::GetGodWeaponId(key) == checkTypeID; });
}

void ProfileGodWeaponPanel::onBtnOverviewClick() {
    const OtherGodWeapons* other = isOtherPlayer ? ProfileLogic::instance->GetOtherGodWeapons(otherPlayerID) : nullptr;
    // Without this return the null pointer would be read as the hero by openGodWeaponOverview.
    if (isOtherPlayer && !other) return;
    openGodWeaponOverview(other);
}

}  // namespace jade

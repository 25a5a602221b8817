/*
 * Draws the pet panel of the profile for the hero or another player, through free functions that
 * take their widgets and values as arguments. The hero's path reads PetLogic and the player info;
 * the other path draws a record from ProfileLogic, or requests one when there is none. Both end in
 * the same model, name, star and awakening functions, but fill the skill icons differently, since
 * the hero has skill objects and a record has packed numbers. Widgets are bound in onUIReady, and
 * onClosed lets go of them and their textures.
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
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_skill_icon_render.h"
#include "growth/pets/pet_tips.h"
#include "growth/pets/pet_utils.h"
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
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/widget.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace profile_part;

namespace {

using namespace ProfileStrings;

/// Pets stand larger in a part panel than their rows say.
constexpr float PET_MODEL_ENLARGEMENT = 2;
/// A pet skill level on the wire carries the skill's kind above this.
constexpr int32_t PET_SKILL_LEVELS = 1000;

}  // namespace

std::vector<Ref<PetSkillIconRender>> bindPetSkillIcons(const Ref<Node>& part) {
    std::vector<Ref<PetSkillIconRender>> icons;
    for (int i = 0; i < part->childCount(); ++i) {
        const Ref<Node> child = part->child(i);
        child->setName(fmt::format("PetSkillIconRender_{}", i + 1));
        icons.push_back(bindFields<PetSkillIconRender>(child));
    }
    return icons;
}

void showPetModel(PreviewModel& model, int petType, const Ref<Node>& anchor) {
    // Released before the row is looked up, so a type without a row leaves no earlier pet
    // standing.
    model.release();
    const Ref<Row> row = PetUtils::GetPetTypeData(petType);
    if (!row) return;
    // The row's scale is doubled here: a "scaleui" of 1.5 gives a pose scale of 3.
    PreviewModel::Pose pose = poseOf(row, PET_MODEL_ENLARGEMENT * MyJson::GetFloat(row, "scaleui"));
    pose.rotation = static_cast<float>(MyJson::GetInt(row, "rotationui"));
    model.showPet(petType, anchor, pose);
}

void showPetName(TextureWidget& name, int petType) {
    showTexture(name, "petName/" + MyJson::GetString(PetUtils::GetPetTypeData(petType), "imgname"),
                TEXTURE_TYPE::GOD_WEAPON);
}

// With six cells, current 3 and most 5, the first three are lit, the next two stand unlit and the
// sixth is hidden. Hidden cells keep their lit state, which does not matter until they show again.
void refreshPetStars(std::span<const Ref<StarCell>> cells, int current, int most) {
    for (int i = 0; i < std::ssize(cells); ++i) {
        cells[i]->displayObject()->setActive(i < most);
        if (i < most) cells[i]->SetActive(i < current);
    }
}

void showPetAwake(TextureWidget& image, int stage) {
    // A stage outside the table leaves the image as it was; the table serves only as the range
    // check, and the picture is chosen by the number itself.
    if (stage < 0 || stage >= std::ssize(PET_AWAKE_LEVEL_STRINGS)) return;
    showTexture(image, "petlevel/" + toText(stage), TEXTURE_TYPE::GOD_WEAPON);
}

void showOtherPetSkills(std::span<const Ref<PetSkillIconRender>> icons, int petType, const OtherPet& record) {
    const Ref<Row> row = PetUtils::GetPetTypeData(petType);
    if (!row) return;
    // Positions count from 1, as in the row's columns "skill1", "skill2" and so on, while the
    // icons and the record's levels are indexed from 0.
    for (int p = 1; p <= std::ssize(icons); ++p) {
        PetSkillIconRender& icon = *icons[p - 1];
        icon.magicType = SkillUtils::GetSkillType(MyJson::GetULong(row, fmt::format("skill{}", p)));
        if (p <= std::ssize(record.petSkillLevel)) {
            const int32_t entry = record.petSkillLevel[p - 1];
            // The remainder drops the kind: an entry of 3005 gives level 5. Only an entry of 0
            // means that the skill is not learned.
            icon.curLevel = entry % PET_SKILL_LEVELS;
            icon.isActive = entry != 0;
        } else {
            icon.isActive = false;
        }
        icon.maxLevel = MyJson::GetInt(PetUtils::GetPetTalentPosiData(p), "maxlevel");
        icon.talentType = p;
        icon.Update();
    }
}

// A null record means the hero here, both for the owned pets and for the attributes, so callers
// must not pass null for another player whose record has not come.
void openPetOverview(const OtherPet* other) {
    ActivationMap pets;
    for (const Ref<Row>& row : PetUtils::GetPetTypeDatas()) {
        if (!PetUtils::IsListed(row)) continue;  // a showpiece of another screen, which no one has
        const int id = MyJson::GetInt(row, "id");
        // The record lists owned types by id; for the hero a pet counts as owned when the player
        // info holds one of that type, and as not owned while there is no player info.
        addOnce(pets, MyJson::GetString(row, "name"),
                other ? std::ranges::count(other->petList, id) > 0
                      : GameMain::playerInfo && GameMain::playerInfo->GetPetInfoByType(id) != nullptr);
    }
    ProfileCommonOverviewTip::Instance()->Open(std::string(PROFILE_PANEL_STRINGS[PET_TITLE]),
                                               other ? other->attribute : PetLogic::instance->GetAllAttribute(),
                                               std::move(pets));
}

// The pet

void ProfilePetPanel::onUIReady() {
    bindFrame(*fields);
    _ListStar = starsOf(fields->traStarPart);
    _ListPetSkills = bindPetSkillIcons(fields->traSkillPart);
    // The awakening's frame and caption stand whatever the pet.
    showTexture(*fields->imgPetLevelKuang, "petlevel/juexingkuang", TEXTURE_TYPE::GOD_WEAPON);
    showTexture(*fields->imgPetLevelzi, "petlevel/juexingzi", TEXTURE_TYPE::GOD_WEAPON);
    PointerListener::of(fields->btnPetSoul)->onClick.connect(this, [] {
        DialogUtils::OpenPanel(PET_SOUL_PANEL, GameMain::GameDialogUI, nullptr, Value());
    });
    fields->btnPill->onClick.connect(this, [this] {
        // Looked up at the click and not at binding, so a record that came after the panel opened
        // is found. The tip receives a copy, or an empty optional when there is no record.
        const OtherPet* other = isOtherPlayer ? ProfileLogic::instance->GetOtherPet(otherPlayerID) : nullptr;
        PetAllPelletTip::Instance()->Open(isOtherPlayer, other ? std::optional(*other) : std::nullopt);
    });
}

void ProfilePetPanel::onClosed() {
    // The icons are reset while the list still holds them; clearing it below drops this panel's
    // references.
    for (const Ref<PetSkillIconRender>& icon : _ListPetSkills) icon->Reset();
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgPetName);
    clearTexture(*fields->imgPetLevel);
    clearTexture(*fields->imgPetLevelKuang);
    clearTexture(*fields->imgPetLevelzi);
    _ListStar.clear();
    _ListPetSkills.clear();
}

void ProfilePetPanel::delaySetPosition() {
    setPosition(0, 0);
    model_.place();
}

void ProfilePetPanel::drawHero() {
    PetLogic& pets = *PetLogic::instance;
    const int32_t type = pets.fightPetTypeID();
    // Types start at 1, so a lower value means that no pet is set to fight.
    if (type < 1) return refuse(NO_PET);
    showPetModel(model_, type, fields->traModelPos);
    showPetName(*fields->imgPetName, type);
    const Ref<Row> row = PetUtils::GetPetTypeData(type);
    const Ref<PetInfo> pet = GameMain::playerInfo->GetPetInfoByType(type);
    // The star row needs both sources: the lit count from the pet itself, the number of stars
    // shown from its type's row.
    if (row && pet) refreshStar(pet->star, MyJson::GetInt(row, "maxlev"));
    if (pet) showPetAwake(*fields->imgPetLevel, pet->awakeLevel);
    // The pet may be null here; refreshSkill then shows the type's skills grey.
    refreshSkill(type, pet);
    // The total has two sources, the native pet property and the attributes that the scripts
    // supply.
    showFightPower(pets.petProperty->fightPower() + pets.GetLuaAttribute(false).fightPower);
    showSoulButton(fields->btnPetSoul, PetSoulFunID);
}

void ProfilePetPanel::drawOther() {
    if (const OtherPet* record = ProfileLogic::instance->GetOtherPet(otherPlayerID)) {
        UpdateOtherPetPart(record);
    } else {
        // Nothing of the pet is drawn in this call; only the request goes out, and the soul button
        // below is set either way.
        ProfileLogic::instance->RequestOtherPetInfo(otherPlayerID, isCrossServer);
    }
    showSoulButton(fields->btnPetSoul, PetSoulFunID);
}

void ProfilePetPanel::UpdateOtherPetPart(const OtherPet* info) {
    // This method is public and can be called while the layout is not bound, when there is nothing
    // to draw on.
    if (!fields) return;
    // A record with type 0 counts like no record at all: the player has no pet to show.
    if (!info || info->type == 0) return refuse(NO_PET);
    showPetModel(model_, info->type, fields->traModelPos);
    showPetName(*fields->imgPetName, info->type);
    if (const Ref<Row> row = PetUtils::GetPetTypeData(info->type)) {
        refreshStar(info->petStar, MyJson::GetInt(row, "maxlev"));
    }
    showPetAwake(*fields->imgPetLevel, info->petAwakeLevel);
    showOtherPetSkills(_ListPetSkills, info->type, *info);
    showFightPower(info->attribute.fightPower);
}

void ProfilePetPanel::refreshStar(int current, int most) {
    refreshPetStars(_ListStar, current, most);
    // The fewer the stars, the further right the row starts: x is 320 for four, 278 for five and
    // 240 for any other number.
    fields->traStarPart->setLocalPosition(most == 5 ? mPosStar5 : most == 4 ? mPosStar4 : mPosStar6);
}

void ProfilePetPanel::refreshSkill(int petType, const Ref<PetInfo>& pet) {
    const Ref<Row> row = PetUtils::GetPetTypeData(petType);
    if (!row) return;
    for (int p = 1; p <= std::ssize(_ListPetSkills); ++p) {
        PetSkillIconRender& icon = *_ListPetSkills[p - 1];
        const Ref<MagicInfo> learned = pet ? pet->GetMagicInfo(p) : nullptr;
        // A skill object at level 0 counts as not learned, so the icon falls back to the skill
        // that the type's row names.
        if (learned && learned->level != 0) {
            icon.isActive = true;
            icon.magicType = learned->type;
            icon.curLevel = learned->level;
        } else {
            // The position's own skill, not learned yet.
            icon.magicType = SkillUtils::GetSkillType(MyJson::GetULong(row, fmt::format("skill{}", p)));
            icon.isActive = false;
        }
        icon.maxLevel = MyJson::GetInt(PetUtils::GetPetTalentPosiData(p), "maxlevel");
        icon.talentType = p;
        icon.Update();
    }
}

void ProfilePetPanel::onBtnOverviewClick() {
    const OtherPet* other = isOtherPlayer ? ProfileLogic::instance->GetOtherPet(otherPlayerID) : nullptr;
    // Without this return the null record would reach openPetOverview, which would then show the
    // hero's own pets in another player's panel.
    if (isOtherPlayer && !other) return;
    openPetOverview(other);
}

}  // namespace jade

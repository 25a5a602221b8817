/*
 * Fills two pop-up tips: the pills taken by each pet of a player, and the details of one pet
 * skill. The pill tip gets its source through Open and turns either another player's record or the
 * hero's own pets into the same kind of rows. The skill tip takes the tapped cell as its data and
 * draws three parts from it: the current level, the next level and the condition for rising. The
 * last two share the test canRise, so they appear and vanish together.
 */
#include "growth/pets/pet_tips.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_skill_icon_render.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "items/model/item_utils.h"
#include "social/messages/message_utils.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr const char* NEW_LAYOUT = "RankGodWeaponPelletTips_new";
constexpr const char* OLD_LAYOUT = "RankGodWeaponPelletTips";
/// Ranges up to these are near and middle; beyond is far.
constexpr int64_t NEAR_DISTANCE = 6, MIDDLE_DISTANCE = 15;

std::string describe(const Ref<Row>& skill) {
    const std::string text = MessageUtils::FormatString(MyJson::GetString(skill, "desc"), 0);
    return formatText(PetStrings::DESCRIPTION, StringUtils::FormatNumber(text, "[00ff00ff]"));
}

/// Whether the skill has a next level to show.
bool canRise(const PetSkillIconRender& cell) {
    // A skill at level 3 of 5 can rise. One at level 0 cannot, as its tip already shows level 1 as
    // the main text, and one at the maximum has no next record.
    return cell.isActive && cell.curLevel != 0 && cell.curLevel != cell.maxLevel;
}

}  // namespace

// The pill tip

void PetAllPelletTip::Open(bool isOther, std::optional<OtherPet> otherPetInfo) {
    // Both values are stored before CoreUI::Open, because onOpened reads them to choose and fill
    // the rows.
    isOtherPlayer = isOther;
    otherPetInfo_ = std::move(otherPetInfo);
    CoreUI::Open();
}

std::string PetAllPelletTip::getUIResource() {
    // The newer layout is used where the resource table has it. Both must offer the nodes named by
    // the shared fields.
    return DBUtils::HasUIRes(NEW_LAYOUT) ? NEW_LAYOUT : OLD_LAYOUT;
}

void PetAllPelletTip::onUIReady() {
    displayObject->setParent(GameMain::GameDialogUI);
    rows_.init(*fields);
    fields->btnClose->onClick.connect(this, &PetAllPelletTip::Close);
    PointerListener::of(fields->closeHandler)->onClick.connect(this, &PetAllPelletTip::Close);
}

void PetAllPelletTip::onOpened() {
    fields->txtTitleName->setText(MyJson::GetString(ItemUtils::GetItemData(PetConst::PILL_ITEM_ID), "name"));
    isOtherPlayer ? refreshData(otherPetInfo_) : refreshSelfData();
}

void PetAllPelletTip::refreshData(const std::optional<OtherPet>& other) {
    // The rows are cleared first, since the tip can be opened again for a different player and
    // would otherwise add to the old list.
    rows_.data.clear();
    if (!other) return;
    for (const int32_t type : other->petList) {
        const auto pills = other->petPillList.find(type);
        // A pet without an entry in the pill list is still shown, with 0 pills.
        addRow(type, MyJson::GetString(PetUtils::GetPetTypeData(type), "name"),
               pills == other->petPillList.end() ? 0 : pills->second);
    }
    rows_.show(*fields);
}

void PetAllPelletTip::refreshSelfData() {
    rows_.data.clear();
    if (GameMain::playerInfo) {
        for (const Ref<PetInfo>& pet : GameMain::playerInfo->pets) addRow(pet->type, pet->name, pet->pelletNum);
    }
    rows_.show(*fields);
}

void PetAllPelletTip::addRow(int32_t id, std::string name, int32_t pills) {
    rows_.add({.id = id, .name = std::move(name), .pillNum = pills, .eachPercent = EACH_PERCENT});
}

// The skill tip

void PetSkillTip::onUIReady() {
    displayObject->setParent(GameMain::GameDialogUI);
    PointerListener::of(fields->btnClose)->onClick.connect(this, &PetSkillTip::Close);
    // This node is optional in the layout, so it is tested before a listener is put on it.
    if (fields->goCloseHandler) PointerListener::of(fields->goCloseHandler)->onClick.connect(this, &PetSkillTip::Close);
}

void PetSkillTip::onOpened() {
    const Ref<PetSkillIconRender> cell = data.objectIf<PetSkillIconRender>();
    // The cell supplies every value shown here, so without it, or without its effect record, the
    // texts are left as they were and the error is logged.
    if (!cell) return logError("Error:打开技能弹窗异常，没有技能格子");
    const Ref<Row> effect = SkillUtils::GetSkillEffectData(cell->magicType);
    if (!effect) return logError("Error:打开技能弹窗异常，magictype = {}", cell->magicType);
    fields->txtSkillName->setText(MyJson::GetString(effect, "name"));
    refreshSkillEffect(*cell);
    refreshNextSkillEffect(*cell);
    refreshUpCondition(*cell);
    // A description of several lines pushes the lines under it down.
    if (Node* column = fields->txtSkillDesc->node()->parent()) {
        if (const Ref<Arranger> arranger = column->get<Arranger>()) arranger->repositionNow();
    }
}

void PetSkillTip::refreshSkillEffect(const PetSkillIconRender& cell) {
    // A skill not yet learnt is described with the figures of level 1, and a different level text
    // marks the case.
    const int32_t level = cell.curLevel == 0 ? 1 : cell.curLevel;
    const auto& texts = PetStrings::PET_SKILL_TIP_STRINGS;
    fields->txtSkillLevel->setText(formatText(texts[cell.curLevel == 0 ? 1 : 0], level, cell.maxLevel));
    const Ref<Row> skill = SkillUtils::GetSkillRecord(cell.magicType, level);
    // The cooldown is stored in milliseconds despite its key: 2500 is shown as 2.5. The float
    // division keeps the fraction.
    fields->txtSkillCD->setText(
        formatText(texts[2], toText(static_cast<float>(MyJson::GetLong(skill, "cooldownsecs")) / 1000.0F)));
    const int64_t distance = MyJson::GetLong(skill, "distance");
    // Both limits are inclusive: 6 is near, 7 to 15 is middle, and 16 is far.
    fields->txtSkillDis->setText(texts[distance <= NEAR_DISTANCE ? 3 : distance <= MIDDLE_DISTANCE ? 4 : 5]);
    fields->txtSkillDesc->setText(describe(skill));
}

void PetSkillTip::refreshNextSkillEffect(const PetSkillIconRender& cell) {
    const bool shown = canRise(cell);
    fields->txtNextSkillLevel->node()->setActive(shown);
    fields->txtNextSkillDesc->node()->setActive(shown);
    if (!shown) {
        // The texts are emptied as well as hidden, so nothing from a previously shown skill
        // remains in them.
        fields->txtNextSkillLevel->setText("");
        fields->txtNextSkillDesc->setText("");
        return;
    }
    fields->txtNextSkillLevel->setText(
        formatText(PetStrings::PET_SKILL_TIP_STRINGS[6], cell.curLevel + 1, cell.maxLevel));
    fields->txtNextSkillDesc->setText(describe(SkillUtils::GetSkillRecord(cell.magicType, cell.curLevel + 1)));
}

void PetSkillTip::refreshUpCondition(const PetSkillIconRender& cell) {
    const bool shown = canRise(cell);
    fields->txtUpTitle->node()->setActive(shown);
    fields->txtUpCondition->node()->setActive(shown);
    if (!shown) return fields->txtUpCondition->setText("");
    // The talent's first row is enough here, as only its name is needed. The level asked for
    // equals the skill's next level: a skill at 3 needs its talent at 4.
    const Ref<Row> talent = PetUtils::GetPetTalentData(TalentData::getInitTalentIdByType(cell.talentType));
    fields->txtUpCondition->setText(
        formatText(PetStrings::PET_SKILL_TIP_STRINGS[7], MyJson::GetString(talent, "name"), cell.curLevel + 1));
}

}  // namespace jade

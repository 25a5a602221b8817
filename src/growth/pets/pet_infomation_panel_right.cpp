/*
 * Fills the right part of the pet panel for the selected pet and handles its buttons.
 * refreshRightPart picks one of three looks, not had, climbing or at full stars, and calls the
 * smaller refreshers for it. The buttons send their requests through the pet logic and change no
 * pet data themselves; the answers redraw the panel later. Two flags steer the star buttons:
 * _upgrading marks a request waiting for its answer, _isAutoing a run that sends the next request
 * after each answer.
 */
#include "growth/pets/pet_infomation_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/property_utils.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/scene/node.h"
#include "growth/common/growth_cells.h"
#include "growth/pets/detail/infomation_panel.h"
#include "growth/pets/head_scroll_view.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_location_tips.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_skill_icon_render.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "items/slot/item_render_fields.h"
#include "ui/controls/attribute_cell.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/star_cell.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace pet_infomation_panel;

namespace {

using namespace GameFunID;
using PetStrings::PET_UP_STAR_PANEL;
using PetStrings::TOGGLE_UPLEVEL_NAME;

// Places in PET_UP_STAR_PANEL, whose order these three must follow.
constexpr int AUTO_LABEL = 0;
constexpr int CANCEL_LABEL = 1;
constexpr int DAMAGE_LINE = 5;

/// One star fragment counts this share of the step to the next star.
constexpr float FRAGMENT_SHARE = 0.6f;
/// The type row's "percent" is in hundredths of a percent; the breach row's a fraction.
constexpr int TYPE_PERCENT_UNIT = 100;
constexpr float FRACTION_TO_PERCENT = 100;

/// The seven rows' star and type columns.
constexpr std::array<const char*, 7> ROW_COLUMNS{"life", "atk", "def", "hit", "dodge", "crit", "critenacity"};

}  // namespace

// The right part

void PetInfomationPanel::refreshRightPart(bool isShowUpStarEffect, bool isNeedResetEffectTime) {
    if (!isOpened) return;
    const Ref<PetInfo> pet = petOf(mSelectTypeId);
    const Ref<Row> row = PetUtils::GetPetTypeData(mSelectTypeId);
    const bool full = pet && pet->star == MyJson::GetInt(row, "maxlev");
    refreshProperty(mSelectTypeId);
    // A run comes through here after each star step, so the skill icons are left out until it is
    // over.
    if (!_isAutoing) refreshSkill(mSelectTypeId);
    // The pet is either missing, full or climbing. Slider, cost and star buttons belong to the
    // last state alone, where there is still a star to pay for.
    const bool climbing = pet && !full;
    fields->petNotActive->setActive(!pet);
    fields->goFullLevelPart->setActive(full);
    showCostItem(climbing);
    fields->starPanel->setActive(climbing);
    fields->sliderProgress->node()->setActive(climbing);
    fields->btnUpLevel->node()->setActive(climbing);
    fields->btnAutoUpLevel->node()->setActive(climbing);
    if (climbing) {
        refreshStar(*pet, isShowUpStarEffect, isNeedResetEffectTime);
        refreshProgressCost(*pet);
    } else {
        releaseRegularlyStarEffect();
    }
}

// Shows live attributes for a pet that is had and the type row's columns for one that is not. The
// gains for the next star are taken from the selected pet, not from the argument, so petTypeID has
// to be the selected type.
void PetInfomationPanel::refreshProperty(int32_t petTypeID) {
    const Ref<PetInfo> pet = petOf(petTypeID);
    const Ref<Row> row = PetUtils::GetPetTypeData(petTypeID);
    std::array<int32_t, 7> values{};
    int64_t fightPower = 0;
    Ref<Row> breach;
    if (pet) {
        for (size_t i = 0; i < values.size(); ++i) {
            values[i] = static_cast<int32_t>(pet->GetAttribute(ROW_ATTRIBUTES[i]));
        }
        fightPower = static_cast<int32_t>(pet->GetAttribute(PropertyUtils::PROPERTY_FIGHTPOWER));
        breach = PetUtils::GetPetBreachData(pet->awakeLevel);
    } else {
        for (size_t i = 0; i < values.size(); ++i) values[i] = MyJson::GetInt(row, ROW_COLUMNS[i]);
        fightPower = MyJson::GetInt(row, "fight");
    }
    for (size_t i = 0; i < values.size() && i < attrs_.size(); ++i) attrs_[i]->SetAttrValue(toText(values[i]));
    mFightPower->Update(fightPower);
    calculateNextStarPropAdd();
    // The breach row's share is scaled up, the type row's is cut to whole percents: a breach of
    // 0.05 and a type value of 1250 give 5 + 12 = 17.
    const float percent = (breach ? MyJson::GetFloat(breach, "percent") * FRACTION_TO_PERCENT : 0.0f) +
                          static_cast<float>(MyJson::GetInt(row, "percent") / TYPE_PERCENT_UNIT);
    fields->txtPetAtkDmg->setText(formatText(PET_UP_STAR_PANEL[DAMAGE_LINE], damagePercentText(percent)));
}

std::string PetInfomationPanel::damagePercentText(float percent) {
    return toText(percent) + "%";
}

void PetInfomationPanel::calculateNextStarPropAdd() {
    const Ref<PetInfo> pet = petOf(mSelectTypeId);
    // Star rows are keyed by type * 10000 + star, so type 3 at star 4 reads row 30004 and its next
    // star row 30005.
    const int64_t id = static_cast<int64_t>(mSelectTypeId) * 10000 + (pet ? pet->star : 0);
    const Ref<Row> now = pet ? PetUtils::GetPetStarData(id) : nullptr;
    const Ref<Row> next = pet ? PetUtils::GetPetStarData(id + 1) : nullptr;
    for (size_t i = 0; i < attrs_.size(); ++i) {
        // With no pet or no next star the text is empty, which wipes a gain left from the pet
        // shown before.
        attrs_[i]->SetAddAttrValue(
            now && next ? "+" + toText(getPetStarAddPropValue(now, next, ROW_COLUMNS[i], pet->starFragment)) : "");
    }
}

// Works out what the next single fragment adds, as the difference of two truncated running totals,
// so that successive gains sum to the total instead of each losing its fraction. With a step of 10
// and a need of 8, one fragment reaches 0.75 and two reach 1.5, so the first adds 0 and the second
// adds 1.
int32_t PetInfomationPanel::getPetStarAddPropValue(const Ref<Row>& oStarConfig, const Ref<Row>& oNextStarConfig,
                                                   const std::string& propName, int32_t starFragment) {
    if (!oStarConfig || !oNextStarConfig || propName.empty()) return 0;
    const int32_t step = MyJson::GetInt(oNextStarConfig, propName) - MyJson::GetInt(oStarConfig, propName);
    const auto need = static_cast<float>(MyJson::GetInt(oNextStarConfig, "needcount1"));
    if (need == 0) return 0;
    const auto reached = [&](int32_t fragments) {
        return static_cast<int32_t>(std::trunc(static_cast<float>(step * fragments) * FRAGMENT_SHARE / need));
    };
    return reached(starFragment + 1) - reached(starFragment);
}

void PetInfomationPanel::refreshSkill(int32_t typeId) {
    const Ref<PetInfo> pet = petOf(typeId);
    const Ref<Row> row = PetUtils::GetPetTypeData(typeId);
    for (int slot = 1; slot <= SKILL_COUNT && slot <= static_cast<int>(_ListPetSkills.size()); ++slot) {
        // Slots count from 1, like the pet's skills and the type row's columns, while the list of
        // cells counts from 0.
        PetSkillIconRender& cell = *_ListPetSkills[static_cast<size_t>(slot - 1)];
        const Ref<MagicInfo> skill = pet ? pet->GetMagicInfo(slot) : nullptr;
        if (skill && skill->level > 0) {
            cell.isActive = true;
            cell.magicType = skill->type;
            cell.curLevel = skill->level;
        } else {
            // A skill not yet learned still gets its icon, from the type row's column skill1,
            // skill2 and so on, but inactive and at level 0.
            cell.magicType = SkillUtils::GetSkillType(MyJson::GetULong(row, "skill" + std::to_string(slot)));
            cell.isActive = false;
            cell.curLevel = 0;
        }
        cell.maxLevel = MyJson::GetInt(PetUtils::GetPetTalentPosiData(slot), "maxlevel");
        cell.talentType = slot;
        cell.Update();
    }
}

void PetInfomationPanel::refreshStar(const PetInfo& petInfo, bool isShowUpStarEffect, bool isNeedResetEffectTime) {
    const int maxStar = MyJson::GetInt(PetUtils::GetPetTypeData(petInfo.type), "maxlev");
    const int star = petInfo.star;
    for (int i = 0; i < static_cast<int>(_ListStars.size()); ++i) {
        StarCell& cell = *_ListStars[static_cast<size_t>(i)];
        // With maxlev 10 and star 4, cells 0 to 3 are lit, 4 to 9 are shown unlit and later ones
        // are hidden.
        cell.SetActive(i < maxStar && i < star, true, true);
        cell.displayObject()->setActive(i < maxStar);
    }
    const auto startResync = [this, star] {
        // A timer already running keeps the star count it was started with; a second call does not
        // restart it.
        if (_starEffectTimer.pending()) return;
        _starEffectTimer.setTimeout({this, [this, star] { onStarEffectTimer(star); }}, GrowthCells::STAR_RESYNC_MS);
    };
    // upStar noted the star before its request, so the effect plays only if the answer brought a
    // new star: going from 3 to 4 plays it on cell index 3. An answer that added just a fragment
    // leaves both numbers equal.
    if (isShowUpStarEffect && _beforeStar + 1 == star && star >= 1 && star <= static_cast<int>(_ListStars.size())) {
        _ListStars[static_cast<size_t>(star - 1)]->PlayUpStarSuccessEffect(true);
        startResync();
    }
    if (isNeedResetEffectTime) startResync();
}

void PetInfomationPanel::onStarEffectTimer(int lit) {
    for (int i = 0; i < static_cast<int>(_ListStars.size()) && i <= lit; ++i) {
        _ListStars[static_cast<size_t>(i)]->ResetRegularEffectTime();
    }
}

void PetInfomationPanel::refreshProgressCost(const PetInfo& petInfo) {
    const Ref<Row> next = PetUtils::GetPetStarData(static_cast<int64_t>(petInfo.type) * 10000 + petInfo.star + 1);
    const int32_t need = MyJson::GetInt(next, "needcount1");
    // A need of 0 leaves the bar empty instead of dividing by zero.
    fields->sliderProgress->setValue(need > 0 ? static_cast<float>(petInfo.starFragment) / static_cast<float>(need)
                                              : 0.0f);
    fields->txtProgressValue->setText(toText(petInfo.starFragment) + "/" + toText(need));
    if (!mCostRender) return;
    const auto item = static_cast<int32_t>(MyJson::GetLong(next, "needitem1"));
    const uint32_t held = bagCount(item);
    RenderData& slot = mCostRender->data;
    slot.id = item;
    slot.data = ItemUtils::GetItemData(item);
    slot.amount = static_cast<int32_t>(held);
    slot.isOnlyTips = true;
    mCostRender->Update();
    // A slot without a cost shows an amount only from 2 up.
    if (held == 1 && mCostRender->fields()) mCostRender->fields()->txtAmount->setText("1");
}

// Buttons

bool PetInfomationPanel::upStar() {
    if (_isAutoing) RemoveBtnUpLevelListen();
    // Has to be taken before the request goes out, because refreshStar compares it with the star
    // that the answer brings.
    if (const Ref<PetInfo> pet = petOf(mSelectTypeId)) _beforeStar = pet->star;
    return logic().UpStar(mSelectTypeId);
}

void PetInfomationPanel::onBtnUpStarClick() {
    if (_upgrading) return;
    _upgrading = true;
    // No request went out, so no answer will come to clear the flag.
    if (!upStar()) _upgrading = false;
}

// Works as a switch. From rest it starts a run, whose later steps OnUpStar sends. If a run or a
// single request is already under way, or the first request is refused, it falls through to
// stopAuto.
void PetInfomationPanel::onBtnAutoUpStarClick() {
    if (!_upgrading && !_isAutoing) {
        _upgrading = _isAutoing = true;
        if (upStar()) return;
    }
    stopAuto();
}

void PetInfomationPanel::stopAuto() {
    _upgrading = _isAutoing = false;
    addBtnUpLevelListen();
}

void PetInfomationPanel::RemoveBtnUpLevelListen() {
    fields->txtAutoUpLevel->setText(PET_UP_STAR_PANEL[CANCEL_LABEL]);
    fields->btnUpLevel->onClick.disconnect(this, &PetInfomationPanel::onBtnUpStarClick);
}

void PetInfomationPanel::addBtnUpLevelListen() {
    if (!fields) return;
    fields->txtAutoUpLevel->setText(PET_UP_STAR_PANEL[AUTO_LABEL]);
    fields->btnUpLevel->onClick.connect(this, &PetInfomationPanel::onBtnUpStarClick);
}

// The tip calls back onUsePetGodPill, which feeds the pet selected at that moment, not the one the
// tip was opened for.
void PetInfomationPanel::onBtnGodPillClick() {
    GodWeaponDemonMedicineTip::Instance()->Open({this, &PetInfomationPanel::onUsePetGodPill}, false, mSelectTypeId,
                                                false, GodWeaponDemonMedicineTip::PET_MEDICINE_TIP);
}

void PetInfomationPanel::onUsePetGodPill() {
    logic().FeelPet(mSelectTypeId);
}

void PetInfomationPanel::onBtnActiveClick() {
    logic().AwardPet(mSelectTypeId);
}

void PetInfomationPanel::onBtnFightClick() {
    const Ref<PetInfo> pet = petOf(mSelectTypeId);
    // This button only sends a pet out; FightOrPackPet would pack one that is already fighting.
    if (pet && pet->position != PetConst::POSITION_FIGHT) logic().FightOrPackPet(mSelectTypeId);
}

void PetInfomationPanel::showPetAttTypeTip() {
    PetLocationTips::instance()->Open(Value::list(0, mSelectTypeId));
}

void PetInfomationPanel::onScrollCellClick(int32_t typeID) {
    if (typeID == mSelectTypeId) return;
    // The run and the pill tip both act on mSelectTypeId, so they end before it changes. A star
    // answer still on its way is then handled in OnUpStar as one for another pet.
    stopAuto();
    if (const Ref<GodWeaponDemonMedicineTip> tip = GodWeaponDemonMedicineTip::opened()) tip->Close();
    mSelectTypeId = typeID;
    refreshSelectionRow();
    refreshModelPart();
    refreshRightPart(false, true);
}

}  // namespace jade

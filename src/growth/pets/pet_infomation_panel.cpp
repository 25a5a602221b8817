#include "growth/pets/pet_infomation_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/scene/node.h"
#include "growth/common/growth_cells.h"
#include "growth/mounts/ride_strings.h"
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
#include "ui/controls/tabbar.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/arranger.h"
#include "widgets/sprite.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace GameFunID;
using PetStrings::PET_UP_STAR_PANEL;
using PetStrings::TOGGLE_UPLEVEL_NAME;

constexpr auto TAB_SELECTED = "[e1eaf1]{0}[-]";
constexpr auto TAB_UNSELECTED = "[6486b5]{0}[-]";
constexpr auto AWARD_CONDITION = "[bdd6ea]{0}[-][f53914] {1}/{2} [-][00ff01]({3})[-]";
constexpr auto HEAD_TEXTURE = "pet/{0}";
constexpr auto NAME_TEXTURE = "godWeapon/petName/{0}";
constexpr auto ROLE_SPRITE = "xtb_";
constexpr auto BAD_CELL = "Error: 刷新神将升星界面的滚动项异常,typeID = ";
constexpr int AUTO_LABEL = 0;
constexpr int CANCEL_LABEL = 1;
constexpr int DAMAGE_LINE = 5;

constexpr Vec2 COST_SLOT_AT{99, -555};
constexpr float COST_SLOT_SCALE = 0.8f;
constexpr int RESET_POSITION_MS = 30;
/// One star fragment counts this share of the step to the next star.
constexpr float FRAGMENT_SHARE = 0.6f;
/// The type row's "percent" is in hundredths of a percent; the breach row's a fraction.
constexpr int TYPE_PERCENT_UNIT = 100;
constexpr float FRACTION_TO_PERCENT = 100;

/// The seven rows, top to bottom: their attribute ids and the star and type columns.
constexpr std::array<int32_t, 7> ROW_ATTRIBUTES{15, 11, 13, 21, 22, 23, 24};
constexpr std::array<const char*, 7> ROW_COLUMNS{"life", "atk", "def", "hit", "dodge", "crit", "critenacity"};

PetLogic& logic() {
    return *PetLogic::instance;
}

PlayerInfo* hero() {
    return GameMain::playerInfo.get();
}

Ref<PetInfo> petOf(int32_t type) {
    return hero() ? hero()->GetPetInfoByType(type) : nullptr;
}

bool isSpecial(int32_t type) {
    return type > PetInfomationPanel::LAST_NORMAL_TYPE;
}

const std::vector<int32_t>* arrayOf(int list) {
    return PetUtils::GET_PET_ARRAY(list);
}

uint32_t bagCount(int64_t item) {
    return ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(item)) : 0;
}

}  // namespace

PetInfomationPanel::PetInfomationPanel() = default;
PetInfomationPanel::~PetInfomationPanel() = default;

Ref<PetInfomationPanel> PetInfomationPanel::opened() {
    return UIMgr::GetOpenedUI<PetInfomationPanel>(PET_INFOMATION_PANEL);
}

// Life

void PetInfomationPanel::beforeUIReady() {
    isNeedDelayOpen = false;
}

void PetInfomationPanel::onUIReady() {
    mPetDialog = UIMgr::GetPanelByType<PetDialog>(PET_PANEL);
    mFightPower = make<ProfileImageNumRender>(fields->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    txtNormalTog = fields->togNormal->node()->getInChildren<Label>();
    txtSpecialTog = fields->togSpec->node()->getInChildren<Label>();
    mTabbar = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togNormal, fields->togSpec}, 0);
    mTabbar->selectHandler = {this, &PetInfomationPanel::onSelectedTab};
    fields->togNormal->setStartsActive(false);
    fields->togSpec->setStartsActive(false);
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, ROW_ATTRIBUTES.size() - 1);
    attrs_ = GrowthCells::makeAttributeRows(fields->lifeAttr, names);
    initStars();
    initPetSkillIconRender();
    initHeadCellCount();
    initListen();
}

void PetInfomationPanel::initStars() {
    _ListStars.clear();
    for (const Ref<Node>& cell : GrowthCells::cloneCells(fields->starPanel, STAR_COUNT, this)) {
        _ListStars.push_back(make<StarCell>(cell));
    }
}

void PetInfomationPanel::initPetSkillIconRender() {
    _ListPetSkills.clear();
    const Ref<Node> first = fields->skillPanel->child(0);
    _ListPetSkills.push_back(bindFields<PetSkillIconRender>(first));
    for (int i = 1; i < SKILL_COUNT; ++i) {
        const Ref<Node> copy = first->clone(fields->skillPanel);
        copy->setLocalScale(Vec3(1));
        AddUISprites(copy);
        _ListPetSkills.push_back(bindFields<PetSkillIconRender>(copy));
    }
    if (const Ref<Arranger> grid = fields->skillPanel->get<Arranger>()) grid->Reposition();
}

void PetInfomationPanel::initHeadCellCount() {
    const Ref<PetDialog> tab = mPetDialog.lock();
    const Callback<void(int32_t)> onClick{this, &PetInfomationPanel::onScrollCellClick};
    const std::vector<int32_t>* normal = arrayOf(PetConst::PET_ARRAY_NORMAL);
    fields->togNormal->node()->setActive(normal != nullptr);
    mNorHeadScrollView = make<HeadScrollView>(fields->normalScrollView, normal, onClick, tab.get());
    const std::vector<int32_t>* special = arrayOf(PetConst::PET_ARRAY_SPECIAL);
    fields->togSpec->node()->setActive(special != nullptr);
    mSpecHeadScrollView = make<HeadScrollView>(fields->specScrollView, special, onClick, tab.get());
}

void PetInfomationPanel::initListen() {
    fields->btnGodPill->onClick.connect(this, &PetInfomationPanel::onBtnGodPillClick);
    fields->btnActive->onClick.connect(this, &PetInfomationPanel::onBtnActiveClick);
    fields->btnFight->onClick.connect(this, &PetInfomationPanel::onBtnFightClick);
    fields->btnUpLevel->onClick.connect(this, &PetInfomationPanel::onBtnUpStarClick);
    fields->btnAutoUpLevel->onClick.connect(this, &PetInfomationPanel::onBtnAutoUpStarClick);
    fields->btnPetAttType->onClick.connect(this, &PetInfomationPanel::showPetAttTypeTip);
}

void PetInfomationPanel::delaySetPosition() {
    setPosition(0, 0);
    if (_delayRefreshTimer.pending()) return;
    _delayRefreshTimer.setTimeout({this, &PetInfomationPanel::onDelayRefreshTimer}, RESET_POSITION_MS);
}

void PetInfomationPanel::onDelayRefreshTimer() {
    if (!isOpened) return;
    if (const Ref<PetDialog> tab = mPetDialog.lock()) tab->ResetPetModelPos();
    for (const Ref<StarCell>& star : _ListStars) star->ResetRegularEffectPos();
}

void PetInfomationPanel::onOpened() {
    mPetDialog = UIMgr::GetPanelByType<PetDialog>(PET_PANEL);
    requesetItemRender();
    openTypeId_ = data.isNull() ? 0 : static_cast<int32_t>(data.asInteger());
    if (openTypeId_ != 0) {
        mSelectTypeId = openTypeId_;
    } else if (const int32_t fighting = logic().fightPetTypeID()) {
        mSelectTypeId = fighting;
    } else if (const std::vector<int32_t>* normal = arrayOf(PetConst::PET_ARRAY_NORMAL); normal && !normal->empty()) {
        mSelectTypeId = normal->front();
    }
    UpdatePetInfoPanel();
}

void PetInfomationPanel::Close() {
    mPetDialog.reset();
    releaseItemRender();
    for (const Ref<PetSkillIconRender>& cell : _ListPetSkills) cell->Reset();
    _starEffectTimer.clear();
    releaseRegularlyStarEffect();
    stopAuto();
    if (mNorHeadScrollView) mNorHeadScrollView->Reset();
    if (mSpecHeadScrollView) mSpecHeadScrollView->Reset();
    PanelOf<PetUpStarPanelFields, PetSubPanel>::Close();
}

void PetInfomationPanel::requesetItemRender() {
    if (mCostRender) return;
    mCostRender = ItemRender::Request();
    mCostRender->SetParent(fields->rightUpLevelPanel);
    mCostRender->SetPosition(COST_SLOT_AT.x, COST_SLOT_AT.y);
    mCostRender->SetScale(COST_SLOT_SCALE);
}

void PetInfomationPanel::releaseItemRender() {
    if (mCostRender) ItemRender::Release(std::exchange(mCostRender, nullptr));
}

void PetInfomationPanel::releaseRegularlyStarEffect() {
    for (const Ref<StarCell>& star : _ListStars) star->ReleaseStarEffect();
}

void PetInfomationPanel::showCostItem(bool isShow) {
    if (mCostRender && mCostRender->displayObject()) mCostRender->displayObject()->setActive(isShow);
}

// Tabs and heads

void PetInfomationPanel::UpdatePetInfoPanel() {
    if (!isOpened) return;
    const Ref<Toggle> toggle = isSpecial(mSelectTypeId) ? fields->togSpec.get() : fields->togNormal.get();
    // Once: a second run would find the open parameter used and choose again.
    toggle->value() ? onSelectedTab(toggle) : mTabbar->SetSelectedItem(toggle);
    refreshToggleRedPoint();
}

void PetInfomationPanel::changeTogLabelColor(const Ref<Label>& label, const char* name, bool isSelected) {
    if (label) label->setText(formatText(isSelected ? TAB_SELECTED : TAB_UNSELECTED, name));
}

void PetInfomationPanel::onSelectedTab(const Ref<Toggle>& toggle) {
    if (!toggle || !isOpened) return;
    stopAuto();
    if (const Ref<GodWeaponDemonMedicineTip> tip = GodWeaponDemonMedicineTip::opened()) tip->Close();
    const int32_t fighting = logic().fightPetTypeID();
    const bool special = toggle == fields->togSpec.get();
    changeTogLabelColor(txtNormalTog, TOGGLE_UPLEVEL_NAME[0], !special);
    changeTogLabelColor(txtSpecialTog, TOGGLE_UPLEVEL_NAME[1], special);
    mNorHeadScrollView->SetActive(!special);
    mSpecHeadScrollView->SetActive(special);
    const std::vector<int32_t>* types = arrayOf(special ? PetConst::PET_ARRAY_SPECIAL : PetConst::PET_ARRAY_NORMAL);
    if (openTypeId_ != 0) {
        mSelectTypeId = openTypeId_;
    } else if (fighting != 0 && isSpecial(fighting) == special) {
        mSelectTypeId = fighting;
    } else if (types && !types->empty()) {
        mSelectTypeId = types->front();
    }
    refreshScrollView(special ? *mSpecHeadScrollView : *mNorHeadScrollView, mSelectTypeId, types);
    refreshModelPart();
    refreshRightPart(false, true);
    openTypeId_ = 0;
}

void PetInfomationPanel::refreshScrollView(HeadScrollView& view, int32_t selectTypeID,
                                           const std::vector<int32_t>* typeIDs) {
    if (!typeIDs) return;
    for (const int32_t type : *typeIDs) {
        const Ref<Row> row = PetUtils::GetPetTypeData(type);
        const Ref<HeadScrollCell> cell = view.GetHeadScrollCell(type);
        if (!row || !cell) {
            D::L(BAD_CELL + std::to_string(type));
            continue;
        }
        const Ref<PetInfo> pet = petOf(type);
        cell->isSelected = type == selectTypeID;
        cell->isFullStar = pet && MyJson::GetInt(row, "maxlev") == pet->star;
        cell->isFight = pet && pet->position == PetConst::POSITION_FIGHT;
        cell->isNotify = cellNotifies(type);
        cell->isActive = true;
        if (cell->resID.empty()) cell->resID = formatText(HEAD_TEXTURE, MyJson::GetString(row, "rid"));
        cell->Update();
    }
    view.DynaScrollToPos(selectTypeID);
    view.EnableScrollView(static_cast<int>(typeIDs->size()));
}

void PetInfomationPanel::refreshSelectionRow() {
    const bool special = isSpecial(mSelectTypeId);
    mSpecHeadScrollView->SetActive(special);
    mNorHeadScrollView->SetActive(!special);
    refreshScrollView(special ? *mSpecHeadScrollView : *mNorHeadScrollView, mSelectTypeId,
                      arrayOf(special ? PetConst::PET_ARRAY_SPECIAL : PetConst::PET_ARRAY_NORMAL));
}

bool PetInfomationPanel::cellNotifies(int32_t type) const {
    if (!petOf(type)) return logic().isMeetActiveCondition(type);
    return logic().CheckCanUpStar(type, false) || logic().CheckCanUsePill(type, false);
}

bool PetInfomationPanel::checkToggleRedPoint(const std::vector<int32_t>* arrTypes) const {
    if (!arrTypes) return false;
    return std::ranges::any_of(*arrTypes, [this](int32_t type) { return cellNotifies(type); });
}

void PetInfomationPanel::refreshToggleRedPoint() {
    if (!fields) return;
    fields->goRedPointNormal->setActive(checkToggleRedPoint(arrayOf(PetConst::PET_ARRAY_NORMAL)));
    fields->goRedPointSpec->setActive(checkToggleRedPoint(arrayOf(PetConst::PET_ARRAY_SPECIAL)));
}

// The left part

void PetInfomationPanel::refreshModelPart() {
    if (const Ref<PetDialog> tab = mPetDialog.lock()) {
        tab->ChangePet(mSelectTypeId, SystemConst::SHADER_STANDARD_Alpha_Test);
    }
    const Ref<Row> row = PetUtils::GetPetTypeData(mSelectTypeId);
    if (row) {
        imgName = MyJson::GetString(row, "imgname");
        // A failed load leaves the last name up.
        const Ref<Texture> previous = fields->imgPetNameUp->mainTexture();
        showTexture(*fields->imgPetNameUp, formatText(NAME_TEXTURE, imgName), TEXTURE_TYPE::NORMAL,
                    {this, [this, previous] {
                         if (!fields->imgPetNameUp->mainTexture() && previous) {
                             fields->imgPetNameUp->setMainTexture(previous);
                         }
                     }});
        const int location = MyJson::GetInt(row, "petlocation");
        if (const Ref<Sprite> face = fields->btnPetAttType->node()->get<Sprite>()) {
            face->setSpriteName(ROLE_SPRITE + std::to_string(location));
        }
        const bool known = location >= 1 && location <= static_cast<int>(PetStrings::PET_ATTACK_TYPE.size());
        fields->txtPetAttType->setText(known ? PetStrings::PET_ATTACK_TYPE[static_cast<size_t>(location - 1)] : "");
    }
    const Ref<PetInfo> pet = petOf(mSelectTypeId);
    if (pet) {
        fields->btnActive->node()->setActive(false);
        const bool fighting = pet->position == PetConst::POSITION_FIGHT;
        fields->btnFight->node()->setActive(!fighting);
        fields->objAwardCondition->setActive(false);
        fields->objFighting->setActive(fighting);
    } else {
        fields->btnFight->node()->setActive(false);
        fields->objFighting->setActive(false);
        const bool canActivate = logic().isMeetActiveCondition(mSelectTypeId);
        fields->btnActive->node()->setActive(canActivate);
        fields->objAwardCondition->setActive(!canActivate);
        if (!canActivate && row) {
            const int64_t item = MyJson::GetLong(row, "needitem");
            fields->txtAwardCondition->setText(
                formatText(AWARD_CONDITION, MyJson::GetString(ItemUtils::GetItemData(item), "name"), bagCount(item),
                           MyJson::GetInt(row, "needitemcount"), MyJson::GetString(row, "linktext")));
        }
    }
    refreshPetPill();
}

void PetInfomationPanel::refreshPetPill() {
    const Ref<PetInfo> pet = petOf(mSelectTypeId);
    fields->btnGodPill->node()->setActive(pet != nullptr);
    if (!pet) return;
    fields->txtGodPillUse->setText(toText(pet->pelletNum));
    const Ref<Row> row = PetUtils::GetPetTypeData(mSelectTypeId);
    fields->goPillRedPoint->setActive(bagCount(PetConst::PILL_ITEM_ID) >= 1 &&
                                      pet->pelletNum < MyJson::GetInt(row, "vitalitynum"));
}

// The right part

void PetInfomationPanel::refreshRightPart(bool isShowUpStarEffect, bool isNeedResetEffectTime) {
    if (!isOpened) return;
    const Ref<PetInfo> pet = petOf(mSelectTypeId);
    const Ref<Row> row = PetUtils::GetPetTypeData(mSelectTypeId);
    const bool full = pet && pet->star == MyJson::GetInt(row, "maxlev");
    refreshProperty(mSelectTypeId);
    if (!_isAutoing) refreshSkill(mSelectTypeId);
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
    const float percent = (breach ? MyJson::GetFloat(breach, "percent") * FRACTION_TO_PERCENT : 0.0f) +
                          static_cast<float>(MyJson::GetInt(row, "percent") / TYPE_PERCENT_UNIT);
    fields->txtPetAtkDmg->setText(formatText(PET_UP_STAR_PANEL[DAMAGE_LINE], damagePercentText(percent)));
}

std::string PetInfomationPanel::damagePercentText(float percent) {
    return toText(percent) + "%";
}

void PetInfomationPanel::calculateNextStarPropAdd() {
    const Ref<PetInfo> pet = petOf(mSelectTypeId);
    const int64_t id = static_cast<int64_t>(mSelectTypeId) * 10000 + (pet ? pet->star : 0);
    const Ref<Row> now = pet ? PetUtils::GetPetStarData(id) : nullptr;
    const Ref<Row> next = pet ? PetUtils::GetPetStarData(id + 1) : nullptr;
    for (size_t i = 0; i < attrs_.size(); ++i) {
        attrs_[i]->SetAddAttrValue(
            now && next ? "+" + toText(getPetStarAddPropValue(now, next, ROW_COLUMNS[i], pet->starFragment)) : "");
    }
}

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
        PetSkillIconRender& cell = *_ListPetSkills[static_cast<size_t>(slot - 1)];
        const Ref<MagicInfo> skill = pet ? pet->GetMagicInfo(slot) : nullptr;
        if (skill && skill->level > 0) {
            cell.isActive = true;
            cell.magicType = skill->type;
            cell.curLevel = skill->level;
        } else {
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
        cell.SetActive(i < maxStar && i < star, true, true);
        cell.displayObject()->setActive(i < maxStar);
    }
    const auto startResync = [this, star] {
        if (_starEffectTimer.pending()) return;
        _starEffectTimer.setTimeout({this, [this, star] { onStarEffectTimer(star); }}, GrowthCells::STAR_RESYNC_MS);
    };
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
    if (const Ref<PetInfo> pet = petOf(mSelectTypeId)) _beforeStar = pet->star;
    return logic().UpStar(mSelectTypeId);
}

void PetInfomationPanel::onBtnUpStarClick() {
    if (_upgrading) return;
    _upgrading = true;
    if (!upStar()) _upgrading = false;
}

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
    if (pet && pet->position != PetConst::POSITION_FIGHT) logic().FightOrPackPet(mSelectTypeId);
}

void PetInfomationPanel::showPetAttTypeTip() {
    PetLocationTips::instance()->Open(Value::list(0, mSelectTypeId));
}

void PetInfomationPanel::onScrollCellClick(int32_t typeID) {
    if (typeID == mSelectTypeId) return;
    stopAuto();
    if (const Ref<GodWeaponDemonMedicineTip> tip = GodWeaponDemonMedicineTip::opened()) tip->Close();
    mSelectTypeId = typeID;
    refreshSelectionRow();
    refreshModelPart();
    refreshRightPart(false, true);
}

// Replies

void PetInfomationPanel::OnUpStar(int32_t petTypeID) {
    if (!isOpened) return;
    _upgrading = false;
    if (petTypeID != mSelectTypeId) {
        _isAutoing = false;
        return addBtnUpLevelListen();
    }
    HeadScrollView& view = isSpecial(petTypeID) ? *mSpecHeadScrollView : *mNorHeadScrollView;
    const Ref<HeadScrollCell> cell = view.GetHeadScrollCell(petTypeID);
    const Ref<Row> row = PetUtils::GetPetTypeData(petTypeID);
    const Ref<PetInfo> pet = petOf(petTypeID);
    if (cell && row && pet) {
        cell->isSelected = true;
        cell->isFullStar = MyJson::GetInt(row, "maxlev") == pet->star;
        cell->isFight = pet->position == PetConst::POSITION_FIGHT;
        cell->isActive = true;
        cell->isNotify = logic().CheckCanUpStar(petTypeID, false) || logic().CheckCanUsePill(petTypeID, false);
        cell->resID = formatText(HEAD_TEXTURE, MyJson::GetString(row, "rid"));
        cell->Update();
    }
    refreshToggleRedPoint();
    refreshPetPill();
    refreshRightPart(true, false);
    if (!_isAutoing) return;
    _upgrading = true;
    if (!upStar()) stopAuto();
}

void PetInfomationPanel::OnFight(int32_t petType) {
    if (!isOpened) return;
    mSelectTypeId = petType;
    refreshSelectionRow();
    refreshModelPart();
}

void PetInfomationPanel::OnActivePet(int32_t petTypeID) {
    if (!isOpened) return;
    mSelectTypeId = petTypeID;
    refreshSelectionRow();
    refreshModelPart();
    refreshRightPart(false, false);
    if (const Ref<PetInfo> pet = petOf(petTypeID)) {
        ActivityPreviewPanel::Show(ActivityPreviewPanel::PET, petTypeID,
                                   static_cast<int64_t>(pet->GetAttribute(PropertyUtils::PROPERTY_FIGHTPOWER)));
    }
}

void PetInfomationPanel::OnFeedPill(int32_t petType) {
    if (!isOpened) return;
    if (petType == mSelectTypeId) {
        refreshPetPill();
        refreshProperty(petType);
        if (const Ref<GodWeaponDemonMedicineTip> tip = GodWeaponDemonMedicineTip::opened()) tip->UpdatePetMedicineTip();
    }
    refreshToggleRedPoint();
    refreshSelectionRow();
}

void PetInfomationPanel::onPetMagicInfo(int32_t petTypeID) {
    if (isOpened && petTypeID == mSelectTypeId) refreshSkill(petTypeID);
}

}  // namespace jade

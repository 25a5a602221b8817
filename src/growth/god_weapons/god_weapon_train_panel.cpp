#include "growth/god_weapons/god_weapon_train_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_render.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_strings.h"
#include "growth/god_weapons/god_weapon_tips.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/pets/pet_location_tips.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "meta/shops/consumer_guide_logic.h"
#include "meta/shops/consumer_guide_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/property_render.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace GodWeaponString;

constexpr float ATTRIBUTE_ROW_STEP = 51;
constexpr float COST_SLOT_SCALE = 0.8f;
/// The condition list is moved out of sight until it has laid out its rows.
constexpr float OUT_OF_SIGHT_X = -5000;
constexpr int CONDITION_SHOW_MS = 50;
constexpr int AUTO_STEP_MS = 300;
/// Conditions of type 15 pack a weapon and a star; the long form also a pill count.
constexpr int TYPE_WEAPON_STAR = 15;
constexpr int64_t LONG_PACKED = 1000000;
constexpr uint32_t LEVEL_MEASUREMENT = 10000;
/// The only cost item that can be bought for the star-up on the spot.
constexpr int32_t BUYABLE_STONE = 95000004;
/// Between two stars the weapon has this share of the next star's gain, pro rata.
constexpr double STAR_SHARE = 0.6;
constexpr auto SELECTED_COLOR = "00aeff", UNSELECTED_COLOR = "bdd6ea";
constexpr auto SHORT_COLOR = "FF0000", MET_COLOR = "00FF01";
constexpr std::array<const char*, 4> ATTACK_TYPES{"单体", "群攻", "辅助", "控制"};

GodWeaponLogic& logic() {
    return *GodWeaponLogic::instance;
}

Ref<Row> weaponRow(uint32_t id) {
    return GodWeaponUtils::GetGodWeaponData(int64_t{id});
}

Ref<Row> starRow(uint32_t id, int64_t star) {
    return GodWeaponUtils::GetGodWeaponStar(GodWeaponLogic::GenGodWeaponStarId(id, star));
}

uint32_t held(int64_t item) {
    return item <= 0 ? 0 : ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(item));
}

void reposition(const Ref<Node>& table) {
    if (const Ref<Arranger> arranger = table->get<Arranger>()) arranger->repositionNow();
}

std::string itemName(int64_t item) {
    return MyJson::GetString(ItemUtils::GetItemData(static_cast<int>(item)), "name");
}

}  // namespace

// A cell of the list

void GodWeaponRender::InitFields(const Ref<Node>& cell) {
    root = cell;
    imgSelected = cell->at("ImgSelected");
    imgHeadPic = cell->at<TextureWidget>("imgHeadPic");
    txtGodWeaponName = cell->at<Label>("txtGodWeaponName");
    imgFightTag = cell->at("imgFightTag");
    imgRedPoint = cell->at("imgRedPoint");
    toggle = cell->at<Toggle>("");
    PointerListener::of(cell)->onClick.connect(this, [this] {
        if (clickHander) clickHander(id);
    });
}

void GodWeaponRender::SetData(const Ref<GodWeaponData>& data) {
    godWeaponData = data;
    const Ref<Row> row = weaponRow(data->id);
    godweaponName = MyJson::GetString(row, "name");
    headIconRid = formatText("godWeapon/{0}", MyJson::GetString(row, "rid"));
    showTexture(*imgHeadPic, headIconRid);
    imgFightTag->setActive(data->isEquiped);
    setActivity(data->isActive);
    SetSelectStatus(false);
    UpdateRedPoint();
}

void GodWeaponRender::setActivity(bool isActivity) {
    imgHeadPic->setGray(!isActivity);
}

void GodWeaponRender::SetSelectStatus(bool isSelect) {
    txtGodWeaponName->setText(
        formatText(SystemStrings::COLOR_STRING_MODEL, isSelect ? SELECTED_COLOR : UNSELECTED_COLOR, godweaponName));
}

void GodWeaponRender::UpdateRedPoint() {
    if (!godWeaponData) return imgRedPoint->setActive(false);
    const GodWeaponLogic& weapons = logic();
    const uint32_t weapon = godWeaponData->id;
    imgRedPoint->setActive((!godWeaponData->isActive && godWeaponData->CanActivity()) ||
                           weapons.CheckCanFeedFelletBy(weapon) || weapons.CheckCanUpgradeGodweapon(weapon) ||
                           weapons.CheckCanUpgradeSkill(weapon));
}

void GodWeaponRender::Reset() {
    clearTexture(*imgHeadPic);
}

// A pill row

void GodWeaponPelletRender::InitFields(const Ref<Node>& row) {
    root = row;
    txtName = row->at<Label>("txtName");
    txtAddAttri = row->at<Label>("txtAddAttri");
}

void GodWeaponPelletRender::SetData(const PellRenderData& data) {
    txtName->setText(data.name);
    if (data.pillNum == 0) return txtAddAttri->setText(GODWEAPON_OTHER_PRLLET[2]);
    txtAddAttri->setText(formatText(GODWEAPON_OTHER_PRLLET[0], data.pillNum) +
                         formatText(GODWEAPON_OTHER_PRLLET[1], data.pillNum * data.eachPercent));
}

Ref<GodWeaponPelletRender> GodWeaponPelletRender::Clone() const {
    const Ref<Node> copy = root->clone(root->parent());
    copy->setLocalScale(Vec3(1));
    const Ref<GodWeaponPelletRender> row = make<GodWeaponPelletRender>();
    row->InitFields(copy);
    return row;
}

// The part

GodWeaponTrainPanel::GodWeaponTrainPanel(const Ref<Node>& displayObject, const Ref<Node>& view)
    : viewData(bindFields<GodWeaponTrainPanelField>(view)), root_(view) {
    (void)displayObject;
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    for (const uint32_t id : GodWeaponUtils::GetCachedGodWeaponIds()) {
        if (const Ref<Row> row = weaponRow(id)) allWeaponList.push_back(row);
    }
    const Ref<Node> firstRow = v->propertyList->child(0);
    propertyRows_.push_back(bindFields<PropertyRender>(firstRow));
    for (int k = 1; k < GodWeaponConst::MAX_PROPERTY; ++k) {
        const Ref<Node> copy = firstRow->clone(firstRow->parent());
        copy->setLocalPosition(firstRow->localPosition() + Vec3(0, -ATTRIBUTE_ROW_STEP * static_cast<float>(k), 0));
        copy->setLocalScale(Vec3(1));
        propertyRows_.push_back(bindFields<PropertyRender>(copy));
    }
    std::ranges::stable_sort(allWeaponList, {}, [](const Ref<Row>& row) { return MyJson::GetInt(row, "rank"); });
    _ListStars = make<GrowthStarRow>(v->starList, STAR_COUNT, nullptr);
    v->godWeaponList->destroyChildren();
    v->godWeaponSkillList->destroyChildren();
    for (int k = 1; k <= GodWeaponConst::MAX_SKILL; ++k) {
        const Ref<Node> cell = v->skillRenderModel->clone(v->godWeaponSkillList);
        cell->setName(formatText("skill{0}", k));
        cell->setActive(true);
        skillRenders_.push_back(bindFields<SkillRender>(cell));
    }
    PointerListener::of(v->btnFightPower)->onClick.connect(this, [] {
        GodWeaponAllFightPowerTips::Instance()->Open();
    });
    PointerListener::of(v->btnDan)->onClick.connect(this, &GodWeaponTrainPanel::onOpenDanTips);
    v->btnActive->onClick.connect(this, &GodWeaponTrainPanel::onActiveGodWeapon);
    v->btnEquip->onClick.connect(this, &GodWeaponTrainPanel::onEquipGodWeapon);
    v->btnUpgrade->onClick.connect(this, &GodWeaponTrainPanel::onUpgradeStar);
    v->btnAutoUpgrade->onClick.connect(this, &GodWeaponTrainPanel::onClickAutoUpgradeStar);
    PointerListener::of(v->btnGodWeaponAttType)->onClick.connect(this, [this] {
        PetLocationTips::instance()->Open(Value::list(1, logic().selectWeaponId));
    });
    cancleAutoUpgrade();
    root_->setActive(false);
    updateWeaponList();
    UpdateGodWeaponFeedPellet(false);
}

GodWeaponTrainPanel::~GodWeaponTrainPanel() {
    if (_itemRender) ItemRender::Release(std::exchange(_itemRender, nullptr));
    if (fightPowerRender) RollNumberPanel::Release(std::exchange(fightPowerRender, nullptr));
}

bool GodWeaponTrainPanel::isOpened() const {
    return isOpened_ && root_->activeSelf();
}

void GodWeaponTrainPanel::Open(int selectTargetID) {
    needSelectTargetID = selectTargetID;
    if (!_itemRender) {
        _itemRender = ItemRender::Request();
        const Vec3 spot = viewData->costSlot->localPosition();
        _itemRender->SetParent(viewData->starUpgradePanel);
        _itemRender->SetPosition(spot.x, spot.y);
        _itemRender->SetScale(COST_SLOT_SCALE);
    }
    root_->setActive(true);
    isOpened_ = true;
    updateWeaponList();
    if (needSelectTargetID == 0) selectEquipedGodWeapon();
    UpdateGodWeaponRedPointState();
    reposition(viewData->godWeaponSkillList);
}

void GodWeaponTrainPanel::Close() {
    _ListStars->releaseEffects();
    _ListStars->clearTimer();
    needSelectTargetID = 0;
    if (_itemRender) ItemRender::Release(std::exchange(_itemRender, nullptr));
    if (fightPowerRender) RollNumberPanel::Release(std::exchange(fightPowerRender, nullptr));
    for (const Ref<SkillRender>& cell : skillRenders_) cell->Reset();
    for (const Ref<GodWeaponRender>& cell : godWeaponList) cell->Reset();
    clearTexture(*viewData->imgGodWeaponName);
    cancleAutoUpgrade();
    godWeaponModel_.release();
    conditionTimer_.clear();
    autoTimer_.clear();
    root_->setActive(false);
    isOpened_ = false;
    logic().selectWeaponId = 0;
    if (const Ref<GodWeaponAllFightPowerTips> tip = GodWeaponAllFightPowerTips::opened()) tip->Close();
}

void GodWeaponTrainPanel::ResetData() {
    viewData->checkBoxAutoBuy->setValue(false);
}

void GodWeaponTrainPanel::DelaySetPosition() {
    _ListStars->placeEffects();
    if (selectWeaponData && weaponRow(selectWeaponData->id)) placeModel();
}

// The list

Ref<GodWeaponRender> GodWeaponTrainPanel::createGodWeaponItem() {
    const Ref<Node> copy = viewData->godWeaponRenderObj->clone(viewData->godWeaponList);
    const Ref<GodWeaponRender> cell = make<GodWeaponRender>();
    cell->InitFields(copy);
    return cell;
}

void GodWeaponTrainPanel::updateWeaponList() {
    showWeaponList.clear();
    bool metMissing = false;
    std::vector<Ref<GodWeaponData>> shown;
    for (const Ref<Row>& row : allWeaponList) {
        const uint32_t id = MyJson::GetUInt(row, "id");
        if (id == 0) continue;
        const int rank = MyJson::GetInt(row, "rank");
        if (const Ref<GodWeaponData> owned = logic().weapon(id)) {
            owned->rank = rank;
            showWeaponList[id] = owned;
            shown.push_back(owned);
            continue;
        }
        if (MyJson::GetInt(row, "initshow") == 1 || !metMissing) {
            const Ref<GodWeaponData> preview = make<GodWeaponData>();
            preview->id = id;
            preview->star = MyJson::GetUInt(row, "initstar");
            preview->rank = rank;
            showWeaponList[id] = preview;
            shown.push_back(preview);
        }
        metMissing = true;
    }
    std::ranges::stable_sort(shown, {}, [](const Ref<GodWeaponData>& weapon) { return weapon->rank; });
    for (const Ref<GodWeaponRender>& cell : godWeaponList) cell->root->setActive(false);
    std::vector<Ref<Toggle>> toggles;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i == godWeaponList.size()) {
            const Ref<GodWeaponRender> cell = createGodWeaponItem();
            cell->root->setLocalScale(Vec3(1));
            godWeaponList.push_back(cell);
        }
        const Ref<GodWeaponRender>& cell = godWeaponList[i];
        const Ref<GodWeaponData>& record = shown[i];
        cell->id = record->id;
        _DictGodWeaponRenders[record->id] = cell;
        cell->root->setName(formatText("{0}godWeapon_{1}", i, record->id));
        cell->SetData(record);
        cell->root->setActive(true);
        if (record->isEquiped) equipedGodWeaponRender = cell;
        cell->clickHander = {this, &GodWeaponTrainPanel::onSelectGodWeapon};
        toggles.push_back(cell->toggle);
    }
    reposition(viewData->godWeaponList);
    tabGodWeaponList = make<Tabbar>(toggles);
    if (needSelectTargetID != 0) {
        if (getGodWeaponRenderBy(static_cast<uint32_t>(needSelectTargetID))) {
            onSelectGodWeapon(static_cast<uint32_t>(needSelectTargetID));
        }
        selectGodWeapon(static_cast<uint32_t>(needSelectTargetID));
    }
}

Ref<GodWeaponRender> GodWeaponTrainPanel::getGodWeaponRenderBy(uint32_t id) const {
    const auto found = _DictGodWeaponRenders.find(id);
    return found == _DictGodWeaponRenders.end() ? nullptr : found->second;
}

void GodWeaponTrainPanel::onSelectGodWeapon(uint32_t selectedID) {
    for (const Ref<GodWeaponRender>& cell : godWeaponList) cell->SetSelectStatus(false);
    const Ref<GodWeaponRender> cell = getGodWeaponRenderBy(selectedID);
    if (!cell) return;
    tabGodWeaponList->SetSelectedItem(cell->toggle);
    cell->SetSelectStatus(true);
    if (static_cast<int>(selectedID) != logic().selectWeaponId) selectGodWeapon(selectedID);
}

void GodWeaponTrainPanel::selectEquipedGodWeapon() {
    const auto shownCell = [this] {
        for (const Ref<GodWeaponRender>& cell : godWeaponList) {
            if (cell->root->activeSelf()) return cell;
        }
        return Ref<GodWeaponRender>();
    };
    const Ref<GodWeaponRender> first = shownCell();
    if (!first) return;
    onSelectGodWeapon(equipedGodWeaponRender ? equipedGodWeaponRender->id : first->id);
}

void GodWeaponTrainPanel::UpdateGodWeaponRedPointState() {
    for (const Ref<GodWeaponRender>& cell : godWeaponList) cell->UpdateRedPoint();
}

void GodWeaponTrainPanel::OnGodWeaponEquip(uint32_t weaponId) {
    updateEquipGodWeaponById(weaponId);
    if (selectWeaponData && selectWeaponData->id == weaponId) {
        viewData->btnEquip->node()->setActive(false);
        viewData->fightTag->setActive(true);
    }
}

void GodWeaponTrainPanel::updateEquipGodWeaponById(uint32_t weaponId) {
    for (const Ref<GodWeaponRender>& cell : godWeaponList) cell->imgFightTag->setActive(false);
    if (!equipedGodWeaponRender) return;
    if (const Ref<GodWeaponRender> cell = getGodWeaponRenderBy(weaponId)) {
        equipedGodWeaponRender = cell;
        cell->imgFightTag->setActive(true);
    }
}

void GodWeaponTrainPanel::GodWeaponActiveResponse(uint32_t /*weaponId*/) {
    updateWeaponList();
    if (selectWeaponData) selectGodWeapon(selectWeaponData->id);
}

// The chosen weapon

void GodWeaponTrainPanel::selectGodWeapon(uint32_t id) {
    const auto found = showWeaponList.find(id);
    if (found == showWeaponList.end()) return;
    selectWeaponData = found->second;
    logic().selectWeaponId = static_cast<int>(id);
    cancleAutoUpgrade();
    updateSkillList(selectWeaponData, false);
    updateStarInfo(selectWeaponData, true);
    updateGodWeaponModelInfo(selectWeaponData);
    UpdateGodWeaponInfo(selectWeaponData);
    showNextStarProperty(true);
    updateGodWeaponState(selectWeaponData);
    UpdateGodWeaponFeedPellet(false);
    UpdateGodWeaponRedPointState();
    const std::string sound = MyJson::GetString(weaponRow(id), "sound");
    if (SoundMgr::instance && !sound.empty() && sound != "0") SoundMgr::instance->Play(sound, false);
}

void GodWeaponTrainPanel::updateGodWeaponModelInfo(const Ref<GodWeaponData>& weapon) {
    if (!isOpened()) return;
    viewData->btnDan->setActive(weapon->isActive);
    const Ref<Row> row = weaponRow(weapon->id);
    if (!row) return;
    showTexture(*viewData->imgGodWeaponName, "godWeapon/godWeaponName/" + MyJson::GetString(row, "imgname"),
                TEXTURE_TYPE::NORMAL);
    const int location = MyJson::GetInt(row, "petlocation");
    viewData->btnGodWeaponAttType->at<Sprite>("")->setSpriteName(formatText("xtb_{0}", location));
    viewData->txtGodWeaponAttType->setText(
        location >= 1 && location <= std::ssize(ATTACK_TYPES) ? ATTACK_TYPES[static_cast<size_t>(location - 1)] : "");
    placeModel();
}

void GodWeaponTrainPanel::placeModel() {
    const Ref<Row> row = weaponRow(selectWeaponData->id);
    const Ref<Entity> shown = godWeaponModel_.entity();
    if (!shown || shown->typeID != selectWeaponData->id) {
        godWeaponModel_.showGodWeapon(
            static_cast<int>(selectWeaponData->id), viewData->modelRootPoint,
            {.scale = MyJson::GetFloat(row, "scaleui"), .height = MyJson::GetFloat(row, "heightoffset")});
    } else {
        godWeaponModel_.place();
    }
}

void GodWeaponTrainPanel::UpdateGodWeaponInfo(const Ref<GodWeaponData>& weapon) {
    if (!fightPowerRender) fightPowerRender = RollNumberPanel::Request(viewData->fightPower, "fp_");
    fightPowerRender->Update(weapon->fightPower(), 0);
    const Ref<Row> star = starRow(weapon->id, weapon->star);
    for (int k = 1; k <= GodWeaponConst::MAX_PROPERTY; ++k) {
        const int64_t type = MyJson::GetLong(star, formatText("attrib{0}type", k));
        const std::string name = type == 0 ? std::string() : PropertyUtils::property(type);
        if (name.empty()) continue;
        const Ref<PropertyRender>& cell = propertyRows_[static_cast<size_t>(k - 1)];
        cell->SetAttrName(name);
        cell->SetAttrValue(toText(weapon->GetAttribute(static_cast<int>(type))));
        cell->node()->setName(toText(k));
    }
    reposition(viewData->propertyList);
}

void GodWeaponTrainPanel::updateGodWeaponState(const Ref<GodWeaponData>& weapon) {
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{
             v->btnActive->node(), v->btnEquip->node(), v->fightTag.get(), v->activeConditionPanel.get(),
             v->txtCondition->node(), v->txtItemCondition->node()}) {
        part->setActive(false);
    }
    const Ref<Row> row = weaponRow(weapon->id);
    if (!row) return;
    if (weapon->isActive) return (weapon->isEquiped ? v->fightTag.get() : v->btnEquip->node())->setActive(true);
    const int64_t items = MyJson::GetLong(row, "itemnum");
    const int64_t condition = MyJson::GetLong(row, "actcondition1");
    bool met = false;
    if (items >= 1 && condition > 0) {
        const bool conditions = useActionActivity(row);
        met = useItemActivity(row) && conditions;
    } else if (items >= 1) {
        met = useItemActivity(row);
    } else if (condition >= 1) {
        met = useActionActivity(row);
    }
    if (met) {
        v->btnActive->node()->setActive(true);
        v->activeConditionPanel->setActive(false);
        return;
    }
    showConditionsLater();
}

void GodWeaponTrainPanel::showConditionsLater() {
    const Ref<Node>& list = viewData->activeConditionPanelList;
    const Vec3 at = list->localPosition();
    list->setLocalPosition({OUT_OF_SIGHT_X, at.y, at.z});
    conditionTimer_.setTimeout({this,
                                [this] {
                                    const Ref<Node>& shown = viewData->activeConditionPanelList;
                                    const Vec3 now = shown->localPosition();
                                    shown->setLocalPosition({0, now.y, now.z});
                                }},
                               CONDITION_SHOW_MS);
}

bool GodWeaponTrainPanel::useActionActivity(const Ref<Row>& row) {
    std::string joined;
    bool all = true;
    for (int k = 1; k <= 3; ++k) {
        const int64_t conditionId = MyJson::GetLong(row, formatText("actcondition{0}", k));
        if (conditionId == 0) continue;
        const Ref<Row> condition = GodWeaponUtils::GetGodWeaponact(conditionId);
        int64_t needed = MyJson::GetLong(condition, "num");
        const int type = MyJson::GetInt(condition, "type");
        int64_t weapon = 0;
        if (type == TYPE_WEAPON_STAR) {
            weapon = needed <= LONG_PACKED ? needed / 100 : needed / 10000;
            needed = needed <= LONG_PACKED ? needed % 100 : (needed % 10000) / 100;
        }
        const int64_t level = logic().getTypeLevel(type, weapon);
        all = all && level >= needed;
        const std::string text = formatText(
            CONDITION, MyJson::GetString(condition, "name"), level < needed ? SHORT_COLOR : "00FF01",
            StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(level), LEVEL_MEASUREMENT, 0),
            StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(needed), LEVEL_MEASUREMENT, 0));
        joined = joined.empty() ? text : formatText(CONDITION_JOIN, joined, text);
    }
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    v->txtCondition->setText(joined);
    if (all) {
        v->txtCondition->node()->setActive(false);
    } else {
        v->btnActive->node()->setActive(false);
        v->txtCondition->node()->setActive(true);
        v->activeConditionPanel->setActive(true);
    }
    reposition(v->activeConditionPanelList);
    return all;
}

bool GodWeaponTrainPanel::useItemActivity(const Ref<Row>& row) {
    const int64_t item = MyJson::GetLong(row, "item");
    const int64_t needed = MyJson::GetLong(row, "itemnum");
    const uint32_t count = held(item);
    const bool met = needed < 0 || int64_t{count} >= needed;
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    if (met) {
        v->txtItemCondition->node()->setActive(false);
    } else {
        const std::string note = MyJson::GetString(row, "note");
        const std::string suffix = note == "0" ? "" : formatText(ITEM_NOTE, note);
        v->txtItemCondition->setText(formatText(ITEM_CONDITION, itemName(item), count, needed, suffix));
        v->txtItemCondition->node()->setActive(true);
        v->activeConditionPanel->setActive(true);
        v->btnActive->node()->setActive(false);
    }
    reposition(v->activeConditionPanelList);
    return met;
}

void GodWeaponTrainPanel::onActiveGodWeapon() {
    if (!selectWeaponData) return;
    const Ref<Row> row = weaponRow(selectWeaponData->id);
    if (!row) return;
    const int64_t item = MyJson::GetLong(row, "item");
    const int64_t needed = MyJson::GetLong(row, "itemnum");
    if (needed < 0 || int64_t{held(item)} >= needed) return logic().GodWeaponActive(selectWeaponData->id);
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, static_cast<int>(item));
}

void GodWeaponTrainPanel::onEquipGodWeapon() {
    if (selectWeaponData) logic().GodWeaponEquip(selectWeaponData->id);
}

void GodWeaponTrainPanel::UpdateGodWeaponFeedPellet(bool /*b*/) {
    if (selectWeaponData) {
        viewData->txtDanNum->setText(toText(selectWeaponData->pillNum));
        viewData->imgDanWarningTag->setActive(logic().CheckCanFeedFelletBy(selectWeaponData->id));
        viewData->btnDan->setActive(selectWeaponData->isActive);
        if (isOpened()) UpdateGodWeaponInfo(selectWeaponData);
    }
    UpdateGodWeaponRedPointState();
}

void GodWeaponTrainPanel::onOpenDanTips() {
    if (!selectWeaponData) return;
    if (selectWeaponData->isMaxStar()) {
        return GodWeaponDemonMedicineTip::Instance()->Open({this, [] { logic().FeedPellet(); }}, false,
                                                           static_cast<int>(selectWeaponData->id), false,
                                                           GodWeaponDemonMedicineTip::GOD_WEAPON_MEDICINE_TIP);
    }
    const Ref<Row> pill = ItemUtils::GetItemData(GodWeaponConst::ITEM_GOD_PELLET);
    const auto color = static_cast<size_t>(MyJson::GetInt(pill, "color"));
    const std::string pillText =
        formatText(SystemStrings::COLOR_STRING_MODEL,
                   SystemConst::SYSTEM_COLOR_STRING[color % SystemConst::SYSTEM_COLOR_STRING.size()],
                   MyJson::GetString(pill, "name"));
    MessageLogic::ShowErrorMessage(
        formatText(NEEDS_FULL_STAR, MyJson::GetString(weaponRow(selectWeaponData->id), "name"), pillText));
}

// The skill row

void GodWeaponTrainPanel::updateSkillList(const Ref<GodWeaponData>& weapon, bool isSkillLevelUp) {
    const std::vector<uint32_t> learned = weapon->getSkills();
    const std::vector<uint32_t> all = GodWeaponLogic::GetAllSkillIdList(weapon->id);
    Ref<SkillRender> lastLearned;
    for (size_t i = 0; i < skillRenders_.size(); ++i) {
        const Ref<SkillRender>& cell = skillRenders_[i];
        const uint32_t id = i < all.size() ? all[i] : 0;
        cell->resID = 0;
        cell->magicInfo = nullptr;
        if (id == 0) {
            cell->magicType = 0;
            cell->Update();
            continue;
        }
        const Ref<Row> record = SkillUtils::GetSkillRecord(id);
        const int32_t type = MyJson::GetInt(record, "type");
        // A talent can have raised a learned skill's level: the type tells.
        const bool isLearned = std::ranges::any_of(
            learned, [&](uint32_t skill) { return SkillUtils::GetSkillType(skill) == SkillUtils::GetSkillType(id); });
        cell->magicType = type;
        if (isLearned && weapon->isActive) {
            cell->isActive = true;
            cell->isCanUpLevel = false;
            cell->onClickHandler = {this, &GodWeaponTrainPanel::onOpenSkillPanle};
            lastLearned = cell;
        } else {
            cell->isActive = false;
            // A skill that no book teaches comes with its star, and offers no learning.
            const int64_t book = MyJson::GetLong(record, "needitemtype");
            cell->isCanUpLevel =
                weapon->isActive && book != 0 && int64_t{held(book)} >= MyJson::GetLong(record, "needitemcount");
            cell->onClickHandler = {this, &GodWeaponTrainPanel::onOpenSkillLearnPanle};
        }
        cell->Update();
    }
    reposition(viewData->godWeaponSkillList);
    if (isSkillLevelUp && lastLearned) lastLearned->PlayUpLevelEffect();
}

void GodWeaponTrainPanel::onOpenSkillPanle(int32_t skillID) {
    if (!selectWeaponData || !selectWeaponData->isActive) {
        return MessageLogic::ShowErrorMessage(GAINED_BY_ACTIVATION);
    }
    GodWeaponSkillLearnPanel::Instance()->Open(skillID, GodWeaponSkillLearnPanel_SkillType::TrainSkill, false);
}

void GodWeaponTrainPanel::onOpenSkillLearnPanle(int32_t skillID) {
    GodWeaponSkillLearnPanel::Instance()->Open(skillID, GodWeaponSkillLearnPanel_SkillType::TrainSkill, true);
}

// The stars

void GodWeaponTrainPanel::updateStarInfo(const Ref<GodWeaponData>& weapon, bool isNeedUpdateStar) {
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    if (!weapon->isActive || weapon->star >= GodWeaponConst::MAX_STAR) {
        _ListStars->releaseEffects();
        v->noActiveTag->setActive(!weapon->isActive);
        v->starFullPanel->setActive(weapon->isActive);
        v->starUpgradePanel->setActive(false);
        return;
    }
    v->noActiveTag->setActive(false);
    v->starFullPanel->setActive(false);
    v->starUpgradePanel->setActive(true);
    const Ref<Row> next = starRow(weapon->id, weapon->star + 1);
    if (!next) return;
    const Ref<Row> item = ItemUtils::GetItemData(static_cast<int>(MyJson::GetLong(next, "item")));
    if (item && _itemRender) {
        costItemId = MyJson::GetInt(item, "id");
        RenderData& data = _itemRender->data;
        data.id = costItemId;
        data.data = item;
        data.amount = static_cast<int32_t>(held(costItemId));
        data.costAmount = MyJson::GetInt(next, "itemnum");
        data.isOnlyTips = true;
        _itemRender->Update();
    }
    v->checkBoxAutoBuy->node()->setActive(costItemId == BUYABLE_STONE);
    const int64_t most = MyJson::GetLong(next, "maxprogress");
    v->progressBar->setValue(most > 0 ? static_cast<float>(static_cast<double>(weapon->starFragment) / most) : 0);
    v->txtStarProgress->setText(formatText(STAR_PROGRESS, weapon->starFragment, most));
    if (isNeedUpdateStar) _ListStars->show(static_cast<int>(weapon->star), false);
}

void GodWeaponTrainPanel::showNextStarProperty(bool isShow) {
    const Ref<GodWeaponData>& weapon = selectWeaponData;
    const Ref<Row> next = weapon && weapon->isActive && weapon->star < GodWeaponConst::MAX_STAR
                              ? starRow(weapon->id, weapon->star + 1)
                              : nullptr;
    if (!isShow || viewData->starFullPanel->activeSelf() || !next) return hideNextPropertyList();
    const Ref<Row> now = starRow(weapon->id, weapon->star);
    const int64_t fragments = weapon->starFragment;
    const int64_t added = MyJson::GetLong(next, "itemnum");
    const int64_t most = MyJson::GetLong(next, "maxprogress");
    bool shown = false;
    for (int k = 1; k <= GodWeaponConst::MAX_PROPERTY; ++k) {
        const Ref<PropertyRender>& cell = propertyRows_[static_cast<size_t>(k - 1)];
        if (MyJson::GetLong(next, formatText("attrib{0}type", k)) < 1 || most <= 0) {
            cell->HideAddAttr(true);
            continue;
        }
        const std::string column = formatText("attrib{0}value", k);
        const int64_t d = MyJson::GetLong(next, column) - MyJson::GetLong(now, column);
        const auto share = [&](int64_t progress) {
            return std::trunc(static_cast<double>(d * progress) * STAR_SHARE / static_cast<double>(most));
        };
        const double gain = share(fragments + added) - share(fragments);
        cell->SetAddAttrValue(static_cast<uint32_t>(gain), STAR_GAIN);
        shown = true;
    }
    viewData->imgNext->setActive(shown);
}

void GodWeaponTrainPanel::hideNextPropertyList() {
    for (const Ref<PropertyRender>& cell : propertyRows_) cell->HideAddAttr(true);
    viewData->imgNext->setActive(false);
}

void GodWeaponTrainPanel::onUpgradeStar() {
    if (!isAutoUpgradeState) onUpgrade();
}

void GodWeaponTrainPanel::onClickAutoUpgradeStar() {
    viewData->labelAutoUpgrade->setActive(false);
    viewData->labelCancelAutoUpgrade->setActive(false);
    _useItem = false;
    if (isAutoUpgradeState) {
        viewData->labelAutoUpgrade->setActive(true);
        return cancleAutoUpgrade();
    }
    viewData->labelCancelAutoUpgrade->setActive(true);
    isAutoUpgradeState = true;
    onUpgrade();
}

void GodWeaponTrainPanel::cancleAutoUpgrade() {
    viewData->labelCancelAutoUpgrade->setActive(false);
    viewData->labelAutoUpgrade->setActive(true);
    isAutoUpgradeState = false;
    autoTimer_.clear();
}

void GodWeaponTrainPanel::startAutoUpgrade() {
    if (isAutoUpgradeState) onUpgrade();
}

void GodWeaponTrainPanel::onUpgrade() {
    if (!selectWeaponData) return;
    const uint32_t target = std::min(selectWeaponData->star + 1, GodWeaponConst::MAX_STAR);
    const Ref<Row> row = starRow(selectWeaponData->id, target);
    if (!row) return cancleAutoUpgrade();
    const int64_t item = MyJson::GetLong(row, "item");
    const int64_t need = MyJson::GetLong(row, "itemnum");
    const int64_t have = held(item);
    if (have >= need) {
        _useItem = true;
        return sendUpstar();
    }
    // A hidden box cannot be ticked off, so it counts as off.
    const bool autoBuy = viewData->checkBoxAutoBuy->node()->activeSelf() && viewData->checkBoxAutoBuy->value();
    if (isAutoUpgradeState && _useItem) {
        const int64_t price = MyJson::GetLong(ConsumerGuideUtils::GetConsumerGuideDataByTypeId(item), "emoney");
        if (int64_t{GameMain::playerInfo->emoney()} < price * (need - have)) {
            GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, static_cast<int>(item));
            cancleAutoUpgrade();
            return sendUpstar();
        }
    }
    if (autoBuy) {
        ConsumerGuideLogic::AutoBuy(GameFunID::GOD_WEAPON_UPSTAR_AUTO_BUY, static_cast<uint64_t>(item),
                                    static_cast<int>(need - have), {this, &GodWeaponTrainPanel::sendUpstar},
                                    {this, &GodWeaponTrainPanel::cancleAutoUpgrade}, false);
        return;
    }
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, static_cast<int>(item));
    cancleAutoUpgrade();
}

void GodWeaponTrainPanel::sendUpstar() {
    if (selectWeaponData) logic().GodWeaponUpstar(selectWeaponData->id, selectWeaponData->star + 1);
}

void GodWeaponTrainPanel::UpdateGodWeaponUpstar(uint32_t /*weaponId*/, uint32_t star, uint32_t oldStar, uint32_t power,
                                                int64_t addStarFragment) {
    if (!selectWeaponData) return;
    if (star != oldStar) {
        cancleAutoUpgrade();
        _ListStars->show(static_cast<int>(selectWeaponData->star), true);
    }
    const std::string progress = formatText(PROGRESS_GAINED, addStarFragment);
    if (power == 10 || power == 5) {
        MessageLogic::ShowErrorMessage(
            formatText(SystemStrings::COMBIN_MODEL, formatText(LUCKY_MULTIPLE, power), progress));
    } else if (power == 1) {
        MessageLogic::ShowErrorMessage(progress);
    }
    UpdateGodWeaponInfo(selectWeaponData);
    updateStarInfo(selectWeaponData, false);
    showNextStarProperty(true);
    UpdateGodWeaponRedPointState();
    if (isAutoUpgradeState) autoTimer_.setTimeout({this, &GodWeaponTrainPanel::startAutoUpgrade}, AUTO_STEP_MS);
}

}  // namespace jade

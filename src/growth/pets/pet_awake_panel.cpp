#include "growth/pets/pet_awake_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/mounts/ride_strings.h"
#include "growth/pets/draw_stars_line.h"
#include "growth/pets/head_scroll_view.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "meta/profile/profile_strings.h"
#include "meta/shops/consumer_guide_logic.h"
#include "scene/effects/effect.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace PetStrings;
using PropertyUtils::PROPERTY_FIGHTPOWER;

constexpr float COST_SLOT_SCALE = 0.8f;
constexpr float ATTRIBUTE_ROW_STEP = 51;
constexpr Vec2 AWAKE_COST_POSITION{-214, 37};
constexpr Vec2 BREACH_COST_POSITION{187.5f, 65};
/// A bag holds more than the slot can say.
constexpr uint32_t SHOWN_COUNT_LIMIT = 1000, SHOWN_COUNT_CAP = 999;
/// In hundredths of a percent.
constexpr int PROBABILITY_SCALE = 100;
constexpr int POSITION_STEP = 100;
/// Pets whose type is above this are in the special list.
constexpr int LAST_NORMAL_TYPE = PetConst::SPECIAL_PET_BEGIN_TYPEID - 1;
constexpr auto AWAKE_EFFECT = "fx_ui_sqjuexing";
constexpr auto LEVEL_SPRITE = "juexing{0}";
constexpr auto LEVEL_BG = "juexingzi";
constexpr auto LEVEL_BG_FOLDER = "godWeapon/petlevel/{0}";
constexpr auto NAME_FOLDER = "godWeapon/petName/{0}";
constexpr auto HEAD_TEXTURE = "pet/{0}";
constexpr auto TAB_SELECTED = "[e1eaf1]{0}[-]", TAB_UNSELECTED = "[6486b5]{0}[-]";
constexpr std::array<int, 7> ROW_TYPES{PropertyUtils::PROPERTY_LIFE,       PropertyUtils::PROPERTY_PHYATK,
                                       PropertyUtils::PROPERTY_PHYDEF,     PropertyUtils::PROPERTY_HIT,
                                       PropertyUtils::PROPERTY_DODGE,      PropertyUtils::PROPERTY_CRITICAL,
                                       PropertyUtils::PROPERTY_CRITENACITY};

Ref<PetInfo> petOf(int32_t type) {
    return GameMain::playerInfo ? GameMain::playerInfo->GetPetInfoByType(type) : nullptr;
}

uint32_t held(int64_t item) {
    return item <= 0 ? 0 : ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(item));
}

/// The types of a pet list that the hero owns, in the list's order.
std::vector<int32_t> ownedOf(int listNumber) {
    std::vector<int32_t> owned;
    if (const std::vector<int32_t>* types = PetUtils::GET_PET_ARRAY(listNumber)) {
        std::ranges::copy_if(*types, std::back_inserter(owned), [](int32_t type) { return petOf(type) != nullptr; });
    }
    return owned;
}

bool isSpecial(int32_t type) {
    return type > LAST_NORMAL_TYPE;
}

/// Breach mode: the level is below the pet's highest, and it has none yet or all its stars.
bool isBreachMode(const PetInfo& pet) {
    const int max = MyJson::GetInt(PetUtils::GetPetTypeData(pet.type), "awakemax");
    return pet.awakeLevel < max && (pet.awakeLevel < 1 || pet.awakeStar >= PetConst::AWAKE_MAX_STAR);
}

Ref<Row> nextAwakenRow(const PetInfo& pet) {
    return PetUtils::GetPetAwakenData(int64_t{pet.awakeLevel} * POSITION_STEP + pet.awakeStar + 1);
}

Ref<Row> nextBreachRow(const PetInfo& pet) {
    return PetUtils::GetPetBreachData(pet.awakeLevel + 1);
}

const char* benefitName(int64_t type) {
    for (const auto& [kind, name] : PET_AWAKE_BENEFIT_STRINGS) {
        if (kind == type) return name;
    }
    return "";
}

}  // namespace

std::string PetAwakePanel::successRateText(int32_t probability) {
    const int32_t whole = probability / PROBABILITY_SCALE, part = probability % PROBABILITY_SCALE;
    // A remainder below ten keeps its leading zero; a whole percent keeps its ".0".
    if (part > 0 && part < 10) return formatText(PET_AWAKE_STRINGS[1], formatText("{0}.0{1}", whole, part));
    return formatText(PET_AWAKE_STRINGS[1], formatText("{0}.{1}", whole, part));
}

Ref<PetAwakePanel> PetAwakePanel::opened() {
    const Ref<PetAwakePanel> panel = UIMgr::GetPanelByType<PetAwakePanel>(GameFunID::PET_AWARK_PANEL);
    return panel && panel->isOpened ? panel : nullptr;
}

PetAwakePanel::PetAwakePanel() = default;
PetAwakePanel::~PetAwakePanel() {
    releaseItemRender();
}

Ref<PetDialog> PetAwakePanel::petDialog() const {
    return mPetDialog.lock();
}

// Building

void PetAwakePanel::onUIReady() {
    mPetDialog = UIMgr::GetPanelByType<PetDialog>(GameFunID::PET_PANEL);
    mFightPower = make<ProfileImageNumRender>(fields->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    txtNormalTog = fields->togNormal->node()->at<Label>("Label");
    txtSpecialTog = fields->togSpec->node()->at<Label>("Label");
    mTabbar = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togNormal, fields->togSpec}, 0);
    mTabbar->selectHandler = {this, &PetAwakePanel::onSelectedTab};
    fields->togNormal->setStartsActive(false);
    fields->togSpec->setStartsActive(false);
    initStars();
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, ROW_TYPES.size() - 1);
    awakeRows_ = GrowthCells::makeAttributeRows(fields->lifeAttr, names, ATTRIBUTE_ROW_STEP);
    breachRows_ = GrowthCells::makeAttributeRows(fields->lifeAttrBreach, names, ATTRIBUTE_ROW_STEP);
    fields->cbAwakeAutoBuy->setValue(false);
    fields->cbBreachAutoBuy->setValue(false);
    initHeadCellCount();
    initListen();
}

void PetAwakePanel::initStars() {
    _ListAwakeStar.clear();
    const Ref<Node>& panel = fields->awakeStarPanel;
    mDrawStarsLine = panel->getOrAdd<DrawStarsLine>();
    const Ref<Node> model = panel->child(0);
    const Ref<PetDialog> tab = petDialog();
    for (int i = 0; i < PetConst::AWAKE_MAX_STAR; ++i) {
        const Ref<Node> star = model->clone(panel);
        star->setLocalScale(Vec3(1));
        star->setActive(true);
        if (tab) tab->AddUISprites(star);
        _ListAwakeStar.push_back(star);
    }
    model->setActive(false);
}

void PetAwakePanel::initHeadCellCount() {
    const std::vector<int32_t>* normal = PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_NORMAL);
    const std::vector<int32_t>* special = PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_SPECIAL);
    fields->togNormal->node()->setActive(normal != nullptr);
    fields->togSpec->node()->setActive(special != nullptr);
    const Ref<PetDialog> tab = petDialog();
    const Callback<void(int32_t)> onClick{this, &PetAwakePanel::onScrollCellClick};
    mNorHeadScrollView = make<HeadScrollView>(fields->normalScrollView, normal, onClick, tab.get());
    mSpecHeadScrollView = make<HeadScrollView>(fields->specScrollView, special, onClick, tab.get());
}

void PetAwakePanel::initListen() {
    addBtnAwakeListen();
    addBtnBreachListen();
    fields->btnAutoAwake->onClick.connect(this, &PetAwakePanel::onBtnAutoAwakeClick);
    fields->btnAutoBreach->onClick.connect(this, &PetAwakePanel::onBtnAutoBreachClick);
}

void PetAwakePanel::requestItemRender() {
    const auto request = [](const Ref<Node>& parent, Vec2 at) {
        const Ref<ItemRender> slot = ItemRender::Request();
        slot->SetParent(parent);
        slot->SetPosition(at.x, at.y);
        slot->SetScale(COST_SLOT_SCALE);
        return slot;
    };
    if (!mAwakeCostRender) mAwakeCostRender = request(fields->awakeNotComplete, AWAKE_COST_POSITION);
    if (!mBreachCostRender) mBreachCostRender = request(fields->costPanel, BREACH_COST_POSITION);
}

void PetAwakePanel::releaseItemRender() {
    if (mAwakeCostRender) ItemRender::Release(std::exchange(mAwakeCostRender, nullptr));
    if (mBreachCostRender) ItemRender::Release(std::exchange(mBreachCostRender, nullptr));
}

// Opening and closing

void PetAwakePanel::onOpened() {
    mPetDialog = UIMgr::GetPanelByType<PetDialog>(GameFunID::PET_PANEL);
    requestItemRender();
    mSelectTypeId = PetLogic::instance->fightPetTypeID();
    if (mSelectTypeId == 0 && GameMain::playerInfo && !GameMain::playerInfo->petsByID.empty()) {
        mSelectTypeId = GameMain::playerInfo->petsByID.begin()->second->type;
    }
    UpdatePetAwakePanel();
    showTexture(*fields->imgLevelBg, formatText(LEVEL_BG_FOLDER, LEVEL_BG));
}

void PetAwakePanel::delaySetPosition() {
    setPosition(0, 0);
    if (_delayRefreshTimer.pending()) return;
    _delayRefreshTimer.setTimeout({this, &PetAwakePanel::onDelayRefreshTimer}, DELAY_REFRESH_MS);
}

void PetAwakePanel::onDelayRefreshTimer() {
    if (!isOpened) return;
    if (const Ref<PetDialog> tab = petDialog()) tab->ResetPetModelPos();
}

void PetAwakePanel::Close() {
    mPetDialog.reset();
    releaseItemRender();
    if (mNorHeadScrollView) mNorHeadScrollView->Reset();
    if (mSpecHeadScrollView) mSpecHeadScrollView->Reset();
    if (fields) {
        clearAuto();
        if (const Ref<DrawStarsLine> line = mDrawStarsLine.lock()) line->isDraw = false;
    }
    Effect::Release(_awakeEffect.lock());
    PanelOf<PetAwakePanelFields, PetSubPanel>::Close();
}

void PetAwakePanel::ResetData() {
    if (!fields) return;
    fields->cbAwakeAutoBuy->setValue(false);
    fields->cbBreachAutoBuy->setValue(false);
}

// The pets

void PetAwakePanel::UpdatePetAwakePanel() {
    if (!isOpened || !fields) return;
    const Ref<Toggle> toggle = isSpecial(mSelectTypeId) ? fields->togSpec.get() : fields->togNormal.get();
    mTabbar->SetSelectedItem(toggle);
    onSelectedTab(toggle);
    refreshToggleRedPoint();
}

void PetAwakePanel::changeTogLabelColor(bool isNormal) {
    txtNormalTog->setText(formatText(isNormal ? TAB_SELECTED : TAB_UNSELECTED, TOGGLE_UPLEVEL_NAME[0]));
    txtSpecialTog->setText(formatText(isNormal ? TAB_UNSELECTED : TAB_SELECTED, TOGGLE_UPLEVEL_NAME[1]));
}

void PetAwakePanel::onSelectedTab(const Ref<Toggle>& toggle) {
    if (!toggle) return;
    clearAuto();
    const int32_t fighting = PetLogic::instance->fightPetTypeID();
    const bool spec = PetLogic::instance->isSpecPetType();
    const bool isNormal = toggle == fields->togNormal.get();
    if (!isNormal && toggle != fields->togSpec.get()) return;
    changeTogLabelColor(isNormal);
    fields->normalScrollView->setActive(isNormal);
    fields->specScrollView->setActive(!isNormal);
    const std::vector<int32_t> owned = isNormal ? GetOwnerNorPetTypeIDs() : GetOwnerSpecPetTypeIDs();
    if (!owned.empty()) mSelectTypeId = fighting != 0 && spec != isNormal ? fighting : owned.front();
    refreshScrollView(isNormal ? *mNorHeadScrollView : *mSpecHeadScrollView, mSelectTypeId, owned,
                      PetUtils::GET_PET_ARRAY(isNormal ? PetConst::PET_ARRAY_NORMAL : PetConst::PET_ARRAY_SPECIAL));
    refreshModelPart();
    refreshRightPart();
}

std::vector<int32_t> PetAwakePanel::GetOwnerNorPetTypeIDs() const {
    return ownedOf(PetConst::PET_ARRAY_NORMAL);
}

std::vector<int32_t> PetAwakePanel::GetOwnerSpecPetTypeIDs() const {
    return ownedOf(PetConst::PET_ARRAY_SPECIAL);
}

void PetAwakePanel::refreshScrollView(HeadScrollView& view, int32_t selectType, const std::vector<int32_t>& owned,
                                      const std::vector<int32_t>* typeIDs) {
    if (!typeIDs) return;
    for (const int32_t type : *typeIDs) {
        const Ref<Row> row = PetUtils::GetPetTypeData(type);
        const Ref<HeadScrollCell> cell = view.GetHeadScrollCell(type);
        if (!row || !cell) {
            D::L("Error: 刷新神将觉醒界面的滚动项异常,typeID = " + std::to_string(type));
            continue;
        }
        if (const Ref<PetInfo> pet = petOf(type)) {
            cell->isSelected = type == selectType;
            cell->isFullStar = false;
            cell->isFight = pet->position == PetConst::POSITION_FIGHT;
            cell->isNotify = pet->needAwakeMark();
            cell->isActive = true;
            if (cell->resID.empty()) cell->resID = formatText(HEAD_TEXTURE, MyJson::GetString(row, "rid"));
        } else {
            cell->isActive = false;
        }
        cell->Update();
    }
    view.Update();
    view.EnableScrollView(static_cast<int32_t>(owned.size()));
}

void PetAwakePanel::onScrollCellClick(int32_t typeID) {
    if (typeID != mSelectTypeId) clearAuto();
    mSelectTypeId = typeID;
    refreshModelPart();
    refreshRightPart();
}

// The model and its stars

void PetAwakePanel::refreshModelPart() {
    if (mSelectTypeId == 0) return;
    if (const Ref<DrawStarsLine> line = mDrawStarsLine.lock()) line->isDraw = false;
    fields->awakeStarPanel->setActive(false);
    refreshListAwakeStarData(mSelectTypeId, false);
    if (const Ref<PetDialog> tab = petDialog()) {
        tab->ChangePet(mSelectTypeId, PetConst::SHADER_PET_AWAKE, {this, &PetAwakePanel::onModelNodeLoadCallBack});
    }
    const Ref<Row> row = PetUtils::GetPetTypeData(mSelectTypeId);
    if (!row) return;
    imgName = MyJson::GetString(row, "imgname");
    showTexture(*fields->imgPetName, formatText(NAME_FOLDER, imgName));
}

void PetAwakePanel::onModelNodeLoadCallBack(const std::vector<Ref<Node>>& nodes) {
    const Ref<DrawStarsLine> line = mDrawStarsLine.lock();
    if (!isOpened || !line) return;
    // Stars without a point each would all stand in one spot.
    if (nodes.size() != _ListAwakeStar.size()) {
        return D::L("Error：神将模型的觉醒节点数量异常,typeid =", mSelectTypeId, "count =", nodes.size());
    }
    fields->awakeStarPanel->setActive(true);
    line->SetModelNodeData(nodes, _ListAwakeStar);
}

void PetAwakePanel::refreshListAwakeStarData(int32_t petType, bool isShowEffect) {
    const Ref<PetInfo> pet = petOf(petType);
    if (!pet) return;
    const int level = pet->awakeLevel, star = pet->awakeStar;
    if (level >= 0 && level < std::ssize(ProfileStrings::PET_AWAKE_LEVEL_STRINGS)) {
        fields->imgAwakeLevel->setSpriteName(formatText(LEVEL_SPRITE, level));
    }
    for (int i = 1; i <= std::ssize(_ListAwakeStar); ++i) {
        const Ref<Node>& object = _ListAwakeStar[static_cast<size_t>(i - 1)];
        object->child(0)->setActive(i <= star);
        if (isShowEffect && i == star && star == _beforeAwakeStar + 1) {
            const Ref<Sprite> sprite = object->child(0)->get<Sprite>();
            playAwakeEffect(sprite ? sprite->node()->position() : object->position());
        }
    }
}

void PetAwakePanel::playAwakeEffect(Vec3 starPosition) {
    Effect::Release(_awakeEffect.lock());
    const Ref<Effect> effect = Effect::Request(AWAKE_EFFECT, true, false);
    _awakeEffect = effect;
    effect->isUI = effect->isCoverUI = true;
    effect->setPosition({});
    // Placed through the UI 3D camera as the tab holds it, where the star line stands the stars.
    effect->setPosition(CoreUI::GetCamera3DPosition(effect->position(), starPosition));
    effect->doLoad();
}

// The right part

void PetAwakePanel::refreshRightPart() {
    const Ref<PetInfo> pet = mSelectTypeId == 0 ? nullptr : petOf(mSelectTypeId);
    if (!pet) return;
    if (isBreachMode(*pet)) {
        fields->rightAwakePanel->setActive(false);
        fields->rightBreachPanel->setActive(true);
        return refreshBreachPanel(mSelectTypeId);
    }
    fields->rightBreachPanel->setActive(false);
    fields->rightAwakePanel->setActive(true);
    const int max = MyJson::GetInt(PetUtils::GetPetTypeData(pet->type), "awakemax");
    refreshAwakePanel(mSelectTypeId, pet->awakeLevel >= max);
}

void PetAwakePanel::showCost(ItemRender* slot, const Ref<Row>& row) {
    if (!slot) return;
    RenderData& data = slot->data;
    data.id = MyJson::GetInt(row, "needitem");
    data.data = ItemUtils::GetItemData(data.id);
    const uint32_t count = held(data.id);
    data.amount = static_cast<int32_t>(count > SHOWN_COUNT_LIMIT ? SHOWN_COUNT_CAP : count);
    data.costAmount = MyJson::GetInt(row, "needitemcount");
    data.isOnlyTips = true;
    slot->Update();
}

void PetAwakePanel::refreshAwakePanel(int32_t typeID, bool isMaxAwake) {
    const Ref<PetInfo> pet = petOf(typeID);
    if (!pet) return;
    refreshProperty(typeID);
    fields->awakeNotComplete->setActive(!isMaxAwake);
    fields->awakeComplete->setActive(isMaxAwake);
    if (isMaxAwake) return;
    const Ref<Row> next = nextAwakenRow(*pet);
    fields->txtAwakeBenefit->setText(formatText(PET_AWAKE_STRINGS[10], benefitName(MyJson::GetLong(next, "attribtype")),
                                                MyJson::GetLong(next, "attribvalue")));
    showCost(mAwakeCostRender.get(), next);
    fields->txtPersent->setText(successRateText(MyJson::GetInt(next, "probability")));
}

void PetAwakePanel::refreshBreachPanel(int32_t typeID) {
    refreshBreachProperty(typeID);
    const Ref<PetInfo> pet = petOf(typeID);
    if (!pet) return;
    fields->sliderBreachProgress->setValue(static_cast<float>(pet->awakeBless) / PetConst::BREACH_MAX_BLESS);
    fields->txtBreachProgressValue->setText(formatText("{0}/{1}", pet->awakeBless, PetConst::BREACH_MAX_BLESS));
    showCost(mBreachCostRender.get(), nextBreachRow(*pet));
}

void PetAwakePanel::refreshProperty(int32_t typeID) {
    drawAwakeAttributes(awakeRows_, typeID);
}

void PetAwakePanel::refreshBreachProperty(int32_t typeID) {
    drawAwakeAttributes(breachRows_, typeID);
}

void PetAwakePanel::drawAwakeAttributes(const std::vector<Ref<AttributeCell>>& rows, int32_t typeID) {
    const std::map<int, int32_t> awake = PetProperty::GetAwakeAttr(typeID);
    const auto valueOf = [&](int kind) {
        const auto found = awake.find(kind);
        return found == awake.end() ? 0 : found->second;
    };
    for (size_t i = 0; i < ROW_TYPES.size() && i < rows.size(); ++i)
        rows[i]->SetAttrValue(toText(valueOf(ROW_TYPES[i])));
    mFightPower->Update(valueOf(PROPERTY_FIGHTPOWER));
}

// Red points

void PetAwakePanel::refreshSelectHeadRedPoint() {
    const bool spec = isSpecial(mSelectTypeId);
    refreshScrollView(spec ? *mSpecHeadScrollView : *mNorHeadScrollView, mSelectTypeId,
                      spec ? GetOwnerSpecPetTypeIDs() : GetOwnerNorPetTypeIDs(),
                      PetUtils::GET_PET_ARRAY(spec ? PetConst::PET_ARRAY_SPECIAL : PetConst::PET_ARRAY_NORMAL));
}

void PetAwakePanel::refreshToggleRedPoint() {
    if (!fields) return;
    fields->goRedPointNormal->setActive(checkToggleRedPoint(PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_NORMAL)));
    fields->goRedPointSpec->setActive(checkToggleRedPoint(PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_SPECIAL)));
}

bool PetAwakePanel::checkToggleRedPoint(const std::vector<int32_t>* arrTypes) {
    if (!arrTypes) return false;
    return std::ranges::any_of(*arrTypes, [](int32_t type) {
        const Ref<PetInfo> pet = petOf(type);
        return pet && pet->needAwakeMark();
    });
}

// Replies

void PetAwakePanel::OnAwake(int32_t) {
    if (!isOpened) return;
    _upgrading = false;
    refreshListAwakeStarData(mSelectTypeId, true);
    refreshRightPart();
    refreshSelectHeadRedPoint();
    refreshToggleRedPoint();
}

void PetAwakePanel::OnBreach(int32_t) {
    if (!isOpened) return;
    _upgradingBreach = false;
    refreshListAwakeStarData(mSelectTypeId, false);
    refreshRightPart();
    refreshSelectHeadRedPoint();
    refreshToggleRedPoint();
}

// Requests

bool PetAwakePanel::upAwakeLevel(int32_t typeID, bool isAutoBuy) {
    const Ref<PetInfo> pet = petOf(typeID);
    if (!fields->rightAwakePanel->activeInHierarchy() || !pet) return false;
    const Ref<Row> next = nextAwakenRow(*pet);
    if (!next) return false;
    // One purchase at a time: a tick that finds one pending waits for it.
    if (_buyingAwake) return true;
    const int64_t item = MyJson::GetLong(next, "needitem");
    const int64_t need = MyJson::GetLong(next, "needitemcount"), have = held(item);
    if (isAutoBuy) {
        if ((need - have) * PetConst::UNIT_PRICE_UP_LEVEL_ITEM > 0) {
            _buyingAwake = true;
            const auto bought = [this, typeID, isAutoBuy] {
                _buyingAwake = false;
                const Ref<PetInfo> now = petOf(typeID);
                if (!now) return;
                _beforeAwakeStar = now->awakeStar;
                PetLogic::instance->QueryAwake(now->id, isAutoBuy);
                if (_isAutoing) {
                    RemoveBtnUpAwakeListen();
                    startAwakeAutoTimer(typeID, true);
                }
            };
            const auto failed = [this] {
                _buyingAwake = false;
                stopAwake();
            };
            ConsumerGuideLogic::AutoBuy(GameFunID::PET_PANEL_AWAKE_AUTO_BUY, static_cast<uint64_t>(item),
                                        static_cast<int>(need - have), {this, bought}, {this, failed}, false);
            return true;
        }
    } else if (have < need) {
        GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, static_cast<int>(item));
        return false;
    }
    if (_isAutoing) {
        RemoveBtnUpAwakeListen();
        startAwakeAutoTimer(typeID, isAutoBuy);
    }
    _beforeAwakeStar = pet->awakeStar;
    PetLogic::instance->QueryAwake(pet->id, isAutoBuy);
    return true;
}

bool PetAwakePanel::upBreach(int32_t petTypeID, bool isAutoBuy) {
    const Ref<PetInfo> pet = petOf(petTypeID);
    if (!fields->rightBreachPanel->activeInHierarchy() || !pet) return false;
    const Ref<Row> next = nextBreachRow(*pet);
    if (!next) return false;
    if (_buyingBreach) return true;
    const int64_t item = MyJson::GetLong(next, "needitem");
    const int64_t need = MyJson::GetLong(next, "needitemcount"), have = held(item);
    if (isAutoBuy) {
        if ((need - have) * PetConst::UNIT_PRICE_UP_LEVEL_ITEM > 0) {
            _buyingBreach = true;
            const auto bought = [this, petTypeID, isAutoBuy] {
                _buyingBreach = false;
                const Ref<PetInfo> now = petOf(petTypeID);
                if (!now) return;
                PetLogic::instance->QueryBreach(now->id, isAutoBuy);
                if (_isAutoBreach) {
                    RemoveBtnBreachListen();
                    startBreachAutoTimer(petTypeID, true);
                }
            };
            const auto failed = [this] {
                _buyingBreach = false;
                stopBreach();
            };
            ConsumerGuideLogic::AutoBuy(GameFunID::PET_PANEL_BREACH_AUTO_BUY, static_cast<uint64_t>(item),
                                        static_cast<int>(need - have), {this, bought}, {this, failed}, false);
            return true;
        }
    } else if (have < need) {
        GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, static_cast<int>(item));
        return false;
    }
    if (_isAutoBreach) {
        RemoveBtnBreachListen();
        startBreachAutoTimer(petTypeID, isAutoBuy);
    }
    PetLogic::instance->QueryBreach(pet->id, isAutoBuy);
    return true;
}

void PetAwakePanel::onBtnAwakeClick() {
    if (_upgrading) return;
    _upgrading = true;
    if (!upAwakeLevel(mSelectTypeId, fields->cbAwakeAutoBuy->value())) _upgrading = false;
}

void PetAwakePanel::onBtnAutoAwakeClick() {
    if (!_upgrading && !_isAutoing) {
        _upgrading = _isAutoing = true;
        if (upAwakeLevel(mSelectTypeId, fields->cbAwakeAutoBuy->value())) return;
    }
    stopAwake();
}

void PetAwakePanel::onBtnBreachClick() {
    if (_upgradingBreach) return;
    _upgradingBreach = true;
    if (!upBreach(mSelectTypeId, fields->cbBreachAutoBuy->value())) _upgradingBreach = false;
}

void PetAwakePanel::onBtnAutoBreachClick() {
    if (!_upgradingBreach && !_isAutoBreach) {
        _upgradingBreach = _isAutoBreach = true;
        if (upBreach(mSelectTypeId, fields->cbBreachAutoBuy->value())) return;
    }
    stopBreach();
}

// The automatic runs

void PetAwakePanel::startAwakeAutoTimer(int32_t typeID, bool isAutoBuy) {
    closeAwakeAutoTimer();
    _autoAwakeTimer.setInterval({this, [this, typeID, isAutoBuy] { onAutoTimer(typeID, isAutoBuy); }}, AUTO_STEP_MS);
}

void PetAwakePanel::startBreachAutoTimer(int32_t typeID, bool isAutoBuy) {
    closeBreachAutoTimer();
    _autoBreachTimer.setInterval({this, [this, typeID, isAutoBuy] { onBreachAutoTimer(typeID, isAutoBuy); }},
                                 AUTO_STEP_MS);
}

void PetAwakePanel::onAutoTimer(int32_t typeID, bool isAutoBuy) {
    // A purchase on its way sends the next request itself.
    if (_buyingAwake) return;
    _upgrading = _isAutoing = true;
    const Ref<PetInfo> pet = petOf(typeID);
    if (!pet || pet->awakeStar >= PetConst::AWAKE_MAX_STAR || typeID != mSelectTypeId || !isOpened ||
        !upAwakeLevel(typeID, isAutoBuy)) {
        stopAwake();
    }
}

void PetAwakePanel::onBreachAutoTimer(int32_t typeID, bool isAutoBuy) {
    if (_buyingBreach) return;
    _upgradingBreach = _isAutoBreach = true;
    const Ref<PetInfo> pet = petOf(typeID);
    const bool breached = pet && pet->awakeLevel >= 1 && pet->awakeStar < PetConst::AWAKE_MAX_STAR;
    if (!pet || breached || !isOpened || !upBreach(typeID, isAutoBuy)) stopBreach();
}

void PetAwakePanel::stopAwake() {
    _upgrading = _isAutoing = false;
    closeAwakeAutoTimer();
    addBtnAwakeListen();
}

void PetAwakePanel::stopBreach() {
    _upgradingBreach = _isAutoBreach = false;
    closeBreachAutoTimer();
    addBtnBreachListen();
}

void PetAwakePanel::clearAuto() {
    stopAwake();
    stopBreach();
}

void PetAwakePanel::addBtnAwakeListen() {
    fields->txtAutoAwakeBtn->setText(PET_AWAKE_STRINGS[5]);
    fields->btnAwake->onClick.disconnect(this, &PetAwakePanel::onBtnAwakeClick);
    fields->btnAwake->onClick.connect(this, &PetAwakePanel::onBtnAwakeClick);
}

void PetAwakePanel::RemoveBtnUpAwakeListen() {
    fields->txtAutoAwakeBtn->setText(PET_AWAKE_STRINGS[6]);
    fields->btnAwake->onClick.disconnect(this, &PetAwakePanel::onBtnAwakeClick);
}

void PetAwakePanel::addBtnBreachListen() {
    fields->txtAutoBreachBtn->setText(PET_BREACH_STRINGS[0]);
    fields->btnBreach->onClick.disconnect(this, &PetAwakePanel::onBtnBreachClick);
    fields->btnBreach->onClick.connect(this, &PetAwakePanel::onBtnBreachClick);
}

void PetAwakePanel::RemoveBtnBreachListen() {
    fields->txtAutoBreachBtn->setText(PET_BREACH_STRINGS[1]);
    fields->btnBreach->onClick.disconnect(this, &PetAwakePanel::onBtnBreachClick);
}

}  // namespace jade

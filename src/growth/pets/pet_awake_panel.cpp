/*
 * Runs the pet awake window: two tabs of owned pet heads, the chosen pet's model with its awake
 * stars, and the cost slots and attribute rows. Opening picks a pet, and from there a tab change
 * or a head click sets mSelectTypeId, on which the model part and the right part are then
 * refreshed. The model belongs to the pet dialog, which loads it and calls back with the points
 * the stars stand over. Cost slots, head pictures and the effect are given back on Close, so each
 * opening must ask for the slots again.
 */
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
#include "growth/pets/detail/awake_panel.h"
#include "growth/pets/draw_stars_line.h"
#include "growth/pets/head_scroll_view.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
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

using namespace pet_awake_panel;

namespace {

using namespace PetStrings;
using PropertyUtils::PROPERTY_FIGHTPOWER;

constexpr float COST_SLOT_SCALE = 0.8f;
constexpr float ATTRIBUTE_ROW_STEP = 51;
constexpr Vec2 AWAKE_COST_POSITION{-214, 37};
constexpr Vec2 BREACH_COST_POSITION{187.5f, 65};
/// In hundredths of a percent.
constexpr int PROBABILITY_SCALE = 100;
constexpr auto AWAKE_EFFECT = "fx_ui_sqjuexing";
constexpr auto LEVEL_SPRITE = "juexing{0}";
constexpr auto LEVEL_BG = "juexingzi";
constexpr auto LEVEL_BG_FOLDER = "godWeapon/petlevel/{0}";
constexpr auto NAME_FOLDER = "godWeapon/petName/{0}";
constexpr auto HEAD_TEXTURE = "pet/{0}";
constexpr auto TAB_SELECTED = "[e1eaf1]{0}[-]", TAB_UNSELECTED = "[6486b5]{0}[-]";

/// The types of a pet list that the hero owns, in the list's order.
std::vector<int32_t> ownedOf(int listNumber) {
    std::vector<int32_t> owned;
    // A missing list counts as an empty one, so callers need no null check.
    if (const std::vector<int32_t>* types = PetUtils::GET_PET_ARRAY(listNumber)) {
        std::ranges::copy_if(*types, std::back_inserter(owned), [](int32_t type) { return petOf(type) != nullptr; });
    }
    return owned;
}

}  // namespace

std::string PetAwakePanel::successRateText(int32_t probability) {
    // Splits hundredths into whole and part: 1250 gives 12 and 50, shown as 12.50, while 1205
    // gives 12 and 5, which needs the extra zero to read 12.05 and not 12.5. 1200 gives 12.0.
    const int32_t whole = probability / PROBABILITY_SCALE, part = probability % PROBABILITY_SCALE;
    // A remainder below ten keeps its leading zero; a whole percent keeps its ".0".
    if (part > 0 && part < 10) return formatText(PET_AWAKE_STRINGS[1], formatText("{0}.0{1}", whole, part));
    return formatText(PET_AWAKE_STRINGS[1], formatText("{0}.{1}", whole, part));
}

Ref<PetAwakePanel> PetAwakePanel::opened() {
    const Ref<PetAwakePanel> panel = UIMgr::GetPanelByType<PetAwakePanel>(GameFunID::PET_AWARK_PANEL);
    // A panel that exists but is closed counts as none, so callers get only a window that is
    // showing.
    return panel && panel->isOpened ? panel : nullptr;
}

PetAwakePanel::PetAwakePanel() = default;
PetAwakePanel::~PetAwakePanel() {
    // Covers a panel destroyed without Close; after a Close the slots are already null and this
    // does nothing.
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
    // Takes entries 1 to 6 of the names, one fewer than the seven row types, because the life row
    // is passed to makeAttributeRows as a node of its own.
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, ROW_TYPES.size() - 1);
    awakeRows_ = GrowthCells::makeAttributeRows(fields->lifeAttr, names, ATTRIBUTE_ROW_STEP);
    breachRows_ = GrowthCells::makeAttributeRows(fields->lifeAttrBreach, names, ATTRIBUTE_ROW_STEP);
    fields->cbAwakeAutoBuy->setValue(false);
    fields->cbBreachAutoBuy->setValue(false);
    initHeadCellCount();
    initListen();
}

void PetAwakePanel::initStars() {
    // Emptied first so that the list holds only the stars cloned below; its size is later compared
    // with the number of points on the model.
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
    // Hidden only once all the stars are cloned; it stays in the panel as child 0 but is not in
    // the star list.
    model->setActive(false);
}

void PetAwakePanel::initHeadCellCount() {
    const std::vector<int32_t>* normal = PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_NORMAL);
    const std::vector<int32_t>* special = PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_SPECIAL);
    // A tab without a list is hidden here, and its HeadScrollView, given the same null, hides its
    // row.
    fields->togNormal->node()->setActive(normal != nullptr);
    fields->togSpec->node()->setActive(special != nullptr);
    const Ref<PetDialog> tab = petDialog();
    const Callback<void(int32_t)> onClick{this, &PetAwakePanel::onScrollCellClick};
    // Both rows share one click handler, which is enough because a click carries the type id.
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
    // Slots still held are kept, so a second call without a release between them requests nothing
    // new.
    if (!mAwakeCostRender) mAwakeCostRender = request(fields->awakeNotComplete, AWAKE_COST_POSITION);
    if (!mBreachCostRender) mBreachCostRender = request(fields->costPanel, BREACH_COST_POSITION);
}

void PetAwakePanel::releaseItemRender() {
    // The member is nulled in the same step as the release, so Close followed by the destructor
    // cannot release a slot twice.
    if (mAwakeCostRender) ItemRender::Release(std::exchange(mAwakeCostRender, nullptr));
    if (mBreachCostRender) ItemRender::Release(std::exchange(mBreachCostRender, nullptr));
}

// Opening and closing

void PetAwakePanel::onOpened() {
    // Looked up again on every opening, because Close drops the handle taken in onUIReady.
    mPetDialog = UIMgr::GetPanelByType<PetDialog>(GameFunID::PET_PANEL);
    requestItemRender();
    // Prefers the fighting pet, then the first pet in the hero's map. This choice decides which
    // tab opens, and onSelectedTab then settles the pet within it. With no pets it stays 0, which
    // falls under the normal tab.
    mSelectTypeId = PetLogic::instance->fightPetTypeID();
    if (mSelectTypeId == 0 && GameMain::playerInfo && !GameMain::playerInfo->petsByID.empty()) {
        mSelectTypeId = GameMain::playerInfo->petsByID.begin()->second->type;
    }
    UpdatePetAwakePanel();
    showTexture(*fields->imgLevelBg, formatText(LEVEL_BG_FOLDER, LEVEL_BG));
    // The stones may come while the window stands: the fight behind it picks them up.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { refreshRightPart(); });
}

void PetAwakePanel::delaySetPosition() {
    setPosition(0, 0);
    // Calls made while the timer runs share its one model reset instead of pushing it back.
    if (_delayRefreshTimer.pending()) return;
    _delayRefreshTimer.setTimeout({this, &PetAwakePanel::onDelayRefreshTimer}, DELAY_REFRESH_MS);
}

void PetAwakePanel::onDelayRefreshTimer() {
    // The window may have been closed during the delay.
    if (!isOpened) return;
    if (const Ref<PetDialog> tab = petDialog()) tab->ResetPetModelPos();
}

void PetAwakePanel::Close() {
    mPetDialog.reset();
    releaseItemRender();
    if (mNorHeadScrollView) mNorHeadScrollView->Reset();
    if (mSpecHeadScrollView) mSpecHeadScrollView->Reset();
    // The fields are null if the window's UI was never built, and clearing the automatic modes
    // needs them.
    if (fields) {
        clearAuto();
        // Stops the per-frame star updates, since the line component outlives the closing.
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
    // Called directly so that the heads, model and costs are refreshed even when the tab was
    // already the selected one.
    onSelectedTab(toggle);
    refreshToggleRedPoint();
}

void PetAwakePanel::changeTogLabelColor(bool isNormal) {
    txtNormalTog->setText(formatText(isNormal ? TAB_SELECTED : TAB_UNSELECTED, TOGGLE_UPLEVEL_NAME[0]));
    txtSpecialTog->setText(formatText(isNormal ? TAB_UNSELECTED : TAB_SELECTED, TOGGLE_UPLEVEL_NAME[1]));
}

void PetAwakePanel::onSelectedTab(const Ref<Toggle>& toggle) {
    if (!toggle) return;
    // Any tab event stops the automatic modes, even one for the tab already showing.
    clearAuto();
    const int32_t fighting = PetLogic::instance->fightPetTypeID();
    const bool special = PetLogic::instance->isSpecPetType();
    const bool isNormal = toggle == fields->togNormal.get();
    if (!isNormal && toggle != fields->togSpec.get()) return;
    changeTogLabelColor(isNormal);
    fields->normalScrollView->setActive(isNormal);
    fields->specScrollView->setActive(!isNormal);
    const std::vector<int32_t> owned = isNormal ? GetOwnerNorPetTypeIDs() : GetOwnerSpecPetTypeIDs();
    // The fighting pet is taken only on its own tab; otherwise the first owned one is. For a
    // special fighter, special is true: on the normal tab isNormal is also true, so the test fails
    // and owned.front() is used, while on the special tab true != false picks the fighter. With
    // nothing owned here, the earlier selection stays, even if it belongs to the other tab.
    if (!owned.empty()) mSelectTypeId = fighting != 0 && special != isNormal ? fighting : owned.front();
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
    // The row of a missing list has no cells to refresh.
    if (!typeIDs) return;
    for (const int32_t type : *typeIDs) {
        const Ref<Row> row = PetUtils::GetPetTypeData(type);
        const Ref<HeadScrollCell> cell = view.GetHeadScrollCell(type);
        // A type without a row or a cell is logged and skipped, so one bad entry does not stop the
        // rest of the list.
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
            // The picture id is filled in once per cell and stays through later refreshes, even
            // after Close has cleared the texture, so the next Update can ask for it again.
            if (cell->resID.empty()) cell->resID = formatText(HEAD_TEXTURE, MyJson::GetString(row, "rid"));
        } else {
            // Pets not owned are hidden rather than shown grey.
            cell->isActive = false;
        }
        cell->Update();
    }
    // Must follow the loop, since the layout depends on which cells have just been shown or
    // hidden.
    view.Update();
    // Counts owned pets, not the whole list, because only their heads show: 5 owned pets do not
    // scroll, 6 do.
    view.EnableScrollView(static_cast<int32_t>(owned.size()));
}

void PetAwakePanel::onScrollCellClick(int32_t typeID) {
    // Clicking the pet already chosen leaves the automatic modes running; choosing another stops
    // them.
    if (typeID != mSelectTypeId) clearAuto();
    mSelectTypeId = typeID;
    refreshModelPart();
    refreshRightPart();
}

// The model and its stars

void PetAwakePanel::refreshModelPart() {
    if (mSelectTypeId == 0) return;
    // The old points belong to the model about to be replaced, so the line stops and the stars
    // hide until onModelNodeLoadCallBack brings the new ones.
    if (const Ref<DrawStarsLine> line = mDrawStarsLine.lock()) line->isDraw = false;
    fields->awakeStarPanel->setActive(false);
    // Passing false lights the stars without the effect, as merely choosing a pet gains no star.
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
    // The callback can arrive after the window has closed, when the stars must not be shown again.
    if (!isOpened || !line) return;
    // Stars without a point each would all stand in one spot.
    if (nodes.size() != _ListAwakeStar.size()) {
        return D::L("Error：神将模型的觉醒节点数量异常,typeid =", mSelectTypeId, "count =", nodes.size());
    }
    // Reached only when each star has a point; after a mismatch the stars stay hidden, as
    // refreshModelPart left them.
    fields->awakeStarPanel->setActive(true);
    line->SetModelNodeData(nodes, _ListAwakeStar);
}

void PetAwakePanel::refreshListAwakeStarData(int32_t petType, bool isShowEffect) {
    const Ref<PetInfo> pet = petOf(petType);
    if (!pet) return;
    const int level = pet->awakeLevel, star = pet->awakeStar;
    // A level outside the known names leaves the previous sprite in place.
    if (level >= 0 && level < std::ssize(ProfileStrings::PET_AWAKE_LEVEL_STRINGS)) {
        fields->imgAwakeLevel->setSpriteName(formatText(LEVEL_SPRITE, level));
    }
    // Counts from 1 to compare with the star number: with star at 3, the objects at indexes 0 to 2
    // are lit and the rest go dark.
    for (int i = 1; i <= std::ssize(_ListAwakeStar); ++i) {
        const Ref<Node>& object = _ListAwakeStar[static_cast<size_t>(i - 1)];
        object->child(0)->setActive(i <= star);
        // Plays on the newest star alone, and only for a gain of exactly one: going from 2 to 3
        // plays it on the third star. At star 0 nothing matches, so no effect plays.
        if (isShowEffect && i == star && star == _beforeAwakeStar + 1) {
            const Ref<Sprite> sprite = object->child(0)->get<Sprite>();
            playAwakeEffect(sprite ? sprite->node()->position() : object->position());
        }
    }
}

void PetAwakePanel::playAwakeEffect(Vec3 starPosition) {
    // Releases the effect before it, so repeated star gains do not pile up; the panel keeps only a
    // handle, which may have expired.
    Effect::Release(_awakeEffect.lock());
    const Ref<Effect> effect = Effect::Request(AWAKE_EFFECT, true, false);
    _awakeEffect = effect;
    effect->isUI = effect->isCoverUI = true;
    // Set to the origin first because the next call reads this position back as an input to the
    // conversion.
    effect->setPosition({});
    // Placed through the UI 3D camera as the tab holds it, where the star line stands the stars.
    effect->setPosition(CoreUI::GetCamera3DPosition(effect->position(), starPosition));
    // Loading starts last, after the flags and the position are set.
    effect->doLoad();
}

}  // namespace jade

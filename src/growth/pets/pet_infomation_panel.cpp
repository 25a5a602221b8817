/*
 * Runs the pet page around one selected type id: opening the page or switching tabs settles it,
 * and the heads, the model, the buttons and the right side are then drawn from it. Cells, tabs and
 * listeners are set up in onUIReady, while the cost slot is requested at each opening and given
 * back in Close. A type asked for at opening waits in openTypeId_ until onSelectedTab has used it.
 * While the page is open, a change of item counts redraws the right side and the activation part.
 * The red dots on heads and tabs share one test, cellNotifies.
 */
#include "growth/pets/pet_infomation_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/magic_info.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/scene/node.h"
#include "growth/common/growth_cells.h"
#include "growth/mounts/ride_strings.h"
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
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "ui/controls/attribute_cell.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/star_cell.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/arranger.h"
#include "widgets/sprite.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace pet_infomation_panel;

namespace {

using namespace GameFunID;
using PetStrings::PET_UP_STAR_PANEL;
using PetStrings::TOGGLE_UPLEVEL_NAME;

constexpr auto TAB_SELECTED = "[e1eaf1]{0}[-]";
constexpr auto TAB_UNSELECTED = "[6486b5]{0}[-]";
// Filled with item name, count in the bag, count needed and link text, so 3 held of 10 reads 3/10.
constexpr auto AWARD_CONDITION = "[bdd6ea]{0}[-][f53914] {1}/{2} [-][00ff01]({3})[-]";
constexpr auto HEAD_TEXTURE = "pet/{0}";
constexpr auto NAME_TEXTURE = "godWeapon/petName/{0}";
constexpr auto ROLE_SPRITE = "xtb_";
constexpr auto BAD_CELL = "Error: 刷新神将升星界面的滚动项异常,typeID = ";

constexpr Vec2 COST_SLOT_AT{99, -555};
constexpr float COST_SLOT_SCALE = 0.8f;
constexpr int RESET_POSITION_MS = 30;

// The bound itself is normal: 110 belongs to the normal tab and 111 to the special one.
bool isSpecial(int32_t type) {
    return type > PetInfomationPanel::LAST_NORMAL_TYPE;
}

// The list may be null, which callers treat as a tab without pets.
const std::vector<int32_t>* arrayOf(int list) {
    return PetUtils::GET_PET_ARRAY(list);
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
    // The two offsets belong together: the first name is skipped, so the count is one less than
    // ROW_ATTRIBUTES. The span does no bounds check, so STR_PROP_NAMES must have at least as many
    // entries as ROW_ATTRIBUTES.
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
    // The first child is both the template and the first cell, which is why the loop starts at 1
    // and adds three copies. The panel therefore needs at least one child in its layout.
    const Ref<Node> first = fields->skillPanel->child(0);
    _ListPetSkills.push_back(bindFields<PetSkillIconRender>(first));
    for (int i = 1; i < SKILL_COUNT; ++i) {
        const Ref<Node> copy = first->clone(fields->skillPanel);
        copy->setLocalScale(Vec3(1));
        AddUISprites(copy);
        _ListPetSkills.push_back(bindFields<PetSkillIconRender>(copy));
    }
    // Laid out only after the copies exist, so that they get their places too.
    if (const Ref<Arranger> grid = fields->skillPanel->get<Arranger>()) grid->Reposition();
}

// A missing list hides its toggle, but its view is made all the same, because onSelectedTab calls
// SetActive on both views without testing for null.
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
    // Calls that come while the timer is pending share its one run and do not push it back.
    if (_delayRefreshTimer.pending()) return;
    _delayRefreshTimer.setTimeout({this, &PetInfomationPanel::onDelayRefreshTimer}, RESET_POSITION_MS);
}

void PetInfomationPanel::onDelayRefreshTimer() {
    // Close does not clear this timer, so it can still fire after the page has gone.
    if (!isOpened) return;
    if (const Ref<PetDialog> tab = mPetDialog.lock()) tab->ResetPetModelPos();
    for (const Ref<StarCell>& star : _ListStars) star->ResetRegularEffectPos();
}

void PetInfomationPanel::onOpened() {
    // Looked up again at each opening because Close resets the handle.
    mPetDialog = UIMgr::GetPanelByType<PetDialog>(PET_PANEL);
    requesetItemRender();
    openTypeId_ = data.isNull() ? 0 : static_cast<int32_t>(data.asInteger());
    // The type passed in wins, then the fighting pet, then the first normal pet. If none of these
    // exists, the earlier selection stays.
    if (openTypeId_ != 0) {
        mSelectTypeId = openTypeId_;
    } else if (const int32_t fighting = logic().fightPetTypeID()) {
        mSelectTypeId = fighting;
    } else if (const std::vector<int32_t>* normal = arrayOf(PetConst::PET_ARRAY_NORMAL); normal && !normal->empty()) {
        mSelectTypeId = normal->front();
    }
    UpdatePetInfoPanel();
    // The fragments may come while the page stands: the fight behind it picks them up.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] {
        // Neither plays the star-up effect nor resets the effect time, since a new item count is
        // no new star.
        refreshRightPart(false, false);
        refreshActivation();
    });
}

// The star effect timer is cleared before the effects are released, so no pending tick reaches
// stars that have lost theirs. The head views are tested because they exist only once onUIReady
// has run.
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
    // A slot already held is kept, so repeated calls do not request a second one.
    if (mCostRender) return;
    mCostRender = ItemRender::Request();
    mCostRender->SetParent(fields->rightUpLevelPanel);
    mCostRender->SetPosition(COST_SLOT_AT.x, COST_SLOT_AT.y);
    mCostRender->SetScale(COST_SLOT_SCALE);
}

void PetInfomationPanel::releaseItemRender() {
    // The member is emptied as the slot is handed back, so a second call does nothing and the next
    // opening requests a new slot.
    if (mCostRender) ItemRender::Release(std::exchange(mCostRender, nullptr));
}

void PetInfomationPanel::releaseRegularlyStarEffect() {
    for (const Ref<StarCell>& star : _ListStars) star->ReleaseStarEffect();
}

void PetInfomationPanel::showCostItem(bool isShow) {
    // Without a slot or its display object the call has no effect, and the wish is not remembered
    // for later.
    if (mCostRender && mCostRender->displayObject()) mCostRender->displayObject()->setActive(isShow);
}

// Tabs and heads

void PetInfomationPanel::UpdatePetInfoPanel() {
    if (!isOpened) return;
    // The tab follows the selected type, not the tab last shown. Both branches below lead to
    // onSelectedTab, which chooses again: with 105 selected and 103 fighting, and no open
    // parameter left, the selection moves to 103. Use refreshSelectionRow where the selection has
    // to stay.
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
    // The automatic run and the pill tip belong to the pet selected so far, so both end before the
    // selection changes.
    stopAuto();
    if (const Ref<GodWeaponDemonMedicineTip> tip = GodWeaponDemonMedicineTip::opened()) tip->Close();
    const int32_t fighting = logic().fightPetTypeID();
    const bool special = toggle == fields->togSpec.get();
    changeTogLabelColor(txtNormalTog, TOGGLE_UPLEVEL_NAME[0], !special);
    changeTogLabelColor(txtSpecialTog, TOGGLE_UPLEVEL_NAME[1], special);
    mNorHeadScrollView->SetActive(!special);
    mSpecHeadScrollView->SetActive(special);
    const std::vector<int32_t>* types = arrayOf(special ? PetConst::PET_ARRAY_SPECIAL : PetConst::PET_ARRAY_NORMAL);
    // Same order of choice as at opening, but the fighting pet counts only on its own tab. With
    // 103 fighting, the special tab selects the first special pet, and going back selects 103
    // again.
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
    // Used up here, so that the next tab switch chooses by the fighting pet or the list.
    openTypeId_ = 0;
}

void PetInfomationPanel::refreshScrollView(HeadScrollView& view, int32_t selectTypeID,
                                           const std::vector<int32_t>* typeIDs) {
    if (!typeIDs) return;
    for (const int32_t type : *typeIDs) {
        const Ref<Row> row = PetUtils::GetPetTypeData(type);
        const Ref<HeadScrollCell> cell = view.GetHeadScrollCell(type);
        if (!row || !cell) {
            // One bad type is logged and passed over, and the other heads are still drawn.
            D::L(BAD_CELL + std::to_string(type));
            continue;
        }
        const Ref<PetInfo> pet = petOf(type);
        cell->isSelected = type == selectTypeID;
        // A pet not yet owned is neither full nor fighting. With a maxlev of 10, star 10 is full
        // and star 9 is not.
        cell->isFullStar = pet && MyJson::GetInt(row, "maxlev") == pet->star;
        cell->isFight = pet && pet->position == PetConst::POSITION_FIGHT;
        cell->isNotify = cellNotifies(type);
        cell->isActive = true;
        // Built on the first pass only; later refreshes keep the path already in the cell.
        if (cell->resID.empty()) cell->resID = formatText(HEAD_TEXTURE, MyJson::GetString(row, "rid"));
        cell->Update();
    }
    // Scrolling comes after the loop, when the cells carry their new state. The count passed on is
    // that of the list, skipped types included.
    view.DynaScrollToPos(selectTypeID);
    view.EnableScrollView(static_cast<int>(typeIDs->size()));
}

// Redraws the heads for the present selection without choosing a new one, and leaves toggles,
// model and right side alone.
void PetInfomationPanel::refreshSelectionRow() {
    const bool special = isSpecial(mSelectTypeId);
    mSpecHeadScrollView->SetActive(special);
    mNorHeadScrollView->SetActive(!special);
    refreshScrollView(special ? *mSpecHeadScrollView : *mNorHeadScrollView, mSelectTypeId,
                      arrayOf(special ? PetConst::PET_ARRAY_SPECIAL : PetConst::PET_ARRAY_NORMAL));
}

bool PetInfomationPanel::cellNotifies(int32_t type) const {
    // A pet not owned yet can only call for activation; an owned one calls for attention when it
    // can gain a star or take a pill.
    if (!petOf(type)) return logic().isMeetActiveCondition(type);
    return logic().CheckCanUpStar(type, false) || logic().CheckCanUsePill(type, false);
}

bool PetInfomationPanel::checkToggleRedPoint(const std::vector<int32_t>* arrTypes) const {
    // A missing list shows no dot. Otherwise the first type that notifies settles it.
    if (!arrTypes) return false;
    return std::ranges::any_of(*arrTypes, [this](int32_t type) { return cellNotifies(type); });
}

void PetInfomationPanel::refreshToggleRedPoint() {
    // Tests for bound fields rather than for an open page, so the dots can be brought up to date
    // while the page is closed.
    if (!fields) return;
    fields->goRedPointNormal->setActive(checkToggleRedPoint(arrayOf(PetConst::PET_ARRAY_NORMAL)));
    fields->goRedPointSpec->setActive(checkToggleRedPoint(arrayOf(PetConst::PET_ARRAY_SPECIAL)));
}

// The left part

void PetInfomationPanel::refreshModelPart() {
    // The dialog is held by a handle that may be empty; name, role and buttons are drawn even
    // then.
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
                         // An empty texture at this point means the load brought nothing. The
                         // closure holds the old texture so that it can be put back; when there
                         // was none, the image stays empty.
                         if (!fields->imgPetNameUp->mainTexture() && previous) {
                             fields->imgPetNameUp->setMainTexture(previous);
                         }
                     }});
        const int location = MyJson::GetInt(row, "petlocation");
        if (const Ref<Sprite> face = fields->btnPetAttType->node()->get<Sprite>()) {
            face->setSpriteName(ROLE_SPRITE + std::to_string(location));
        }
        // Locations count from 1 and the table from 0: location 1 reads entry 0. Zero or a value
        // past the end gives an empty text instead of an access out of bounds.
        const bool known = location >= 1 && location <= static_cast<int>(PetStrings::PET_ATTACK_TYPE.size());
        fields->txtPetAttType->setText(known ? PetStrings::PET_ATTACK_TYPE[static_cast<size_t>(location - 1)] : "");
    }
    refreshActivation();
}

/// The buttons under the model, and what a pet not yet had still needs of the bag.
void PetInfomationPanel::refreshActivation() {
    const Ref<Row> row = PetUtils::GetPetTypeData(mSelectTypeId);
    const Ref<PetInfo> pet = petOf(mSelectTypeId);
    // An owned pet shows either the fight button or the fighting mark, never both. One not owned
    // shows either the activate button or the condition that is still unmet.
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
        // The text needs the config row; without it the condition part is shown with whatever text
        // it had before.
        if (!canActivate && row) {
            const int64_t item = MyJson::GetLong(row, "needitem");
            fields->txtAwardCondition->setText(
                formatText(AWARD_CONDITION, MyJson::GetString(ItemUtils::GetItemData(item), "name"), bagCount(item),
                           MyJson::GetInt(row, "needitemcount"), MyJson::GetString(row, "linktext")));
        }
    }
    // Comes last for both cases, because the pill button too depends on whether the pet is owned.
    refreshPetPill();
}

void PetInfomationPanel::refreshPetPill() {
    const Ref<PetInfo> pet = petOf(mSelectTypeId);
    fields->btnGodPill->node()->setActive(pet != nullptr);
    // The button is hidden by now, so its count and dot can stay stale until an owned pet is
    // selected.
    if (!pet) return;
    fields->txtGodPillUse->setText(toText(pet->pelletNum));
    const Ref<Row> row = PetUtils::GetPetTypeData(mSelectTypeId);
    // The dot needs a pill in the bag and room to use it: with a vitalitynum of 20, it shows at 19
    // eaten and goes out at 20.
    fields->goPillRedPoint->setActive(bagCount(PetConst::PILL_ITEM_ID) >= 1 &&
                                      pet->pelletNum < MyJson::GetInt(row, "vitalitynum"));
}

}  // namespace jade

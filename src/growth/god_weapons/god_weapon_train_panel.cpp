/*
 * Runs the training page: it merges the weapon table with the hero's own records into a list,
 * follows the selected weapon and connects the buttons to their handlers. The constructor clones
 * the fixed rows and builds a first list while the page is hidden; Open borrows the cost slot,
 * refreshes the list and selects a weapon; Close returns what was borrowed and forgets the
 * selection. A nonzero needSelectTargetID makes updateWeaponList select that weapon itself, while
 * zero leaves the choice to selectEquipedGodWeapon. The selected id is also kept in the logic
 * singleton, where the location tip's button reads it.
 */
#include "growth/god_weapons/god_weapon_train_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_slot.h"
#include "combat/ui/skill_render.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/god_weapons/detail/train_helpers.h"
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
#include "items/slot/item_render.h"
#include "meta/shops/consumer_guide_logic.h"
#include "social/messages/message_logic.h"
#include "ui/controls/property_render.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/controls/tabbar.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

using namespace god_weapon_train;

namespace {

using namespace GodWeaponString;

constexpr float ATTRIBUTE_ROW_STEP = 51;
constexpr float COST_SLOT_SCALE = 0.8f;

}  // namespace

// The part

GodWeaponTrainPanel::GodWeaponTrainPanel(const Ref<Node>& displayObject, const Ref<Node>& view)
    : viewData(bindFields<GodWeaponTrainPanelField>(view)), root_(view) {
    (void)displayObject;
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    for (const uint32_t id : GodWeaponUtils::GetCachedGodWeaponIds()) {
        // Ids without a table row are dropped here, so the rest of the class can read
        // allWeaponList without testing for null.
        if (const Ref<Row> row = weaponRow(id)) allWeaponList.push_back(row);
    }
    const Ref<Node> firstRow = v->propertyList->child(0);
    propertyRows_.push_back(bindFields<PropertyRender>(firstRow));
    for (int k = 1; k < GodWeaponConst::MAX_PROPERTY; ++k) {
        const Ref<Node> copy = firstRow->clone(firstRow->parent());
        // Row 0 is the designed one, and each copy hangs a fixed step below it: row 2 sits 102
        // units under the first.
        copy->setLocalPosition(firstRow->localPosition() + Vec3(0, -ATTRIBUTE_ROW_STEP * static_cast<float>(k), 0));
        copy->setLocalScale(Vec3(1));
        propertyRows_.push_back(bindFields<PropertyRender>(copy));
    }
    // The list walk in updateWeaponList depends on this rank order; weapons of equal rank keep the
    // order of the cached ids.
    std::ranges::stable_sort(allWeaponList, {}, [](const Ref<Row>& row) { return MyJson::GetInt(row, "rank"); });
    _ListStars = make<GrowthStarRow>(v->starList, STAR_COUNT, nullptr);
    // Both lists are emptied before cells are cloned into them; doing it later would destroy the
    // new cells.
    v->godWeaponList->destroyChildren();
    v->godWeaponSkillList->destroyChildren();
    for (int k = 1; k <= GodWeaponConst::MAX_SKILL; ++k) {
        const Ref<Node> cell = v->skillRenderModel->clone(v->godWeaponSkillList);
        // Names count from 1, while skillRenders_ counts from 0: "skill1" is skillRenders_[0].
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
    PointerListener::of(v->btnGodWeaponAttType)->onClick.connect(this, [] {
        // The selected weapon is read at the click, so the handler need not be connected again
        // when the selection changes.
        PetLocationTips::instance()->Open(Value::list(1, logic().selectWeaponId));
    });
    cancleAutoUpgrade();
    root_->setActive(false);
    updateWeaponList();
    UpdateGodWeaponFeedPellet(false);
}

// Gives back the borrowed slot and number if Close has not done so. The exchange leaves null
// behind in both places, so neither is released twice.
GodWeaponTrainPanel::~GodWeaponTrainPanel() {
    if (_itemRender) ItemRender::Release(std::exchange(_itemRender, nullptr));
    if (fightPowerRender) RollNumberPanel::Release(std::exchange(fightPowerRender, nullptr));
}

// Both are needed: the root can be inactive while the flag is still set.
bool GodWeaponTrainPanel::isOpened() const {
    return isOpened_ && root_->activeSelf();
}

void GodWeaponTrainPanel::Open(int selectTargetID) {
    // Must be set before updateWeaponList, which selects this target at its end. Zero means no
    // particular weapon.
    needSelectTargetID = selectTargetID;
    // The slot is borrowed for as long as the page is open; a second Open without a Close keeps
    // the one it has.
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
    // Runs after updateWeaponList because it needs the filled cells and the new tab bar.
    if (needSelectTargetID == 0) selectEquipedGodWeapon();
    UpdateGodWeaponRedPointState();
    reposition(viewData->godWeaponSkillList);
}

void GodWeaponTrainPanel::Close() {
    _ListStars->releaseEffects();
    _ListStars->clearTimer();
    // Otherwise a later updateWeaponList would jump back to the target of this opening.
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
    // onSelectGodWeapon skips a weapon whose id is already stored here. Clearing it makes the next
    // Open load the details again, even for the same weapon.
    logic().selectWeaponId = 0;
    // The tip is a window of its own, so hiding this page's root is not relied on to close it.
    if (const Ref<GodWeaponAllFightPowerTips> tip = GodWeaponAllFightPowerTips::opened()) tip->Close();
}

void GodWeaponTrainPanel::ResetData() {
    viewData->checkBoxAutoBuy->setValue(false);
}

void GodWeaponTrainPanel::DelaySetPosition() {
    _ListStars->placeEffects();
    // Without a selected weapon that has a table row, there is no model to place.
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
    // Becomes true at the first weapon the hero lacks. That one is shown as a preview in any case,
    // later ones only with initshow 1: with rank 1 owned, 2 to 4 missing and only 4 marked, the
    // list shows 1, 2 and 4.
    bool metMissing = false;
    std::vector<Ref<GodWeaponData>> shown;
    for (const Ref<Row>& row : allWeaponList) {
        const uint32_t id = MyJson::GetUInt(row, "id");
        if (id == 0) continue;
        const int rank = MyJson::GetInt(row, "rank");
        if (const Ref<GodWeaponData> owned = logic().weapon(id)) {
            // The rank is copied from the table because the sort below reads it from the record.
            owned->rank = rank;
            showWeaponList[id] = owned;
            shown.push_back(owned);
            continue;
        }
        if (MyJson::GetInt(row, "initshow") == 1 || !metMissing) {
            // Previews are made anew at each refresh, so a pointer to one goes stale with the next
            // update.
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
    // Cells are reused by position: all are hidden, then as many as needed are filled and shown
    // again. Surplus cells stay in the vector for a longer list.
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
        // A cell can change its weapon when the list grows, so the lookup by id is renewed along
        // with the data.
        _DictGodWeaponRenders[record->id] = cell;
        cell->root->setName(formatText("{0}godWeapon_{1}", i, record->id));
        cell->SetData(record);
        cell->root->setActive(true);
        if (record->isEquiped) equipedGodWeaponRender = cell;
        cell->clickHander = {this, &GodWeaponTrainPanel::onSelectGodWeapon};
        toggles.push_back(cell->toggle);
    }
    reposition(viewData->godWeaponList);
    // Built from the toggles of the shown cells, and before the selection below, since
    // onSelectGodWeapon uses it.
    tabGodWeaponList = make<Tabbar>(toggles);
    if (needSelectTargetID != 0) {
        if (getGodWeaponRenderBy(static_cast<uint32_t>(needSelectTargetID))) {
            onSelectGodWeapon(static_cast<uint32_t>(needSelectTargetID));
        }
        // Runs regardless of the stored id, so the details are refreshed even where
        // onSelectGodWeapon finds the target already selected.
        selectGodWeapon(static_cast<uint32_t>(needSelectTargetID));
    }
}

Ref<GodWeaponRender> GodWeaponTrainPanel::getGodWeaponRenderBy(uint32_t id) const {
    const auto found = _DictGodWeaponRenders.find(id);
    return found == _DictGodWeaponRenders.end() ? nullptr : found->second;
}

void GodWeaponTrainPanel::onSelectGodWeapon(uint32_t selectedID) {
    // SetSelectStatus changes one cell only, so the old highlight has to be taken off here.
    for (const Ref<GodWeaponRender>& cell : godWeaponList) cell->SetSelectStatus(false);
    const Ref<GodWeaponRender> cell = getGodWeaponRenderBy(selectedID);
    if (!cell) return;
    tabGodWeaponList->SetSelectedItem(cell->toggle);
    cell->SetSelectStatus(true);
    // A click on the weapon already selected updates the list cell but does not load the details
    // again.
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
    // Prefers the equipped weapon and falls back to the first visible cell; an empty list has
    // already returned above.
    onSelectGodWeapon(equipedGodWeaponRender ? equipedGodWeaponRender->id : first->id);
}

void GodWeaponTrainPanel::UpdateGodWeaponRedPointState() {
    for (const Ref<GodWeaponRender>& cell : godWeaponList) cell->UpdateRedPoint();
}

void GodWeaponTrainPanel::OnGodWeaponEquip(uint32_t weaponId) {
    updateEquipGodWeaponById(weaponId);
    // The button and the tag belong to the selected weapon, so they change only if that is the one
    // just equipped.
    if (selectWeaponData && selectWeaponData->id == weaponId) {
        viewData->btnEquip->node()->setActive(false);
        viewData->fightTag->setActive(true);
    }
}

void GodWeaponTrainPanel::updateEquipGodWeaponById(uint32_t weaponId) {
    for (const Ref<GodWeaponRender>& cell : godWeaponList) cell->imgFightTag->setActive(false);
    if (!equipedGodWeaponRender) return;
    if (const Ref<GodWeaponRender> cell = getGodWeaponRenderBy(weaponId)) {
        // Remembered because selectEquipedGodWeapon starts from this cell at the next Open without
        // a target.
        equipedGodWeaponRender = cell;
        cell->imgFightTag->setActive(true);
    }
}

// The list is rebuilt first, since an activation can turn a preview into an owned record and bring
// up the next missing weapon. After that the details of the selected weapon are redrawn, whichever
// weapon was activated.
void GodWeaponTrainPanel::GodWeaponActiveResponse(uint32_t /*weaponId*/) {
    updateWeaponList();
    if (selectWeaponData) selectGodWeapon(selectWeaponData->id);
}

}  // namespace jade

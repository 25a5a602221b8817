/*
 * Runs the refining tab of the wing window: two lists of owned skins, the chosen skin's refined
 * values against their caps, and the stone cost. Cells for all skins are cloned hidden when the UI
 * is ready and switched on as skins turn out to be owned. The selected type drives the model, the
 * list and the right side, so it is set before they are drawn. A refining tap keeps a copy of the
 * old values and sends the request; the result is stored by OnSuccinct and shown, with its gains,
 * by OnWingSuccinctConfirm.
 */
#include "growth/wings/wing_succinct_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/common/growth_columns.h"
#include "growth/common/ride_scroll_cell.h"
#include "growth/common/skin_lists.h"
#include "growth/mounts/ride_strings.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_dialog.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_records.h"
#include "growth/wings/wing_strings.h"
#include "growth/wings/wing_utils.h"
#include "items/attributes/fight_power_const.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/slot/item_render.h"
#include "ui/controls/attribute_cell.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/grid.h"

namespace jade {
namespace {

constexpr float SLOT_SCALE = 0.758f;
constexpr Vec2 COST_SLOT_POSITION{416, -551};
// The lists are numbered from 1, hence the array - 1 wherever one is used as an index.
constexpr int ARRAYS = 2;

WingLogic& wing() {
    return *WingLogic::Instance.lock();
}

/// A skin's refined values, in the order of the rows.
std::array<int32_t, 7> refinedOf(const WingSkinInfo& skin) {
    // showValues pairs these with GROWTH_COLUMNS by index, so both orders have to change together.
    return {skin.succinctlife,  skin.succinctatk,  skin.succinctdef,        skin.succincthit,
            skin.succinctdodge, skin.succinctcrit, skin.succinctcritenacity};
}

int arrayOf(int32_t type) {
    return type > WingConst::WING_SPECIAL_SKIN_BRGIN ? WingConst::WING_ARRAY_SPECIAL : WingConst::WING_ARRAY_NORMAL;
}

}  // namespace

Ref<WingSuccinctPanel> WingSuccinctPanel::opened() {
    return UIMgr::GetOpenedUI<WingSuccinctPanel>(GameFunID::WING_SUCCINCT_PANEL);
}

Ref<WingDialog> WingSuccinctPanel::host() const {
    return UIMgr::GetPanelByType<WingDialog>(GameFunID::WING_PANEL);
}

void WingSuccinctPanel::onUIReady() {
    lists_ =
        make<SkinLists>(fields->togUnreal, fields->scLists, WingStrings::TOGGLE_UNREAL_NAME, &WingUtils::GET_WING_ARRAY,
                        Callback<void(const Ref<Toggle>&)>{this, &WingSuccinctPanel::onSelectTab});
    // Keeps the hidden cells of skins not owned from leaving gaps in the list.
    fields->scLists[1]->getInChildren<Grid>()->hideInactive = true;
    // Leaves out entry 0 and takes entries 1 to 6.
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, 6);
    attrs_ = GrowthCells::makeAttributeRows(fields->lifeAttr, names);
    mFightPower_ = make<ProfileImageNumRender>(fields->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    // Comes after lists_ is made, since buildList clones its cells through it.
    for (int array = 1; array <= ARRAYS; ++array) buildList(array);
    isInitScrollItem = true;
    fields->btnUpLevel->onClick.connect(this, &WingSuccinctPanel::onBtnUpLevel);
}

// Child i stands for types[i]; AddScrollItem finds a skin's node by that position, so the clones
// must keep the order of the types.
void WingSuccinctPanel::buildList(int array) {
    const std::vector<int32_t>& types = WingUtils::GET_WING_ARRAY(array);
    listChildren_[array - 1] = lists_->cloneCells(array, host().get());
    if (types.empty()) return;
    for (size_t i = 0; i < types.size(); ++i) {
        listChildren_[array - 1][i]->setName(std::to_string(types[i]));
        listChildren_[array - 1][i]->setActive(false);
    }
    // Goes over all owned skins, also those of a list not built yet. AddScrollItem passes over
    // these while their children are empty, and the call for the next list picks them up.
    matchOwnedSkins();
}

void WingSuccinctPanel::matchOwnedSkins() {
    for (const auto& [type, skin] : wing().wingSkinsHas) AddScrollItem(type);
}

void WingSuccinctPanel::AddScrollItem(int32_t typeID) {
    // May be called before the UI is ready, for a skin not owned, or again for one that has its
    // cell; each of these does nothing.
    if (!fields || !lists_ || lists_->cellOf(typeID) || !wing().GetSkin(typeID)) return;
    const int array = arrayOf(typeID);
    const std::vector<int32_t>& types = WingUtils::GET_WING_ARRAY(array);
    const auto found = std::ranges::find(types, typeID);
    if (found == types.end() || listChildren_[array - 1].empty()) return;
    // The offset in the type list is the index of the child: the third type has child 2.
    const Ref<Node>& child = listChildren_[array - 1][found - types.begin()];
    child->setActive(true);
    lists_->addCell(typeID, child, Callback<void(int32_t)>{this, &WingSuccinctPanel::onCellClick});
    const Ref<Grid> grid = fields->scLists[array - 1]->getInChildren<Grid>();
    grid->setEnabled(true);
    // The grid leaves out inactive cells, so it has to be laid out again once one is switched on.
    grid->Reposition();
}

void WingSuccinctPanel::onOpened() {
    // onClosed gives the slot back, so each opening makes a new one. It must exist before the
    // update below, because showCost uses it unchecked.
    if (!mCostItemRender_)
        mCostItemRender_ = GrowthCells::costSlot(fields->objRightPart, COST_SLOT_POSITION, SLOT_SCALE);
    // Picks up skins that came to be owned while the panel was closed.
    matchOwnedSkins();
    UpdateSuccinctPanel();
    // The fight behind the window picks up stones, and the refining tap goes by the count shown.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { showCost(); });
}

void WingSuccinctPanel::UpdateSuccinctPanel() {
    if (!isOpened) return;
    // Each update starts from the skin now shown on the hero.
    mSelectTypeId_ = wing().unrealType;
    lists_->choose(mSelectTypeId_ > WingConst::WING_SPECIAL_SKIN_BRGIN - 1 ? WingConst::WING_ARRAY_SPECIAL
                                                                           : WingConst::WING_ARRAY_NORMAL);
    refreshToggleRedPoint();
}

int WingSuccinctPanel::selectedArray() const {
    return fields->togUnreal[1]->value() ? WingConst::WING_ARRAY_SPECIAL : WingConst::WING_ARRAY_NORMAL;
}

// Takes the order of the type list, not of gaining. Having a cell stands for being owned, as
// AddScrollItem only gives cells to owned skins; -1 means none.
int WingSuccinctPanel::firstOwned(int array) const {
    for (const int32_t type : WingUtils::GET_WING_ARRAY(array)) {
        if (lists_->cellOf(type)) return type;
    }
    return -1;
}

void WingSuccinctPanel::onSelectTab(const Ref<Toggle>& toggle) {
    if (!toggle || !toggle->node()->activeSelf()) return;
    // The list is taken from the state of the toggles; the argument only serves to drop calls from
    // a missing or hidden one.
    const int array = selectedArray();
    lists_->showKind(array);
    const int32_t worn = wing().unrealType;
    const bool wornIsSpecial = worn > WingConst::WING_SPECIAL_SKIN_BRGIN;
    const bool wornIsHere = array == WingConst::WING_ARRAY_SPECIAL ? wornIsSpecial : !wornIsSpecial;
    // Prefers the worn skin when it belongs to this list, else the first owned one.
    const int32_t chosen = wornIsHere ? worn : firstOwned(array);
    // No owned skin in this list: the tab changes lists and the rest keeps what it showed.
    if (chosen < 0) return;
    // Set first: the model, the list's selection mark and the right side below all read it.
    mSelectTypeId_ = chosen;
    lists_->scrollTo(array, mSelectTypeId_);
    showModelPart();
    refreshList(array);
    showRight();
}

void WingSuccinctPanel::showModelPart() {
    if (const Ref<WingDialog> dialog = host()) dialog->ChangeWing(mSelectTypeId_);
    // Star 0 row of the type, which holds the name image. The type is widened before the
    // multiplication so the product is formed in 64 bits.
    const Ref<Row> type = WingUtils::GetWingUnrealData(int64_t{mSelectTypeId_} * WingConst::WING_TYPE_BASE);
    if (const std::string name = MyJson::GetString(type, "imgname"); !name.empty()) {
        showTexture(*fields->imgName, "wingName/" + name, TEXTURE_TYPE::RIDE);
    }
}

void WingSuccinctPanel::refreshList(int array) {
    // The bag is asked once, so all cells of a pass are judged by the same count.
    const bool stone = hasStone();
    for (const int32_t type : WingUtils::GET_WING_ARRAY(array)) {
        RideScrollCell* const cell = lists_->cellOf(type);
        const Ref<WingSkinInfo> skin = wing().GetSkin(type);
        if (!cell || !skin) continue;
        RideScrollCell& render = *cell;
        render.isSelected = type == mSelectTypeId_;
        // Here the flag means that all refined values are at their caps; it does not depend on the
        // skin's star.
        render.isFullStar = !skin->CanSuccinct();
        render.strName = skin->name;
        render.isNotify = stone && skin->CanSuccinct();
        // The path depends only on the type, so it is looked up once for each cell.
        if (render.resID.empty()) {
            if (const Ref<Row> row = WingUtils::GetWingUnrealData(int64_t{type} * WingConst::WING_TYPE_BASE)) {
                render.resID = "wing/" + MyJson::GetString(row, "rid3d");
            }
        }
        render.Update();
    }
}

void WingSuccinctPanel::onCellClick(int32_t typeID) {
    mSelectTypeId_ = typeID;
    lists_->select(typeID);
    showModelPart();
    showRight();
}

void WingSuccinctPanel::showRight() {
    if (!isOpened) return;
    const Ref<WingSkinInfo> skin = wing().GetSkin(mSelectTypeId_);
    if (!skin) return;
    showValues(*skin);
    // Takes away the gains of an earlier refining, which would otherwise stand beside another
    // skin's values.
    fields->objNextProp->setActive(false);
    for (const Ref<AttributeCell>& row : attrs_) row->SetAddAttrValue("");
    showRefineState(skin);
}

// Each row reads value/cap, such as 30/100, with the cap from the column named "max" plus the
// value's name. The power shown sums the refined values alone, without the star row's base values.
void WingSuccinctPanel::showValues(const WingSkinInfo& skin) {
    const Ref<Row> caps = WingUtils::GetWingUnrealData(skin.getSkinID());
    const std::array<int32_t, 7> values = refinedOf(skin);
    int64_t power = 0;
    for (size_t i = 0; i < GROWTH_COLUMNS.size(); ++i) {
        const int64_t cap = MyJson::GetLong(caps, std::string("max") + GROWTH_COLUMNS[i].name);
        attrs_[i]->SetAttrValue(formatText("{0}/{1}", values[i], cap));
        power += FightPowerConst::fightPowerOf(GROWTH_COLUMNS[i].type, values[i]);
    }
    mFightPower_->Update(power);
}

// Three cases: a skin with room shows the button and the cost, one at its caps shows the full mark
// instead, and no skin hides both.
void WingSuccinctPanel::showRefineState(const Ref<WingSkinInfo>& skin) {
    const bool can = skin && skin->CanSuccinct();
    fields->goFullLevelPart->setActive(skin && !can);
    for (Node* part : {fields->goTxtDesc.get(), fields->goImgLine.get(), fields->goCostDesc.get()}) {
        part->setActive(can);
    }
    fields->btnUpLevel->node()->setActive(can);
    if (mCostItemRender_) mCostItemRender_->displayObject()->setActive(can);
    if (can) return showCost();
    if (!skin) return;
    // With nothing left to refine, the skin's own cell loses its red point and gets the full mark
    // at once, without a pass over the whole list.
    if (RideScrollCell* const cell = lists_->cellOf(skin->type)) {
        RideScrollCell& render = *cell;
        render.isSelected = true;
        render.isFullStar = true;
        render.strName = skin->name;
        render.isNotify = false;
        render.Update();
    }
}

// Besides drawing, this stores the counts that onBtnUpLevel decides by, so it has to run again
// whenever the bag changes.
void WingSuccinctPanel::showCost() {
    mNeedItemTypeID_ = WingConst::SUCCINCT_NEEDITEM;
    mItemHas_ = ItemLogic::instance->CheckItemCountInPackage(mNeedItemTypeID_);
    mItemNeed_ = WingConst::SUCCINCT_NEEDITEM_COUNT;
    GrowthCells::showCost(*mCostItemRender_, mNeedItemTypeID_, static_cast<int32_t>(mItemHas_),
                          static_cast<int32_t>(mItemNeed_));
}

bool WingSuccinctPanel::hasStone() const {
    return ItemLogic::instance->CheckItemCountInPackage(WingConst::SUCCINCT_NEEDITEM) >=
           WingConst::SUCCINCT_NEEDITEM_COUNT;
}

void WingSuccinctPanel::onBtnUpLevel() {
    const Ref<WingSkinInfo> skin = wing().GetSkin(mSelectTypeId_);
    // The record can have reached its caps since the button was drawn, so this is asked again at
    // the tap.
    if (!skin || !skin->CanSuccinct()) return;
    // The answer replaces the held record: the change texts need the values from before.
    wingSkinInfoOld = skin->clone();
    if (mItemHas_ >= mItemNeed_) return wing().WingSuccinct(mSelectTypeId_, 0);
    // Too few stones: no request is sent, and the guide is told which item is missing.
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, mNeedItemTypeID_);
}

void WingSuccinctPanel::OnSuccinct(const Ref<WingSkinInfo>& info, int /*succinctType*/) {
    // Only kept here; nothing is drawn until the confirmation arrives.
    wingSuccinctInfo = info;
}

void WingSuccinctPanel::OnWingSuccinctConfirm(int /*succinctType*/) {
    if (!isOpened || !wingSuccinctInfo) return;
    showValues(*wingSuccinctInfo);
    // Another skin may have been tapped in between, and gains only make sense between two records
    // of one type.
    if (wingSkinInfoOld && wingSkinInfoOld->type == wingSuccinctInfo->type) {
        const std::array<int32_t, 7> before = refinedOf(*wingSkinInfoOld);
        const std::array<int32_t, 7> after = refinedOf(*wingSuccinctInfo);
        fields->objNextProp->setActive(true);
        for (size_t i = 0; i < attrs_.size(); ++i) {
            // 30 before and 42 after shows +12; the subtraction is done in 64 bits.
            attrs_[i]->SetAddAttrValue(formatText("+{0}", int64_t{after[i]} - before[i]));
        }
    }
    showRefineState(wing().GetSkin(wingSuccinctInfo->type));
    // The new values can have reached their caps and the stone count can have changed, so the tab
    // points and the cell marks are worked out again.
    refreshToggleRedPoint();
    refreshList(wingSuccinctInfo->type < WingConst::WING_SPECIAL_SKIN_BRGIN ? WingConst::WING_ARRAY_NORMAL
                                                                            : WingConst::WING_ARRAY_SPECIAL);
}

void WingSuccinctPanel::refreshToggleRedPoint() {
    if (!fields || !lists_) return;
    const bool stone = hasStone();
    // A list is marked when one of its skins has a cell, is owned and has a value below its cap,
    // and the bag holds enough stones.
    lists_->markKinds(fields->goRedPoints, [this, stone](int32_t type) {
        const Ref<WingSkinInfo> skin = wing().GetSkin(type);
        return stone && lists_->cellOf(type) && skin && skin->CanSuccinct();
    });
}

void WingSuccinctPanel::onClosed() {
    // The exchange leaves the member null, which showRefineState tests and which makes the next
    // onOpened create a new slot.
    if (mCostItemRender_) ItemRender::Release(std::exchange(mCostItemRender_, nullptr));
    lists_->reset();
    clearTexture(*fields->imgName);
}

}  // namespace jade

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
#include "growth/mounts/ride_strings.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_dialog.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_records.h"
#include "growth/wings/wing_strings.h"
#include "growth/wings/wing_utils.h"
#include "items/attributes/fight_power_const.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "ui/controls/attribute_cell.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"

namespace jade {
namespace {

constexpr float SLOT_SCALE = 0.758f;
constexpr Vec2 COST_SLOT_POSITION{416, -551};
constexpr auto TAB_SELECTED = "[e1eaf1]{0}[-]", TAB_UNSELECTED = "[6486b5]{0}[-]";
constexpr int ARRAYS = 2;

WingLogic& wing() {
    return *WingLogic::Instance.lock();
}

/// A skin's refined values, in the order of the rows.
std::array<int32_t, 7> refinedOf(const WingSkinInfo& skin) {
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
    cellWidth_ = static_cast<int>(fields->scLists[0]->getInChildren<Grid>()->cellWidth);
    mUnrealTab_ = make<Tabbar>(fields->togUnreal);
    mUnrealTab_->selectHandler = {this, &WingSuccinctPanel::onSelectTab};
    fields->scLists[1]->getInChildren<Grid>()->hideInactive = true;
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, 6);
    attrs_ = GrowthCells::makeAttributeRows(fields->lifeAttr, names);
    mFightPower_ = make<ProfileImageNumRender>(fields->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    for (int array = 1; array <= ARRAYS; ++array) buildList(array);
    isInitScrollItem = true;
    fields->btnUpLevel->onClick.connect(this, &WingSuccinctPanel::onBtnUpLevel);
}

void WingSuccinctPanel::buildList(int array) {
    const std::vector<int32_t>& types = WingUtils::GET_WING_ARRAY(array);
    fields->togUnreal[array - 1]->node()->setActive(!types.empty());
    fields->scLists[array - 1]->setActive(!types.empty());
    if (types.empty()) return;
    const Ref<Node> grid = fields->scLists[array - 1]->getInChildren<Grid>()->node();
    listChildren_[array - 1] = GrowthCells::cloneCells(grid, static_cast<int>(types.size()), host().get());
    for (size_t i = 0; i < types.size(); ++i) {
        listChildren_[array - 1][i]->setName(std::to_string(types[i]));
        listChildren_[array - 1][i]->setActive(false);
    }
    matchOwnedSkins();
}

void WingSuccinctPanel::matchOwnedSkins() {
    for (const auto& [type, skin] : wing().wingSkinsHas) AddScrollItem(type);
}

void WingSuccinctPanel::AddScrollItem(int32_t typeID) {
    if (!fields || _DictScrollRideItem.contains(typeID) || !wing().GetSkin(typeID)) return;
    const int array = arrayOf(typeID);
    const std::vector<int32_t>& types = WingUtils::GET_WING_ARRAY(array);
    const auto found = std::ranges::find(types, typeID);
    if (found == types.end() || listChildren_[array - 1].empty()) return;
    const Ref<Node>& child = listChildren_[array - 1][found - types.begin()];
    child->setActive(true);
    _DictScrollRideItem[typeID] =
        make<RideScrollCell>(child, typeID, Callback<void(int32_t)>{this, &WingSuccinctPanel::onCellClick});
    const Ref<Grid> grid = fields->scLists[array - 1]->getInChildren<Grid>();
    grid->setEnabled(true);
    grid->Reposition();
}

void WingSuccinctPanel::onOpened() {
    if (!mCostItemRender_) {
        mCostItemRender_ = ItemRender::Request();
        mCostItemRender_->SetParent(fields->objRightPart);
        mCostItemRender_->SetScale(SLOT_SCALE);
        mCostItemRender_->SetPosition(COST_SLOT_POSITION.x, COST_SLOT_POSITION.y);
    }
    matchOwnedSkins();
    UpdateSuccinctPanel();
}

void WingSuccinctPanel::UpdateSuccinctPanel() {
    if (!isOpened) return;
    mSelectTypeId_ = wing().unrealType;
    const Ref<Toggle>& toggle = fields->togUnreal[mSelectTypeId_ > WingConst::WING_SPECIAL_SKIN_BRGIN - 1 ? 1 : 0];
    toggle->value() ? onSelectTab(toggle) : mUnrealTab_->SetSelectedItem(toggle);
    refreshToggleRedPoint();
}

int WingSuccinctPanel::selectedArray() const {
    return fields->togUnreal[1]->value() ? WingConst::WING_ARRAY_SPECIAL : WingConst::WING_ARRAY_NORMAL;
}

int WingSuccinctPanel::firstOwned(int array) const {
    for (const int32_t type : WingUtils::GET_WING_ARRAY(array)) {
        if (_DictScrollRideItem.contains(type)) return type;
    }
    return -1;
}

void WingSuccinctPanel::onSelectTab(const Ref<Toggle>& toggle) {
    if (!toggle || !toggle->node()->activeSelf()) return;
    const int array = selectedArray();
    for (int k = 1; k <= ARRAYS; ++k) {
        const Ref<Label> label = fields->togUnreal[k - 1]->node()->at<Label>("Label");
        label->setText(formatText(k == array ? TAB_SELECTED : TAB_UNSELECTED, WingStrings::TOGGLE_UNREAL_NAME[k - 1]));
        fields->scLists[k - 1]->setActive(k == array && !WingUtils::GET_WING_ARRAY(k).empty());
    }
    const int32_t worn = wing().unrealType;
    const bool wornIsSpecial = worn > WingConst::WING_SPECIAL_SKIN_BRGIN;
    const bool wornIsHere = array == WingConst::WING_ARRAY_SPECIAL ? wornIsSpecial : !wornIsSpecial;
    const int32_t chosen = wornIsHere ? worn : firstOwned(array);
    // No owned skin in this list: the tab changes lists and the rest keeps what it showed.
    if (chosen < 0) return;
    mSelectTypeId_ = chosen;
    scrollToSelection(array);
    if (const Ref<ScrollView> scroll = fields->scLists[array - 1]->get<ScrollView>()) {
        scroll->setEnabled(std::ssize(WingUtils::GET_WING_ARRAY(array)) > maxShowCell);
    }
    showModelPart();
    refreshList(array);
    showRight();
}

void WingSuccinctPanel::scrollToSelection(int array) {
    std::vector<int32_t> owned;
    for (const int32_t type : WingUtils::GET_WING_ARRAY(array)) {
        if (_DictScrollRideItem.contains(type)) owned.push_back(type);
    }
    const auto found = std::ranges::find(owned, mSelectTypeId_);
    const auto place = static_cast<int>(found == owned.end() ? owned.size() : found - owned.begin() + 1);
    GrowthCells::scrollToPlace(fields->scLists[array - 1]->getInChildren<Grid>()->node(), cellWidth_, place,
                               maxShowCell);
}

void WingSuccinctPanel::showModelPart() {
    if (const Ref<WingDialog> dialog = host()) dialog->ChangeWing(mSelectTypeId_);
    const Ref<Row> type = WingUtils::GetWingUnrealData(int64_t{mSelectTypeId_} * WingConst::WING_TYPE_BASE);
    if (const std::string name = MyJson::GetString(type, "imgname"); !name.empty()) {
        showTexture(*fields->imgName, "wingName/" + name, TEXTURE_TYPE::RIDE);
    }
}

void WingSuccinctPanel::refreshList(int array) {
    const bool stone = hasStone();
    for (const int32_t type : WingUtils::GET_WING_ARRAY(array)) {
        const auto cell = _DictScrollRideItem.find(type);
        const Ref<WingSkinInfo> skin = wing().GetSkin(type);
        if (cell == _DictScrollRideItem.end() || !skin) continue;
        RideScrollCell& render = *cell->second;
        render.isSelected = type == mSelectTypeId_;
        render.isFullStar = !skin->CanSuccinct();
        render.strName = skin->name;
        render.isNotify = stone && skin->CanSuccinct();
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
    for (const auto& [id, cell] : _DictScrollRideItem) cell->UpdateSelected(id == typeID);
    showModelPart();
    showRight();
}

void WingSuccinctPanel::showRight() {
    if (!isOpened) return;
    const Ref<WingSkinInfo> skin = wing().GetSkin(mSelectTypeId_);
    if (!skin) return;
    showValues(*skin);
    fields->objNextProp->setActive(false);
    for (const Ref<AttributeCell>& row : attrs_) row->SetAddAttrValue("");
    showRefineState(skin);
}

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
    if (const auto cell = _DictScrollRideItem.find(skin->type); cell != _DictScrollRideItem.end()) {
        RideScrollCell& render = *cell->second;
        render.isSelected = true;
        render.isFullStar = true;
        render.strName = skin->name;
        render.isNotify = false;
        render.Update();
    }
}

void WingSuccinctPanel::showCost() {
    mNeedItemTypeID_ = WingConst::SUCCINCT_NEEDITEM;
    mItemHas_ = ItemLogic::instance->CheckItemCountInPackage(mNeedItemTypeID_);
    mItemNeed_ = WingConst::SUCCINCT_NEEDITEM_COUNT;
    RenderData& data = mCostItemRender_->data;
    data.id = mNeedItemTypeID_;
    data.data = ItemUtils::GetItemData(mNeedItemTypeID_);
    data.isShowBind = false;
    data.isOnlyTips = true;
    data.amount = static_cast<int32_t>(mItemHas_);
    data.costAmount = static_cast<int32_t>(mItemNeed_);
    mCostItemRender_->Update();
}

bool WingSuccinctPanel::hasStone() const {
    return ItemLogic::instance->CheckItemCountInPackage(WingConst::SUCCINCT_NEEDITEM) >=
           WingConst::SUCCINCT_NEEDITEM_COUNT;
}

void WingSuccinctPanel::onBtnUpLevel() {
    const Ref<WingSkinInfo> skin = wing().GetSkin(mSelectTypeId_);
    if (!skin || !skin->CanSuccinct()) return;
    // The answer replaces the held record: the change texts need the values from before.
    wingSkinInfoOld = skin->clone();
    if (mItemHas_ >= mItemNeed_) return wing().WingSuccinct(mSelectTypeId_, 0);
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, mNeedItemTypeID_);
}

void WingSuccinctPanel::OnSuccinct(const Ref<WingSkinInfo>& info, int /*succinctType*/) {
    wingSuccinctInfo = info;
}

void WingSuccinctPanel::OnWingSuccinctConfirm(int /*succinctType*/) {
    if (!isOpened || !wingSuccinctInfo) return;
    showValues(*wingSuccinctInfo);
    if (wingSkinInfoOld && wingSkinInfoOld->type == wingSuccinctInfo->type) {
        const std::array<int32_t, 7> before = refinedOf(*wingSkinInfoOld);
        const std::array<int32_t, 7> after = refinedOf(*wingSuccinctInfo);
        fields->objNextProp->setActive(true);
        for (size_t i = 0; i < attrs_.size(); ++i) {
            attrs_[i]->SetAddAttrValue(formatText("+{0}", int64_t{after[i]} - before[i]));
        }
    }
    showRefineState(wing().GetSkin(wingSuccinctInfo->type));
    refreshToggleRedPoint();
    refreshList(wingSuccinctInfo->type < WingConst::WING_SPECIAL_SKIN_BRGIN ? WingConst::WING_ARRAY_NORMAL
                                                                            : WingConst::WING_ARRAY_SPECIAL);
}

void WingSuccinctPanel::refreshToggleRedPoint() {
    if (!fields) return;
    const bool stone = hasStone();
    for (int array = 1; array <= ARRAYS; ++array) {
        const bool any = stone && std::ranges::any_of(WingUtils::GET_WING_ARRAY(array), [this](int32_t type) {
                             const Ref<WingSkinInfo> skin = wing().GetSkin(type);
                             return _DictScrollRideItem.contains(type) && skin && skin->CanSuccinct();
                         });
        fields->goRedPoints[array - 1]->setActive(any);
    }
}

void WingSuccinctPanel::onClosed() {
    if (mCostItemRender_) ItemRender::Release(std::exchange(mCostItemRender_, nullptr));
    for (const auto& [id, cell] : _DictScrollRideItem) cell->Reset();
    clearTexture(*fields->imgName);
}

}  // namespace jade

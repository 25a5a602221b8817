/*
 * Draws the wing skin panel and sends its two requests, wearing a skin and raising its star. The
 * drawing hangs on mSelectTypeId_: opening, a tab change or a cell tap sets it, then showModelPart
 * draws the model, name and wear state, and showRight the attributes, stars and cost. WingLogic
 * holds the owned skins and the worn type, while table rows fill in for skins not had. showCost
 * leaves the item counts behind for onBtnUpLevel. Answers come in through OnWingUnreal and
 * OnUpStar, which redraw from the logic.
 */
#include "growth/wings/wing_unreal_panel.h"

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
#include "growth/wings/wing_attributes.h"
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

namespace jade {
namespace {

using WingStrings::PANEL_STRINGS;

constexpr float SLOT_SCALE = 0.758f;
constexpr Vec2 COST_SLOT_POSITION{53, -47};
constexpr int REFRESH_DELAY_MS = 30;
// Kinds are counted from 1, while the toggle and list fields are indexed from 0.
constexpr int ARRAYS = 2;

// Needs a living WingLogic, as the locked pointer is dereferenced at once. The reference owns
// nothing, so fetch it afresh instead of storing it.
WingLogic& wing() {
    return *WingLogic::Instance.lock();
}

// Star 0 is read for a skin's name, picture, model and source, star 1 and up for the attributes
// and the price of reaching that star. Type 3 at star 2 gives 3 * WING_TYPE_BASE + 2. The type is
// widened first so that the product is formed in 64 bits.
int64_t skinRowID(int32_t type, int star) {
    return int64_t{type} * WingConst::WING_TYPE_BASE + star;
}

}  // namespace

Ref<WingUnrealPanel> WingUnrealPanel::opened() {
    return UIMgr::GetOpenedUI<WingUnrealPanel>(GameFunID::WING_UNREAL_PANEL);
}

Ref<WingDialog> WingUnrealPanel::host() const {
    return UIMgr::GetPanelByType<WingDialog>(GameFunID::WING_PANEL);
}

// Builds the parts that are kept between openings. The cost slot is left to onOpened, because
// onClosed gives it back.
void WingUnrealPanel::onUIReady() {
    lists_ =
        make<SkinLists>(fields->togUnreal, fields->scLists, WingStrings::TOGGLE_UNREAL_NAME, &WingUtils::GET_WING_ARRAY,
                        Callback<void(const Ref<Toggle>&)>{this, &WingUnrealPanel::onSelectTab});
    // The names start at index 1: the life row already stands and is passed on its own.
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, 6);
    attrs_ = GrowthCells::makeAttributeRows(fields->lifeAttr, names);
    _ListStars = make<GrowthStarRow>(fields->panelStar, WingConst::MAX_WING_STAR, host().get());
    mFightPower_ = make<ProfileImageNumRender>(fields->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    for (int array = 1; array <= ARRAYS; ++array) {
        lists_->addCells(array, host().get(), Callback<void(int32_t)>{this, &WingUnrealPanel::onCellClick});
    }
    lists_->markInUse(wing().unrealType);
    fields->btnUnreal->onClick.connect(this, &WingUnrealPanel::onBtnUnreal);
    fields->btnUpLevel->onClick.connect(this, &WingUnrealPanel::onBtnUpLevel);
}

void WingUnrealPanel::onOpened() {
    // The slot must exist before UpdateUnrealPanel, whose redraw can reach showCost, and that
    // dereferences it.
    if (!mCostItemRender_)
        mCostItemRender_ = GrowthCells::costSlot(fields->panelProgress, COST_SLOT_POSITION, SLOT_SCALE);
    UpdateUnrealPanel();
    // The fight behind the window picks up material, and the raise-star tap goes by the count shown.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] {
        // Only an owned skin below full stars has a next price to recount.
        if (const Ref<WingSkinInfo> skin = wing().GetSkin(mSelectTypeId_); skin && !skin->isFullStar()) showCost(skin);
    });
}

// Returns the selection to the worn skin and picks the tab of its kind. Model, list and right side
// are drawn by onSelectTab, which lists_ holds as its callback.
void WingUnrealPanel::UpdateUnrealPanel() {
    if (!isOpened) return;
    mSelectTypeId_ = wing().unrealType;
    lists_->choose(mSelectTypeId_ > WingConst::WING_SPECIAL_SKIN_BRGIN ? WingConst::WING_ARRAY_SPECIAL
                                                                       : WingConst::WING_ARRAY_NORMAL);
    refreshToggleRedPoint();
}

int WingUnrealPanel::selectedArray() const {
    return fields->togUnreal[1]->value() ? WingConst::WING_ARRAY_SPECIAL : WingConst::WING_ARRAY_NORMAL;
}

// Selects the worn skin if it belongs to the shown kind, else the first of the list, or 0 when the
// list is empty. With a regular skin worn, the special tab thus starts on its first skin.
void WingUnrealPanel::onSelectTab(const Ref<Toggle>& toggle) {
    if (!toggle || !toggle->node()->activeSelf()) return;
    const int array = selectedArray();
    lists_->showKind(array);
    const std::vector<int32_t>& list = WingUtils::GET_WING_ARRAY(array);
    const int32_t worn = wing().unrealType;
    const bool wornIsRegular = worn < WingConst::WING_SPECIAL_SKIN_BRGIN + 1;
    if (array == WingConst::WING_ARRAY_NORMAL) {
        mSelectTypeId_ = wornIsRegular ? worn : (list.empty() ? 0 : list.front());
    } else {
        mSelectTypeId_ = wornIsRegular ? (list.empty() ? 0 : list.front()) : worn;
    }
    // The selection must be settled by here, since the redraws below read mSelectTypeId_.
    lists_->scrollTo(array, mSelectTypeId_);
    showModelPart();
    refreshList(array);
    showRight(false);
}

// Leaves the wear state in one of three forms: a worn skin shows its mark, an active one not worn
// shows the button, and anything else shows the two texts on how to get it.
void WingUnrealPanel::showModelPart() {
    // Without a dialog only the model change is skipped; the rest is still drawn.
    if (const Ref<WingDialog> dialog = host()) dialog->ChangeWing(mSelectTypeId_);
    const Ref<Row> type = WingUtils::GetWingUnrealData(skinRowID(mSelectTypeId_, 0));
    if (const std::string name = MyJson::GetString(type, "imgname"); !name.empty()) {
        showTexture(*fields->imgName, "wingName/" + name, TEXTURE_TYPE::RIDE);
    }
    lists_->markInUse(wing().unrealType);
    const Ref<WingSkinInfo> skin = wing().GetSkin(mSelectTypeId_);
    const bool worn = skin && skin->type == wing().unrealType;
    const bool canWear = skin && skin->isActive && !worn;
    fields->imgUnrealing->setActive(worn);
    fields->btnUnreal->node()->setActive(canWear);
    const bool untold = worn || canWear;
    fields->txtUnrealing->node()->setActive(!untold);
    fields->txtAwardCondition->node()->setActive(!untold);
    if (untold) return;
    fields->txtUnrealing->setText(PANEL_STRINGS[4]);
    const std::string from = MyJson::GetString(type, "from");
    // One branch shows the source as ready text, the other puts it as a number into a template:
    // "3" gives 3, and text that is no number gives 0.
    fields->txtAwardCondition->setText(mSelectTypeId_ >= WingConst::WING_SPECIAL_SKIN_BRGIN
                                           ? from
                                           : formatText(PANEL_STRINGS[5], tryParseNumber(from).value_or(0)));
}

// Redraws the cells of one kind from the logic. Types without a cell are passed over, and a skin
// not had takes its name from its star 0 row.
void WingUnrealPanel::refreshList(int array) {
    for (const int32_t type : WingUtils::GET_WING_ARRAY(array)) {
        RideScrollCell* const cell = lists_->cellOf(type);
        if (!cell) continue;
        RideScrollCell& render = *cell;
        const Ref<Row> row = WingUtils::GetWingUnrealData(skinRowID(type, 0));
        const Ref<WingSkinInfo> skin = wing().GetSkin(type);
        render.isSelected = type == mSelectTypeId_;
        render.isFullStar = skin && skin->isFullStar();
        render.strName = skin ? skin->name : MyJson::GetString(row, "name");
        render.isNotify = skin && wing().CheckSkinUpStar(type);
        // The model path is filled once; later refreshes find it set and leave it.
        if (render.resID.empty() && row) render.resID = "wing/" + MyJson::GetString(row, "rid3d");
        render.Update();
    }
}

// The states of the cells are not worked out again here: lists_ takes the new selection, and only
// the model and the right side are redrawn.
void WingUnrealPanel::onCellClick(int32_t typeID) {
    mSelectTypeId_ = typeID;
    lists_->select(typeID);
    showModelPart();
    showRight(false);
}

// isUpStar is true after a raised star: the star row is told of it, and at full stars the list is
// redrawn so that the cell shows it. A skin not had is drawn as at star 1, without price or
// button.
void WingUnrealPanel::showRight(bool isUpStar) {
    if (!isOpened) return;
    const Ref<WingSkinInfo> skin = wing().GetSkin(mSelectTypeId_);
    if (skin && isUpStar && skin->isFullStar() && lists_->cellOf(skin->type)) {
        refreshList(skin->isSpecial() ? WingConst::WING_ARRAY_SPECIAL : WingConst::WING_ARRAY_NORMAL);
    }
    showAttributes(skin);
    showNextGain(skin);
    const int percent = mSelectTypeId_ < WingConst::WING_SPECIAL_SKIN_BRGIN ? WingConst::NORMAL_SKIN_FULLSTAR_PERCENT
                                                                            : WingConst::SPECIAL_SKIN_FULLSTAR_PERCENT;
    fields->txtFullStarDesc->setText(formatText(PANEL_STRINGS[8], percent));
    _ListStars->show(skin ? skin->star : 1, isUpStar);
    if (!skin) {
        fields->panelStar->setActive(true);
        fields->panelProgress->setActive(false);
        fields->btnUpLevel->node()->setActive(false);
        fields->objFullStar->setActive(false);
        fields->objNotActive->setActive(true);
        return;
    }
    fields->objNotActive->setActive(false);
    const bool full = skin->isFullStar();
    fields->objFullStar->setActive(full);
    fields->line->setActive(!full);
    fields->panelStar->setActive(!full);
    fields->panelProgress->setActive(!full);
    fields->btnUpLevel->node()->setActive(!full);
    // A full skin has no next star to pay for, so showCost is not reached and the star effects are
    // let go.
    if (full) return _ListStars->releaseEffects();
    showCost(skin);
}

// An owned skin brings its values and fight power ready. For one not had, the power is summed
// column by column from the table row, and a missing row counts as zeros.
void WingUnrealPanel::showAttributes(const Ref<WingSkinInfo>& skin) {
    if (skin) {
        for (size_t i = 0; i < GROWTH_COLUMNS.size(); ++i) {
            attrs_[i]->SetAttrValue(toText(skin->wingSkinAttribute->GetAttribute(GROWTH_COLUMNS[i].type)));
        }
        return mFightPower_->Update(skin->wingSkinAttribute->fightPower());
    }
    // A skin not had shows what its first star would give.
    const Ref<Row> first = WingUtils::GetWingUnrealData(skinRowID(mSelectTypeId_, 1));
    int64_t power = 0;
    for (size_t i = 0; i < GROWTH_COLUMNS.size(); ++i) {
        const int64_t value = first ? MyJson::GetLong(first, GROWTH_COLUMNS[i].name) : 0;
        attrs_[i]->SetAttrValue(toText(value));
        power += FightPowerConst::fightPowerOf(GROWTH_COLUMNS[i].type, value);
    }
    mFightPower_->Update(power);
}

// The gain is the next star's row less the current one: 120 at star 2 and 150 at star 3 show +30.
// A skin not had is taken at star 1 and so shows the gain of star 2. From star 5 on no row is
// fetched, which hides objNextProp and empties the texts.
void WingUnrealPanel::showNextGain(const Ref<WingSkinInfo>& skin) {
    const int star = skin ? skin->star : 1;
    const Ref<Row> now = !skin || star <= 4 ? WingUtils::GetWingUnrealData(skinRowID(mSelectTypeId_, star)) : nullptr;
    const Ref<Row> next = now ? WingUtils::GetWingUnrealData(skinRowID(mSelectTypeId_, star + 1)) : nullptr;
    fields->objNextProp->setActive(next != nullptr);
    for (size_t i = 0; i < GROWTH_COLUMNS.size(); ++i) {
        const char* column = GROWTH_COLUMNS[i].name;
        attrs_[i]->SetAddAttrValue(
            next ? formatText("+{0}", MyJson::GetLong(next, column) - MyJson::GetLong(now, column)) : "");
    }
}

// The price stands on the row of the star to be reached: a skin at star 2 reads the row of star 3.
void WingUnrealPanel::showCost(const Ref<WingSkinInfo>& skin) {
    const Ref<Row> cost = WingUtils::GetWingUnrealData(skinRowID(skin->type, skin->star + 1));
    if (!cost) return;
    mNeedItemTypeID_ = MyJson::GetInt(cost, "item");
    GrowthCells::showCost(*mCostItemRender_, mNeedItemTypeID_);
    mItemHas_ = ItemLogic::instance->CheckItemCountInPackage(mNeedItemTypeID_);
    mItemNeed_ = MyJson::GetInt(cost, "itemcount");
    GrowthCells::showProgress(*fields->sliderProgressBarCost, *fields->txtProgressBarCost, mItemHas_, mItemNeed_);
}

void WingUnrealPanel::onBtnUnreal() {
    wing().WingUnreal(mSelectTypeId_);
    // The mark moves right after the request; showModelPart sets it again from unrealType.
    lists_->markInUse(mSelectTypeId_);
}

void WingUnrealPanel::onBtnUpLevel() {
    const Ref<WingSkinInfo> skin = wing().GetSkin(mSelectTypeId_);
    if (!skin || skin->isFullStar()) return;
    // Judged by the counts showCost stored. With 3 held and 5 needed, the tap dispatches the guide
    // for the missing item and sends no request.
    if (mItemHas_ < mItemNeed_) {
        return GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, mNeedItemTypeID_);
    }
    wing().WingSkinUpStar(mSelectTypeId_);
}

// An answer for a skin that is no longer selected draws nothing here; the next showModelPart reads
// the worn type anyway.
void WingUnrealPanel::OnWingUnreal(int typeID) {
    if (isOpened && typeID == mSelectTypeId_) showModelPart();
}

// The whole kind is refreshed after the selected skin, so that CheckSkinUpStar is asked anew for
// each owned skin that has a cell.
void WingUnrealPanel::OnUpStar() {
    if (!isOpened) return;
    showRight(true);
    refreshList(mSelectTypeId_ < WingConst::WING_SPECIAL_SKIN_BRGIN ? WingConst::WING_ARRAY_NORMAL
                                                                    : WingConst::WING_ARRAY_SPECIAL);
    refreshToggleRedPoint();
}

void WingUnrealPanel::refreshToggleRedPoint() {
    // Lets the call come before onUIReady has built lists_.
    if (!fields || !lists_) return;
    lists_->markKinds(fields->goRedPoints, [](int32_t type) {
        const Ref<WingSkinInfo> skin = wing().GetSkin(type);
        return skin && skin->canLevelUp;
    });
}

void WingUnrealPanel::delaySetPosition() {
    setPosition(0, 0);
    // Calls made while the wait runs share its one timer. The callback tests isOpened again
    // because the panel can close within those 30 ms.
    if (_delayRefreshTimer.pending()) return;
    _delayRefreshTimer.setTimeout({this,
                                   [this] {
                                       if (isOpened) _ListStars->placeEffects();
                                   }},
                                  REFRESH_DELAY_MS);
}

void WingUnrealPanel::onClosed() {
    // The member becomes null along with the release, which is what makes the next onOpened take a
    // new slot.
    if (mCostItemRender_) ItemRender::Release(std::exchange(mCostItemRender_, nullptr));
    lists_->reset();
    _ListStars->clearTimer();
    _ListStars->releaseEffects();
    clearTexture(*fields->imgName);
}

}  // namespace jade

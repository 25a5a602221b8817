/*
 * Runs the page of mount skins: a list for each kind, the model and name of the chosen skin, and
 * its attributes, stars and cost on the right. Nearly everything follows mSelectTypeID_, which is
 * set first and then read by showModelPart, refreshCells and showRight. Wearing a skin and raising
 * its star go out through RideLogic, and isRequesting_ blocks further requests until OnUnrealType
 * or OnUnreal brings the reply. The model belongs to the RidePanel that hosts this page. Stars are
 * hidden while the right part slides and shown when it has arrived.
 */
#include "growth/mounts/ride_unreal_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/common/ride_scroll_cell.h"
#include "growth/common/skin_lists.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_panel.h"
#include "growth/mounts/ride_strings.h"
#include "growth/mounts/ride_utils.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/slot/item_render.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/hit_area.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

using RideStrings::RIDE_PANEL_STRINGS;

constexpr float SLOT_SCALE = 0.758f;
constexpr float BOTTOM_SLIDE_DROP = 400, RIGHT_SLIDE_SHIFT = 840, SLIDE_SECONDS = 0.4f;
constexpr int SLIDE_DELAY_MS = 100, REFRESH_DELAY_MS = 30;
// Kinds run from 1 to this number, one for each name in TOGGLE_UNREAL_NAME.
constexpr int KINDS = 3;
// Columns of the skin table in the order of the attribute rows: entry i is written into attrs_[i],
// so the two must change together.
constexpr std::array<const char*, 7> COLUMNS{"life", "atk", "def", "hit", "dodge", "crit", "critenacity"};
constexpr auto BTN_NORMAL = "btn_02", BTN_GRAY = "btn_gray";

// Dereferences the instance without a test, so the page may be used only while RideLogic exists.
RideLogic& ride() {
    return *RideLogic::instance;
}

}  // namespace

Ref<RidePanel> RideUnrealPanel::host() const {
    return UIMgr::GetPanelByType<RidePanel>(GameFunID::RIDE_PANEL);
}

// Builds what lasts as long as the page does. The lists come first, because the cells and the
// in-use mark are added to them; the cost slot is left to onOpened, since each closing gives it
// back.
void RideUnrealPanel::onUIReady() {
    lists_ = make<SkinLists>(fields->kindToggles, fields->kindLists, RideStrings::TOGGLE_UNREAL_NAME,
                             &RideUtils::GET_RIDE_ARRAY,
                             Callback<void(const Ref<Toggle>&)>{this, &RideUnrealPanel::onSelectKind});
    bottomPartAnim_ = GrowthCells::slideIn(fields->bottomUnrealPart, {0, -BOTTOM_SLIDE_DROP, 0}, SLIDE_SECONDS);
    rightPartAnim_ = GrowthCells::slideIn(fields->objUnrealRightPart, {RIGHT_SLIDE_SHIFT, 0, 0}, SLIDE_SECONDS);
    rightPartAnim_->moveCompleteCallBack = {this, &RideUnrealPanel::onRightPartMoved};
    // Skips "生命", which is the first row's, and stops before "速度". The six names and the life row
    // make the seven rows that COLUMNS needs.
    const std::span names(RideStrings::STR_PROP_NAMES.data() + 1, 6);
    attrs_ = GrowthCells::makeAttributeRows(fields->lifeAttr, names);
    listStars_ = make<GrowthStarRow>(fields->panelStar, RideConst::MAX_UNREAL_STAR, host().get());
    mFightPower_ = make<ProfileImageNumRender>(fields->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    for (int kind = 1; kind <= KINDS; ++kind) {
        lists_->addCells(kind, host().get(), Callback<void(int32_t)>{this, &RideUnrealPanel::onCellClick});
    }
    lists_->markInUse(ride().unrealType);
    fields->btnUnreal->onClick.connect(this, &RideUnrealPanel::onBtnUnreal);
    fields->btnUpLevel->onClick.connect(this, &RideUnrealPanel::onBtnUpLevel);
    for (const Ref<Toggle>& toggle : fields->kindToggles) {
        // The toggle is captured by value, as the loop's reference is gone by the time of a click.
        PointerListener::of(toggle->node())->onClick.connect(this, [this, toggle] { onKindClick(toggle); });
    }
}

// Each opening starts from the skin in use and its kind, not from what was chosen last time.
void RideUnrealPanel::onOpened() {
    if (!mCostItemRender_)
        mCostItemRender_ = GrowthCells::costSlot(fields->panelProgress, COST_SLOT_POSITION, SLOT_SCALE);
    // Both parts wait at the start of their slide until the timer below sets them moving;
    // otherwise they would stand in their last place for a moment and then jump.
    fields->bottomUnrealPart->setLocalPosition(bottomPartAnim_->startPos);
    fields->objUnrealRightPart->setLocalPosition(rightPartAnim_->startPos);
    mSelectTypeID_ = ride().unrealType;
    // A reply that never came before the last closing must not leave both buttons blocked.
    isRequesting_ = false;
    lists_->choose(ride().GetUnrealType(mSelectTypeID_));
    refreshToggleRedPoint();
    delayShowTimer_.setTimeout({this,
                                [this] {
                                    hideAllStars();
                                    bottomPartAnim_->PlayMoveAnimation();
                                    rightPartAnim_->PlayMoveAnimation();
                                }},
                               SLIDE_DELAY_MS);
    // The fight behind the window picks up material, and the raise-star tap goes by the count shown.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] {
        const Ref<RideSkinInfo> skin = ride().GetRideSkinInfo(mSelectTypeID_);
        if (!skin || !skin->isActive || skin->star >= RideConst::MAX_UNREAL_STAR) return;
        // The row of the next star: skin 7 with 2 stars has the key 7 * 100 + 2 + 1 = 703.
        // Refreshing only the cost leaves stars and slides undisturbed.
        showProgress(RideUtils::GetRideUnrealData(skin->id * 100 + skin->star + 1));
    });
}

int RideUnrealPanel::selectedKind() const {
    return lists_->selectedKind(RideConst::UNREAL_TYPE_ACTIVITY);
}

// Chooses the skin in use if it is of this kind, otherwise the first in the list. With an empty
// list the previous choice stays.
void RideUnrealPanel::onSelectKind(const Ref<Toggle>& toggle) {
    if (!toggle || !toggle->node()->activeSelf()) return;
    const int kind = selectedKind();
    lists_->showKind(kind);
    const std::vector<int32_t>& list = RideUtils::GET_RIDE_ARRAY(kind);
    if (ride().GetCurUnrealType() == kind) {
        mSelectTypeID_ = ride().unrealType;
    } else if (!list.empty()) {
        mSelectTypeID_ = list.front();
    }
    lists_->scrollTo(kind, mSelectTypeID_);
    showModelPart();
    refreshCells(kind);
    showRight(false);
    // Has to follow showRight, which has just shown the stars; they come back through
    // onRightPartMoved.
    hideAllStars();
}

// For a known skin exactly one of three things is shown: the in-use mark, the condition for
// getting it, or the button to wear it. For an unknown skin all three are hidden.
void RideUnrealPanel::showModelPart() {
    if (const Ref<RidePanel> owner = host(); owner && owner->isOpened) owner->ChangeMount(mSelectTypeID_);
    const Ref<Row> type = RideUtils::GetRideTypeData(mSelectTypeID_);
    // Hidden until the new texture has arrived, so that the previous skin's name never stands
    // beside this model. A skin without "imgname" keeps it hidden.
    fields->imgRideName->node()->setActive(false);
    if (const std::string name = MyJson::GetString(type, "imgname"); !name.empty()) {
        showTexture(
            *fields->imgRideName, "rideName/" + name, TEXTURE_TYPE::RIDE,
            {this, [this] { fields->imgRideName->node()->setActive(fields->imgRideName->mainTexture() != nullptr); }});
    }
    lists_->markInUse(ride().unrealType);
    const Ref<RideSkinInfo> skin = ride().GetRideSkinInfo(mSelectTypeID_);
    const bool inUse = skin && skin->id == ride().unrealType;
    fields->objUnrealing->setActive(inUse);
    fields->objAwardCondition->setActive(skin && !inUse && !skin->isActive);
    fields->btnUnreal->node()->setActive(skin && !inUse && skin->isActive);
    if (!skin || inUse || skin->isActive) return;
    const std::string req = MyJson::GetString(type, "req");
    // For special skins "req" is a finished text. For the others it is a stage number: "5" becomes
    // "坐骑5阶，可获得", and a text that can't be read as a number counts as 0.
    const std::string how = skin->id >= RideConst::RIDE_SPECIAL_SKIN_BEGIN
                                ? req
                                : formatText(RIDE_PANEL_STRINGS[3], tryParseNumber(req).value_or(0));
    fields->txtAwardCondition->setText(std::string(RIDE_PANEL_STRINGS[11]) + how);
}

void RideUnrealPanel::refreshCells(int kind) {
    for (const int32_t type : RideUtils::GET_RIDE_ARRAY(kind)) {
        RideScrollCell* const cell = lists_->cellOf(type);
        const Ref<RideSkinInfo> skin = ride().mountSkins ? ride().GetRideSkinInfo(type) : nullptr;
        // Types without a cell or without skin data are passed over; before mountSkins is there,
        // that is all of them.
        if (!cell || !skin) continue;
        RideScrollCell& render = *cell;
        render.isSelected = type == mSelectTypeID_;
        render.isFullStar = skin->isActive && skin->star == RideConst::MAX_UNREAL_STAR;
        render.strName = skin->name;
        // The resource path can't change for a type, so it is looked up only the first time.
        if (render.resID.empty()) {
            if (const Ref<Row> row = RideUtils::GetRideTypeData(type)) {
                render.resID = "ride/" + MyJson::GetString(row, "rid3d");
            }
        }
        render.isNotify = ride().CheckSkinUpStar(type);
        render.Update();
    }
}

// The choice is stored before anything is redrawn, because the methods below read it. The stars
// are hidden last and return when the slide ends.
void RideUnrealPanel::onCellClick(int32_t typeID) {
    mSelectTypeID_ = typeID;
    lists_->select(typeID);
    showModelPart();
    showRight(false);
    hideAllStars();
    rightPartAnim_->PlayMoveAnimation();
}

// Redraws the right side for the chosen skin. isSuccess is handed on to the star row and is true
// only after a reply from OnUnreal.
void RideUnrealPanel::showRight(bool isSuccess) {
    if (!isOpened) return;
    const Ref<RideSkinInfo> skin = ride().GetRideSkinInfo(mSelectTypeID_);
    if (!skin) {
        fields->panelProgress->setActive(false);
        fields->btnUpLevel->node()->setActive(false);
        return;
    }
    fields->btnUpLevel->node()->setActive(true);
    mFightPower_->Update(skin->fightPower());
    const Ref<Row> now = RideUtils::GetRideUnrealData(skin->GetSkinID());
    if (now) {
        for (size_t i = 0; i < COLUMNS.size(); ++i) attrs_[i]->SetAttrValue(toText(MyJson::GetLong(now, COLUMNS[i])));
    }
    // With 5 stars there is no next row, and the gains are then written as empty texts.
    const Ref<Row> next = skin->star <= 4 ? RideUtils::GetRideUnrealData(skin->GetSkinID() + 1) : nullptr;
    const bool hasNext = now && next;
    fields->objNextProp->setActive(hasNext);
    for (size_t i = 0; i < COLUMNS.size(); ++i) {
        // The gain is the difference between the two rows: 120 now and 150 at the next star show
        // "+30".
        attrs_[i]->SetAddAttrValue(
            hasNext ? formatText("+{0}", MyJson::GetLong(next, COLUMNS[i]) - MyJson::GetLong(now, COLUMNS[i])) : "");
    }
    const int percent = skin->id < RideConst::RIDE_SPECIAL_SKIN_BEGIN ? RideConst::NORMAL_SKIN_FULLSTAR_PERCENT
                                                                      : RideConst::SPECIAL_SKIN_FULLSTAR_PERCENT;
    fields->txtFullStarDesc->setText(formatText(RIDE_PANEL_STRINGS[6], percent));
    showStars(isSuccess);

    // Capped at 5, so a full skin still finds a row: skin 7 with 5 stars reads 705 and not 706.
    const Ref<Row> cost = RideUtils::GetRideUnrealData(skin->id * 100 + std::min(skin->star + 1, 5));
    mNeedItemTypeID_ = MyJson::GetInt(cost, "needitem");
    mItemHas_ = ItemLogic::instance->CheckItemCountInPackage(mNeedItemTypeID_);
    mItemNeed_ = MyJson::GetInt(cost, "needitemcount");
    // Not active, full and raisable exclude one another, so just one of the three blocks below is
    // visible, and the button works only for the last.
    const bool isFull = skin->isActive && skin->star >= RideConst::MAX_UNREAL_STAR;
    const bool canRaise = skin->isActive && !isFull;
    fields->skinNotActive->setActive(!skin->isActive);
    fields->skinFullStar->setActive(isFull);
    fields->panelProgress->setActive(canRaise);
    fields->btnUpLevel->setInteractable(canRaise);
    fields->btnUpLevel->node()->get<Sprite>()->setSpriteName(canRaise ? BTN_NORMAL : BTN_GRAY);
    if (canRaise) showProgress(cost);
}

void RideUnrealPanel::showStars(bool isSuccess) {
    if (!isOpened) return;
    const Ref<RideSkinInfo> skin = ride().GetRideSkinInfo(mSelectTypeID_);
    listStars_->show(skin ? skin->star : 0, isSuccess);
}

void RideUnrealPanel::hideAllStars() {
    listStars_->hideAll();
}

// Besides drawing the bar it stores the two counts that onBtnUpLevel compares, so a tap is judged
// by the numbers on screen. It needs the cost slot and so may run only while the page is open.
void RideUnrealPanel::showProgress(const Ref<Row>& cost) {
    const int32_t item = MyJson::GetInt(cost, "needitem");
    GrowthCells::showCost(*mCostItemRender_, item);
    mItemHas_ = ItemLogic::instance->CheckItemCountInPackage(item);
    mItemNeed_ = MyJson::GetInt(cost, "needitemcount");
    GrowthCells::showProgress(*fields->sliderProgressBarCost, *fields->txtProgressBarCost, mItemHas_, mItemNeed_);
}

// End of the slide: the stars hidden at its start are shown now, without the success flag. If the
// skin is unknown, the cost and the button are hidden instead.
void RideUnrealPanel::onRightPartMoved() {
    if (ride().GetRideSkinInfo(mSelectTypeID_)) return showStars(false);
    fields->panelProgress->setActive(false);
    fields->btnUpLevel->node()->setActive(false);
}

void RideUnrealPanel::onBtnUnreal() {
    // The exchange tests and sets the flag in one step, so a second tap before the reply sends
    // nothing.
    if (std::exchange(isRequesting_, true)) return;
    ride().Unreal(mSelectTypeID_);
    // The list is marked at once, ahead of the reply; showModelPart later marks it again from
    // ride().unrealType.
    lists_->markInUse(mSelectTypeID_);
}

void RideUnrealPanel::onBtnUpLevel() {
    const Ref<RideSkinInfo> skin = ride().GetRideSkinInfo(mSelectTypeID_);
    if (!skin || skin->star >= RideConst::MAX_UNREAL_STAR) return;
    // Having exactly the needed count is enough. With less, nothing is sent and the flag stays
    // clear; the player is pointed to where the item can be got.
    if (mItemHas_ >= mItemNeed_) {
        if (!std::exchange(isRequesting_, true)) ride().UpSkinStar(mSelectTypeID_);
        return;
    }
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, mNeedItemTypeID_);
}

void RideUnrealPanel::onKindClick(const Ref<Toggle>& toggle) {
    // Tapping the kind that was tapped last doesn't replay the slide. The lists themselves are
    // switched in onSelectKind.
    if (selectedTog_ && selectedTog_.get() == toggle.get()) return;
    selectedTog_ = toggle;
    rightPartAnim_->PlayMoveAnimation();
}

void RideUnrealPanel::OnUnrealType(int id) {
    // Cleared before the tests, because the reply ends the request even if another skin has been
    // chosen meanwhile.
    isRequesting_ = false;
    if (isOpened && id == mSelectTypeID_) showModelPart();
}

void RideUnrealPanel::OnUnreal(int id) {
    isRequesting_ = false;
    if (!isOpened || id != mSelectTypeID_ || !ride().GetRideSkinInfo(id)) return;
    // The list comes along too, since a new star can change the cell's full mark and its notice.
    refreshCells(selectedKind());
    showRight(true);
    refreshToggleRedPoint();
}

// A kind gets its red point from skins with canUpStar set. It is also called by the host panel,
// hence the test for a page that isn't built yet.
void RideUnrealPanel::refreshToggleRedPoint() {
    if (!fields || !lists_) return;
    lists_->markKinds(fields->kindRedPoints, [](int32_t type) {
        const Ref<RideSkinInfo> skin = ride().mountSkins ? ride().GetRideSkinInfo(type) : nullptr;
        return skin && skin->canUpStar;
    });
}

void RideUnrealPanel::delaySetPosition() {
    setPosition(0, 0);
    if (delayRefreshTimer_.pending()) return;
    delayRefreshTimer_.setTimeout({this,
                                   [this] {
                                       // This timer isn't cleared on closing, so it has to check
                                       // for itself that the page is still open.
                                       if (isOpened) listStars_->placeEffects();
                                   }},
                                  REFRESH_DELAY_MS);
}

void RideUnrealPanel::onClosed() {
    // The pointer is emptied as the slot is released, which is what makes the next onOpened create
    // a new one.
    if (mCostItemRender_) ItemRender::Release(std::exchange(mCostItemRender_, nullptr));
    listStars_->releaseEffects();
    clearTexture(*fields->imgRideName);
    lists_->reset();
    listStars_->clearTimer();
    // A page closed within the first 100 ms must not start its slides afterwards.
    delayShowTimer_.clear();
}

}  // namespace jade

/*
 * Shows one growth race as a row of target tabs, with the chosen target's rewards, threshold,
 * model and claim button below a scroll bar's control. The race's id comes in as the dialog's
 * data; selecting a tab, by hand or from code, ends in onSelectTabbar, which redraws every part
 * for that target. Claims go to OpenServerRebateLogic, whose reply handler calls back
 * RefreshGainStatus and RefreshToCanGainIndex. Targets are indexed from 0, but the row is scrolled
 * by rank, which starts at 1 and names the leftmost target in view. The widgets are built once in
 * onUIReady and given up in onDisposed.
 */
#include "meta/open_server/open_server_rebate_panel.h"

#include <algorithm>
#include <cmath>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "growth/hallows/hallows_dresser.h"
#include "growth/mounts/ride_utils.h"
#include "growth/wings/wing_utils.h"
#include "meta/open_server/open_server_rebate_logic.h"
#include "meta/open_server/open_server_rebate_strings.h"
#include "meta/open_server/open_server_rebate_utils.h"
#include "meta/recharge/award_cells.h"
#include "scene/effects/effect_2d_utils.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/sprite_animation.h"
#include "world/actors/gear/attached_models.h"

namespace jade {

JADE_FIELDS(OpenServerRebatePanelField, "openServerRebatePanel");

namespace {

using namespace OpenServerRebateStrings;

constexpr int DELAY_SCROLL_MS = 300;
constexpr float SCROLL_STRENGTH = 10;
// Where the threshold's pictures stand, for one digit and for two
constexpr Vec3 STEP_AT_ONE_DIGIT{702, -129, 0}, STEP_AT_TWO_DIGITS{787, -129, 0};
constexpr int TEN = 10, HUNDRED = 100;
// What a target's model is, by its `restype`
constexpr int MODEL_MOUNT = 3, MODEL_WING = 4, MODEL_HALLOWS = 7;
/// A mount's or a wing's skins are its id times this, plus the star.
constexpr int SKINS_AN_ID = 100;
constexpr float TURNED_TO_VIEWER = 180;

// Needs a living logic, as the handle is dereferenced directly. The logic registers this panel in
// its own init.
OpenServerRebateLogic& logic() {
    return *OpenServerRebateLogic::instance.lock();
}

// Skips the race's own row at position 0, so target 0 is row 1. An index outside the targets gives
// null.
Ref<Row> targetRow(int type, int index) {
    const RowList& rows = OpenServerRebateUtils::GetActivityInfos(type);
    return index >= 0 && static_cast<size_t>(index) + 1 < rows.size() ? rows[static_cast<size_t>(index) + 1] : nullptr;
}

}  // namespace

Ref<OpenServerRebatePanel> OpenServerRebatePanel::opened() {
    return UIMgr::GetOpenedUI<OpenServerRebatePanel>(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE);
}

void OpenServerRebatePanel::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

void OpenServerRebatePanel::delaySetPosition() {
    setPosition(0, 0);
    model_.place();
}

void OpenServerRebatePanel::onUIReady() {
    OpenServerRebatePanelField& f = *fields;
    f.btnGain->onClick.connect(this, &OpenServerRebatePanel::onClickGain);
    f.btnToPromote->onClick.connect(this, &OpenServerRebatePanel::onClickToPromote);
    f.btnPrev->onClick.connect(this, &OpenServerRebatePanel::onClickPrev);
    f.btnNext->onClick.connect(this, &OpenServerRebatePanel::onClickNext);
    f.scrollView->onDragStarted.connect(this, &OpenServerRebatePanel::onScrollStart);
    f.scrollView->onDragFinished.connect(this, &OpenServerRebatePanel::onScrollEnd);
    f.scrollBar->onChange.connect(this, &OpenServerRebatePanel::refreshPrevNextButton);
    // Taken before the row has moved: ScrollTo measures each position from this point.
    const Vec2 home = f.scrollView->home();
    _scrollViewInitLocalPosX = home.x;
    _scrollViewInitLocalPosY = home.y;
    f.scrollBar->setValue(0);

    for (int j = 0; j < AWARD_ITEM_MAX_COUNT; ++j) itemRenderList.add(f.awardList, {}, 1);
    const Ref<Node> templ = f.rankItem->node();
    // The most tabs that a race can show are made once; refreshToggleImg later hides those a race
    // does not use. Entry k of toggles and of imgRankItemList belong to the same copy, so both
    // lists must be filled together.
    for (int k = 0; k < OpenServerRebateUtils::TARGET_ITEM_MAX_COUNT; ++k) {
        const Ref<Node> copy = templ->clone(f.grid->node());
        copy->setName(templ->name() + "_" + toText(k));
        copy->setActive(true);
        AddUISprites(copy);
        imgRankItemList.push_back(copy->at<TextureWidget>("imgAward"));
        toggles.push_back(copy->get<Toggle>());
    }
    // The template is hidden only after the cloning, and each copy is switched on by itself, so
    // the template never stands in the row as an extra tab.
    templ->setActive(false);
    tabbar = make<Tabbar>(toggles);
    tabbar->selectHandler = {this, &OpenServerRebatePanel::onSelectTabbar};
    gainButtonEffect = Effect2DUtils::CreateUIEffect(f.btnGain->node(), Effect2DName::fx_qiandao_Scale1);
    gainButtonEffect->node()->setActive(false);
}

void OpenServerRebatePanel::onOpened() {
    if (!data.isInteger()) return;
    curActivityType = static_cast<int>(data.asInteger());
    if (!OpenServerRebateUtils::CheckIsLegal(curActivityType)) return;
    showTexture(*fields->bg, formatText("specialGiftBag/{0}", BG));
    // The panel is drawn at once from what is already known; the reply to this query draws it
    // again through the logic's refreshPanels.
    logic().toQueryInfo(curActivityType);
    RefreshToCanGainIndex();
    const RowList& rows = OpenServerRebateUtils::GetActivityInfos(curActivityType);
    if (!rows.empty()) fields->txtBtnToPromote->setText(split(MyJson::GetString(rows.front(), "param1"), '|').front());
}

int OpenServerRebatePanel::targetCount() const {
    return OpenServerRebateUtils::GetTargetItemCount(curActivityType);
}

void OpenServerRebatePanel::RefreshToCanGainIndex() {
    if (toggles.empty()) return;
    // The number of tabs is a cap, since the logic can count more targets than there are tabs.
    selectIndex = std::min(static_cast<int>(toggles.size()) - 1, logic().GetCanAwardIndex(curActivityType));
    refreshToggleImg();
    const Ref<Toggle>& toggle = toggles[static_cast<size_t>(selectIndex)];
    // A tab that goes on reports itself.
    if (toggle->value()) {
        onSelectTabbar(toggle);
    } else {
        tabbar->SetSelectedItem(toggle);
    }
    // The task reads selectIndex when it runs, not when it is set, so a tab picked during the wait
    // is the one scrolled to.
    delayScrollToTimer.setTimeout({this, [this](TimerTask&) { ScrollTo(getCanScrollRankByIndex(selectIndex)); }},
                                  DELAY_SCROLL_MS);
    initPrevNextButton();
}

// Sets the arrows as for a row at its start. refreshPrevNextButton corrects them when the bar
// reports a new rank.
void OpenServerRebatePanel::initPrevNextButton() {
    fields->btnPrev->node()->setActive(false);
    fields->btnNext->node()->setActive(true);
    refreshToggleImg();
}

// The common end of every selection. A toggle that is not in the list is ignored and leaves the
// selection as it was; otherwise selectIndex is set first, because onClickGain claims whatever it
// holds.
void OpenServerRebatePanel::onSelectTabbar(const Ref<Toggle>& toggle) {
    const auto found = std::ranges::find(toggles, toggle);
    if (found == toggles.end()) return;
    selectIndex = static_cast<int>(found - toggles.begin());
    refreshAwardItem(selectIndex);
    refreshGainStatus(selectIndex);
    refreshDesc(selectIndex);
    refreshModelNameAndRank(selectIndex);
    refreshModel(selectIndex);
}

// Redraws the whole selection and not just the button, so the model is released and shown again
// too.
void OpenServerRebatePanel::RefreshGainStatus() {
    if (tabbar && tabbar->selectedItem) onSelectTabbar(tabbar->selectedItem);
}

void OpenServerRebatePanel::refreshToggleImg() {
    const int count = targetCount();
    for (size_t k = 0; k < toggles.size(); ++k) {
        toggles[k]->node()->setActive(static_cast<int>(k) < count);
        if (static_cast<int>(k) < count) RankItemLoadResource(static_cast<int>(k) + 1);
    }
    // Laid out last, once it is settled which tabs are active.
    fields->grid->Reposition();
}

// Takes a rank from 1: rank 1 loads the picture numbered 1 into list entry 0.
void OpenServerRebatePanel::RankItemLoadResource(int rank) {
    const std::string name = toText(curActivityType) + "/" + AWARD + toText(rank);
    showTexture(*imgRankItemList.at(static_cast<size_t>(rank) - 1), formatText(TEXTURE_ROOT_PATH2, name));
}

// Counts from 1 and wraps after each full view. If four tabs were in view, 1 would give place 0, 4
// would give place 3, and 5 would give place 0 again.
Ref<TextureWidget> OpenServerRebatePanel::getImgRankItemAt(int index) const {
    const int place =
        index % TOGGLE_SHOW_MAX_COUNT == 0 ? TOGGLE_SHOW_MAX_COUNT - 1 : index % TOGGLE_SHOW_MAX_COUNT - 1;
    return place < static_cast<int>(imgRankItemList.size()) ? imgRankItemList[static_cast<size_t>(place)] : nullptr;
}

void OpenServerRebatePanel::refreshAwardItem(int index) {
    AwardCells::show(itemRenderList, MyJson::GetString(targetRow(curActivityType, index), "items"));
    fields->gridItem->Reposition();
}

void OpenServerRebatePanel::refreshGainStatus(int index) {
    OpenServerRebatePanelField& f = *fields;
    gainButtonEffect->node()->setActive(false);
    // The button only changes its look and stays clickable in each state; toGain then tells the
    // player why a claim is refused.
    const int status = logic().GetGainStatus(curActivityType, index);
    const Ref<Sprite> face = f.btnGain->node()->get<Sprite>();
    face->setSpriteName(status == OpenServerRebateLogic::CAN_GAIN ? ENABLE_BUTTON_SPRITE : DISABLE_BUTTON_SPRITE);
    // The statuses run from 1 to 3 and the texts from 0 to 2, so CAN_GAIN takes the second text.
    // The clamp keeps the lookup inside the table.
    f.txtBtnGain->setText(STRINGS_RECEIVE_STATUS.at(static_cast<size_t>(std::clamp(status, 1, 3)) - 1));
    gainButtonEffect->node()->setActive(status == OpenServerRebateLogic::CAN_GAIN);
}

void OpenServerRebatePanel::refreshDesc(int index) {
    OpenServerRebatePanelField& f = *fields;
    // A range "a-b" shows its lower end.
    const std::string threshold = MyJson::GetString(targetRow(curActivityType, index), "openvalue");
    const int64_t value = tryParseNumber<int64_t>(split(threshold, '-').front()).value_or(0);
    f.imgRequireDesc->setSpriteName(formatText(TYPE_SPRITE_FORMAT, curActivityType));
    f.imgRequireDescNum2->node()->setActive(false);
    // The first picture holds the tens and the second the units: 35 gives 3 and 5. A value such as
    // 7 uses the first picture alone, and the step sign moves to the place for one digit.
    if (value >= TEN) {
        f.imgRequireDescNum1->setSpriteName(formatText(NUMBER_SPRITE_FORMAT, (value % HUNDRED) / TEN));
        f.imgRequireDescNum2->setSpriteName(formatText(NUMBER_SPRITE_FORMAT, value % TEN));
        f.imgRequireDescNum2->node()->setActive(true);
        f.imgStepTransform->setLocalPosition(STEP_AT_TWO_DIGITS);
    } else {
        f.imgRequireDescNum1->setSpriteName(formatText(NUMBER_SPRITE_FORMAT, value % TEN));
        f.imgRequireDescNum2->setSpriteName("");
        f.imgStepTransform->setLocalPosition(STEP_AT_ONE_DIGIT);
    }
    f.imgRequireDescNum1->makePixelPerfect();
    f.imgRequireDescNum2->makePixelPerfect();
}

void OpenServerRebatePanel::refreshModelNameAndRank(int index) {
    OpenServerRebatePanelField& f = *fields;
    const Ref<Row> row = OpenServerRebateUtils::GetSpeicalActivityInfos(curActivityType, index);
    const int kind = MyJson::GetInt(row, "restype"), id = MyJson::GetInt(row, "res");
    f.objName->setActive(true);
    if (kind == MODEL_HALLOWS) {
        f.objName->setActive(false);
    } else if (kind == MODEL_WING) {
        // A wing's name is found through its skin with star 0, so wing 3 is looked up as 300,
        // while a mount's name is found by the plain id. Widening the id first keeps the product
        // out of int range trouble.
        if (const Ref<Row> wing = WingUtils::GetWingUnrealData(int64_t{id} * SKINS_AN_ID))
            showTexture(*f.texName, "wingName/" + MyJson::GetString(wing, "imgname"), TEXTURE_TYPE::RIDE);
    } else if (kind == MODEL_MOUNT) {
        if (const Ref<Row> mount = RideUtils::GetRideTypeData(id))
            showTexture(*f.texName, "rideName/" + MyJson::GetString(mount, "imgname"), TEXTURE_TYPE::RIDE);
    }
    showTexture(*f.texStep, "rideLevel/" + toText(id), TEXTURE_TYPE::RIDE);
}

// The old model goes first, so a target with an unknown `restype` shows none rather than the
// previous target's.
void OpenServerRebatePanel::refreshModel(int index) {
    HideAllModel();
    const Ref<Row> row = OpenServerRebateUtils::GetSpeicalActivityInfos(curActivityType, index);
    const float scale = MyJson::GetFloat(row, "scale"), rotation = MyJson::GetFloat(row, "roty");
    // A 0 in the table stands for the default: scale 1 and a half turn. A model that should really
    // have no turn would therefore need 360 there.
    const PreviewModel::Pose pose{.scale = scale == 0 ? 1 : scale,
                                  .height = MyJson::GetFloat(row, "posy"),
                                  .rotation = rotation == 0 ? TURNED_TO_VIEWER : rotation};
    const int id = MyJson::GetInt(row, "res");
    switch (MyJson::GetInt(row, "restype")) {
        case MODEL_HALLOWS: return showHallows(id, pose);
        case MODEL_WING: return showWing(id * SKINS_AN_ID, pose);
        // Mounts start at star 1 and wings at star 0: id 3 becomes skin 301 for a mount and 300
        // for a wing.
        case MODEL_MOUNT: return showMount(id * SKINS_AN_ID + 1, pose);
        default: return;
    }
}

// Takes a skin but shows the mount it belongs to: the skin's row gives the mount's id, and that
// mount must name a 3D model. Otherwise a warning is logged and the place stays empty, as
// refreshModel has already released the old model.
void OpenServerRebatePanel::showMount(int skinID, PreviewModel::Pose pose) {
    const int rideID = MyJson::GetInt(RideUtils::GetRideUnrealData(skinID), "rideid");
    if (MyJson::GetString(RideUtils::GetRideTypeData(rideID), "rid3d").empty())
        return logWarning("Error：改变模型的资源id异常,typeid = {}", rideID);
    model_.showMount(rideID, fields->modelPos, pose);
}

void OpenServerRebatePanel::showWing(int skinID, PreviewModel::Pose pose) {
    if (MyJson::GetString(WingUtils::GetWingUnrealData(skinID), "rid3d").empty())
        return logWarning("Error：改变模型的资源id异常,typeid = {}", skinID);
    model_.showWing(skinID, fields->modelPos, pose);
}

void OpenServerRebatePanel::showHallows(int id, PreviewModel::Pose pose) {
    model_.showHallows(fields->modelPos, pose);
    // The mask goes on once both the model and the mask are there, in whichever order they come.
    if (!hallowsDresser_) hallowsDresser_ = make<HallowsDresser>();
    // Must follow showHallows, which puts the model in place whose entity is dressed here.
    hallowsDresser_->dress(model_.entity(), id);
}

void OpenServerRebatePanel::HideAllModel() {
    // The dresser is told to let go before the release, so that it is not left working on an
    // entity that is being given up.
    if (hallowsDresser_) hallowsDresser_->dress(nullptr, 0);
    model_.release();
}

void OpenServerRebatePanel::ScrollTo(int rank) {
    // A swipe that ends on the last targets asks for the one after them: the row stops at its ends.
    rank = std::clamp(rank, 1, std::max(targetCount() - TOGGLE_SHOW_MAX_COUNT + 1, 1));
    // Rank 1 is the starting place, and each further rank moves the row one tab width to the left.
    const float x = _scrollViewInitLocalPosX - (static_cast<float>(rank) * RANK_ITEM_UI_WIDTH - RANK_ITEM_UI_WIDTH);
    SpringPanel::Begin(fields->scrollView->node(), {x, _scrollViewInitLocalPosY, 0}, SCROLL_STRENGTH);
}

// The bar's way is split into one step for each target out of view, and a place between two steps
// counts as the next. With five out of view a step is 0.2, so 0 gives rank 1, 0.5 gives 4 and 1
// gives 6. If the targets exactly fill the view, the step is infinite and the rank is 1.
int OpenServerRebatePanel::getRankByCurProgressValue() const {
    const float step = 1.0f / static_cast<float>(targetCount() - TOGGLE_SHOW_MAX_COUNT);
    return static_cast<int>(std::ceil(fields->scrollBar->value() / step)) + 1;
}

int OpenServerRebatePanel::getCanScrollRankByIndex(int index) const {
    const int count = targetCount();
    // Near the end the rank stops where the last targets fill the view. With ten targets and four
    // in view, index 5 gives rank 6, and indexes 6 to 9 all give 7.
    return count - index - TOGGLE_SHOW_MAX_COUNT < 0 ? count - (TOGGLE_SHOW_MAX_COUNT - 1) : index + 1;
}

// Gives the rank at which the page's last target stands at the right edge. With ten targets and
// four in view, pages 1, 2 and 3 give ranks 1, 5 and 7, as far as the page limits allow them; the
// last page is pulled back so that it stays full.
int OpenServerRebatePanel::getCanScrollRankByPage(int page) const {
    page = std::clamp(page, TOGGLE_PAGE_MIN, TOGGLE_PAGE_MAX);
    const int count = targetCount();
    return (count - TOGGLE_SHOW_MAX_COUNT * page < 0 ? count : TOGGLE_SHOW_MAX_COUNT * page) -
           (TOGGLE_SHOW_MAX_COUNT - 1);
}

void OpenServerRebatePanel::onClickPrev() {
    ScrollTo(getCanScrollRankByPage(getRankByCurProgressValue() / TOGGLE_SHOW_MAX_COUNT));
}

void OpenServerRebatePanel::onClickNext() {
    // The division gives the number of the page before, so adding 2 gives the page after. With
    // four in view, rank 5 gives 1: back goes to page 1 and forward to page 3.
    ScrollTo(getCanScrollRankByPage(getRankByCurProgressValue() / TOGGLE_SHOW_MAX_COUNT + 2));
}

void OpenServerRebatePanel::onScrollStart() {
    _progressBarValue = fields->scrollBar->value();
    _canLocationOnScrollStoped = true;
}

void OpenServerRebatePanel::onScrollEnd() {
    // An end without a start has no bar value to compare with and is ignored. A drag that leaves
    // the bar where it was scrolls nowhere.
    if (!_canLocationOnScrollStoped) return;
    _canLocationOnScrollStoped = false;
    const int rank = getRankByCurProgressValue();
    const float value = fields->scrollBar->value();
    if (value < _progressBarValue) ScrollTo(rank);
    if (value > _progressBarValue) ScrollTo(rank + 1);
}

void OpenServerRebatePanel::refreshPrevNextButton() {
    const int rank = getRankByCurProgressValue();
    // The bar reports every small movement, but the arrows can change only with the rank.
    if (rank == curLocateRank) return;
    curLocateRank = rank;
    fields->btnPrev->node()->setActive(true);
    fields->btnNext->node()->setActive(true);
    if (rank < 2) {
        fields->btnPrev->node()->setActive(false);
    } else if (rank >= getCanScrollRankByPage(TOGGLE_PAGE_MAX)) {
        fields->btnNext->node()->setActive(false);
    }
}

void OpenServerRebatePanel::onClickGain() {
    logic().toGain(curActivityType, selectIndex);
}

void OpenServerRebatePanel::onClickToPromote() {
    logic().OpenOtherUI(curActivityType);
}

void OpenServerRebatePanel::onClosed() {
    // The pictures can be cleared only once the layout's fields exist.
    if (!fields) return;
    clearTexture(*fields->bg);
    for (const Ref<TextureWidget>& picture : imgRankItemList) clearTexture(*picture);
}

// Has to come after onClosed, which clears the pictures through the list emptied here. The timer
// is stopped as well, because its task would scroll a row that is gone.
void OpenServerRebatePanel::onDisposed() {
    HideAllModel();
    delayScrollToTimer.clear();
    itemRenderList.clear();
    imgRankItemList.clear();
    toggles.clear();
    if (tabbar) tabbar->Dispose();
    tabbar = nullptr;
}

}  // namespace jade

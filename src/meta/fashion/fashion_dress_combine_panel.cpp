/*
 * Lets the player tick two fashion items, sends them off to be combined for the chosen position,
 * and spins a dial to the result. Opening builds the tabs, candidates and pages of slots once;
 * after that refresh() reloads the items and clears the ticks. isTurning is set when the request
 * goes out and holds back further requests and item refreshes until the spin completes, a bad
 * result arrives, another tab is chosen or the panel closes. Slot i shows itemsDress[i], and
 * checkCount follows the ticks collected in selectedItems.
 */
#include "meta/fashion/fashion_dress_combine_panel.h"

#include <cmath>

#include "assets/data/db_utils.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/slot/item_render_fields.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_strings.h"
#include "net/messages/msg_action.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

using namespace FashionDressStrings;

constexpr Vec2 PAGE_POSITION{180, -112};
constexpr float PAGE_WIDTH = 1198, MARKER_PITCH = 40;
// Pages built at the start use SLOT_PITCH and LOWER_Y; a page added later uses the ADDED_ values.
// SLOT_X and UPPER_Y serve both.
constexpr float SLOT_PITCH = 167, ADDED_SLOT_PITCH = 150, SLOT_X = 26, UPPER_Y = -20, LOWER_Y = -156,
                ADDED_LOWER_Y = -164;
constexpr float CANDIDATE_SCALE = 0.94f;
constexpr Vec2 CANDIDATE_OFFSET{10, -10};
constexpr float SPIN_SECONDS = 3, FULL_TURN = 360;
constexpr int REFRESH_DELAY_MS = 100;
// Only a colour above this one brings up the confirmation; an item of exactly this colour is
// combined without asking.
constexpr uint32_t ORANGE = 3;
// STILL is measured on the scroll value, where the whole run of pages counts as 1, and not in
// pixels.
constexpr float PAGE_SPRING = 8, SCROLL_WHEEL = 2, STILL = 0.01f;
constexpr Vec2 PAGE_HOME{55, -50};
constexpr float SELECT_SCALE = 1, SUCCESS_SCALE = 1.3f;

/// The pointer's angle, and the candidate that each of the nine results marks.
constexpr std::array<int32_t, 9> ROTATION_ANGLE{0, -120, -120, -240, -120, -240, -120, -120, -360};
// Each entry matches the angle at the same index, at -120 degrees per candidate: result 3 turns to
// -240 and marks candidate 2. Result 8 turns to -360, which points where 0 does, and so marks
// candidate 0.
constexpr std::array<int, 9> MARKED{0, 1, 1, 2, 1, 2, 1, 1, 0};

}  // namespace

void FashionDressCombinePanel::init() {
    isNeedAtlas = true;
    // Each closing ends this panel, and the next opening makes a new one; the framework defers the deletion.
    disposesOnClose = true;
}

std::string FashionDressCombinePanel::getUIResource() {
    return DBUtils::HasUIRes("FashionDressCombinePanel_new") ? "FashionDressCombinePanel_new"
                                                             : PanelOf::getUIResource();
}

void FashionDressCombinePanel::onUIReady() {
    GameMain::evtMgr->listen(ItemEvents::ITEM_CLIENT_ADDED, this, &FashionDressCombinePanel::onItemChanged);
    GameMain::evtMgr->listen(ItemEvents::ITEM_CLIENT_DROPED, this, &FashionDressCombinePanel::onItemChanged);
    // Keyed by position, 1 to 4. The order within each triple is the order of the candidates on
    // the dial, which MARKED refers to.
    itemIDS = {{1, {95000167, 95000159, 95000163}},
               {2, {95000168, 95000160, 95000164}},
               {3, {95000169, 95000161, 95000165}},
               {4, {95000170, 95000162, 95000166}}};
    clockPointer = displayObject->find("rightPanel/bgPanel/clockPointer");
    togGrid = displayObject->find("rightPanel/combinematerialsPanel/togGrid")->get<Grid>();
    for (int k = 0; k < COMBINE_TAB_COUNT; ++k) {
        // Children count from 0 but positions from 1, to match the keys of itemIDS.
        const Ref<FashionDressTabRender> tab =
            make<FashionDressTabRender>(fields->leftTabButtons->child(k), k + 1,
                                        Callback<void(int)>{this, &FashionDressCombinePanel::onDressTabClick});
        // Must agree with selectedPostion, which is set to 1 below.
        tab->isSelected = k == 0;
        tab->Update();
        dressTabRenders.push_back(tab);
    }
    for (int k = 1; k <= COMBINE_ITEM_COUNT; ++k) {
        const Ref<ItemRender> slot = combineItemRenders.add(
            displayObject->find("rightPanel/bgPanel/combineItemPart/bg" + toText(k)), {}, CANDIDATE_SCALE);
        slot->SetPosition(CANDIDATE_OFFSET.x, CANDIDATE_OFFSET.y);
    }
    // The template toggle itself is the marker of page 0; initMaterialsRenders adds copies for the
    // other pages.
    mPageTabber = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togPage}, 0);
    togPages.push_back(fields->togPage);
    fields->btnCombine->onClick.connect(this, &FashionDressCombinePanel::onClickCombine);
    selectedPostion = 1;
    // The items must be gathered before initMaterialsRenders, which works out the number of pages
    // from them. The slots themselves are filled later, by the refresh() in onOpened.
    refreshItems();
    updateCombineItemRenders();
    initMaterialsRenders();
}

void FashionDressCombinePanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
}

void FashionDressCombinePanel::initMaterialsRenders() {
    const int n = static_cast<int>(itemsDress.size());
    // Rounds up and keeps at least one page: 0 or 14 items give 1 page, 15 give (15 + 13) / 14 =
    // 2.
    pageCount = std::max(1, (n + COUNT_ONE_PAGE - 1) / COUNT_ONE_PAGE);
    ScrollView& view = *fields->scrollView;
    view.setEnabled(pageCount > 1);
    view.scrollWheelFactor = SCROLL_WHEEL;
    view.isCalcValue = true;
    const Vec3 marker = fields->togPage->node()->localPosition();
    const Vec3 page = fields->itemPage->localPosition();
    for (int a = 0; a < pageCount; ++a) {
        // One marker fewer than pages is cloned, since the first exists already. With 3 pages the
        // copies stand 40 and 80 to the right of it.
        if (a != pageCount - 1) {
            const Ref<Node> copy = fields->togPage->node()->clone(fields->togPage->node()->parent());
            copy->setLocalPosition(
                {marker.x + MARKER_PITCH * static_cast<float>(a) + MARKER_PITCH, marker.y, marker.z});
            const Ref<Toggle> toggle = copy->get<Toggle>();
            mPageTabber->AddTab(toggle);
            togPages.push_back(toggle);
        }
        const Ref<Node> copy = fields->itemPage->clone(fields->itemPage->parent());
        copy->setName("page" + toText(a));
        copy->setLocalPosition({page.x + PAGE_WIDTH * static_cast<float>(a), page.y, page.z});
        makePageSlots(copy, false, SLOT_PITCH, LOWER_Y);
    }
    mPageTabber->SetSelectedItem(togPages.front());
    // Hidden only after the cloning, so that the page copies are taken from a visible template.
    fields->itemPage->setActive(false);
    if (togGrid) togGrid->Reposition();
    view.onStoppedMoving.connect(this, &FashionDressCombinePanel::onScrollEnd);
}

/// Fourteen slots of the page's template "combineMaterialsRender"; with `templateFirst` the template is the first.
void FashionDressCombinePanel::makePageSlots(const Ref<Node>& page, bool templateFirst, float pitch, float lowerY) {
    const Ref<FashionDressCombineMaterialsRender> pattern = make<FashionDressCombineMaterialsRender>();
    pattern->InitFields(page->find("combineMaterialsRender"));
    for (int i = 0; i < COUNT_ONE_PAGE; ++i) {
        const bool first = templateFirst && i == 0;
        const Ref<FashionDressCombineMaterialsRender> slot = first ? pattern : pattern->Clone();
        const Ref<ItemRender> render = ItemRender::Request();
        render->SetParent(slot->displayObject);
        render->SetScale(1);
        render->SetPosition(0, 0);
        slot->setItemRender(render);
        slot->callBackMatItemClick = {this, &FashionDressCombinePanel::onClickMaterialsItem};
        if (!first) {
            // Seven columns in two rows: with a pitch of 167, slot 8 falls in column 1 of the
            // lower row, at x = 167 + 26 = 193.
            const float x = static_cast<float>(i % COUNT_ONE_COL) * pitch + SLOT_X;
            slot->SetPosition(x, i < COUNT_ONE_COL ? UPPER_Y : lowerY);
        }
        slot->displayObject->setActive(true);
        slot->displayObject->setName("slot" + toText(combineMatRenders.size()));
        combineMatRenders.push_back(slot);
    }
    // Here the template served only for cloning and would otherwise show as an extra, empty slot.
    if (!templateFirst) pattern->displayObject->setActive(false);
}

// The order matters: the slots are filled from the list that refreshItems rebuilds, and the label
// reads the count that it resets. Any ticks the player has made are lost.
void FashionDressCombinePanel::refresh() {
    refreshItems();
    initMatItemInfo();
    initCombineMatState();
    refreshLabel();
}

void FashionDressCombinePanel::refreshItems() {
    // The list, the selection and the count are reset together, so that no selected item outlives
    // the list it was ticked in.
    itemsDress.clear();
    selectedItems.clear();
    checkCount = 0;
    for (const auto& [id, item] : ItemLogic::instance->itemPack) {
        if (FashionDressLogic::isBaseFashionDressItem(item)) itemsDress.push_back(item);
    }
}

void FashionDressCombinePanel::initMatItemInfo() {
    if (combineMatRenders.size() < itemsDress.size()) addNewItemPage();
    for (size_t i = 0; i < combineMatRenders.size(); ++i) {
        // Slots past the last item get the empty state, which also makes them ignore taps.
        const int32_t type = i < itemsDress.size() ? itemsDress[i]->itemTypeId() : RenderData::STATE_NONE_DATA;
        combineMatRenders[i]->itemRender->setData(fashionSlotData(type, false));
    }
}

void FashionDressCombinePanel::initCombineMatState() {
    for (const Ref<FashionDressCombineMaterialsRender>& slot : combineMatRenders) {
        slot->isShowCheck = false;
        slot->isClick = true;
        slot->UpdateMaterialsRender();
    }
}

void FashionDressCombinePanel::refreshLabel() {
    fields->txtCheckCount->setText(
        formatText(FASHION_DRESS_STRINGS[8], checkCount < 2 ? "FF0000" : "00FF00", checkCount));
}

void FashionDressCombinePanel::addNewItemPage() {
    // The template was hidden after the first build, so it is shown while it is cloned and hidden
    // again at the end.
    fields->itemPage->setActive(true);
    const Vec3 page = fields->itemPage->localPosition();
    const Ref<Node> copy = fields->itemPage->clone(fields->itemPage->parent());
    copy->setName("page" + toText(pageCount));
    // Uses the old page count as the index of the new page, so the count may only be raised
    // afterwards.
    copy->setLocalPosition({page.x + PAGE_WIDTH * static_cast<float>(pageCount), page.y, page.z});
    copy->setLocalScale(Vec3(1));
    ++pageCount;
    fields->scrollView->setEnabled(true);
    makePageSlots(copy, true, ADDED_SLOT_PITCH, ADDED_LOWER_Y);
    fields->itemPage->setActive(false);
}

void FashionDressCombinePanel::updateCombineItemRenders() {
    // The map's operator[] would add a triple of zeros for an unknown position, so selectedPostion
    // has to stay within 1 to 4.
    for (int k = 0; k < COMBINE_ITEM_COUNT; ++k)
        combineItemRenders.at(k)->setData(fashionSlotData(itemIDS[selectedPostion][k], true));
}

void FashionDressCombinePanel::onDressTabClick(int position) {
    if (position == selectedPostion) return;
    for (const Ref<FashionDressTabRender>& tab : dressTabRenders) {
        tab->isSelected = tab->position == position;
        tab->Update();
    }
    selectedPostion = position;
    updateCombineItemRenders();
    // A change of tab cuts the spin short: the items are reloaded and the success effect plays at
    // once. The mark on a candidate is left out, as the dial now shows another position's
    // candidates.
    if (isTurning) {
        Tween::stop(rotateTween);
        isTurning = false;
        refresh();
        showSuccess();
    }
    Effect::Release(selectEffect.lock());
    // The dial returns to its start, so the next spin begins from 0.
    clockPointer->setLocalEulerAngles({0, 0, 0});
}

void FashionDressCombinePanel::onClickMaterialsItem(bool ticked, Ref<ItemInfo> item) {
    if (ticked) {
        ++checkCount;
        selectedItems.push_back(item);
    } else {
        --checkCount;
        std::erase(selectedItems, item);
    }
    // The smaller size keeps the index inside both lists, and empty slots need no lock.
    const size_t n = std::min(itemsDress.size(), combineMatRenders.size());
    for (size_t i = 0; i < n; ++i) {
        // With two ticked, the rest are locked, while the ticked ones can still be tapped to take
        // a tick back. Unticking one brings the count to 1 and opens the others again.
        if (!combineMatRenders[i]->isShowCheck) combineMatRenders[i]->isClick = checkCount < 2;
    }
    refreshLabel();
}

void FashionDressCombinePanel::onClickCombine() {
    // A press while the pointer turns would send the same materials again.
    if (isTurning) return;
    if (checkCount < 2) return MessageLogic::ShowErrorMessage(COMBINE_ITEM_NOT_ENOUGH);
    if (isShowNotice) {
        // One item above the limit is enough to ask. The request then waits for the answer in
        // onCombineHighQualityFashionConfirm.
        for (auto item = selectedItems.rbegin(); item != selectedItems.rend(); ++item) {
            if ((*item)->color() <= ORANGE) continue;
            return MessageBox3::instance()->Show3(
                COMBINE_HIGH_QUALITY_ITEM_CONFIRM_STRING, {this, &FashionDressCombinePanel::onCheckCallBack},
                {this, &FashionDressCombinePanel::onCombineHighQualityFashionConfirm});
        }
    }
    send();
}

void FashionDressCombinePanel::onCheckCallBack(bool remind) {
    // Kept in the panel only, so the choice lasts until it is closed.
    isShowNotice = remind;
}

void FashionDressCombinePanel::onCombineHighQualityFashionConfirm(bool confirmed) {
    // Checked again because an item change can refresh the panel while the question is open. That
    // empties selectedItems, and at(0) in send() would then throw.
    if (confirmed && checkCount >= 2 && !isTurning) send();
}

void FashionDressCombinePanel::send() {
    Effect::Release(selectEffect.lock());
    // Set before the request goes out, so that a second press or an item change caused by the
    // combining finds the panel already busy.
    isTurning = true;
    // The ticks stay as they are until the result has been shown.
    for (const Ref<FashionDressCombineMaterialsRender>& slot : combineMatRenders) slot->isClick = false;
    MsgAction::SendDressAction(FashionDressLogic::ACTION_DRESS_TYPE_COMBINE, selectedPostion,
                               selectedItems.at(0)->itemTypeId(), selectedItems.at(1)->itemTypeId(), 0);
}

void FashionDressCombinePanel::OnCombined(int32_t index) {
    // The angle is read without a bounds check further down, so a bad index has to stop here.
    // Clearing isTurning and refreshing unlocks the slots, which would otherwise stay blocked.
    if (index < 0 || index >= static_cast<int32_t>(ROTATION_ANGLE.size())) {
        logWarning("fashion: a combine result outside 0 to 8: {}", index);
        isTurning = false;
        return refresh();
    }
    pointerIdx = index;
    Tween::stop(rotateTween);
    // From the angle that the last spin ended at, wrapped into one turn, so that every spin turns the same way.
    const float from = std::fmod(clockPointer->localEulerAngles().z, FULL_TURN);
    clockPointer->setLocalEulerAngles({0, 0, from});
    // Three extra turns in the negative direction: result 3 ends at -240 - 1080 = -1320. The start
    // lies above -360 and the end is never above -1080, so the angle always falls.
    const float to = static_cast<float>(ROTATION_ANGLE[index]) - FULL_TURN * ROTATE_ROUND;
    rotateTween =
        Tween::value({clockPointer, [this] { return static_cast<double>(clockPointer->localEulerAngles().z); }},
                     {clockPointer,
                      [this](double angle) {
                          clockPointer->setLocalEulerAngles({0, 0, static_cast<float>(angle)});
                      }},
                     to, SPIN_SECONDS)
            ->ease(Ease::OutQuart)
            ->onComplete(whileOpen(&FashionDressCombinePanel::onRotateTweenCompleted));
}

void FashionDressCombinePanel::onRotateTweenCompleted() {
    isTurning = false;
    Tween::stop(rotateTween);
    // Loads the items left after the combining and clears the ticks that were kept during the
    // spin. The candidates are not touched, so the mark set next still fits them.
    refresh();
    showEffects();
}

void FashionDressCombinePanel::showEffects() {
    Effect::Release(selectEffect.lock());
    // pointerIdx was stored by OnCombined when the result came in, as the tween's end passes no
    // index.
    const Ref<Node> marked = combineItemRenders.at(MARKED.at(pointerIdx))->fields()->icon->node();
    const Ref<Effect> select = Effect::Request(COMBINE_SELECT_EFFECT_NAME, true, false);
    select->isUI = true;
    select->setScale(SELECT_SCALE);
    select->setPosition(GetCamera3DPosition(select->position(), marked->position()));
    select->doLoad();
    selectEffect = select;
    showSuccess();
}

void FashionDressCombinePanel::showSuccess() {
    Effect::Release(effect.lock());
    const Ref<Effect> success = Effect::Request(COMBINE_EFFECT_NAME, true, false);
    success->isUI = success->isCoverUI = true;
    success->setScale(SUCCESS_SCALE);
    success->setPosition(GetCamera3DPosition(success->position(), fields->effectPos->position()));
    success->doLoad();
    effect = success;
}

void FashionDressCombinePanel::releaseEffects() {
    Effect::Release(effect.lock());
    Effect::Release(selectEffect.lock());
}

void FashionDressCombinePanel::onScrollEnd() {
    const float position = fields->scrollView->valueX;
    // A stop at the place already handled changes nothing, so it does not start another spring.
    if (std::abs(position - lastViewValue) < STILL) return;
    lastViewValue = position;
    // Compares where the current page should rest with where the view stopped. With 3 pages, on
    // page 0 and stopped at 0.3, d is -0.3 and the page becomes 1. One stop moves by one page at
    // most, however far the drag went.
    const float d = pageCount > 1 ? static_cast<float>(_page) / static_cast<float>(pageCount - 1) - position : 0;
    if (d < -STILL) ++_page;
    if (d > STILL) --_page;
    // A pull past either end steps out of range and is brought back, so the view springs to the
    // page it was on.
    _page = std::clamp(_page, 0, std::max(0, pageCount - 1));
    // The content moves left as the page rises: page 1 rests at x = 55 - 1198 = -1143.
    SpringPanel::Begin(fields->scrollView->node(),
                       {PAGE_HOME.x - PAGE_WIDTH * static_cast<float>(_page), PAGE_HOME.y, 0}, PAGE_SPRING);
    // Pages from addNewItemPage bring no marker, so the page can lie past the last toggle.
    if (_page < static_cast<int32_t>(togPages.size())) mPageTabber->SetSelectedItem(togPages[_page]);
}

void FashionDressCombinePanel::onItemChanged(const Ref<ItemInfo>& item) {
    // Several changes within 100 ms share the one pending refresh. Those during a spin are passed
    // over, because the refresh at its end reads the pack anew.
    if (!FashionDressLogic::IsFashionDressItem(item) || timerID.pending() || isTurning) return;
    timerID.setTimeout(whileOpen(&FashionDressCombinePanel::timerRefresh), REFRESH_DELAY_MS);
}

void FashionDressCombinePanel::timerRefresh() {
    timerID.clear();
    refresh();
}

void FashionDressCombinePanel::onClosed() {
    // Events, timer and tween are stopped before the slots are released, since a late refresh
    // would reach for item renders that are gone.
    GameMain::evtMgr->cancelOwner(this);
    timerID.clear();
    releaseEffects();
    Tween::stop(rotateTween);
    isTurning = false;
    itemsDress.clear();
    selectedItems.clear();
    for (const Ref<FashionDressTabRender>& tab : dressTabRenders) tab->Release();
    combineItemRenders.clear();
    for (const Ref<FashionDressCombineMaterialsRender>& slot : combineMatRenders) slot->Release();
    combineMatRenders.clear();
    togPages.clear();
    if (mPageTabber) mPageTabber->Dispose();
}

}  // namespace jade

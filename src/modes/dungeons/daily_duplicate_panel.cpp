/*
 * Builds a paged strip of daily dungeon cards by cloning one template card, and turns pages by
 * moving the whole strip sideways. onUIReady creates the cards, counts the pages, then parks the
 * strip above its place and the arrow buttons to either side; onOpened refreshes the cards and
 * starts two timers that bring strip and arrows back. The id list fixes each card's order and page
 * while the map finds a card by dungeon id, so both must hold the same ids. Closing settles the
 * running guide, and disposal stops the timers and animations.
 */
#include "modes/dungeons/daily_duplicate_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_logic.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "social/messages/message_logic.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/controls/tab_animation.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/input/hit_area.h"
#include "widgets/label.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace DuplicateConst;
constexpr float HIDE_RAISE = 1100;
constexpr float BUTTON_SHIFT = 200, BUTTON_SLIDE_SECONDS = 0.2f;
// Both delays count from onOpened; the cards have the shorter one, so they start to come in before
// the arrows.
constexpr int SHOW_CARDS_DELAY = 100, SHOW_BUTTONS_DELAY = 600;
constexpr float CARD_SLIDE_OFFSET = 970, CARD_SLIDE_INTERVAL = 0.08f, CARD_SLIDE_SECONDS = 0.5f;
/// An id that no script has.
constexpr int NO_SCRIPT = -1;

// Shifts the button at once but only prepares the way back, which delayMoveBtn plays later. The
// home position is read before the shift: with home x 500 and shift 200 the button waits at 700
// and ends at 500. A second call before the animation has played would take 700 for home.
Ref<SigleUIAnimation> slideIn(const Ref<Button>& button, float shift) {
    const Ref<Node> node = button->node();
    const Vec3 home = node->localPosition();
    node->setLocalPosition({home.x + shift, home.y, home.z});
    const Ref<SigleUIAnimation> animation = make<SigleUIAnimation>(node);
    animation->endPos = home;
    animation->duration = BUTTON_SLIDE_SECONDS;
    animation->boxColliders = node->getAllInChildren<HitArea>();
    return animation;
}

/// The finger stands where the first dungeon's challenge button is on the first page.
bool isGuidingChallenge() {
    using namespace GuideConst;
    const HotspotMgr& hotspots = HotspotMgr::Instance();
    switch (MyJson::GetInt(GuideLogic::curGuide(), "type")) {
        case GUIDE_TYPE_DAILYDUPLICATE:
            // This guide has two steps, and the finger is on this panel only between them: main
            // icon done, challenge not yet.
            return hotspots.IsHotspotCompleted(QUVARDEN_MAIN_ICON) &&
                   !hotspots.IsHotspotCompleted(QUVARDEN_BTN_CHALLENGE_DAILYDUPLICATE);
        case GUIDE_TYPE_BRANCH_TASK_FAIRY_ISLAND: return !hotspots.IsHotspotCompleted(FAIRY_ISLAND_CHALLENGE_BUTTON);
        default: return false;
    }
}

}  // namespace

// The panel

void DailyDuplicatePanel::init() {
    // Its id is also that of the dialog that hosts it, whose script is not the panel's.
    originalFunID = NO_SCRIPT;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void DailyDuplicatePanel::onUIReady() {
    fields->btnLeft->onClick.connect(this, &DailyDuplicatePanel::onClickTurnPage);
    fields->btnRight->onClick.connect(this, &DailyDuplicatePanel::onClickTurnPage);
    startPos_ = fields->traDailyDuplicate->localPosition().x;
    curPage_ = 1;
    // Must come before the page count and the OnUIReady loop, as it fills the id list and the map
    // that both read.
    initDailyDupCatePanels();
    // Three cards a page, the last page holding what is left.
    const int cards = static_cast<int>(duplicateIDList_.size());
    // Rounds up: 7 cards give (7 + 2) / 3 = 3 pages. No cards would give 0, so the floor of 1
    // keeps curPage_ within range.
    page_ = std::max(1, (cards + ONE_PAGE_COUNT - 1) / ONE_PAGE_COUNT);
    for (const int id : duplicateIDList_) dictDupCatePanels_.at(id)->OnUIReady();
    // The resting place has to be saved before the strip is raised, since the show animation
    // returns to it.
    dailyDupInitPos_ = fields->traDailyDuplicate->localPosition();
    dailyDupHidePos_ = dailyDupInitPos_ + Vec3(0, HIDE_RAISE, 0);
    fields->traDailyDuplicate->setLocalPosition(dailyDupHidePos_);
    btnLeftAnim_ = slideIn(fields->btnLeft, -BUTTON_SHIFT);
    btnRightAnim_ = slideIn(fields->btnRight, BUTTON_SHIFT);
}

void DailyDuplicatePanel::initDailyDupCatePanels() {
    const Ref<DuplicateLogic> hall = DuplicateLogic::instance;
    const Ref<Node> cardTemplate = fields->dailyDupCatePanel;
    // Without a logic instance the static table is used, so the cards can be built either way. The
    // order of this loop becomes the order of the cards.
    for (const auto& [id, data] : hall ? hall->duplicateDatas() : DuplicateLogic::Datas()) {
        if (data->sort() != DUPLICATE_TYPE_DAILY) continue;
        duplicateIDList_.push_back(id);
        const Ref<Node> card = cardTemplate->clone(fields->traDailyDuplicate);
        const Vec3 home = cardTemplate->localPosition();
        // The id is already in the list, hence the - 1: the first card stands on the template's
        // place and the third 2 * 528 = 1056 further right.
        card->setLocalPosition({home.x + CARD_STEP * static_cast<float>(duplicateIDList_.size() - 1), home.y, home.z});
        card->setLocalScale(Vec3(1));
        card->setActive(true);
        AddUISprites(card);
        dictDupCatePanels_[id] = make<DailyDupCatePanel>(card, id);
    }
    // The template shares the first card's position and would show together with it.
    cardTemplate->setActive(false);
}

void DailyDuplicatePanel::onOpened() {
    UpdateDailyDuplicatePanel();
    // Has to run before the timers fire: it creates tabAnimation_, which delayShowDupCateAnim uses
    // without a null check.
    setCurrentTabs();
    delayShowDupTimer_.setTimeout({this, &DailyDuplicatePanel::delayShowDupCateAnim}, SHOW_CARDS_DELAY);
    delayShowBtnTimer_.setTimeout({this, &DailyDuplicatePanel::delayMoveBtn}, SHOW_BUTTONS_DELAY);
}

void DailyDuplicatePanel::delaySetPosition() {
    setPosition(0, 0);
}

void DailyDuplicatePanel::UpdateDailyDuplicatePanel() {
    for (const int id : duplicateIDList_) dictDupCatePanels_.at(id)->UpdateDailyDupCatePanel();
}

void DailyDuplicatePanel::OnSweepDuplicateFinished(int duplicateID) {
    // An id without a card is ignored, where at() would throw.
    if (const auto card = dictDupCatePanels_.find(duplicateID); card != dictDupCatePanels_.end()) {
        card->second->UpdateDailyDupCatePanel();
    }
}

// One handler serves both arrows; a sender other than the right one counts as left. At the first
// or last page it returns before position or page number change, so the two stay in step.
void DailyDuplicatePanel::onClickTurnPage(const Ref<Node>& button) {
    Vec3 position = fields->traDailyDuplicate->localPosition();
    if (button == fields->btnRight->node()) {
        if (curPage_ + 1 > page_) return;
        position.x -= PAGE_STEP;
        ++curPage_;
    } else {
        if (curPage_ < 2) return;
        position.x += PAGE_STEP;
        --curPage_;
    }
    fields->traDailyDuplicate->setLocalPosition(position);
    // On another page the finger would point at another dungeon's challenge.
    if (curPage_ > 1 && isGuidingChallenge()) GuideLogic::CloseGuideHotspotPanel();
    // curPage_ has changed, so the animation must be given the new page's cards before it plays.
    setCurrentTabs();
    tabAnimation_->ShowTabMove1(DIRECTION_TYPE::TOP_TO_BOTTOM, CARD_SLIDE_OFFSET, CARD_SLIDE_INTERVAL,
                                CARD_SLIDE_SECONDS);
}

void DailyDuplicatePanel::setCurrentTabs() {
    if (!tabAnimation_) {
        tabAnimation_ = make<TabAnimation>();
        tabAnimation_->ignoreBoxColliders = true;
    }
    tabAnimation_->Clear();
    const size_t first = static_cast<size_t>(curPage_ - 1) * ONE_PAGE_COUNT;
    // The end is capped by the list: with 7 cards, page 3 starts at index 6 and stops at min(9, 7)
    // = 7, adding a single card.
    for (size_t i = first; i < std::min(first + ONE_PAGE_COUNT, duplicateIDList_.size()); ++i) {
        tabAnimation_->AddTab(dictDupCatePanels_.at(duplicateIDList_[i])->displayObject());
    }
}

void DailyDuplicatePanel::delayShowDupCateAnim() {
    fields->traDailyDuplicate->setLocalPosition(dailyDupInitPos_);
    tabAnimation_->ShowTabMove1(DIRECTION_TYPE::TOP_TO_BOTTOM, CARD_SLIDE_OFFSET, CARD_SLIDE_INTERVAL,
                                CARD_SLIDE_SECONDS);
}

void DailyDuplicatePanel::delayMoveBtn() {
    btnLeftAnim_->PlayMoveAnimation();
    btnRightAnim_->PlayMoveAnimation();
}

void DailyDuplicatePanel::onClosed() {
    finishGuide();
}

// The daily guide passes the opposite of done as its last argument, the branch task guide passes
// true whatever the outcome. Other guide types are left untouched.
void DailyDuplicatePanel::finishGuide() {
    using namespace GuideConst;
    const Ref<Row> guide = GuideLogic::curGuide();
    const HotspotMgr& hotspots = HotspotMgr::Instance();
    switch (MyJson::GetInt(guide, "type")) {
        case GUIDE_TYPE_DAILYDUPLICATE: {
            const bool done = hotspots.IsHotspotCompleted(QUVARDEN_MAIN_ICON) &&
                              hotspots.IsHotspotCompleted(QUVARDEN_BTN_CHALLENGE_DAILYDUPLICATE);
            return GuideLogic::Finished(guide, done, !done);
        }
        case GUIDE_TYPE_BRANCH_TASK_FAIRY_ISLAND:
            return GuideLogic::Finished(guide, hotspots.IsHotspotCompleted(FAIRY_ISLAND_CHALLENGE_BUTTON), true);
        default: return;
    }
}

void DailyDuplicatePanel::onDisposed() {
    for (const auto& [id, card] : dictDupCatePanels_) card->Reset();
    // The timer callbacks use the animations disposed below, so they must not fire after this
    // point.
    delayShowBtnTimer_.clear();
    delayShowDupTimer_.clear();
    if (btnLeftAnim_) btnLeftAnim_->Dispose();
    if (btnRightAnim_) btnRightAnim_->Dispose();
    if (tabAnimation_) tabAnimation_->Dispose();
}

}  // namespace jade
